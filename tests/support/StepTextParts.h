// Pieces of explanation step texts (indents, picture tags, "is equal to" lines) that the step text
// tests expect.
#pragma once

#include <QString>

class Explanation;

// The step texts share these fragments; the tests build their expected
// HTML from the same pieces so a row shows only what is particular to it.
namespace StepTextParts {

// Inline so that a test file's own constants built from them start after them.
inline const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
inline const QString kExample = QStringLiteral("<p>In our example,</p>");

// The tag standing for picture k of a step, counted from 1.
QString Tag(int k);
// Every picture of the step, in the PictureText format, joined by " | ".
QString Pictures(const Explanation &step);
// "name is equal to <picture k>." as one indented paragraph.
QString IsEqualTo(const QString &name, int k);
// The two-name form, pictures k and k + 1.
QString IsEqualTo2(const QString &a, const QString &b, int k);
// The three-name form, pictures k to k + 2.
QString IsEqualTo3(const QString &a, const QString &b, const QString &c, int k);

} // namespace StepTextParts
