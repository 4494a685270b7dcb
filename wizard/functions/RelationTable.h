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
    // The text of the cell being typed into goes into the table; the cell
    // stays open for more typing.
    void CommitTypedCell();
    // The table takes the focus with the cell at row, column current and
    // open for typing, so that the next key lands in it.
    void StartTyping(int row, int column);
    // StartTyping on the first point cell without text, row 0 first; false
    // when every point cell has one.
    bool StartTypingInFirstEmptyCell();

protected:
    // The focus that comes to the table while a cell is open goes on to
    // the cell: keys that reach the table itself then would be lost.
    void focusInEvent(QFocusEvent *event) override;
    // Tab and Backtab walk the point cells row by row, round from the last
    // to the first; the label column is never reached.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

public:
    static constexpr int kRowHeight = 25;
    static constexpr int kColumnWidth = 75;
    static constexpr int kMaxCellLength = 10;
};
