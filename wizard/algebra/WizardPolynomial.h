// The polynomial wizard: degree, leading coefficient, type and completing the square.
#pragma once

#include "wizard/WizardObject.h"

#include <memory>

class StepContext;
class VariableScope;

// The user types one polynomial into the editable line 0; each OK appends
// the next line: the polynomial simplified and expanded by the simplifier,
// then the answer (topics 57 to 59), or the stages of completing the square
// (topic 60). The division wizards share its Refresh.
class WizardPolynomial : public WizardObject
{
    Q_OBJECT
public:
    WizardPolynomial(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from a related worksheet; takes data over and deletes it.
    WizardPolynomial(WizardType topic, WizardData *data, Paper *page, Data *problem);
    ~WizardPolynomial() override;

    // Puts the page's main window into wizard mode (nothing without one):
    // the refresh of every wizard whose input is a typed line.
    static void Refresh(Paper *page);

    // The polynomial test of a simplified tree: no bare number, radicals
    // only of numbers, fractions only over numbers, powers only with a
    // non-negative number as exponent.
    static bool IsPolynomialTree(const Node_Object *node);
    // The term of highest degree in a simplified and expanded polynomial;
    // among terms of equal degree a later one led by a number wins over an
    // earlier one without. Null without a variable.
    static Node_Object *FindLeadingTerm(Node_Object *root);
    // The answer's number node for a degree, in line.
    static Node_Object *DegreeValue(int degree, Tree_Object *line);
    // The number that multiplies the leading term, with the term's sign, in
    // line: −3x^2 gives −3, 2.5x^2 gives 2.5, 5x^2/2 gives 5/2, x^2 gives 1.
    static Node_Object *LeadingCoefficientValue(const Node_Object *term, Tree_Object *line);
    // A copy of node simplified until stable, quietly, on a scratch copy of
    // problem: nothing the passes post reaches the page.
    static std::unique_ptr<Tree_Object> SimplifiedCopy(const Data *problem,
                                                       const Node_Object *node);

    // --- WizardObject ----------------------------------------------------------
    void PaintTexts(QPainter *painter) override;
    void Refresh() override;
    void OkPressed() override;
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    bool ExplanationNeeded() override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PlaceFirstStep() override;
    bool CanReuseData(WizardType source) override;
    WizardData *CreateWizardData() override;
    void SetSolved(bool solved) override;
    void ClearWorksheet() override;
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;

    bool solved = false;
    // Completing the square: the stage the next step starts at (0 simplify,
    // 1 order, 2 factor out, 3 reduce the coefficient, 4 complete, 5 done).
    int squareStage = 0;

private:
    // Line 0: an empty editable line at (left margin, 200), current, caret on.
    void CreateInputLine();
    // Line 0 takes a copy of the line a topic 57 to 59 saved.
    void CopyWizardData(const WizardData *data);
    // Asks question; on Yes the lines after line 0 go.
    bool DropStepsIfAgreed(int question);
    // The message, and the typed line may be edited again.
    void Refuse(int code);
    // OK's checks of the typed line and the step they allow.
    void CheckAndStep();
    // One OK after the input was accepted: lines until one is shown; the
    // end of the degree and type topics marks the wizard solved.
    void RunVisibleStep();
    // The answer a = value of topics 57 and 58, or the type of topic 59,
    // made when the simplifier and the expansion have nothing left.
    void AnswerStep(Tree_Object *line);
    // Topic 59: the type explanation goes onto the last line and opens.
    void TypeStep();
    // A sum of a square and a linear term of one variable, which it names;
    // otherwise message 197 is posted.
    bool IsCompletableBinomial(VariableScope &scope, Node_Object *sum, QString &variable);
    // The stages from squareStage on until one changes the line.
    void CompleteSquareStep(Tree_Object *line, StepContext *context);
    void OrderBinomial(VariableScope &scope, Node_Object *sum, const QString &variable);
    bool FactorOutLeadingCoefficient(Tree_Object *line);
    bool ReduceFactoredCoefficient(Tree_Object *line, StepContext *context);
    bool MakePerfectSquare(Tree_Object *line, StepContext *context, const QString &variable);
};
