// The polynomial wizard: degree, leading coefficient, type and completing the square.
#pragma once

#include "wizard/WizardObject.h"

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

    // --- WizardObject ----------------------------------------------------------
    void PaintTexts(QPainter *painter) override;
    void Refresh() override;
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

private:
    // Line 0: an empty editable line at (left margin, 200), current, caret on.
    void CreateInputLine();
    // Line 0 takes a copy of the line a topic 57 to 59 saved.
    void CopyWizardData(const WizardData *data);
    // Asks question; on Yes the lines after line 0 go.
    bool DropStepsIfAgreed(int question);
};
