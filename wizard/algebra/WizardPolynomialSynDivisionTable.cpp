// The synthetic-division table on the page: its painting with the newest cell in red, and the
// places of the table and the result lines while solving and around the explanation panel.
#include "wizard/algebra/WizardPolynomialSynDivision.h"

#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

const QColor kNewestCell(200, 0, 0);
// Columns are 40 apart, the first 80 right of the table's left edge.
const int kFirstColumn = 80;
const int kColumnWidth = 40;
// A result line stands this far below the table while solving.
const int kResultGap = 100;

// Page coordinates grow downwards, so the descent is added to the baseline here and the ascent
// subtracted in LineTopOf.
int LineBottom(const Tree_Object *line)
{
    return line->size.baseline + line->size.descent;
}

int LineTopOf(const Tree_Object *line)
{
    return line->size.baseline - line->size.ascent;
}

int ArialHeight(int points)
{
    return QFontMetrics(QFont(QStringLiteral("Arial"), points)).height();
}

QPen ThickPen()
{
    QPen pen(Qt::black, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

// Below 1e15 a whole double is exact and fits the integer type. Other values get six significant
// digits: 0.1234567 becomes 0.123457, and 1e15 itself becomes 1e+15. CellNode uses the same text,
// so the cells and the written lines agree.
QString WizardPolynomialSynDivision::CellText(double value)
{
    // Whole numbers in full: 1234567, not 1.23457e+06.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qlonglong>(value));
    return QString::number(value, 'g', 6);
}

void WizardPolynomialSynDivision::PaintTable(int x, int s, int y, QPainter *painter)
{
    // An index without a snapshot paints nothing; y is the baseline of the top row, and the other
    // rows follow a font height plus 10 apart.
    if (s < 0 || s >= int(snapshots.size()))
        return;
    const TableSnapshot &table = snapshots[size_t(s)];
    const size_t cells = table.first.size();
    painter->save();
    const QFont font =
        page && page->style ? page->style->Font(0) : QFont(QStringLiteral("Arial"), 14);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    const QString zero = CellText(table.testedZero);
    painter->setPen(kNewestCell);
    painter->drawText(x + 5, y, zero);
    const int w = metrics.horizontalAdvance(zero);
    // The corner bracket around c.
    painter->setPen(ThickPen());
    painter->drawLine(x, y + 10, x + w + 13, y + 10);
    painter->drawLine(x + w + 13, y - h, x + w + 13, y + 10);
    // Four cells stand at x + 80, 120, 160 and 200; column(cells) is the right end of the rule,
    // one column further.
    const auto column = [x](size_t i) { return x + kFirstColumn + kColumnWidth * int(i); };
    painter->setPen(Qt::black);
    for (size_t i = 0; i < cells; ++i)
        painter->drawText(column(i), y, CellText(table.first[i]));
    // The newest cell is the last multiplication's, or the last addition's.
    const bool multipliedLast = table.nextMiddle > table.nextBottom;
    const int y2 = y + h + 10;
    // Cells from the counter onwards hold placeholder zeros and are not drawn, so an empty cell
    // can be told from a computed 0.
    for (int i = 0; i < table.nextMiddle && size_t(i) < cells; ++i) {
        painter->setPen(multipliedLast && i == table.nextMiddle - 1 ? kNewestCell : Qt::black);
        painter->drawText(column(size_t(i)), y2, CellText(table.second[size_t(i)]));
    }
    painter->setPen(ThickPen());
    painter->drawLine(x + 60, y2 + 10, column(cells), y2 + 10);
    const int y3 = y2 + h + 10;
    for (int i = 0; i < table.nextBottom && size_t(i) < cells; ++i) {
        painter->setPen(!multipliedLast && i == table.nextBottom - 1 ? kNewestCell : Qt::black);
        painter->drawText(column(size_t(i)), y3, CellText(table.third[size_t(i)]));
    }
    painter->restore();
}

// The flags are only raised, never lowered, so callers must start them at false. The loop leaves
// out the constant term, and the opening snapshot is read because its top row is the same in all
// later ones.
int WizardPolynomialSynDivision::ScanDividendCoefficients(bool &zeroSeen, bool &oneSeen) const
{
    if (snapshots.empty())
        return 0;
    const TableSnapshot &table = snapshots.front();
    for (int i = 0; i < degree && size_t(i) < table.first.size(); ++i) {
        if (table.first[size_t(i)] == 0)
            zeroSeen = true;
        if (table.first[size_t(i)] == 1)
            oneSeen = true;
    }
    return degree;
}

int WizardPolynomialSynDivision::SnapshotSpacing() const
{
    // Three rows of text plus fixed space, used when the snapshots are stacked below one another
    // for the explanation.
    return 3 * ArialHeight(12) + 80;
}

void WizardPolynomialSynDivision::LayoutTable()
{
    if (!page || problem->lines.empty())
        return;
    int i = problem->LastIndex();
    const bool table = !snapshots.empty();
    // From the result stage on, the last line may be the result, and the table belongs above it;
    // so the table is placed below the line before. A line at index 1 may be either the standard
    // form or the result, and a zero coefficient is taken as the mark of a standard form.
    if (table && state > kMultiply && !solved) {
        if (i > 1) {
            --i;
        } else if (i == 1) {
            bool zeroSeen = false;
            bool oneSeen = false;
            ScanDividendCoefficients(zeroSeen, oneSeen);
            // Without a standard-form line the table goes below the input.
            if (!zeroSeen)
                i = 0;
        }
    }
    Tree_Object *line = problem->lines[size_t(i)].get();
    line->Measure();
    // nextY is handed on to PlaceResultLine. While solving it first marks the table's place and is
    // then moved past the three rows; once solved the table is not moved and nextY is the line's
    // bottom.
    nextY = LineBottom(line) + (solved ? 0 : kResultGap);
    if (table && !solved) {
        snapshots.front().position = QPoint(page->leftMargin, nextY);
        nextY += 3 * ArialHeight(14) + 110;
    }
    if (state <= kResult) {
        page->ResizeContents(page->viewport()->width(), nextY);
        page->EnsureVisible(page->leftMargin, nextY);
    }
}

void WizardPolynomialSynDivision::PlaceResultLine(Tree_Object *line)
{
    line->PlaceCursorIn(line->root);
    Node_Object::SetOwnerRecursive(line, line->root);
    // Must run before the placing below, because it computes nextY. It finds its reference line by
    // counting from the end, so the new line must already be appended to the problem.
    LayoutTable();
    if (!page)
        return;
    Paper::PlaceLine(line, page->leftMargin, nextY);
    line->Measure();
    page->UpdateProblem(line);
}

void WizardPolynomialSynDivision::LayoutWithExplanation()
{
    if (!page)
        return;
    Tree_Object *current = problem->CurrentLine();
    if (!current)
        return;
    const int index = problem->IndexOfLine(current);
    const int before = problem->PreviousVisibleIndex(index);
    if (before >= 0 && before < index) {
        // The panel stands between the two lines.
        Tree_Object *previous = problem->lines[size_t(before)].get();
        previous->Measure();
        current->Measure();
        // The distance is one viewport height from the top of the line above, which leaves the
        // panel its room whatever the window's size.
        Paper::PlaceLine(current, page->leftMargin,
                         LineTopOf(previous) + page->viewport()->height() - current->size.descent);
        page->UpdateProblem(current);
    }
    bool zeroSeen = false;
    bool oneSeen = false;
    ScanDividendCoefficients(zeroSeen, oneSeen);
    // With the result reached, the snapshots are laid out again just for one of the first two
    // lines, and only if the dividend has a 0 or 1 coefficient; otherwise the positions stay as
    // they are.
    if (state >= kResult && !((zeroSeen || oneSeen) && index <= 1))
        return;
    current->Measure();
    int y = LineBottom(current) + 50;
    if (y > 0 && !snapshots.empty()) {
        // Opens the solution as a column of tables, one below another, up to the current snapshot;
        // the second bound guards against an index beyond the list.
        for (int s = 0; s <= currentSnapshot && s < int(snapshots.size()); ++s) {
            snapshots[size_t(s)].position = QPoint(page->leftMargin, y);
            y += SnapshotSpacing();
        }
    }
    // A result line already exists in this state and has to move below the stacked tables.
    if (state > kResult) {
        Tree_Object *last = problem->LastLine();
        Paper::PlaceLine(last, page->leftMargin, y);
        page->UpdateProblem(last);
    }
    if (state < kResult)
        page->ResizeContents(page->viewport()->width(), y);
}

void WizardPolynomialSynDivision::LayoutWithoutExplanation()
{
    if (!page || snapshots.empty())
        return;
    bool zeroSeen = false;
    bool oneSeen = false;
    const int n = ScanDividendCoefficients(zeroSeen, oneSeen);
    Tree_Object *reference = problem->FirstLine();
    if (n > 1 && (zeroSeen || oneSeen) && problem->LastIndex() >= 1) {
        Tree_Object *second = problem->lines[1].get();
        reference->Measure();
        Paper::PlaceLine(second, page->leftMargin, LineBottom(reference) + kResultGap);
        second->Measure();
        page->UpdateProblem(second);
        reference = second;
    }
    reference->Measure();
    int y = LineBottom(reference) + 50;
    for (int s = 0; s <= currentSnapshot && s < int(snapshots.size()); ++s) {
        snapshots[size_t(s)].position = QPoint(page->leftMargin, y);
        y += SnapshotSpacing();
    }
    page->ResizeContents(page->viewport()->width(), y);
    // No result line has been written yet, so there is nothing to place under the tables.
    if (state <= kResult || problem->LastIndex() < 1)
        return;
    // Current() is dereferenced without a test because the empty list was ruled out at the top.
    const TableSnapshot &table = *Current();
    bool unitOrZero = false;
    // A 0 or 1 in the quotient is what FinishResult tidies, so it hints at two closing lines, the
    // raw result and the cleaned one. The remainder's column is not looked at.
    for (int i = 0; i < degree && size_t(i) < table.third.size(); ++i)
        if (table.third[size_t(i)] == 0 || table.third[size_t(i)] == 1)
            unitOrZero = true;
    Tree_Object *last = problem->LastLine();
    // With both lines present the raw result goes below the tables and the cleaned one below it;
    // result must be measured first, because LineBottom reads its size.
    if (unitOrZero && solved && problem->LastIndex() >= 2) {
        Tree_Object *result = problem->lines[size_t(problem->LastIndex() - 1)].get();
        Paper::PlaceLine(result, page->leftMargin, y);
        result->Measure();
        page->UpdateProblem(result);
        Paper::PlaceLine(last, page->leftMargin, LineBottom(result) + kResultGap);
    } else {
        Paper::PlaceLine(last, page->leftMargin, y);
    }
    last->Measure();
    page->UpdateProblem(last);
}
