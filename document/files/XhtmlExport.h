// The XHTML page with MathML that a worksheet exports: ruled paper with one formula per shown line.
#pragma once

#include <QDomDocument>
#include <QString>

namespace XhtmlExport
{
// '&', '<' and '>' as entities, in that order.
QString EscapeXmlText(const QString &text);
// The background of the page: 1 x 25 pixels, white with a light last row.
QByteArray RulePng();
// The page: XHTML 1.1 plus MathML 2.0, titled, each "math" element of
// mathml (at any depth, in document order) in a paragraph of its own. The
// page is parsed back into the document that is returned; a text that does
// not parse gives an empty document (and a line in the debug output).
QDomDocument Page(const QString &title, const QDomDocument &mathml);
} // namespace XhtmlExport
