// Pieces of explanation step texts (indents, picture tags, "is equal to" lines) that the step text
// tests expect.
#include "support/StepTextParts.h"

#include "explain/Explanation.h"
#include "support/PictureText.h"

#include <QStringList>

namespace StepTextParts {

// Builds the expected HTML out of an indent constant, the caller's names and one Tag per picture.
// The sentence builders number their pictures upwards from the k they are given, while Pictures
// walks a step's own pictures from 1 to its pictureCount.
QString Tag(int k)
{
    return QStringLiteral("<img source=\"IMAGE%1\">").arg(k);
}

QString Pictures(const Explanation &step)
{
    QStringList all;
    for (int k = 1; k <= step.pictureCount; ++k)
        all << PictureText::Picture(step, k);
    return all.join(QStringLiteral(" | "));
}

QString IsEqualTo(const QString &name, int k)
{
    return QStringLiteral("<p>%1%2 is equal to %3.</p>").arg(kIndent, name, Tag(k));
}

QString IsEqualTo2(const QString &a, const QString &b, int k)
{
    return QStringLiteral("<p>%1%2 is equal to %3 and</p><p>%1%4 is equal to %5.</p>")
        .arg(kIndent, a, Tag(k), b, Tag(k + 1));
}

QString IsEqualTo3(const QString &a, const QString &b, const QString &c, int k)
{
    // All arguments are filled in by one call, so a name that contains a percent mark and a digit
    // is not taken for a placeholder. With k = 4 the tags are IMAGE4, IMAGE5 and IMAGE6.
    return QStringLiteral("<p>%1%2 is equal to %3,</p><p>%1%4 is equal to %5 and</p><p>%1%6 is "
                          "equal to %7.</p>")
        .arg(kIndent, a, Tag(k), b, Tag(k + 1), c, Tag(k + 2));
}

} // namespace StepTextParts
