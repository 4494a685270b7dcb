// Finishing inequalities: the candidate intervals between the zeros of the factors, the verdict of
// a test value, simultaneous inequalities intersected, answers in interval notation.
#include "solve/InequalitySteps.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/NodeQueries.h"
#include "expr/predicates/SetAnswers.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/IntervalForms.h"
#include "simplify/IntervalNotation.h"
#include "simplify/NodeValues.h"
#include "simplify/RadicalRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/CombinedAnswers.h"
#include "solve/NodeTests.h"
#include "solve/RootDomain.h"
#include "solve/SolutionCheck.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kResultLevel = 4;
constexpr int kIntervalsLevel = 5;

void RaiseLevel(Node_Object *node, int level)
{
    if (node && node->owner)
        node->owner->stepLevel = std::max(node->owner->stepLevel, level);
}

// An explanation on a node that a step has already put in place.
void Explain(StepContext *context, Node_Object *target, const char *rule, const StepText &text)
{
    RewriteStep step(*context, target, rule, 0);
    step.Record(target, text);
}

// A bare variable between or against constant bounds: what the solver
// writes as a finished inequality answer.
bool IsAnswerLine(const StepContext *context, const Node_Object *line, const QString &name)
{
    if (IsDoubleInequality(line))
        return IsNumericDoubleInequality(line);
    return IsRelation(line) && IsPlusLiteralNamed(line->firstChild, name) &&
           !ContainsVariable(context, name, line->lastChild);
}

bool IsAnswer(const StepContext *context, const Node_Object *tree, const QString &name)
{
    if (!IsType(tree, NodeType::Forest))
        return IsAnswerLine(context, tree, name);
    for (const Node_Object *line = tree->firstChild; line; line = line->next) {
        if (!IsAnswerLine(context, line, name))
            return false;
    }
    return tree->firstChild != nullptr;
}

// The bare variable against a number the simplifier leaves as it is, such
// as 3^(1/2) or 2^(3/4): |x| < √3 gives x > -√3 and x < √3, bounds to be
// joined like any other, not as a union.
bool IsBoundedByNumber(const Node_Object *line)
{
    return IsRelation(line) && !IsDoubleInequality(line) &&
           Node_Object::IsBareLiteral(line->firstChild) && IsNumericTree(line->lastChild, true) &&
           std::isfinite(
               const_cast<Node_Object *>(line->lastChild)->EvaluateSigned(QString(), 0.0));
}

// Every line of the system is the bare variable against a constant: the
// lines can be joined into one answer.
bool AllLinesFinished(const Node_Object *tree, bool numbersOnly)
{
    if (AllLinesSolved(tree, numbersOnly))
        return true;
    if (!IsType(tree, NodeType::Forest) || !tree->firstChild)
        return false;
    for (const Node_Object *line = tree->firstChild; line; line = line->next) {
        if (!IsLiteralEqualsConstant(line, numbersOnly) && !IsBoundedByNumber(line))
            return false;
    }
    return true;
}

// a > x > b (or with >=) with constant bounds, b below a.
bool IsDescendingDouble(const Node_Object *tree)
{
    if (!IsChainedInequality(tree) || !IsNumericDoubleInequality(tree))
        return false;
    const Node_Object *inner = tree->lastChild;
    if (!IsGreaterType(tree->type) || !IsGreaterType(inner->type))
        return false;
    return BoundValue(inner->lastChild) < BoundValue(tree->firstChild);
}

// x < r (x <= r with orEqual), or x > r.
Node_Object *OneSided(bool greater, bool orEqual, const QString &name, const Node_Object *bound,
                      Tree_Object *line)
{
    Node_Object *relation = MakeInequality(greater, orEqual, line);
    AppendChild(relation, new Literal_Object(name, line, true));
    AppendChild(relation, DetachedCopy(bound));
    return relation;
}

bool IsNonStrictLine(const Node_Object *line)
{
    if (IsType(line, NodeType::Equal))
        return IsNonStrictInequality(static_cast<const Equation *>(line)->tagType);
    return IsNonStrictInequality(line->type);
}

// A zero x = r of a factor that lies on the number line: a factor with only
// complex zeros (x^2 + 1) keeps its sign, so it cuts nothing. Without
// complex numbers such a zero keeps its even root of a negative number; a
// root of numbers whose radicand only comes to a negative value, such as
// √(624√3 - 2327) from the formula, has no real value either.
bool IsRealZero(const Node_Object *row, const QString &name)
{
    if (!IsRelation(row) || !IsPlusLiteralNamed(row->firstChild, name))
        return false;
    Node_Object *value = row->lastChild;
    if (ContainsImaginaryUnit(value) || HoldsNonRealRadical(value))
        return false;
    return !IsNumericTree(value, true) || std::isfinite(value->EvaluateSigned(QString(), 0.0));
}

// The number line cut at the real solutions of the system's lines x = r,
// in their order: x < r1, r1 < x < r2, ..., x > rk.
Node_Object *CandidateIntervals(const Node_Object *system, const QString &name, Tree_Object *line)
{
    Node_Object *list = new Forest_Object(line, false);
    std::vector<const Node_Object *> zeros;
    for (const Node_Object *row = system->firstChild; row; row = row->next) {
        if (IsRealZero(row, name))
            zeros.push_back(row);
    }
    const Node_Object *previous = nullptr;
    bool previousNonStrict = false;
    for (const Node_Object *row : zeros) {
        const Node_Object *bound = row->lastChild;
        const bool nonStrict = IsNonStrictLine(row);
        if (!previous) {
            AppendChild(list, OneSided(false, nonStrict, name, bound, line));
        } else {
            Node_Object *interval =
                MakeIntervalSymbol(previous, name, previousNonStrict, nonStrict, bound);
            Node_Object::SetOwnerRecursive(line, interval);
            AppendChild(list, interval);
        }
        if (row == zeros.back())
            AppendChild(list, OneSided(true, nonStrict, name, bound, line));
        previous = bound;
        previousNonStrict = nonStrict;
    }
    return list;
}

// The checked relation reduced to numbers (or fractions of numbers). A side
// of numbers alone that the simplifier leaves as it is (-1^3·7 - 11) is
// read by its value too: the verdict needs no further line.
bool NumericSide(const Node_Object *side, double &value)
{
    if (Node_Object::IsConstant(side, false))
        value = Node_Object::NumericValue(side);
    else if (IsNumericTree(side, true))
        value = const_cast<Node_Object *>(side)->EvaluateSigned(QString(), 0.0);
    else
        return false;
    return std::isfinite(value);
}

// Every line of the solved system is a zero x = r, or says that its factor
// has none: the candidates then cover every sign change.
bool AllZerosFound(const StepContext *context, const Node_Object *system, const QString &name)
{
    for (const Node_Object *row = system->firstChild; row; row = row->next) {
        const bool zero = IsRelation(row) && IsPlusLiteralNamed(row->firstChild, name) &&
                          !ContainsVariable(context, name, row->lastChild);
        if (!zero && !IsEmptySetAnswer(row))
            return false;
    }
    return true;
}

// Some line of the solved system is a zero on the number line: complex
// zeros alone cut it nowhere, and leave no candidate to test.
bool HasRealZero(const Node_Object *system, const QString &name)
{
    for (const Node_Object *row = system->firstChild; row; row = row->next) {
        if (IsRealZero(row, name))
            return true;
    }
    return false;
}

// An inequality of two numbers (or fractions of numbers): whether it holds;
// false for anything else.
bool NumericTruth(const StepContext *context, const QString &name, const Node_Object *relation,
                  bool &holds)
{
    double left = 0.0;
    double right = 0.0;
    if (!IsRelation(relation) || relation->type == NodeType::Equal ||
        IsDoubleInequality(relation) || ContainsVariable(context, name, relation) ||
        !NumericSide(relation->firstChild, left) || !NumericSide(relation->lastChild, right))
        return false;
    switch (relation->type) {
    case NodeType::LessThan:
        holds = left < right;
        return true;
    case NodeType::LessThanOrEqual:
        holds = left <= right;
        return true;
    case NodeType::GreaterThan:
        holds = left > right;
        return true;
    case NodeType::GreaterThanOrEqual:
        holds = left >= right;
        return true;
    default:
        return false;
    }
}

// A line of a system whose variable cancelled decides the system (a true
// alternative, a false joint condition) or adds nothing and goes.
bool DecideNumericLine(SolveScope &scope, const QString &name, Node_Object *&tree)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    if (!IsType(tree, NodeType::Forest) || tree->childCount < 2)
        return false;
    for (Node_Object *row = tree->firstChild; row; row = row->next) {
        bool holds = false;
        if (!NumericTruth(context, name, row, holds))
            continue;
        if (holds == problem->Alternatives()) {
            Node_Object *statement = NewSetStatement(
                name, holds ? QStringLiteral("real") : QStringLiteral("null"), tree->owner);
            RewriteStep step(*context, tree, holds ? "EveryNumberSolves" : "NoNumberSolves", 0);
            tree = step.Replace(tree, statement, [](Explanation &text) {
                ExplanationInequality::InequalitySolutionSet(text);
            });
            if (holds)
                CutAnswerToRootDomain(scope, tree, name);
            problem->SetResultTree(tree->CloneSubtree(), true);
            problem->EnterCheck();
        } else {
            RewriteStep step(*context, tree, "LineAddsNothing", 0);
            RemoveSubtree(row);
            step.Record(tree, [](Explanation &text) { ExplanationInequality::LineLeftOut(text); });
            tree = TidyNode(tree, false);
        }
        return true;
    }
    return false;
}

// A relation of two numbers left when the variable cancelled: every number
// or none solves it.
bool DecideWithoutVariable(SolveScope &scope, const QString &name, Node_Object *&tree)
{
    StepContext *context = scope.context;
    bool holds = false;
    if (!NumericTruth(context, name, tree, holds))
        return false;
    Node_Object *statement =
        NewSetStatement(name, holds ? QStringLiteral("real") : QStringLiteral("null"), tree->owner);
    RewriteStep step(*context, tree, holds ? "EveryNumberSolves" : "NoNumberSolves", 0);
    tree = step.Replace(tree, statement, [](Explanation &text) {
        ExplanationInequality::InequalitySolutionSet(text);
    });
    // Only where the problem's even roots are real.
    if (holds)
        CutAnswerToRootDomain(scope, tree, name);
    context->problem->SetResultTree(tree->CloneSubtree(), true);
    context->problem->EnterCheck();
    return true;
}

// A value of a solution's right side: a fraction as its quotient.
float SolutionValue(const Node_Object *line)
{
    const Node_Object *value = line ? line->lastChild : nullptr;
    if (!value)
        return NAN;
    // A root of the quadratic formula, (√5 − 1)/2, is read by its value as
    // well as a fraction of two numbers.
    if (IsDive(value) && IsValue(value->firstChild) && IsValue(value->lastChild))
        return float(SignFactor(value) * SignedValue(value->firstChild) /
                     SignedValue(value->lastChild));
    if (IsValue(value))
        return float(SignedValue(value));
    return float(const_cast<Node_Object *>(value)->EvaluateSigned(QString(), 0.0));
}

// The further passes that finish an absolute-value problem's candidates
// without showing them: the test value and its verdict.
void FinishHidden(StepContext *context, Node_Object *&tree)
{
    Data *problem = context->problem;
    Node_Object *kept = tree->CloneSubtree();
    const bool explain = context->SuspendExplain();
    {
        BusyGuard quiet(*problem, true);
        bool checkModeSet = false;
        {
            // The hidden passes work on inequalities; the problem's notation
            // comes back for the solution set.
            StepFieldKeeper notation(problem->RunIntervalNotationField(), 0);
            StepContext::RepeatPasses(
                *problem,
                [&]() {
                    StepContext pass = context->Nested(problem, context->graph, context->numeric);
                    pass.explain = false;
                    tree = RunStepPass(pass, tree);
                    checkModeSet = problem->CheckMode();
                    return pass.changed && !checkModeSet;
                },
                [&]() -> const Node_Object * { return tree; });
        }
        context->ResumeExplain(explain);
        if (checkModeSet)
            Explain(context, tree, "InequalitySolutionSet",
                    [](Explanation &text) { ExplanationInequality::InequalitySolutionSet(text); });
    }
    if (!EqualTrees(tree, kept))
        problem->SetResultTree(tree->CloneSubtree(), true);
    Node_Object::DeleteSubtree(kept);
}

} // namespace

void SortSolutionsByValue(Node_Object *system, bool &changed)
{
    changed = true;
    if (!IsType(system, NodeType::Forest))
        return;
    std::vector<Node_Object *> rows;
    std::vector<float> values;
    for (Node_Object *row = system->firstChild; row; row = row->next) {
        rows.push_back(row);
        values.push_back(SolutionValue(row));
    }
    std::vector<size_t> index(rows.size());
    for (size_t i = 0; i < index.size(); ++i)
        index[i] = i;
    // Selection sort: the first of equal values stays first.
    for (size_t p = 0; p < values.size(); ++p) {
        size_t smallest = p;
        for (size_t q = p + 1; q < values.size(); ++q) {
            if (values[q] < values[smallest])
                smallest = q;
        }
        std::swap(values[p], values[smallest]);
        std::swap(index[p], index[smallest]);
    }
    for (Node_Object *row : rows)
        Unlinked(row);
    system->firstChild = system->lastChild = nullptr;
    system->childCount = 0;
    for (size_t i : index)
        AppendChild(system, rows[i]);
}

namespace {

// a < x < a: the turn an even power's repeated zero takes in the
// alternation; it holds no number.
bool IsEmptyOpenInterval(const Node_Object *row)
{
    if (!IsType(row, NodeType::LessThan) || !IsType(row->lastChild, NodeType::LessThan))
        return false;
    double low = 0.0;
    double high = 0.0;
    return NumericSide(row->firstChild, low) && NumericSide(row->lastChild->lastChild, high) &&
           low == high;
}

// The ends of a candidate interval: x < r, x <= r (no lower end), r < x
// < s with either end included, x > r, x >= r (no upper end). False for
// anything else.
struct CandidateEnds
{
    const Node_Object *lower = nullptr;
    const Node_Object *upper = nullptr;
    bool lowerIncluded = false;
    bool upperIncluded = false;
};

bool ReadCandidate(const Node_Object *row, CandidateEnds &ends)
{
    if (!IsRelation(row) || row->childCount != 2 || row->type == NodeType::Equal)
        return false;
    if (IsDoubleInequality(row)) {
        const Node_Object *inner = row->lastChild;
        if (IsGreaterType(row->type) || IsGreaterType(inner->type))
            return false;
        ends.lower = row->firstChild;
        ends.lowerIncluded = IsNonStrictInequality(row->type);
        ends.upper = inner->lastChild;
        ends.upperIncluded = IsNonStrictInequality(inner->type);
        return true;
    }
    if (!IsLiteral(row->firstChild))
        return false;
    if (IsGreaterType(row->type)) {
        ends.lower = row->lastChild;
        ends.lowerIncluded = IsNonStrictInequality(row->type);
    } else {
        ends.upper = row->lastChild;
        ends.upperIncluded = IsNonStrictInequality(row->type);
    }
    return true;
}

bool SameBound(const Node_Object *a, const Node_Object *b)
{
    if (EqualTrees(const_cast<Node_Object *>(a), const_cast<Node_Object *>(b)))
        return true;
    const double u = BoundValue(a);
    const double v = BoundValue(b);
    return std::isfinite(u) && u == v;
}

// Two kept intervals that meet at a bound one of them includes are one:
// x <= -1 and -1 <= x <= 2, kept on both sides of an even power's zero,
// are x <= 2. The joined interval takes the place of the first; null when
// they do not join. Every number when neither end is left.
Node_Object *JoinedInterval(const Node_Object *first, const Node_Object *second,
                            const QString &name, Tree_Object *line)
{
    CandidateEnds a;
    CandidateEnds b;
    if (!ReadCandidate(first, a) || !ReadCandidate(second, b) || !a.upper || !b.lower ||
        !SameBound(a.upper, b.lower) || !(a.upperIncluded || b.lowerIncluded))
        return nullptr;
    if (!a.lower && !b.upper)
        return NewSetStatement(name, QStringLiteral("real"), line);
    if (!a.lower)
        return OneSided(false, b.upperIncluded, name, b.upper, line);
    if (!b.upper)
        return OneSided(true, a.lowerIncluded, name, a.lower, line);
    Node_Object *interval =
        MakeIntervalSymbol(a.lower, name, a.lowerIncluded, b.upperIncluded, b.upper);
    Node_Object::SetOwnerRecursive(line, interval);
    return interval;
}

// The kept interval row added to the list, joined with the last one when
// they meet.
void AppendKeptInterval(Node_Object *list, const Node_Object *row, Tree_Object *line)
{
    Node_Object *last = list->lastChild;
    const Node_Object *literal =
        IsDoubleInequality(row) ? row->lastChild->firstChild : (row ? row->firstChild : nullptr);
    const QString name =
        IsLiteral(literal) ? static_cast<const Literal_Object *>(literal)->Text() : QString();
    Node_Object *joined = last ? JoinedInterval(last, row, name, line) : nullptr;
    if (!joined) {
        AppendChild(list, DetachedCopy(row));
        return;
    }
    Node_Object::DeleteSubtree(Unlinked(last));
    AppendChild(list, joined);
}

// The line whose relation the verdict judges, the test value's sides
// worked out (1/5 <= 0), is shown with the verdict at every level that
// shows the test value put in.
void ShowJudgedValue(Data *problem, Node_Object *relation)
{
    Tree_Object *judged = problem->LastLine();
    if (!judged || !judged->root || judged == relation->owner ||
        !EqualTrees(judged->root, relation))
        return;
    judged->stepLevel = std::max(judged->stepLevel, kResultLevel);
    problem->ShowAtLevel(judged, judged->stepLevel);
    // The line this pass builds was placed below the last line shown when
    // the pass began, where the judged line now stands.
    Tree_Object *building = relation->owner;
    if (judged->visible && building && building != judged && judged->host)
        judged->host->PlaceBelow(judged, building);
}

} // namespace

RuleOutcome KeepAlternateIntervals(SolveScope &scope, Node_Object *&relation, bool verdict)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    const Node_Object *candidates = problem->ResultTree();
    if (!candidates)
        return RuleOutcome::Stop(kSolutionSetMissing);
    Tree_Object *line = relation->owner;
    Node_Object *list = new Forest_Object(line, false);
    QString variable; // of a dropped empty interval
    // The verdict is on the tested interval; the signs alternate from the
    // leftmost one.
    const Tree_Object *first = problem->FirstLine();
    const Node_Object *tested =
        context->referenceTree ? context->referenceTree : (first ? first->root : nullptr);
    bool keep = verdict != (TestedIntervalIndex(candidates, tested, context->SolveFor()) % 2 != 0);
    const bool several = IsType(candidates, NodeType::Forest);
    for (const Node_Object *row = several ? candidates->firstChild : candidates; row;
         row = several ? row->next : nullptr) {
        if (keep && !IsEmptyOpenInterval(row))
            AppendKeptInterval(list, row, line);
        else if (keep && variable.isEmpty())
            variable = row->lastChild->firstChild->String();
        keep = !keep;
    }
    if (!list->firstChild && !variable.isEmpty()) {
        // Only empty intervals were kept: no number is a solution.
        Node_Object::DeleteSubtree(list);
        list = NewSetStatement(variable, QStringLiteral("null"), line);
    }
    Node_Object::SetOwnerRecursive(line, list);
    RewriteStep step(*context, relation, "AlternateIntervals", kIntervalsLevel);
    relation = step.Replace(relation, list, [](Explanation &text) {
        ExplanationInequality::InequalitySolutionSet(text);
    });
    relation = TidyNode(relation, false);
    return RuleOutcome::Went(true);
}

RuleOutcome TestIntervalVerdict(SolveScope &scope, Node_Object *&relation)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    // The pass's change: the verdict's steps recorded below mark it too.
    bool &changed = context->changed;
    if (!IsRelation(relation) || relation->childCount != 2)
        return RuleOutcome::Went(changed);
    double left = 0.0;
    double right = 0.0;
    if (!NumericSide(relation->firstChild, left) || !NumericSide(relation->lastChild, right))
        return RuleOutcome::Went(changed);
    bool verdict = false;
    switch (relation->type) {
    case NodeType::GreaterThanOrEqual:
        verdict = left >= right;
        break;
    case NodeType::GreaterThan:
        verdict = left > right;
        break;
    case NodeType::LessThanOrEqual:
        verdict = left <= right;
        break;
    case NodeType::LessThan:
        verdict = left < right;
        break;
    default:
        break;
    }
    if (IsIntervalNotation(problem->ResultTree())) {
        // A finished answer checked at a point inside it: the answer holds
        // or not, no candidate intervals are left to choose from.
        bool statementBuilt = false;
        ReportCheckVerdict(scope, relation, verdict, changed, statementBuilt);
        return RuleOutcome::Went(changed);
    }
    problem->PostMessage(verdict ? kLeftmostIntervalValid : kLeftmostIntervalNotValid);
    ShowJudgedValue(problem, relation);
    const RuleOutcome kept = KeepAlternateIntervals(scope, relation, verdict);
    if (kept.changed)
        changed = true;
    if (!changed)
        return kept;
    // The signs alternate beyond the problem's domain too: x < -1 of
    // (√(x + 1))^2·(x - 3) > 0 goes with the cut.
    const QString name = context->SolveFor();
    const bool cut =
        IsAnswer(context, relation, name) && CutAnswerToRootDomain(scope, relation, name);
    RaiseLevel(relation, kIntervalsLevel);
    // No value left: the answer is final as it stands.
    if (cut && !ContainsInequality(relation))
        return RuleOutcome::Went(changed);
    // In interval notation the next step writes the answer and ends there.
    problem->SetCheckMode(!problem->UsesIntervalNotation());
    return RuleOutcome::Went(changed);
}

void WriteAnswerInIntervals(SolveScope &scope, Node_Object *&tree, bool &changed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    changed = false;
    if (!tree || !ContainsInequality(tree))
        return;
    const bool wasResult = problem->ResultTree() && (tree == problem->ResultTree() ||
                                                     EqualTrees(tree, problem->ResultTree()));
    Node_Object *before = tree->CloneSubtree();
    {
        BusyGuard quiet(*problem, true);
        bool noVariable = false;
        RewriteStep step(*context, tree, "AnswerInIntervals", 0);
        const bool explain = context->SuspendExplain();
        // With an inequality, and the missing variable told by the flag,
        // the conversion has no message.
        changed = ToIntervalNotation(*context, tree, &noVariable).changed;
        context->ResumeExplain(explain);
        if (changed) {
            const bool empty = IsEmptySetAnswer(tree);
            step.Record(tree, [empty, before](Explanation &text) {
                if (empty)
                    ExplanationInequality::DoubleSidedNoSolution(text, before);
                else
                    ExplanationInequality::IntervalNotation(text);
            });
        }
    }
    Node_Object::DeleteSubtree(before);
    if (changed && wasResult)
        problem->SetResultTree(tree->CloneSubtree(), true);
}

void CombineSimultaneousInequalities(SolveScope &scope, Node_Object *&system, const QString &name,
                                     bool &changed)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    if (!IsType(system, NodeType::Forest) || !system->firstChild)
        return;
    Node_Object *first = DetachedCopy(system->firstChild);
    Node_Object *last = DetachedCopy(system->lastChild);
    AddInfiniteBound(first);
    AddInfiniteBound(last);
    Node_Object *intersection = nullptr;
    const bool met = IntersectIntervalSets(first, last, intersection, name);
    Node_Object::DeleteSubtree(first);
    Node_Object::DeleteSubtree(last);
    if (met && intersection) {
        Tree_Object *line = system->owner;
        Node_Object::SetOwnerRecursive(line, intersection);
        RewriteStep step(*context, system, "SimultaneousSolution", 0);
        system = step.Replace(system, intersection, [&name](Explanation &text) {
            ExplanationInequality::SimultaneousSolution(text, name);
        });
        changed = true;
    } else if (intersection) {
        Node_Object::DeleteSubtree(intersection);
    }
    problem->SetResultTree(system->CloneSubtree(), true);
    problem->EnterCheck();
    Node_Object::SetOwnerRecursive(system->owner, system);
}

RuleOutcome SolveInequalityByIntervals(SolveScope &scope, const QString &name, Node_Object *&tree,
                                       const RuleOutcome &earlier)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    // The pass's change: the steps recorded below mark it too.
    bool &changed = context->changed;
    if (!tree)
        return RuleOutcome::Went(changed);
    // The message a refusal below ends the step with; the steps after it
    // still run, and report nothing.
    RuleOutcome outcome;
    const bool zeroProduct = problem->IntervalSolution();
    const bool intervals = problem->UsesIntervalNotation();
    bool answerWritten = false;
    bool tail = true;

    if (!zeroProduct) {
        if (HasNoComma(name) && LinesPassVariableTest(context, tree, name) &&
            AllLinesFinished(tree, problem->RealArithmetic()) &&
            IsSolvedForVariable(name, tree, context)) {
            // Finished lines: one answer, their union or their intersection.
            bool built = false;
            if (problem->Alternatives())
                BuildSetAnswer(name, context, tree, built);
            else
                BuildIntervalAnswer(name, context, tree, built);
            if (built) {
                changed = true;
                // In interval notation the next step writes the answer and
                // keeps it as the result.
                if (!intervals) {
                    problem->SetResultTree(tree->CloneSubtree(), true);
                    problem->EnterCheck();
                }
            }
        } else if (IsDescendingDouble(tree)) {
            ReverseDoubleInequality(context, tree);
            RaiseLevel(tree, kIntervalsLevel);
            changed = true;
        }
        if (changed) {
            Node_Object::SetOwnerRecursive(tree->owner, tree);
            return RuleOutcome::Went(changed);
        }
    }

    const Tree_Object *first = problem->FirstLine();
    if (IsType(tree, NodeType::Forest) && first && IsDoubleInequality(first->root)) {
        // Simultaneous inequalities: their intersection.
        CombineSimultaneousInequalities(scope, tree, name, changed);
        if (problem->CheckMode() && intervals && !changed) {
            bool written = false;
            WriteAnswerInIntervals(scope, tree, written);
            changed = written;
        }
        tail = false;
    } else if (context->markerSeen) {
        // The test value's verdict on the leftmost interval.
        outcome = TestIntervalVerdict(scope, tree);
    } else if (!zeroProduct || !IsType(tree, NodeType::Forest)) {
        if (DecideWithoutVariable(scope, name, tree) || DecideNumericLine(scope, name, tree)) {
            changed = true;
            answerWritten = true;
        } else if (IsRelation(tree) && !ContainsVariable(context, name, tree)) {
            // Numbers alone that have no order, 1 < √5·i: the relation
            // stays as it is, and says so, as when it is typed so.
            outcome = RuleOutcome::Stop(kNoFurtherSolution);
        } else if (!VariableOccursPlainly(context, name, tree)) {
            outcome = SolveEvenOddPower(scope, name, tree, problem->PendingAfter(earlier));
            if (outcome.changed)
                changed = true;
            answerWritten = changed;
        } else if (!changed && IsAnswer(context, tree, name) &&
                   CutAnswerToRootDomain(scope, tree, name)) {
            changed = true;
            answerWritten = !ContainsInequality(tree);
        } else if (intervals && !changed && IsAnswer(context, tree, name)) {
            problem->EnterCheck();
            problem->SetResultTree(tree->CloneSubtree(), true);
            bool written = false;
            WriteAnswerInIntervals(scope, tree, written);
            changed = written;
            answerWritten = true;
        }
    } else if (!AllZerosFound(context, tree, name) || !HasRealZero(tree, name)) {
        // A factor whose zeros were not found would leave a sign change out;
        // without a real zero there is nothing to cut the line at.
        outcome = RuleOutcome::Stop(kCannotSolveInequality);
    } else {
        // The zeros of the factors cut the number line into candidates.
        Tree_Object *line = tree->owner;
        Node_Object *list = CandidateIntervals(tree, name, line);
        const Node_Object *reference =
            context->referenceTree ? context->referenceTree : (first ? first->root : nullptr);
        Node_Object *shownReference = reference ? DetachedCopy(reference) : nullptr;
        RewriteStep step(*context, tree, "TestPoints", kIntervalsLevel);
        tree = step.Replace(tree, list, [shownReference](Explanation &text) {
            if (shownReference)
                ExplanationInequality::TestPoints(text, shownReference);
        });
        Node_Object::DeleteSubtree(shownReference);
        changed = true;
        problem->SetResultTree(tree->CloneSubtree(), true);
        RaiseLevel(tree, kIntervalsLevel);
        if (first && Node_Object::ContainsType(first->root, NodeType::Abs))
            FinishHidden(context, tree);
    }

    if (tail && problem->ResultTree() && !changed) {
        RaiseLevel(tree, kResultLevel);
        if (intervals && !answerWritten && ContainsInequality(tree) &&
            IsAnswer(context, tree, name)) {
            bool written = false;
            WriteAnswerInIntervals(scope, tree, written);
            problem->EnterCheck();
            changed = written;
        }
    }
    if (tree && tree->owner)
        Node_Object::SetOwnerRecursive(tree->owner, tree);
    return outcome.Changed(changed);
}
