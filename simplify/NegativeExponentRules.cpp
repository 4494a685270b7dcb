// Negative exponents made positive: a power with a negative exponent, or an exponent with negative
// terms, written as a fraction.
#include "simplify/NegativeExponentRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationPower.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/PowerForms.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <vector>

namespace {
constexpr int kNegativeExponentLevel = 3;

// The exponent as the rule reads it: a bracket with the sign '+' is looked into.
Node_Object *ExponentOf(Node_Object *power)
{
    Node_Object *exponent = power->lastChild;
    if (IsParenthesis(exponent) && exponent->sign == '+' && exponent->childCount == 1)
        return exponent->firstChild;
    return exponent;
}

// The bracket around the exponent goes; its content keeps its sign.
void DropExponentBracket(Node_Object *power)
{
    Node_Object *exponent = power->lastChild;
    if (IsParenthesis(exponent) && exponent->sign == '+' && exponent->childCount == 1)
        ReplaceSubtree(exponent, Unlinked(exponent->firstChild));
}

} // namespace

void ReciprocalOfPower(Node_Object *&power)
{
    Tree_Object *line = power->owner;
    auto *fraction = new Dive_Object(line);
    MoveUnder(power, fraction);
    AppendChild(fraction, new Value_Object(1.0, line));
    AppendChild(fraction, power);
    power->lastChild->sign = '+';
    power = fraction;
}

void NegativeExponentRule(NodeSimplifier &simplifier, Node_Object *&power, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    if (context.purpose == StepPurpose::KeepNegativeExponents ||
        context.purpose == StepPurpose::KeepExponentsAndPowers)
        return;
    if (!IsPower(power) || !power->firstChild || power->firstChild == power->lastChild)
        return;
    Node_Object *exponent = ExponentOf(power);
    Tree_Object *line = power->owner;

    // A sum with a minus of its own, 2^(−(−2x + 2)), is one negative
    // exponent as a whole: its terms' signs say nothing without it.
    if (!IsPlus(exponent) || exponent->sign == '-') {
        if (exponent->sign != '-')
            return;
        // A^(-B) → 1/A^B
        RewriteStep step(context, power, "NegativeExponent", kNegativeExponentLevel);
        DropExponentBracket(power);
        ReciprocalOfPower(power);
        step.Record(power, [](Explanation &explanation) {
            ExplanationPower::NegativeExponent(explanation);
        });
        changed = true;
        return;
    }

    // An exponent of numbers adds up to one number first: split, the
    // x^(2^2/3)/x^(2/3) of x^(2^2/3 - 2/3) is divided back into it.
    if (IsNumericTree(exponent, false))
        return;
    std::vector<Node_Object *> negative;
    for (Node_Object *term = exponent->firstChild; term; term = term->next)
        if (term->sign == '-')
            negative.push_back(term);
    if (negative.empty())
        return;
    // A^(x - y) → A^x/A^y; A^(-x - y) → 1/A^(x + y)
    RewriteStep step(context, power, "NegativeExponent", kNegativeExponentLevel);
    DropExponentBracket(power);
    exponent = power->lastChild;
    Node_Object *moved = NodeBuilder::Operator(NodeType::Plus, line);
    for (Node_Object *term : negative) {
        Node_Object *taken = Unlinked(term);
        taken->sign = '+';
        AppendChild(moved, taken);
    }
    Node_Object *denominatorExponent = moved;
    if (moved->childCount == 1) {
        denominatorExponent = Unlinked(moved->firstChild);
        Node_Object::DeleteSubtree(moved);
    } else {
        denominatorExponent = InBracket(moved);
    }
    Node_Object *base = DetachedCopy(ThroughAnyBracket(power->firstChild));
    WrapBase(base);
    Node_Object *denominator = NewPower(base, denominatorExponent, line);

    const bool wholeExponentMoved = exponent->childCount == 0;
    if (exponent->childCount == 1)
        ReplaceSubtree(exponent, Unlinked(exponent->firstChild));
    auto *fraction = new Dive_Object(line);
    MoveUnder(power, fraction);
    if (wholeExponentMoved) {
        Node_Object::DeleteSubtree(power);
        AppendChild(fraction, new Value_Object(1.0, line));
    } else {
        AppendChild(fraction, power);
    }
    AppendChild(fraction, denominator);
    power = fraction;
    step.Record(fraction, [wholeExponentMoved](Explanation &explanation) {
        if (wholeExponentMoved)
            ExplanationPower::NegativeExponent(explanation);
        else
            ExplanationPower::NegativeExponentPart(explanation);
    });
    changed = true;
}

void MakeExponentsPositive(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    if (!IsMultiply(product))
        return;
    const StepPurpose purpose = context.purpose;
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *next = factor->next;
        if (IsPower(factor)) {
            bool factorChanged = false;
            context.purpose = StepPurpose::Simplify;
            NegativeExponentRule(simplifier, factor, factorChanged);
            context.purpose = purpose;
            changed = changed || factorChanged;
        }
        factor = next;
    }
}
