// Quadratic trinomials A·R^2 + B·R + C: arranged, the square made explicit, and factored by
// splitting the middle term or solved by the quadratic formula.
#include "simplify/QuadraticTrinomialRules.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationFactorize.h"
#include "explain/texts/ExplanationGraph.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/CycleGuard.h"
#include "simplify/FactoringRules.h"
#include "simplify/GroupFactoring.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/NodeValues.h"
#include "simplify/PerfectPowers.h"
#include "simplify/QuietWork.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TermOrders.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"

#include <QStringList>

#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr int kArrangeLevel = 2;
constexpr int kExplicitLevel = 3;
constexpr int kSplitLevel = 4;
constexpr int kFormulaMethod = 2;
constexpr int kCompletingSquareMethod = 1;

// The n-th child counted from 1; the first for any n below 2.
Node_Object *NthChild(Node_Object *node, int n)
{
    Node_Object *child = node->firstChild;
    for (int i = 1; i < n && child; ++i)
        child = child->next;
    return child;
}

// A power whose exponent is the number 1 gives way to its base, which takes its sign.
void DropExponentOne(Node_Object *&node)
{
    if (!IsPower(node) || !IsValue(node->lastChild) || ValueOf(node->lastChild) != 1.0 ||
        node->lastChild->sign == '-')
        return;
    Node_Object *base = Unlinked(node->firstChild);
    base->sign = node->sign;
    if (node->parent) {
        ReplaceSubtree(node, base);
    } else {
        Node_Object::DeleteSubtree(node);
    }
    node = base;
}

// A copy of the power with its exponent halved and an exponent 1 dropped.
Node_Object *HalvedPower(const Node_Object *power)
{
    Node_Object *copy = DetachedCopy(power);
    Node_Object *exponent = copy->lastChild;
    DivideExponent(exponent, 2);
    DropExponentOne(copy);
    return copy;
}

// A copy of a product without one of its factors; a single factor left
// stands alone with the product's sign folded in.
Node_Object *ProductWithout(const Node_Object *product, const Node_Object *factor)
{
    Node_Object *copy = DetachedCopy(product);
    int position = 0;
    for (const Node_Object *f = product->firstChild; f != factor; f = f->next)
        ++position;
    Node_Object *drop = copy->ChildAt(position);
    if (drop->sign == '-')
        FlipSign(copy);
    Node_Object::Unlink(drop, true);
    if (copy->childCount == 1) {
        Node_Object *only = Unlinked(copy->firstChild);
        if (copy->sign == '-')
            FlipSign(only);
        Node_Object::DeleteSubtree(copy);
        return only;
    }
    return copy;
}

// The square factor of the square term: the next candidate from the
// iterator on (a product's factors, or the term once); A the rest, R the
// factor's square root with the sign '+'. False when none is left.
bool AnalyzeSquareTerm(const Node_Object *term, const Node_Object *&iterator, Node_Object *&a,
                       Node_Object *&r, bool &notExplicit)
{
    a = r = nullptr;
    const Node_Object *factor = nullptr;
    if (IsMultiply(term)) {
        for (; iterator; iterator = iterator->next) {
            if (HasDivisibleExponent(iterator, 2).ok) {
                factor = iterator;
                iterator = iterator->next;
                break;
            }
        }
        if (!factor)
            return false;
        // 2·y·x^2 already reads as (2y)·x^2: written so, the product rules
        // would only take the inner product apart again.
        notExplicit = !IsValue(factor->lastChild) || ValueOf(factor->lastChild) != 2.0 ||
                      (term->childCount != 2 && factor != term->lastChild);
        a = ProductWithout(term, factor);
    } else {
        if (!iterator)
            return false;
        iterator = nullptr;
        if (!HasDivisibleExponent(term, 2).ok)
            return false;
        factor = term;
        notExplicit = !IsValue(term->lastChild) || ValueOf(term->lastChild) != 2.0;
        a = new Value_Object(1.0, term->owner);
        a->sign = term->sign;
    }
    r = HalvedPower(factor);
    // (x^2)^2 has the root x^2: only a sum keeps its bracket.
    if (IsParenthesis(r) && r->firstChild && !IsPlus(r->firstChild)) {
        Node_Object *content = Unlinked(r->firstChild);
        Node_Object::DeleteSubtree(r);
        r = content;
    }
    r->sign = '+';
    return true;
}

// R among the middle term's factors (or the term itself): B the rest, its
// sign such that B·R is the term.
bool AnalyzeMiddleTerm(const Node_Object *term, const Node_Object *r, Node_Object *&b)
{
    b = nullptr;
    auto same = [r](Node_Object *candidate, bool &negated) {
        bool equal = false;
        bool rewrite = false;
        Node_Object *copy = DetachedCopy(candidate);
        copy->sign = '+';
        MatchFactors(r, copy, 0, equal, rewrite);
        negated = equal && !copy->factorFlag;
        Node_Object::DeleteSubtree(copy);
        return equal;
    };
    bool negated = false;
    if (IsMultiply(term)) {
        for (Node_Object *f = term->firstChild; f; f = f->next) {
            if (!same(f, negated))
                continue;
            b = ProductWithout(term, f);
            if (negated)
                FlipSign(b);
            return true;
        }
        return false;
    }
    if (!same(const_cast<Node_Object *>(term), negated))
        return false;
    b = new Value_Object(1.0, term->owner);
    b->sign = (term->sign == '-') != negated ? '-' : '+';
    return true;
}

// R is what the trinomial is in: 9a^2 + 3a − 1 reads 3^2·a^2 too, but a
// number is no variable to solve for, and a trinomial that holds the
// variable solved for is a trinomial in it, not in another letter.
bool FitsTrinomialVariable(const FactoringRules &rules, const Node_Object *sum,
                           const Node_Object *r)
{
    if (!ContainsNonConstant(r))
        return false;
    const QString name = rules.context ? rules.context->FirstSolveFor() : QString();
    return name.isEmpty() || !ContainsVariableNamed(sum, name) || ContainsVariableNamed(r, name);
}

// A copy in parentheses when it has a minus sign; the copy otherwise.
Node_Object *Parenthesised(const Node_Object *node)
{
    Node_Object *copy = DetachedCopy(node);
    if (copy->sign != '-')
        return copy;
    return InBracket(copy);
}

// B^2 + -4·A·C, a new tree.
Node_Object *BuildDiscriminant(const Node_Object *a, const Node_Object *b, const Node_Object *c)
{
    Tree_Object *line = a->owner;
    Node_Object *base = DetachedCopy(b);
    base->sign = '+';
    if (b->sign == '-' || (!IsLiteral(base) && !IsValue(base) && !IsParenthesis(base)))
        base = InBracket(base);
    if (b->sign == '-')
        base->firstChild->sign = '-';
    Node_Object *square = NewPower(base, new Value_Object(2.0, line), line);
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    product->sign = '-';
    AppendChild(product, new Value_Object(4.0, line));
    AppendChild(product, Parenthesised(a));
    AppendChild(product, Parenthesised(c));
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    sum->sign = '+';
    AppendChild(sum, square);
    AppendChild(sum, product);
    return sum;
}

// A number node holding a whole number small enough that the discriminant
// of such coefficients is exact in a double.
bool IsExactWhole(const Node_Object *node)
{
    constexpr double kExactCoefficient = 10000.0;
    return IsValue(node) && IsWholeNumber(ValueOf(node)) &&
           std::fabs(ValueOf(node)) <= kExactCoefficient;
}

// B^2 − 4·A·C worked out at once where A, B and C are whole numbers small
// enough for every product to be exact; false where the discriminant needs
// the simplifier (any other coefficient, or a discriminant of 0, whose sign
// the simplifier's sum decides).
bool WholeDiscriminant(const Node_Object *a, const Node_Object *b, const Node_Object *c,
                       double &discriminant)
{
    if (!IsExactWhole(a) || !IsExactWhole(b) || !IsExactWhole(c))
        return false;
    const double sb = SignedValue(b);
    discriminant = sb * sb - 4.0 * SignedValue(a) * SignedValue(c);
    return discriminant != 0.0;
}

// The coefficient simplified is a number. A whole number is one as it
// stands; anything else is simplified, quietly, on a copy.
bool SimplifiesToNumber(FactoringRules &rules, const Node_Object *coefficient)
{
    if (IsExactWhole(coefficient))
        return true;
    Node_Object *copy = DetachedCopy(coefficient);
    SimplifyQuietly(rules, copy, StepPurpose::NoSumFactoring);
    const bool number = IsValue(copy);
    Node_Object::DeleteSubtree(copy);
    return number;
}

// The discriminant simplified and its square root taken; false (d null)
// when it is not a perfect square.
bool TakeDiscriminantRoot(FactoringRules &rules, const Node_Object *a, const Node_Object *b,
                          const Node_Object *c, Node_Object *&d)
{
    // Trinomials of whole numbers, the usual case, take no simplifier pass
    // for a number the arithmetic gives at once.
    double whole = 0.0;
    if (WholeDiscriminant(a, b, c, whole)) {
        const double root = WholeRootOf(whole, 2);
        d = nullptr;
        if (root >= 0.0) {
            // As the simplifier leaves its result: done.
            d = new Value_Object(root, a->owner);
            d->done = true;
        }
        return d != nullptr;
    }
    d = BuildDiscriminant(a, b, c);
    SimplifyQuietly(rules, d, StepPurpose::NoSumFactoring);
    bool ok = d && d->sign == '+';
    if (ok && IsValue(d)) {
        const double root = WholeRootOf(ValueOf(d), 2);
        ok = root >= 0.0;
        if (ok) {
            auto *number = static_cast<Value_Object *>(d);
            number->value = root;
            number->UpdateText();
        }
    } else if (ok && !IsPlus(d) && IsPerfectPowerTerm(rules, d, 2).ok) {
        if (IsPower(d)) {
            Node_Object *halved = HalvedPower(d);
            Node_Object::DeleteSubtree(d);
            d = halved;
        } else if (IsMultiply(d)) {
            for (Node_Object *f = d->firstChild; f;) {
                Node_Object *following = f->next;
                if (IsValue(f)) {
                    auto *number = static_cast<Value_Object *>(f);
                    number->value = std::sqrt(number->value);
                    number->UpdateText();
                } else if (IsPower(f)) {
                    Node_Object::ReplaceBy(f, HalvedPower(f), true);
                }
                f = following;
            }
        } else {
            ok = false;
        }
    } else {
        // A sum is a square only as the square of a binomial, which this
        // test does not take apart.
        ok = false;
    }
    if (!ok) {
        Node_Object::DeleteSubtree(d);
        d = nullptr;
    }
    return ok;
}

// The base of the rebuilt square: a letter or a number with the sign '+'
// as it is, a bracket as it is, anything else in brackets.
Node_Object *SquareBase(const Node_Object *r)
{
    Node_Object *copy = DetachedCopy(r);
    if (IsParenthesis(copy))
        return copy;
    const char sign = copy->sign;
    copy->sign = '+';
    if ((IsLiteral(copy) || IsValue(copy)) && sign != '-')
        return copy;
    copy->sign = sign;
    return InBracket(copy);
}

// R as a factor of the middle term: a sum in brackets, anything else as it is.
Node_Object *MiddleFactor(const Node_Object *r)
{
    Node_Object *copy = DetachedCopy(r);
    copy->sign = '+';
    return IsPlus(copy) ? InBracket(copy) : copy;
}

// coefficient·part, or the part alone with the coefficient's sign when it is 1.
Node_Object *Scaled(Node_Object *coefficient, Node_Object *part)
{
    if (IsOne(coefficient)) {
        part->sign = coefficient->sign;
        Node_Object::DeleteSubtree(coefficient);
        return part;
    }
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, part->owner);
    product->sign = coefficient->sign;
    coefficient->sign = '+';
    if (IsMultiply(coefficient)) {
        // 2y times x^2 is 2·y·x^2, one product, as the product rules
        // would leave it.
        while (Node_Object *factor = coefficient->firstChild) {
            Node_Object::Unlink(factor, false);
            AppendChild(product, factor);
        }
        Node_Object::DeleteSubtree(coefficient);
    } else {
        AppendChild(product, coefficient);
    }
    AppendChild(product, part);
    return product;
}

// sum → A·(R)^2 + B·R + C, the new sum in its place; takes A and B over.
void RebuildQuadraticTrinomial(Node_Object *&sum, Node_Object *a, Node_Object *b,
                               const Node_Object *r, const Node_Object *c)
{
    Tree_Object *line = sum->owner;
    Node_Object *square = NewPower(SquareBase(r), new Value_Object(2.0, line), line);
    square->done = true;
    Node_Object *rebuilt = NodeBuilder::Operator(NodeType::Plus, line);
    rebuilt->sign = '+';
    AppendChild(rebuilt, Scaled(a, square));
    AppendChild(rebuilt, Scaled(b, MiddleFactor(r)));
    AppendChild(rebuilt, DetachedCopy(c));
    rebuilt->stage = sum->stage;
    rebuilt->mark = sum->mark;
    sum = ReplaceSubtree(sum, rebuilt);
}

// Every part of the term passes: a number whose value is a whole number,
// a letter, or a sum, product, bracket or power of such parts.
bool IsIntegralPart(const Node_Object *node)
{
    if (IsLiteral(node))
        return true;
    if (IsValue(node))
        return ValueOf(node) == std::floor(ValueOf(node));
    if (!IsPlus(node) && !IsMultiply(node) && !IsParenthesis(node) && !IsPower(node))
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!IsIntegralPart(child))
            return false;
    }
    return true;
}

// The side of the equation across from the node.
Node_Object *OtherSide(const Node_Object *node)
{
    const Node_Object *relation = node->parent;
    if (!IsType(relation, NodeType::Equal) || relation->childCount != 2)
        return nullptr;
    return node == relation->firstChild ? relation->lastChild : relation->firstChild;
}

// The formula replaces the trinomial by its roots only where the other
// side is 0: anywhere else the roots would not solve the equation.
bool FormulaApplies(FactoringRules &rules, const Node_Object *sum)
{
    return UsesQuadraticFormula(rules, sum) && IsZeroOrZeroSum(OtherSide(sum));
}

// −B ± √D over 2·A with the formula, (−B ± D)/2 without (D then being the
// root of the discriminant), from the coefficients A and B the match read.
Node_Object *BuildQuadraticRoot(FactoringRules &rules, const Node_Object *sum,
                                const TrinomialParts &parts, const Node_Object *d, char sign,
                                bool formula)
{
    Tree_Object *line = sum->owner;
    Node_Object *a = DetachedCopy(parts.a);
    Node_Object *b = DetachedCopy(parts.b);
    Node_Object::SetOwnerRecursive(line, a);
    Node_Object::SetOwnerRecursive(line, b);
    if (b->sign == '-')
        b = InBracket(b);
    FlipSign(b);
    Node_Object *numerator = NodeBuilder::Operator(NodeType::Plus, line);
    numerator->sign = '+';
    AppendChild(numerator, b);
    Node_Object *root = DetachedCopy(d);
    if (formula) {
        auto *radical = new Root_Object(line, false);
        AppendChild(radical, root);
        AppendChild(radical, new Value_Object(2.0, line));
        radical->indexVisible = false;
        radical->sign = '+';
        root = radical;
    }
    if (sign == '-')
        FlipSign(root);
    AppendChild(numerator, root);
    Node_Object *denominator = nullptr;
    if (formula) {
        denominator = NodeBuilder::Operator(NodeType::Multiply, line);
        denominator->sign = '+';
        AppendChild(denominator, new Value_Object(2.0, line));
        AppendChild(denominator, Parenthesised(a));
        Node_Object::DeleteSubtree(a);
    } else {
        Node_Object::DeleteSubtree(a);
        denominator = new Value_Object(2.0, line);
    }
    Node_Object *fraction = NewFraction(numerator, denominator, line);
    ClearDoneFlags(fraction);
    if (!formula)
        SimplifyQuietly(rules, fraction, StepPurpose::NoSumFactoring);
    return fraction;
}

// A copy of R, without brackets.
Node_Object *TrinomialVariable(const Node_Object *sum, const TrinomialParts &parts)
{
    Node_Object *copy = DetachedCopy(parts.r);
    Node_Object::SetOwnerRecursive(sum->owner, copy);
    if (IsParenthesis(copy) && copy->firstChild) {
        Node_Object *content = Unlinked(copy->firstChild);
        Node_Object::DeleteSubtree(copy);
        copy = content;
    }
    copy->sign = '+';
    return copy;
}

// The term coefficient·x (flattened), or x with the coefficient's sign when it is 1.
Node_Object *SplitTerm(StepContext &context, Node_Object *coefficient, Node_Object *x)
{
    if (IsOne(coefficient)) {
        x->sign = coefficient->sign;
        Node_Object::DeleteSubtree(coefficient);
        return x;
    }
    const char sign = coefficient->sign;
    coefficient->sign = '+';
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, x->owner);
    product->sign = '+';
    AppendChild(product, coefficient);
    AppendChild(product, IsPlus(x) ? InBracket(x) : x);
    FlattenProduct(product, &context);
    product->sign = sign;
    return product;
}

// The subscript n of a variable's name. A letter with a subscript of its
// own (x5) keeps it: renumbered it would name other variables (x1, x2).
void Subscripted(Node_Object *x, int n)
{
    if (!IsLiteral(x))
        return;
    auto *literal = static_cast<Literal_Object *>(x);
    if (!literal->subscript.isEmpty())
        return;
    literal->subscript = QString::number(n);
    literal->JoinName();
}

// x^2 + 5x + 6 = 0 → x_1 = (−5 + √(5^2 − 4·1·6))/(2·1), x_2 = (−5 − √…)/(2·1).
void WriteRoots(FactoringRules &rules, Node_Object *&sum, Node_Object *d, Node_Object *p,
                Node_Object *m, Node_Object *x)
{
    StepContext &context = *rules.context;
    Data &problem = *context.problem;
    Tree_Object *line = sum->owner;
    Node_Object *equation = sum->parent;
    RewriteStep step(context, equation, "QuadraticFormula", kSplitLevel);
    Node_Object *value = DetachedCopy(d);
    {
        // The sign of the discriminant is read exactly, not from decimals.
        StepContext exact = context.Nested(context.problem, false, false);
        FactoringRules exactRules(&exact);
        SimplifyQuietly(exactRules, value, StepPurpose::NoSumFactoring);
    }
    if (IsValue(value) && value->sign == '-')
        problem.MarkNonRealSolutions();
    Node_Object::DeleteSubtree(value);

    Node_Object *x2 = DetachedCopy(x);
    Node_Object *shownX = DetachedCopy(x);
    Node_Object *shownRoot = DetachedCopy(p);
    Subscripted(x, 1);
    Subscripted(x2, 2);
    auto *roots = new Forest_Object(line, false);
    Node_Object *first = NodeBuilder::Relation(NodeType::Equal, line);
    AppendChild(first, x);
    AppendChild(first, p);
    Node_Object *second = NodeBuilder::Relation(NodeType::Equal, line);
    AppendChild(second, x2);
    AppendChild(second, m);
    AppendChild(roots, first);
    AppendChild(roots, second);
    // The roots stand for the whole equation, whose other side is 0.
    RemoveSubtree(OtherSide(sum));
    sum = ReplaceSubtree(sum, roots);
    step.Record(equation, [shownX, shownRoot](Explanation &text) {
        ExplanationFactorize::QuadraticFormula(text, shownX, shownRoot);
    });
    Node_Object::DeleteSubtree(shownX);
    Node_Object::DeleteSubtree(shownRoot);
    problem.ServeQuadraticFormulaRequest();
}

// A trinomial that a test read and left as it stood keeps its parts'
// finished marks: a part the test touched would otherwise be taken up by
// the next pass, which tries the trinomial again and again.
void KeepFinishedMarks(const Node_Object *before, Node_Object *after)
{
    if (!before || !after)
        return;
    after->done = before->done;
    const Node_Object *from = before->firstChild;
    for (Node_Object *to = after->firstChild; from && to; to = to->next) {
        KeepFinishedMarks(from, to);
        from = from->next;
    }
}

} // namespace

TrinomialParts::~TrinomialParts()
{
    Node_Object::DeleteSubtree(a);
    Node_Object::DeleteSubtree(b);
    Node_Object::DeleteSubtree(r);
}

bool NormalizeTrinomialTerm(FactoringRules &rules, Node_Object *&term)
{
    if (!rules.context || (!IsPower(term) && !IsMultiply(term)))
        return false;
    // The caller's step shows the result; nothing here is explained.
    QuietWork quiet(*rules.context);
    bool changed = false;
    if (IsPower(term)) {
        SplitNumericExponent(rules, term, changed);
        return changed;
    }
    for (Node_Object *factor = term->firstChild; factor;) {
        Node_Object *following = factor->next;
        bool split = false;
        if (IsPower(factor))
            SplitNumericExponent(rules, factor, split);
        changed = changed || split;
        factor = following;
    }
    if (!changed)
        return false;
    // 3·(2·2^(2x)) reads 6·2^(2x): one product, one leading number.
    FlattenProduct(term, rules.context);
    FoldNumericFactors(term);
    return true;
}

bool UsesQuadraticFormula(FactoringRules &rules, const Node_Object *node)
{
    return node && IsType(node->parent, NodeType::Equal) &&
           rules.context->problem->QuadraticMethod() == kFormulaMethod;
}

bool UsesCompletingSquare(FactoringRules &rules, const Node_Object *node)
{
    return node && IsType(node->parent, NodeType::Equal) &&
           rules.context->problem->QuadraticMethod() == kCompletingSquareMethod;
}

bool IsIntegralExpression(const Node_Object *node)
{
    return node && IsIntegralPart(node);
}

void MatchQuadraticTrinomial(FactoringRules &rules, Node_Object *&sum, Node_Object *&discriminant,
                             const QString &order, bool requireFactorable, bool &found,
                             bool &needsExplicit, int index, TrinomialParts *parts)
{
    found = false;
    needsExplicit = false;
    discriminant = nullptr;
    if (!IsPlus(sum) || sum->childCount != 3 || order.size() != 3)
        return;
    const int p1 = order.at(0).digitValue();
    const int p2 = order.at(1).digitValue();
    const int p3 = order.at(2).digitValue();
    Node_Object *squareTerm = NthChild(sum, p1);
    NormalizeTrinomialTerm(rules, squareTerm);
    Node_Object *middleTerm = NthChild(sum, p2);
    NormalizeTrinomialTerm(rules, middleTerm);
    const Node_Object *square = NthChild(sum, p1);
    const Node_Object *middle = NthChild(sum, p2);
    const Node_Object *constant = NthChild(sum, p3);
    const bool completing = UsesCompletingSquare(rules, sum);
    const bool inRelation = sum->parent && sum->parent->Category() == NodeCategory::Relation;

    Node_Object *a = nullptr;
    Node_Object *b = nullptr;
    Node_Object *r = nullptr;
    Node_Object *d = nullptr;
    bool notExplicit = false;
    const Node_Object *iterator = IsMultiply(square) ? square->firstChild : square;
    while (!found && AnalyzeSquareTerm(square, iterator, a, r, notExplicit)) {
        if (FitsTrinomialVariable(rules, sum, r) && AnalyzeMiddleTerm(middle, r, b)) {
            bool factorable = true;
            if (requireFactorable) {
                factorable = TakeDiscriminantRoot(rules, a, b, constant, d);
                if (factorable && inRelation) {
                    const bool numberA = SimplifiesToNumber(rules, a);
                    const bool numberB = SimplifiesToNumber(rules, b);
                    factorable = numberA && numberB;
                }
            } else {
                d = BuildDiscriminant(a, b, constant);
            }
            found = factorable || completing;
            if (!found) {
                Node_Object::DeleteSubtree(d);
                d = nullptr;
            }
        }
        if (!found) {
            Node_Object::DeleteSubtree(a);
            Node_Object::DeleteSubtree(b);
            Node_Object::DeleteSubtree(r);
            a = b = r = nullptr;
        }
    }
    if (!found)
        return;
    if (parts) {
        parts->a = DetachedCopy(a);
        parts->b = DetachedCopy(b);
        parts->r = DetachedCopy(r);
    }
    needsExplicit = notExplicit || completing;
    if (index == 0 && sum->mark >= NodeMark::MakeTrinomialSquareExplicit) {
        RebuildQuadraticTrinomial(sum, a, b, r, constant);
        a = b = nullptr;
        if (completing) {
            GroupTermsBySizes(rules, sum, QStringLiteral("21"));
            needsExplicit = true;
        }
    }
    Node_Object::DeleteSubtree(a);
    Node_Object::DeleteSubtree(b);
    Node_Object::DeleteSubtree(r);
    discriminant = d;
}

void ArrangeQuadraticTrinomial(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    Data &problem = *context.problem;
    if (!IsPlus(sum) || sum->childCount != 3) {
        sum->mark = NodeMark::RearrangeTwoTwo;
        return;
    }
    const bool formula = FormulaApplies(rules, sum);
    QStringList orders;
    TermOrders(orders, QStringLiteral("123"));
    int position = -1;
    bool needsExplicit = false;
    // The tests normalize the terms they try in place; a trinomial that
    // stays as it was gets its terms back.
    Node_Object *original = DetachedCopy(sum);
    auto step =
        std::make_unique<RewriteStep>(context, sum, "ArrangeQuadraticTrinomial", kArrangeLevel);
    {
        const bool explain = context.SuspendExplain();
        for (int i = 0; i < orders.size() && position < 0; ++i) {
            bool found = false;
            Node_Object *d = nullptr;
            MatchQuadraticTrinomial(rules, sum, d, orders.at(i), !formula, found, needsExplicit, i);
            Node_Object::DeleteSubtree(d);
            if (found)
                position = i;
        }
        context.ResumeExplain(explain);
    }
    const bool normalized = !EqualTrees(original, sum);
    if (!normalized)
        KeepFinishedMarks(original, sum);
    // The package may leave quadratic equations out: a trinomial that is
    // quadratic ends factoring with the message that says so.
    const bool switchedOff = position >= 0 && !PackageFlag("solve/quadratic");
    if (position < 0 || switchedOff) {
        step.reset();
        if (normalized)
            sum = ReplaceSubtree(sum, original);
        else
            Node_Object::DeleteSubtree(original);
    } else {
        Node_Object::DeleteSubtree(original);
    }
    if (switchedOff) {
        context.Refuse(kQuadraticSolvingOff);
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    if (position < 0) {
        // A trinomial that does not factor is solved by the formula where
        // it is a side of an equation; the user's own choice of completing
        // the square or the formula is kept.
        if (problem.QuadraticMethod() == kQuadraticFactoring &&
            context.purpose != StepPurpose::WizardComputation) {
            problem.UseQuadraticMethod(kFormulaMethod);
            if (FormulaApplies(rules, sum)) {
                ArrangeQuadraticTrinomial(rules, sum, changed);
                if (sum->mark == NodeMark::CompleteTrinomialSquare)
                    problem.ServeQuadraticFormulaRequest();
                return;
            }
        }
        sum->mark = NodeMark::CompleteTrinomialSquare;
        return;
    }
    bool reordered = false;
    if (position > 0) {
        ApplyTermOrder(sum, orders.at(position), reordered);
        sum->mark = NodeMark::MakeTrinomialSquareExplicit;
    } else {
        sum->mark = needsExplicit ? NodeMark::MakeTrinomialSquareExplicit
                                  : NodeMark::FactorQuadraticTrinomial;
    }
    bool inverted = false;
    if (sum->firstChild->sign == '-') {
        NegateInside(sum);
        inverted = true;
    }
    if (!reordered && !inverted && !normalized)
        return;
    changed = true;
    // A term whose exponent was split is arranged too: 2^(2x+1) shows
    // its square as 2·2^(2x).
    const bool arranged = reordered || normalized;
    step->Record(sum, [arranged, inverted](Explanation &text) {
        ExplanationFactorize::ArrangeTrinomial(text, arranged, inverted);
    });
}

void MakeTrinomialSquareExplicit(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    if (!IsPlus(sum) || sum->childCount != 3) {
        sum->mark = NodeMark::RearrangeTwoTwo;
        return;
    }
    RewriteStep step(context, sum, "MakeTrinomialSquareExplicit", kExplicitLevel);
    const bool completing = UsesCompletingSquare(rules, sum);
    bool found = false;
    bool needsExplicit = false;
    Node_Object *d = nullptr;
    MatchQuadraticTrinomial(rules, sum, d, QStringLiteral("123"), !FormulaApplies(rules, sum),
                            found, needsExplicit, 0);
    Node_Object::DeleteSubtree(d);
    if (!found) {
        sum->mark = NodeMark::CompleteTrinomialSquare;
        return;
    }
    const NodeMark next =
        completing ? NodeMark::CompleteSquareInTrinomial : NodeMark::FactorQuadraticTrinomial;
    sum = TidyNode(sum, false);
    sum->mark = next;
    if (!needsExplicit)
        return;
    changed = true;
    Node_Object *node = sum;
    const QString variable = context.SolveFor();
    step.Record(node, [completing, node, variable](Explanation &text) {
        if (completing)
            ExplanationGraph::GroupTermsForSquare(text, node, variable, QString());
        else
            ExplanationFactorize::MakeSquareExplicit(text);
    });
}

namespace {

// The line that holds the sum just split equals an earlier line of the
// problem.
bool SplitRepeatsLine(const StepContext &context, const Node_Object *sum)
{
    const Node_Object *top = sum;
    while (top->parent)
        top = top->parent;
    return context.problem && CycleGuard::RepeatsLine(*context.problem, top);
}

} // namespace

void FactorQuadraticTrinomial(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    if (!IsPlus(sum) || sum->childCount != 3) {
        sum->mark = NodeMark::RearrangeTwoTwo;
        return;
    }
    const bool formula = FormulaApplies(rules, sum);
    // The formula's step is recorded on the equation, the split's on the sum.
    Node_Object *d = nullptr;
    bool found = false;
    bool needsExplicit = false;
    if (formula) {
        Node_Object *copy = DetachedCopy(sum);
        copy->mark = NodeMark::FactorQuadraticTrinomial;
        Node_Object *place = copy;
        TrinomialParts parts;
        MatchQuadraticTrinomial(rules, place, d, QStringLiteral("123"), false, found, needsExplicit,
                                1, &parts);
        Node_Object::DeleteSubtree(place);
        if (!d) {
            sum->mark = NodeMark::RearrangeTwoTwo;
            return;
        }
        Node_Object *p = BuildQuadraticRoot(rules, sum, parts, d, '+', true);
        Node_Object *m = BuildQuadraticRoot(rules, sum, parts, d, '-', true);
        Node_Object *x = TrinomialVariable(sum, parts);
        changed = true;
        WriteRoots(rules, sum, d, p, m, x);
        Node_Object::DeleteSubtree(d);
        return;
    }
    RewriteStep step(context, sum, "FactorQuadraticTrinomial", kSplitLevel);
    TrinomialParts parts;
    const OwnedNode before = Owned(DetachedCopy(sum));
    MatchQuadraticTrinomial(rules, sum, d, QStringLiteral("123"), true, found, needsExplicit, 0,
                            &parts);
    if (EqualTrees(before.get(), sum))
        KeepFinishedMarks(before.get(), sum);
    if (!d) {
        sum->mark = NodeMark::RearrangeTwoTwo;
        return;
    }
    Node_Object *p = BuildQuadraticRoot(rules, sum, parts, d, '+', false);
    Node_Object *m = BuildQuadraticRoot(rules, sum, parts, d, '-', false);
    Node_Object::DeleteSubtree(d);
    FlipSign(p);
    FlipSign(m);
    if (!IsIntegralExpression(p) || !IsIntegralExpression(m)) {
        Node_Object::DeleteSubtree(p);
        Node_Object::DeleteSubtree(m);
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    Node_Object *x = TrinomialVariable(sum, parts);
    Node_Object *x2 = DetachedCopy(x);
    Node_Object *middle = sum->firstChild->next;
    Node_Object *oldMiddle = DetachedCopy(middle);
    RemoveSubtree(middle);
    Node_Object *first = SplitTerm(context, p, x);
    Node_Object::InsertChildAfter(first, sum, sum->firstChild);
    Node_Object *second = SplitTerm(context, m, x2);
    Node_Object::InsertChildAfter(second, sum, first);
    Node_Object::SetOwnerRecursive(sum->owner, first);
    Node_Object::SetOwnerRecursive(sum->owner, second);
    if (SplitRepeatsLine(context, sum)) {
        // x^2/2 - x + 6(2x - 4) = 0 came to (x^2 - 2x + 24x - 48)/2 = 0 on its
        // way to x^2 + 22x - 48: the split in its usual order would bring
        // that line back, which the command takes for a circle. The two
        // terms the other way round are grouped alike.
        Node_Object::InsertChildAfter(Unlinked(second), sum, sum->firstChild);
        std::swap(first, second);
    }
    sum->firstChild->done = false;
    sum->firstChild->stage = 0;
    if (sum->firstChild->lastChild) {
        sum->firstChild->lastChild->done = false;
        sum->firstChild->lastChild->stage = 0;
    }
    changed = true;
    step.Record(sum, [oldMiddle, first, second](Explanation &text) {
        ExplanationFactorize::SplitMiddleTerm(text, oldMiddle, first, second);
    });
    Node_Object::DeleteSubtree(oldMiddle);
    // The new terms read as written: 2·x, not 2·(x).
    for (int i = 1; i <= 3; ++i) {
        Node_Object *term = NthChild(sum, i);
        context.RunUntilStableQuiet(term, StepPurpose::Simplify);
    }
    sum->mark = NodeMark::RearrangeTwoTwo;
    context.problem->ServeQuadraticFormulaRequest();
}
