// The table of points of the relation topic: a label column and one column per point.
#pragma once

#include <QTableWidget>

// Two rows, x and y (or f(x)); column 0 holds the labels on grey and can
// never be edited, every other cell takes a number of at most 10
// characters.
class RelationTable : public QTableWidget
{
    Q_OBJECT
public:
    // A table for points points, on parent (the page's viewport).
    RelationTable(int points, QWidget *parent);
    ~RelationTable() override;

    // The text of a cell, empty where none was typed.
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString &text);

protected:
    // Tab and Backtab walk the point cells row by row, round from the last
    // to the first; the label column is never reached.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

public:
    static constexpr int kRowHeight = 25;
    static constexpr int kColumnWidth = 75;
    static constexpr int kMaxCellLength = 10;
};
