// The unit-conversion wizard: a quantity in one unit of length, mass or time converted into
// another unit of the same kind.
#pragma once

#include "wizard/WizardObject.h"

#include <QList>
#include <QString>

class InputBox;
class QComboBox;
class StepContext;
class Tree_Object;

// The form reads: Convert [quantity] [from-list] to [to-list]. The first
// Solve writes quantity * factor with the conversion's explanation; the
// next ones evaluate the product in real arithmetic.
class WizardPreAlgebraConvertUnits : public WizardObject
{
    Q_OBJECT
public:
    WizardPreAlgebraConvertUnits(WizardType topic, Paper *page, Data *problem);
    // The quantity of a related worksheet goes into the box; data is taken over and deleted.
    WizardPreAlgebraConvertUnits(WizardType topic, WizardData *data, Paper *page, Data *problem);
    // The widgets call their wizard on focus changes: they go first.
    ~WizardPreAlgebraConvertUnits() override;

    // --- The lists and the form (WizardPreAlgebraConvertUnits.cpp) ---------------
    // The units of the from-list, position 1 to 17 (0 is the Select item):
    // length 1 to 8, mass 9 to 13, time 14 to 17.
    static const int kUnitCount = 17;
    // The untranslated name of the unit at a from-list position.
    static const char *UnitName(int unit);
    // The first and last from-list positions of the unit's group; 0 and -1
    // outside 1 to 17.
    static int GroupFirst(int unit);
    static int GroupLast(int unit);
    // The from-list position of the unit at position to of the to-list
    // that the from-unit from offers; 0 for none.
    static int ToUnit(int from, int to);
    // The factor text of a pair of from-list positions; empty for none.
    static QString Factor(int from, int to);
    void FillFromList();
    void FillToList(int from);
    QList<InputBox *> Boxes() const;
    void PaintTexts(QPainter *painter) override;
    // The form's two labels, on the page and on the printer.
    static QString ConvertLabel();
    static QString ToLabel();
    void Refresh() override;

    // --- Commands and lines ------------------------------------------------------------
    // Solve, but a loading page's replay ends at the saved number of lines.
    void OkPressed() override;
    // The Solve command itself: the first one reads the quantity, looks
    // the factor up and writes the first line.
    void Solve();
    void LookUpFactor();
    void AppendConversionStep();
    // RunStepsToEnd without message 46 at the end.
    void RunConversionSteps();
    void SimplifyStep(Tree_Object *&step, StepContext *context) override;
    // The name the result of value is given in: the to-unit's symbol, or
    // its name.
    QString ResultUnit(double value) const;
    void AddConversionExplanation(Tree_Object *line);
    bool ExplanationNeeded() override;

    // --- Lifecycle --------------------------------------------------------------------
    WizardData *CreateWizardData() override;
    void SetSolved(bool solved) override;
    void ClearWorksheet() override;
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;

    // --- The worksheet file and printing (WizardPreAlgebraConvertUnitsFile.cpp) ------
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void PlaceFirstStep() override;

    // --- Fields, in declaration order ------------------------------------------------
    QComboBox *fromCombo = nullptr;
    QComboBox *toCombo = nullptr;
    InputBox *valueBox = nullptr;
    int fromIndex = 0; // the chosen from-list position; 0 for none
    int toIndex = 0;   // the chosen to-list position; 0 for none
    QString factorText;
    int savedLines = -1; // lines of the loaded worksheet; -1 when none was read

private slots:
    void FromChanged(int position);
    void ToChanged(int position);

private:
    // The widgets, the lists filled, the solve actions off.
    void CreateWidgets();
    // The quantity can be read as a number: a decimal or a fraction.
    bool QuantityIsNumeric() const;
};
