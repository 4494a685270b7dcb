// The table of points of the relation topic: a label column and one column per point.
#include "wizard/functions/RelationTable.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The editor of a point cell accepts numbers only, as the table keeps the
// coordinates the verdict compares.
class PointCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setValidator(new QDoubleValidator(line));
            line->setMaxLength(RelationTable::kMaxCellLength);
        }
        return editor;
    }
};

} // namespace

RelationTable::RelationTable(int points, QWidget *parent) : QTableWidget(2, points + 1, parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new PointCellDelegate(this));
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    for (int row = 0; row < 2; ++row) {
        setRowHeight(row, kRowHeight);
        for (int column = 0; column <= points; ++column) {
            setColumnWidth(column, kColumnWidth);
            auto *cell = new QTableWidgetItem();
            if (column == 0) {
                cell->setFlags(Qt::ItemIsEnabled);
                cell->setBackground(QColor(200, 200, 200));
                cell->setForeground(Qt::black);
            }
            setItem(row, column, cell);
        }
    }
    item(0, 0)->setText(QStringLiteral("x"));
    item(1, 0)->setText(QStringLiteral("y ") +
                        QCoreApplication::translate("WizardFunctions", "or") +
                        QStringLiteral(" f(x)"));
    setFixedHeight(2 * kRowHeight + 2);
    setFixedWidth(kColumnWidth * (points + 1) + 2);
}

RelationTable::~RelationTable() = default;

QString RelationTable::CellText(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void RelationTable::SetCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, column))
        cell->setText(text);
}

void RelationTable::CommitTypedCell()
{
    // The open cell's editor is a line edit on the viewport; the view
    // ignores any widget that is no editor of its own.
    for (QLineEdit *editor :
         viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        commitData(editor);
}

void RelationTable::StartTyping(int row, int column)
{
    // Focus first: the editor the new current cell opens takes the focus
    // from the table, not the other way round.
    setFocus();
    setCurrentCell(row, column);
    if (state() != EditingState)
        edit(currentIndex());
}

bool RelationTable::StartTypingInFirstEmptyCell()
{
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 1; column < columnCount(); ++column)
            if (CellText(row, column).trimmed().isEmpty()) {
                StartTyping(row, column);
                return true;
            }
    return false;
}

void RelationTable::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    if (state() != EditingState)
        return;
    for (QLineEdit *editor :
         viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        if (editor->isVisible()) {
            editor->setFocus();
            return;
        }
}

QModelIndex RelationTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action != MoveNext && action != MovePrevious)
        return QTableWidget::moveCursor(action, modifiers);
    const int points = columnCount() - 1;
    const int cells = 2 * points;
    if (cells <= 0)
        return QModelIndex();
    const QModelIndex current = currentIndex();
    // The point cells numbered 0 .. cells - 1, row 0 first; a label counts as
    // the place before its row's first point.
    int place = current.isValid() ? current.row() * points + std::max(current.column(), 1) - 1 : -1;
    if (current.isValid() && current.column() == 0 && action == MoveNext)
        --place;
    place = action == MoveNext ? place + 1 : place - 1;
    place = (place % cells + cells) % cells;
    return model()->index(place / points, place % points + 1);
}
