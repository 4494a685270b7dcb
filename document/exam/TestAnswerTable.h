// The multiple-choice part of a problem page: lettered answer cells, their controls, the grid and
// answer generation.
#pragma once

#include "document/exam/AnswerGrid.h"

#include <QButtonGroup>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class Data;
class Node_Object;
class Paper;
class QAbstractButton;
class QPainter;
class QPixmap;
class QPushButton;

// Answer i is line firstAnswerLine + i of the page's problem. The controls
// are children of the page's viewport; the table owns its pictures and its
// copy of the question.
class TestAnswerTable : public QObject
{
    Q_OBJECT
public:
    // editable: a teacher edits the answers and marks the correct one;
    // otherwise a student chooses one answer. enabled: the choice controls
    // take input.
    TestAnswerTable(Data *problem, Paper *page, bool editable, bool enabled);
    ~TestAnswerTable() override;

    // --- Rows ----------------------------------------------------------------
    // Appends an empty answer line and its row.
    void AddAnswer();
    // The controls and flags of one more row, for a line already in the problem.
    void AddRow();
    // Removes answer i with its controls, flags and line.
    void RemoveRow(int i);

    // --- Layout and painting --------------------------------------------------
    void Layout();
    int Height() const;
    void Paint(QPainter *painter, bool printing);
    // The problem line of the answer cell under a page point; -1 for none.
    int LineAt(QPoint point) const;

    // --- Queries and setters -------------------------------------------------
    bool IsAnswerChecked(int i) const;
    void SetAnswerChecked(int i);
    int CheckedAnswer() const;
    bool HasGraphPicture(int i) const;
    bool IsGraphChecked(int i) const;
    // The user edited problem line lineIndex.
    void AnswerEdited(int lineIndex);
    // Makes answer i's graph picture from tree (not taken over); with test the
    // answer is first tried for a graph. False when it has none.
    bool MakeGraphPicture(int i, Node_Object *tree, bool test);
    // Answer i's Graph box is enabled when the answer, a copy of tree, can be
    // graphed, as the picture's test decides, and refused otherwise; no
    // picture is made (editable mode only). False when it cannot be graphed.
    bool OfferGraph(int i, Node_Object *tree);
    void ToggleNumberLine(int i);

    // --- Generation ------------------------------------------------------------
    // The cell that receives the correct answer; its radio button is checked.
    int ChooseCorrectCell();
    // Converts the answers to the problem's arithmetic and reports those not
    // written in the problem's notation.
    void CheckAnswerNotation();
    // tree becomes the root of problem line lineIndex.
    static void ReplaceLineTree(Data *problem, int lineIndex, Node_Object *tree);

    // --- Fields --------------------------------------------------------------
    QPushButton *addButton = nullptr;
    QPushButton *generateAlgebraicButton = nullptr;
    QPushButton *generateGraphicButton = nullptr;
    std::vector<QAbstractButton *> removeButtons;
    std::vector<QAbstractButton *> selectButtons;
    std::vector<QAbstractButton *> graphBoxes;
    std::vector<QAbstractButton *> keepBoxes;
    int x = 0;
    int y = 0;
    bool editable;
    bool enabled;
    bool selecting = false;
    bool graphing = false;
    bool answersAlgebraic = false;
    bool solveChoiceKnown = false;
    bool lcmChoice = false;
    bool gcfChoice = false;
    QString solveFor;
    Node_Object *savedQuestion = nullptr; // owned
    int rowCount = 0;
    int firstAnswerLine;
    Data *problem; // the page's
    Paper *page;   // not owned
    AnswerGrid grid;
    std::vector<std::unique_ptr<QPixmap>> graphPictures;
    std::vector<bool> numberLine;
    std::vector<bool> numberLineChanged;
    std::vector<bool> keepValue;
    QButtonGroup group;

public slots:
    void checkKeepAnswer(int i, bool on);

private slots:
    void addAnswerSlot();
    void deleteAnswerSlot(int i);
    void checkAnswer(int i, bool on);
    void checkGraphAnswer(int i, bool on);
    void fillAlgebraicAnswers();
    void fillGraphicAnswers();

private:
    // The workspace differs from its file.
    void MarkChanged();
    // Layout, then the page's contents sized to the table.
    void Relayout();
    // The grid's top: below the buttons in editable mode.
    int GridTop() const;
    // Answer i's Graph box unchecked and disabled (editable mode).
    void RefuseGraphBox(int i);
    // The test of a picture: the copy is brought into the graphable form its
    // picture is drawn from, and answer i's box follows. False when it has
    // none: the box is refused and the copy deleted (null).
    bool BringIntoGraphForm(int i, Node_Object *&copy);
    // Steps 1 to 3 of both generations; false when there is nothing to do.
    bool PrepareQuestion(Node_Object *&copy);
};
