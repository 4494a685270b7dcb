// The topic that tells whether a sequence is an arithmetic progression, a geometric one or neither.
#pragma once

#include "wizard/algebra/NodePtrList.h"
#include "wizard/algebra/WizardProgression.h"

#include <QList>
#include <QPoint>

class InputBox;
class ProgressionRecord;
class QAbstractButton;
class QButtonGroup;
class QPushButton;

// The user types at least three terms into a row of boxes that grows with
// "Add value" and shrinks with the "Remove value" buttons under the fourth
// box and later ones. The solution checks the differences of consecutive
// terms one pair a line (d1 = a2 - a1 ...), each simplified to its value;
// when one differs from the first it goes on with the ratios, and a
// message gives the verdict.
class WizardProgressionClassify : public WizardProgression
{
    Q_OBJECT
public:
    WizardProgressionClassify(WizardType topic, Paper *page, Data *problem);
    ~WizardProgressionClassify() override;

    // The topic's titles, for its factory.
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);

    // --- The form ---------------------------------------------------------------
    // The value boxes in order.
    QList<InputBox *> Boxes() const { return valueBoxes; }
    void Refresh() override;
    // Shows the buttons again, then removes the solution.
    bool ConfirmClearSteps() override;
    void InitData() override;
    void CreateButtons() override;
    // One more box; a fresh row starts with three, the fourth and later
    // boxes get a remove button.
    void CreateInputs() override;
    void PlaceInputs() override;
    bool ValidateInputs() override;
    void PaintPrompt(QPainter *painter, int y) override;
    QString Title() const override;
    void PaintInputLabels(QPainter *painter, int y) override;
    void FocusFirstValueBox() override;
    void WriteValues(QDomDocument &document, QDomElement &element) override;
    void ReadValues(const QDomElement &element) override;
    void PrintValues(QPainter *painter, int pageWidth, int y) override;
    // One empty box is left.
    void ClearInputs() override;

    // --- The solution -------------------------------------------------------------
    Tree_Object *NextSolverLine(Paper *page, Data *problem) override;
    void ReadInputs() override;
    void SolveNextStep() override;
    // Repeats the verdict.
    void ShowFinalMessage() override;
    // Some box reads 0: no ratio can be made.
    bool HasZeroValue() const;
    // d(k+1) = later - earlier, a negative earlier term in brackets; the
    // line is placed at (x, y) and owned by the record.
    Tree_Object *BuildDifferenceCheckLine(ProgressionRecord *record, int x, int y,
                                          Node_Object *earlier, Node_Object *later, int k,
                                          bool last, Node_Object *previous);
    // d(k+1) = later / earlier, a fraction (a division sign in Real arithmetic).
    Tree_Object *BuildRatioCheckLine(ProgressionRecord *record, Node_Object *earlier,
                                     Node_Object *later, int k, bool last, Node_Object *previous);
    // The value that ends the last check, as the verdict writes it.
    QString LastValueText() const;

    // --- Fields, in declaration order ------------------------------------------
    QButtonGroup *removeGroup = nullptr;    // child of the wizard
    QPushButton *addButton = nullptr;       // on the page's viewport
    QList<InputBox *> valueBoxes;           // box i holds term i + 1
    QList<QAbstractButton *> removeButtons; // button j belongs to box j + 3
    bool checkingDifferences = true;
    bool ratioCheckStarted = false;
    // The values of the checks made so far in the current mode: right sides
    // of final lines of the problem.
    NodePtrList found;

public slots:
    void morePressed();
    void removePressed(int id);

private:
    // Shows message, clears the solution and focuses box index; false.
    bool Refuse(const QString &message, int index);
    // The line's common part: "d<k+1> = right", its kept terms, final mark
    // and explanation.
    Tree_Object *FinishCheckLine(ProgressionRecord *record, QPoint at, Node_Object *right,
                                 bool ratio, Node_Object *earlier, Node_Object *later, int k,
                                 bool last, Node_Object *previous);
    // The copy of a value for a line: made anew from its value.
    Node_Object *Copy(Node_Object *value) const;
    void ShowButtons(bool show);
};
