// Paints and edits the text cells of the range table: the focused cell tinted, the first offending
// character underlined in red.
#pragma once

#include <QStyledItemDelegate>

class RangeTable;

class RangeCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RangeCellDelegate(RangeTable *table);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    // Tab and Shift+Tab in an editor move on through the table's cells.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    RangeTable *table; // the delegate's parent
};
