// Phrases shared by explanation texts: openings, value lists, ordinals, columns, the rule line.
#pragma once

#include "app/Translators.h"

#include <QString>
#include <QStringView>

#include <initializer_list>

class Explanation;
class Node_Object;

// A translation context with no instances. The appending phrases write at
// the end of a step's HTML; the others return a piece of a sentence.
class ExplanationGeneral
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationGeneral)

public:
    ExplanationGeneral() = delete;

    // Empties the step's HTML and gives it room for about room characters,
    // for a text that grows sentence by sentence or line by line: a string
    // of exact size is moved as a whole each time it outgrows itself.
    static QString &NewText(Explanation *step, int room = 2048);
    // Appends text.arg(a) to out, character for character the same: the
    // escapes are read exactly as QString::arg reads them.
    static void AppendArg(QString &out, const QString &text, const QString &a);
    // Appends text.arg(n) to out, character for character the same.
    static void AppendArg(QString &out, const QString &text, int n);
    // Appends text.arg(args...) to out for two to six arguments, character
    // for character the same: the escapes are read as QString::arg reads
    // them for several arguments, the k-th lowest escape number taking the
    // k-th argument.
    static void AppendArgs(QString &out, const QString &text,
                           std::initializer_list<QStringView> args);
    // "<p>In our example,</p>".
    static void InOurExample(Explanation *step);
    // Indented lines "name is equal to <picture of value>". A bracketed value
    // is pictured without its brackets; nothing at all is appended when a
    // value is missing.
    static void IsEqualTo(Explanation *step, const QString &name, Node_Object *value);
    // The same line for a picture tag already made.
    static void IsEqualToPicture(Explanation *step, const QString &name, const QString &picture);
    static void IsEqualTo2(Explanation *step, const QString &name1, Node_Object *value1,
                           const QString &name2, Node_Object *value2);
    static void IsEqualTo3(Explanation *step, const QString &name1, Node_Object *value1,
                           const QString &name2, Node_Object *value2, const QString &name3,
                           Node_Object *value3);

    // "the first equation" ..; with link the noun is a glossary link.
    static QString OrdinalEquation(int n, bool link);
    // "the first solution" .. "the ninth solution", else "the %1th solution".
    static QString OrdinalSolution(int n);
    static QString OrdinalTerm(int n);
    static QString OrdinalRow(int n);
    static QString OrdinalColumn(int n);
    static QString OrdinalElement(int n);
    static QString OrdinalPlace(int n);
    // "its first coefficient" .., its referring to a row.
    static QString OrdinalCoefficient(int n);

    // The n-th column left of the decimal point: "the ones column" ..
    static QString PlaceValueColumn(int n, bool beforePoint);
    // The n-th column right of the decimal point: "the tenths column" ..
    static QString DecimalPlaceColumn(int n);
    // The digit in red bold with its column's name: "7 tens" ..
    static QString PlaceValueCount(int n, int digit, bool beforePoint);
    static QString DecimalPlaceCount(int n, int digit);

    // "<p>The following rule is applied:</p><p>formula</p>".
    static QString RuleApplied(const QString &formula);
};
