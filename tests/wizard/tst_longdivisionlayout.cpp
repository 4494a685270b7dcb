// The long-division diagram: its rows for each shape of division, the signs its cells show, the
// rules, and which step a click on it marks.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"
#include "support/TreeText.h"
#include "wizard/polynomial/LongDivisionLayout.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<Tree_Object> Typed(const QString &text)
{
    auto line = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, nullptr);
    TextParser parser(text, line.get());
    parser.Normalize();
    parser.Parse();
    Node_Object *root = parser.Result();
    Node_Object::DeleteSubtree(line->root);
    line->root = root;
    Node_Object::SetOwnerRecursive(line.get(), root);
    return line;
}

// A division laid out as the wizard does it: every step added once and
// measured, cleared, then replayed up to count steps (all for −1).
struct Diagram
{
    Diagram(const QString &dividend, const QString &divisor, int count = -1)
    {
        const std::unique_ptr<Tree_Object> p = Typed(dividend);
        const std::unique_ptr<Tree_Object> d = Typed(divisor);
        result = DividePolynomials(p->root, d->root, steps, nullptr);
        for (const LongDivisionStep &step : steps)
            LayoutAddStep(layout, step);
        MeasureLayout(layout);
        ClearLayout(layout);
        int added = 0;
        for (const LongDivisionStep &step : steps) {
            if (count >= 0 && added++ >= count)
                break;
            LayoutAddStep(layout, step);
        }
        ArrangeLayout(layout);
    }

    // The cells of a grid row as tree texts, "." for an empty place.
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int c = 0; c < layout.columnCount; ++c) {
            const Tree_Object *cell = layout.Cell(row, c);
            cells << (cell ? TreeText::Write(cell->root) : QStringLiteral("."));
        }
        return cells;
    }

    QPoint Centre(const Tree_Object *cell) const { return cell->rect.center(); }

    LongDivisionSteps steps;
    LongDivisionLayout layout;
    int result = -1;
};

const QString kX = QStringLiteral("+Literal x");

QString Prefixed(const QString &term)
{
    return QStringLiteral("+Plus(+Undefined(), ") + term + QStringLiteral(")");
}

} // namespace

class LongDivisionLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfEachShape_data();
    void rowsOfEachShape();
    void signsOfTheCells();
    void cellsStayPutWhileTheDiagramGrows();
    void rulesStartAtTheFirstUsedColumn();
    void clicksMarkTheirSteps();
    void clicksBesideTheCellsMarkNothing_data();
    void clicksBesideTheCellsMarkNothing();
    void stepCellsAreTheCellsClicked();
    void greyingFollowsTheShownStep();
};

void LongDivisionLayoutTest::rowsOfEachShape_data()
{
    // clang-format off
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("rules");
    QTest::newRow("lower degree") << "x+1" << "x^2+1" << 1 << 0;
    QTest::newRow("equal length") << "3x^2+x+5" << "x^2-2" << 3 << 1;
    QTest::newRow("x^2 - 1 by x - 1") << "x^2-1" << "x-1" << 5 << 2;
    // clang-format on
}

void LongDivisionLayoutTest::rowsOfEachShape()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, rows);
    QFETCH(int, rules);
    Diagram diagram(dividend, divisor);
    QCOMPARE(diagram.result, 0);
    QCOMPARE(diagram.layout.rowCount, rows);
    QCOMPARE(int(diagram.layout.ruleRows.size()), rules);
    QCOMPARE(int(diagram.layout.rulePoints.size()), rules + 1);
    QVERIFY(LayoutHeight(diagram.layout) > 0);
    QCOMPARE(LayoutWidth(diagram.layout), LayoutContentWidth(diagram.layout) + 20);
    // Every row in use lies below the one before it.
    for (int r = 1; r < rows; ++r) {
        const Tree_Object *above = nullptr;
        const Tree_Object *below = nullptr;
        for (int c = 0; c < diagram.layout.columnCount; ++c) {
            above = above ? above : diagram.layout.Cell(r - 1, c);
            below = below ? below : diagram.layout.Cell(r, c);
        }
        if (above && below)
            QVERIFY(below->rect.top() >= above->rect.bottom());
    }
}

void LongDivisionLayoutTest::signsOfTheCells()
{
    Diagram diagram(QStringLiteral("x^3-x+2"), QStringLiteral("x+1"));
    // Dividend x^3 + 0x^2 − x + 2: the −1·x in the middle reads "− x"
    // through its own sign, the others with their leading plus.
    QCOMPARE(diagram.Row(0),
             QStringList({"+Power(+Literal x, +Value 3)",
                          Prefixed("+Multiply(+Value 0, +Power(+Literal x, +Value 2))"),
                          "-Literal x", Prefixed("+Value 2")}));
    // The divisor's second term with its plus.
    QCOMPARE(TreeText::Write(diagram.layout.divisorCells.at(1)->root), Prefixed("+Value 1"));
    // The quotient x^2 − x + 0: the first term without a plus.
    QCOMPARE(TreeText::Write(diagram.layout.quotientCells.front()->root),
             QStringLiteral("+Power(+Literal x, +Value 2)"));
    QCOMPARE(TreeText::Write(diagram.layout.quotientCells.at(1)->root),
             QStringLiteral("-Literal x"));
    // The second product row starts in column 1: its first product has an
    // empty place on its left and no plus.
    QCOMPARE(diagram.Row(3).at(0), QStringLiteral("."));
    QCOMPARE(diagram.Row(3).at(1), QStringLiteral("-Power(+Literal x, +Value 2)"));
    QCOMPARE(diagram.Row(3).at(2), QStringLiteral("-Literal x"));
}

void LongDivisionLayoutTest::cellsStayPutWhileTheDiagramGrows()
{
    Diagram whole(QStringLiteral("x^2-1"), QStringLiteral("x-1"));
    Diagram early(QStringLiteral("x^2-1"), QStringLiteral("x-1"), 5);
    QCOMPARE(early.layout.Cell(0, 0)->rect, whole.layout.Cell(0, 0)->rect);
    QCOMPARE(early.layout.Cell(1, 0)->rect, whole.layout.Cell(1, 0)->rect);
    QCOMPARE(early.layout.Cell(2, 1), nullptr);
    QVERIFY(LayoutHeight(early.layout) < LayoutHeight(whole.layout));
    QCOMPARE(LayoutWidth(early.layout), LayoutWidth(whole.layout));
}

void LongDivisionLayoutTest::rulesStartAtTheFirstUsedColumn()
{
    Diagram diagram(QStringLiteral("x^2-1"), QStringLiteral("x-1"));
    const std::vector<QPoint> &points = diagram.layout.rulePoints;
    QCOMPARE(int(points.size()), 3);
    const int divisorWidth = LayoutContentWidth(diagram.layout) - diagram.layout.columnWidths[0] -
                             diagram.layout.columnWidths[1] - diagram.layout.columnWidths[2];
    QCOMPARE(points[0].x(), divisorWidth + 10);
    QCOMPARE(points[1].x(), divisorWidth + 20);
    // The second products stand from column 1 on.
    QCOMPARE(points[2].x(), divisorWidth + 20 + diagram.layout.columnWidths[0]);
    QVERIFY(points[2].y() > points[1].y());
    // The rule lies between the product row and the difference row.
    QVERIFY(points[2].y() >= diagram.layout.Cell(3, 1)->rect.bottom());
    QVERIFY(points[2].y() <= diagram.layout.Cell(4, 2)->rect.top());
}

void LongDivisionLayoutTest::clicksMarkTheirSteps()
{
    Diagram diagram(QStringLiteral("x^2-1"), QStringLiteral("x-1"));
    LongDivisionLayout &layout = diagram.layout;
    // The quotient term 1: its step, the line it came from and the
    // divisor's leading term as operands.
    const Tree_Object *one = layout.quotientCells.at(1).get();
    std::unique_ptr<LongDivisionMarks> marks =
        MarksForPoint(diagram.steps, layout, diagram.Centre(one).x(), diagram.Centre(one).y());
    QVERIFY(marks);
    QCOMPARE(int(marks->step->kind), int(LongDivisionStepKind::QuotientTerm));
    QCOMPARE(marks->step->term, (PolyTerm{IntFraction{1, 1}, 0}));
    QCOMPARE(marks->marked.front().cell, one);
    QCOMPARE(marks->operands.front().cell, layout.Cell(2, 1));
    QCOMPARE(layout.shownRows, 3);

    // The product −x: the divisor's first term times the quotient's x.
    const Tree_Object *product = layout.Cell(1, 1);
    marks = MarksForPoint(diagram.steps, layout, diagram.Centre(product).x(),
                          diagram.Centre(product).y());
    QVERIFY(marks);
    QCOMPARE(int(marks->step->kind), int(LongDivisionStepKind::Product));
    QCOMPARE(marks->step->term, (PolyTerm{IntFraction{-1, 1}, 1}));
    QCOMPARE(marks->operands.at(0).cell, layout.divisorCells.at(1).get());
    QCOMPARE(marks->operands.at(1).cell, layout.quotientCells.at(0).get());
    QCOMPARE(layout.shownRows, 1);
    QCOMPARE(layout.shownColumns, 2);

    // The difference −1 brought down: no product above it, the dividend's −1.
    const Tree_Object *brought = layout.Cell(2, 2);
    marks = MarksForPoint(diagram.steps, layout, diagram.Centre(brought).x(),
                          diagram.Centre(brought).y());
    QVERIFY(marks);
    QCOMPARE(int(marks->step->kind), int(LongDivisionStepKind::Difference));
    QCOMPARE(marks->step->term, (PolyTerm{IntFraction{-1, 1}, 0}));
    QCOMPARE(marks->operands.size(), 1);
    QCOMPARE(marks->operands.front().cell, layout.Cell(0, 2));

    // The dividend row marks the set-up with both operands boxed.
    const Tree_Object *dividend = layout.Cell(0, 1);
    marks = MarksForPoint(diagram.steps, layout, diagram.Centre(dividend).x(),
                          diagram.Centre(dividend).y());
    QVERIFY(marks);
    QCOMPARE(int(marks->step->kind), int(LongDivisionStepKind::SetUp));
    QCOMPARE(marks->rectangles.size(), 2);
    QCOMPARE(marks->marked.size(), 5);
}

void LongDivisionLayoutTest::clicksBesideTheCellsMarkNothing_data()
{
    // clang-format off
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("left") << -1 << 5;
    QTest::newRow("above") << 5 << -1;
    QTest::newRow("far right") << 100000 << 5;
    QTest::newRow("far below") << 5 << 100000;
    QTest::newRow("empty place of the second products") << -2 << -2;
    // clang-format on
}

void LongDivisionLayoutTest::clicksBesideTheCellsMarkNothing()
{
    QFETCH(int, x);
    QFETCH(int, y);
    Diagram diagram(QStringLiteral("x^2-1"), QStringLiteral("x-1"));
    if (x == -2) {
        // Column 0 of the second product row is empty.
        const Tree_Object *right = diagram.layout.Cell(3, 1);
        x = diagram.layout.Cell(0, 0)->rect.center().x();
        y = right->rect.center().y();
    }
    QVERIFY(!MarksForPoint(diagram.steps, diagram.layout, x, y));
}

void LongDivisionLayoutTest::stepCellsAreTheCellsClicked()
{
    Diagram diagram(QStringLiteral("2x^3-3x^2+4x-5"), QStringLiteral("x^2+x+1"));
    for (auto it = diagram.steps.cbegin(); it != diagram.steps.cend(); ++it) {
        if (it->kind != LongDivisionStepKind::QuotientTerm &&
            it->kind != LongDivisionStepKind::Product &&
            it->kind != LongDivisionStepKind::Difference)
            continue;
        const Tree_Object *cell = StepCell(diagram.steps, diagram.layout, it);
        QVERIFY(cell);
        const std::unique_ptr<LongDivisionMarks> marks = MarksForPoint(
            diagram.steps, diagram.layout, cell->rect.center().x(), cell->rect.center().y());
        QVERIFY(marks);
        QCOMPARE(marks->step, it);
    }
}

void LongDivisionLayoutTest::greyingFollowsTheShownStep()
{
    Diagram diagram(QStringLiteral("x^2-1"), QStringLiteral("x-1"));
    QImage plain(400, 300, QImage::Format_ARGB32);
    plain.fill(Qt::white);
    QImage grey = plain;
    {
        QPainter painter(&plain);
        PaintLayout(diagram.layout, &painter, true);
    }
    const Tree_Object *product = diagram.layout.Cell(1, 0);
    QVERIFY(MarksForPoint(diagram.steps, diagram.layout, product->rect.center().x(),
                          product->rect.center().y()));
    diagram.layout.partial = true;
    {
        QPainter painter(&grey);
        PaintLayout(diagram.layout, &painter, true);
    }
    QVERIFY(plain != grey);
    // On paper nothing is grey.
    QImage paper(400, 300, QImage::Format_ARGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        PaintLayout(diagram.layout, &painter, false, 0, 0);
    }
    QCOMPARE(paper, plain);
}

QTEST_MAIN(LongDivisionLayoutTest)
#include "tst_longdivisionlayout.moc"
