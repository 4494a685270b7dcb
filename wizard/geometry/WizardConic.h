// The shared work of the circle, ellipse and parabola wizards: their boxes, the graph windows a
// finished solution opens and the questions before a change that loses the solution.
#pragma once

#include "wizard/WizardObject.h"
#include "wizard/geometry/ConicForm.h"
#include "wizard/geometry/GraphWindowList.h"

#include <QList>

class GraphData;
class InputBox;
class Node_Object;
class QDomDocument;
class QDomElement;
class WizardData;

// Each of the three reads points, lengths or a typed equation, writes its
// solution one Simplify command at a time and, once the solution is
// complete, opens one more graph window of the curve with each further
// command. The windows stay marked for the topic after a zoom or a resize
// and close with the wizard.
//
// The form of each topic is a record (ConicForm) the wizard names when it
// is made: the base paints, places, checks, prints, saves and reads the
// boxes from it, and the wizards' own operations call these parts.
class WizardConic : public WizardObject
{
    Q_OBJECT
public:
    // context: the wizard's class, in which the form's labels are translated.
    WizardConic(Paper *page, WizardType topic, Data *problem, const char *context,
                const ConicForm &form);
    ~WizardConic() override;

    // The boxes of the topic, in the order its form lists them.
    virtual QList<InputBox *> Boxes() const = 0;

    // The window marked again for the topic, once its graph variables are
    // set again; a window the wizard did not open is left alone.
    void UpdateGraph(GraphData *window) override;
    void GraphClosed(GraphData *window) override;
    // Asks 269 before a level change that would lose the solution.
    bool ChangeVisibility() override;
    // Asks 268 before a solution setting changes.
    bool AllowSolutionChange() override;

    GraphWindowList graphs;
    const char *const context;
    const ConicForm &form;

protected:
    // --- The form's parts ---------------------------------------------------------
    // The title and the labels in the form colour.
    void PaintForm(QPainter *painter);
    // Each box on its baseline; the first box takes the focus.
    void PlaceForm();
    // The solve actions on while every box holds text.
    void RefreshForm();
    // The title word-wrapped, the labels, then the box texts in the font
    // the last label left, in the printer's form colour.
    void PrintForm(QPainter &painter, QPrinter &printer, int pageWidth);
    // The first line's explanation where the form prints one.
    void PrintFormExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                              PrintSetup &setup);
    // The first line back at its place.
    void PlaceFormFirstStep();
    // Where a line built from the inputs stands: at the form's first line,
    // or below the last line with the spacing the page lays lines out with.
    int NextLineY() const;
    // The problem's "solved", "visibility" and "parameters" elements.
    void WriteProblemState(QDomDocument &document, QDomElement &element);
    // A "values" element with the box texts in the form's attributes; the
    // caller appends it.
    QDomElement FormValues(QDomDocument &document) const;
    // scratch's tree carried through the whole graphing process: graphing
    // passes of context until one changes nothing or leaves no tree. The
    // caller keeps the page busy meanwhile, so that no message shows.
    void GraphToTheEnd(StepContext &context, Tree_Object &scratch);
    // The boxes from the form's attributes of values (missing ones empty).
    void ReadFormValues(const QDomElement &values);
    // New data of the topic with the box texts, in box order.
    WizardData *FormData() const;

    // A box on the page's viewport, last in the focus chain.
    InputBox *NewBox();
    // A graph window of expression (the window takes its own copy), titled
    // with the topic, kept in graphs, marked for the topic and shown.
    void OpenGraph(Node_Object *expression);
    // The given points or the answer drawn on the window.
    virtual void MarkGraph(GraphData *window) = 0;
    // The variables a topic's graph is drawn in, set on the problem before
    // its window is marked; nothing for most topics.
    virtual void SetGraphVariables();
    // Asks question and, on Yes, removes the solution as the topic needs;
    // whether the change may go ahead.
    virtual bool RestartIfAgreed(int question) = 0;
};
