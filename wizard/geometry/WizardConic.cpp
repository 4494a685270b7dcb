// The shared work of the circle, ellipse and parabola wizards: boxes, graph windows and the
// questions before a change that loses the solution.
#include "wizard/geometry/WizardConic.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/trigonometry/FirstStepPlace.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPrinter>

// Runs a wizard's input form from one ConicForm record: labels, box places, printed texts and
// saved attributes are all looked up there and matched to Boxes() by position or index, so the
// order of that list ties the parts together. The record is held by reference and has to outlive
// the wizard. Graph windows enter the graphs list in OpenGraph and leave it in GraphClosed;
// UpdateGraph marks a window again only while the list holds it. Both questions about losing a
// solution end in the topic's RestartIfAgreed and differ only in the message number.
WizardConic::WizardConic(Paper *page, WizardType topic, Data *problem, const char *context,
                         const ConicForm &form)
    : WizardObject(page, topic, problem), context(context), form(form)
{
}

WizardConic::~WizardConic() = default;

InputBox *WizardConic::NewBox()
{
    auto *box = new InputBox(this, page ? page->viewport() : nullptr, true);
    AddToFocusChain(box);
    return box;
}

void WizardConic::OpenGraph(Node_Object *expression)
{
    auto *window = new GraphData(page, this, getTranslatedTopic(topic), problem, expression);
    // The window is listed before it is marked and shown, because UpdateGraph turns away a window
    // the list does not hold.
    graphs.Add(window);
    MarkGraph(window);
    window->show();
}

void WizardConic::SetGraphVariables() {}

void WizardConic::UpdateGraph(GraphData *window)
{
    if (!window || !graphs.Holds(window))
        return;
    SetGraphVariables();
    MarkGraph(window);
}

void WizardConic::GraphClosed(GraphData *window)
{
    graphs.Forget(window);
}

bool WizardConic::ChangeVisibility()
{
    return RestartIfAgreed(kVisibilityResolve);
}

bool WizardConic::AllowSolutionChange()
{
    return RestartIfAgreed(kLoseOldProblem);
}

// --- The form's parts ----------------------------------------------------------------

namespace {

// The spacing of the lines on the page.
const int kLineSpacing = 100;

// The text of a label: translated in the wizard's context, or a name as it is.
QString LabelText(const char *context, const ConicLabel &label)
{
    // The lookup finds a translation only under the context, source text and comment it was marked
    // with; without one, Qt returns the source text itself.
    return label.translated
               ? QCoreApplication::translate(context, label.text.source, label.text.comment)
               : QString::fromLatin1(label.text.source);
}

} // namespace

void WizardConic::PaintForm(QPainter *painter)
{
    painter->save();
    painter->setPen(GeometryForm::FormColour());
    GeometryForm::PaintTitle(this, painter);
    for (const ConicLabel &label : form.labels)
        DrawIndexedName(LabelText(context, label), label.index, painter, QPoint(label.x, label.y));
    painter->restore();
}

void WizardConic::PlaceForm()
{
    const QList<InputBox *> boxes = Boxes();
    // The loop ends at the shorter of the two lists, so a topic with an empty form places nothing
    // and no index runs past either end.
    for (int i = 0; i < boxes.size() && size_t(i) < form.boxes.size(); ++i)
        GeometryForm::PlaceBox(this, boxes.at(i), form.boxes.at(size_t(i)).x,
                               form.boxes.at(size_t(i)).y);
    // value(0) gives a null pointer for an empty list, where at(0) would be out of range.
    GeometryForm::FocusBox(this, boxes.value(0));
}

void WizardConic::RefreshForm()
{
    GeometryForm::UpdateSolveActions(this, GeometryForm::AllFilled(Boxes()));
}

void WizardConic::PrintForm(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    // y0 is the offset for everything printed under the title: a label at y 50 is drawn at y0 +
    // 50, so a title that wraps to more lines moves the whole form down. The x values are used
    // unchanged.
    const int y0 = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    // The labels first: the box texts keep the font the last label left.
    for (const ConicLabel &label : form.printedLabels)
        DrawIndexedName(LabelText(context, label), label.index, &painter,
                        QPoint(label.x, y0 + label.y));
    const QList<InputBox *> boxes = Boxes();
    for (int i = 0; i < boxes.size() && size_t(i) < form.printedValues.size(); ++i)
        painter.drawText(
            QPoint(form.printedValues.at(size_t(i)).x, y0 + form.printedValues.at(size_t(i)).y),
            GeometryForm::TextOf(boxes.at(i)));
    painter.restore();
}

void WizardConic::PrintFormExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                                       PrintSetup &setup)
{
    if (form.printedExplanationY > 0)
        GeometryForm::PrintFirstLineExplanation(this, form.printedExplanationY, pageCounter,
                                                painter, printer, setup);
}

void WizardConic::PlaceFormFirstStep()
{
    PlaceFirstStepAt(this, form.firstLineY);
}

int WizardConic::NextLineY() const
{
    const Tree_Object *last = problem->LastLine();
    // With the last line at originY 300 and a descent of 20, the next one stands at 300 + 20 + 100
    // = 420.
    return last ? last->originY + last->size.descent + kLineSpacing : form.firstLineY;
}

void WizardConic::GraphToTheEnd(StepContext &context, Tree_Object &scratch)
{
    StepContext::RepeatPasses(
        *problem,
        [&]() {
            // Cleared before each pass: a true left over from an earlier pass would make an idle
            // pass look like progress, and the repetition would not stop there.
            context.changed = false;
            // A pass may return a different root, so the result goes back into scratch, where the
            // next pass and the second callback pick it up.
            scratch.root = RunStepPass(context, scratch.root);
            return context.changed && scratch.root;
        },
        [&]() -> const Node_Object * { return scratch.root; });
}

void WizardConic::WriteProblemState(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
}

QDomElement WizardConic::FormValues(QDomDocument &document) const
{
    QDomElement values = document.createElement(QStringLiteral("values"));
    const QList<InputBox *> boxes = Boxes();
    // Each entry names its box by index: {"y1", 1} writes the second box's text to y1. The order
    // of the entries does not matter for the pairing.
    for (const ConicValue &value : form.written)
        values.setAttribute(QLatin1String(value.attribute),
                            GeometryForm::TextOf(boxes.value(value.box)));
    return values;
}

void WizardConic::ReadFormValues(const QDomElement &values)
{
    const QList<InputBox *> boxes = Boxes();
    for (const ConicValue &value : form.read)
        GeometryForm::SetText(boxes.value(value.box),
                              values.attribute(QLatin1String(value.attribute)));
}

WizardData *WizardConic::FormData() const
{
    auto *data = new WizardData(topic);
    // The values are added without names, so their order alone tells which box a text came from.
    for (const InputBox *box : Boxes())
        WizardData::AddValue(data, GeometryForm::TextOf(box));
    return data;
}
