// The pre-algebra wizard: its form, the checks of its boxes, and its life on the page.
#include "wizard/prealgebra/WizardPreAlgebra.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/prealgebra/PreAlgebraLifecycle.h"

#include <QFont>
#include <QPainter>

using GeometryForm::TextOf;

namespace {

// A missing box counts as empty. Only the presence of text matters, so a typed 0 is filled, and
// whether the text is a sensible number is not asked here.
bool Filled(const InputBox *box)
{
    return box && !box->text().isEmpty();
}

} // namespace

// Refresh needs the boxes, so they are made first. With all of them still empty it switches the
// solve actions off.
WizardPreAlgebra::WizardPreAlgebra(WizardType topic, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateInputs();
    Refresh();
}

// The texts are copied before data is deleted, and Refresh runs last so that it counts the copied
// texts: a proportion that arrives with three values can be solved at once.
WizardPreAlgebra::WizardPreAlgebra(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateInputs();
    if (data) {
        CopyInputTexts(data);
        delete data;
    }
    Refresh();
}

WizardPreAlgebra::~WizardPreAlgebra()
{
    // Boxes the topic never made are still null, and deleting null does nothing, so the list needs
    // no check of the topic.
    for (InputBox *box : {valueBox1, valueBox2, valueBox3, valueBox4})
        delete box;
}

// --- The form ------------------------------------------------------------------------------------

void WizardPreAlgebra::CreateInputs()
{
    switch (topic) {
    case WizardRatios:
        CreateTwoInputBoxes();
        break;
    case WizardProportions:
        CreateFourInputBoxes(valueBox1, valueBox2, valueBox3, valueBox4);
        break;
    case WizardPercentages:
        CreateThreeInputBoxes();
        break;
    default:
        break;
    }
    // Placing comes after creation because it works on the boxes just made and ends by giving the
    // first one the focus.
    ResetWidgetPos();
}

void WizardPreAlgebra::CreateTwoInputBoxes()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    // The loop runs over the addresses of the fields, so each new box is stored in its own field.
    // The order of the list is also the order in which the boxes join the focus chain.
    for (InputBox **box : {&valueBox1, &valueBox2}) {
        *box = new InputBox(this, viewport, true);
        AddToFocusChain(*box);
    }
}

void WizardPreAlgebra::CreateThreeInputBoxes()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    for (InputBox **box : {&valueBox1, &valueBox2, &valueBox3}) {
        *box = new InputBox(this, viewport, true);
        AddToFocusChain(*box);
    }
}

void WizardPreAlgebra::CopyInputTexts(WizardData *data)
{
    if (!data || data->topic != topic)
        return;
    const QList<InputBox *> boxes = Boxes();
    // The percentage's result is not carried: a new one is to be found.
    const int carried = topic == WizardProportions ? 4 : 2;
    // Three limits hold at once: the carried count, the topic's boxes and the texts that were
    // saved. A short list from data therefore fills only the first boxes and leaves the others as
    // they are.
    for (int i = 0; i < carried && i < boxes.size() && i < data->values.size(); ++i)
        boxes.at(i)->setText(data->values.at(i));
}

QList<InputBox *> WizardPreAlgebra::Boxes() const
{
    switch (topic) {
    case WizardRatios:
        return {valueBox1, valueBox2};
    case WizardProportions:
        return {valueBox1, valueBox2, valueBox3, valueBox4};
    case WizardPercentages:
        return {valueBox1, valueBox2, valueBox3};
    default:
        return {};
    }
}

// Counts only the boxes that Boxes() names for the topic. A proportion 3/4 = (empty)/8 gives 3,
// and a topic without boxes gives 0.
int WizardPreAlgebra::FilledCount() const
{
    int count = 0;
    for (const InputBox *box : Boxes())
        count += Filled(box) ? 1 : 0;
    return count;
}

void WizardPreAlgebra::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(GeometryForm::FormColour());
    GeometryForm::PaintTitle(this, painter);
    switch (topic) {
    case WizardRatios:
        // The two dots of the colon, one above the other.
        DrawIndexedName(QStringLiteral("."), 0, painter, QPoint(200, 120));
        DrawIndexedName(QStringLiteral("."), 0, painter, QPoint(200, 110));
        break;
    case WizardProportions:
        DrawIndexedName(KnownValuesPrompt(), 0, painter, QPoint(100, 100));
        // The fraction bars lie at 175, between the numerators, whose lower edge is at 170, and
        // the denominators, which start at 180. Moving a row here means moving its boxes in
        // ResetWidgetPos too.
        DrawLine(painter, QPoint(95, 175), QPoint(185, 175));
        DrawLine(painter, QPoint(245, 175), QPoint(335, 175));
        DrawIndexedName(QStringLiteral("="), 0, painter, QPoint(210, 185));
        break;
    case WizardPercentages:
        DrawIndexedName(KnownValuesPrompt(), 0, painter, QPoint(100, 100));
        DrawIndexedName(PercentOfLabel(), 0, painter, QPoint(205, 150));
        DrawIndexedName(QStringLiteral("="), 0, painter, QPoint(375, 150));
        break;
    default:
        break;
    }
    painter->restore();
}

QString WizardPreAlgebra::KnownValuesPrompt()
{
    return tr("Enter the known values",
              "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
}

QString WizardPreAlgebra::PercentOfLabel()
{
    return tr("% of", "NOTE: This expression is part of a phrase like '10 % of 50 = 5'. You "
                      "should only translate the word 'of' in this context.");
}

void WizardPreAlgebra::ResetWidgetPos()
{
    // Each box stands with its lower edge on its row's baseline; the
    // proportion's denominators hang below the fraction bars.
    switch (topic) {
    case WizardRatios:
        GeometryForm::PlaceBox(this, valueBox1, 100, 125);
        GeometryForm::PlaceBox(this, valueBox2, 225, 125);
        break;
    case WizardProportions:
        GeometryForm::PlaceBox(this, valueBox1, 100, 170);
        // AddChild takes the top edge, unlike PlaceBox, so 180 puts this box 5 below the bar at
        // 175 whatever its height.
        if (valueBox2 && page)
            page->AddChild(valueBox2, 100, 180);
        GeometryForm::PlaceBox(this, valueBox3, 250, 170);
        if (valueBox4 && page)
            page->AddChild(valueBox4, 250, 180);
        break;
    case WizardPercentages:
        GeometryForm::PlaceBox(this, valueBox1, 100, 150);
        GeometryForm::PlaceBox(this, valueBox2, 275, 150);
        GeometryForm::PlaceBox(this, valueBox3, 400, 150);
        break;
    default:
        break;
    }
    GeometryForm::FocusBox(this, valueBox1);
}

void WizardPreAlgebra::Refresh()
{
    // A ratio has no unknown and needs both boxes. The other two topics need all boxes but one,
    // the empty one being the value to find: 3 of 4 for a proportion, 2 of 3 for a percentage.
    const int filled = FilledCount();
    const int boxes = Boxes().size();
    bool complete = false;
    if (topic == WizardRatios)
        complete = filled == 2;
    else if (topic == WizardProportions || topic == WizardPercentages)
        complete = filled == boxes - 1;
    if (complete) {
        GeometryForm::UpdateSolveActions(this, true);
        return;
    }
    if (topic == WizardProportions && filled == boxes) {
        // The value typed last goes again; the solve actions stay as they
        // were. A page that is loading empties no box: the count check
        // refuses the four values when they are solved.
        if (!page || page->IsBusy())
            return;
        page->ShowError(kOnlyThreeValues);
        QWidget *focused = page->focusWidget();
        // Only the box with the focus is emptied, as that is where the fourth value was typed. If
        // no box has it, all four texts stay, and ValidateInputs refuses them later.
        for (InputBox *box : Boxes())
            if (box == focused || box->hasFocus())
                box->clear();
        page->UpdateContents();
        return;
    }
    GeometryForm::UpdateSolveActions(this, false);
}

bool WizardPreAlgebra::ValidateInputs()
{
    const int filled = FilledCount();
    QString text;
    switch (topic) {
    case WizardPercentages:
        // Exactly one of the three boxes must be empty, since it decides which quantity is worked
        // out.
        if (filled == 2)
            return true;
        text = tr("Enter two values before solving or graphing.",
                  "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
        break;
    case WizardProportions:
        if (filled == 3)
            return true;
        if (filled > 3) {
            GeometryForm::Refuse(this, kOnlyThreeValues, valueBox1);
            return false;
        }
        text = tr("Enter three values before solving or graphing.",
                  "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
        break;
    case WizardRatios:
        if (filled == 2)
            return true;
        text = tr("Enter both values before solving or graphing.",
                  "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
        break;
    default:
        // A topic without a form here fails without a message.
        return false;
    }
    // The boxes stay open for the missing values.
    inputsEditable = true;
    if (page)
        page->ShowMessage(text);
    GeometryForm::FocusBox(this, valueBox1);
    return false;
}

bool WizardPreAlgebra::CheckDenominators()
{
    // The boxes whose values divide: an empty one is the value to find. A
    // ratio b : 0, and a percentage of a base 0 or found from 0 percent,
    // have no value either.
    QList<InputBox *> divisors;
    // For p % of b = r, the divisor depends on the empty box. With p missing, p = 100·r/b, so b
    // divides: r = 5 and b = 50 give 10. With b missing, b = 100·r/p, so p divides. With r missing
    // nothing typed divides, and the list stays empty.
    if (topic == WizardProportions)
        divisors = {valueBox2, valueBox4};
    else if (topic == WizardRatios)
        divisors = {valueBox2};
    else if (topic == WizardPercentages && !Filled(valueBox1))
        divisors = {valueBox2};
    else if (topic == WizardPercentages && !Filled(valueBox2))
        divisors = {valueBox1};
    // The value is compared, not the text, so 0.0 is caught as well as 0. The search stops at the
    // first zero: if both denominators of a proportion are 0, the focus goes to the second box and
    // the fourth is reported on the next try.
    for (InputBox *box : divisors)
        if (Filled(box) && GeometryForm::Value(box) == 0.0) {
            if (page)
                page->ShowError(kDivisionByZero);
            GeometryForm::FocusBox(this, box);
            return false;
        }
    return true;
}

// --- Lifecycle -----------------------------------------------------------------------------------

bool WizardPreAlgebra::CanReuseData(WizardType target)
{
    // The limit below matches CreateWizardData, so a percentage with only its result filled has
    // nothing to reuse.
    if (target != topic)
        return false;
    const QList<InputBox *> boxes = Boxes();
    const int carried = topic == WizardProportions ? 4 : 2;
    for (int i = 0; i < carried && i < boxes.size(); ++i)
        if (Filled(boxes.at(i)))
            return true;
    return false;
}

WizardData *WizardPreAlgebra::CreateWizardData()
{
    auto *data = new WizardData(topic);
    const QList<InputBox *> boxes = Boxes();
    const int carried = topic == WizardProportions ? 4 : 2;
    // Empty boxes are passed on as well, in box order, because CopyInputTexts pairs texts and
    // boxes by index.
    for (int i = 0; i < carried && i < boxes.size(); ++i)
        WizardData::AddValue(data, TextOf(boxes.at(i)));
    return data;
}

void WizardPreAlgebra::SetSolved(bool solved)
{
    // Only the return to the unsolved state does work here. The lines are not touched:
    // DropSolutionIfAgreed clears the solution before it calls this.
    if (solved)
        return;
    // The reset only lets go of the solver's answer; nothing holds it now.
    problem->SetResultTree(nullptr, true);
    problem->ResetState(false);
    inputsEditable = true;
}

// Empties everything without asking the user. The boxes must be cleared before Refresh, which then
// counts none filled and switches the solve actions off.
void WizardPreAlgebra::ClearWorksheet()
{
    problem->SetResultTree(nullptr, true);
    problem->ResetState(true);
    inputsEditable = true;
    GeometryForm::ClearBoxes(Boxes());
    problem->RemoveLinesFrom(0);
    Refresh();
    GeometryForm::FocusBox(this, valueBox1);
}

// Without lines the answer is true and no question appears. After a No it is false, and the lines
// stay as they were.
bool WizardPreAlgebra::ChangeVisibility()
{
    return PreAlgebraLifecycle::DropSolutionIfAgreed(this, kVisibilityResolve);
}

bool WizardPreAlgebra::AllowSolutionChange()
{
    return PreAlgebraLifecycle::DropSolutionIfAgreed(this, kLoseOldProblem);
}
