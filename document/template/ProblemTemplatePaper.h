// The page of one problem template: description, the expression line and the range table of its
// variables.
#pragma once

#include "document/Paper.h"

class DefaultTextEdit;
class ProblemTemplate;
class RangeTable;

// The page keeps its state in its widgets: the table follows the
// expression's variables as the teacher types.
class ProblemTemplatePaper : public Paper
{
    Q_OBJECT
public:
    ProblemTemplatePaper(QWidget *parent, PageWindow *window);
    ~ProblemTemplatePaper() override;

    // The expression below the description box, the table below the expression.
    void LayoutTable();
    // One row per variable of the expression, in sorted order.
    void RefreshRangeTable();
    // The template as the page shows it. Rows whose texts cannot be saved
    // are left out; refused receives a line for each that held text, and
    // unnamed, when given, those of rows without a variable of the
    // expression (else refused does).
    void FillTemplate(ProblemTemplate &record, QStringList *refused, QStringList *unnamed) const;
    // Line 0 holds more than the empty placeholder.
    bool HasExpression() const;
    // The page takes the focus with its expression current.
    void FocusExpression();
    // Where Tab goes after the last cell of the table.
    void FocusAfterTable();

    void Undo() override;
    void Redo() override;
    void EditCommand(int code) override;
    // A line for each row whose text cannot be saved (an invalid range or
    // exclusion, or text without a variable); such rows stay on the page.
    QStringList RefusedRows() const;
    // The text the user is shown about the refused rows, empty for none.
    QString RefusedRowsText();
    // Appends the "ProblemTemplate" element, without the refused rows.
    void SaveXml(QDomDocument &document, QDomElement &parent) override;
    bool LoadXml(const QDomElement &element, QString *error) override;
    void NewProblem() override;

    DefaultTextEdit *description; // a child of the viewport
    RangeTable *table;            // a child of the viewport
    // What the last element read lacked or held that could not be read (no
    // expression, a range text that does not read), a sentence each, for the
    // user once the file is open; the page itself is busy while it reads.
    QStringList loadNotes;

private slots:
    void descriptionChanged();
    void whenTableValueChanges(int row, int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void drawContents(QPainter *painter, int cx, int cy, int cw, int ch) override;

private:
    // The variable names of the expression, in the order they appear.
    QStringList ExpressionNames() const;
};
