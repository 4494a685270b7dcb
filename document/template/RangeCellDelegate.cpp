// Paints and edits the text cells of the range table.
#include "document/template/RangeCellDelegate.h"

#include "document/template/RangeTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

// Draws a text cell in three layers: a focus tint, the standard cell, and a red mark under the
// character where the table finds the text stops being valid. The table owns the checking and the
// focus colour; this delegate asks it on every paint, so no error state is cached here. Editors
// are tinted on creation and reported back to the table, which later commits, closes or recolours
// them. Tab keys pressed in an editor are handed to the table too.
constexpr int kUnderlineWidth = 2;
constexpr int kUnderlineRise = 3;

} // namespace

RangeCellDelegate::RangeCellDelegate(RangeTable *table) : QStyledItemDelegate(table), table(table)
{
}

void RangeCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    // The tint goes down before the base class paints, otherwise it would cover the text.
    if (index == table->currentIndex() && table->hasFocus())
        painter->fillRect(option.rect, table->FocusColor());
    QStyledItemDelegate::paint(painter, option, index);

    const int error = table->ErrorIndex(index.row(), index.column());
    if (error < 0)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(option.font);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Qt's common style insets item text by this same margin plus one, so the mark lines up with
    // the glyphs.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int left = option.rect.left() + margin + metrics.horizontalAdvance(text.left(error));
    // A missing character at the end is marked as wide as a space.
    const int width = metrics.horizontalAdvance(error < text.size() ? text.at(error) : QChar(' '));
    // QRect::bottom() is top + height - 1, hence the + 1: a cell at top 0 with height 30 gives y =
    // 27.
    const int y = option.rect.bottom() + 1 - kUnderlineRise;
    painter->save();
    painter->setPen(QPen(Qt::red, kUnderlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(left, y, left + width, y);
    painter->restore();
}

QWidget *RangeCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, table->FocusColor());
        editor->setPalette(palette);
        table->EditorOpened(editor);
    }
    return editor;
}

bool RangeCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Handled before the base filter, which would close the editor and let the view pick the
        // next cell. Shift is tested as well because Shift+Tab can arrive as Key_Tab with the
        // modifier.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            table->MoveFromCell(key->key() == Qt::Key_Tab &&
                                !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
