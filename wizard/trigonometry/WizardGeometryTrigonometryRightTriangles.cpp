// The right-triangle wizard: its form, the checks of the first press, the options it offers, and
// the simplify step that carries each solution line on.
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTriangles.h"
#include "app/MessageCodes.h"
#include "solve/StepPass.h"

#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/trigonometry/TrigOptions.h"
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTrianglesExplanation.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

using Wizard = WizardGeometryTrigonometryRightTriangles;

// Where the first solution line stands.
const int kFirstLineY = 500;
const int kBoxWidth = 35;
const QColor kFormColor(200, 0, 0);

// A label and its box on the page, and on a printout below the title
// (y counted from the title's end).
struct Place
{
    Wizard::Quantity quantity;
    QPoint label;
    QPoint box; // x and the baseline the box stands on
    QPoint printLabel;
    QPoint printText;
};

// In the Tab order of the boxes.
const Place kPlaces[] = {
    {Wizard::SideA, {75, 300}, {100, 300}, {75, 200}, {100, 200}},
    {Wizard::SideB, {275, 425}, {300, 435}, {225, 325}, {250, 325}},
    {Wizard::SideC, {300, 275}, {325, 275}, {300, 175}, {325, 175}},
    {Wizard::AngleA, {500, 425}, {525, 425}, {400, 325}, {425, 325}},
    {Wizard::AngleB, {150, 200}, {175, 200}, {150, 50}, {175, 50}},
    {Wizard::SinA, {400, 150}, {485, 150}, {450, 50}, {500, 50}},
    {Wizard::SinB, {565, 150}, {650, 150}, {600, 50}, {650, 50}},
    {Wizard::CosA, {400, 200}, {485, 200}, {450, 100}, {500, 100}},
    {Wizard::CosB, {565, 200}, {650, 200}, {600, 100}, {650, 100}},
    {Wizard::TanA, {400, 250}, {485, 250}, {450, 150}, {500, 150}},
    {Wizard::TanB, {565, 250}, {650, 250}, {600, 150}, {650, 150}},
};
// The right angle's label, which has no box.
const QPoint kRightAngleLabel(150, 425);
const QPoint kPromptPosition(100, 100);

bool IsRatio(Wizard::Quantity quantity)
{
    return quantity >= Wizard::SinA && quantity <= Wizard::TanB;
}

// The angle a ratio belongs to, "A" or "B".
QString RatioAngle(Wizard::Quantity ratio)
{
    return (ratio - Wizard::SinA) % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

// 0 sin, 1 cos, 2 tan.
int RatioCode(Wizard::Quantity ratio)
{
    return (ratio - Wizard::SinA) / 2;
}

// "a", "b", "c", "A", "B" of a side or an angle.
QString Letter(Wizard::Quantity quantity)
{
    static const char *const letters[] = {"a", "b", "c", "A", "B"};
    return QLatin1String(letters[quantity - Wizard::SideA]);
}

bool IsFunction(const Node_Object *node)
{
    return node && node->type == NodeType::Trig;
}

bool IsNumber(const Node_Object *node)
{
    return node && node->type == NodeType::Value;
}

} // namespace

WizardGeometryTrigonometryRightTriangles::WizardGeometryTrigonometryRightTriangles(WizardType topic,
                                                                                   Paper *page,
                                                                                   Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateInputBoxes();
    LoadFunctionNames();
    ResetWidgetPos();
    ResetValues();
    Refresh();
    if (page)
        page->ResizeContents(800, 500);
}

WizardGeometryTrigonometryRightTriangles::WizardGeometryTrigonometryRightTriangles(WizardType topic,
                                                                                   WizardData *data,
                                                                                   Paper *page,
                                                                                   Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateInputBoxes();
    LoadFunctionNames();
    ResetWidgetPos();
    ResetValues();
    LoadWizardData(data);
    Refresh();
    delete data;
}

WizardGeometryTrigonometryRightTriangles::~WizardGeometryTrigonometryRightTriangles()
{
    Node_Object::DeleteSubtree(squaredEquation);
    delete optionsPanel.data();
    for (QPointer<InputBox> &box : boxes)
        delete box.data();
}

// --- Inputs ------------------------------------------------------------------------

void WizardGeometryTrigonometryRightTriangles::CreateInputBoxes()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    for (const Place &place : kPlaces) {
        auto *box = new InputBox(this, viewport, true);
        box->setFixedWidth(kBoxWidth);
        boxes[place.quantity] = box;
        AddToFocusChain(box);
    }
}

void WizardGeometryTrigonometryRightTriangles::LoadFunctionNames()
{
    sinName = QCoreApplication::translate("Functions", "sin");
    cosName = QCoreApplication::translate("Functions", "cos");
    tanName = QCoreApplication::translate("Functions", "tan");
    arcsinName = QCoreApplication::translate("Functions", "arcsin");
    arccosName = QCoreApplication::translate("Functions", "arccos");
    arctanName = QCoreApplication::translate("Functions", "arctan");
}

void WizardGeometryTrigonometryRightTriangles::ResetValues()
{
    values.fill(-1.0);
    quantityCount = 0;
    wanted.fill(false);
    found.fill(false);
    otherAngleStepDone = false;
    thirdSideStepDone = false;
    inputErrorShown = false;
    solveAll = false;
    solvingStarted = false;
    inverseStepPending = true;
    Node_Object::DeleteSubtree(squaredEquation);
    squaredEquation = nullptr;
}

bool WizardGeometryTrigonometryRightTriangles::HasText(Quantity quantity) const
{
    const InputBox *box = boxes[quantity];
    return box && !box->text().isEmpty();
}

double WizardGeometryTrigonometryRightTriangles::RightAngle() const
{
    return problem && problem->AngleUnit() == kAngleRadians ? M_PI / 2.0 : 90.0;
}

// --- The form ------------------------------------------------------------------------

void WizardGeometryTrigonometryRightTriangles::DrawTriangle(QPainter *painter)
{
    DrawLine(painter, QPoint(150, 200), QPoint(150, 400));
    DrawLine(painter, QPoint(150, 400), QPoint(500, 400));
    DrawLine(painter, QPoint(500, 400), QPoint(150, 200));
    DrawLine(painter, QPoint(150, 375), QPoint(175, 375));
    DrawLine(painter, QPoint(175, 375), QPoint(175, 400));
}

QString WizardGeometryTrigonometryRightTriangles::FunctionName(int code) const
{
    return code == 0 ? sinName : code == 1 ? cosName : code == 2 ? tanName : QString();
}

QString WizardGeometryTrigonometryRightTriangles::InverseName(int code) const
{
    return code == 0 ? arcsinName : code == 1 ? arccosName : code == 2 ? arctanName : QString();
}

namespace {

QPen FigurePen()
{
    QPen pen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

QString Prompt()
{
    return WizardGeometryTrigonometryRightTriangles::tr(
        "Enter the known values",
        "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
}

} // namespace

void WizardGeometryTrigonometryRightTriangles::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(FigurePen());
    DrawTriangle(painter);
    QFont titleFont(QStringLiteral("Arial"), 16);
    titleFont.setWeight(QFont::Bold);
    painter->setFont(titleFont);
    painter->setPen(kFormColor);
    const QString title = getTranslatedTopic(topic);
    painter->drawText(TitlePosition(title, QFontMetrics(titleFont)), title);
    DrawIndexedName(Prompt(), 0, painter, kPromptPosition);
    for (const Place &place : kPlaces)
        DrawIndexedName(FormLabel(place.quantity), 0, painter, place.label);
    DrawIndexedName(QStringLiteral("C"), 0, painter, kRightAngleLabel);
    painter->restore();
}

void WizardGeometryTrigonometryRightTriangles::ResetWidgetPos()
{
    if (!page)
        return;
    for (const Place &place : kPlaces) {
        InputBox *box = boxes[place.quantity];
        if (box)
            page->AddChild(box, place.box.x(), place.box.y() - box->height());
    }
    if (!page->IsBusy() && boxes[SideA])
        boxes[SideA]->setFocus();
}

void WizardGeometryTrigonometryRightTriangles::Refresh()
{
    int filled = 0;
    for (int quantity = 0; quantity < QuantityCount; ++quantity)
        filled += HasText(static_cast<Quantity>(quantity)) ? 1 : 0;
    if (!page || !page->mainWindow)
        return;
    if (filled >= 2)
        page->mainWindow->SetWizardMode(true);
    else
        page->mainWindow->SetSolveActionsEnabled(false);
}

// --- Reading and checking the boxes ------------------------------------------------------

bool WizardGeometryTrigonometryRightTriangles::Refuse(int code, Quantity box)
{
    if (page)
        page->ShowError(code);
    inputErrorShown = true;
    // The box takes the focus, which a box refuses while the inputs are
    // locked for a solution: there is none after a refusal.
    if (box != NoQuantity && boxes[box] && !(page && page->IsBusy())) {
        inputsEditable = true;
        boxes[box]->setFocus();
    }
    return false;
}

bool WizardGeometryTrigonometryRightTriangles::ReadBox(Quantity quantity)
{
    const double value = StringToDouble(boxes[quantity] ? boxes[quantity]->text() : QString());
    // "5/0" reads as an infinity and "0/0" as no number at all.
    if (!std::isfinite(value))
        return Refuse(kDivisionByZero, quantity);
    values[quantity] = value;
    return true;
}

bool WizardGeometryTrigonometryRightTriangles::CheckRatio(Quantity ratio)
{
    if (!IsRatio(ratio) || !HasText(ratio))
        return true;
    const double value = StringToDouble(boxes[ratio]->text());
    if (!std::isfinite(value)) {
        Refuse(kDivisionByZero, ratio);
        return false;
    }
    values[ratio] = value;
    if (value < 0) {
        // Only the message: the full checks of the first press refuse again.
        if (page)
            page->ShowError(kRatioNegative + ratio);
        return false;
    }
    return true;
}

bool WizardGeometryTrigonometryRightTriangles::CheckSinA()
{
    return CheckRatio(SinA);
}

bool WizardGeometryTrigonometryRightTriangles::CheckSinB()
{
    return CheckRatio(SinB);
}

bool WizardGeometryTrigonometryRightTriangles::CheckCosA()
{
    return CheckRatio(CosA);
}

bool WizardGeometryTrigonometryRightTriangles::CheckCosB()
{
    return CheckRatio(CosB);
}

bool WizardGeometryTrigonometryRightTriangles::CheckTanA()
{
    return CheckRatio(TanA);
}

bool WizardGeometryTrigonometryRightTriangles::CheckTanB()
{
    return CheckRatio(TanB);
}

bool WizardGeometryTrigonometryRightTriangles::ReadAndCheckValues()
{
    const bool radians = problem && problem->AngleUnit() == kAngleRadians;
    // The acute angles: positive and below the right angle. A = 2 in
    // radians would make cos and tan negative, so radians are held to π/2.
    for (const Quantity angle : {AngleA, AngleB}) {
        if (!HasText(angle))
            continue;
        if (!ReadBox(angle))
            return false;
        if (!(values[angle] > 0))
            return Refuse(kAngleNotPositive, angle);
        if (!(values[angle] < 90))
            return Refuse(kAngleNotBelow90, angle);
        if (radians && !(values[angle] < M_PI / 2.0))
            return Refuse(kComplementRadians, angle);
    }
    for (const Quantity side : {SideA, SideB, SideC}) {
        if (!HasText(side))
            continue;
        if (!ReadBox(side))
            return false;
        if (!(values[side] > 0))
            return Refuse(kSideNotPositive, side);
    }
    // A ratio of an angle that is known says the same twice: one of them goes.
    struct RatioCheck
    {
        Quantity ratio;
        Quantity angle;
        bool belowOne; // sines and cosines lie between 0 and 1
        int message;
    };
    static const RatioCheck kRatioChecks[] = {
        {SinA, AngleA, true, 232}, {CosA, AngleA, true, 233},  {SinB, AngleB, true, 234},
        {CosB, AngleB, true, 235}, {TanA, AngleA, false, 236}, {TanB, AngleB, false, 237},
    };
    for (const RatioCheck &check : kRatioChecks) {
        if (!HasText(check.ratio))
            continue;
        if (Known(check.angle))
            return Refuse(kAngleOrRatio, check.ratio);
        if (!ReadBox(check.ratio))
            return false;
        const double value = values[check.ratio];
        if (!(value > 0) || (check.belowOne && !(value < 1)))
            return Refuse(check.message, check.ratio);
    }
    // Typed angles are rounded: a sum within a hair of the right angle
    // passes (30.1 and 59.9). In radians the sum with π/2 must reach π to
    // two decimals, as 0.5 and 1.07 do.
    if (Known(AngleA) && Known(AngleB)) {
        const double sum = values[AngleA] + values[AngleB];
        if (radians) {
            if (static_cast<int>((sum + 1.570795) * 100.0) != 314)
                return Refuse(kAngleSumNotPi, AngleA);
        } else if (std::fabs(sum - 90.0) > 1e-4) {
            return Refuse(kAngleSumNot180, AngleA);
        }
    }
    // The sides of a right triangle: Pythagoras up to rounding, and no leg
    // as long as the hypotenuse.
    if (Known(SideC)) {
        const double c = values[SideC];
        if (Known(SideA) && Known(SideB)) {
            const double a = values[SideA];
            const double b = values[SideB];
            if (std::fabs(c * c - a * a - b * b) > 1e-6 * c * c)
                return Refuse(kValuesIncorrect, NoQuantity);
        }
        for (const Quantity leg : {SideA, SideB})
            if (Known(leg) && !(values[leg] < c))
                return Refuse(kValuesIncorrect, NoQuantity);
    }
    return true;
}

// --- The cases of the first press -------------------------------------------------------

namespace {

int CountKnown(const Wizard &wizard, std::initializer_list<Wizard::Quantity> quantities)
{
    int count = 0;
    for (const Wizard::Quantity quantity : quantities)
        count += wizard.Known(quantity) ? 1 : 0;
    return count;
}

} // namespace

bool WizardGeometryTrigonometryRightTriangles::NoValueEntered() const
{
    for (int quantity = 0; quantity < QuantityCount; ++quantity)
        if (HasText(static_cast<Quantity>(quantity)))
            return false;
    return true;
}

bool WizardGeometryTrigonometryRightTriangles::OnlyOneAngleGiven() const
{
    return CountKnown(*this, {AngleA, AngleB}) == 1 &&
           CountKnown(*this, {SideA, SideB, SideC}) == 0;
}

bool WizardGeometryTrigonometryRightTriangles::OnlyTwoSidesGiven() const
{
    return CountKnown(*this, {SideA, SideB, SideC}) == 2;
}

bool WizardGeometryTrigonometryRightTriangles::OneSideTwoAnglesGiven() const
{
    return CountKnown(*this, {SideA, SideB, SideC}) == 1 &&
           CountKnown(*this, {AngleA, AngleB}) == 2;
}

bool WizardGeometryTrigonometryRightTriangles::OneSideOneAngleGiven() const
{
    return CountKnown(*this, {SideA, SideB, SideC}) == 1 &&
           CountKnown(*this, {AngleA, AngleB}) == 1;
}

bool WizardGeometryTrigonometryRightTriangles::RatioAndSideGiven()
{
    // Each ratio with a side of its own definition.
    static const Quantity kPairs[][2] = {
        {SinA, SideC}, {SinA, SideA}, {CosA, SideC}, {CosA, SideB}, {SinB, SideB}, {SinB, SideC},
        {CosB, SideA}, {CosB, SideC}, {TanA, SideA}, {TanA, SideB}, {TanB, SideA}, {TanB, SideB},
    };
    for (const auto &pair : kPairs) {
        if (HasText(pair[0]) && HasText(pair[1]))
            return ReadBox(pair[0]) && ReadBox(pair[1]);
    }
    return false;
}

bool WizardGeometryTrigonometryRightTriangles::OnlyRatioGiven()
{
    for (int ratio = SinA; ratio <= TanB; ++ratio)
        if (HasText(static_cast<Quantity>(ratio)))
            return ReadBox(static_cast<Quantity>(ratio));
    return false;
}

TrigOptions *WizardGeometryTrigonometryRightTriangles::NewPanel()
{
    optionsPanel = new TrigOptions(this, page);
    optionsPanel->SyncFunctionBoxes();
    return optionsPanel;
}

namespace {

// The two sides besides the one given: b and c after a, a and c after b,
// else a and b.
void AddOtherSides(const Wizard &wizard, TrigOptions *panel)
{
    if (wizard.HasText(Wizard::SideA)) {
        panel->Add(Wizard::SideB);
        panel->Add(Wizard::SideC);
    } else if (wizard.HasText(Wizard::SideB)) {
        panel->Add(Wizard::SideA);
        panel->Add(Wizard::SideC);
    } else {
        panel->Add(Wizard::SideA);
        panel->Add(Wizard::SideB);
    }
}

// The angle besides the one given.
void AddOtherAngle(const Wizard &wizard, TrigOptions *panel)
{
    panel->Add(wizard.HasText(Wizard::AngleA) ? Wizard::AngleB : Wizard::AngleA);
}

} // namespace

void WizardGeometryTrigonometryRightTriangles::ShowOptionsForOneAngle()
{
    TrigOptions *panel = NewPanel();
    AddOtherAngle(*this, panel);
    panel->ShowButtons();
}

void WizardGeometryTrigonometryRightTriangles::ShowOptionsForTwoSides()
{
    TrigOptions *panel = NewPanel();
    panel->Add(!HasText(SideA) ? SideA : !HasText(SideB) ? SideB : SideC);
    if (!HasText(AngleA))
        panel->Add(AngleA);
    if (!HasText(AngleB))
        panel->Add(AngleB);
    panel->ShowButtons();
}

void WizardGeometryTrigonometryRightTriangles::ShowOptionsForThreeSides()
{
    TrigOptions *panel = NewPanel();
    if (!HasText(SideA))
        panel->Add(SideA);
    panel->ShowButtons();
}

void WizardGeometryTrigonometryRightTriangles::ShowOptionsForSideAndTwoAngles()
{
    TrigOptions *panel = NewPanel();
    AddOtherSides(*this, panel);
    panel->ShowButtons();
}

void WizardGeometryTrigonometryRightTriangles::ShowOptionsForSideAndAngle()
{
    TrigOptions *panel = NewPanel();
    AddOtherAngle(*this, panel);
    AddOtherSides(*this, panel);
    panel->ShowButtons();
}

void WizardGeometryTrigonometryRightTriangles::ShowOptionsForRatio()
{
    TrigOptions *panel = NewPanel();
    if (!HasText(AngleA))
        panel->Add(AngleA);
    if (!HasText(AngleB))
        panel->Add(AngleB);
    panel->ShowButtons();
}

// --- The solution ------------------------------------------------------------------------------

void WizardGeometryTrigonometryRightTriangles::OkPressed()
{
    if (page)
        page->setFocus();
    // The first refusal ends the press.
    if (!CheckSinA() || !CheckSinB() || !CheckCosA() || !CheckCosB() || !CheckTanA() ||
        !CheckTanB())
        return;
    if (problem->LastIndex() >= 0) {
        RunStepsUntilVisible();
        return;
    }
    const bool busy = page && page->IsBusy();
    bool anyWanted = false;
    for (const bool each : wanted)
        anyWanted = anyWanted || each;
    // A press after the panel (or a loaded worksheet) goes on with the
    // quantities wanted; with none wanted yet the press classifies again.
    if (anyWanted && (solvingStarted || (busy && !solveAll))) {
        if (ReadAndCheckValues()) {
            ComputeNextStep();
            solvingStarted = true;
        }
        return;
    }
    if (busy)
        return;
    solvingStarted = true;
    if (!ReadAndCheckValues())
        return;
    if (page)
        page->setFocus();
    if (NoValueEntered()) {
        if (page)
            page->ShowError(kEnterKnownValues);
    } else if (OnlyOneAngleGiven()) {
        ShowOptionsForOneAngle();
    } else if (OnlyTwoSidesGiven()) {
        ShowOptionsForTwoSides();
    } else if (CountKnown(*this, {SideA, SideB, SideC}) == 3) {
        ShowOptionsForThreeSides();
    } else if (OneSideTwoAnglesGiven()) {
        ShowOptionsForSideAndTwoAngles();
    } else if (OneSideOneAngleGiven()) {
        ShowOptionsForSideAndAngle();
    } else if (RatioAndSideGiven()) {
        optionsPanel = new TrigOptions(this, page);
        optionsPanel->ShowForRatioAndSide();
    } else if (OnlyRatioGiven()) {
        ShowOptionsForRatio();
    } else if (!inputErrorShown && page) {
        page->ShowError(kDataNotSufficient);
    }
}

void WizardGeometryTrigonometryRightTriangles::SimplifyAll()
{
    if (problem->LastIndex() < 0) {
        // The panel's OK builds the rest of the solution.
        solveAll = true;
        OkPressed();
        return;
    }
    WizardObject::SimplifyAll();
}

void WizardGeometryTrigonometryRightTriangles::ComputeNextStep()
{
    const int x = page ? page->leftMargin : 60;
    auto *line = new Tree_Object(x, kFirstLineY, page ? page->style : nullptr, page, nullptr);
    problem->AppendLine(line, true);
    Tree_Object *step = line;
    if (!ComputeFirstWanted(step)) {
        // No route reaches what was asked from what was given: the empty
        // line goes and the wizard starts again from its boxes.
        problem->RemoveLinesFrom(0);
        const bool wasSolveAll = solveAll;
        ResetValues();
        inputsEditable = true;
        if (page) {
            page->ShowError(kDataNotSufficient);
            if (!wasSolveAll)
                page->setFocus();
        }
        return;
    }
    line->Measure();
    if (page) {
        page->setFocus();
        page->UpdateProblem(line);
        page->UpdateContents();
    }
    if (solveAll)
        SimplifyAll();
}

bool WizardGeometryTrigonometryRightTriangles::ComputeFirstWanted(Tree_Object *&line)
{
    using Builder = bool (WizardGeometryTrigonometryRightTriangles::*)(Tree_Object *&);
    // In the order of the quantities.
    static const std::array<Builder, QuantityCount> kBuilders = {
        &Wizard::FindSinA,  &Wizard::FindSinB,   &Wizard::FindCosA,   &Wizard::FindCosB,
        &Wizard::FindTanA,  &Wizard::FindTanB,   &Wizard::FindSideA,  &Wizard::FindSideB,
        &Wizard::FindSideC, &Wizard::FindAngleA, &Wizard::FindAngleB,
    };
    // A quantity whose value a line has given already is done, also when
    // the route that gave it (the angle sum) did not mark it found.
    for (size_t quantity = 0; quantity < kBuilders.size(); ++quantity) {
        if (wanted[quantity] && !found[quantity] && !(values[quantity] > 0) &&
            (this->*kBuilders[quantity])(line))
            return true;
    }
    return false;
}

void WizardGeometryTrigonometryRightTriangles::SimplifyStep(Tree_Object *&line,
                                                            StepContext *context)
{
    if (!line || !line->root)
        return;
    // The known values go in first, one pass of their own.
    if (!SubstituteKnownValues(line, context))
        return;
    context->changed = false;
    // The last pass's result tree is nobody's now.
    problem->SetResultTree(nullptr, true);
    problem->ResetState(true);
    Node_Object *left = line->root->firstChild;
    Node_Object *right = line->root->lastChild;
    if (IsFunction(left) && IsNumber(right)) {
        // f(X) = v: the angle by the inverse function once, else the ratio
        // is found. An angle already known (typed, or found before) is not
        // worked out again from its own ratio.
        if (inverseStepPending && (wanted[AngleA] || wanted[AngleB]) && !AngleOfLineKnown(line)) {
            // A sine or cosine above 1 has no angle: the line stays and the
            // solution ends there.
            if (!ApplyInverseFunction(line, context))
                return;
            inverseStepPending = false;
        } else {
            context->RunOnSubtree(right);
            line->root->done = true;
        }
    } else if (IsFunction(left) && right && (right->type == NodeType::Dive || IsFunction(right))) {
        // f(X) = p / q or f(X) = f(v): the right side is evaluated.
        context->RunOnSubtree(right);
        if (context->changed)
            return;
    } else {
        if (!line->Tidy(line->root))
            return;
        bool cancelled = false;
        if (!problem->ChooseSolveFor(cancelled, line) && cancelled)
            return;
    }
    if (!line->root->done) {
        OwnedNode before = Owned(OwnerlessCopy(line->root));
        Node_Object *result = RunStepPass(*context, line->root);
        if (result != line->root)
            line->root = result;
        if (result && result->type == NodeType::Forest)
            KeepPositiveSolution(line, before.get());
    }
    if (!context->changed) {
        // The line is final: its value is taken, and the next quantity starts here.
        RecordSolvedValue(line);
        ComputeFirstWanted(line);
    }
    ShowAngleInDegrees(line);
}

void WizardGeometryTrigonometryRightTriangles::KeepPositiveSolution(Tree_Object *line,
                                                                    const Node_Object *before)
{
    // The squared equation the list of solutions came from, kept for the
    // explanation while the list is worked on.
    if (!squaredEquation && before && before->type != NodeType::Forest)
        squaredEquation = OwnerlessCopy(before);
    // The list is kept until its first solution reads "c = ...": at the
    // finest visibility the solver works on both sides of each solution
    // first, and taking an unsolved one would start the squaring again.
    Node_Object *first = line->root->firstChild;
    if (!first || first->type != NodeType::Equal || !first->firstChild ||
        first->firstChild->type != NodeType::Literal)
        return;
    line->explanations.clear();
    Node_Object *kept = first->CloneSubtree();
    kept->parent = kept->previous = kept->next = nullptr;
    ReplaceSubtree(line->root, kept);
    auto *step = new WizardGeometryTrigonometryRightTrianglesExplanation(line->root);
    WizardGeometryTrigonometryRightTrianglesExplanation::IsolateSideText(step, squaredEquation);
    line->explanations.emplace_back(step);
    Node_Object::DeleteSubtree(squaredEquation);
    squaredEquation = nullptr;
}

bool WizardGeometryTrigonometryRightTriangles::AngleOfLineKnown(const Tree_Object *line) const
{
    const Node_Object *argument = line->root->firstChild->firstChild;
    if (argument && argument->type == NodeType::Parenthesis)
        argument = argument->firstChild;
    if (!argument || argument->type != NodeType::Literal)
        return false;
    const QString angle = const_cast<Node_Object *>(argument)->String();
    return (angle == QLatin1String("A") && Known(AngleA)) ||
           (angle == QLatin1String("B") && Known(AngleB));
}

void WizardGeometryTrigonometryRightTriangles::SolutionDiscardedByInput()
{
    ResetValues();
}

// --- Names ---------------------------------------------------------------------------------

QString WizardGeometryTrigonometryRightTriangles::FileName(Quantity quantity)
{
    static const char *const names[QuantityCount] = {"sinA", "sinB", "cosA", "cosB", "tanA", "tanB",
                                                     "a",    "b",    "c",    "A",    "B"};
    return quantity >= 0 && quantity < QuantityCount ? QLatin1String(names[quantity]) : QString();
}

QString WizardGeometryTrigonometryRightTriangles::AngleLabel(const QString &angle)
{
    if (angle == QLatin1String("A"))
        return tr("angle <b>A</b>");
    if (angle == QLatin1String("B"))
        return tr("angle <b>B</b>");
    return tr("angle <b>C</b>");
}

QString WizardGeometryTrigonometryRightTriangles::Label(Quantity quantity) const
{
    switch (quantity) {
    case SideA:
        return tr("side <b>a</b>");
    case SideB:
        return tr("side <b>b</b>");
    case SideC:
        return tr("side <b>c</b>");
    case AngleA:
        return AngleLabel(QStringLiteral("A"));
    case AngleB:
        return AngleLabel(QStringLiteral("B"));
    default:
        return QStringLiteral("<b>") + FunctionName(RatioCode(quantity)) + QLatin1Char('(') +
               RatioAngle(quantity) + QStringLiteral(")</b>");
    }
}

QString WizardGeometryTrigonometryRightTriangles::FormLabel(Quantity quantity) const
{
    if (IsRatio(quantity))
        return FunctionName(RatioCode(quantity)) + QLatin1Char(' ') + RatioAngle(quantity);
    return Letter(quantity);
}

QString WizardGeometryTrigonometryRightTriangles::NumberText(Quantity quantity) const
{
    // The digits a number of a line shows: an angle found as 36.8698976
    // goes on as that, not as 36.8699.
    return QString::number(values[quantity], 'g', 9);
}
