// The function wizard: evaluating, combining, composing and inverting functions typed as
// definitions such as f(x) = 3x^2 + 1, and telling whether a relation is a function.
#pragma once

#include "wizard/WizardObject.h"
#include "wizard/geometry/GraphWindowList.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class Explanation;
class InputBox;
class Literal_Object;
class QComboBox;
class QTableWidget;
class StepContext;
class Tree_Object;

// Every topic but the relation topic reads a definition (or a system of two
// definitions) that the user types as line 0 of the problem; the relation
// topic reads points from a table or an equation from line 0. Each Solve
// appends the next shown line; the steps come from the step engine on the
// right side of the definition, with the wizard's own lines in between.
class WizardFunctions : public WizardObject
{
    Q_OBJECT
public:
    // The form of the topic with the caret in line 0 (topic 48: the mode
    // box and the focused count box).
    WizardFunctions(WizardType topic, Paper *page, Data *problem);
    // The same form filled from a related worksheet's inputs; data is deleted.
    WizardFunctions(WizardType topic, WizardData *data, Paper *page, Data *problem);
    ~WizardFunctions() override;

    // --- The page's calls ---------------------------------------------------
    void PaintTexts(QPainter *painter) override;
    void ResetWidgetPos() override;
    // Solve is on as soon as the topic has its input line (topic 48: a
    // count, or the expression line).
    void Refresh() override;
    void OkPressed() override;
    void SimplifyAll() override;
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    void PlaceFirstStep() override;
    bool CanReuseData(WizardType other) override;
    WizardData *CreateWizardData() override;
    void SetSolved(bool solved) override;
    QString FunctionVariable() override;
    void ClearWorksheet() override;
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;
    // The page restarted the problem at the new level: what the later steps
    // need is read again from the lines that stayed.
    void VisibilityChanged() override;
    void StepLoaded(Tree_Object *step) override;
    // Topic 48 in points mode writes its count and table ("values"), every
    // other topic its lines.
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    // Topic 48 only: the mode, count and table of the saved element.
    void ReadXml(const QDomElement &element) override;
    // The title, the prompt and, for topic 48, the count, the points and the verdict.
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    bool HasRelationResult() override;
    void DiscardRelationResult() override;
    // Tab inside the points table walks its cells, not the form's inputs.
    bool KeyPressed(QKeyEvent *event) override;
    // Topics 40 and 41 at their end: a graph window on the domain or range
    // of the line at lineIndex.
    void Graph(StepContext *context, int lineIndex) override;
    // Topics 40 and 41 at their end: the interval-notation line goes with
    // inequality notation and comes back with interval notation.
    void NotationChanged() override;

    // --- The form -------------------------------------------------------------
    // A new empty input line at (x, y), appended as the current line with
    // the caret in it.
    void CreateInputLine(int x, int y);
    // Topics 42 to 46: line's root becomes a system of two empty rows with
    // the caret in the first. Every topic: the line is measured and its
    // cursor put in.
    void MakeTwoFunctionRows(Tree_Object *line);
    // A new input line under line n: topic 39's value line stands 50 px
    // right of line 0, every other one at the left margin.
    void AddLineBelow(int n);
    // The names of topic 39's variables with " = " in front of the value slots.
    void PaintValueNames(QPainter *painter);
    // Topic 48's count box read as 1 to 10 into pointCount.
    bool ReadPointCount();
    // Topic 48's table of pointCount points under the count box.
    void CreatePointsTable();
    // Every own field as a new wizard has it.
    void ResetFields();
    // The prompt above the input line of topics 39 to 47.
    QString PromptText() const;
    // Topic 48 with its mode box on the points.
    bool InPointsMode() const;
    // "p1" ... "pn" with the texts of the table's row.
    void WritePointRow(QDomDocument &document, QDomElement &parent, int row);
    // The saved counts made runs of the wizard, not lines.
    void WriteRunCounts(QDomElement &element) const;

    // --- Recognition ----------------------------------------------------------
    // root is a definition f(x) = A, f(x,y) = A or f(x,y,z) = A; its
    // variables are recorded as the topic needs them.
    bool ParseDefinition(Node_Object *root);
    // The names inside the bracket of the left side and those of the right
    // side are the same single name.
    bool IsSingleVariableFunction(Node_Object *root) const;
    // The two rows of line 0 name the same function.
    bool HaveSameName() const;
    // Topic 39's value line holds one value per variable; a relation in it
    // is refused with message 144.
    bool ReadValueLine(Node_Object *&root);
    // Topic 48: line 0 is an equation with at least one variable.
    bool CheckRelationEquation(Tree_Object *line);
    // Every point cell of the table is filled.
    bool PointsComplete();
    // No two points share an x value with different y values (compared as
    // numbers); shows the verdict message. True: the relation is a function.
    bool CheckPoints();
    // The same verdict, silent.
    bool PointsFormAFunction() const;
    // The cell text at row, column of the table; empty without a table.
    QString CellText(int row, int column) const;
    // The node or a node below it cannot be inverted: an even power or an
    // absolute value of the variable.
    bool HasNonInvertiblePart(const Node_Object *node) const;
    bool RightSideHasVariable(const Node_Object *node) const;

    // --- Steps ----------------------------------------------------------------
    // Appends the next shown line; hidden lines stay in the problem.
    void NextStep();
    void SimplifyRightSide(Tree_Object *line, StepContext *context);
    void MakeValueTemplate(Tree_Object *line);
    void SubstituteValues(Tree_Object *line);
    void BuildOperation(Tree_Object *line);
    void Compose(Tree_Object *line);
    void StartInverse(Tree_Object *line);
    void InverseStep(Tree_Object *line, StepContext *context);
    void NameInverse(Tree_Object *line);
    void SwapInverseVariable(Tree_Object *line);
    void RelationVerdictStep(Tree_Object *line, StepContext *context);
    // Topic 48: a typed relation that is already its own answer (y = 3x − 2
    // solved for y) gets its verdict on a line of its own below it, as the
    // solved ones get theirs on their last line.
    void AppendVerdictLine();
    // Appends line, always shown, below the typed line and draws it.
    void AppendBelowTypedLine(Tree_Object *line);
    // Topic 41 before the inverse: the function simplified, then y = A
    // (message 138 when the function has no inverse).
    void RangeStartStep(Tree_Object *line, StepContext *context);

    // --- The domain procedure (topic 40) -----------------------------------------
    // Runs the states from the current one until one of them makes a step.
    void DomainStep(Tree_Object *line, StepContext *context);
    // Trigonometric functions and logarithms of non-numeric arguments with a
    // radical, a function or a logarithm inside are refused: the problem's
    // pending message says why.
    bool DomainSupported(const Node_Object *node);
    // An even root: a radical of even index, or a power whose exponent p/q
    // has an even denominator in lowest terms.
    static bool IsEvenRoot(const Node_Object *node);
    static int CountRadicalsAndLogs(const Node_Object *node);
    // The set holds the empty-set or the all-reals symbol.
    static bool HasEmptyOrAllReals(const Node_Object *node);
    // Forgets every condition, set and the state of the procedure.
    void ResetDomainState();
    QString DomainVariable() const;
    bool SimplifyFunction(Tree_Object *line, StepContext *context);
    void CollectConditions(Tree_Object *line);
    // Topic 41: the sides that the inverse's solving set equal to an even
    // root of the function's variable before it squared them, in the
    // function's variable (owned by the caller); false when an even root of
    // the function was squared some other way.
    bool SquaredSides(std::vector<Node_Object *> &sides) const;
    // A copy of root on a shown line of its own after the problem's last
    // line, explained by what explain makes for it (nothing for null);
    // line, the line under construction, is placed below it.
    void AppendRestatedLine(const Node_Object *root,
                            const std::function<Explanation *(Node_Object *)> &explain,
                            Tree_Object *line);
    // The simplified function on a line of its own before line.
    void ShowFunctionAgain(Tree_Object *line, bool otherParts);
    // The condition's solution is preliminary: its check has not begun.
    bool ConditionAwaitsCheck() const;
    // The condition restated before line, where its solution's check starts.
    void StartConditionCheck(Tree_Object *line);
    bool ConditionStep(Tree_Object *line);
    bool SolveCondition(Tree_Object *line, StepContext *context);
    bool IntersectConditions(Tree_Object *line);
    bool DenominatorCondition(Tree_Object *line);
    // The factors of the denominator whose zeros are all imaginary leave
    // it; the denominator goes when none is left.
    void DropFactorsWithoutRealZeros();
    // Solved quietly, expression = 0 has only imaginary solutions.
    bool HasOnlyImaginaryZeros(const Node_Object *expression);
    bool SolveDenominator(Tree_Object *line);
    bool DomainResult(Tree_Object *line);
    bool ConvertDomainNotation(Tree_Object *line, StepContext *context);
    // After the domain's or the range's last step: a graph window on the
    // set (the line before its interval notation).
    void GraphAtEnd();
    // Topic 41 after a change of the lines: the inverse's variable and how
    // far the range has come, read from the lines that stayed.
    void RecoverRangeState();

    // --- Explanations of the wizard's own lines ---------------------------------
    void ExplainEvaluation(Tree_Object *line);
    void ExplainOperation(Tree_Object *line);
    void ExplainComposition(Tree_Object *line);
    void ExplainInverseStart(Tree_Object *line);
    void ExplainRangeStart(Tree_Object *line);
    void ExplainRelationVerdict(Tree_Object *line, bool isFunction);

    // --- Fields, in declaration order ------------------------------------------
    QPointer<QTableWidget> pointsTable; // topic 48; a child of the page's viewport
    QPointer<QComboBox> modeCombo;      // topic 48: 0 points, 1 expression
    bool pointsMode = false;
    // The domain procedure: each condition's expression (owned), whether it
    // is >= 0 (else > 0), and its solution set once solved (owned).
    std::vector<Node_Object *> conditions;
    // The lines a solving run shows in front of its own step (the function
    // again, a condition restated before its check): no run of their own
    // when the page is read back.
    std::vector<const Tree_Object *> restatedLines;
    std::vector<bool> orEqual;
    // Topic 41: the condition is a side the inverse's solving squared (an
    // even root equal to it), not a radicand or a logarithm's argument.
    std::vector<bool> squaredSide;
    std::vector<Node_Object *> conditionSets;
    Node_Object *currentCondition = nullptr;   // owned: the condition being solved
    Node_Object *domainSet = nullptr;          // owned: the intersected conditions
    Node_Object *denominator = nullptr;        // owned until its line is made
    Node_Object *simplifiedFunction = nullptr; // owned: the function once simplified
    Node_Object *simplifiedInverse = nullptr;  // owned, topic 41: the inverse once simplified
    bool hadDenominator = false;               // a denominator line was made
    int conditionCount = 0;
    int conditionIndex = 0;
    int domainState = 0;
    // Owned copies of the function's variables (topics 42 to 46: the first
    // and the second function's; 47: variable2 is the inverse's variable).
    Literal_Object *variable1 = nullptr;
    Literal_Object *variable2 = nullptr;
    Literal_Object *variable3 = nullptr;
    Node_Object *savedLeftSide = nullptr; // owned: f(x) until the inverse is named
    QPointer<InputBox> pointCountBox;     // topic 48
    int pointCount = 0;
    bool expandProducts = true;     // topic 44: the product is still being expanded
    bool secondComposition = false; // topic 46: the next composition is g(f(x))
    bool finished = false;          // topics 47 and 48: the procedure has ended
    // Topic 47: -1 until the inverse starts, 0 while it is solved, then the
    // index of the line with the final inverse.
    int inverseMark = -1;
    // Topic 48 in expression mode: -1 no verdict yet, 0 not a function, 1 a function.
    int expressionVerdict = -1;
    // Topics 40 and 41: the graph windows opened after the end.
    GraphWindowList graphs;

private slots:
    // The relation mode box: 0 points, 1 expression.
    void SelectionChanged(int index);

private:
    // Topic 48's mode box and count box.
    void CreateRelationInputs();
    // The count and the table of a saved "values" element.
    void ReadPoints(const QDomElement &values);
    // Takes over line 0 (or the count) of a related worksheet's wizard.
    void CopyWizardData(WizardData *data);
    // Deletes the recorded variables.
    void ForgetVariables(bool first, bool second, bool third);
    // The first Solve of each kind of topic.
    void PressEvaluate();
    // Topic 39: when the values substituted leave the right side without a
    // value (they lie outside the domain), the last line says so, the
    // solution ends and the page shows why; false otherwise.
    bool ReportValueOutsideDomain();
    // Topics 40 and 41: the checks of the definition; its procedure is the
    // driver's.
    void PressDomainOrRange();
    void PressOperation();
    void PressInverse();
    void PressRelation();
    // The topic's step on step, with no state of the wizard changed when
    // the problem only asks whether the step would change the line.
    void RunTopicStep(Tree_Object *&step, StepContext *context);
    // Asks question before a change that the solution cannot survive; on
    // Yes the lines from index 2 go and the state the later steps need is
    // read again from the lines that stay.
    bool ConfirmDropLaterSteps(int question);
    // The variables from line 0 and, where line 1 has begun a procedure,
    // what that procedure goes on from.
    void RecoverStepState();
    // Shows a catalogue message unless the page is busy.
    void Refuse(int code);
    // The typed line is no definition f(x) = ...: says that form is wanted.
    void RefuseNoDefinition();
    // The caret goes into line and blinks.
    void EditLine(Tree_Object *line);
};
