// The page of one problem of a problem set or exam: description, question, answer table and the
// "EProblem" element.
#pragma once

#include "document/Paper.h"

#include <memory>

class DefaultTextEdit;
class ExamProblem;
class TestAnswerTable;

// Line 0 is the question and line i + 1 answer i. The mode is fixed when
// the page is made: editing (editable), taking (not editable, enabled: a
// student chooses one answer) or viewing (neither).
class ProblemPaper : public Paper
{
    Q_OBJECT
public:
    // source, when given, is copied: its question becomes line 0 and its
    // description the box's text. A page without source gets answerCount
    // empty answers, or the package's number for -1.
    ProblemPaper(QWidget *parent, PageWindow *window, bool editable, bool enabled,
                 const ExamProblem *source, int answerCount);
    ~ProblemPaper() override;

    // Places description, question and answer table and sizes the contents.
    void Layout();
    // The Tab order through the boxes, the lines and the table's controls.
    void MoveFocus(bool forward);
    void UpdateActions() override;
    // The answers follow the problem's arithmetic, and those in the other
    // notation are named (editing mode).
    void ApplyNotation() override;
    // Nothing the teacher wrote shows on the page (name, description,
    // question, answers), whatever the record held when last painted.
    bool IsEmptyProblem() const;

    void SetRealArithmetic(bool on) override;
    void SetVisibilityLevel(int level, int &stored) override;
    void ClipboardOp(int code) override;
    void EditCommand(int code) override;
    // Description, answer table and lines as the page shows them, without
    // tints; the print settings are not consulted.
    void Print(QPainter &painter, QPrinter &printer, PrintSetup &setup) override;
    void PrintWithExplanations(QPainter &painter, QPrinter &printer, PrintSetup &setup) override;
    void SaveXml(QDomDocument &document, QDomElement &parent) override;
    bool LoadXml(const QDomElement &element, QString *error) override;
    void NewProblem() override;
    bool EditStep(Tree_Object *line, int index) override;
    bool SelectStep(Tree_Object *line, int index, int visibleNumber, QMouseEvent *event) override;

    std::unique_ptr<ExamProblem> record;
    int correctAnswer = -1; // taking and viewing: the correct answer read
    bool enabled;
    DefaultTextEdit *description; // a child of the viewport
    std::unique_ptr<TestAnswerTable> answerTable;

public slots:
    void descriptionChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void drawContents(QPainter *painter, int cx, int cy, int cw, int ch) override;
    void contentsMousePressEvent(QMouseEvent *event) override;
    void contentsMouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The record as the page shows it now.
    void FillRecord(ExamProblem &target) const;
    // The page takes the focus with line index current; for the question
    // an empty or matrix root takes the cursor.
    void FocusLine(int index);
    // A Tab (or Backtab) handed to the matrix that holds the question's cursor.
    bool TabIntoMatrix(bool forward);
    int AnswerCount() const;
};
