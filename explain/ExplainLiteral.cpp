// The box of a letter, a named constant or a set symbol in an explanation picture.
#include "explain/ExplainLiteral.h"

#include "explain/ExplainFonts.h"
#include "expr/NodeTypes.h"
#include "expr/SymbolGlyphs.h"
#include "expr/nodes/Literal_Object.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The symbol-font code of pi.
constexpr ushort kPiCode = 0x70;

} // namespace

// The branches set the full text and the flags; SplitText then cuts the text, so it has to run
// last. The name "x12" becomes the letter x with the subscript 12.
ExplainLiteral::ExplainLiteral(const QString &name, ExplainTree *tree)
    : ExplainNode(tree, NodeType::Literal), splitSubscript(true)
{
    if (name == QLatin1String("pi")) {
        fullText = QString(QChar(kPiCode));
        specialGlyph = true;
    } else if (name == QLatin1String("comma") || name == QLatin1String(",")) {
        fullText = QStringLiteral(",");
        noDotGlyph = true;
    } else if (name == QLatin1String("real")) {
        fullText = QStringLiteral("R");
        noDotGlyph = true;
    } else if (name == QLatin1String("null")) {
        fullText = QString(QChar(kEmptySetCode));
        specialGlyph = true;
    } else if (name == QLatin1String("img")) {
        // The flag is what sets this i apart from a variable: the plain name "i" takes the last
        // branch and is drawn in upright Arial.
        fullText = QStringLiteral("i");
        specialGlyph = true;
    } else {
        fullText = name;
    }
    SplitText();
}

ExplainLiteral::ExplainLiteral(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree)
{
    // Only a letter node carries the letter type: told by its type, not by
    // a run-time class search for every letter of every step picture.
    if (node->type == NodeType::Literal) {
        const auto *literal = static_cast<const Literal_Object *>(node);
        // The model's "special" flag keeps letters free of multiplication
        // dots; its "constant" flag marks the glyphs drawn specially.
        noDotGlyph = literal->special;
        // With this flag ChooseFont picks the italic face for i and e and the symbol font for
        // other letters, unless the letter is an R that also has noDotGlyph.
        specialGlyph = literal->constant;
        splitSubscript = literal->splitName;
        fullText = literal->text;
    } else {
        fullText = node->String();
        splitSubscript = true;
    }
    // Has to run before the test below, which looks at the letter without its subscript. An empty
    // set sign found there gets the symbol font even if the node did not mark it.
    SplitText();
    // Compared in place: every letter of every step picture passes here.
    if (text.size() == 1 && text.at(0) == QChar(kEmptySetCode))
        specialGlyph = true;
}

void ExplainLiteral::SplitText()
{
    // An empty full text gives an empty letter and an empty subscript. Without the split the whole
    // name is the letter, however long it is.
    if (splitSubscript) {
        text = fullText.left(1);
        subscript = fullText.mid(1);
    } else {
        text = fullText;
        subscript.clear();
    }
}

bool ExplainLiteral::IsDoubleStruck() const
{
    // The letter alone is not enough: a variable R without noDotGlyph is drawn as a plain letter.
    return !(specialGlyph && (text == QLatin1String("i") || text == QLatin1String("e"))) &&
           noDotGlyph && text == QLatin1String("R");
}

QFont ExplainLiteral::ChooseFont() const
{
    const int points = ExplainFonts::Points(normalSize);
    using ExplainFonts::kBold;
    // Tested first because i and e carry specialGlyph too and would otherwise fall to the symbol
    // font below.
    if (specialGlyph && (text == QLatin1String("i") || text == QLatin1String("e")))
        return ExplainFonts::Make(QStringLiteral("Times New Roman"), points, kBold, true);
    if (noDotGlyph && text == QLatin1String("R"))
        return ExplainFonts::Make(QStringLiteral("Times New Roman"), points, kBold, false);
    if (specialGlyph)
        return ExplainFonts::Make(QStringLiteral("Symbol"), points, kBold, false);
    return ExplainFonts::Make(QStringLiteral("Arial"), points, kBold, false);
}

QString ExplainLiteral::DrawnText() const
{
    return GlyphText(ChooseFont(), text);
}

void ExplainLiteral::Layout()
{
    // An empty letter takes no room at all, not even the 4 units of padding added below.
    if (text.isEmpty()) {
        width = ascent = descent = 0;
        return;
    }
    // A symbol-font letter is measured and drawn as its Unicode character.
    const QFont font = GlyphFont(ChooseFont());
    const QFontMetrics metrics(font);
    width = metrics.horizontalAdvance(DrawnText()) + 4;
    ascent = metrics.ascent();
    descent = metrics.descent();
    if (!subscript.isEmpty()) {
        // The subscript is measured in the letter's own font, while Paint draws it in normal
        // weight at the small size.
        width += metrics.horizontalAdvance(subscript);
        QFont small = font;
        small.setPointSize(ExplainFonts::kSmallPoints);
        // The subscript hangs below the baseline, so it deepens the box: a letter descent of 4 and
        // a small height of 16 give 4 - 8 + 16 = 12.
        descent = metrics.descent() - 8 + QFontMetrics(small).height();
    }
}

void ExplainLiteral::Paint(QPainter *painter)
{
    // Chosen just as in Layout, so that the letter is drawn in the font its width was measured
    // with.
    const QFont font = GlyphFont(ChooseFont());
    painter->setFont(font);
    if (IsDoubleStruck())
        painter->drawText(x - 3, y, QStringLiteral("I"));
    const QString letter = DrawnText();
    painter->drawText(x, y, letter);
    if (!subscript.isEmpty()) {
        const QFontMetrics metrics(font);
        painter->setFont(ExplainFonts::Make(QStringLiteral("Arial"), ExplainFonts::kSmallPoints,
                                            QFont::Normal, false));
        // The subscript follows the bare letter, without the padding. With a font height of 19 its
        // baseline lies 7 units below the letter's.
        painter->drawText(x + metrics.horizontalAdvance(letter), y + metrics.height() - 12,
                          subscript);
    }
}

void ExplainLiteral::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent,
                             int &count)
{
    // MeasureItem sets the size and calls Layout, so the box needs no earlier layout of its own.
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainLiteral::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainLiteral::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    // The leaf variant is the one that calls Paint, which reads the position from x and y; the
    // composite one would call PaintAt, which this class does not override.
    PlaceAndPaintLeaf(atX, atY, painter);
}
