// Answers prepared for their small graph pictures.
#include "document/exam/AnswerGraphPreparation.h"

#include "document/exam/AnswerRandom.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SolvedForm.h"
#include "graph/GraphStep.h"
#include "graph/GraphVariables.h"
#include "graph/VariableScope.h"
#include "problem/ProblemCommands.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"
#include "solve/StepPass.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace AnswerGraphPreparation {

namespace {

// More graphing steps than a line takes to its graphable form.
constexpr int kMaxGraphSteps = 200;
// Draws of a second slope before the lines are taken as they are.
constexpr int kMaxSlopeDraws = 1000;

// Either sign of infinity counts. LineSlope marks a vertical line with this value, so VarySlope
// and MakePointSlopeLine test for it before doing arithmetic on a slope.
bool IsInfiniteNumber(Node_Object *node)
{
    return IsType(node, NodeType::Value) && std::isinf(node->EvaluateSigned(QString(), 0.0));
}

// Only a plain number node matches. A sum or fraction that merely works out to zero is not
// recognised here.
bool IsZeroNumber(Node_Object *node)
{
    return IsType(node, NodeType::Value) && node->EvaluateSigned(QString(), 0.0) == 0;
}

// The sign is kept on the node, apart from the value, so callers pass a magnitude and a sign:
// subtracting 5 is Number(5, '-', owner).
Node_Object *Number(double value, char sign, Tree_Object *owner)
{
    Node_Object *number = new Value_Object(value, owner);
    number->sign = sign;
    return number;
}

// Children stand in the order of the calls. That order carries meaning: left side before right in
// an equation, numerator before denominator in a fraction.
void Append(Node_Object *parent, Node_Object *child)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
}

bool UsesSeveralVariables(const Node_Object *node)
{
    QStringList names;
    Node_Object::CollectLiteralNames(node, names);
    return names.size() > 1;
}

// The tree simplified on a scratch problem, with problem's arithmetic and
// step check record, until a pass changes nothing; tree follows the result,
// which belongs to no line.
void SimplifyQuietly(Node_Object *&tree, const Data *problem)
{
    Data scratch(nullptr);
    scratch.EditSettings().realArithmetic = problem->RealArithmetic();
    scratch.checks = problem->checks;
    // The pass works on a line's root, so the bare tree is lent to a temporary line for the
    // duration.
    Tree_Object line(0, 0, nullptr, nullptr, tree);
    StepContext context(&scratch, false, scratch.RealArithmetic(), &RunStepPass);
    context.explain = false;
    StepContext::RepeatPasses(
        scratch,
        [&]() {
            // Cleared before each pass, since a change left over from an earlier one would keep
            // the repetition going.
            context.changed = false;
            // A pass may replace the root node, so the returned pointer has to be stored before
            // the next pass reads it.
            line.root = RunStepPass(context, line.root);
            return context.changed && line.root;
        },
        [&]() -> const Node_Object * { return line.root; });
    tree = line.root;
    // The result is taken out of the temporary line, and its owner pointers are cleared, because
    // that line ends with this function.
    line.root = nullptr;
    Node_Object::ClearOwnerRecursive(tree);
}

// A sum name ± value: the value with its sign changed.
Node_Object *Difference(const QString &name, Node_Object *value, Tree_Object *owner)
{
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, owner);
    Append(sum, new Literal_Object(name, owner, true));
    // The value is copied and the copy's sign flipped, so the caller's node stays intact: 3 gives
    // x - 3, and -3 gives x + 3.
    Node_Object *negated = DetachedCopy(value);
    negated->sign = negated->sign == '+' ? '-' : '+';
    Append(sum, negated);
    return sum;
}

// The question is a system of equations in x and y in which both occur
// only plainly.
bool IsSystemInXAndY(Data *problem, Node_Object *question)
{
    StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
    SolveScope scope(&context);
    bool plain = false;
    bool hasEquation = false;
    bool hasInequality = false;
    const RuleOutcome allowed =
        CanSolveFor(scope, question, QStringLiteral("x,y"), plain, hasEquation, hasInequality);
    // A scope that has left the solving state, or a rule that stopped, counts as "not such a
    // system", whatever the three flags hold.
    const bool refused = scope.result != SolveEnd::Solving || allowed.Stopped();
    return !refused && plain && hasEquation && !hasInequality;
}

} // namespace

// Two routes: a system in x and y may have its answer replaced by crossing lines, while any other
// answer only has its notation rewritten. The system flag is set even when the answer of a system
// is then left as it is.
void PrepareAnswerForGraph(Data *problem, LineHost *page, Node_Object *question,
                           Node_Object *&answer, bool &twoVariableSystem)
{
    Q_UNUSED(page);
    twoVariableSystem = question && IsSystemInXAndY(problem, question);
    if (twoVariableSystem) {
        Node_Object *first = question->ChildAt(0);
        Node_Object *second = question->ChildAt(1);
        // Only a question such as x = 3, y = 2 gets new lines. If either equation names both
        // variables, as x + y = 5 does, the answer is kept.
        if (!UsesSeveralVariables(first) && !UsesSeveralVariables(second) &&
            IsType(first, NodeType::Equal) && IsType(second, NodeType::Equal))
            ReplaceByTwoLines(problem, answer);
        // Applies to every system, replaced or not, so the notation rewrite below never touches
        // the answer of one.
        return;
    }
    // Any other answer is a finished solution: its notation is rewritten
    // into a graphable form when that works on a copy first.
    problem->EnterCheck();
    if (!answer)
        return;
    Tree_Object scratch(0, 0, nullptr, nullptr, DetachedCopy(answer));
    // The copied nodes must name the temporary line as their owner before the rewrite runs on
    // them.
    Node_Object::SetOwnerRecursive(&scratch, scratch.root);
    // The old answer is deleted only after the rewrite has succeeded. On failure answer still
    // points to the untouched original.
    if (ProblemCommands(*problem).ApplySolutionNotation(scratch.root) && scratch.root) {
        Node_Object::DeleteSubtree(answer);
        answer = scratch.root;
        scratch.root = nullptr;
        Node_Object::ClearOwnerRecursive(answer);
    }
}

// Works on the root of the problem's first line, not on a tree passed in. Each equation is stepped
// to graphable form on a copy, its slope is read off, and MakeTwoLineAnswer builds the new pair.
// Without two equations the answer stays.
void ReplaceByTwoLines(Data *problem, Node_Object *&answer)
{
    Tree_Object *questionLine = problem->FirstLine();
    Node_Object *question = questionLine ? questionLine->root : nullptr;
    if (!question || question->childCount < 2)
        return;
    StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
    VariableScope scope(&context);
    // Assigned once from the whole question, before the equations are separated, so both are
    // graphed with the same variables.
    AssignGraphVariables(scope, question);
    Node_Object *slopes[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        Tree_Object line(0, 0, nullptr, nullptr, DetachedCopy(question->ChildAt(i)));
        bool more = true;
        // Ends at the first step that changes nothing, or at the step limit, so rules that undo
        // each other cannot loop for good.
        for (int step = 0; more && step < kMaxGraphSteps; ++step) {
            const RuleOutcome graphed = GraphStep(scope, line.root);
            more = graphed.changed;
            // A refusal is pending at once, as a graph pass leaves it.
            problem->ReportOutcome(graphed);
        }
        slopes[i] = LineSlope(problem, line.root);
        // LineSlope may give the slope this loop's line as owner. The line ends with the
        // iteration, so the pointer is cleared before it dangles.
        Node_Object::ClearOwnerRecursive(slopes[i]);
    }
    Node_Object *lines = MakeTwoLineAnswer(problem, answer, slopes[0], slopes[1]);
    Node_Object::DeleteSubtree(slopes[0]);
    Node_Object::DeleteSubtree(slopes[1]);
    // The same pointer coming back means that no lines were made; deleting it then would destroy
    // the caller's answer.
    if (lines != answer) {
        Node_Object::DeleteSubtree(answer);
        answer = lines;
    }
}

// Reads the slope from the shape of the right side, relying on the form the graph steps leave. The
// result is a new node for the caller to delete, and a shape that is not recognised counts as
// slope 0.
Node_Object *LineSlope(Data *problem, Node_Object *line)
{
    Tree_Object *owner = line ? line->owner : nullptr;
    Node_Object *left = line ? line->firstChild : nullptr;
    Node_Object *right = line ? line->lastChild : nullptr;
    if (IsType(right, NodeType::Plus)) {
        // y = m·x + b: m; y = x + b: 1
        Node_Object *term = right->firstChild;
        if (IsType(term, NodeType::Multiply)) {
            // The coefficient is the first factor, but the sign stands on the product. In y = -2·x
            // + 3 the factor is 2 and the product carries the minus, so the copy becomes -2.
            Node_Object *slope = DetachedCopy(term->firstChild);
            slope->sign = term->sign;
            return slope;
        }
        if (IsType(term, NodeType::Literal))
            return Number(1, term->sign, owner);
        // A sum that starts with neither a product nor a variable is taken as horizontal.
        return Number(0, '+', owner);
    }
    if (IsType(right, NodeType::Multiply)) {
        // y = m·x: m
        Node_Object *slope = DetachedCopy(right->firstChild);
        slope->sign = right->sign;
        return slope;
    }
    if (IsType(right, NodeType::Value) || IsType(right, NodeType::Dive)) {
        // x = c is vertical, y = c horizontal
        if (IsType(left, NodeType::Literal) &&
            static_cast<Literal_Object *>(left)->Text() == problem->VariableName2())
            return Number(std::numeric_limits<double>::infinity(), left->sign, owner);
        return Number(0, '+', owner);
    }
    if (IsType(right, NodeType::Literal))
        return Number(1, right->sign, owner);
    return Number(0, '+', owner);
}

// Returns a new simplified node and leaves slope to the caller, who can thus vary the same slope
// again.
Node_Object *VarySlope(Node_Object *slope, Data *problem)
{
    // Both numbers are drawn before the slope is looked at, so a vertical slope uses up two draws
    // as well. A fixed test sequence has to allow for that.
    int op = AnswerRandom::Next() % 4;
    const int n = AnswerRandom::Next() % 20 + 1;
    if (IsInfiniteNumber(slope))
        return Number(n, '+', nullptr);
    // The reciprocal of 0 is no slope: 0 becomes n, -n or stays 0.
    for (int draws = 1; IsZeroNumber(slope) && op == 2; ++draws)
        op = draws < kMaxSlopeDraws ? AnswerRandom::Next() % 4 : 0;
    Node_Object *copy = DetachedCopy(slope);
    Node_Object *result = nullptr;
    switch (op) {
    case 0: // m → m + n
    case 1: // m → m - n
        result = NodeBuilder::Operator(NodeType::Plus, nullptr);
        Append(result, copy);
        Append(result, Number(n, op == 0 ? '+' : '-', nullptr));
        break;
    case 2: { // m → 1/m, the sign before the fraction
        result = new Dive_Object(nullptr);
        // The sign moves from the denominator to the fraction: -2 becomes -(1/2), not 1/(-2).
        result->sign = copy->sign;
        copy->sign = '+';
        Append(result, Number(1, '+', nullptr));
        Append(result, copy);
        break;
    }
    default: // m → -m
        copy->sign = copy->sign == '+' ? '-' : '+';
        result = copy;
        break;
    }
    // Folds the raw form into a plain slope: 3 with n = 5 and op 1 is built as 3 - 5 and becomes
    // -2.
    SimplifyQuietly(result, problem);
    return result;
}

// Both sides are zero at (x0, y0), so the line passes through that point whatever the slope. With
// x0 = 2, y0 = 3 and slope 4 it is y - 3 = 4·(x - 2).
Node_Object *MakePointSlopeLine(const QString &name1, Node_Object *x0, const QString &name2,
                                Node_Object *y0, Node_Object *slope)
{
    Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, nullptr);
    const bool vertical = IsInfiniteNumber(slope);
    Append(equation, vertical ? Number(0, '+', nullptr) : Difference(name2, y0, nullptr));
    Node_Object *right = NodeBuilder::Operator(NodeType::Multiply, nullptr);
    Append(right, vertical ? Number(1, '+', nullptr) : DetachedCopy(slope));
    // The bracket makes the slope multiply the whole difference and not just its first term.
    Node_Object *bracket = new Par_Object('(', ')', nullptr);
    Append(bracket, Difference(name1, x0, nullptr));
    Append(right, bracket);
    Append(equation, right);
    return equation;
}

// Hands back answer itself when it is no solved system, otherwise a new forest. The answer's
// values are only copied, so deleting the old tree is left to the caller.
Node_Object *MakeTwoLineAnswer(Data *problem, Node_Object *answer, Node_Object *slope1,
                               Node_Object *slope2)
{
    // The casts and child accesses below depend on this test, which ensures two solved equations.
    if (!IsTwoEquationSystemSolved(answer, problem->RealArithmetic()))
        return answer;
    Node_Object *s1 = VarySlope(slope1, problem);
    Node_Object *s2 = VarySlope(slope2, problem);
    // Lines of one slope never cross.
    for (int draws = 1; draws < kMaxSlopeDraws; ++draws) {
        bool equal = false;
        bool rewrite = false;
        MatchFactors(s1, s2, 0, equal, rewrite);
        // The sign is compared separately, so 2 and -2 pass as different slopes.
        if (!(equal && s1->sign == s2->sign))
            break;
        Node_Object::DeleteSubtree(s2);
        // Only the second slope is redrawn, after the rejected one is freed.
        s2 = VarySlope(slope2, problem);
    }
    Node_Object *firstLine = answer->ChildAt(0);
    Node_Object *secondLine = answer->ChildAt(1);
    QString name1 = static_cast<Literal_Object *>(firstLine->firstChild)->Text();
    QString name2 = static_cast<Literal_Object *>(secondLine->firstChild)->Text();
    Node_Object *value1 = firstLine->lastChild;
    Node_Object *value2 = secondLine->lastChild;
    // Names are put in alphabetical order and the values move with them. From y = 5, x = 2 come x
    // with 2 and y with 5; swapping names alone would give the point (5, 2).
    if (QString::compare(name1, name2) > 0) {
        std::swap(name1, name2);
        std::swap(value1, value2);
    }
    Node_Object *line1 = MakePointSlopeLine(name1, value1, name2, value2, s1);
    Node_Object *line2 = MakePointSlopeLine(name1, value1, name2, value2, s2);
    Node_Object::DeleteSubtree(s1);
    Node_Object::DeleteSubtree(s2);
    SimplifyQuietly(line1, problem);
    SimplifyQuietly(line2, problem);
    Node_Object *forest = new Forest_Object(nullptr, false);
    Append(forest, line1);
    Append(forest, line2);
    return forest;
}

} // namespace AnswerGraphPreparation
