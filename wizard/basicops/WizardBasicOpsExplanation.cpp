// The explanation records of the column-arithmetic wizards, the names of their columns, and the
// printed opening and final texts of each operation.
#include "wizard/basicops/WizardBasicOpsExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "wizard/basicops/WizardBasicOpsAddNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersExplanation.h"

namespace {

bool HasPointCell(const BasicOpsSteps &steps)
{
    if (steps.empty())
        return false;
    const BasicOpsStep &opening = steps.front();
    return HasDecimalPoint(opening.first) || HasDecimalPoint(opening.second);
}

bool IsRepeat(BasicOpsSteps::const_iterator step)
{
    return step->subKind == BasicOpsSubKind::CarryRepeat;
}

// Counting the columns a decimal step stands left of: the steps after it
// up to the first integer column, repeats not counted.
int DecimalPosition(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step)
{
    int n = 0;
    auto it = step;
    while (it != steps.end()) {
        ++it;
        if (it == steps.end())
            break;
        ++n;
        if (IsRepeat(it)) {
            ++it;
            if (it == steps.end())
                break;
        }
        if (it->kind == BasicOpsKind::IntegerColumn)
            break;
    }
    return n;
}

// Counting the columns an integer step stands left of: the steps before it
// back to the last decimal column or the list's first step, repeats not
// counted.
int IntegerPosition(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step)
{
    int n = 0;
    auto it = step;
    while (it != steps.begin()) {
        --it;
        ++n;
        if (IsRepeat(it) && it != steps.begin())
            --it;
        if (it->kind == BasicOpsKind::DecimalColumn)
            break;
    }
    return n;
}

// The operation's own class writes the paragraph, in its translation context.
template <class Texts>
void FillPrinted(const BasicOpsSteps &steps, int which, WizardBasicOpsExplanation *explanation)
{
    Texts texts;
    texts.html = explanation->html;
    texts.SetPrintedText(steps, which);
    explanation->html = texts.html;
}

} // namespace

WizardBasicOpsExplanation::WizardBasicOpsExplanation() : Explanation(nullptr) {}

WizardBasicOpsExplanation::~WizardBasicOpsExplanation() = default;

QString WizardBasicOpsExplanation::Red(const QString &text)
{
    return QStringLiteral("<font color=#d10000><b>") + text + QStringLiteral("</b></font>");
}

QString WizardBasicOpsExplanation::Centre(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

QString ColumnPhraseByKind(int kind, int n, bool pointFlag)
{
    if (kind == BasicOpsKind::DecimalColumn)
        return ExplanationGeneral::DecimalPlaceColumn(n);
    return ExplanationGeneral::PlaceValueColumn(n, pointFlag);
}

void ColumnLeftOf(int kind, int n, int &leftKind, int &leftN)
{
    if (kind != BasicOpsKind::DecimalColumn) {
        leftKind = kind;
        leftN = n + 1;
    } else if (n >= 2) {
        leftKind = kind;
        leftN = n - 1;
    } else {
        leftKind = BasicOpsKind::IntegerColumn;
        leftN = 1;
    }
}

QString StepColumnPhrase(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step, int *n,
                         bool *pointFlag)
{
    const bool point = HasPointCell(steps);
    int position = 0;
    int kind = 0;
    if (step != steps.end()) {
        // A repeat writes the carry of the column before it.
        if (IsRepeat(step) && step != steps.begin())
            --step;
        kind = step->kind;
        if (kind == BasicOpsKind::DecimalColumn)
            position = DecimalPosition(steps, step);
        else if (kind == BasicOpsKind::IntegerColumn)
            position = IntegerPosition(steps, step);
    }
    if (n)
        *n = position;
    if (pointFlag)
        *pointFlag = point;
    return ColumnPhraseByKind(kind, position, point);
}

void BuildPrintedExplanation(char letter, const BasicOpsSteps &steps, int which,
                             WizardBasicOpsExplanation *explanation)
{
    if (!explanation)
        return;
    switch (letter) {
    case 'S':
        FillPrinted<WizardBasicOpsAddNumbersExplanation>(steps, which, explanation);
        break;
    case 'R':
        FillPrinted<WizardBasicOpsSubtractNumbersExplanation>(steps, which, explanation);
        break;
    case 'M':
        FillPrinted<WizardBasicOpsMultiplyNumbersExplanation>(steps, which, explanation);
        break;
    case 'D':
        FillPrinted<WizardBasicOpsDivideNumbersExplanation>(steps, which, explanation);
        break;
    default:
        break;
    }
}
