// The "ProblemTemplate" element of a template file: its reader and its writer.
#pragma once

#include <QString>

class PageWindow;
class ProblemTemplate;
class QDomDocument;
class QDomElement;

namespace ProblemTemplateXml {

// Appends the record's element to parent: "name", "description", the
// expression's "node" and "ranges" with one "range" per variable, empty
// ones included.
void WriteProblemTemplate(const ProblemTemplate &record, QDomDocument &document,
                          QDomElement &parent);
// Fills a fresh record from the element. False when a "node" child cannot be
// read: error says why (it may stay empty when the packages refuse the node)
// and the record keeps what was read before it. A range text with an error
// keeps the ranges before the error. captionWindow translates the texts the
// file marks for it.
bool ReadProblemTemplate(ProblemTemplate &record, const QDomElement &element, QString &error,
                         const PageWindow *captionWindow = nullptr);

} // namespace ProblemTemplateXml
