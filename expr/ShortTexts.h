// Shared static copies of the short texts that number and letter nodes hold,
// and the texts of numbers.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// A text of one printable ASCII character, or a whole number from 10 to 99,
// comes back as a copy of static data, as a QStringLiteral is: copying and
// destroying it never touch a reference count. The rules make, copy and drop
// leaves by the thousand, and an allocated text shared between the copies
// pays an atomic count change and a cache miss on each. Any other text
// comes back as it is.
QString SharedShortText(const QString &text);
// The same for a text read in place (a run of a longer string): any other
// text comes back as a new QString.
QString SharedShortText(QStringView text);

// The digits of n, 0 to 99, as such a static copy.
QString SharedSmallNumber(int n);

// The decimal digits of value, as QString::number writes them: 0 to 99 as
// the static copies, others written here without the locale machinery.
QString WholeNumberText(std::uint64_t value);
// QString::number(value, 'g', 9), character for character: a whole number
// from 0 below 10^9 (which nine significant digits write plainly) as its
// digits, any other value (a fraction, an exponent form, -0, infinity, NaN)
// by QString::number itself.
QString NumberText(double value);
