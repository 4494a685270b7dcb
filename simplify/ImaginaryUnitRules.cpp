// The imaginary unit in powers and radicals: even roots of -1 and powers of i.
#include "simplify/ImaginaryUnitRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationPower.h"
#include "explain/texts/ExplanationRoot.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <cmath>

namespace {
// Recognises powers and radicals that come down to the imaginary unit and rewrites them as
// recorded steps. ClassifyImaginaryPower only reads the node and names its case, using the small
// tests for a base of -1, an odd numerator and an even index. ImaginaryUnitRule classifies again
// itself, then either replaces the node or edits it in place, and records the step once the result
// stands. A rewrite may leave a power of i, which a later pass reduces.
constexpr int kImaginaryUnitLevel = 2;

// The base -1 of a power or radical; a power may hold it in a bracket.
const Node_Object *MinusOneBase(const Node_Object *node)
{
    // The first child must exist; ClassifyImaginaryPower checks that before calling. One bracket
    // is unwrapped, and only when its own sign is '+' and it holds a single child, so -(-1) does
    // not count.
    const Node_Object *base = node->firstChild;
    if (IsPower(node) && IsParenthesis(base) && base->sign == '+' && base->childCount == 1)
        base = base->firstChild;
    return IsValue(base) && IsOne(base) && base->sign == '-' ? base : nullptr;
}

// The sign is not looked at here, so callers that need a positive number test it themselves.
bool IsWholeValue(const Node_Object *node)
{
    return IsValue(node) && IsWholeNumber(ValueOf(node));
}

// The exponent p/q of a root of -1 as signed whole numbers: an odd p and a
// positive even q.
bool RootExponent(const Node_Object *exponent, double &p, double &q)
{
    if (!IsDive(exponent) || !IsWholeValue(exponent->firstChild) ||
        !IsWholeValue(exponent->lastChild) || exponent->lastChild->sign != '+')
        return false;
    // The numerator and the fraction each carry a sign: -(3/4) gives p = -3, while -((-3)/4) gives
    // p = 3.
    p = SignedValue(exponent->firstChild) * SignFactor(exponent);
    q = ValueOf(exponent->lastChild);
    // fmod keeps the sign of its first argument (-3 gives -1), hence fabs. q >= 2 shuts out zero,
    // which would pass as even. p and q are already written when this yields false.
    return std::fmod(std::fabs(p), 2.0) == 1.0 && q >= 2.0 && std::fmod(q, 2.0) == 0.0;
}

bool EvenIndex(const Node_Object *index, double &q)
{
    if (!IsWholeValue(index) || index->sign != '+')
        return false;
    q = ValueOf(index);
    return q >= 2.0 && std::fmod(q, 2.0) == 0.0;
}

Node_Object *NewImaginaryUnit(Tree_Object *line)
{
    return new Literal_Object(QChar('i'), line);
}

// i^n by n modulo 4: 1, i, (-1) or (-i).
Node_Object *PowerOfUnitValue(Tree_Object *line, int remainder)
{
    // Expects 0 to 3; the default branch stands for 3, the value (-i).
    switch (remainder) {
    case 0:
        return new Value_Object(1.0, line);
    case 1:
        return NewImaginaryUnit(line);
    case 2: {
        auto *minusOne = new Value_Object(1.0, line);
        minusOne->sign = '-';
        return InBracket(minusOne);
    }
    default: {
        Node_Object *unit = NewImaginaryUnit(line);
        unit->sign = '-';
        return InBracket(unit);
    }
    }
}

} // namespace

ImaginaryPowerKind ClassifyImaginaryPower(const Node_Object *node)
{
    // Two separate children are required, since the first is read as base and the last as exponent
    // or index.
    if (!node || !node->firstChild || node->firstChild == node->lastChild)
        return ImaginaryPowerKind::None;
    const bool radical = node->type == NodeType::Root;
    if (!radical && !IsPower(node))
        return ImaginaryPowerKind::None;
    double p = 0.0;
    double q = 0.0;
    // A base of -1 is settled here: (-1)^(1/3) and (-1)^2 are None and never reach the test for
    // powers of i.
    if (MinusOneBase(node)) {
        const bool root =
            radical ? EvenIndex(node->lastChild, q) : RootExponent(node->lastChild, p, q);
        if (root)
            return q == 2.0 ? ImaginaryPowerKind::SquareRootOfMinusOne
                            : ImaginaryPowerKind::EvenRootOfMinusOne;
        return ImaginaryPowerKind::None;
    }
    const Node_Object *exponent = node->lastChild;
    if (!radical && IsImaginaryUnit(node->firstChild) && node->firstChild->sign == '+' &&
        IsWholeValue(exponent) && exponent->sign == '+')
        return ImaginaryPowerKind::PowerOfImaginaryUnit;
    return ImaginaryPowerKind::None;
}

void ImaginaryUnitRule(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    const ImaginaryPowerKind kind = ClassifyImaginaryPower(node);
    if (kind == ImaginaryPowerKind::None || context.tidyPass)
        return;
    // Read before the switch, because node may point to a different kind of node afterwards.
    const bool radical = node->type == NodeType::Root;
    Tree_Object *line = node->owner;
    Node_Object *exponent = node->lastChild;
    int n = 0;
    Node_Object *result = nullptr;
    RewriteStep step(context, node, "ImaginaryUnit", kImaginaryUnitLevel);
    switch (kind) {
    case ImaginaryPowerKind::SquareRootOfMinusOne: {
        // A radical keeps p = 1 and becomes plain i. A power reads its own p: (-1)^(3/2) has p = 3
        // and becomes i^3.
        double p = 1.0;
        double q = 2.0;
        if (!radical)
            RootExponent(exponent, p, q);
        n = 2;
        if (p == 1.0) {
            // root(-1) = (-1)^(1/2) = i
            result = NewImaginaryUnit(line);
            node = ReplaceSubtree(node, result);
        } else {
            // (-1)^(p/2) = i^p
            auto *power = new Pow_Object(line);
            AppendChild(power, NewImaginaryUnit(line));
            AppendChild(power, NewSignedValue(line, p));
            node = ReplaceSubtree(node, power);
            // The power of i is reduced in its own pass.
            node->restart = true;
        }
        break;
    }
    case ImaginaryPowerKind::EvenRootOfMinusOne: {
        // root[2N](-1) = root[N](i); (-1)^(p/(2N)) = i^(p/N)
        Node_Object *half = radical ? exponent : exponent->lastChild;
        // Taken before the halving, so the explanation gets the original index: (-1)^(3/8) passes
        // 8 and becomes i^(3/4).
        n = static_cast<int>(ValueOf(half));
        // The whole base goes, bracket included, and the sign is set after the replacement so that
        // no minus from the -1 remains.
        ReplaceSubtree(node->firstChild, NewImaginaryUnit(line))->sign = '+';
        auto *halved = static_cast<Value_Object *>(half);
        halved->value = ValueOf(half) / 2.0;
        halved->UpdateText();
        // This case alone keeps the node and changes its children, so its done flags are cleared.
        ClearDoneFlags(node);
        break;
    }
    case ImaginaryPowerKind::PowerOfImaginaryUnit: {
        const double value = ValueOf(exponent);
        // n serves only the explanation; the bound keeps the conversion to int in range. The
        // remainder is taken on the double, so large exponents do not overflow: i^7 has remainder
        // 3 and gives (-i).
        n = std::fabs(value) < 1e9 ? static_cast<int>(value) : 0;
        const int remainder = static_cast<int>(std::fmod(value, 4.0));
        node = ReplaceSubtree(node, PowerOfUnitValue(line, remainder));
        break;
    }
    case ImaginaryPowerKind::None:
        return;
    }
    const int kindCode = static_cast<int>(kind);
    // Captures plain numbers rather than nodes, as the original nodes may have been replaced by
    // now.
    step.Record(node, [radical, kindCode, n](Explanation &explanation) {
        if (radical)
            ExplanationRoot::ImaginaryUnit(explanation, kindCode, n);
        else
            ExplanationPower::MinusOneRoot(explanation, kindCode, n);
    });
    changed = true;
}
