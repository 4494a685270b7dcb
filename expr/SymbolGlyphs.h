// The "Symbol" font's character codes drawn as the Unicode characters they stand for.
#pragma once

#include <QChar>
#include <QFont>
#include <QString>

// Literals keep the "Symbol" font's codes in the model and in files (206
// element-of, 200 union, 198 empty set, 'p' pi ...). Drawing and measuring
// go through these functions, so the codes show as their Unicode characters
// in a face that has them, whatever the platform offers as "Symbol".

// The font is the formula font that stands for the "Symbol" font.
bool IsSymbolFont(const QFont &font);
// The Unicode character of one "Symbol" font code; codes that the font
// draws as themselves (digits, most punctuation, text already in Unicode)
// come back unchanged.
QChar SymbolCodeToUnicode(QChar code);
// Every character of the text mapped.
QString SymbolTextToUnicode(const QString &text);
// The font a text in this font is drawn and measured with: a "Symbol" font
// becomes a Unicode face of the same size, weight and slant; any other font
// is kept.
QFont GlyphFont(const QFont &font);
// The text as drawn in that font: mapped for a "Symbol" font, else kept.
QString GlyphText(const QFont &font, const QString &text);
