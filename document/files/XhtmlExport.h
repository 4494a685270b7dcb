// The XHTML page with MathML that a worksheet exports: ruled paper with one formula per shown line.
#pragma once

#include <QDomDocument>
#include <QString>

namespace XhtmlExport {
// '&', '<' and '>' as entities, in that order.
QString EscapeXmlText(const QString &text);
// A tab label as the tab shows it: the doubled '&' that keeps a tab from
// taking a shortcut mark becomes one '&' again.
QString ShownLabel(const QString &label);
// The background of the page: 1 x 25 pixels, white with a light last row.
QByteArray RulePng();
// The page: XHTML 1.1 plus MathML 2.0, titled, in the language with the
// given code, each "math" element of mathml (at any depth, in document
// order) in a paragraph of its own and displayed as a block. The page is
// parsed back into the document that is returned; a text that does not
// parse gives an empty document (and a line in the debug output).
QDomDocument Page(const QString &title, const QString &language, const QDomDocument &mathml);
} // namespace XhtmlExport
