// The angle wizard: the supplement and the complement of one angle.
#pragma once

#include "wizard/WizardObject.h"

#include <QPointer>

class InputBox;
class Tree_Object;

// Topics 53 (supplement) and 54 (complement). The user types one angle A;
// the first Solve writes 180 - A or 90 - A (3.14 - A or 1.57 - A in radians,
// the problem's angle unit) with a paragraph that says why, and every later
// Solve appends the next step of the step engine until nothing changes.
// Any other topic gets no box and the wizard does nothing.
class WizardGeometryTrigonometry : public WizardObject
{
    Q_OBJECT
public:
    WizardGeometryTrigonometry(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from a supplement or complement worksheet; takes data over.
    WizardGeometryTrigonometry(WizardType topic, WizardData *data, Paper *page, Data *problem);
    ~WizardGeometryTrigonometry() override;

    // --- The form ----------------------------------------------------------------
    // The angle box at (275, 100 - its height), focused, in the focus chain.
    void CreateAngleInput();
    void PaintTexts(QPainter *painter) override;
    // Solve is offered once the box holds text.
    void Refresh() override;

    // --- Solving --------------------------------------------------------------------
    // The first press checks the angle and writes the first line; every
    // later press appends the engine's next shown line, or shows 46.
    void OkPressed() override;
    // The angle lies between 0 and the straight (right) angle of the
    // problem's unit; else message 171 or 218 (172 or 219) and false.
    bool CheckSupplementAngle();
    bool CheckComplementAngle();
    // The first line at (left margin, 200), explained, made current.
    void BuildFirstStep();
    // constant - A as the line's root: a sum of the constant and the angle
    // with the sign '-'.
    void BuildSupplementExpression(Tree_Object *line);
    void BuildComplementExpression(Tree_Object *line);
    void AddSupplementExplanation(Tree_Object *line);
    void AddComplementExplanation(Tree_Object *line);
    // One pass of the step engine over the whole line.
    void SimplifyStep(Tree_Object *&line, StepContext *context) override;

    // --- The worksheet file, paper and related wizards -----------------------------
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    // The first line's paragraph is the wizard's own; the engine explains the rest.
    bool ExplanationNeeded() override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void PlaceFirstStep() override;
    // A supplement and a complement worksheet seed each other with the angle.
    bool CanReuseData(WizardType target) override;
    WizardData *CreateWizardData() override;
    void SetSolved(bool solved) override;
    // The box emptied and the lines gone, without a question.
    void ClearWorksheet() override;
    // Ask before the lines go (269 and 268); true when there are none.
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;

    // The topic has the angle form.
    static bool IsAngleTopic(int topic);

    // --- Fields, in declaration order --------------------------------------------
    QPointer<InputBox> angleBox; // child of the viewport; null for other topics

private:
    // The value typed, read as StringToDouble reads it.
    double Angle() const;
    bool Radians() const;
    // Shows the refusal and gives false; the box may be edited again.
    bool Refuse(int code);
};
