// The parabola wizard: the twelve parabola topics, from the equation through given elements to the
// properties of a typed parabola.
#pragma once

#include "wizard/geometry/WizardConic.h"

#include <QList>
#include <QPointer>

class InputBox;
class Node_Object;
class StepContext;
class Tree_Object;
class WizardOptionDialog;

// Topics 16, 25 and 26 read points from boxes, 17 and 18 a point from boxes
// and the directrix typed into line 0, the others the parabola's equation
// typed into line 0. The first Solve command checks the input and writes
// the first line (25 and 26 once the orientation is chosen); every later
// one adds lines up to the next shown one; once the solution is complete
// each further command opens a graph window.
class WizardParabola : public WizardConic
{
    Q_OBJECT
public:
    WizardParabola(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from a related worksheet; data is taken over and deleted.
    WizardParabola(WizardType topic, WizardData *data, Paper *page, Data *problem);
    // The graph windows still open go with the wizard.
    ~WizardParabola() override;

    // --- The form (WizardParabola.cpp) ------------------------------------------
    void CreateInputs();
    // Line 0 at the left margin and y, empty and current, for typing.
    void CreateEquationLine(int y = 200);
    // The form of the topic, as its record says; a blank counts as typed
    // (the value is tested when solving).
    void PaintTexts(QPainter *painter) override { PaintForm(painter); }
    void ResetWidgetPos() override { PlaceForm(); }
    void Refresh() override { RefreshForm(); }
    // The boxes of the topic in box order.
    QList<InputBox *> Boxes() const override;
    // Topics 19 to 24 and 27: the equation is typed into line 0.
    bool TypesEquation() const;
    // Topics 17 and 18: the directrix is typed into line 0.
    bool TypesDirectrix() const;
    // The index of the first line the solution writes: 1 after a typed line.
    int FirstSolutionIndex() const;

    // --- Commands ------------------------------------------------------------------
    void OkPressed() override;
    bool CheckVertexFocus();
    bool CheckDirectrix(Node_Object *directrix);
    bool CheckParabolaEquation(Node_Object *expression);
    // Topics 25 and 26: the points differ as their topic needs.
    bool CheckPoints();
    // Topic 25 once the orientation is known: a parabola of it passes
    // through the three points.
    bool CheckThreePointsOrientation();
    // 0 a vertical parabola, 1 a horizontal one.
    void OptionSelected(int chosen) override;
    void AddFirstStep();
    void NextStep();
    void Graph(StepContext *context, int lineIndex) override;
    bool ExplanationNeeded() override;
    void PlaceFirstStep() override { PlaceFormFirstStep(); }
    void SetSolved(bool flag) override;
    void ClearWorksheet() override;

    // --- Solution lines (WizardParabolaSteps.cpp) ----------------------------------
    void BuildFirstStep(Tree_Object *line);
    // The right side of the directrix simplified to a number (a new node of
    // line), or null when it is none.
    Node_Object *DirectrixValue(Node_Object *directrix, Tree_Object *line);
    // From the graphable form (left) = a·(other − s)^2 + t: the vertex, the
    // focal distance p and the orientation; the nodes are new ones of the
    // line and the caller's. A line whose left side is no letter leaves
    // the outputs as they were.
    static void ReadVertexForm(Tree_Object *line, Node_Object *&vertexX, Node_Object *&vertexY,
                               Node_Object *&p, bool &vertical);
    static void MakeVertexLine(Tree_Object *line, Node_Object *vertexX, Node_Object *vertexY,
                               Node_Object *p);
    static void MakeAxisLine(Tree_Object *line, Node_Object *vertexX, Node_Object *vertexY,
                             Node_Object *p, bool vertical);
    void MakeFocusLine(Tree_Object *line, Node_Object *vertexX, Node_Object *vertexY,
                       Node_Object *p, bool vertical);
    void MakeDirectrixLine(Tree_Object *line, Node_Object *vertexX, Node_Object *vertexY,
                           Node_Object *p, bool vertical);
    // w = a·u^2 + b·u + c.
    static Node_Object *MakeQuadraticEquation(Node_Object *u, Node_Object *w, Tree_Object *line);
    // From the solved system a = A, b = B, c = C; false when it is not one.
    bool MakeThreePointResult(Tree_Object *line);
    // From the solved line a = A.
    bool MakeVertexPointResult(Tree_Object *line);
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    // One step towards the graphable form from the current phase.
    void GraphFormStep(Tree_Object *step, StepContext *context);
    // The vertical variable (variable 1) and the horizontal one (variable 2).
    QString VerticalName() const;
    QString HorizontalName() const;
    // The line is a vertical or horizontal parabola in graphable form.
    // Topics 16 and 18: a line y = ±(x − h)^2/n + k becomes y = ±1/n·(x − h)^2 + k,
    // explained; false (and the line unchanged) for any other line.
    bool CoefficientForm(Tree_Object *step);
    bool IsGraphableParabola(Tree_Object *line);
    // The typed equation (line 0) carried through the graphing process, as
    // a new tree of line.
    Node_Object *GraphableTypedEquation(Tree_Object *line);

    // --- Explanations (WizardParabolaExplanation.cpp) -------------------------------
    void ExplainVertexFocus(Tree_Object *line);
    void ExplainVertexDirectrix(Tree_Object *line);
    void ExplainFocusDirectrix(Tree_Object *line);
    void ExplainVertexPoint(Tree_Object *line);
    void ExplainLeadingCoefficient(Tree_Object *line);
    void ExplainThreePoints(Tree_Object *line);
    void ExplainVertex(Tree_Object *line, bool vertical);
    void ExplainAxis(Tree_Object *line, bool vertical);
    void ExplainXIntercepts(Tree_Object *line, bool vertical);
    void ExplainYIntercepts(Tree_Object *line, bool vertical);
    void ExplainHowOpens(Tree_Object *line, bool vertical);

    // --- Saving, reuse, printing (WizardParabolaFile.cpp) ----------------------------
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    bool CanReuseData(WizardType target) override;
    WizardData *CreateWizardData() override;
    // The saved inputs of a related worksheet, each point in the boxes of
    // its role, the saved expression into line 0.
    void CopyWizardData(WizardData *data);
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
    InputBox *x1 = nullptr;
    InputBox *y1 = nullptr;
    InputBox *x2 = nullptr;
    InputBox *y2 = nullptr;
    InputBox *x3 = nullptr;
    InputBox *y3 = nullptr;
    bool solved = false;
    // Topics 25 and 26: the orientation chosen; read only once chosen.
    bool horizontal = false;
    bool optionChosen = false;
    // The sub-step of the solutions that write several kinds of line.
    int phase = 0;
    QPointer<WizardOptionDialog> optionDialog; // the dialog while it asks

private:
    void MarkGraph(GraphData *window) override;
    // Vertex and point graphs y against x.
    void SetGraphVariables() override;
    bool RestartIfAgreed(int question) override;
    // The focus or directrix line once the graphing passes are done.
    using AnswerLineMaker = void (WizardParabola::*)(Tree_Object *, Node_Object *, Node_Object *,
                                                     Node_Object *, bool);
    void AnswerFromGraphableForm(Tree_Object *step, StepContext *context, bool real,
                                 AnswerLineMaker make);
    // The path of each topic, one line a call.
    void FocusStep(Tree_Object *step, StepContext *context, bool real);
    void DirectrixStep(Tree_Object *step, StepContext *context, bool real);
    void InterceptStep(Tree_Object *step, StepContext *context, bool real);
    void ThreePointStep(Tree_Object *step, StepContext *context, bool real);
    void VertexPointStep(Tree_Object *step, StepContext *context, bool real);
    void HowOpensStep(Tree_Object *step, StepContext *context, bool real);
    // The first line of the intercept topics: the typed equation with one
    // variable replaced by 0.
    void InterceptFirstLine(Tree_Object *step);
    // The solution ends on the problem's last line, which shows.
    void FinishOnLastLine();
    // The line is the solved system a = A, b = B, c = C.
    bool MakeThreePointResultReady(Tree_Object *step) const;
};
