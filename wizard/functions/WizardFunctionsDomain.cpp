// The function wizard's domain procedure: the conditions of even roots and logarithms, their
// solution sets and intersection, the zeros of the denominator, and the domain line.
#include "wizard/functions/WizardFunctions.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationCheckSolution.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/SolvedForm.h"
#include "graph/GraphData.h"
#include "problem/ProblemCommands.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/IntervalForms.h"
#include "simplify/IntervalNotation.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"
#include "solve/StepPass.h"
#include "solve/TreeSearch.h"
#include "wizard/functions/WizardFunctionsExplanation.h"
#include "wizard/geometry/LineTrees.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The procedure's lines are shown from visibility Low on; the range's
// own lines at every visibility.
const int kDomainLevel = 4;
const int kAlwaysShown = 5;
// The graph window of the domain or the range.
const int kGraphSize = 450;

// The states of the procedure, in their order.
enum DomainState {
    kSimplify = 0,    // simplification steps of the right side
    kCollect = 1,     // the conditions of even roots and logarithms (no step)
    kCondition = 2,   // the next condition as an inequality line
    kSolve = 3,       // the solver's steps on that inequality
    kIntersect = 4,   // the intersection of two or more condition sets
    kDenominator = 5, // the line denominator = 0
    kSolveZeros = 6,  // the solver's steps on that equation
    kResult = 7,      // the domain line
    kNotation = 8,    // the domain in interval notation
    kEnded = 9,
};

bool HasLiteral(const Node_Object *node, const char *text)
{
    if (!node)
        return false;
    if (node->type == NodeType::Literal &&
        const_cast<Literal_Object *>(static_cast<const Literal_Object *>(node))->String() ==
            QLatin1String(text))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (HasLiteral(child, text))
            return true;
    return false;
}

void Raise(Tree_Object *line, int level)
{
    line->stepLevel = std::max(line->stepLevel, level);
}

void DeleteAll(std::vector<Node_Object *> &nodes)
{
    for (Node_Object *node : nodes)
        Node_Object::DeleteSubtree(node);
    nodes.clear();
}

// A copy of node that belongs to no line, for the wizard to keep.
Node_Object *KeptCopy(const Node_Object *node)
{
    Node_Object *copy = DetachedCopy(node);
    Node_Object::ClearOwnerRecursive(copy);
    return copy;
}

// The left side of a definition line: a bare name (y = A) or a function's
// name and bracket (f(x) = A, f^-1(x) = A).
const Node_Object *LeftSide(const Tree_Object *line)
{
    const Node_Object *root = line ? line->root : nullptr;
    return root && root->type == NodeType::Equal && root->childCount == 2 ? root->firstChild
                                                                          : nullptr;
}

} // namespace

// --- Recognition ---------------------------------------------------------------------

bool WizardFunctions::DomainSupported(const Node_Object *node)
{
    if (!node)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (!DomainSupported(child))
            return false;
    if (node->type != NodeType::Trig && node->type != NodeType::Log)
        return true;
    // A numeric argument makes a constant.
    if (IsNumericTree(node->firstChild, true))
        return true;
    if (node->type == NodeType::Trig) {
        problem->ReportMessage(kTrigonometricDomain);
        return false;
    }
    const Node_Object *argument = node->firstChild;
    if (Node_Object::ContainsType(node, NodeType::Root)) {
        problem->ReportMessage(kDomainOfThisFunction);
        return false;
    }
    if (Node_Object::ContainsType(node, NodeType::Trig) ||
        Node_Object::ContainsType(argument, NodeType::Log)) {
        problem->ReportMessage(kNestedFunctions);
        return false;
    }
    return true;
}

bool WizardFunctions::IsEvenRoot(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type == NodeType::Root && node->lastChild &&
        node->lastChild->type == NodeType::Value) {
        const double index = std::trunc(Node_Object::NumericValue(node->lastChild));
        return std::fmod(index, 2.0) == 0.0;
    }
    // x^(p/q) is an even root when the reduced q is even: x^(3/2), x^(5/4).
    if (node->type == NodeType::Power && node->lastChild &&
        node->lastChild->type == NodeType::Dive && node->lastChild->childCount == 2) {
        const Node_Object *p = node->lastChild->firstChild;
        const Node_Object *q = node->lastChild->lastChild;
        if (p->type != NodeType::Value || q->type != NodeType::Value)
            return false;
        long long numerator = std::llround(std::fabs(Node_Object::NumericValue(p)));
        long long denominatorValue = std::llround(std::fabs(Node_Object::NumericValue(q)));
        if (denominatorValue == 0)
            return false;
        long long a = numerator;
        long long b = denominatorValue;
        while (b != 0) {
            const long long r = a % b;
            a = b;
            b = r;
        }
        return a != 0 && (denominatorValue / a) % 2 == 0;
    }
    return false;
}

int WizardFunctions::CountRadicalsAndLogs(const Node_Object *node)
{
    if (!node)
        return 0;
    int count = (IsEvenRoot(node) || node->type == NodeType::Log) ? 1 : 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        count += CountRadicalsAndLogs(child);
    return count;
}

bool WizardFunctions::HasEmptyOrAllReals(const Node_Object *node)
{
    return HasLiteral(node, "null") || HasLiteral(node, "real");
}

// --- The procedure ---------------------------------------------------------------------

void WizardFunctions::ResetDomainState()
{
    DeleteAll(conditions);
    DeleteAll(conditionSets);
    orEqual.clear();
    squaredSide.clear();
    Node_Object::DeleteSubtree(domainSet);
    Node_Object::DeleteSubtree(denominator);
    Node_Object::DeleteSubtree(simplifiedFunction);
    Node_Object::DeleteSubtree(simplifiedInverse);
    Node_Object::DeleteSubtree(currentCondition);
    domainSet = denominator = simplifiedFunction = simplifiedInverse = nullptr;
    currentCondition = nullptr;
    conditionIndex = conditionCount = 0;
    domainState = kSimplify;
    hadDenominator = false;
}

QString WizardFunctions::DomainVariable() const
{
    return variable1 ? variable1->Text() : QStringLiteral("x");
}

void WizardFunctions::DomainStep(Tree_Object *line, StepContext *context)
{
    if (domainState == kSimplify &&
        !DomainSupported(line->root ? line->root->lastChild : nullptr)) {
        // The range meets such an inverse only now: it says so at once.
        if (topic == WizardFunctionRange && page && !page->IsBusy())
            page->ShowError(problem->PendingMessage());
        problem->ClearMessage();
        return;
    }
    bool produced = false;
    while (domainState < kEnded && !produced) {
        switch (domainState) {
        case kSimplify:
            produced = SimplifyFunction(line, context);
            break;
        case kCollect:
            CollectConditions(line);
            break;
        case kCondition:
            produced = ConditionStep(line);
            break;
        case kSolve:
            // A solution that awaits its check is followed by the condition
            // it is checked against, then by the check's steps.
            if (ConditionAwaitsCheck())
                StartConditionCheck(line);
            produced = SolveCondition(line, context);
            break;
        case kIntersect:
            produced = IntersectConditions(line);
            break;
        case kDenominator:
            produced = DenominatorCondition(line);
            break;
        case kSolveZeros:
            produced = SolveDenominator(line);
            break;
        case kResult:
            produced = DomainResult(line);
            break;
        case kNotation:
            produced = ConvertDomainNotation(line, context);
            break;
        default:
            break;
        }
        if (!produced)
            ++domainState;
    }
    context->changed = produced;
}

bool WizardFunctions::SimplifyFunction(Tree_Object *line, StepContext *context)
{
    Node_Object *root = line->root;
    if (!root || root->type != NodeType::Equal || root->childCount != 2)
        return false;
    problem->SetSolveFor(DomainVariable());
    StepContext pass(*context);
    pass.graph = false;
    // A root in the denominator stays there: it asks for a positive radicand.
    pass.rationalize = false;
    pass.RunOnSubtree(root->lastChild);
    if (pass.changed)
        return true;
    // The range simplifies the function first and its inverse later.
    Node_Object *&kept =
        topic == WizardFunctionRange && inverseMark > 0 ? simplifiedInverse : simplifiedFunction;
    Node_Object::DeleteSubtree(kept);
    kept = KeptCopy(line->root);
    Raise(line, kDomainLevel);
    const Node_Object *right = line->root->lastChild;
    if (right->type == NodeType::Dive && right->lastChild) {
        Node_Object::DeleteSubtree(denominator);
        denominator = DetachedCopy(right->lastChild);
        Node_Object::ClearOwnerRecursive(denominator);
    }
    problem->SetResultTree(nullptr, true);
    problem->ResetState(false);
    problem->SetSolveFor(DomainVariable());
    return false;
}

bool WizardFunctions::SquaredSides(std::vector<Node_Object *> &sides) const
{
    if (!variable1 || !variable2)
        return true;
    const QString x = variable1->Text();
    const QString y = variable2->Text();
    std::function<bool(const Node_Object *)> holdsEvenRoot = [&](const Node_Object *node) {
        if (!node)
            return false;
        if (IsEvenRoot(node) && ContainsVariableNamed(node, x))
            return true;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            if (holdsEvenRoot(child))
                return true;
        return false;
    };
    // The other side of an equation whose one side is an even root of x,
    // alone or times factors free of x (2·√x, y·√x, −√x): that side times
    // those factors, and negated for a negative one, is not negative. None
    // for a side of any other shape.
    const auto condition = [&](const Node_Object *side, const Node_Object *other) -> Node_Object * {
        if (!side || ContainsVariableNamed(other, x))
            return nullptr;
        bool negative = side->sign == '-';
        std::vector<const Node_Object *> factors;
        if (!IsEvenRoot(side) || !ContainsVariableNamed(side, x)) {
            if (side->type != NodeType::Multiply)
                return nullptr;
            int roots = 0;
            for (const Node_Object *factor = side->firstChild; factor; factor = factor->next) {
                if (IsEvenRoot(factor) && ContainsVariableNamed(factor, x)) {
                    ++roots;
                    negative = negative != (factor->sign == '-');
                } else if (ContainsVariableNamed(factor, x)) {
                    return nullptr;
                } else if (IsNumericTree(factor, false)) {
                    // A number keeps the sign or turns it: 2·√x = y − 1 asks y − 1 ≥ 0.
                    const double value =
                        const_cast<Node_Object *>(factor)->EvaluateSigned(QString(), 0.0);
                    if (!(value > 0) && !(value < 0))
                        return nullptr;
                    negative = negative != (value < 0);
                } else {
                    factors.push_back(factor);
                }
            }
            if (roots != 1)
                return nullptr;
        }
        Node_Object *value = KeptCopy(Node_Object::UnwrapSingle(const_cast<Node_Object *>(other)));
        std::vector<Node_Object *> items;
        if (value->type == NodeType::Value && value->sign != '-' &&
            Node_Object::NumericValue(value) == 1.0 && !factors.empty())
            Node_Object::DeleteSubtree(value);
        else
            items.push_back(value->type == NodeType::Plus && !factors.empty()
                                ? LineTrees::Bracket(value, nullptr)
                                : value);
        for (const Node_Object *factor : factors) {
            Node_Object *copy = KeptCopy(factor);
            copy->sign = '+';
            items.push_back(copy);
        }
        Node_Object *made = items.front();
        if (items.size() > 1) {
            made = NodeBuilder::Operator(NodeType::Multiply, nullptr);
            for (Node_Object *item : items)
                Node_Object::InsertChildAfter(item, made, made->lastChild);
        }
        if (!negative)
            return made;
        // −(y − 1) ≥ 0: a sum is negated as a whole, in its bracket.
        if (made->type == NodeType::Plus) {
            made = LineTrees::Bracket(made, nullptr);
            made->sign = '-';
        } else {
            made->sign = made->sign == '-' ? '+' : '-';
        }
        return made;
    };
    // The lines of the inverse's solving, up to the swap of the variables.
    const int end = std::min(inverseMark, problem->LastIndex() + 1);
    for (int index = 1; index < end; ++index) {
        const Node_Object *root = problem->lines[static_cast<size_t>(index)]->root;
        if (!root || root->type != NodeType::Equal || root->childCount != 2)
            continue;
        for (const Node_Object *even : {root->firstChild, root->lastChild}) {
            const Node_Object *other =
                even == root->firstChild ? root->lastChild : root->firstChild;
            Node_Object *side = condition(even, other);
            if (!side)
                continue;
            SubstituteVariable(side, variable1, y);
            Node_Object::ClearOwnerRecursive(side);
            // −(y − 5) and −y + 5, the same side before and after a move,
            // are one condition.
            const bool known = std::any_of(sides.begin(), sides.end(), [&](Node_Object *s) {
                for (const double at : {-2.3, 0.37, 1.91, 7.5}) {
                    const double a = s->EvaluateSigned(x, at);
                    const double b = side->EvaluateSigned(x, at);
                    if (!(std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)})))
                        return false;
                }
                return true;
            });
            if (known)
                Node_Object::DeleteSubtree(side);
            else
                sides.push_back(side);
        }
    }
    // An even root of the function squared without such a line would lose
    // its sign unseen.
    const Node_Object *function = simplifiedFunction ? simplifiedFunction->lastChild : nullptr;
    return !sides.empty() || !holdsEvenRoot(function);
}

void WizardFunctions::CollectConditions(Tree_Object *line)
{
    // The range: an even root is never negative, and squaring the side it
    // equals forgets that; the side's sign is a condition of its own.
    std::vector<Node_Object *> sides;
    if (topic == WizardFunctionRange && inverseMark > 0 && !SquaredSides(sides)) {
        DeleteAll(sides);
        problem->PostMessage(kNoRangeFound);
        ResetDomainState();
        domainState = kResult; // the loop goes on to the notation, which ends it
        return;
    }
    if (CountRadicalsAndLogs(line->root) == 0 && sides.empty()) {
        domainState = kIntersect; // the loop goes on to the denominator
        return;
    }
    DeleteAll(conditions);
    orEqual.clear();
    squaredSide.clear();
    conditionCount = 0;
    // Children before their parent, so that inner conditions come first.
    std::function<void(Node_Object *)> visit = [&](Node_Object *node) {
        for (Node_Object *child = node->firstChild; child; child = child->next)
            visit(child);
        const bool logarithm = node->type == NodeType::Log;
        if (!logarithm && !IsEvenRoot(node))
            return;
        // A bracket round the argument or radicand is no part of the condition.
        Node_Object *expression = DetachedCopy(Node_Object::UnwrapSingle(node->firstChild));
        Node_Object::ClearOwnerRecursive(expression);
        bool nonStrict = false;
        if (!logarithm) {
            // A root in the denominator must be positive, any other one non-negative.
            nonStrict = true;
            if (denominator) {
                if (EqualTrees(node, denominator))
                    nonStrict = false;
                else if (denominator->type == NodeType::Multiply)
                    for (Node_Object *factor = denominator->firstChild; factor;
                         factor = factor->next)
                        if (EqualTrees(node, factor))
                            nonStrict = false;
            }
        }
        for (int i = 0; i < conditionCount; ++i) {
            if (EqualTrees(conditions[static_cast<size_t>(i)], expression)) {
                if (!nonStrict)
                    orEqual[static_cast<size_t>(i)] = false;
                Node_Object::DeleteSubtree(expression);
                return;
            }
        }
        conditions.push_back(expression);
        orEqual.push_back(nonStrict);
        squaredSide.push_back(false);
        ++conditionCount;
    };
    visit(line->root);
    for (Node_Object *side : sides) {
        const bool known =
            std::any_of(conditions.begin(), conditions.end(),
                        [side](Node_Object *condition) { return EqualTrees(condition, side); });
        if (known) {
            Node_Object::DeleteSubtree(side);
            continue;
        }
        conditions.push_back(side);
        orEqual.push_back(true);
        squaredSide.push_back(true);
        ++conditionCount;
    }
}

void WizardFunctions::AppendRestatedLine(const Node_Object *root,
                                         const std::function<Explanation *(Node_Object *)> &explain,
                                         Tree_Object *line)
{
    if (!root)
        return;
    Tree_Object *restated = problem->NewLine(problem->LastIndex(), problem->LastVisibleIndex());
    if (!restated)
        return;
    LineTrees::SetRoot(restated, LineTrees::Copy(root, restated));
    restated->explanations.clear();
    if (Explanation *step = explain ? explain(restated->root) : nullptr)
        restated->explanations.emplace_back(step);
    Raise(restated, kDomainLevel);
    restated->visible = true;
    problem->AppendLine(restated, true);
    // Lines gone from the page must not stand for lines made later.
    restatedLines.erase(std::remove_if(restatedLines.begin(), restatedLines.end(),
                                       [this](const Tree_Object *kept) {
                                           return std::none_of(problem->lines.begin(),
                                                               problem->lines.end(),
                                                               [kept](const auto &line) {
                                                                   return line.get() == kept;
                                                               });
                                       }),
                        restatedLines.end());
    restatedLines.push_back(restated);
    restated->Measure();
    if (page) {
        page->PlaceBelow(restated, line);
        page->UpdateProblem(restated);
    }
}

void WizardFunctions::ShowFunctionAgain(Tree_Object *line, bool otherParts)
{
    AppendRestatedLine(
        topic == WizardFunctionRange ? simplifiedInverse : simplifiedFunction,
        [otherParts](Node_Object *root) -> Explanation * {
            if (!otherParts)
                return nullptr;
            auto *step = new WizardFunctionsDomainExplanation(root);
            step->SetOtherPartsText();
            return step;
        },
        line);
}

bool WizardFunctions::ConditionAwaitsCheck() const
{
    return currentCondition && problem->ResultTree() && !problem->CheckDone() &&
           !problem->CheckMode();
}

void WizardFunctions::StartConditionCheck(Tree_Object *line)
{
    // The solution is checked against the condition, so the condition is
    // what the check starts from.
    AppendRestatedLine(
        currentCondition,
        [](Node_Object *root) -> Explanation * {
            auto *step = new Explanation(root);
            step->rule = "StartCheck";
            ExplainStartCheck(*step);
            return step;
        },
        line);
}

bool WizardFunctions::ConditionStep(Tree_Object *line)
{
    if (conditionIndex >= conditionCount) {
        problem->SetResultTree(nullptr, true);
        problem->ResetState(false);
        Node_Object::DeleteSubtree(currentCondition);
        currentCondition = nullptr;
        DeleteAll(conditions);
        ++domainState; // the loop goes on to the intersection
        return false;
    }
    if (conditionIndex > 0)
        ShowFunctionAgain(line, false);
    const bool nonStrict = orEqual[static_cast<size_t>(conditionIndex)];
    Node_Object *relation = NodeBuilder::Relation(
        nonStrict ? NodeType::GreaterThanOrEqual : NodeType::GreaterThan, line);
    Node_Object *expression =
        LineTrees::Copy(conditions[static_cast<size_t>(conditionIndex)], line);
    Node_Object::InsertChildAfter(expression, relation, nullptr);
    Node_Object::InsertChildAfter(LineTrees::Number(0, line), relation, expression);
    LineTrees::SetRoot(line, relation);
    line->explanations.clear();
    auto *step = new WizardFunctionsDomainExplanation(line->root);
    Literal_Object variable(DomainVariable(), line, false);
    if (squaredSide[static_cast<size_t>(conditionIndex)])
        step->SetSquaredSideText(&variable, line->root, conditionIndex);
    else if (nonStrict)
        step->SetRootConditionText(&variable, line->root, conditionIndex);
    else
        step->SetLogConditionText(&variable, line->root, conditionIndex);
    line->explanations.emplace_back(step);
    problem->SetResultTree(nullptr, true);
    problem->ResetState(false);
    problem->SetSolveFor(DomainVariable());
    Node_Object::DeleteSubtree(currentCondition);
    currentCondition = KeptCopy(line->root);
    Raise(line, kDomainLevel);
    ++conditionIndex;
    ++domainState;
    line->Measure();
    return true;
}

bool WizardFunctions::SolveCondition(Tree_Object *line, StepContext *context)
{
    problem->SetSolveFor(DomainVariable());
    WizardSolveOptions options;
    options.numeric = context->numeric;
    // The solver's test points and checks go back to the condition, not to
    // the function's definition in line 0.
    options.referenceTree = currentCondition;
    // The range's conditions are in the inverse's variable: the roots of the
    // function in line 0 bound nothing there.
    options.firstLineRoots = topic != WizardFunctionRange;
    const bool changed = ProblemCommands(*problem).SolveWizardLine(line, options);
    if (!problem->CheckMode() && changed)
        return true;
    if (HasEmptyOrAllReals(line->root)) {
        problem->PostMessage(kDomainUnknown);
        ResetDomainState();
        domainState = kNotation;
        return changed;
    }
    conditionSets.push_back(DetachedCopy(line->root));
    Node_Object::ClearOwnerRecursive(conditionSets.back());
    Raise(line, kDomainLevel);
    // Back to the next condition: at once with this step, else through the loop.
    domainState = changed ? kCondition : kCollect;
    return changed;
}

bool WizardFunctions::IntersectConditions(Tree_Object *line)
{
    if (conditionSets.empty())
        return false;
    StepContext local(problem, false, false, &RunStepPass);
    ExplanationTargetGuard guard(&local);
    const QString name = DomainVariable();
    for (Node_Object *&set : conditionSets) {
        Node_Object::SetOwnerRecursive(line, set);
        if (IsIntervalNotation(set))
            local.problem->ReportOutcome(ToInequalityNotation(local, set));
        if (set->type == NodeType::Forest) {
            for (Node_Object *row = set->firstChild; row; row = row->next) {
                Node_Object *relation = row;
                if (!IsDoubleInequality(relation)) {
                    AddInfiniteBound(relation);
                    row = relation;
                }
            }
        } else if (!IsDoubleInequality(set)) {
            AddInfiniteBound(set);
        }
    }
    Node_Object::DeleteSubtree(domainSet);
    domainSet = DetachedCopy(conditionSets.front());
    for (size_t i = 1; i < conditionSets.size(); ++i) {
        Node_Object *both = nullptr;
        IntersectIntervalSets(domainSet, conditionSets[i], both, name);
        Node_Object::DeleteSubtree(domainSet);
        domainSet = both;
        if (!domainSet)
            break;
    }
    const bool several = conditionSets.size() > 1;
    DeleteAll(conditionSets);
    if (!domainSet) {
        problem->PostMessage(kDomainUnknown);
        ResetDomainState();
        domainState = kNotation;
        return false;
    }
    Node_Object::ClearOwnerRecursive(domainSet);
    if (!several)
        return false;
    LineTrees::SetRoot(line, LineTrees::Copy(domainSet, line));
    line->explanations.clear();
    auto *step = new WizardFunctionsDomainExplanation(line->root);
    step->SetIntersectionText();
    line->explanations.emplace_back(step);
    Raise(line, kDomainLevel);
    ++domainState;
    line->Measure();
    return true;
}

bool WizardFunctions::DenominatorCondition(Tree_Object *line)
{
    if (!denominator || IsEvenRoot(denominator)) {
        ++domainState; // the loop adds another: no zeros to solve
        return false;
    }
    if (!ContainsVariableNamed(denominator, DomainVariable())) {
        Node_Object::DeleteSubtree(denominator);
        denominator = nullptr;
        ++domainState;
        return false;
    }
    DropFactorsWithoutRealZeros();
    if (!denominator) {
        ++domainState;
        return false;
    }
    if (conditionCount > 0)
        ShowFunctionAgain(line, true);
    Node_Object *zero = LineTrees::Number(0, line);
    Node_Object *equation = LineTrees::Equality(LineTrees::Copy(denominator, line), zero, line);
    Node_Object::DeleteSubtree(denominator);
    denominator = nullptr;
    hadDenominator = true;
    Node_Object::ClearFlagsRecursive(equation);
    LineTrees::SetRoot(line, equation);
    line->explanations.clear();
    auto *step = new WizardFunctionsDomainExplanation(line->root);
    Literal_Object variable(DomainVariable(), line, false);
    step->SetDenominatorText(&variable, line->root);
    line->explanations.emplace_back(step);
    problem->SetResultTree(nullptr, true);
    problem->ResetState(false);
    problem->SetSolveFor(DomainVariable());
    Raise(line, kDomainLevel);
    ++domainState;
    line->Measure();
    return true;
}

void WizardFunctions::DropFactorsWithoutRealZeros()
{
    if (!denominator)
        return;
    if (denominator->type != NodeType::Multiply) {
        if (HasOnlyImaginaryZeros(denominator)) {
            Node_Object::DeleteSubtree(denominator);
            denominator = nullptr;
        }
        return;
    }
    std::vector<Node_Object *> kept;
    for (Node_Object *factor = denominator->firstChild; factor; factor = factor->next)
        if (IsEvenRoot(factor) || !HasOnlyImaginaryZeros(factor))
            kept.push_back(factor);
    if (kept.size() == static_cast<size_t>(denominator->childCount))
        return;
    Node_Object *left = nullptr;
    if (kept.size() == 1) {
        // A factor alone needs no bracket: (x - 3) = 0 is x - 3 = 0.
        left = KeptCopy(Node_Object::UnwrapSingle(kept.front()));
        left->sign = '+';
    } else if (!kept.empty()) {
        // The product of the factors that stay, in their order.
        left = KeptCopy(denominator);
        for (Node_Object *factor = left->firstChild, *original = denominator->firstChild; factor;) {
            Node_Object *next = factor->next;
            if (std::find(kept.begin(), kept.end(), original) == kept.end())
                Node_Object::Unlink(factor, true);
            factor = next;
            original = original->next;
        }
    }
    Node_Object::DeleteSubtree(denominator);
    denominator = left;
}

bool WizardFunctions::HasOnlyImaginaryZeros(const Node_Object *expression)
{
    if (!ContainsVariableNamed(expression, DomainVariable()))
        return true;
    // expression = 0 solved on a scratch problem: nothing reaches the page.
    std::unique_ptr<Data> scratch = problem->ScratchCopy(false);
    scratch->host = nullptr;
    scratch->lines.clear();
    scratch->LeaveCheck();
    scratch->ClearCheckDone();
    scratch->ClearMessage();
    scratch->EditSettings().quadraticMethod =
        kQuadraticFormula; // the formula writes the imaginary roots
    auto *line = new Tree_Object(0, 0, nullptr, nullptr, nullptr);
    scratch->lines.emplace_back(line);
    LineTrees::SetRoot(line, LineTrees::Equality(LineTrees::Copy(expression, line),
                                                 LineTrees::Number(0, line), line));
    Node_Object::ClearFlagsRecursive(line->root);
    scratch->SetSolveFor(DomainVariable());
    StepContext context(scratch.get(), false, false, &RunStepPass);
    context.explain = false;
    StepContext::RepeatPasses(
        *scratch,
        [&]() {
            context.changed = false;
            line->root = RunStepPass(context, line->root);
            return context.changed && line->root;
        },
        [&]() -> const Node_Object * { return line->root; });
    // The solver stops at complex roots with its message, or writes them
    // with the imaginary unit, or finds no solution at all.
    return scratch->PendingMessage() == kComplexNumbersOff ||
           (line->root && (ContainsImaginaryUnit(line->root) || HasLiteral(line->root, "null")));
}

bool WizardFunctions::SolveDenominator(Tree_Object *line)
{
    problem->SetSolveFor(DomainVariable());
    // The zeros are found by factoring, in exact arithmetic; the solution
    // ends at them, unchecked.
    WizardSolveOptions options;
    options.purpose = StepPurpose::WizardComputation;
    options.quadraticMethod = kQuadraticFactoring;
    options.resultEndsSolution = true;
    options.firstLineRoots = topic != WizardFunctionRange;
    const bool changed = ProblemCommands(*problem).SolveWizardLine(line, options);
    if (!problem->CheckMode() && changed)
        return true;
    Raise(line, kDomainLevel);
    // Zeros found by factoring alone leave a trinomial that does not factor
    // unsolved: its equation holds no zeros to take out, and a set made
    // from it would be wrong.
    if (HasEmptyOrAllReals(line->root) || !IsFinalAnswer(line->root, false)) {
        problem->PostMessage(kDomainUnknown);
        ResetDomainState();
        domainState = kNotation;
        return changed;
    }
    if (changed) {
        ++domainState;
        return true;
    }
    return false;
}

bool WizardFunctions::DomainResult(Tree_Object *line)
{
    StepContext local(problem, false, false, &RunStepPass);
    ExplanationTargetGuard guard(&local);
    const bool conditionsMade = domainSet != nullptr;
    if (!domainSet) {
        Node_Object *lower = InfiniteBound(true, line);
        Node_Object *upper = InfiniteBound(false, line);
        domainSet = MakeIntervalSymbol(lower, DomainVariable(), false, false, upper);
        Node_Object::DeleteSubtree(lower);
        Node_Object::DeleteSubtree(upper);
        Node_Object::ClearOwnerRecursive(domainSet);
    }
    if (!hadDenominator && conditionsMade)
        return false;
    Node_Object *set = domainSet;
    domainSet = nullptr;
    Node_Object::SetOwnerRecursive(line, set);
    // The zeros of the denominator leave the set.
    if (hadDenominator)
        IntervalListFromSet(line->root, set);
    LineTrees::SetRoot(line, set);
    line->explanations.clear();
    if (topic == WizardFunctionRange && simplifiedInverse && simplifiedFunction) {
        auto *step = new WizardFunctionsRangeExplanation(line->root);
        step->SetRangeText(simplifiedInverse, simplifiedFunction);
        line->explanations.emplace_back(step);
    } else {
        auto *step = new WizardFunctionsDomainExplanation(line->root);
        step->SetDomainText();
        line->explanations.emplace_back(step);
    }
    problem->SetResultTree(nullptr, true);
    Raise(line, kDomainLevel);
    ++domainState;
    line->Measure();
    return true;
}

bool WizardFunctions::ConvertDomainNotation(Tree_Object *line, StepContext *context)
{
    StepContext local(*context);
    if (!problem->UsesIntervalNotation() || !IsInequalityProblem(local, line->root))
        return false;
    const RuleOutcome written = ToIntervalNotation(local, line->root);
    local.problem->ReportOutcome(written);
    if (!written.changed)
        return false;
    Node_Object::SetOwnerRecursive(line, line->root);
    line->explanations.clear();
    auto *step = new WizardFunctionsDomainExplanation(line->root);
    step->SetIntervalText(topic == WizardFunctionDomain);
    line->explanations.emplace_back(step);
    line->Measure();
    return true;
}

// --- The range ---------------------------------------------------------------------------

void WizardFunctions::RangeStartStep(Tree_Object *line, StepContext *context)
{
    if (SimplifyFunction(line, context)) {
        context->changed = true;
        return;
    }
    // The function's own denominator says nothing about the inverse's domain.
    Node_Object::DeleteSubtree(denominator);
    denominator = nullptr;
    context->changed = false;
    const Node_Object *right =
        line->root && line->root->type == NodeType::Equal ? line->root->lastChild : nullptr;
    if (!right)
        return;
    if (HasNonInvertiblePart(right) || !RightSideHasVariable(right)) {
        if (page) {
            page->ShowError(kNoInverseForRange);
            page->UpdateContents();
        }
        return;
    }
    Node_Object::DeleteSubtree(savedLeftSide);
    savedLeftSide = KeptCopy(line->root->firstChild);
    StartInverse(line);
    Raise(line, kAlwaysShown);
    inverseMark = 0;
    context->changed = true;
}

void WizardFunctions::RecoverRangeState()
{
    // The first line y = A after the definition starts the inverse; the line
    // before it is the simplified function.
    inverseMark = -1;
    for (int index = 1; index <= problem->LastIndex(); ++index) {
        const Tree_Object *line = problem->lines[static_cast<size_t>(index)].get();
        const Node_Object *left = LeftSide(line);
        if (!left || left->type != NodeType::Literal)
            continue;
        ForgetVariables(false, true, false);
        variable2 = static_cast<Literal_Object *>(KeptCopy(left));
        variable2->sign = '+';
        Node_Object::DeleteSubtree(savedLeftSide);
        savedLeftSide = KeptCopy(problem->FirstLine()->root->firstChild);
        Node_Object::DeleteSubtree(simplifiedFunction);
        simplifiedFunction = KeptCopy(problem->lines[static_cast<size_t>(index - 1)]->root);
        inverseMark = 0;
        return;
    }
}

// --- The end: the graph window and the notation ------------------------------------------

void WizardFunctions::GraphAtEnd()
{
    if (domainState <= kSolveZeros || !page || page->IsBusy())
        return;
    // The set is graphed in inequalities: the line before its interval notation.
    int index = problem->LastIndex();
    const Tree_Object *last = problem->LastLine();
    if (index > 0 && last && IsIntervalNotation(last->root))
        --index;
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    Graph(&context, index);
}

void WizardFunctions::Graph(StepContext *, int lineIndex)
{
    if (!page || page->IsBusy() || lineIndex < 0 || lineIndex > problem->LastIndex())
        return;
    const Tree_Object *line = problem->lines[static_cast<size_t>(lineIndex)].get();
    if (!line->root)
        return;
    Tree_Object drawn(0, 0, page->style, page, nullptr);
    LineTrees::SetRoot(&drawn, LineTrees::Copy(line->root, &drawn));
    // The set is drawn over the function's variable, against y.
    problem->SetVariableName(QStringLiteral("y"), 1);
    problem->SetVariableName(DomainVariable(), 2);
    // The lines of the set are its intervals, one or the other: taken as the
    // zeros of a test-interval solve (the state the last condition's solve
    // left) they would come back as every candidate interval.
    bool graphable = false;
    {
        StepFieldsKeeper kept(problem->IntervalSolutionField().During(false),
                              problem->AlternativesField().During(true));
        graphable = ProblemCommands(*problem).ApplySolutionNotation(drawn.root);
    }
    if (!graphable || !drawn.root)
        return;
    // The window takes its own copy of the tree and shows itself.
    auto *window = new GraphData(page, getTranslatedTopic(topic), problem, drawn.root, kGraphSize,
                                 kGraphSize, true, true);
    graphs.Add(window);
}

void WizardFunctions::NotationChanged()
{
    if (domainState <= kResult || (topic != WizardFunctionDomain && topic != WizardFunctionRange))
        return;
    Tree_Object *last = problem->LastLine();
    if (!last || !last->root)
        return;
    if (problem->UsesIntervalNotation()) {
        StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
        if (!IsInequalityProblem(context, last->root))
            return;
        std::unique_ptr<Tree_Object> line(
            problem->NewLine(problem->LastIndex(), problem->LastIndex()));
        if (!line)
            return;
        // The line gets the wizard's explanation, not the rewrite's.
        context.explain = false;
        const RuleOutcome written = ToIntervalNotation(context, line->root);
        context.problem->ReportOutcome(written);
        if (!written.changed || !line->root)
            return;
        Node_Object::SetOwnerRecursive(line.get(), line->root);
        line->PlaceCursorIn(line->root);
        line->explanations.clear();
        auto *step = new WizardFunctionsDomainExplanation(line->root);
        step->SetIntervalText(topic == WizardFunctionDomain);
        line->explanations.emplace_back(step);
        Raise(line.get(), kDomainLevel);
        line->visible = true;
        line->Measure();
        Tree_Object *added = line.release();
        problem->AppendLine(added, true);
        problem->SetResultTree(KeptCopy(added->root), true);
        problem->EnterCheck();
        if (page) {
            page->PlaceBelow(problem->lines[problem->lines.size() - 2].get(), added);
            page->UpdateProblem(added);
            page->UpdateContents();
        }
        return;
    }
    // Only the interval-notation line goes: the set in inequalities stays.
    if (problem->LastIndex() < 1 || !IsIntervalNotation(last->root))
        return;
    problem->RemoveLinesFrom(problem->LastIndex());
    Tree_Object *previous = problem->LastLine();
    problem->SetCurrentLine(previous);
    problem->SetResultTree(KeptCopy(previous->root), true);
    problem->EnterCheck();
    if (page) {
        page->UpdateProblem(previous);
        page->UpdateContents();
    }
}
