// The circle wizard: the seven circle topics, from centre and radius to the circle through three
// points.
#pragma once

#include "wizard/geometry/WizardConic.h"

#include <QList>

class InputBox;
class Node_Object;
class StepContext;
class Tree_Object;

// Topics 28 to 31 and 34 read points and a length from input boxes; 32 and
// 33 read the equation the user types into line 0. Every Simplify command
// adds one line; once the solution is complete each further command opens
// a graph window of the circle with its given points marked.
class WizardCircle : public WizardConic
{
    Q_OBJECT
public:
    WizardCircle(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from a related worksheet; data is taken over and deleted.
    WizardCircle(WizardType topic, WizardData *data, Paper *page, Data *problem);
    // The graph windows still open go with the wizard.
    ~WizardCircle() override;

    // --- The form (WizardCircle.cpp) --------------------------------------------
    void CreateInputs();
    void CreateRadiusInputs();
    void CreateDiameterInputs();
    void CreateSixInputBoxes();
    // Line 0 at y 200, empty and current, for the typed equation.
    void CreateEquationLine();
    // The form of the topic, as its record says.
    void PaintTexts(QPainter *painter) override { PaintForm(painter); }
    void ResetWidgetPos() override { PlaceForm(); }
    void Refresh() override { RefreshForm(); }
    // The boxes of the topic in box order (radius or diameter box last).
    QList<InputBox *> Boxes() const override;

    // --- Commands ---------------------------------------------------------------
    void OkPressed() override;
    // Topics 28 and 29: a positive radius or diameter; 30 and 31: two
    // distinct points, so that the circle has a radius. True when accepted.
    bool CheckRadiusOrDiameter();
    // Topic 34: the three points lie on one line (two equal points do).
    bool PointsAreCollinear();
    // Topics 32 and 33: the typed expression, carried through the graphing
    // process on a copy, ends as a circle of x and y. True when accepted.
    bool CheckCircleEquation(Node_Object *expression);
    void CreateFirstStep();
    // The next line, or the graph window once the solution is complete.
    void NextStep();
    void Graph(StepContext *context, int lineIndex) override;
    bool ExplanationNeeded() override;
    void PlaceFirstStep() override { PlaceFormFirstStep(); }
    void SetSolved(bool flag) override;
    void ClearWorksheet() override;
    // A click into a box of topic 34 that cleared its solution starts the
    // three-point stages again.
    void SolutionDiscardedByInput() override;

    // --- Solution lines (WizardCircleSteps.cpp) ----------------------------------
    // (X + A)^2 + (Y + B)^2 = R^2 as the line's expression.
    static void BuildCircleEquation(const QString &x, const QString &y, Node_Object *a,
                                    Node_Object *b, Node_Object *r, Tree_Object *line);
    void BuildFirstStepTree(Tree_Object *line);
    void BuildGeneralSystem(Tree_Object *line);
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    // One pass on the centre's constants and the right side (the typed
    // equation of topics 32 and 33: one graphing pass).
    void SimplifyPass(Tree_Object *line, StepContext *context);
    void ComputeRadius(Tree_Object *line);
    void ComputeCenter(Tree_Object *line);
    static Node_Object *CenterCoordinate(Node_Object *term, Tree_Object *line);
    // Topic 34 from its third line on, one stage a command.
    void ThreePointStep();
    void ExpandSystem();
    void SubtractThirdEquation();
    void SolveLinearPair();
    void SubstituteCenter();
    void SolveRadius();
    // One simplification pass on each side of the last row of line that
    // holds numbers only; whether it changed the line.
    bool FinishRowNumbers(Tree_Object *line);
    void BuildFinalEquation();
    // Copies of the terms of a row's expanded left side but a^2 and b^2.
    static QList<Node_Object *> CopyNonSquareTerms(Node_Object *row, Tree_Object *line);
    // The bracket's content takes its place and its sign.
    static void UnwrapParenthesis(Node_Object *bracket);
    // Topics 32 and 33: the equation is typed into line 0.
    bool TypesEquation() const;
    // Topics 28 to 31 and 34: every input is a box.
    static bool HasBoxesOnly(int topic);

    // --- Explanations (WizardCircleExplanation.cpp) -------------------------------
    void AttachExplanation(Tree_Object *line);
    void ExplainCenterRadius(Tree_Object *line);
    void ExplainCenterDiameter(Tree_Object *line);
    void ExplainCenterPoint(Tree_Object *line);
    void ExplainEndpoints(Tree_Object *line);
    void ExplainRadius(Tree_Object *line);
    void ExplainCenter(Tree_Object *line);
    void ExplainThreePoints(Tree_Object *line);
    void ExplainSubtraction(Tree_Object *line);
    void ExplainSubstituteCenter(Tree_Object *line);
    void ExplainPositiveRoot(Tree_Object *line);
    void ExplainGraphableForm(Tree_Object *line, StepContext *context);

    // --- Saving, reuse, printing (WizardCircleFile.cpp) -------------------------
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    bool CanReuseData(WizardType target) override;
    WizardData *CreateWizardData() override;
    void RestoreFromWizardData(WizardData *data);
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override
    {
        PrintForm(painter, printer, pageWidth);
    }
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override
    {
        PrintFormExplanation(pageCounter, painter, printer, setup);
    }

    // --- Fields, in declaration order --------------------------------------------
    InputBox *box1 = nullptr; // x1
    InputBox *box2 = nullptr; // y1
    InputBox *box3 = nullptr; // x2
    InputBox *box4 = nullptr; // y2
    InputBox *box5 = nullptr; // x3
    InputBox *box6 = nullptr; // y3
    InputBox *radiusBox = nullptr;
    InputBox *diameterBox = nullptr;
    bool solved = false;
    // The stage of the three-point solution: 0 expand, 1 subtract, 2 solve
    // for a and b, 3 substitute, 4 solve for r, 5 final equation, 6 and on
    // its simplification.
    int stage = 0;

private:
    // A new line below the last, made from it, for a stage of topic 34; null
    // when the last line cannot be tidied.
    Tree_Object *NewStageLine();
    // Appends a stage's line as the current line and shows it.
    void AppendStageLine(Tree_Object *line, bool testFinal);
    // Asks question, then removes the lines from first on; see ChangeVisibility.
    bool RestartIfAgreed(int question) override;
    // The graph window is marked for the topic.
    void MarkGraph(GraphData *window) override;
    // Topic 34 graphs y against x.
    void SetGraphVariables() override;
};
