// The steps that the system machines, Cramer's rule and the system manipulations share: tidying,
// grouping, ordering, eliminating, adding and solving equations of a system.
#include "solve/SystemSteps.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationSystemEquations.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExpansionRules.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolutionOrder.h"
#include "solve/SolveEquation.h"
#include "solve/SolveScope.h"
#include "solve/SolverRecord.h"
#include "solve/SystemTests.h"
#include "solve/TwoEquationSystem.h"

#include <cmath>
#include <numeric>

namespace {

// Step level for regrouping and reordering terms. GroupTermsStep raises the line to at least this
// level, and MatchTermOrderStep gives it to its RewriteStep.
constexpr int kGroupLevel = 2;
constexpr int kSystemLevel = 4;
// Stage that EliminationStep and CramerTwoStep put on the system when their method cannot go on.
constexpr int kSolveEachState = 20;
// Stage limit that SolveEachEquationStep passes to SolveEquation for each equation.
constexpr int kEachEquationStageLimit = 31;

// The equations the step works on: first, last, and the middle one of three.
std::vector<Node_Object *> WorkedEquations(const SolverRecord &record, Node_Object *system)
{
    // The list follows the order of the system. The middle equation needs both the record's flag
    // and three children, so a record set for three equations with two left on the line still
    // gives first and last. A system of one would be listed twice.
    std::vector<Node_Object *> equations{system->firstChild};
    if (record.threeEquations && system->childCount == 3)
        equations.push_back(SecondEquation(system));
    equations.push_back(system->lastChild);
    return equations;
}

// The solve-for names that take part: two, or three for three equations.
QString TakingPart(const SolverRecord &record, const QString &names)
{
    // The names are joined again with commas because the marking and moving steps take one list:
    // "x,y,z" gives "x,y" for two equations and "x,y,z" for three.
    QString list = NameAt(names, 0) + QLatin1Char(',') + NameAt(names, 1);
    if (record.threeEquations)
        list += QLatin1Char(',') + NameAt(names, 2);
    return list;
}

// Returns whether the equation changed, and the refusal of its sides
// raised where its denominators are cleared.
RuleOutcome TidyEquation(SolverRecord &record, Node_Object *&equation, const QString &names)
{
    // The rewrites are tried in a fixed order, and from SolveForVariable on each one runs only
    // when the one before it changed nothing. One call therefore makes a small move, and the
    // caller comes back for the next.
    bool changed = false;
    SolveScope &scope = *record.scope;
    Node_Object *left = equation->firstChild;
    // A product on the left is expanded only against a plain number on the right, as in 2*(x + y)
    // = 6. When the equation does not stand in a Forest the work ends with the expansion; inside a
    // system it goes on to the solving below.
    if (IsMultiply(left) && IsValue(equation->lastChild)) {
        ExpansionRules rules(record.context);
        ExpandTerm(rules, left, changed);
        if (changed && !IsType(equation->parent, NodeType::Forest))
            return RuleOutcome::Went(changed);
    }
    const QString name = NameAt(names, 0);
    bool tidied = false;
    SolveForVariable(scope, equation, name, tidied);
    RuleOutcome cleared;
    if (!tidied) {
        // The outcome is kept as well as its change flag, because a refusal raised here has to
        // reach the caller even when a later rewrite changes the equation.
        cleared = ClearDenominators(scope, equation, name);
        tidied = cleared.changed;
    }
    if (!tidied)
        DropNegativeSignLeft(scope, equation, name, tidied);
    return cleared.Changed(changed || tidied);
}

// The stage counter that sends a two-equation machine to its end state.
void FinishAtEnd(Node_Object *system, bool lastTidied)
{
    // The stage tells whether the equation that decided the end was still changed in this pass: 6
    // if it was, 5 if not. Both callers check first that the system has two equations.
    system->stage = lastTidied ? 6 : 5;
}

// Marks the terms of both sides that hold a name taking part, then lets MoveTermsStep regroup the
// equation. An equation without a marked term on either side is left alone and reports no change,
// so GroupTermsStep can tell whether any equation had work.
void GroupTermsInEquation(SolverRecord &record, Node_Object *&equation, const QString &names,
                          bool &changed)
{
    const QString taking = TakingPart(record, names);
    TermMarks left;
    TermMarks right;
    VariableLocation where;
    MarkTermsWithVariable(record.context, taking, equation->firstChild, left, where);
    MarkTermsWithVariable(record.context, taking, equation->lastChild, right, where);
    changed = left.with > 0 || right.with > 0;
    if (!changed)
        return;
    MoveOptions options;
    options.elimination = true;
    MoveTermsStep(*record.scope, equation, taking, changed, left, right, equation->stage, options);
}

// The left side becomes a sum that holds the zero term of the missing
// variable before or after it.
void CompleteLeftSide(Node_Object *equation, const QString &first, const QString &second,
                      const StepContext *context)
{
    // With the names x and y, 5*x becomes 5*x + 0*y and 5*y becomes 0*x + 5*y, so first stands
    // before second in both cases. A missing left side or one that is already a sum stays as it
    // is.
    Node_Object *left = equation->firstChild;
    if (!left || IsPlus(left))
        return;
    Tree_Object *line = equation->owner;
    // The sign is read before the term moves under the new sum and is set again afterwards. The
    // sum itself gets a plus, so -3*x stays -3*x inside it and the minus is not counted twice.
    const char sign = left->sign;
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    MoveUnder(left, sum);
    sum->sign = '+';
    left->sign = sign;
    if (ContainsVariable(context, first, left)) {
        AppendChild(sum, left);
        AppendChild(sum, ZeroTerm(second, line));
    } else {
        AppendChild(sum, ZeroTerm(first, line));
        AppendChild(sum, left);
    }
}

Node_Object *Product(Node_Object *a, Node_Object *b, Tree_Object *line, char sign)
{
    // The two factors become children of the new node, so a caller that needs a factor again must
    // pass a copy. The sign sits on the product, not on a factor.
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, a);
    AppendChild(product, b);
    product->sign = sign;
    return product;
}

// first − second as a sum of the two products.
Node_Object *Difference(Node_Object *first, Node_Object *second, Tree_Object *line)
{
    // Nothing is negated here: the subtraction comes from the minus sign the caller has already
    // given the second product. Passing a product with a plus would build a sum.
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(sum, first);
    AppendChild(sum, second);
    return sum;
}

} // namespace

Node_Object *SecondEquation(Node_Object *system)
{
    // Also null for a system without equations. In a system of two this is the last equation,
    // which SolveAddedEquationStep relies on.
    return system->firstChild ? system->firstChild->next : nullptr;
}

void ClearCheckMode(Data *problem)
{
    // The result tree is dropped only together with check mode; outside that mode it stays.
    if (problem->CheckMode()) {
        problem->LeaveCheck();
        problem->SetResultTree(nullptr, true);
    }
}

bool IsCramerMode(const SolverRecord &record)
{
    // Either source is enough. The answer decides whether TidyEquationsStep stops at a constant
    // equation and which stage MatchTermOrderStep sets.
    return record.cramerMode || record.context->problem->SystemMethod() == kSystemCramersRule;
}

Node_Object *ZeroTerm(const QString &name, Tree_Object *line)
{
    // The term is built as the product 0*name, not as a bare 0: TermCoefficient can then read 0
    // from the first factor, and EliminationVariableName still finds the variable in the last one.
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, new Value_Object(0.0, line));
    AppendChild(product, new Literal_Object(name, line, true));
    return product;
}

void SimplifyCoefficientProducts(SolverRecord &record, Node_Object *&system, bool &changed,
                                 const QString &)
{
    changed = false;
    StepContext *context = record.context;
    for (Node_Object *equation = system->firstChild; equation; equation = equation->next) {
        // One side per equation is worked on, and a sum on the left comes first. When both sides
        // are sums the right one is not visited, and an equation without a sum is skipped.
        Node_Object *side = IsPlus(equation->firstChild)  ? equation->firstChild
                            : IsPlus(equation->lastChild) ? equation->lastChild
                                                          : nullptr;
        if (!side)
            continue;
        for (Node_Object *term = side->firstChild; term;) {
            // The next term is fetched before the run, because simplifying may put another node in
            // the place of this one.
            Node_Object *following = term->next;
            if (IsMultiply(term)) {
                context->RunOnSubtree(term);
                // The context's flag is added to the step's own and then cleared, so that the next
                // term's result is read by itself.
                changed = changed || context->changed;
                context->changed = false;
            }
            term = following;
        }
    }
    ClearDoneFlags(system);
}

// Tidies the first equation, then the last, then the middle one of three. After each of the first
// two it asks whether the equation has become constant, which ends the pass unless Cramer's rule
// is in use. The middle equation is tidied without that question.
RuleOutcome TidyEquationsStep(SolverRecord &record, Node_Object *&system, const QString &names)
{
    SolveScope &scope = *record.scope;
    // The step's change, on the pass's flag: the rewrites it records mark
    // it too.
    const StepChangeScope change(record.context->changed);
    bool &changed = change.flag;
    // The last refusal of an equation's tidying.
    RuleOutcome refused;
    const auto tidy = [&](Node_Object *equation, bool &tidied) {
        // TidyEquation may rebind its equation pointer, but here that is the lambda's own copy.
        // The code below therefore reads firstChild and lastChild from the system again after each
        // call.
        const RuleOutcome outcome = TidyEquation(record, equation, names);
        tidied = outcome.changed;
        if (outcome.Stopped())
            refused = outcome;
    };
    const bool cramer = IsCramerMode(record);
    const bool two = system->childCount == 2;
    bool c1 = false;
    bool c2 = false;
    tidy(system->firstChild, c1);
    // An equation such as 0 = 0 gives EveryValueSolves and 0 = 5 gives NoSolution. While a name is
    // left or a side is not a single leaf the code stays Solving.
    scope.result = ConstantEquationCode(record.context, system->firstChild, names);
    if (scope.result != SolveEnd::Solving && !cramer) {
        tidy(system->lastChild, c2);
        // The last equation still gets its tidying step after the first has turned out constant.
        // Only when that step finds nothing more to do is the system sent to its end state;
        // otherwise the stage stays put.
        if (two && !c2)
            FinishAtEnd(system, c1);
        changed = changed || c1 || c2;
        return refused.Changed(changed);
    }
    // With Cramer's rule the pass goes on past a constant equation, so its code must be put back
    // here. Otherwise the caller would see the system as ended.
    scope.result = SolveEnd::Solving;
    if (!system->done) {
        tidy(system->lastChild, c2);
        scope.result = ConstantEquationCode(record.context, system->lastChild, names);
        if (scope.result != SolveEnd::Solving && !cramer) {
            // Unlike the case above, a constant last equation ends a system of two at once,
            // because the first equation has already had its step.
            if (two)
                FinishAtEnd(system, c2);
            changed = c1 || c2;
            return refused.Changed(changed);
        }
    }
    scope.result = SolveEnd::Solving;
    bool c3 = false;
    if (!system->done && record.threeEquations)
        tidy(SecondEquation(system), c3);
    changed = changed || c1 || c2 || c3;
    return refused.Changed(changed);
}

void GroupTermsStep(SolverRecord &record, Node_Object *&system, bool &changed, const QString &names)
{
    // However many equations move terms, the stage goes up by one. When none does, the flag and
    // the stage keep the values they came with.
    bool any = false;
    for (Node_Object *equation : WorkedEquations(record, system)) {
        bool moved = false;
        GroupTermsInEquation(record, equation, names, moved);
        any = any || moved;
    }
    if (!any)
        return;
    Tree_Object *line = system->owner;
    // The level is only ever raised: a line at 0 goes to 2, while a line already at 4 stays there.
    if (record.context->explain && line)
        line->stepLevel = std::max(line->stepLevel, kGroupLevel);
    ++system->stage;
    changed = true;
}

void MatchTermOrderStep(SolverRecord &record, Node_Object *&system, bool &changed,
                        const QString &names)
{
    // With the names x and y, 2*y + 3*x = 7 beside x - y = 1 has x leading in the second equation
    // alone, so the first becomes 3*x + 2*y = 7. The second equation is not touched. If x leads in
    // both or in neither, the orders already agree.
    changed = false;
    Node_Object *left1 = system->firstChild->firstChild;
    Node_Object *left2 = system->lastChild->firstChild;
    if (IsPlus(left1) && IsPlus(left2)) {
        const QString name = NameAt(names, 0);
        const bool inFirst = ContainsVariable(record.context, name, left1->firstChild);
        const bool inSecond = ContainsVariable(record.context, name, left2->firstChild);
        if (inFirst != inSecond) {
            RewriteStep step(*record.context, system, "MatchTermOrder", kGroupLevel);
            changed = true;
            ++system->stage;
            SwapSides(left1);
            step.Record(system, [](Explanation &text) {
                ExplanationSystemEquations::MatchTermOrder(text);
            });
        }
    }
    // In Cramer mode the stage is set outright and overrides the increase made above: 17 after a
    // swap, 16 when the order already matched.
    if (IsCramerMode(record))
        system->stage = changed ? 17 : 16;
}

QString EliminationVariableName(const Node_Object *term)
{
    // Both 3*x and x give x, whatever their sign. A number, or a product whose last factor is not
    // a variable, gives an empty name, which ChooseEliminationVariable takes as no pair.
    const Node_Object *variable = IsMultiply(term) ? term->lastChild : term;
    if (IsLiteral(variable))
        return static_cast<const Literal_Object *>(variable)->text;
    return QString();
}

double LcmOfCoefficients(double a, double b)
{
    // For equal or opposite coefficients the result keeps the sign of a, so -3 and 3 give -3.
    // Dividing by a in EliminationFactors then gives exactly 1, and that equation needs no size
    // change.
    if (a == b || a == -b)
        return a;
    const double ma = std::fabs(a);
    const double mb = std::fabs(b);
    // Fractions and zeros have no useful whole-number multiple, so the product of the magnitudes
    // stands in: 1.5 and 2 give 3.
    if (!IsWholeNumber(ma) || !IsWholeNumber(mb) || ma == 0.0 || mb == 0.0 || ma > 1e15 ||
        mb > 1e15)
        return ma * mb;
    const auto x = static_cast<long long>(ma);
    const auto y = static_cast<long long>(mb);
    // For 4 and 6 the common divisor is 2, so the result is 4 / 2 * 6 = 12.
    return static_cast<double>(x / std::gcd(x, y) * y);
}

void EliminationFactors(const Node_Object *t, const Node_Object *m, double &fM, double &fT)
{
    // Start from factors of 1 and change as little as possible. The factor s is -1 when both terms
    // carry the same sign and would add up, and 1 when their signs already oppose each other.
    fM = 1.0;
    fT = 1.0;
    const double s = t->sign == m->sign ? -1.0 : 1.0;
    const double cM = FirstFactorValue(m);
    const double cT = FirstFactorValue(t);
    if (IsLeaf(m)) {
        // A bare variable counts as one unit, so only its own equation is scaled to the other
        // coefficient. M = x against T = 3*x gives fM = -3 and fT = 1, and -3*x + 3*x cancels.
        fM = IsLeaf(t) ? s : s * cT;
    } else if (IsLeaf(t)) {
        fT = s * cM;
    } else {
        // The sign change goes to exactly one equation: M's when M carries a minus, else T's.
        // Given to both, it would undo itself and the terms would not cancel.
        if (m->sign == '-')
            fM = s;
        else
            fT = s;
        // Decimal coefficients use their plain product, which makes each factor the other
        // coefficient apart from the sign: 0.5*x and 0.2*x give 0.2 and -0.5. Whole ones use the
        // common multiple: 2*x and 3*x have 6, so the factors are 3 and -2.
        const bool decimals =
            ContainsDecimal(m->firstChild, false) || ContainsDecimal(t->firstChild, false);
        const double l = decimals ? cT * cM : LcmOfCoefficients(cM, cT);
        fM = fM * l / cM;
        fT = fT * l / cT;
    }
}

void ChooseEliminationVariable(const Node_Object *leftSide1, const Node_Object *leftSide2,
                               double &factor1, double &factor2, QString &name)
{
    double firstM = 1.0;
    double firstT = 1.0;
    double lastM = 1.0;
    double lastT = 1.0;
    // Only two terms of one variable cancel: x - 4y - 8z and -y - 6z have no
    // first terms to pair, and adding them as they stand would remove nothing.
    const auto sameVariable = [](const Node_Object *a, const Node_Object *b) {
        const QString name = EliminationVariableName(a);
        return !name.isEmpty() && name == EliminationVariableName(b);
    };
    // Pairs are compared by position, so the two sides should list their variables in the same
    // order, as MatchTermOrderStep arranges for two terms. The search below handles sides whose
    // ends do not match.
    const bool firstPair = sameVariable(leftSide1->firstChild, leftSide2->firstChild);
    const bool lastPair = sameVariable(leftSide1->lastChild, leftSide2->lastChild);
    if (!firstPair && !lastPair) {
        // The first term of the first side whose variable the second side
        // has too.
        for (const Node_Object *term = leftSide1->firstChild; term; term = term->next) {
            for (const Node_Object *match = leftSide2->firstChild; match; match = match->next) {
                if (sameVariable(term, match)) {
                    // The term of the first side is passed as M, so that factor1 receives the
                    // multiplier of the first equation. The calls below keep the same order of
                    // arguments.
                    EliminationFactors(match, term, factor1, factor2);
                    name = EliminationVariableName(term);
                    return;
                }
            }
        }
    }
    EliminationFactors(leftSide2->firstChild, leftSide1->firstChild, firstM, firstT);
    EliminationFactors(leftSide2->lastChild, leftSide1->lastChild, lastM, lastT);
    // The first pair must score strictly higher, so a tie goes to the last pair. For x + 2*y and
    // 3*x + 2*y, the first terms give -3 and 1 with score 1, and the last give 1 and -1 with score
    // 3, so y is eliminated.
    if (firstPair &&
        (!lastPair || FactorPairScore(firstM, firstT) > FactorPairScore(lastM, lastT))) {
        factor1 = firstM;
        factor2 = firstT;
        name = EliminationVariableName(leftSide1->firstChild);
    } else {
        factor1 = lastM;
        factor2 = lastT;
        name = EliminationVariableName(leftSide2->lastChild);
    }
}

void FactorsForSingleTerm(const StepContext *context, Node_Object *single, Node_Object *other,
                          double &fSingle, double &fOther, QString &name)
{
    name = EliminationVariableName(single);
    Node_Object *match = other;
    if (IsPlus(other))
        match = ContainsVariable(context, name, other->firstChild) ? other->firstChild
                                                                   : other->lastChild;
    // The single term takes the place of T and its match that of M, so the outputs are passed in
    // the opposite order to the parameters of this function. Swapping them would scale the wrong
    // equations.
    EliminationFactors(single, match, fOther, fSingle);
}

void MultiplyEquationBy(SolverRecord &record, Node_Object *&equation, double k)
{
    Tree_Object *line = equation->owner;
    Node_Object *operation = NodeBuilder::Operator(NodeType::Multiply, line);
    // The equation is taken by reference because the move may leave another node in its place. It
    // opens no step of its own, so the caller must have one open for the rewrite to be explained.
    MoveTermAcross(*record.scope, operation, equation, NewSignedValue(line, k));
}

RuleOutcome EliminationStep(SolverRecord &record, Node_Object *&system, const QString &)
{
    bool changed = false;
    StepContext *context = record.context;
    Data *problem = context->problem;
    Node_Object *left1 = system->firstChild->firstChild;
    Node_Object *left2 = system->lastChild->firstChild;
    // Only products are tested for a variable at the end. Thus 2*(x + y) is refused, while a sum
    // or a bare term passes this test.
    const auto endsInLiteral = [](const Node_Object *side) {
        return !IsMultiply(side) || IsLiteral(side->lastChild);
    };
    if ((!IsPlus(left1) && !IsPlus(left2)) || !endsInLiteral(left1) || !endsInLiteral(left2)) {
        // The result and the stage are set before the busy check, so the system leaves the
        // elimination path whether or not a message goes out.
        record.scope->result = SolveEnd::MethodCannotGoOn;
        system->stage = kSolveEachState;
        // On a busy paper the refusal goes without a message.
        if (problem->IsPaperBusy())
            return {};
        return RuleOutcome::Stop(kEliminationRefused);
    }

    double factor1 = 1.0;
    double factor2 = 1.0;
    QString name;
    if (!IsPlus(left1) || !IsPlus(left2)) {
        const bool firstSingle = !IsPlus(left1);
        double fSingle = 1.0;
        double fOther = 1.0;
        FactorsForSingleTerm(context, firstSingle ? left1 : left2, firstSingle ? left2 : left1,
                             fSingle, fOther, name);
        // The helper answers in terms of single and other; here its factors are put back in the
        // order of the equations.
        factor1 = firstSingle ? fSingle : fOther;
        factor2 = firstSingle ? fOther : fSingle;
    } else {
        // For 2*x + 3*y and 5*x + y, removing x needs 5 and -2 while removing y needs 1 and -3.
        // The second choice scores higher, so only the second equation gets multiplied.
        ChooseEliminationVariable(left1, left2, factor1, factor2, name);
    }
    // Two factors of 1 mean the terms cancel as they stand. Nothing is recorded and the stage does
    // not move.
    if (factor1 == 1.0 && factor2 == 1.0)
        return {};

    RewriteStep step(*context, system, "EliminationMultipliers", kSystemLevel);
    if (factor1 != 1.0) {
        Node_Object *first = system->firstChild;
        MultiplyEquationBy(record, first, factor1);
    }
    if (factor2 != 1.0) {
        Node_Object *last = system->lastChild;
        MultiplyEquationBy(record, last, factor2);
    }
    ++system->stage;
    changed = true;
    step.Record(system, [name](Explanation &text) {
        ExplanationSystemEquations::EliminationMultipliers(text, name);
    });
    return RuleOutcome::Went(changed);
}

Node_Object *AddEquationInto(Node_Object *target, const Node_Object *added)
{
    Tree_Object *line = target->owner;
    // The added equation's sides are copied and given the target's line as owner, so that equation
    // stays whole and can still be used after the addition.
    Node_Object *addedLeft = DetachedCopy(added->firstChild);
    Node_Object *addedRight = DetachedCopy(added->lastChild);
    Node_Object::SetOwnerRecursive(line, addedLeft);
    Node_Object::SetOwnerRecursive(line, addedRight);
    Node_Object *targetLeft = Unlinked(target->firstChild);
    // Once the left side is unlinked, the former right side is the first child, so the same
    // expression now yields it. These two lines depend on their order.
    Node_Object *targetRight = Unlinked(target->firstChild);

    Node_Object *left = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(left, targetLeft);
    AppendChild(left, addedLeft);
    Node_Object *right = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(right, targetRight);
    AppendChild(right, addedRight);
    Node_Object *sum = NodeBuilder::Relation(NodeType::Equal, line);
    AppendChild(sum, left);
    AppendChild(sum, right);
    return ReplaceSubtree(target, sum);
}

void AddEquationsStep(SolverRecord &record, Node_Object *&system, bool &changed, const QString &)
{
    Node_Object *first = system->firstChild;
    Node_Object *last = system->lastChild;
    // The addition needs two different equations with two sides each. Otherwise the step leaves
    // without touching the flag or the stage.
    if (!first || first == last || first->childCount != 2 || last->childCount != 2)
        return;
    RewriteStep step(*record.context, system, "AddEquations", kSystemLevel);
    // From 2*x + 3*y = 7 and -2*x + y = 1 the last equation becomes (-2*x + y) + (2*x + 3*y) = 1 +
    // 7. The first equation stays, and a middle one is not involved.
    AddEquationInto(last, first);

    changed = true;
    ++system->stage;
    step.Record(system, [](Explanation &text) { ExplanationSystemEquations::AddEquations(text); });
}

void SolveAddedEquationStep(SolverRecord &record, Node_Object *&system, bool &changed,
                            const QString &names)
{
    SolveScope &scope = *record.scope;
    Node_Object *added = SecondEquation(system);
    if (!added)
        return;
    const QString name0 = NameAt(names, 0);
    // While solving still changes the equation the step returns at once. The constant test and the
    // choice of variable below are made on an equation that has come to rest.
    SolveForVariable(scope, added, name0, changed);
    if (changed)
        return;
    scope.result = ConstantEquationCode(record.context, added, names);
    if (scope.result != SolveEnd::Solving) {
        // A constant sum ends a system of two here. With three equations only the result code is
        // left for the caller.
        if (system->childCount == 2)
            FinishTwoEquationSystem(record, scope.result, names, system);
        return;
    }
    // The choice is stored as a position in the list of names. The third name is assumed without a
    // test when neither of the first two occurs.
    if (ContainsVariable(record.context, name0, added))
        scope.chosenVariable = 0;
    else if (ContainsVariable(record.context, NameAt(names, 1), added))
        scope.chosenVariable = 1;
    else
        scope.chosenVariable = 2;
    if (system->childCount == 2)
        system->stage = 2;
}

void CompleteLeftSidesStep(SolverRecord &record, Node_Object *&system, bool &changed,
                           const QString &names)
{
    changed = false;
    const StepContext *context = record.context;
    Node_Object *first = system->firstChild;
    Node_Object *second = system->lastChild;
    const QString name0 = NameAt(names, 0);
    const QString name1 = NameAt(names, 1);
    // The order of the other equation's first term decides where the zero
    // term goes.
    const auto order = [&](const Node_Object *lead, QString &i, QString &j) {
        const bool zeroFirst = ContainsVariable(context, name0, lead);
        i = zeroFirst ? name0 : name1;
        j = zeroFirst ? name1 : name0;
    };
    QString i;
    QString j;
    if (!IsPlus(first->firstChild)) {
        const Node_Object *lead =
            IsPlus(second->firstChild) ? second->firstChild->firstChild : second->firstChild;
        order(lead, i, j);
        CompleteLeftSide(first, i, j, context);
    }
    if (!IsPlus(second->firstChild)) {
        // The first equation is completed before this point, so its left side is a sum and has a
        // leading term to read. Handling the second equation first would lose that guarantee.
        order(first->firstChild->firstChild, i, j);
        CompleteLeftSide(second, i, j, context);
    }
}

RuleOutcome CramerTwoStep(SolverRecord &record, Node_Object *&system, const QString &names)
{
    StepContext *context = record.context;
    Data *problem = context->problem;
    Tree_Object *line = system->owner;
    Node_Object *left1 = system->firstChild->firstChild;
    Node_Object *left2 = system->lastChild->firstChild;
    // Coefficients are read by position, so both left sides must be sums of two terms in the same
    // variable order. Only the first equation is asked which variable leads, and the second is
    // taken to agree.
    const bool xFirst = ContainsVariable(context, NameAt(names, 0), left1->firstChild);
    const QString nameA = NameAt(names, xFirst ? 0 : 1);
    const QString nameB = NameAt(names, xFirst ? 1 : 0);
    const double a1 = TermCoefficient(left1->firstChild);
    const double b1 = TermCoefficient(left1->lastChild);
    const double a2 = TermCoefficient(left2->firstChild);
    const double b2 = TermCoefficient(left2->lastChild);
    const auto number = [line](double value) { return NewSignedValue(line, value); };

    // The determinant a1*b2 - b1*a2 is kept as written products. For 2*x + 3*y = 8 and x - y = -1
    // it is 2*(-1) - 3*1 = -5, and the numerators -5 and -10 give x = 1 and y = 2.
    Node_Object *determinant = Difference(Product(number(a1), number(b2), line, '+'),
                                          Product(number(b1), number(a2), line, '-'), line);
    NormalizeTree(context, determinant);
    bool zero = false;
    {
        // The zero test simplifies a copy, because the determinant itself must stay unsimplified
        // to appear as the denominator of both quotients.
        Node_Object *copy = DetachedCopy(determinant);
        bool simplified = false;
        context->RunUntilStable(copy, simplified, context->purpose);
        zero = IsZero(copy);
        Node_Object::DeleteSubtree(copy);
    }

    // The right sides are copied before the system is replaced. They serve as factors for the
    // numerators, which take further copies, and are needed once more by the explanation.
    Node_Object *c1 = DetachedCopy(system->firstChild->lastChild);
    Node_Object *c2 = DetachedCopy(system->lastChild->lastChild);
    const auto solution = [&](const QString &name, Node_Object *numerator) {
        Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
        AppendChild(equation, new Literal_Object(name, line, true));
        NormalizeTree(context, numerator);
        AppendChild(equation, NewFraction(numerator, DetachedCopy(determinant), line));
        return equation;
    };
    auto *solved = new Forest_Object(line, false);
    AppendChild(solved, solution(nameA, Difference(Product(DetachedCopy(c1), number(b2), line, '+'),
                                                   Product(number(b1), DetachedCopy(c2), line, '-'),
                                                   line)));
    AppendChild(solved, solution(nameB, Difference(Product(number(a1), DetachedCopy(c2), line, '+'),
                                                   Product(DetachedCopy(c1), number(a2), line, '-'),
                                                   line)));
    // The new system takes its stage from the old one, so this must happen before the replacement
    // below.
    solved->stage = system->stage + 1;

    RewriteStep step(*context, system, "CramersRuleTwo", kSystemLevel);
    system = step.Replace(system, solved, [&](Explanation &text) {
        ExplanationSystemEquations::CramersRuleTwo(text, NameAt(names, 0), NameAt(names, 1), c1, c2,
                                                   a1, b1, a2, b2);
    });
    // The working copies belong to this function and are not part of the new system. They are
    // released only after Replace, whose explanation receives c1 and c2.
    Node_Object::DeleteSubtree(c1);
    Node_Object::DeleteSubtree(c2);
    Node_Object::DeleteSubtree(determinant);
    if (!zero)
        return RuleOutcome::Went(true);
    // A zero determinant: the quotients stay written, and the message says
    // the rule gives no answer.
    record.scope->result = SolveEnd::MethodCannotGoOn;
    problem->EnterCheck();
    // Overrides the stage given to the new system above. The outcome carries both the message and
    // the change, since the quotients have already replaced the equations.
    system->stage = kSolveEachState;
    return RuleOutcome::Stop(kCramerZeroDeterminant).Changed(true);
}

RuleOutcome SolveEachEquationStep(SolverRecord &record, Node_Object *&system, const QString &names)
{
    SolveScope &scope = *record.scope;
    // Whether an equation's machine or its sides' solving rewrote it.
    bool changed = false;
    // The last message an equation's machine stopped with.
    RuleOutcome stopped;
    // A second round is made only when the first changed nothing, and none is made once both
    // equations are zero.
    for (int round = 0; round < 2 && !changed && !BothEquationsZero(system); ++round) {
        int index = 0;
        for (Node_Object *equation = system->firstChild; equation;) {
            // The following equation is remembered first, because SolveEquation takes the pointer
            // by reference and may rebind it.
            Node_Object *following = equation->next;
            // The last equation takes the name at the system's last position: index 1 for two
            // equations, 2 for three.
            const int nameIndex = equation == system->lastChild ? system->childCount - 1 : index;
            const RuleOutcome solved =
                SolveEquation(scope, equation, NameAt(names, nameIndex), kEachEquationStageLimit);
            changed = changed || solved.changed;
            if (solved.Stopped())
                stopped = solved;
            equation = following;
            ++index;
        }
    }
    // This walk runs whatever the rounds did. Its progress is added to the flag, but it does not
    // replace a message kept from them.
    for (Node_Object *equation = system->firstChild; equation;) {
        Node_Object *following = equation->next;
        bool progress = false;
        SolveForVariable(scope, equation, QString(), progress);
        changed = changed || progress;
        equation = following;
    }
    return stopped.Changed(changed);
}
