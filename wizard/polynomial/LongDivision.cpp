// Polynomial long division on exact term lists: the operands simplified and reduced, completed
// with zero terms, and divided one quotient term at a time, every written term recorded as a step.
#include "wizard/polynomial/LongDivision.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/predicates/NodeQueries.h"
#include "expr/predicates/ShapeTests.h"
#include "simplify/StepContext.h"
#include "solve/Manipulations.h"
#include "solve/StepPass.h"
#include "wizard/geometry/LineTrees.h"

#include <memory>

namespace {

// Passes a tree gets to become a standard polynomial.
const int kMaxSimplifyPasses = 10;
// The diagram has a column per degree and two rows per quotient term: a
// degree beyond this (x^100 cubed) would fill the memory rather than a page.
const int kMaxDegree = 200;

// Whether the list's exponents stay within 0 and the largest degree.
bool DegreesWithinBounds(const TermList &list)
{
    for (const PolyTerm &term : list)
        if (term.exponent < 0 || term.exponent > kMaxDegree)
            return false;
    return true;
}

// A line of its own holding a copy of node, so that the passes can replace
// its root.
std::unique_ptr<Tree_Object> CopyLine(Node_Object *node)
{
    Node_Object *copy = Node_Object::UnwrapSingle(node)->CloneSubtree();
    // The copy becomes the root of its own line, so no link may lead from it to a parent or
    // sibling.
    copy->parent = copy->previous = copy->next = nullptr;
    return std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, copy);
}

// Each pass runs the simplifying steps until they settle and turns to kExpand only when they
// changed nothing. The shape is tested after the pass, so a tree that is already standard still
// goes through one round. A null tree gives false.
bool SimplifyToStandardPolynomial(StepContext *context, Node_Object *&tree)
{
    for (int pass = 0; pass < kMaxSimplifyPasses && tree; ++pass) {
        context->changed = false;
        bool changed = false;
        context->RunUntilStable(tree, changed, StepPurpose::Simplify);
        if (!changed)
            RunManipulation(*context, tree, kExpand);
        if (IsStandardPolynomial(tree))
            return true;
    }
    return false;
}

// The division's records: every step copies the four lists as they stand.
class Recorder
{
public:
    explicit Recorder(LongDivisionSteps &steps) : steps(steps) {}

    void Record(LongDivisionStepKind kind)
    {
        // The values stand in the field order of LongDivisionStep, which is filled as an
        // aggregate; a field added or moved there must be matched here.
        steps.push_back(LongDivisionStep{kind, dividend, divisor, term, quotient, remainder});
    }

    LongDivisionSteps &steps;
    TermList dividend;
    TermList divisor;
    PolyTerm term;
    TermList quotient;
    TermList remainder;
};

// The loop of the division on the complete lists: one quotient term, its
// products, the rule and the new remainder line at a time.
int DivideTerms(Recorder &out)
{
    // x² + 3x + 5 by x + 1: the first round finds x, subtracts 1 from 3 and brings 5 down, leaving
    // 2x + 5; the second finds 2, subtracts 2 from 5 and leaves 3. rem holds these coefficients by
    // position, so out.dividend stays whole for the records.
    TermList rem = out.dividend;
    const TermList &div = out.divisor;
    size_t cur = 0;
    while (cur < rem.size()) {
        // What is left has a lower degree than the divisor and is the remainder. The indices below
        // pair up by degree only because both lists are complete and descending.
        if (rem[cur].exponent < div.front().exponent)
            break;
        const int e = rem[cur].exponent - div.front().exponent;
        const std::optional<IntFraction> q =
            DivideFractions(rem[cur].coefficient, div.front().coefficient);
        if (!q)
            return DivisionResult::NotExact;
        out.term = PolyTerm{*q, e};
        out.quotient.push_back(out.term);
        out.Record(LongDivisionStepKind::QuotientTerm);
        for (const PolyTerm &t : div) {
            const std::optional<IntFraction> p = MultiplyFractions(*q, t.coefficient);
            if (!p)
                return DivisionResult::NotExact;
            out.term = PolyTerm{*p, t.exponent + e};
            out.Record(LongDivisionStepKind::Product);
        }
        out.Record(LongDivisionStepKind::SubtractStart);
        // Cleared only now, so the QuotientTerm, Product and SubtractStart records still carry the
        // line being subtracted from.
        out.remainder.clear();
        // The leading term cancels: it is neither computed nor written, and
        // neither are the zero differences that lead the new line.
        size_t i = cur + 1;
        for (size_t j = 1; i < rem.size() && j < div.size(); ++i, ++j) {
            const std::optional<IntFraction> p = MultiplyFractions(*q, div[j].coefficient);
            const std::optional<IntFraction> r =
                p ? SubtractFractions(rem[i].coefficient, *p) : std::nullopt;
            if (!r)
                return DivisionResult::NotExact;
            rem[i].coefficient = *r;
            if (!out.remainder.empty() || !r->IsZero()) {
                out.term = PolyTerm{*r, div[j].exponent + e};
                out.remainder.push_back(out.term);
                out.Record(LongDivisionStepKind::Difference);
            }
        }
        // The terms beyond the products are brought down unchanged.
        for (; i < rem.size(); ++i) {
            // A zero is kept once the line has begun: x³ + 2x² + 0x + 5 by x + 1 leaves x² + 0x +
            // 5 after the first round.
            if (!out.remainder.empty() || !rem[i].coefficient.IsZero()) {
                out.term = rem[i];
                out.remainder.push_back(out.term);
                out.Record(LongDivisionStepKind::Difference);
            }
        }
        ++cur;
        // Coefficients that became zero give no quotient term: x³ + x² + x + 1 by x + 1 goes from
        // x² straight to 1, as the x² coefficient has cancelled.
        while (cur < rem.size() && rem[cur].coefficient.IsZero())
            ++cur;
    }
    return DivisionResult::Done;
}

} // namespace

bool SimplifyToStandardPolynomials(StepContext *context, Node_Object *&dividend,
                                   Node_Object *&divisor)
{
    if (!SimplifyToStandardPolynomial(context, dividend) ||
        !SimplifyToStandardPolynomial(context, divisor))
        return false;
    SortTermsByDegree(dividend);
    SortTermsByDegree(divisor);
    return true;
}

void DivideByCommonFactor(Node_Object *&root, qint64 g, bool withVariable)
{
    if (!root)
        return;
    Tree_Object *owner = root->owner;
    // A pattern for the denominators: each term gets its own copy, and the pattern itself is
    // deleted at the end.
    Node_Object *factor = FractionToNode(owner, IntFraction{g, 1});
    if (withVariable)
        factor =
            LineTrees::Product(owner, {factor, LineTrees::Name(FirstVariableName(root), owner)});
    // The terms are gathered first, because replacing a child while walking the sum would change
    // the links the walk follows.
    std::vector<Node_Object *> terms;
    if (root->type == NodeType::Plus) {
        for (Node_Object *child = root->firstChild; child; child = child->next)
            terms.push_back(child);
    } else {
        terms.push_back(root);
    }
    for (Node_Object *term : terms) {
        // Asked before the replacement, since a root that is itself the single term must then be
        // handed back as the new fraction.
        const bool isRoot = term == root;
        auto *fraction = new Dive_Object(owner);
        // The fraction takes the term's place and its sign.
        Node_Object::ReplaceBy(term, fraction, false);
        term->parent = term->previous = term->next = nullptr;
        term->sign = '+';
        // Numerator first, then denominator. 2x² − 4 with g = 2 becomes 2x²/2 − 4/2; the
        // cancelling is left to the passes that follow.
        Node_Object::InsertChildAfter(term, fraction, nullptr);
        Node_Object::InsertChildAfter(LineTrees::Copy(factor, owner), fraction, term);
        if (isRoot)
            root = fraction;
    }
    Node_Object::DeleteSubtree(factor);
}

int NormalizeDivisionPair(Node_Object *&dividend, Node_Object *&divisor, StepCheckRecord *checks)
{
    Data scratch(nullptr);
    scratch.checks = checks;
    StepContext context(&scratch, false, false, &RunStepPass);
    context.explain = false;
    const std::unique_ptr<Node_Object, void (*)(Node_Object *)> dividendBefore(
        dividend->CloneSubtree(), Node_Object::DeleteSubtree);
    const std::unique_ptr<Node_Object, void (*)(Node_Object *)> divisorBefore(
        divisor->CloneSubtree(), Node_Object::DeleteSubtree);
    if (!SimplifyToStandardPolynomials(&context, dividend, divisor))
        return 2;
    bool changed =
        !EqualTrees(dividend, dividendBefore.get()) || !EqualTrees(divisor, divisorBefore.get());

    TermList all;
    CollectTerms(dividend, all);
    CollectTerms(divisor, all);
    if (all.empty())
        return changed ? 0 : 1;
    qint64 g = all.front().coefficient.numerator;
    g = g < 0 ? -g : g;
    bool constant = all.front().exponent == 0;
    // The walk may stop early once g is 1, which leaves constant unfinished, but constant is read
    // only when g is above 1, and then every term has been seen. 4x² + 6x and 2x give g = 2
    // without a constant term, so both are divided by 2x, to 2x + 3 and 1.
    for (size_t k = 1; g > 1 && k < all.size(); ++k) {
        g = CommonDivisor(g, all[k].coefficient.numerator).value_or(1);
        constant = constant || all[k].exponent == 0;
    }
    if (g > 1) {
        DivideByCommonFactor(dividend, g, !constant);
        DivideByCommonFactor(divisor, g, !constant);
        context.changed = true;
        Node_Object::ClearFlagsRecursive(dividend);
        Node_Object::ClearFlagsRecursive(divisor);
        // The fractions just built have to be cancelled and the terms sorted again before the
        // caller can collect them.
        if (!SimplifyToStandardPolynomials(&context, dividend, divisor))
            return 2;
        changed = true;
    }
    return changed ? 0 : 1;
}

int DividePolynomials(Node_Object *dividend, Node_Object *divisor, LongDivisionSteps &steps,
                      StepCheckRecord *checks)
{
    if (!dividend || !divisor)
        return DivisionResult::NotPolynomials;
    const std::unique_ptr<Tree_Object> dividendLine = CopyLine(dividend);
    const std::unique_ptr<Tree_Object> divisorLine = CopyLine(divisor);
    const int normalized = NormalizeDivisionPair(dividendLine->root, divisorLine->root, checks);
    if (normalized == 2)
        return DivisionResult::NotPolynomials;

    Recorder out(steps);
    bool exact = true;
    CollectTerms(dividendLine->root, out.dividend, &exact);
    CollectTerms(divisorLine->root, out.divisor, &exact);
    if (!exact)
        return DivisionResult::NotExact;
    // Tested before the gaps are filled, as a single high power would otherwise be written out
    // degree by degree.
    if (!DegreesWithinBounds(out.dividend) || !DegreesWithinBounds(out.divisor))
        return DivisionResult::NotExact;
    if (normalized == 0)
        out.Record(LongDivisionStepKind::Simplified);

    FillMissingDegrees(out.dividend);
    FillMissingDegrees(out.divisor);
    if (HasZeroTerm(out.dividend) || (HasZeroTerm(out.divisor) && out.divisor.size() > 1))
        out.Record(LongDivisionStepKind::ZerosWritten);
    // DivideTerms divides by this first coefficient without looking at it, so zero has to stop
    // here.
    if (out.divisor.empty() || out.divisor.front().coefficient.IsZero())
        return DivisionResult::ZeroDivisor;

    // The dividend is the first line to be subtracted from. When its degree is below the
    // divisor's, the loop does nothing and the dividend stays as the remainder, with an empty
    // quotient.
    out.remainder = out.dividend;
    out.Record(LongDivisionStepKind::SetUp);
    const int divided = DivideTerms(out);
    if (divided != DivisionResult::Done)
        return divided;
    // Happens when everything cancels: x² − 1 by x − 1 writes no difference in its last round, so
    // a lone 0 is written as the remainder.
    if (out.remainder.empty()) {
        out.term = PolyTerm{IntFraction{0, 1}, 0};
        out.remainder.push_back(out.term);
        out.Record(LongDivisionStepKind::Difference);
    }
    out.Record(LongDivisionStepKind::Result);
    if (HasZeroTerm(out.dividend) || HasZeroTerm(out.divisor) || HasZeroTerm(out.remainder) ||
        HasZeroTerm(out.quotient)) {
        for (TermList *list : {&out.dividend, &out.divisor, &out.remainder, &out.quotient})
            RemoveZeroTerms(*list);
        out.Record(LongDivisionStepKind::ZerosRemoved);
    }
    return DivisionResult::Done;
}

LongDivisionStepIt FindStepForward(LongDivisionStepIt from, LongDivisionStepIt to,
                                   LongDivisionStepKind kind)
{
    while (from != to && from->kind != kind)
        ++from;
    return from;
}

LongDivisionStepIt FindStepBackward(LongDivisionStepIt from, LongDivisionStepIt first,
                                    LongDivisionStepKind kind)
{
    // from must be a real step, not the end, and first must lie at or before it, as nothing else
    // stops the walk. A match at first looks the same as no match unless the caller checks its
    // kind.
    for (LongDivisionStepIt it = from;; --it) {
        if (it->kind == kind)
            return it;
        if (it == first)
            return first;
    }
}

int CountStepsOfKind(LongDivisionStepIt from, LongDivisionStepIt to, LongDivisionStepKind kind)
{
    int count = 0;
    for (; from != to; ++from)
        if (from->kind == kind)
            ++count;
    return count;
}

TermList CollectProducts(const LongDivisionSteps &steps, LongDivisionStepIt step)
{
    TermList products;
    if (steps.empty() || step == steps.end())
        return products;
    const LongDivisionStepIt quotientTerm =
        FindStepBackward(step, steps.begin(), LongDivisionStepKind::QuotientTerm);
    for (LongDivisionStepIt it = quotientTerm;; ++it) {
        if (it->kind == LongDivisionStepKind::Product)
            products.push_back(it->term);
        // Tested after the push, so step's own product is included. At the product 2 in the
        // example of DivideTerms the result is 2x and 2.
        if (it == step)
            break;
    }
    return products;
}
