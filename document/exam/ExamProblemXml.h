// The "EProblem" element of a problem set or exam: its reader and its writer.
#pragma once

#include <QString>

class ExamProblem;
class PageWindow;
class QDomDocument;
class QDomElement;

namespace ExamProblemXml {

// Fills a fresh record from an "EProblem" element. False when a "node"
// child cannot be read: error says why (it may stay empty when the
// packages refuse the node), and the record keeps what was read before it.
// captionWindow translates the texts the file marks for it.
bool ReadExamProblem(ExamProblem &record, const QDomElement &element, QString &error,
                     const PageWindow *captionWindow = nullptr);
// Appends the record's "EProblem" element to parent; the record must have
// a question.
void WriteExamProblem(const ExamProblem &record, QDomDocument &document, QDomElement &parent);

} // namespace ExamProblemXml
