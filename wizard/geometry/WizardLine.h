// The line wizard: midpoint, distance, slope and equations of lines from points, and what a typed
// line equation says (intercepts, slope, direction, parallels, perpendiculars, its points).
#pragma once

#include "wizard/WizardObject.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class Explanation;
class GraphData;
class InputBox;
class Node_Object;
class QPushButton;
class StepContext;
class Tree_Object;
class VariableScope;

// How far the wizard's solution has come: what each step moves on, and
// what a trial step (the problem asking whether a line is final) puts back.
struct WizardLineProgress
{
    bool solved = false;           // the solution (or topic 15's current point) stands
    bool explanationReady = false; // the panel waits on the current line (topics 6 to 15)
    int phase = 0;                 // topics 4, 9, 10: how far the step has come
    QList<double> resultX;         // the points found (topics 6, 7, 15)
    QList<double> resultY;
    int currentRow = -1;             // topic 15: the row being solved
    bool substitutionPending = true; // the given value is not yet in the line
};

// Topics 1 to 5 read one or two points (and a slope) from boxes and build
// every line of the solution; topics 6 to 15 start from the line equation
// the user types as line 0 (two of them, as a system, for topics 11 and
// 12), and topics 13 to 15 read points as well. Each press appends the
// next shown line; a press that changes nothing ends the solution with a
// graph window.
class WizardLine : public WizardObject, public WizardLineProgress
{
    Q_OBJECT
public:
    // The form of the topic, the solve actions as its inputs allow, and the
    // focus in the first box.
    WizardLine(WizardType topic, Paper *page, Data *problem);
    // The same form filled from a related worksheet's inputs; data is
    // deleted.
    WizardLine(WizardType topic, WizardData *data, Paper *page, Data *problem);
    // Closes every graph window the wizard opened.
    ~WizardLine() override;

    // --- The page's calls -----------------------------------------------------
    void PaintTexts(QPainter *painter) override;
    void ResetWidgetPos() override;
    // The solve actions are on only while the inputs are complete.
    void Refresh() override;
    // One press of Simplify or Graph.
    void OkPressed() override;
    // Presses until no line is added; topic 15 ends with its graph too.
    void SimplifyAll() override;
    // The base's question; on Yes line 0 loses its explanations as well.
    bool ConfirmClearSteps() override;
    // The topic's next step on step, a copy of the last line.
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    // Opens a graph window of the topic on the line at lineIndex.
    void Graph(StepContext *context, int lineIndex) override;
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    bool ExplanationNeeded() override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void PlaceFirstStep() override;
    // Topic 15: the results table printed below the last printed line.
    void PrintStepExtra(int index, int y, int &extraHeight, QPainter &painter, QPrinter &printer,
                        PrintSetup &setup) override;
    bool CanReuseData(WizardType target) override;
    WizardData *CreateWizardData() override;
    void SetSolved(bool value) override;
    void ClearWorksheet() override;
    void UpdateGraph(GraphData *window) override;
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;
    void GraphClosed(GraphData *window) override;
    // Topic 15: the results table follows the last line again.
    void RestoreStepPositions() override;

    // --- The form ---------------------------------------------------------------
    // One row of topic 15's point list: an x box and a y box.
    void AddPointRow();
    // The graph windows still open, oldest first.
    QList<GraphData *> GraphWindows() const;

    // --- Presses ----------------------------------------------------------------
    // Appends the next shown line (hidden ones stay in the problem); a step
    // that changes nothing ends the solution.
    void NextStep();
    // The typed equation (or system) is a line in x and y (or X and Y);
    // otherwise its message is shown and false returned.
    bool ValidateTypedLine(Node_Object *root);

    // --- Point topics (1 to 5) --------------------------------------------------
    // ((x1 + x2)/2, (y1 + y2)/2).
    void BuildMidpointTree(Tree_Object *line);
    // d = √((y2 − y1)² + (x2 − x1)²), from the four given nodes, taken over.
    static Node_Object *BuildDistanceTree(Tree_Object *line, Node_Object *x1, Node_Object *y1,
                                          Node_Object *x2, Node_Object *y2);
    // m = (y2 − y1)/(x2 − x1).
    void BuildSlopeTree(Tree_Object *line);
    // y − y1 = (y2 − y1)/(x2 − x1)·(x − x1).
    void BuildTwoPointTree(Tree_Object *line);
    // y − y1 = m(x − x1).
    void BuildPointSlopeTree(Tree_Object *line);
    // The topic's explanation of line 0, the first formula.
    void AttachFirstExplanation(Tree_Object *line);
    void MidpointStep(Tree_Object *line, StepContext *context);
    void SlopeStep(Tree_Object *line, StepContext *context);
    void TwoPointLineStep(Tree_Object *line, StepContext *context);
    // One graphing pass towards y = m·x + b.
    void SolveForY(Tree_Object *line, StepContext *context);
    // Topic 4 with two equal x values: line 0 is x = x1.
    void CreateVerticalLineStep();
    void ExplainVerticalTwoPoints(Tree_Object *line);

    // --- Equation topics (6 to 14) ----------------------------------------------
    // The slope of an explicit line (a new node of root's line, the
    // caller's); infinity for x = k; null for another shape.
    static Node_Object *SlopeOf(Node_Object *root);
    void FindSlopeStep(Tree_Object *line, StepContext *context);
    void HorizontalStep(Tree_Object *line, StepContext *context);
    void VerticalStep(Tree_Object *line, StepContext *context);
    void TwoLinesStep(Tree_Object *line, StepContext *context);
    void LineThroughPointStep(Tree_Object *line, StepContext *context);
    // The verdict lines m1 = m2 and m1 = −1/m2; false when a row has no slope.
    bool ParallelVerdict(Tree_Object *line);
    bool PerpendicularVerdict(Tree_Object *line);
    // The answer lines of topics 13 and 14 through the given point; the
    // slope is taken over.
    void BuildParallelLineTree(Tree_Object *line, Node_Object *slope);
    void BuildPerpendicularLineTree(Tree_Object *line, Node_Object *slope);
    // The results of the point-finding steps.
    static void BuildNoPointResult(Tree_Object *line, const QString &variable);
    void BuildPointGivenY(Tree_Object *line, const QString &text);
    void BuildPointGivenX(Tree_Object *line, const QString &text);
    void ExplainNoYVariable(Tree_Object *line);
    void ExplainVerticalNoSlope(Tree_Object *line);
    void ExplainExplicitSlope(Tree_Object *line, Node_Object *slope);
    void ExplainSlopeResult(Tree_Object *line, Node_Object *slope);
    void ExplainTwoLinesExplicit(Tree_Object *line);
    void ExplainNoXIntercept(Tree_Object *line);
    void ExplainNoYIntercept(Tree_Object *line);
    void ExplainXAxis(Tree_Object *line);
    void ExplainYAxis(Tree_Object *line);
    void ExplainFoundPointGivenX(Tree_Object *line);
    void ExplainFoundPointGivenY(Tree_Object *line);

    // --- Point-finding steps (6, 7, 15) -----------------------------------------
    void EvaluateStep(Tree_Object *&line, StepContext *context);
    void SolveAtGivenX(StepContext *context, Tree_Object *&line, const QString &given);
    void SolveAtGivenY(StepContext *context, Tree_Object *&line, const QString &given);

    // --- Topic 15's point list ----------------------------------------------------
    // Moves currentRow to the next row with exactly one coordinate; rows
    // given whole go into the results on the way.
    void AdvanceToNextPoint();
    bool AnyPointGiven() const;
    // A box text as a number: a/b divided, anything unreadable 0.
    static double TextToDouble(const QString &text);
    // A box text as a node of owner: a fraction of two numbers in Integer
    // arithmetic, else a number.
    Node_Object *TextToNode(const QString &text, Tree_Object *owner) const;
    void BuildPointsTable();
    void MeasurePointsTable();
    void ArrangePointsTable();
    int PointsTableWidth() const;
    int PointsTableHeight() const;
    void PaintPointsTable(QPainter *painter);
    // The table under the last line; update grows and repaints the page.
    void LayoutPointsTable(bool scrollTo, bool update);
    void GrowContents(int height);
    // The problem's lines top-down from (x, y), 100 pixels apart, without
    // a repaint.
    void LayoutLines(int x, int y);

    // --- Fields, in declaration order (and WizardLineProgress's) -----------------
    // The topic's boxes; null where it has none. Children of the page's
    // viewport; the wizard deletes them with itself.
    QPointer<InputBox> x1Box;
    QPointer<InputBox> y1Box;
    QPointer<InputBox> x2Box;
    QPointer<InputBox> y2Box;
    QPointer<InputBox> slopeBox;
    // Every graph window still open; the windows delete themselves when
    // closed and report it (GraphClosed).
    QList<QPointer<GraphData>> graphWindows;
    QPointer<QPushButton> addButton;
    QPointer<QPushButton> removeButton;
    QList<QPointer<InputBox>> xBoxes; // topic 15: one per point row
    QList<QPointer<InputBox>> yBoxes;
    bool tableShown = false; // topic 15's results table
    int tableBottom = 0;
    int tableColumns = 0;
    int tableRows = 0;
    std::vector<std::unique_ptr<Tree_Object>> tableCells; // row by row; null cells allowed
    QPoint tableOrigin;
    QList<int> columnWidths;
    QList<int> rowHeights;
    QList<int> rowDescents;
    // Presses that added to the solution without ending it: the count a
    // saved worksheet replays.
    int presses = 0;
    // The step explained the current line: the panel opens after the press.
    bool panelPending = false;

private slots:
    // Topic 15's buttons.
    void MorePressed();
    void RemovePressed();

private:
    // The form of the topic.
    void CreateInputs();
    void CreatePointBoxes();
    void CreatePointSlopeBoxes();
    void CreateEquationLine(int y);
    void CreateTwoEquationLine();
    void CreatePointEquationInputs();
    void CreateEvaluateInputs();
    // Topic 15's rows from a worksheet's "points" element.
    void ReadPoints(const QDomElement &points);
    // The prompts of the typed lines.
    static QString EnterLineText();
    static QString EnterTwoLinesText();
    static QString EnterPointsText();
    // The focus chain of topic 15 from scratch.
    void RebuildPointFocusChain();
    // A new empty typed line 0 at (left margin, y), current.
    void AppendEmptyLine(int y);
    // The typed line 0 of topics 11 and 12: a system of two empty rows.
    void AppendTwoRowLine();
    // Fills the new form from a related worksheet's inputs.
    void RestoreFromWizardData(WizardData *data);
    // Deletes the boxes and buttons of the form.
    void DeleteWidgets();

    // --- Presses ----------------------------------------------------------------
    // The press of each kind of topic.
    void PressPointTopic();
    void PressEquationTopic();
    void PressEvaluateTopic();
    // Topic 15: the next point row gets a fresh copy of the typed line.
    void StartPointLine();
    bool InputsComplete() const;
    // "Enter all values ...", while the page is not busy.
    void ReportMissingValues();
    // Every box the topic reads holds a finite number; otherwise message 43
    // with the focus in the first box that does not.
    bool InputsFinite();
    // Line 0 tidies and is a line in x and y.
    bool TypedLineValid();
    void CreateFirstStep();
    void BuildFirstStepTree(Tree_Object *line);
    bool CheckLineEquation(VariableScope &scope, Node_Object *node);
    bool CheckTwoLineEquations(VariableScope &scope, Node_Object *node);
    // The slopes of the two rows of line's system (new nodes, the
    // caller's); false, with message 128, when a row has none.
    bool RowSlopes(Tree_Object *line, Node_Object *&m1, Node_Object *&m2);
    // Topics 9 and 10: the step of either.
    void DirectionStep(Tree_Object *line, StepContext *context, bool horizontal);
    // y − y1 = slope·(x − x1) through the given point; slope is taken over.
    Node_Object *PointSlopeEquation(Tree_Object *line, Node_Object *slope);
    // The first explanation of the equation topics.
    void AttachEquationExplanation(Tree_Object *line);
    // Topic 15's text on the point just found.
    void FoundPointText(Tree_Object *line, bool givenX);
    // The given value in place of variable.
    void SubstituteGiven(Tree_Object *line, const QString &variable, const QString &given);
    // Topic 15: asks 268 before the rows change while a solution stands;
    // true when they may change (the solution is then gone).
    bool ConfirmDiscardSolution();
    bool RowsMayChange();
    // The end of a solution: the table of topic 15 or the graph window.
    void FinishSolution(std::unique_ptr<StepContext> context, int last);
    // Topic 15: every point given whole is checked against the typed line,
    // and the last line says which of them lie on it.
    void ExplainGivenPoints();
    // The step with the wizard's state kept as it was: the trial run the
    // problem makes to see whether a line is final must change nothing.
    void TrialStep(Tree_Object *&step, StepContext *context);
    void RunTopicStep(Tree_Object *&step, StepContext *context);
    // Numbers of the boxes and new nodes of their texts.
    double BoxValue(const InputBox *box) const;
    static QString BoxText(const InputBox *box);
    Node_Object *BoxNode(const InputBox *box, Tree_Object *owner) const;
    // The graph marks of the topic on window; the intercept topics read
    // their point from the line at interceptIndex. update: the window asks
    // again after a zoom or a legend click.
    void MarkGraph(GraphData *window, int interceptIndex, bool update);
    // The two-row system of the given line and the answer, for topics 13 and 14.
    std::unique_ptr<Tree_Object> ThroughPointGraphTree(StepContext *context, int lineIndex);
    // Line 0's equation brought to graphable form on a line of its own.
    std::unique_ptr<Tree_Object> GraphableFirstLine();
    // The first line back below the form (the topic's place for it).
    int FirstLineY() const;
    // Clears the lines from index on and the solved state.
    void DropSolution(int from);
    // Topics 6 and 7: the point or verdict step on a given coordinate.
    void InterceptStep(StepContext *context, Tree_Object *&line, bool givenX, const QString &given);
    void EvaluatePointStep(StepContext *context, Tree_Object *&line, bool givenX,
                           const QString &given);
    // The found point in place of line, with its explanation.
    void ConcludePoint(StepContext *context, Tree_Object *line, bool givenX, const QString &given);
    // One solving pass for variable on line, silent, as the page's own.
    bool SolvingPass(StepContext *context, Tree_Object *line, const QString &variable);
    // The verdict line of topics 9 and 10 on the problem's last line.
    void PutDirectionVerdict(bool horizontal);
    // The row texts of topic 15's current row.
    QString RowText(const QList<QPointer<InputBox>> &boxes, int row) const;
    // Deletes the table's cells and sizes.
    void ClearPointsTable();
};
