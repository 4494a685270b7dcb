// The range table of a template page.
#include "document/template/RangeTable.h"

#include "document/template/ProblemTemplatePaper.h"
#include "document/template/RangeCellDelegate.h"
#include "document/template/RangeText.h"
#include "expr/LineStyle.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QSignalBlocker>

namespace {

// Lets the user edit one row per variable: a combo box in the first column and checked text in the
// other two. Clicks and Tab lead through EditCell, which opens an editor or focuses the combo,
// while EndEdit commits what was typed. Text edits and combo choices both surface as valueChanged,
// so code that fills the table blocks signals where it must stay silent. Errors are recomputed
// from the cell text on demand, and the delegate reports each editor it creates so that the table
// can commit or recolour it.
constexpr int kFocusedStepBackground = 4;
constexpr int kSectionPadding = 40;

} // namespace

void FitHeaderSection(QHeaderView *header, int section)
{
    const QString label =
        header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    header->resizeSection(section,
                          header->fontMetrics().horizontalAdvance(label) + kSectionPadding);
}

RangeTable::RangeTable(ProblemTemplatePaper *page, QWidget *parent)
    : QTableWidget(0, 3, parent), page(page)
{
    setItemDelegate(new RangeCellDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    // Typing opens an editor through Qt; a single click does so through whenClicked.
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    verticalHeader()->hide();
    setSortingEnabled(false);
    // No scroll bars are needed because FitHeight sizes the widget to its full contents.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalHeaderLabels(
        {tr("Variable"), tr("Numeric range"), tr("Excluded variable values")});
    for (int section = 0; section < columnCount(); ++section)
        FitHeaderSection(horizontalHeader(), section);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(this, &QTableWidget::cellClicked, this, &RangeTable::whenClicked);
    // Changes made by code, such as SetText, are forwarded too unless the table's signals are
    // blocked.
    connect(this, &QTableWidget::cellChanged, this, &RangeTable::valueChanged);
}

RangeTable::~RangeTable() = default;

QComboBox *RangeTable::Combo(int row) const
{
    return qobject_cast<QComboBox *>(cellWidget(row, VariableColumn));
}

QString RangeTable::Variable(int row) const
{
    const QComboBox *combo = Combo(row);
    return combo ? combo->currentText() : QString();
}

QString RangeTable::Text(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void RangeTable::SetText(int row, int column, const QString &text)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // Set before the cell joins the table, so the flag causes no change signal of its own. A
        // cell that already exists keeps its state, checked or not.
        cell->setData(kUncheckedRole, true);
        setItem(row, column, cell);
    }
    cell->setText(text);
}

void RangeTable::SetReadVariable(int row, const QString &variable)
{
    // Without a range cell the name is dropped, so the cell must be created first.
    if (QTableWidgetItem *cell = item(row, RangeColumn))
        cell->setData(kReadVariableRole, variable);
}

QString RangeTable::ReadVariable(int row) const
{
    const QTableWidgetItem *cell = item(row, RangeColumn);
    return cell ? cell->data(kReadVariableRole).toString() : QString();
}

int RangeTable::ErrorIndex(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    if (!cell || cell->data(kUncheckedRole).toBool())
        return -1;
    if (column == RangeColumn) {
        std::vector<ValueRange> ranges;
        return ParseRangeList(cell->text(), ranges);
    }
    // The result depends on the row's variable as well as the text, so choosing another variable
    // can move or clear the mark.
    if (column == ExcludeColumn)
        return CheckExcludeText(cell->text(), Variable(row));
    return -1;
}

void RangeTable::SetVariableChoices(int row, const QStringList &entries, const QString &selected,
                                    bool checkedCells)
{
    QComboBox *combo = Combo(row);
    if (!combo) {
        combo = new QComboBox;
        combo->setEditable(false);
        setCellWidget(row, VariableColumn, combo);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, combo]() {
            // The row is looked up at signal time because a captured row number would go stale
            // once rows are inserted or removed above it.
            for (int r = 0; r < rowCount(); ++r) {
                if (Combo(r) == combo) {
                    emit valueChanged(r, VariableColumn);
                    viewport()->update();
                }
            }
        });
        if (checkedCells) {
            // Placing an empty cell raises cellChanged, which would otherwise be reported as an
            // edit.
            const QSignalBlocker blocker(this);
            for (int column : {RangeColumn, ExcludeColumn}) {
                if (!item(row, column))
                    setItem(row, column, new QTableWidgetItem);
            }
        }
    }
    // Clearing and refilling change the current index; unblocked, each refresh would look like a
    // choice by the user.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(entries);
    // When selected is not among the entries, the combo stays on the first one, which Qt selects
    // as items are added to an empty combo.
    const int at = entries.indexOf(selected);
    if (at >= 0)
        combo->setCurrentIndex(at);
}

void RangeTable::EditCell(int row, int column)
{
    if (column == VariableColumn) {
        if (QComboBox *combo = Combo(row))
            combo->setFocus();
        return;
    }
    // editItem needs an existing item. One made here lacks the unchecked flag, so its text is
    // checked.
    if (!item(row, column)) {
        const QSignalBlocker blocker(this);
        setItem(row, column, new QTableWidgetItem);
    }
    setCurrentCell(row, column);
    editItem(item(row, column));
}

void RangeTable::EndEdit()
{
    if (QWidget *open = editor) {
        // Commit comes first, since closing alone would discard the typed text. NoHint keeps Qt
        // from opening a neighbouring cell.
        commitData(open);
        closeEditor(open, QAbstractItemDelegate::NoHint);
    }
}

void RangeTable::MoveFromCell(bool forward)
{
    // With no current cell both indexes are -1 and count as 0. In a table of two rows, forward
    // from (0, 2) goes to (1, 0) and backward from (1, 0) to (0, 2); forward from (1, 2) leaves
    // the table.
    int row = std::max(currentRow(), 0);
    int column = std::max(currentColumn(), 0);
    const int last = columnCount() - 1;
    if (forward) {
        if (column < last) {
            ++column;
        } else if (row + 1 < rowCount()) {
            ++row;
            column = 0;
        } else {
            EndEdit();
            page->FocusAfterTable();
            return;
        }
    } else {
        if (column > 0) {
            --column;
        } else if (row > 0) {
            --row;
            column = last;
        } else {
            EndEdit();
            page->FocusExpression();
            return;
        }
    }
    EndEdit();
    // EditCell does not set the current cell for the variable column, and the next move starts
    // from the current cell, so it is set here.
    setCurrentCell(row, column);
    EditCell(row, column);
}

void RangeTable::FitHeight()
{
    const int header = horizontalHeader()->height();
    int rows = 0;
    for (int row = 0; row < rowCount(); ++row)
        rows += rowHeight(row);
    // The 2 is the one-pixel frame at top and bottom: a header of 24 and two rows of 30 give 86.
    // Equal minimum and maximum sizes then stop a layout from stretching the table.
    const int height = header + 2 + rows;
    const int width = horizontalHeader()->length() + 2;
    setMinimumSize(width, height);
    setMaximumSize(width, height);
    resize(width, height);
}

QColor RangeTable::FocusColor() const
{
    if (page && page->style)
        return page->style->ColorEntry(kFocusedStepBackground);
    return QColor(0xe0, 0xe8, 0xff);
}

bool RangeTable::focusNextPrevChild(bool next)
{
    // An empty table has no cell to move to, so Qt's normal focus order applies.
    if (rowCount() == 0)
        return QTableWidget::focusNextPrevChild(next);
    MoveFromCell(next);
    return true;
}

void RangeTable::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    if (editor) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, FocusColor());
        editor->setPalette(palette);
    }
    viewport()->update();
    if (page)
        page->viewport()->update();
}

void RangeTable::focusOutEvent(QFocusEvent *event)
{
    QTableWidget::focusOutEvent(event);
    if (editor) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, Qt::white);
        editor->setPalette(palette);
    }
    // The delegate tints the current cell by the table's focus, so a focus change needs a repaint.
    viewport()->update();
}

void RangeTable::whenClicked(int row, int column)
{
    EditCell(row, column);
}
