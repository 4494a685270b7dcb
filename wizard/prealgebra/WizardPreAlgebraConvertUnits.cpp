// The unit-conversion wizard: the unit lists and their factors, the form, the solution lines and
// the wizard's life on the page.
#include "wizard/prealgebra/WizardPreAlgebraConvertUnits.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "wizard/InputBox.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/ConicTrees.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/prealgebra/PreAlgebraLifecycle.h"
#include "wizard/prealgebra/WizardPreAlgebraConvertUnitsExplanation.h"

#include <QComboBox>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace {

const int kFirstLineY = 200;

// From-list positions, in the list's order.
const char *const kUnitNames[] = {
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "centimeters (cm)"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "feet"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "inches"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "kilometers (km)"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "miles"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "millimeters (mm)"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "meters (m)"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "yards"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "grams (g)"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "kilograms (kg)"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "milligrams (mg)"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "ounces"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "pounds"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "days"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "hours (h)"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "minutes (min)"),
    QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnits", "seconds (s)"),
};

// The factors within each group, row the from-unit and column the
// to-unit, in list order. They are the texts the solution line shows, kept
// as coarse as they are (cm to inches 0.39) so that the lines a worksheet
// holds stay the same.
const char *const kLength[8][8] = {
    // cm, feet, inches, km, miles, mm, m, yards
    {"", "0.0328", "0.39", "0.00001", "0.000006", "10", "0.01", "0.0109"},
    {"30.48", "", "12", "0.000304", "0.000189", "304.8", "0.3048", "0.3333"},
    {"2.54", "0.0833", "", "0.000025", "0.000015", "25.4", "0.0254", "0.02778"},
    {"100000", "3280.8399", "39370.0787", "", "0.62137", "1000000", "1000", "1093.6133"},
    {"160934.4", "5280", "63360", "1.6093", "", "1609344", "1609.344", "1760"},
    {"0.1", "0.00328", "0.03937", "0.000001", "0.000000621", "", "0.001", "0.00109"},
    {"100", "3.2808", "39.37", "0.001", "0.000621", "1000", "", "1.0936"},
    {"91.44", "3", "36", "0.000914", "0.000568", "914.4", "0.9144", ""},
};
const char *const kMass[5][5] = {
    // g, kg, mg, ounces, pounds
    {"", "0.001", "1000", "0.03527", "0.0022"},
    {"1000", "", "1000000", "35.27", "2.2046"},
    {"0.001", "0.000001", "", "0.000035", "0.000002"},
    {"28.3495", "0.0283", "28349.523", "", "0.0625"},
    {"453.592", "0.453592", "453592.37", "16", ""},
};
const char *const kTime[4][4] = {
    // days, hours, minutes, seconds
    {"", "24", "1440", "86400"},
    {"0.04167", "", "60", "3600"},
    {"0.000694", "0.0167", "", "60"},
    {"0.000012", "0.000278", "0.0167", ""},
};

const int kLengthFirst = 1, kMassFirst = 9, kTimeFirst = 14;

// The list's Select item: no unit chosen.
QString SelectItem()
{
    return QStringLiteral(" - ") +
           WizardPreAlgebraConvertUnits::tr(
               "Select", "NOTE: this is the first option in the units comboBox that indicates "
                         "that the user must select a unit.") +
           QStringLiteral(" - ");
}

} // namespace

WizardPreAlgebraConvertUnits::WizardPreAlgebraConvertUnits(WizardType topic, Paper *page,
                                                           Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateWidgets();
}

WizardPreAlgebraConvertUnits::WizardPreAlgebraConvertUnits(WizardType topic, WizardData *data,
                                                           Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateWidgets();
    if (data) {
        if (!data->values.isEmpty())
            valueBox->setText(data->values.first());
        delete data;
    }
}

WizardPreAlgebraConvertUnits::~WizardPreAlgebraConvertUnits()
{
    delete valueBox;
    delete fromCombo;
    delete toCombo;
}

// --- The lists -----------------------------------------------------------------------------------

const char *WizardPreAlgebraConvertUnits::UnitName(int unit)
{
    return unit >= 1 && unit <= kUnitCount ? kUnitNames[unit - 1] : "";
}

int WizardPreAlgebraConvertUnits::GroupFirst(int unit)
{
    if (unit >= kTimeFirst && unit <= kUnitCount)
        return kTimeFirst;
    if (unit >= kMassFirst && unit < kTimeFirst)
        return kMassFirst;
    if (unit >= kLengthFirst && unit < kMassFirst)
        return kLengthFirst;
    return 0;
}

int WizardPreAlgebraConvertUnits::GroupLast(int unit)
{
    switch (GroupFirst(unit)) {
    case kLengthFirst:
        return kMassFirst - 1;
    case kMassFirst:
        return kTimeFirst - 1;
    case kTimeFirst:
        return kUnitCount;
    default:
        return -1;
    }
}

int WizardPreAlgebraConvertUnits::ToUnit(int from, int to)
{
    if (to < 1)
        return 0;
    // The group's units in order, the from-unit left out.
    int position = 0;
    for (int unit = GroupFirst(from); unit >= 1 && unit <= GroupLast(from); ++unit) {
        if (unit == from)
            continue;
        if (++position == to)
            return unit;
    }
    return 0;
}

QString WizardPreAlgebraConvertUnits::Factor(int from, int to)
{
    const int first = GroupFirst(from);
    if (first == 0 || GroupFirst(to) != first || from == to)
        return QString();
    const int row = from - first, column = to - first;
    switch (first) {
    case kLengthFirst:
        return QLatin1String(kLength[row][column]);
    case kMassFirst:
        return QLatin1String(kMass[row][column]);
    default:
        return QLatin1String(kTime[row][column]);
    }
}

void WizardPreAlgebraConvertUnits::FillFromList()
{
    fromCombo->addItem(SelectItem());
    for (int unit = 1; unit <= kUnitCount; ++unit)
        fromCombo->addItem(tr(UnitName(unit)));
}

void WizardPreAlgebraConvertUnits::FillToList(int from)
{
    if (GroupFirst(from) == 0) {
        toCombo->setEnabled(false);
    } else {
        while (toCombo->count() > 1)
            toCombo->removeItem(toCombo->count() - 1);
        for (int unit = GroupFirst(from); unit <= GroupLast(from); ++unit)
            if (unit != from)
                toCombo->addItem(tr(UnitName(unit)));
        toCombo->setEnabled(true);
    }
    if (page)
        page->UpdateContents();
}

// --- The form ------------------------------------------------------------------------------------

void WizardPreAlgebraConvertUnits::CreateWidgets()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    fromCombo = new QComboBox(viewport);
    toCombo = new QComboBox(viewport);
    for (QComboBox *combo : {fromCombo, toCombo}) {
        combo->setEditable(false);
        combo->resize(150, 25);
        combo->show();
    }
    toCombo->addItem(SelectItem());
    toCombo->setEnabled(false);
    valueBox = new InputBox(this, viewport, true);
    FillFromList();
    connect(fromCombo, QOverload<int>::of(&QComboBox::activated), this,
            &WizardPreAlgebraConvertUnits::FromChanged);
    connect(toCombo, QOverload<int>::of(&QComboBox::activated), this,
            &WizardPreAlgebraConvertUnits::ToChanged);
    if (page) {
        page->AddChild(valueBox, 200, 125 - valueBox->height());
        page->AddChild(fromCombo, 300, 125 - fromCombo->height());
        page->AddChild(toCombo, 500, 125 - toCombo->height());
    }
    AddToFocusChain(valueBox);
    AddToFocusChain(fromCombo);
    AddToFocusChain(toCombo);
    GeometryForm::UpdateSolveActions(this, false);
}

QList<InputBox *> WizardPreAlgebraConvertUnits::Boxes() const
{
    return {valueBox};
}

void WizardPreAlgebraConvertUnits::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(GeometryForm::FormColour());
    GeometryForm::PaintTitle(this, painter);
    DrawIndexedName(ConvertLabel(), 0, painter, QPoint(100, 120));
    DrawIndexedName(ToLabel(), 0, painter, QPoint(470, 120));
    painter->restore();
}

QString WizardPreAlgebraConvertUnits::ConvertLabel()
{
    return tr("Convert", "NOTE: label placed before the first unit ('Convert' .... 'to' ....).");
}

QString WizardPreAlgebraConvertUnits::ToLabel()
{
    return tr("to", "NOTE: label placed between the first and second units ('Convert' .... 'to' "
                    "....).");
}

void WizardPreAlgebraConvertUnits::Refresh()
{
    const bool complete = !valueBox->text().isEmpty() && fromCombo->isEnabled() &&
                          toCombo->isEnabled() && toIndex > 0 && fromIndex > 0;
    GeometryForm::UpdateSolveActions(this, complete);
}

void WizardPreAlgebraConvertUnits::FromChanged(int position)
{
    if (HasSolution()) {
        if (!Paper::AskYesNo(page, kLoseOldProblem)) {
            fromCombo->setCurrentIndex(fromIndex);
            if (page)
                page->setFocus();
            return;
        }
        ClearSolution();
        if (page)
            page->UpdateContents();
        // A to-unit the new list still offers stays chosen.
        const QString chosen = toCombo->currentText();
        fromIndex = position;
        FillToList(position);
        const int kept = toIndex > 0 ? toCombo->findText(chosen) : -1;
        toIndex = kept > 0 ? kept : 0;
        toCombo->setCurrentIndex(toIndex);
    } else {
        fromIndex = position;
        FillToList(position);
        if (toIndex >= toCombo->count())
            toIndex = 0;
        toCombo->setCurrentIndex(toIndex);
    }
    if (page)
        page->setFocus();
    Refresh();
}

void WizardPreAlgebraConvertUnits::ToChanged(int position)
{
    if (HasSolution()) {
        if (!Paper::AskYesNo(page, kLoseOldProblem)) {
            toCombo->setCurrentIndex(toIndex);
        } else {
            ClearSolution();
            if (page)
                page->UpdateContents();
            toIndex = position;
            Refresh();
        }
    } else {
        toIndex = position;
        // The conversion is only solved: graphing and checking stay off.
        const bool complete = position != 0 && !valueBox->text().isEmpty();
        GeometryForm::UpdateSolveActions(this, complete);
        if (complete && page && page->mainWindow)
            page->mainWindow->SetManipulateEnabled(false);
    }
    if (page) {
        page->setFocus();
        page->UpdateContents();
    }
}

// --- Commands and lines --------------------------------------------------------------------------

bool WizardPreAlgebraConvertUnits::QuantityIsNumeric() const
{
    // A decimal, or a fraction of two, as a box lets them be typed.
    static const QRegularExpression number(
        QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)(/-?(\\d+\\.?\\d*|\\.\\d+))?$"));
    const QString text = valueBox->text();
    return number.match(text).hasMatch() && std::isfinite(StringToDouble(text));
}

void WizardPreAlgebraConvertUnits::OkPressed()
{
    PreAlgebraLifecycle::SolveOrReplay(this, savedLines, [this]() { Solve(); });
}

void WizardPreAlgebraConvertUnits::Solve()
{
    if (HasSolution()) {
        RunConversionSteps();
    } else if (!QuantityIsNumeric()) {
        // An empty or unreadable quantity (from a file) is no 0.
        GeometryForm::Refuse(this, kOnlyNumericValues, valueBox);
        return;
    } else {
        LookUpFactor();
    }
    if (page)
        page->setFocus();
}

void WizardPreAlgebraConvertUnits::LookUpFactor()
{
    if (GroupFirst(fromIndex) == 0) {
        toCombo->setEnabled(false);
        return;
    }
    factorText = Factor(fromIndex, ToUnit(fromIndex, toIndex));
    // Without a to-unit there is nothing to convert into.
    if (factorText.isEmpty())
        return;
    AppendConversionStep();
}

void WizardPreAlgebraConvertUnits::AppendConversionStep()
{
    if (!page)
        return;
    using namespace ConicTrees;
    const double quantity = StringToDouble(valueBox->text());
    auto *line = new Tree_Object(page->leftMargin, kFirstLineY, page->style, page, nullptr);
    SetExpression(line, Product(line, {SignedNumber(quantity, line), Number(factorText, line)}));
    AddConversionExplanation(line);
    GeometryForm::AppendFirstLine(this, line);
    page->UpdateContents();
}

void WizardPreAlgebraConvertUnits::RunConversionSteps()
{
    RunStepsToEnd(this, false);
}

void WizardPreAlgebraConvertUnits::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    if (!step || !step->root)
        return;
    // The product is evaluated in real arithmetic, whatever the problem's
    // setting; a trial pass stays without explanations.
    WizardSolveOptions evaluation;
    evaluation.numeric = true;
    evaluation.explain = context->explain;
    context->changed = ProblemCommands(*context->problem).SolveWizardLine(step, evaluation);
}

void WizardPreAlgebraConvertUnits::AddConversionExplanation(Tree_Object *line)
{
    auto *step = new WizardPreAlgebraConvertUnitsExplanation(line->root);
    step->SetText(fromCombo->currentText(), toCombo->currentText(), valueBox->text(), factorText);
    line->explanations.emplace_back(step);
}

bool WizardPreAlgebraConvertUnits::ExplanationNeeded()
{
    return problem->currentIndex == 0;
}

// --- Lifecycle -----------------------------------------------------------------------------------

WizardData *WizardPreAlgebraConvertUnits::CreateWizardData()
{
    auto *data = new WizardData(topic);
    WizardData::AddValue(data, valueBox->text());
    return data;
}

void WizardPreAlgebraConvertUnits::SetSolved(bool solved)
{
    if (!solved)
        inputsEditable = true;
}

void WizardPreAlgebraConvertUnits::ClearWorksheet()
{
    problem->RemoveLinesFrom(0);
    SetSolved(false);
    valueBox->clear();
    fromCombo->setCurrentIndex(0);
    toCombo->setCurrentIndex(0);
    fromIndex = 0;
    toIndex = 0;
    Refresh();
    GeometryForm::FocusBox(this, valueBox);
}

bool WizardPreAlgebraConvertUnits::ChangeVisibility()
{
    return PreAlgebraLifecycle::DropSolutionIfAgreed(this, kVisibilityResolve);
}

bool WizardPreAlgebraConvertUnits::AllowSolutionChange()
{
    return PreAlgebraLifecycle::DropSolutionIfAgreed(this, kLoseOldProblem);
}
