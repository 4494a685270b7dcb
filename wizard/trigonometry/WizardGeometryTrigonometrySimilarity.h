// The similar-triangles wizard: whether triangles ABC and DEF are similar, by one of four rules.
#pragma once

#include "wizard/WizardObject.h"

#include <QPointer>
#include <QString>

#include <array>

class InputBox;
class QComboBox;
class Tree_Object;

// The user picks a rule in the rule box and types the values it needs into
// six boxes placed around two triangles; the boxes a, b, c hold the angles
// or sides of ABC and d, e, f the corresponding ones of DEF, so the pairs
// are always (a, d), (b, e), (c, f). The first Solve states the rule's
// equations with the typed values and explains them; each later Solve
// rewrites the equations one solving step further, and once they settle
// the rule's conclusion is attached to the last line.
class WizardGeometryTrigonometrySimilarity : public WizardObject
{
    Q_OBJECT
public:
    // The rules, by their index in the rule box.
    enum Rule : int { AngleAngle, HypotenuseLeg, SideAngleSide, SideSideSide, RuleCount };
    // The boxes, in focus order.
    enum Box : int { BoxA, BoxB, BoxC, BoxD, BoxE, BoxF, BoxCount, NoBox = -1 };

    WizardGeometryTrigonometrySimilarity(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from another similarity worksheet; takes data over.
    WizardGeometryTrigonometrySimilarity(WizardType topic, WizardData *data, Paper *page,
                                         Data *problem);
    ~WizardGeometryTrigonometrySimilarity() override;

    // --- The form (WizardGeometryTrigonometrySimilarity.cpp) ----------------------
    // The rule box at (200, 101) and the six boxes, fixed width 35, placed
    // for the first rule; the focus chain is the rule box, then a to f.
    void CreateInputs();
    // The figure of the rule box's rule: two general triangles, or two
    // right triangles with the right angles at A and D.
    void DrawTriangles(QPainter *painter);
    void PlaceInputsAngleAngle();
    void PlaceInputsHypotenuseLeg();
    void PlaceInputsSideAngleSide();
    void PlaceInputsSideSideSide();
    void PaintTexts(QPainter *painter) override;
    // Solve is offered when the boxes the rule needs, and no others of
    // their pairs, are filled.
    void Refresh() override;
    // The rule box's text of rule (translated).
    static QString RuleText(int rule);
    // The rule box's current index.
    int SelectedRule() const;
    // The box holds text.
    bool Filled(Box box) const;
    QString Text(Box box) const;

    // --- Checks and the first line ---------------------------------------------------
    // The first press: checks, then the first line; later presses NextStep.
    void OkPressed() override;
    // The first refusal shows its message and gives false.
    bool CheckInputs();
    // Two complete pairs of angles, the third empty, each triangle's given
    // angles below 180 together.
    bool CheckAngleAngle();
    // 177 for a triangle whose given angles sum to 180 or more.
    bool RejectAngleSum(double first, double second);
    // Both hypotenuses and exactly one pair of legs, each leg shorter than
    // its hypotenuse.
    bool CheckHypotenuseLeg();
    // All six boxes filled (180, the focus unmoved).
    bool CheckAllValues();
    void BuildFirstStep();
    // Each replaces the line's root by the rule's equations and explains them.
    void BuildAngleAngleStep(Tree_Object *&line);
    void BuildHypotenuseLegStep(Tree_Object *&line);
    void BuildSideAngleSideStep(Tree_Object *&line);
    void BuildSideSideSideStep(Tree_Object *&line);

    // --- Later lines (WizardGeometryTrigonometrySimilaritySteps.cpp) -------------------
    // One Solve after the first line: the next shown line, or 46.
    void NextStep();
    // The rule's solving rewrite of line (a copy of the last line); once the
    // equations settle, the rule's conclusion goes onto the last line.
    void SimplifyStep(Tree_Object *&line, StepContext *context) override;

    // --- Explanations (WizardGeometryTrigonometrySimilarityExplain.cpp) ----------------
    // Each appends one step on the line's root.
    void ExplainAngleAngle(Tree_Object *line, const QString &name1, const QString &name2,
                           const QString &name3, const QString &name4);
    void ExplainHypotenuseLeg(Tree_Object *line, const QString &h1, const QString &h2,
                              const QString &leg1, const QString &leg2);
    void ExplainSideSideSide(Tree_Object *line);
    void ConcludeHypotenuseLeg(Tree_Object *line, bool holds);
    void ConcludeSideSideSide(Tree_Object *line, bool holds);
    // The line's explanation holds the verdict.
    static bool HasConclusion(const Tree_Object *line);

    // --- File, paper, related wizards (WizardGeometryTrigonometrySimilarityFile.cpp) ----
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    // Only on the first line: its explanation is the wizard's own.
    bool ExplanationNeeded() override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void PlaceFirstStep() override;
    // The rule index and the six texts.
    WizardData *CreateWizardData() override;
    void LoadWizardData(WizardData *data);
    void SetSolved(bool solved) override;
    // The boxes emptied and the lines gone; the rule stays.
    void ClearWorksheet() override;
    // Ask 269 or 268 before the lines go; true when there are none.
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;

    // --- Fields, in declaration order --------------------------------------------
    std::array<QPointer<InputBox>, BoxCount> boxes; // children of the viewport
    QPointer<QComboBox> ruleBox;                    // child of the viewport
    int currentRule = AngleAngle;                   // the rule in force

private slots:
    // The user chose rule index in the rule box.
    void SelectionChanged(int index);

private:
    // Moves the boxes to their places of a rule's column.
    void PlaceInputs(int rule);
    // Shows the message, focuses the box (NoBox: the focus stays) and gives false.
    bool Refuse(int code, Box box);
    // Every filled box reads as a finite number above 0: 43 or 181 with
    // the box focused otherwise.
    bool CheckFilledValues();
    double Value(Box box) const;
    // Drops the lines and lets the boxes be edited again.
    void DropSolution();
};
