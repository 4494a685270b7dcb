// The synthetic-division wizard: a polynomial divided by x − c through the three-row table.
#pragma once

#include "wizard/WizardObject.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class StepContext;
class Tree_Object;

// One state of the calculation table: the table after one addition or
// multiplication. Cells are doubles, so that coefficients and products
// past 2^24 stay exact.
struct TableSnapshot
{
    int nextMiddle = 0;         // filled cells of the second row
    int nextBottom = 0;         // filled cells of the third row
    double testedZero = 0;      // c, in the top left corner
    std::vector<double> first;  // the dividend's coefficients, degree n first
    std::vector<double> second; // the products; cell 0 is 0
    std::vector<double> third;  // the sums: the quotient's coefficients, then the remainder
    QPoint position;            // where the table stands (snapshot 0's is drawn)
};

// The user types the dividend and the divisor into the two brackets of
// line 0, P /: D. Each OK makes one step: the checks, the standard form
// with every degree written, the table, one addition or multiplication,
// the result line P/D = quotient + remainder/D, and its clean-up.
class WizardPolynomialSynDivision : public WizardObject
{
    Q_OBJECT
public:
    WizardPolynomialSynDivision(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from a synthetic-division worksheet; takes data over.
    WizardPolynomialSynDivision(WizardType topic, WizardData *data, Paper *page, Data *problem);
    ~WizardPolynomialSynDivision() override;

    // The step states, in their order.
    enum State { kCheck, kStandardForm, kTable, kAdd, kMultiply, kResult, kCleanUp, kFinished };

    // --- Tests on trees --------------------------------------------------------------
    // A Divide node between two brackets.
    static bool IsDivisionTemplate(const Node_Object *root);
    // Every variable of node has one name, which goes to name (met first
    // when name is empty). False for a second name.
    static bool HasSingleVariable(const Node_Object *node, QString &name);
    // Powers of a variable only to numbers, no radical of a variable and no
    // function, absolute value, mixed number or matrix.
    static bool IsPolynomialInVariable(const Node_Object *node);
    static bool HasFraction(const Node_Object *node);
    // A number node equal to 0 somewhere.
    static bool HasZeroNumber(const Node_Object *node);
    // How a table cell is written: whole numbers in full, others with six
    // significant digits.
    static QString CellText(double value);

    // --- WizardObject ----------------------------------------------------------------
    void PaintTexts(QPainter *painter) override;
    void Refresh() override;
    void OkPressed() override;
    void SimplifyAll() override;
    // The caret keys of the division template; Tab, Backtab as the base class.
    bool KeyPressed(QKeyEvent *event) override;
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    bool ExplanationNeeded() override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    WizardData *CreateWizardData() override;
    void SetSolved(bool solved) override;
    void ClearWorksheet() override;
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;
    void RestoreStepPositions() override;
    void StoreStepPositions() override;
    void LayoutWithExplanation() override;
    void LayoutWithoutExplanation() override;

    // --- The table on the page ----------------------------------------------------------
    // Snapshot s drawn with its top row's baseline at (x, y).
    void PaintTable(int x, int s, int y, QPainter *painter);
    // Places the table below the lines during solving.
    void LayoutTable();
    // The result line goes below the table.
    void PlaceResultLine(Tree_Object *line);
    // Over the dividend's coefficients but the constant: whether one is 0
    // or 1; returns n (0 without a table).
    int ScanDividendCoefficients(bool &zeroSeen, bool &oneSeen) const;
    // The snapshot shown and worked on; null without a table.
    const TableSnapshot *Current() const;

    // --- Fields ----------------------------------------------------------------------
    bool solved = false;
    bool stepFinished = false;            // a state made the visible result of one OK
    bool stop = false;                    // a refusal ends Simplify all
    std::vector<TableSnapshot> snapshots; // empty until the table is built
    int currentSnapshot = 0;
    std::unique_ptr<StepContext> context; // graph and numeric off: the checks and the clean-up
    bool tableShown = false;
    QString variable;
    int state = kCheck;
    int degree = 0;
    int nextY = 0;
    QList<QPoint> snapshotPositions; // stored around the explanation panel

private:
    void CreateDivisionTemplate();
    // The main window shows level All and offers no other.
    void ShowAllSteps();
    void CopyWizardData(const WizardData *data);
    // Runs the states until one has finished the OK's step.
    void RunMachine();
    void CheckInput();
    void RewriteStep();
    // Simplifies (or expands) P and D of line; true when either changed.
    bool PrepareOperands(Tree_Object *line, StepContext &local);
    // P as a_n·x^n + ... + a_1·x + a_0 with every degree written; false
    // when a term has no place among the degrees 0 to n.
    bool WriteStandardForm(Tree_Object *line);
    void BuildTable();
    void AddStep();
    void MultiplyStep();
    void PushSnapshot();
    void BuildResultLine();
    void FinishResult();
    void AddTableExplanations(Tree_Object *line);
    // The interpretation (result) or the clean-up text onto line.
    void AddResultExplanation(Tree_Object *line, bool cleanUp);
    // Shows the message (nothing while the page is busy) and stops Simplify all.
    void Refuse(int code);
    // The height of the table and of the gap that the layouts keep below a
    // snapshot, in the page's Arial 12.
    int SnapshotSpacing() const;
};
