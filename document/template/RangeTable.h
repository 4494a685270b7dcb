// The range table of a template page: one row per variable with its numeric ranges and its excluded
// variables.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTableWidget>

class ProblemTemplatePaper;
class QComboBox;

// Column 0 holds a combo box of the expression's variable names (a row
// loaded from a file for a variable the expression no longer has may hold
// them without the empty entry); columns 1 and 2 hold the texts, whose
// first offending character is underlined in red.
class RangeTable : public QTableWidget
{
    Q_OBJECT
public:
    enum Column { VariableColumn = 0, RangeColumn = 1, ExcludeColumn = 2 };
    // Marks a text cell made without the red check.
    static constexpr int kUncheckedRole = Qt::UserRole + 1;
    // The variable a row was read with, kept on its range cell.
    static constexpr int kReadVariableRole = Qt::UserRole + 2;

    RangeTable(ProblemTemplatePaper *page, QWidget *parent);
    ~RangeTable() override;

    // The row's variable: the combo's text, empty without a combo.
    QString Variable(int row) const;
    QComboBox *Combo(int row) const;
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString &text);
    // The variable a row was read with from a file, which its combo may not
    // offer (the expression lacks it); empty for a row made by typing.
    void SetReadVariable(int row, const QString &variable);
    QString ReadVariable(int row) const;
    // The index of the first offending character of a text cell, or -1
    // (also for cells without the check).
    int ErrorIndex(int row, int column) const;
    // Gives a row a combo with these entries, selecting selected when it is
    // among them; checked text cells are made for a row without them.
    void SetVariableChoices(int row, const QStringList &entries, const QString &selected,
                            bool checkedCells);
    // Starts editing a text cell, keeping its text.
    void EditCell(int row, int column);
    // Commits and closes the cell editor, if one is open.
    void EndEdit();
    // Tab and Shift+Tab from the current cell: the next cell (in reading
    // order) is edited; past the last cell the focus leaves the table, before
    // the first it goes to the page's expression.
    void MoveFromCell(bool forward);
    // Header height + 2 + the rows; the width of the header.
    void FitHeight();
    // The background of the current cell while the table has the focus:
    // the page's focused-step colour.
    QColor FocusColor() const;
    // The editor of the cell being edited, if any.
    QWidget *OpenEditor() const { return editor; }
    void EditorOpened(QWidget *opened) { editor = opened; }

signals:
    // A cell's text or a row's variable changed by the user.
    void valueChanged(int row, int column);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private slots:
    void whenClicked(int row, int column);

private:
    ProblemTemplatePaper *page; // not owned: the table lives on the page
    QPointer<QWidget> editor;
};

// The width of a header section: its label in the header's font plus 40 pixels.
void FitHeaderSection(QHeaderView *header, int section);
