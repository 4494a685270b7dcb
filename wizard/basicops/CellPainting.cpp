// The looks a column table gives its cells beside the normal one: grey for steps not yet
// explained, small bold carries, the blue operation sign.
#include "wizard/basicops/CellPainting.h"

#include "expr/ColorTable.h"
#include "expr/FontTable.h"
#include "expr/LineStyle.h"
#include "expr/Tree_Object.h"

#include <QColor>
#include <QFont>

namespace {

const int kCarryPoints = 10;

// The line's own style with entry 0 of the colours or of the fonts
// replaced; the line reads it only while one paint lasts.
class CellLook : public LineStyle
{
public:
    CellLook(const LineStyle *base, const QColor &colour, bool carryFont)
        : base(base), colour(colour), carryFont(carryFont)
    {
    }

    QFont Font(int index) const override
    {
        QFont font = base ? base->Font(index) : FontTable().Entry(index);
        if (index == 0 && carryFont) {
            font.setPointSize(kCarryPoints);
            font.setBold(true);
        }
        return font;
    }

    QColor ColorEntry(int index) const override
    {
        if (index == 0 && colour.isValid())
            return colour;
        return base ? base->ColorEntry(index) : ColorTable().Entry(index);
    }

    // A paint changes no selection.
    void UpdateSelectionActions(bool, bool) override {}

private:
    const LineStyle *base;
    QColor colour; // invalid: the line's own
    bool carryFont;
};

void PaintWithLook(Tree_Object *cell, QPainter *painter, const QColor &colour, bool carryFont)
{
    if (!cell || !painter)
        return;
    CellLook look(cell->style, colour, carryFont);
    LineStyle *own = cell->style;
    cell->style = &look;
    cell->Paint(painter);
    cell->style = own;
}

} // namespace

void PaintCellGrey(Tree_Object *cell, QPainter *painter)
{
    PaintWithLook(cell, painter, QColor(Qt::gray), false);
}

void PaintCarry(Tree_Object *cell, QPainter *painter)
{
    PaintWithLook(cell, painter, QColor(), true);
}

void PaintCarryGrey(Tree_Object *cell, QPainter *painter)
{
    PaintWithLook(cell, painter, QColor(Qt::gray), true);
}

void PaintCarryRed(Tree_Object *cell, QPainter *painter)
{
    PaintWithLook(cell, painter, QColor(Qt::red), true);
}

void PaintCarryWhite(Tree_Object *cell, QPainter *painter)
{
    PaintWithLook(cell, painter, QColor(Qt::white), true);
}

void PaintSign(Tree_Object *cell, QPainter *painter)
{
    PaintWithLook(cell, painter, QColor(Qt::blue), false);
}
