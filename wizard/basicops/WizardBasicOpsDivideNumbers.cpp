// "Divide numbers": its titles, the precision box, its steps applied to the table, the result
// line and the worksheet element with the precision.
#include "wizard/basicops/WizardBasicOpsDivideNumbers.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbersSolver.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbersTable.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDomElement>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

const int kFirstPrecision = 2;
const int kMaxPrecision = 10;
const int kInputRowY = 200;
// The precision box: as wide as two digits and a button, beside the
// option label, whose characters are taken as 12 pixels each; a label
// that the font makes longer keeps the box a blank further right.
const int kPrecisionBoxWidth = 40;
const int kPrecisionBoxHeight = 25;
const int kPrecisionBoxY = 125;
const int kLabelCharacterWidth = 12;
// The result line stands this far below the table, at the boxes' left edge.
const int kResultGap = 70;
const int kResultLeft = 100;
// The page grows this far right of the table as steps appear.
const int kTableMargin = 10;

// The digits and the point as written, zeros and all: 4.00, 0.00.
QString WrittenText(const DigitList &cells)
{
    QString text;
    for (const DigitCell &cell : cells) {
        if (cell.kind == DigitCell::Digit)
            text += QString::number(cell.value);
        else if (cell.kind == DigitCell::Point)
            text += QLatin1Char('.');
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

bool IsSingleZero(const DigitList &cells)
{
    return cells.size() == 1 && cells.front().kind == DigitCell::Digit && cells.front().value == 0;
}

// What the division differs in: its titles, prompt, signs and letter.
const ColumnOperation kDivision = {
    "WizardBasicOpsDivideNumbers",
    QT_TRANSLATE_NOOP3("WizardBasicOpsDivideNumbers", "Divide numbers",
                       "NOTE: Title of the wizard."),
    QT_TRANSLATE_NOOP3(
        "WizardBasicOpsDivideNumbers", "Enter the dividend and the divisor",
        "NOTE: Sub-title of the wizard. 'Enter' is in imperative mood, and should be "
        "translated accordingly."),
    "/",
    "/",
    "/:",
    NodeType::Divide,
    'D'};

} // namespace

WizardBasicOpsDivideNumbers::WizardBasicOpsDivideNumbers(WizardType topic, Paper *page,
                                                         Data *problem)
    : WizardBasicOps(page, topic, problem, kDivision)
{
    InitSteps();
    CreatePrecisionBox();
    ResetInputs();
    precision = kFirstPrecision;
    CreateInputBoxes();
    // The dividend is typed first; Tab goes on to the divisor, then to the
    // decimal places.
    if (precisionBox)
        AddToFocusChain(precisionBox);
    SetSolveActionsEnabled(false);
}

WizardBasicOpsDivideNumbers::~WizardBasicOpsDivideNumbers() = default;

QString WizardBasicOpsDivideNumbers::getTranslatedTopic(WizardType)
{
    return kDivision.TranslatedTitle();
}

QString WizardBasicOpsDivideNumbers::getOriginalTopic(WizardType)
{
    return kDivision.OriginalTitle();
}

// --- The form -----------------------------------------------------------------------

QString WizardBasicOpsDivideNumbers::OptionLabel() const
{
    return tr("Number of decimal places:");
}

QString WizardBasicOpsDivideNumbers::OptionValueText() const
{
    return QString::number(precision);
}

int WizardBasicOpsDivideNumbers::InputRowY() const
{
    return kInputRowY;
}

void WizardBasicOpsDivideNumbers::CreatePrecisionBox()
{
    if (!page)
        return;
    precisionBox = new QComboBox(page->viewport());
    precisionBox->setEditable(false);
    precisionBox->setFixedSize(kPrecisionBoxWidth, kPrecisionBoxHeight);
    for (int places = 0; places <= kMaxPrecision; ++places)
        precisionBox->addItem(QString::number(places));
    precisionBox->setCurrentIndex(kFirstPrecision);
    precisionBox->setEnabled(true);
    connect(precisionBox, QOverload<int>::of(&QComboBox::activated), this,
            &WizardBasicOpsDivideNumbers::PrecisionChanged);
    ResetWidgetPos();
    precisionBox->show();
}

void WizardBasicOpsDivideNumbers::ResetWidgetPos()
{
    WizardBasicOps::ResetWidgetPos();
    if (page && precisionBox)
        page->AddChild(precisionBox, PrecisionBoxX(), kPrecisionBoxY);
}

int WizardBasicOpsDivideNumbers::PrecisionBoxX() const
{
    return std::max(kLabelCharacterWidth * int(OptionLabel().size()), AfterOptionLabel());
}

void WizardBasicOpsDivideNumbers::RestorePrecisionBox()
{
    if (precisionBox)
        precisionBox->setCurrentIndex(precision);
}

void WizardBasicOpsDivideNumbers::ResetInputs()
{
    WizardBasicOps::ResetInputs();
    if (precisionBox)
        precisionBox->setEnabled(true);
}

void WizardBasicOpsDivideNumbers::InitSteps()
{
    ResetStepState(std::make_unique<WizardBasicOpsDivideNumbersSolver>(), false);
}

WizardBasicOpsDivideNumbersTable *WizardBasicOpsDivideNumbers::DivideTable() const
{
    return static_cast<WizardBasicOpsDivideNumbersTable *>(table.get());
}

// --- Applying steps ------------------------------------------------------------------

void WizardBasicOpsDivideNumbers::ApplyCurrentStep()
{
    if (!table) {
        if (!PrepareSteps())
            return;
        // Measured once on the finished table, so that nothing moves while
        // the steps appear one by one.
        auto divideTable = std::make_unique<WizardBasicOpsDivideNumbersTable>(page);
        for (auto step = steps.cbegin(); step != steps.cend(); ++step)
            divideTable->ApplyStep(steps, step);
        divideTable->MeasureCells();
        divideTable->DeleteCells();
        table = std::move(divideTable);
    }
    if (current == steps.end())
        return;
    WizardBasicOpsDivideNumbersTable *divideTable = DivideTable();
    if (divideTable->ApplyStep(steps, current)) {
        ScrollToPoint(divideTable->left + divideTable->Width() + kTableMargin,
                      divideTable->top + divideTable->UsedHeight());
        divideTable->Layout();
    }
    ApplyOpeningOrResult(*current);
    ++current;
    if (page)
        page->UpdateContents();
}

QString WizardBasicOpsDivideNumbers::SolveOperands()
{
    auto *divider = static_cast<WizardBasicOpsDivideNumbersSolver *>(solver.get());
    divider->precision = precision;
    if (divider->Solve(firstOperand->text(), secondOperand->text(), steps) == 1)
        return tr("Cannot divide by zero.");
    return QString();
}

Tree_Object *WizardBasicOpsDivideNumbers::MakeResultLine(const BasicOpsStep &step)
{
    const QString divisor = secondOperand ? secondOperand->text() : QString();
    auto *dividend = new Value_Object(firstOperand ? firstOperand->text() : QString(), nullptr);
    auto *quotient = new Value_Object(WrittenText(step.result), nullptr);
    if (IsSingleZero(step.moreCells))
        return NewEquationLine(dividend, new Value_Object(divisor, nullptr), quotient);
    // The remainder over the divisor, also when it is zero written with
    // decimals: the places say how far the division went.
    auto *sum = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, nullptr);
    Node_Object::InsertChildAfter(quotient, sum, nullptr);
    Node_Object *rest = NewOperatorNode(nullptr);
    auto *remainder = new Value_Object(WrittenText(step.moreCells), nullptr);
    Node_Object::InsertChildAfter(remainder, rest, nullptr);
    Node_Object::InsertChildAfter(new Value_Object(divisor, nullptr), rest, remainder);
    Node_Object::InsertChildAfter(rest, sum, quotient);
    return NewEquationLine(dividend, new Value_Object(divisor, nullptr), sum);
}

void WizardBasicOpsDivideNumbers::AppendResultLine(const BasicOpsStep &step)
{
    if (!page)
        return;
    PlaceResultLine(MakeResultLine(step), kResultLeft,
                    table ? table->top + DivideTable()->UsedHeight() + kResultGap : 0);
}

// --- The number of decimal places -----------------------------------------------------

void WizardBasicOpsDivideNumbers::PrecisionChanged(int places)
{
    if (places == precision || places < 0 || places > kMaxPrecision)
        return;
    const bool resultWritten = problem->FirstLine() != nullptr;
    if (!table && !resultWritten) {
        precision = places;
        return;
    }
    if (!resultWritten || places < precision) {
        // A division under way, or fewer places than the result has: the
        // solution goes.
        if (!Paper::AskYesNo(page, kLoseOldProblem)) {
            RestorePrecisionBox();
            return;
        }
        ResetInputs();
        precision = places;
        return;
    }
    if (!table) {
        precision = places;
        return;
    }
    if (!Paper::AskYesNo(page, kChangeDecimalPlaces)) {
        RestorePrecisionBox();
        return;
    }
    // More places after the result: divide again and show the steps up to
    // the last difference shown; the result line comes with the places.
    precision = places;
    const int shown = std::max(0, AppliedSteps() - 1);
    ClearSteps(false);
    InitSteps();
    ReplaySteps(shown);
    SetSolveActionsEnabled(true);
    if (page)
        page->UpdateContents();
}

// --- The worksheet file --------------------------------------------------------------

void WizardBasicOpsDivideNumbers::WriteXml(QDomDocument &document, QDomElement &element)
{
    WizardBasicOps::WriteXml(document, element);
    QDomElement values = element.lastChildElement(QStringLiteral("values"));
    if (!values.isNull())
        values.setAttribute(QStringLiteral("precision"), precision);
}

void WizardBasicOpsDivideNumbers::ReadXml(const QDomElement &element)
{
    // Worksheets saved without it divided at the first precision.
    bool number = false;
    const int places = element.firstChildElement(QStringLiteral("values"))
                           .attribute(QStringLiteral("precision"))
                           .toInt(&number);
    precision = number && places >= 0 && places <= kMaxPrecision ? places : kFirstPrecision;
    RestorePrecisionBox();
    WizardBasicOps::ReadXml(element);
}
