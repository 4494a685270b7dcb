// The points-and-curves wizard: any number of typed points and a typed equation, graphed together.
#pragma once

#include "wizard/WizardObject.h"
#include "wizard/geometry/GraphWindowList.h"

#include <QList>

class InputBox;
class QPushButton;
class StepContext;

// The user types one point a row (rows are added and removed by two
// buttons) and an equation into line 0. Each Solve command adds the next
// shown step of the graphing process; once the equation is in graphable
// form the command opens a graph window that draws it and marks every
// point.
class WizardGraphingPointsCurves : public WizardObject
{
    Q_OBJECT
public:
    WizardGraphingPointsCurves(WizardType topic, Paper *page, Data *problem);
    // Pre-filled from a saved worksheet's inputs; data is taken over and deleted.
    WizardGraphingPointsCurves(WizardType topic, WizardData *data, Paper *page, Data *problem);
    // The graph windows still open go with the wizard.
    ~WizardGraphingPointsCurves() override;

    // --- The form --------------------------------------------------------------------
    // A new row of an x and a y box, last in the focus chain.
    void AddPointRow();
    void UpdateTabOrder();
    // Line 0 at y 300, empty and current, for the typed equation.
    void CreateEquationLine();
    // One row a pair of texts, then the saved equation into line 0.
    void CopyWizardData(WizardData *data);
    void PaintTexts(QPainter *painter) override;
    void ResetWidgetPos() override;
    void Refresh() override;
    // Every box, row by row: x1, y1, x2, y2, ...
    QList<InputBox *> Boxes() const;

    // --- Commands ----------------------------------------------------------------------
    void OkPressed() override;
    void Graph(StepContext *context, int lineIndex) override;
    void UpdateGraph(GraphData *window) override;
    void GraphClosed(GraphData *window) override;

    // --- Saving, printing, reuse -------------------------------------------------------
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void PlaceFirstStep() override;
    WizardData *CreateWizardData() override;
    void SetSolved(bool flag) override;
    void ClearWorksheet() override;

public slots:
    void MorePressed();
    void RemovePressed();

public:
    // --- Fields, in declaration order --------------------------------------------------
    QPushButton *addButton = nullptr;    // child of the page's viewport
    QPushButton *removeButton = nullptr; // hidden while there is one row
    GraphWindowList graphs;
    QList<InputBox *> xBoxes; // children of the page's viewport, row order
    QList<InputBox *> yBoxes;

private:
    void CreateButtons();
    // The points of the rows, as the boxes read.
    void MarkPoints(GraphData *window);
    // The first x box at the top of the view.
    void ScrollToRows();
};
