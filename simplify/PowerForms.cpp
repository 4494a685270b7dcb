// The power rules that rewrite the form of a power: negative bases, powers of products and
// quotients, nested powers, negative exponents and even powers of complex binomials.
#include "simplify/PowerForms.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationPower.h"
#include "explain/texts/ExplanationRoot.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExpansionRules.h"
#include "simplify/NegativeExponentRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/RadicalRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <cmath>

namespace {
// Step levels: a negative base; distribution, nesting and complex powers.
constexpr int kNegativeBaseLevel = 2;
constexpr int kReshapeLevel = 4;

// A whole number, or a product led by one: its value.
bool WholeCoefficient(const Node_Object *node, double &value)
{
    const Node_Object *number = IsMultiply(node) ? node->firstChild : node;
    if (!IsValue(number) || !IsWholeNumber(ValueOf(number)))
        return false;
    value = ValueOf(number);
    return true;
}

// A number, or a product led by one: that number's integer part is even.
bool NumberLikeEven(const Node_Object *node, bool &even)
{
    const Node_Object *number = IsMultiply(node) ? node->firstChild : node;
    if (!IsValue(number))
        return false;
    even = std::fmod(std::trunc(ValueOf(number)), 2.0) == 0.0;
    return true;
}

bool IsEven(double whole)
{
    return std::fmod(whole, 2.0) == 0.0;
}

// What a negative base under the exponent becomes.
enum class NegativeBaseForm {
    Stays,    // no real sign rule and no root to separate
    Even,     // the minus disappears
    Odd,      // the minus moves in front of the power
    Separate, // an even root: the real part is split from (-1)^N
};

// Only whole exponents (and p/q with whole p and odd q) give a sign rule:
// (-4)^0.5 is not 2.
NegativeBaseForm ClassifyNegativeBase(const Node_Object *node)
{
    const Node_Object *exponent = node->lastChild;
    const bool radical = node->type == NodeType::Root;
    double value = 0.0;
    bool even = false;
    if (IsDive(exponent)) {
        if (NumberLikeEven(exponent->lastChild, even) && even)
            return NegativeBaseForm::Separate;
        double denominator = 0.0;
        if (!WholeCoefficient(exponent->firstChild, value) || !IsValue(exponent->lastChild) ||
            !WholeCoefficient(exponent->lastChild, denominator) || IsEven(denominator))
            return NegativeBaseForm::Stays;
    } else if (!WholeCoefficient(exponent, value)) {
        return NegativeBaseForm::Stays;
    }
    if (IsEven(value))
        return radical ? NegativeBaseForm::Separate : NegativeBaseForm::Even;
    return NegativeBaseForm::Odd;
}

// P1·P2 with P1 the node with its base made positive and P2 the node with
// the base (-1): copies keep the kind, the exponent and a radical's index
// visibility.
Node_Object *SeparatedProduct(Node_Object *node)
{
    Tree_Object *line = node->owner;
    Node_Object *real = DetachedCopy(node);
    real->sign = '+';
    Node_Object *realBase = real->firstChild;
    if (IsParenthesis(realBase))
        ReplaceSubtree(realBase, Unlinked(realBase->firstChild));
    real->firstChild->sign = '+';

    Node_Object *complex = DetachedCopy(node);
    complex->sign = '+';
    auto *minusOne = new Value_Object(1.0, line);
    minusOne->sign = '-';
    ReplaceSubtree(complex->firstChild, InBracket(minusOne))->sign = '+';

    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, real);
    AppendChild(product, complex);
    // Both parts start their machines afresh.
    real->stage = complex->stage = 0;
    ClearDoneFlags(product);
    return product;
}

// (root[I](R))^(I·k) → R^k, I and k whole: a radical raised to its index
// gives back its radicand as it stands. Going through root[I](R^(I·k))
// would let R^(I·k) lose the sign of R before the root is taken
// ((√(-x))^2 would end as x).
bool RadicalToItsIndex(StepContext &context, Node_Object *&node, Node_Object *inner)
{
    const Node_Object *index = inner->lastChild;
    const Node_Object *exponent = node->lastChild;
    if (inner->sign != '+' || node->firstChild->sign != '+' || !IsValue(index) ||
        index->sign != '+' || !IsValue(exponent) || exponent->sign != '+')
        return false;
    const double degree = ValueOf(index);
    const double power = ValueOf(exponent);
    if (!IsWholeNumber(degree) || degree < 2.0 || !IsWholeNumber(power) || power < degree ||
        std::fmod(power, degree) != 0.0)
        return false;
    const double multiple = power / degree;
    Tree_Object *line = node->owner;
    RewriteStep step(context, node, "RadicalToItsIndex", kReshapeLevel);
    Node_Object *radicandCopy = DetachedCopy(inner->firstChild);
    Node_Object *indexCopy = DetachedCopy(inner->lastChild);
    Node_Object *multipleCopy = multiple > 1.0 ? new Value_Object(multiple, line) : nullptr;
    Node_Object *radicand = DetachedCopy(inner->firstChild);
    Node_Object *result = radicand;
    if (multipleCopy) {
        WrapBase(radicand);
        result = NewPower(radicand, new Value_Object(multiple, line), line);
    }
    // The replacement takes the power's sign; a minus of the radicand
    // itself stays with it.
    const char sign = node->sign == result->sign ? '+' : '-';
    node = ReplaceSubtree(node, result);
    node->sign = sign;
    ClearDoneFlags(node);
    // A product in a product's place gives it its factors: 2x·√y, which
    // would read the same with the product 2x nested in it.
    if (IsMultiply(node) && sign == '+' && IsMultiply(node->parent)) {
        Node_Object *last = node->lastChild;
        UnwrapNode(node);
        node = last;
    }
    step.Record(node, [=](Explanation &explanation) {
        ExplanationRoot::RadicalToItsIndex(explanation, radicandCopy, indexCopy, multipleCopy);
    });
    Node_Object::DeleteSubtree(radicandCopy);
    Node_Object::DeleteSubtree(indexCopy);
    Node_Object::DeleteSubtree(multipleCopy);
    if (node->parent && !IsParenthesis(node->parent) && (IsPlus(node) || node->sign == '-') &&
        (IsMultiply(node->parent) || IsPower(node->parent)))
        WrapInParentheses(node);
    node->restart = true;
    return true;
}

} // namespace

void NegativeBaseRules(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    if (!(IsPower(node) || IsType(node, NodeType::Root)) || !node->firstChild ||
        node->firstChild == node->lastChild)
        return;
    const bool radical = node->type == NodeType::Root;
    Node_Object *bracket = node->firstChild;
    Node_Object *base = ThroughAnyBracket(bracket);
    if (!base || base->sign != '-' ||
        (bracket != base && (bracket->sign != '+' || bracket->childCount != 1)))
        return;
    const NegativeBaseForm form = ClassifyNegativeBase(node);
    if (form == NegativeBaseForm::Stays)
        return;
    if (form == NegativeBaseForm::Separate) {
        // The base -1 itself is the imaginary unit's business.
        if (IsOne(base))
            return;
        // -(√5 - 3)/2 only looks negative: its root is real, and √(-A) =
        // √A·i holds only for A ≥ 0 (for A < 0 it gives -√(-A)).
        if (IsNumericTree(base, true) && base->EvaluateSigned(QString(), 0.0) >= 0.0)
            return;
        // Nor does it for a base with letters whose sign they decide:
        // √(-4(-4a - 1)), the discriminant 4(4a + 1) of an equation beside
        // a second letter, is real for a > -1/4, where separating the
        // factor root(-1) would leave the real roots out.
        if (!IsNumericTree(base, true)) {
            Node_Object *magnitude = DetachedCopy(base);
            magnitude->sign = '+';
            const bool keepsSign = ReadAsNonNegative(magnitude, QStringList());
            Node_Object::DeleteSubtree(magnitude);
            if (!keepsSign)
                return;
        }
        // Without complex numbers the separated factor root(-1) could never
        // go, and joining the radicals again would undo the step: the
        // problem says once why it stops here.
        if (!PackageFlag("type/Literal/Im")) {
            context.Refuse(kComplexNumbersOff);
            return;
        }
        // (-A)^N → A^N·(-1)^N; root(-A) → root(A)·root(-1)
        Node_Object *copy = DetachedCopy(node);
        RewriteStep step(context, node,
                         radical ? "SeparateComplexRadical" : "SeparateComplexFactor",
                         kNegativeBaseLevel);
        Node_Object *product = SeparatedProduct(node);
        node = step.Replace(node, product, [copy, radical](Explanation &explanation) {
            if (radical)
                ExplanationRoot::SeparateComplexRadical(explanation, copy);
            else
                ExplanationPower::SeparateComplexFactor(explanation, copy);
        });
        Node_Object::DeleteSubtree(copy);
        changed = true;
        if (node->sign == '-' && IsMultiply(node->parent))
            WrapInParentheses(node);
        return;
    }
    // (-A)^N → A^N, N even; (-A)^N → -(A^N), N odd; an odd root likewise
    const bool even = form == NegativeBaseForm::Even;
    RewriteStep step(context, node, radical ? "NegativeRadicand" : "NegativeBase",
                     kNegativeBaseLevel);
    base->sign = '+';
    if (bracket != base)
        ReplaceSubtree(bracket, Unlinked(base));
    if (!even)
        FlipSign(node);
    step.Record(node, [even, radical](Explanation &explanation) {
        if (radical)
            ExplanationRoot::NegativeRadicand(explanation);
        else
            ExplanationPower::NegativeBase(explanation, even);
    });
    changed = true;
    ClearDoneFlags(node);
    if (node->sign == '-' && IsMultiply(node->parent)) {
        // The bracket takes the power's place and ends the machine there:
        // the power in it starts again from its first stage, where 4x·(−3^3)
        // has its 3^3 evaluated, as its restart would have it stand alone.
        Node_Object *power = node;
        WrapInParentheses(node);
        if (!radical)
            power->stage = 0;
    } else if (!radical) {
        node->restart = true;
    }
}

void WrapBase(Node_Object *&node)
{
    if (!node || IsParenthesis(node))
        return;
    if ((IsLiteral(node) || IsValue(node)) && node->sign != '-')
        return;
    const char sign = node->sign;
    auto *bracket = new Par_Object(0, node->owner, false);
    if (node->parent)
        MoveUnder(node, bracket);
    bracket->sign = '+';
    AppendChild(bracket, node);
    node->sign = sign;
    node = bracket;
}

void PowerOfProductOrQuotient(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    if (!IsPower(node) || !node->firstChild || node->firstChild == node->lastChild)
        return;
    Node_Object *bracket = node->firstChild;
    Node_Object *base = ThroughAnyBracket(bracket);
    // A minus on the bracket would be lost by handing the exponent on.
    if (!(IsMultiply(base) || IsDive(base)) || base->sign != '+' || bracket->sign != '+')
        return;
    Tree_Object *line = node->owner;
    Node_Object *exponent = node->lastChild;
    Node_Object *baseCopy = DetachedCopy(base);
    Node_Object *exponentCopy = DetachedCopy(exponent);
    auto raised = [line, exponent](Node_Object *part) {
        Node_Object *raisedBase = DetachedCopy(part);
        WrapBase(raisedBase);
        Node_Object *power = NewPower(raisedBase, DetachedCopy(exponent), line);
        return power;
    };
    if (IsMultiply(base)) {
        // (A·B)^C → A^C·B^C
        RewriteStep step(context, node, "DistributePowerOverProduct", kReshapeLevel);
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        for (Node_Object *factor = base->firstChild; factor; factor = factor->next)
            AppendChild(product, raised(factor));
        node = step.Replace(node, product, [baseCopy, exponentCopy](Explanation &explanation) {
            ExplanationPower::DistributeOverProduct(explanation, baseCopy, exponentCopy);
        });
        // The raised factors join a product around the power. Flattening
        // deletes the new product; the last raised factor stands in its
        // place in the caller's hands, as for any factor that joins a
        // product. The product around is no part of the power: a private
        // pass on the power, handed it, went on over the whole product and
        // could delete it under the machine that runs it. The raised factor
        // is new to the power rules, which start over on it.
        if (IsMultiply(node->parent) && node->sign == '+') {
            Node_Object *around = node->parent;
            Node_Object *last = node->lastChild;
            FlattenProduct(around, &context);
            node = last;
            node->restart = true;
        }
    } else {
        // (A/B)^C → A^C/B^C
        RewriteStep step(context, node, "DistributePowerOverFraction", 0);
        Node_Object *fraction =
            NewFraction(raised(base->firstChild), raised(base->lastChild), line);
        node = step.Replace(node, fraction, [baseCopy, exponentCopy](Explanation &explanation) {
            ExplanationPower::DistributeOverFraction(explanation, baseCopy, exponentCopy);
        });
    }
    Node_Object::DeleteSubtree(baseCopy);
    Node_Object::DeleteSubtree(exponentCopy);
    changed = true;
}

void PowerOfPower(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    if (!IsPower(node) || !node->firstChild || node->firstChild == node->lastChild)
        return;
    Node_Object *inner = ThroughAnyBracket(node->firstChild);
    if (!inner || !inner->firstChild || inner->firstChild == inner->lastChild)
        return;
    Tree_Object *line = node->owner;
    if (IsType(inner, NodeType::Root)) {
        if (node->lastChild->sign == '-')
            return;
        if (RadicalToItsIndex(context, node, inner)) {
            changed = true;
            return;
        }
        // (root[I](R))^C → root[I](R^C)
        RewriteStep step(context, node, "ExponentUnderRoot", kReshapeLevel);
        Node_Object *radical = DetachedCopy(inner);
        radical->sign = '+';
        static_cast<Root_Object *>(radical)->indexVisible = true;
        Node_Object *radicand = Unlinked(radical->firstChild);
        WrapBase(radicand);
        Node_Object *power = NewPower(radicand, DetachedCopy(node->lastChild), line);
        Node_Object::InsertChildAfter(power, radical, nullptr);
        node = step.Replace(node, radical, [radical, power](Explanation &explanation) {
            ExplanationRoot::ExponentUnderRoot(explanation, power->firstChild, radical->lastChild,
                                               power->lastChild);
        });
        node->restart = true;
        changed = true;
        return;
    }
    if (!IsPower(inner))
        return;
    // (A^D)^C → A^(D·C)
    RewriteStep step(context, node, "PowerOfPower", kReshapeLevel);
    auto *power = new Pow_Object(line);
    Node_Object *exponent = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(exponent, DetachedCopy(inner->lastChild));
    AppendChild(exponent, DetachedCopy(node->lastChild));
    AppendChild(power, DetachedCopy(inner->firstChild));
    AppendChild(power, exponent);
    step.Replace(node, power, [power, exponent](Explanation &explanation) {
        ExplanationPower::PowerOfPower(explanation, power->firstChild, exponent->firstChild,
                                       exponent->lastChild);
    });
    power->restart = true;
    node = power;
    changed = true;
    // From High visibility on, new parts are left for steps of their own.
    if (context.problem->VisibilityLevel() < kVisibilityHigh) {
        Node_Object *top = power->lastChild;
        Resimplify(&context, top, StepPurpose::Simplify, true);
        // (3^2)^(1/2) reads 3, not 3^1, once its exponent is worked out.
        if (IsOne(power->lastChild) && power->lastChild->sign == '+') {
            node = ReplaceByFirstChild(power, &context);
            ClearDoneFlags(node);
        }
    }
}

void NegativeExponentStage(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    changed = false;
    if (!IsPower(node))
        return;
    const Node_Object *parent = node->parent;
    if (IsMultiply(parent) || IsPower(parent) || IsType(parent, NodeType::Root) ||
        IsType(node->firstChild, NodeType::Matrix))
        return;
    NegativeExponentRule(simplifier, node, changed);
    if (changed && node && node->lastChild)
        node->lastChild->stage = 0;
}

namespace {

// b of (b)^E: a complex binomial a + c·i of numbers a and c (or a + i).
bool IsNumericComplexBinomial(const Node_Object *binomial)
{
    if (!IsComplexSum(binomial) || !IsValue(binomial->firstChild))
        return false;
    const Node_Object *imaginary = binomial->lastChild;
    if (IsImaginaryUnit(imaginary))
        return true;
    return IsMultiply(imaginary) && imaginary->childCount == 2 && IsValue(imaginary->firstChild) &&
           IsImaginaryUnit(imaginary->lastChild);
}

// The power is an even power of a numeric complex binomial.
bool IsEvenComplexPower(const Node_Object *node)
{
    if (!IsPower(node))
        return false;
    const Node_Object *binomial = ThroughAnyBracket(node->firstChild);
    const Node_Object *exponent = node->lastChild;
    if (!IsNumericComplexBinomial(binomial) || !IsValue(exponent) || exponent->sign != '+')
        return false;
    // ((b)^2)^N is b^(2N) for a whole N only: (b)^4.5 is left alone.
    const double value = ValueOf(exponent);
    return IsWholeNumber(value) && IsEven(value) && value >= 2.0;
}

} // namespace

void SplitEvenComplexPower(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    const int stage = node->stage;
    if (!IsEvenComplexPower(node)) {
        // Not a complex binomial's even power: the square's stage is skipped.
        node->stage = stage + 1;
        return;
    }
    const double value = ValueOf(node->lastChild);
    if (value == 2.0)
        return;
    // (b)^(2N) → ((b)^2)^N
    Tree_Object *line = node->owner;
    RewriteStep step(context, node, "EvenPowerOfComplexBinomial", kReshapeLevel);
    Node_Object *base = DetachedCopy(node->firstChild);
    base->sign = '+';
    Node_Object *square = NewPower(base, new Value_Object(2.0, line), line);
    auto *power = new Pow_Object(line);
    AppendChild(power, InBracket(square));
    auto *half = new Value_Object(value / 2.0, line);
    half->sign = node->lastChild->sign;
    AppendChild(power, half);
    node = step.Replace(node, power, [power](Explanation &explanation) {
        ExplanationPower::EvenPowerOfBinomial(explanation, power);
    });
    node->restart = true;
    node->stage = stage;
    changed = true;
    // Low and None finish a complex square's base at once.
    if (context.problem->VisibilityLevel() <= kVisibilityLow) {
        Node_Object *bracket = power->firstChild;
        Resimplify(&context, bracket, StepPurpose::Simplify, true);
    }
}

void ExpandComplexSquare(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    if (!IsEvenComplexPower(node) || ValueOf(node->lastChild) != 2.0)
        return;
    bool evaluated = false;
    EvaluateNumbersOneLevel(simplifier, node, evaluated);
    ExpandTermPass(simplifier.expansionRules, node, changed, true);
    changed = changed || evaluated;
    if (!changed)
        return;
    if (IsParenthesis(node) && node->childCount == 1) {
        Node_Object *content = node->firstChild;
        const char sign = node->sign == content->sign ? '+' : '-';
        Node_Object *moved = Unlinked(content);
        ReplaceSubtree(node, moved);
        moved->sign = sign;
        node = moved;
    }
    if (context.problem->VisibilityLevel() < kVisibilityHigh)
        Resimplify(&context, node, StepPurpose::Simplify, true);
}
