// The per-type rule set of one pass: walks a tree children first and runs each node type's staged
// rules.
#include "simplify/NodeSimplifier.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "simplify/DeterminantRules.h"
#include "simplify/LeafRules.h"
#include "simplify/LogTrigRules.h"
#include "simplify/MatrixInverseRules.h"
#include "simplify/MatrixRules.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/PowerRules.h"
#include "simplify/ProductRules.h"
#include "simplify/RadicalRules.h"
#include "simplify/StepContext.h"
#include "simplify/SumRules.h"
#include "simplify/TreeHelpers.h"

#include <algorithm>

namespace {

// The step level of a line whose part was simplified to the end at once.
constexpr int kResimplifiedLevel = 4;

} // namespace

NodeSimplifier::NodeSimplifier(StepContext *context)
    : context(context), likeFactorRules(context), factoringRules(context), expansionRules(context),
      lcdRules(context), termRules(context), fractionRules(context)
{
}

// Rules run without a walk (a command's manipulation, a clean-up) leave
// their refusal with the simplifier: it is reported as the simplifier goes.
NodeSimplifier::~NodeSimplifier()
{
    if (context)
        context->ReportRefusal();
}

Node_Object *NodeSimplifier::SimplifyNode(Node_Object *node, bool numeric)
{
    if (!node)
        return nullptr;

    // A part that a rule asked to see simplified to the end takes all its
    // passes now, in place of its own rules.
    if (node->resimplify) {
        node->resimplify = false;
        bool changed = false;
        context->RunUntilStable(node, changed, StepPurpose::Simplify);
        context->changed = changed;
        if (node && node->owner)
            node->owner->stepLevel = std::max(node->owner->stepLevel, kResimplifiedLevel);
        return node;
    }
    if (node->done)
        return node;

    // Children first: the node's own rules wait until every child is done,
    // and the set changed flag makes the caller run the pass that gives
    // them their turn.
    if (node->Category() != NodeCategory::Leaf) {
        bool allDone = true;
        for (Node_Object *child = node->firstChild; child;) {
            if (child->done) {
                child = child->next;
                continue;
            }
            Node_Object *following = child->next;
            Node_Object *result = SimplifyNode(child, numeric);
            allDone = allDone && !context->changed && result && result->done && !node->done;
            context->changed = !allDone && !node->done;
            child = result ? result->next : following;
        }
        if (!allDone)
            return node;
    }

    // What the node's rules refused with waits in the context's record:
    // whoever runs the walk reports it as the walk ends.
    return numeric ? EvaluateNumeric(*this, node) : RunOwnRules(node);
}

Node_Object *NodeSimplifier::SimplifyNodeReported(Node_Object *node, bool numeric)
{
    node = SimplifyNode(node, numeric);
    context->ReportRefusal();
    return node;
}

Node_Object *NodeSimplifier::RunOwnRules(Node_Object *node)
{
    switch (node->type) {
    case NodeType::Literal: {
        // Only a constant's text is read, and in place: every letter of
        // every line comes here once.
        const auto *literal = static_cast<const Literal_Object *>(node);
        if (literal->constant && literal->text == QLatin1String("e"))
            return ReplaceE(*this, node);
        if (literal->constant && literal->text == QLatin1String("p"))
            return ReplacePi(*this, node);
        context->changed = false;
        node->done = true;
        return node;
    }
    case NodeType::Value:
        return SimplifyValue(*this, node);
    case NodeType::Plus:
        return SimplifySum(*this, node);
    case NodeType::Multiply:
        return MultiplyRules(*this, node);
    case NodeType::Dive:
        return SimplifyFraction(fractionRules, node);
    case NodeType::Root:
        return SimplifyRadical(*this, node);
    case NodeType::Parenthesis:
        return SimplifyParenthesis(*this, node);
    case NodeType::Power:
        return SimplifyPower(*this, node);
    case NodeType::Log:
        return SimplifyLog(*this, node);
    case NodeType::Abs:
        return SimplifyAbs(*this, node);
    case NodeType::Mixed:
        return SimplifyMixed(*this, node);
    case NodeType::Divide:
        return SimplifyDivide(fractionRules, node);
    case NodeType::Trig:
        return EvaluateTrigFunction(*this, node);
    case NodeType::MatrixRow:
    case NodeType::Matrix:
        SimplifyMatrix(*this, node);
        return node;
    case NodeType::MatrixDet:
        return SimplifyDeterminant(*this, node);
    case NodeType::MatrixInv: {
        node = SimplifyMatrixInverse(*this, node);
        // At coarse views the new entries are finished within this step;
        // at Medium they are simplified, explained, on the next walk.
        const int visibility = context->problem->VisibilityLevel();
        if (visibility <= kVisibilityLow) {
            for (Node_Object *child = node->firstChild; child; child = child->next)
                child->done = false;
            ResimplifyChildren(context, node, StepPurpose::Simplify);
        } else if (visibility == kVisibilityMedium) {
            EnableChildExplanations(node);
        }
        return node;
    }
    default:
        // Relations, systems, terminals and operators without a type have no
        // rules of their own and never become done by themselves.
        return node;
    }
}
