// The unit-conversion wizard: the unit lists and their factors, the form, the solution lines and
// the wizard's life on the page.
#include "wizard/prealgebra/WizardPreAlgebraConvertUnits.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/NodeValues.h"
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

#include <algorithm>
#include <cmath>
#include <numeric>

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

// The size of each unit, in list order, as a whole number of the smallest
// unit its group needs: lengths in micrometres, masses in nanograms, times
// in seconds. They are the definitions (1 inch = 2.54 cm, 1 foot = 12
// inches, 1 yard = 3 feet, 1 mile = 1760 yards, 1 pound = 0.45359237 kg,
// 1 ounce = 1/16 pound), so every factor between two units is exact.
const qint64 kUnitSizes[] = {
    10000LL,         // cm
    304800LL,        // feet
    25400LL,         // inches
    1000000000LL,    // km
    1609344000LL,    // miles
    1000LL,          // mm
    1000000LL,       // m
    914400LL,        // yards
    1000000000LL,    // g
    1000000000000LL, // kg
    1000000LL,       // mg
    28349523125LL,   // ounces
    453592370000LL,  // pounds
    86400LL,         // days
    3600LL,          // hours
    60LL,            // minutes
    1LL,             // seconds
};

// n without its factors 2 and 5, and how many of each it had.
qint64 WithoutTwosAndFives(qint64 n, int &twos, int &fives)
{
    twos = fives = 0;
    for (; n % 2 == 0; n /= 2)
        ++twos;
    for (; n % 5 == 0; n /= 5)
        ++fives;
    return n;
}

// p/q as the decimal text it ends in; q holds no factor but 2 and 5.
QString ExactDecimal(qint64 p, qint64 q)
{
    int twos = 0, fives = 0;
    WithoutTwosAndFives(q, twos, fives);
    const int places = std::max(twos, fives);
    qint64 scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    // p·(10^places / q) is the number with its point moved places right.
    QString digits = QString::number(p * (scale / q));
    if (places == 0)
        return digits;
    if (digits.size() <= places)
        digits = QString(places - digits.size() + 1, QLatin1Char('0')) + digits;
    digits.insert(digits.size() - places, QLatin1Char('.'));
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    return digits;
}

// The factor from one size to another: a decimal when it ends (1.609344),
// else one over a decimal that ends (1 m is 1/0.3048 feet), else the
// fraction itself; never a rounded decimal.
QString ExactFactor(qint64 from, qint64 to)
{
    const qint64 common = std::gcd(from, to);
    const qint64 p = from / common, q = to / common;
    int twos = 0, fives = 0;
    if (WithoutTwosAndFives(q, twos, fives) == 1)
        return ExactDecimal(p, q);
    if (WithoutTwosAndFives(p, twos, fives) == 1)
        return QStringLiteral("1/") + ExactDecimal(q, p);
    return QString::number(p) + QLatin1Char('/') + QString::number(q);
}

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
    return ExactFactor(kUnitSizes[from - 1], kUnitSizes[to - 1]);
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
    // A factor 1/0.3048 is the fraction it is written as.
    SetExpression(line,
                  Product(line, {SignedNumber(quantity, line), StringToNode(factorText, line)}));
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
    // The quantity with its unit is the end of the solution: the step
    // engine would take 1·yard for the product of 1 and a variable.
    Node_Object *root = step->root;
    if (root->type == NodeType::Multiply && root->childCount == 2 &&
        root->lastChild->type == NodeType::Literal) {
        context->changed = false;
        return;
    }
    // A factor such as 1/453592.37 is smaller than a number is written
    // without an exponent, which the evaluation refuses as an overflow: the
    // product then comes to its value at once.
    const bool tinyFactor = root->type == NodeType::Multiply &&
                            root->lastChild->type == NodeType::Dive &&
                            WrittenWithExponent(root->lastChild->EvaluateSigned(QString(), 0.0));
    // The product is evaluated in real arithmetic, whatever the problem's
    // setting; a trial pass stays without explanations.
    WizardSolveOptions evaluation;
    evaluation.numeric = true;
    evaluation.explain = context->explain;
    context->changed =
        !tinyFactor && ProblemCommands(*context->problem).SolveWizardLine(step, evaluation);
    if (!context->changed && !IsNumber(step->root) &&
        !Node_Object::ContainsType(step->root, NodeType::Literal)) {
        const double value = step->root->EvaluateSigned(QString(), 0.0);
        if (std::isfinite(value)) {
            Node_Object *number = ConicTrees::SignedNumber(value, step);
            const char sign = number->sign;
            ConicTrees::SetExpression(step, number);
            step->root->sign = sign;
            context->changed = true;
            return;
        }
    }
    // The number the product came to is a quantity of the to-unit: the
    // last line says which (5.632704 km).
    if (!context->changed && IsNumber(step->root)) {
        const QString unit = ResultUnit(step->root->EvaluateSigned(QString(), 0.0));
        if (!unit.isEmpty()) {
            using namespace ConicTrees;
            Node_Object *number = step->root;
            step->root = nullptr;
            const char sign = number->sign;
            number->sign = '+';
            Node_Object *quantity = Product(step, {number, Letter(unit, step)});
            quantity->sign = sign;
            SetExpression(step, quantity);
            context->changed = true;
        }
    }
}

QString WizardPreAlgebraConvertUnits::ResultUnit(double value) const
{
    // "kilometers (km)" gives its symbol km; a name without one is written
    // out, in the singular for exactly one (1 foot).
    const QString name = toCombo->currentText();
    const int open = name.indexOf(QStringLiteral(" ("));
    if (open >= 0 && name.endsWith(QLatin1Char(')')))
        return name.mid(open + 2, name.size() - open - 3);
    if (toIndex <= 0)
        return QString();
    return std::fabs(value) == 1.0 ? WizardPreAlgebraConvertUnitsExplanation::SingularUnitName(name)
                                   : name;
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
