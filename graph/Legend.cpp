// One legend button of the graph window: a colour bar and the relation as a typeset formula.
#include "graph/Legend.h"

#include "explain/ExplainTree.h"

#include <QPainter>

// Builds a toggle button sized to its typeset relation and paints a colour bar and the formula
// over the ordinary button face. The first layout yields the formula's size, from which its origin
// and the fixed button size follow. Painting then needs the stored tree and colour alone.
Legend::Legend(Node_Object *relation, QWidget *parent, const QColor &colour)
    : QPushButton(parent), formula(std::make_unique<ExplainTree>(0, 0)), colour(colour)
{
    setCheckable(true);
    formula->SetRoot(formula->BuildNode(relation, false));
    formula->Layout();
    formula->originX = 20;
    formula->originY = formula->size.ascent + 5;
    formula->Layout();
    setFixedHeight(formula->size.ascent + formula->size.descent + 10);
    setFixedWidth(formula->size.width + 30);
    show();
}

// Defined here, where ExplainTree is complete, because the unique_ptr must delete it.
Legend::~Legend() = default;

void Legend::DrawSwatch(int x, int y, const QColor &colour, QPainter &painter)
{
    // QRect counts both corner points, so +4 and +9 give 5 by 10 pixels.
    painter.fillRect(QRect(QPoint(x, y), QPoint(x + 4, y + 9)), QBrush(colour, Qt::SolidPattern));
}

void Legend::DrawFormula(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QColor(200, 0, 0));
    formula->Layout();
    formula->Paint(&painter);
    painter.restore();
}

void Legend::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    // Centres the bar: a height of 26 puts its top at 8.
    DrawSwatch(5, height() / 2 - 5, colour, painter);
    DrawFormula(painter);
}
