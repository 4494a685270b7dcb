// The sum rules: the staged machine of a sum (type Plus).
#include "simplify/SumRules.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationPlus.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/MatrixRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <QString>

#include <cmath>

namespace {
// The last rule stage of the sum machine (the stage after it finishes the machine).
constexpr int kLastSumStage = 15;
constexpr int kNumbersAddedLevel = 2;
} // namespace

Node_Object *SimplifySum(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::Plus, kLastSumStage,
                            [&simplifier](int stage, Node_Object *&sum) {
                                bool changed = false;
                                switch (stage) {
                                case 6: // a·g + b·g → g·(a + b), and the other factoring methods
                                    sum = FactorInSum(simplifier.factoringRules, sum, changed);
                                    break;
                                case 8: // numbers evaluated one level
                                    EvaluateNumbersStage(simplifier, sum, changed);
                                    break;
                                case 14: // [a b] + [c d] → [a + c  b + d]
                                    AddMatrices(simplifier, sum, changed);
                                    break;
                                // The other stages come with the sum family.
                                default:
                                    break;
                                }
                            });
}

void AddNumericalTerms(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed)
{
    StepContext &context = *simplifier.context;
    bool found = false;
    Node_Object *first = IsPlus(sum) ? FindValueChild(sum, found) : nullptr;
    changed = found && IsValue(first->next);
    if (!changed)
        return;
    double total = SignedValue(first);
    Node_Object *end = first->next;
    for (; IsValue(end); end = end->next) {
        total = NumberOperation('+', total, SignedValue(end));
        if (std::isinf(total)) {
            context.problem->PostMessage(kNumericOverflow);
            changed = false;
            return;
        }
    }
    const QString text = QString::number(total, 'g', 9);
    if (text.contains(QLatin1Char('e'))) {
        if (!context.problem->realArithmetic) {
            context.problem->PostMessage(kNumericOverflow);
            changed = false;
            return;
        }
        // Too large for plain digits: the run becomes mantissa·10^e, and
        // the other terms stay beside it.
        RewriteStep step(context, sum, "AddNumericalTerms", kNumbersAddedLevel);
        Node_Object *tree = NumberFromScientific(text, sum->owner);
        const char own = tree->sign;
        while (first->next != end)
            RemoveSubtree(first->next);
        // A run that was the whole sum takes the sum's place and its minus.
        const bool whole = sum->childCount == 1;
        const char outer = whole ? sum->sign : '+';
        ReplaceSubtree(whole ? sum : first, tree);
        tree->sign = (own == '-') != (outer == '-') ? '-' : '+';
        if (whole)
            sum = tree;
        step.Record(tree, [](Explanation &explanation) {
            ExplanationPlus::NumericalTermsAdded(explanation);
        });
        return;
    }
    RewriteStep step(context, sum, "AddNumericalTerms", kNumbersAddedLevel);
    while (first->next != end)
        RemoveSubtree(first->next);
    auto *number = static_cast<Value_Object *>(first);
    number->value = std::fabs(total);
    number->UpdateText();
    number->sign = total < 0.0 ? '-' : '+';
    if (total == 0.0 && sum->childCount == 1)
        sum->sign = '+';
    number->groupNext = nullptr;
    number->done = false;
    step.Record(number, [](Explanation &explanation) {
        ExplanationPlus::NumericalTermsAdded(explanation);
    });
}
