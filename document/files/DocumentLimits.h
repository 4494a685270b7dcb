// Bounds on the work a workspace document from outside may ask of the program: pages, saved lines,
// replayed steps and answers.
#pragma once

#include <QDomElement>
#include <QString>

// A document gives counts that the reader acts on: a page is made per
// element, every "count" replays that many step commands, every answer of
// an exam problem gets its row of controls. A damaged or crafted file could
// ask for billions of them and freeze the program; the document is checked
// against these bounds before any page is made, and refused past them. They
// lie far beyond what any real worksheet, problem set or exam holds.
namespace DocumentLimits {
constexpr int kMaxPages = 300;
// Saved lines and replayed steps of one page together.
constexpr int kMaxPageSteps = 1000;
// The same over all pages of the document.
constexpr int kMaxDocumentSteps = 10000;
// Answers of one exam problem, and the default number a problem set asks for.
constexpr int kMaxAnswers = 100;

// Empty when the document whose root element is given keeps within the
// bounds; otherwise why not, for the user.
QString Check(const QDomElement &root);
} // namespace DocumentLimits
