// The sum rules: the staged machine of a sum (type Plus).
#include "simplify/SumRules.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationAuxiliary.h"
#include "explain/texts/ExplanationLog.h"
#include "explain/texts/ExplanationPlus.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExpansionRules.h"
#include "simplify/FactoringTests.h"
#include "simplify/LcdRules.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/MatrixRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"
#include "simplify/TermRules.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <QString>

#include <cmath>
#include <vector>

namespace {
// The last rule stage of the sum machine (the stage after it finishes the machine).
constexpr int kLastSumStage = 15;
// Levels passed to RewriteStep when the rules below record a step; GroupLogTermsBySign passes a
// literal 0 instead.
constexpr int kZerosLevel = 1;
constexpr int kNumbersAddedLevel = 2;
constexpr int kBracketsLevel = 3;
constexpr int kComplexLevel = 3;

// a + b → their sum, when every leaf of the sum is a number.
void EvaluateNumericTerms(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed)
{
    // AddNumericalTerms also adds neighbouring numbers that stand beside letters; this test holds
    // it back, so 2 + 3 + x leaves stage 1 as it is.
    changed = false;
    if (IsNumericTree(sum, false))
        AddNumericalTerms(simplifier, sum, changed);
}

} // namespace

// RunStagedMachine drives the stages, and some prepare others: stage 3 brings like terms together
// for stage 4, and the links of stage 10 are what stages 11 and 12 go by. A stage may put another
// node in the sum's place, so the caller must go on with the returned pointer.
Node_Object *SimplifySum(NodeSimplifier &simplifier, Node_Object *node)
{
    Node_Object *result = RunStagedMachine(
        *simplifier.context, node, NodeType::Plus, kLastSumStage,
        [&simplifier](int stage, Node_Object *&sum) {
            // This flag only receives the rules' answers and ends with the call. The machine sees
            // a stage's work through the sum reference and through what the rule left in the nodes
            // and the context.
            bool changed = false;
            switch (stage) {
            case 0: // a + 0 → a
                RemoveZeroTerms(simplifier, sum, changed);
                break;
            case 1: // 2 + 3 → 5, when the sum holds numbers only
                EvaluateNumericTerms(simplifier, sum, changed);
                break;
            case 2: // x·y + 3y·x → x·y + 3x·y (like terms linked, written alike)
                sum = MakeLikeFactors(simplifier, sum, changed);
                break;
            case 3: // 3x + 5 + 2x → 3x + 2x + 5
                OrganizeTerms(simplifier.termRules, sum, changed);
                break;
            case 4: // 3x + 2x → 5x
                CombineLikeTerms(simplifier.termRules, sum, changed);
                break;
            case 5: // A/B + C/D → (L/B·A + L/D·C)/L over the least common denominator L
                AddFractionsOverLCD(simplifier.lcdRules, sum, false, changed);
                break;
            case 6: // a·g + b·g → g·(a + b), and the other factoring methods
                sum = FactorInSum(simplifier.factoringRules, sum, changed);
                break;
            case 7: // a·(b + c) → a·b + a·c, (a + b)^n → its binomial expansion
                ExpandTerm(simplifier.expansionRules, sum, changed);
                break;
            case 8: // numbers evaluated one level
                EvaluateNumbersStage(simplifier, sum, changed);
                break;
            case 9: // a + b·i + c·i → a + (b + c)·i
                GroupComplexTerms(simplifier, sum, changed);
                break;
            case 10: // log_b terms of one base linked (the tree stays)
                LinkLogTerms(simplifier.termRules, sum, changed);
                break;
            case 11: // log_b(A) + x + log_b(B) → log_b(A) + log_b(B) + x
                GatherLinkedLogTerms(simplifier.termRules, sum, changed);
                break;
            case 12: // log A + log B − log C − log D → (log A + log B) − (log C + log D)
                GroupLogTermsBySign(simplifier, sum, changed);
                break;
            case 13: // log_b(A) + log_b(B) − log_b(C) → log_b(A·B/C)
                CombineLogTerms(simplifier.termRules, sum, changed);
                break;
            case 14: // [a b] + [c d] → [a + c  b + d]
                // AddMatrices answers with an outcome instead of setting the flag. TakeOutcome
                // hands a stop to the walk as its refusal and counts it as no change.
                changed = simplifier.context->TakeOutcome(AddMatrices(simplifier, sum));
                break;
            // Zeros are swept a second time because adding numbers can make new ones:
            // AddNumericalTerms turns x + 2 − 2 into x + 0 and leaves the 0 standing.
            case 15: // a + 0 → a
                RemoveZeroTerms(simplifier, sum, changed);
                break;
            default:
                break;
            }
        },
        [&simplifier](int, Node_Object *&sum) {
            bool changed = false;
            // a − (b − c) → a − b + c
            RemoveSumParentheses(simplifier, sum, changed);
        });
    // A leaf left as an exponent or index is finished.
    if (result && IsLeaf(result) && IsExponentOrIndex(result))
        result->done = true;
    return result;
}

// Opens sums nested in a sum, both bare ones and those in brackets. A bracket is first swapped for
// the sum inside it, then a minus is pushed onto the terms, then the terms are spliced in where
// the nested sum stood. In a − (b − c) the signs of b and c flip, giving a − b + c. Brackets that
// IsRepeatedBracketTerm accepts stay closed.
void RemoveSumParentheses(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum))
        return;
    // This scan uses the same bracket test as the rewriting loop, so a sum with nothing to open
    // makes no step and keeps its done flag.
    bool nested = false;
    for (Node_Object *term = sum->firstChild; term; term = term->next) {
        nested = nested || IsPlus(term) ||
                 (IsType(term, NodeType::Parenthesis) && IsPlus(term->firstChild) &&
                  !IsRepeatedBracketTerm(term));
    }
    if (!nested)
        return;
    StepContext &context = *simplifier.context;
    RewriteStep step(context, sum, "RemoveSumParentheses", kBracketsLevel);
    // Holds copies of the terms from behind a minus, taken before their signs flip, for the
    // explanation to show. It is never put into the tree, so this function must delete it, and
    // only after Record has used it.
    auto *changedTerms = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, sum->owner);
    bool minusSeen = false;
    for (Node_Object *term = sum->firstChild; term;) {
        if (IsType(term, NodeType::Parenthesis) && IsPlus(term->firstChild) &&
            !IsRepeatedBracketTerm(term)) {
            Node_Object *inner = term->firstChild;
            // Bracket and inner sum each carry a sign, and two minuses cancel: −(−(b + c)) becomes
            // a nested sum with '+'.
            const char sign = term->sign == inner->sign ? '+' : '-';
            Node_Object::Unlink(inner, false);
            ReplaceSubtree(term, inner);
            inner->sign = sign;
            term = inner;
        }
        if (!IsPlus(term)) {
            term = term->next;
            continue;
        }
        if (term->sign == '-') {
            minusSeen = true;
            for (Node_Object *t = term->firstChild; t; t = t->next) {
                Node_Object *copy = t->CloneSubtree();
                DetachClone(copy, false);
                Node_Object::InsertChildAfter(copy, changedTerms, changedTerms->lastChild);
            }
            FlipChildSigns(term);
        }
        // The insertion point moves along with each term, which keeps the terms in their order;
        // inserting each one right after the nested sum would reverse them.
        Node_Object *at = term;
        while (Node_Object *t = term->firstChild) {
            Node_Object::Unlink(t, false);
            Node_Object::InsertChildAfter(t, sum, at);
            t->done = false;
            at = t;
        }
        // Read after the splice, so this is the first of the terms just moved, and brackets among
        // them are opened by the same loop. In a − (b − (c − d)) the first round leaves a − b + (c
        // − d), and the second gives a − b + c − d.
        Node_Object *following = term->next;
        RemoveSubtree(term);
        term = following;
    }
    changed = true;
    sum->done = false;
    step.Record(sum, [changedTerms, minusSeen](Explanation &explanation) {
        ExplanationAuxiliary::RemoveParentheses(explanation, changedTerms, minusSeen);
    });
    Node_Object::DeleteSubtree(changedTerms);
}

// The sum node itself stays, even when a single term is left in it; x + 0 becomes a sum holding
// only x.
void RemoveZeroTerms(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum) || sum->childCount < 2)
        return;
    bool any = false;
    for (Node_Object *term = sum->firstChild; term; term = term->next)
        any = any || IsZero(term);
    if (!any)
        return;
    RewriteStep step(*simplifier.context, sum, "RemoveZeroTerms", kZerosLevel);
    // The count test keeps the last term whatever it is: in 0 + 0 the first zero goes and the
    // second stays, so the sum does not end up empty.
    for (Node_Object *term = sum->firstChild; term && sum->childCount > 1;) {
        Node_Object *following = term->next;
        if (IsZero(term)) {
            RemoveSubtree(term);
            changed = true;
        }
        term = following;
    }
    if (changed)
        step.Record(sum,
                    [](Explanation &explanation) { ExplanationPlus::ZerosAdded(explanation); });
}

// Looks only at the value child found and its right-hand neighbour. Numbers kept apart by another
// term, as in 2 + x + 3, do not count until they have been brought together.
bool HasNumbersToAdd(Node_Object *sum)
{
    bool found = false;
    Node_Object *first = IsPlus(sum) ? FindValueChild(sum, found) : nullptr;
    return found && IsValue(first->next);
}

// Adds the unbroken run of numbers that starts at the value child found, and leaves the terms
// around it alone. The total is worked out in full before the tree is touched, so a refusal leaves
// the sum as it was.
void AddNumericalTerms(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = HasNumbersToAdd(sum);
    if (!changed)
        return;
    bool found = false;
    Node_Object *first = FindValueChild(sum, found);
    double total = SignedValue(first);
    // After the loop, end is the first term beyond the run, or null. It is not removed itself, so
    // it can serve as the stop mark for both removal loops below.
    Node_Object *end = first->next;
    for (; IsValue(end); end = end->next) {
        total = NumberOperation('+', total, SignedValue(end));
        if (std::isinf(total)) {
            RefuseLongNumber(context);
            changed = false;
            return;
        }
    }
    if (WrittenWithExponent(total)) {
        const QString text = QString::number(total, 'g', 9);
        // A total that needs an exponent is written out only under real arithmetic; otherwise the
        // step is refused and changed goes back to false.
        if (!context.problem->RealArithmetic()) {
            RefuseLongNumber(context);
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
        // The number's own minus and the minus of the sum it replaces cancel each other. Beside
        // other terms outer is '+', so the number keeps its own sign.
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
    // The first number's node is reused for the result. Its value holds the magnitude and its sign
    // stands apart: 2 − 5 gives a total of −3, stored as value 3 with sign '-'.
    auto *number = static_cast<Value_Object *>(first);
    number->value = std::fabs(total);
    number->UpdateText();
    number->sign = total < 0.0 ? '-' : '+';
    // Keeps −(2 − 2) from being left as minus zero.
    if (total == 0.0 && sum->childCount == 1)
        sum->sign = '+';
    // The old link may lead to a number just removed from the run.
    number->groupNext = nullptr;
    number->done = false;
    step.Record(number, [](Explanation &explanation) {
        ExplanationPlus::NumericalTermsAdded(explanation);
    });
}

// Takes i out of the imaginary terms: in a + b·i − c·i the terms from b·i on move into a bracket
// as b − c, and (b − c)·i is placed after a. All terms from the first imaginary one to the end are
// moved, so the real terms must stand before them.
void GroupComplexTerms(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum))
        return;
    const Node_Object *parent = sum->parent;
    // A sum is grouped only at the top of its tree or directly under these two kinds of parent.
    const bool placed = !parent || IsType(parent, NodeType::Abs) || IsDive(parent);
    bool found = false;
    Node_Object *first = FindImaginaryChild(sum, found);
    if (!placed || !found || !first->next)
        return;
    RewriteStep step(*simplifier.context, sum, "GroupComplexTerms", kComplexLevel);
    Tree_Object *line = sum->owner;
    auto *coefficients = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, line);
    // Null when the imaginary terms make up the whole sum; the sum is then empty when the product
    // goes in.
    Node_Object *at = first->previous;
    for (Node_Object *term = first; term;) {
        Node_Object *following = term->next;
        Node_Object::Unlink(term, false);
        DetachClone(term, false);
        // The sign is kept aside and set again after the unit is stripped, so that −c·i enters the
        // bracket as −c.
        const char sign = term->sign;
        StripImaginaryUnit(term);
        term->sign = sign;
        Node_Object::InsertChildAfter(term, coefficients, coefficients->lastChild);
        term = following;
    }
    Node_Object::SetOwnerRecursive(line, coefficients);
    auto *product = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, line);
    auto *bracket = new Par_Object(0, line, false);
    Node_Object::InsertChildAfter(coefficients, bracket, nullptr);
    Node_Object::InsertChildAfter(bracket, product, nullptr);
    auto *unit = new Literal_Object(QChar('i'), line);
    Node_Object::InsertChildAfter(unit, product, bracket);
    Node_Object::InsertChildAfter(product, sum, at);
    // Stage 7 multiplies products over sums out, which would undo this grouping; the product is
    // therefore marked finished and the sum is not restarted.
    product->done = true;
    sum->restart = false;
    changed = true;
    step.Record(sum, [coefficients](Explanation &explanation) {
        ExplanationPlus::GroupComplexTerms(explanation, coefficients);
    });
}

namespace {

// A new bracket holding a new empty sum.
Node_Object *NewBracketedSum(Tree_Object *line, Node_Object *&inner)
{
    // The bracket is not yet attached to any tree, and the caller must insert it; inner is where
    // the caller puts the terms.
    inner = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, line);
    auto *bracket = new Par_Object(0, line, false);
    Node_Object::InsertChildAfter(inner, bracket, nullptr);
    return bracket;
}

// The term moves to the end of the sum; its sign becomes sign.
void MoveInto(Node_Object *term, Node_Object *sum, char sign)
{
    Node_Object::Unlink(term, false);
    // Moving a term cuts its chain, so callers must collect the chain's members before the first
    // move.
    term->groupNext = nullptr;
    term->sign = sign;
    Node_Object::InsertChildAfter(term, sum, sum->lastChild);
}

} // namespace

// Splits one chain of linked logarithms by sign: log A + log B − log C − log D becomes (log A +
// log B) − (log C + log D).
void GroupLogTermsBySign(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed)
{
    changed = false;
    StepContext &context = *simplifier.context;
    if (!IsPlus(sum) || context.problem->ExpansionStarted())
        return;
    for (Node_Object *head = sum->firstChild; head; head = head->next) {
        // A chain's first member: a logarithm that no other term links to.
        if (!IsLog(head) || head->grouped || !head->groupNext)
            continue;
        std::vector<Node_Object *> plus;
        std::vector<Node_Object *> minus;
        for (Node_Object *m = head; m; m = m->groupNext)
            (m->sign == '-' ? minus : plus).push_back(m);
        // Two '+' terms need a bracket only when a '−' term stands against them. Two '−' terms get
        // one in any case: log A − log C − log D becomes log A − (log C + log D).
        const bool groupPlus = plus.size() >= 2 && !minus.empty();
        const bool groupMinus = minus.size() >= 2;
        if (!groupPlus && !groupMinus)
            continue;
        RewriteStep step(context, sum, "GroupLogTermsBySign", 0);
        Tree_Object *line = sum->owner;
        Node_Object *inner = nullptr;
        if (groupPlus) {
            // The '+' terms in a bracket where the first of them stood.
            Node_Object *bracket = NewBracketedSum(line, inner);
            Node_Object::InsertChildAfter(bracket, sum, plus.front()->previous);
            for (Node_Object *m : plus)
                MoveInto(m, inner, '+');
        }
        if (groupMinus) {
            // The '−' terms in a bracket with the minus, at the end.
            Node_Object *bracket = NewBracketedSum(line, inner);
            // The bracket carries the minus for the whole group, so its members go in with '+'.
            bracket->sign = '-';
            Node_Object::InsertChildAfter(bracket, sum, sum->lastChild);
            for (Node_Object *m : minus)
                MoveInto(m, inner, '+');
        }
        Node_Object::SetOwnerRecursive(line, sum);
        // The regrouped terms count as unfinished and the sum asks for a restart, so that the new
        // brackets are worked on.
        ClearDoneFlags(sum);
        sum->restart = true;
        changed = true;
        step.Record(sum,
                    [](Explanation &explanation) { ExplanationLog::GroupBySign(explanation); });
        // One chain per call: head may now stand inside a bracket, where its next term no longer
        // belongs to this sum.
        return;
    }
}
