// The vertex form of a parabola typed as y = a·x^2 + b·x + c, reached with y kept alone on the
// left: the graphing steps that group, free, complete and fold the square, taken on the right side.
//
// The graphing process brings such a line to its general form first (every term on the left,
// the right side 0) and back. Here the stages of the conic path run on the right side alone:
// the line's sides change places for the step, so that the stages find the terms of x on their
// left, and change back afterwards; the steps they record are moved to the side they describe.
#include "wizard/geometry/VertexFormRoad.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGraph.h"
#include "expr/Data.h"
#include "expr/ExplanationVisibility.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "graph/ConicGrouping.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/FactoringRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TermOrders.h"
#include "simplify/TreeHelpers.h"

#include <algorithm>
#include <vector>

namespace {

// The stages of the road, numbered as the conic states whose steps they take.
constexpr int kGroup = 21;    // the terms of x bracketed together, the number beside them
constexpr int kFree = 22;     // a·(x^2 + (b/a)·x): the leading coefficient factored out
constexpr int kSimplify = 23; // b/a simplified
constexpr int kComplete = 24; // x^2 + 2·(b/2)·x + (b/2)^2 − (b/2)^2
constexpr int kFold = 25;     // (x + b/2)^2 − (b/2)^2, advancing by itself
constexpr int kNumbers = 26;  // the numbers beside the square worked out
constexpr int kEnd = 27;

constexpr int kGraphingStepLevel = 4;

// Term classes of the right side, as the conic steps name them with x the
// variable of the right side: the square of x, x itself, a number.
constexpr int kSquareClass = 0;
constexpr int kLinearClass = 1;
constexpr int kNumberClass = 4;

// The literal alone on the left of the line, or null.
const Literal_Object *LeftLiteral(const Node_Object *root)
{
    if (!root || root->type != NodeType::Equal || root->childCount != 2 ||
        !Node_Object::IsBareLiteral(root->firstChild))
        return nullptr;
    return static_cast<const Literal_Object *>(root->firstChild);
}

// The classes of the right side's terms, in order; empty when a term has
// none of the three or a class comes twice.
std::vector<int> TermClasses(VariableScope &scope, Node_Object *right)
{
    std::vector<int> classes;
    if (!right || right->type != NodeType::Plus)
        return classes;
    for (Node_Object *term = right->firstChild; term; term = term->next) {
        const int kind = ConicTermClass(scope, term);
        const bool known = kind == kSquareClass || kind == kLinearClass || kind == kNumberClass;
        if (!known || std::find(classes.begin(), classes.end(), kind) != classes.end())
            return {};
        classes.push_back(kind);
    }
    return classes;
}

// y = a·x^2 + b·x + c, in any order of its terms: a square to complete
// beside a number, so that the terms of x make a group of their own.
bool StartsTheRoad(VariableScope &scope, Node_Object *root)
{
    return TermClasses(scope, root->lastChild).size() == 3;
}

// x^2, x and the number in this order, the terms of x in one bracket and
// the number beside it.
void GroupStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    Node_Object *left = relation->firstChild;
    const std::vector<int> classes = TermClasses(scope, left);
    if (classes.size() != 3)
        return;
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "GroupTermsForSquare", kGraphingStepLevel);
    QString order;
    for (int kind : {kSquareClass, kLinearClass, kNumberClass}) {
        const auto at = std::find(classes.begin(), classes.end(), kind);
        if (at != classes.end())
            order += QChar('1' + int(at - classes.begin()));
    }
    bool reordered = false;
    ApplyTermOrder(left, order, reordered);
    FactoringRules rules(context);
    GroupTermsBySizes(rules, left, QStringLiteral("21"));
    UnwrapSingleTermGroup(left->lastChild);
    changed = true;
    step.Record(relation, [&](Explanation &text) {
        ExplanationGraph::GroupTermsForSquare(text, relation->firstChild, scope.horizontal,
                                              scope.vertical);
    });
}

// A term of numbers alone.
bool IsNumberTerm(const Node_Object *term)
{
    return !Node_Object::ContainsType(term, NodeType::Literal);
}

// The terms beside the folded square, numbers alone, worked out: each one
// first (a·(x + h)^2 + a·(−k) + c → a·(x + h)^2 − a·k + c), then together as
// one sum taken apart from the square, so that the square stays as it is.
void NumbersStep(StepContext &context, Node_Object *left, bool &changed)
{
    if (!left || left->type != NodeType::Plus || left->childCount < 2)
        return;
    std::vector<Node_Object *> numbers;
    for (Node_Object *term = left->firstChild->next; term; term = term->next) {
        if (!IsNumberTerm(term))
            return;
        numbers.push_back(term);
    }
    StepContext pass(context.problem, false, context.numeric, context.stepPass);
    pass.explain = context.explain;
    for (Node_Object *number : numbers) {
        if (number->type == NodeType::Value)
            continue;
        ClearDoneFlags(number);
        pass.changed = false;
        pass.RunOnSubtree(number);
        if (pass.changed) {
            changed = true;
            return;
        }
    }
    if (numbers.size() < 2)
        return;
    // The numbers in a sum of their own, in the place of the first.
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, left->owner);
    Node_Object::InsertChildAfter(sum, left, left->firstChild);
    for (Node_Object *number : numbers) {
        Node_Object::Unlink(number, false);
        number->parent = number->next = number->previous = nullptr;
        Node_Object::InsertChildAfter(number, sum, sum->lastChild);
    }
    pass.changed = false;
    Node_Object *part = pass.RunOnSubtree(sum);
    changed = pass.changed;
    // What is left of the numbers' sum joins the outer sum again.
    if (part && part->type == NodeType::Plus && part->parent == left) {
        while (Node_Object *number = part->firstChild) {
            Node_Object::Unlink(number, false);
            number->parent = number->next = number->previous = nullptr;
            Node_Object::InsertChildAfter(number, left, part->previous);
        }
        Node_Object::Unlink(part, false);
        Node_Object::DeleteSubtree(part);
    }
}

// One stage of the road on the relation with its sides exchanged.
void RunStage(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    switch (relation->stage) {
    case kGroup: // the terms of x in one bracket (advances by itself)
        GroupStep(scope, relation, changed);
        if (changed)
            ++relation->stage;
        break;
    case kFree: // the leading coefficient factored out
        FreeSquareTermsStep(scope, relation, changed);
        break;
    case kSimplify: // b/a simplified
        SimplifyGroupsStep(scope, relation, changed);
        break;
    case kComplete: // the square completed
        CompleteSquareStep(scope, relation, changed);
        break;
    case kFold: // the completed square folded (advances by itself)
        FoldSquaresStep(scope, relation, changed);
        break;
    case kNumbers: // the numbers beside the square worked out
        NumbersStep(*scope.context, relation->firstChild, changed);
        break;
    default:
        break;
    }
}

// The steps recorded while the sides were exchanged name the other side.
void MoveStepsToTheirSide(Tree_Object *line, size_t from)
{
    for (size_t i = from; i < line->explanations.size(); ++i) {
        Explanation *step = Explanation::Of(line, i);
        if (!step || step->path.size() < 2)
            continue;
        int &side = step->path[step->path.size() - 2];
        side = side == 1 ? 2 : 1;
    }
}

} // namespace

bool VertexFormStep(Tree_Object *line, StepContext &graphing)
{
    Node_Object *root = line ? line->root : nullptr;
    const Literal_Object *left = LeftLiteral(root);
    if (!left)
        return false;
    Data *problem = graphing.problem;
    const QString vertical =
        problem->VariableName1().isEmpty() ? QStringLiteral("y") : problem->VariableName1();
    const QString horizontal =
        problem->VariableName2().isEmpty() ? QStringLiteral("x") : problem->VariableName2();
    const QString name = left->Text();
    if (name != vertical && name != horizontal)
        return false;

    // The conic steps take the variable of the right side as x.
    VariableScope scope(&graphing);
    const QString keptVertical = scope.vertical;
    const QString keptHorizontal = scope.horizontal;
    scope.vertical = name;
    scope.horizontal = name == vertical ? horizontal : vertical;
    bool changed = false;
    const bool onRoad = root->stage >= kGroup && root->stage < kEnd;
    if (onRoad || (root->stage < kGroup && StartsTheRoad(scope, root))) {
        if (!onRoad)
            root->stage = kGroup;
        const size_t before = line->explanations.size();
        SwapSides(root);
        while (!changed && root->stage < kEnd) {
            RunStage(scope, root, changed);
            if (!changed)
                ++root->stage;
        }
        SwapSides(root);
        MoveStepsToTheirSide(line, before);
        if (changed) {
            // The clean-up and the brackets that every pass gives its line.
            if (problem->VisibilityLevel() != kVisibilityAll)
                graphing.FinishStep(root);
            NormalizeTree(&graphing, root);
            root = TidyNode(root, false);
        }
        line->root = root;
    }
    scope.vertical = keptVertical;
    scope.horizontal = keptHorizontal;
    return changed;
}
