// The ellipse wizard: the four ellipse topics, from foci and a point to the axes and centre.
#pragma once

#include "wizard/geometry/WizardConic.h"

#include <QList>
#include <QPointer>

class InputBox;
class Node_Object;
class StepContext;
class Tree_Object;
class WizardOptionDialog;

// The first line is built from the boxes (topic 38 once the axis option is
// chosen); every later Simplify command adds lines up to the next shown
// one: the stages of the foci topic, then the graphing passes. Once the
// solution is complete each further command opens a graph window.
class WizardEllipse : public WizardConic
{
    Q_OBJECT
public:
    WizardEllipse(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from a related worksheet; data is taken over and deleted.
    WizardEllipse(WizardType topic, WizardData *data, Paper *page, Data *problem);
    // The graph windows still open go with the wizard.
    ~WizardEllipse() override;

    // --- The form (WizardEllipse.cpp) -------------------------------------------
    void CreateInputs();
    void CreateFiveInputBoxes();
    // The form of the topic, as its record says.
    void PaintTexts(QPainter *painter) override { PaintForm(painter); }
    void ResetWidgetPos() override { PlaceForm(); }
    void Refresh() override { RefreshForm(); }
    // The boxes of the topic in box order.
    QList<InputBox *> Boxes() const override;

    // --- Commands ------------------------------------------------------------------
    void OkPressed() override;
    bool CheckFociAndPoint();
    bool CheckMajorAxisEndpoints();
    bool CheckMinorAxisEndpoints();
    bool CheckAxesLengths();
    // 0 major axis parallel to the x-axis, 1 to the y-axis, 2 minor axis
    // parallel to the x-axis, 3 to the y-axis.
    void OptionSelected(int chosen) override;
    void CreateFirstStep();
    void NextStep();
    void Graph(StepContext *context, int lineIndex) override;
    bool ExplanationNeeded() override;
    void PlaceFirstStep() override { PlaceFormFirstStep(); }
    void SetSolved(bool flag) override;
    void ClearWorksheet() override;

    // --- Solution lines (WizardEllipseSteps.cpp) ----------------------------------
    void BuildFirstStepTree(Tree_Object *line);
    // √((p2 − p1)^2 + (q2 − q1)^2); the nodes are taken over.
    static Node_Object *BuildDistanceRoot(Node_Object *p1, Node_Object *p2, Node_Object *q1,
                                          Node_Object *q2, Tree_Object *line);
    // (x − x0)^2/A^2 + (y − y0)^2/B^2 = 1; with numeric the denominators are
    // their values and a centre coordinate 0 drops its bracket.
    static void BuildStandardEquation(Node_Object *x0, Node_Object *y0, Node_Object *a,
                                      Node_Object *b, Tree_Object *line, bool numeric);
    static void BuildFociPointEquation(Node_Object *x1, Node_Object *y1, Node_Object *x2,
                                       Node_Object *y2, Node_Object *x3, Node_Object *y3,
                                       Tree_Object *line);
    void BuildEndpointsEquation(Node_Object *x1, Node_Object *y1, Node_Object *x2, Node_Object *y2,
                                Node_Object *length, Tree_Object *line);
    void BuildCenterLengthsEquation(Node_Object *x0, Node_Object *y0, Node_Object *majorAxis,
                                    Node_Object *minorAxis, Tree_Object *line);
    static void BuildAxesRelation(Node_Object *a, Node_Object *b, Node_Object *c,
                                  Tree_Object *line);
    void BuildFociFinalEquation(Tree_Object *line);
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    // Half the distance of the foci.
    double FocalHalfDistance() const;
    // The foci (or the given axis) lie on a horizontal line.
    bool FociHorizontal() const;

    // --- Explanations (WizardEllipseExplanation.cpp) -------------------------------
    void ExplainFociPointFormula(Tree_Object *line);
    void ExplainAxesRelation(Tree_Object *line);
    void ExplainFociCenter(Tree_Object *line);
    void ExplainMajorAxisEndpoints(Tree_Object *line);
    void ExplainMinorAxisEndpoints(Tree_Object *line);
    void ExplainAxesLengthsCenter(Tree_Object *line);

    // --- Saving, reuse, printing (WizardEllipseFile.cpp) ----------------------------
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    WizardData *CreateWizardData() override;
    void RestoreFromWizardData(WizardData *data);
    bool CanReuseData(WizardType target) override;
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
    InputBox *box1 = nullptr;
    InputBox *box2 = nullptr;
    InputBox *box3 = nullptr;
    InputBox *box4 = nullptr;
    InputBox *box5 = nullptr;
    InputBox *box6 = nullptr;
    int option = 0;
    // The stage of the foci topic: 0 solve for a, 1 the axes relation, 2
    // solve for b, 3 the standard equation, 4 and on graphing passes.
    int stage = 0;
    // The Simplify commands that added lines since the first line, which a
    // saved worksheet replays.
    int presses = 0;
    QPointer<WizardOptionDialog> optionDialog; // the dialog while it asks

private:
    // The given points marked on the window.
    void MarkGraph(GraphData *window) override;
    bool RestartIfAgreed(int question) override;
    // Stage 0's second pass, on the right side alone; true when it changed it.
    bool RightSidePass(Tree_Object *line, StepContext &local);
};
