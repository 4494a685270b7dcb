// The verdict on a relation without a variable: its sides simplified, then whether it holds.
#include "solve/StatementVerdict.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationEquation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Judges a relation between constant sides in two stages spread over successive calls.
// StatementVerdictStep first gives both sides one simplifying pass and stops there if either
// changed; once neither does, it evaluates them, asks RelationHolds for the answer and puts a word
// in the relation's place. RelationHolds decides equality first, with a tolerance, and the four
// order relations build on that result, so two values within rounding never count as strictly less
// or greater.
bool RelationHolds(int type, double left, double right, double size)
{
    // The floor of 1.0 makes the tolerance absolute for small values and relative for large ones:
    // 0.1 + 0.2 against 0.3 differs by about 6e-17, within 1e-12, while sides near 1e6 may differ
    // by about 1e-6.
    const double scale = std::max({1.0, std::fabs(left), std::fabs(right), size});
    const bool equal = std::fabs(left - right) <= 1e-12 * scale;
    switch (type) {
    case NodeType::Equal:
        return equal;
    case NodeType::LessThan:
        return !equal && left < right;
    case NodeType::LessThanOrEqual:
        return equal || left < right;
    case NodeType::GreaterThan:
        return !equal && left > right;
    case NodeType::GreaterThanOrEqual:
        return equal || left > right;
    default:
        return false;
    }
}

bool StatementVerdictStep(NodeSimplifier &simplifier, Node_Object *&root, bool &changed)
{
    changed = false;
    StepContext &context = *simplifier.context;
    if (!root || !IsRelation(root) || root->childCount != 2 || ContainsNonConstant(root))
        return false;
    // The sides first, as an expression would be simplified.
    for (Node_Object *side = root->firstChild; side;) {
        // Read before simplifying, which may put another node in this side's place.
        Node_Object *next = side->next;
        // Cleared for each side, so changed gathers both results.
        context.changed = false;
        side = simplifier.SimplifyNode(side, context.numeric);
        changed = changed || context.changed;
        side = next;
    }
    // The verdict waits for a later call: 3 + 5 = 8 is first shown as 8 = 8.
    if (changed) {
        context.changed = true;
        return true;
    }
    const double left = root->firstChild->EvaluateSigned(QString(), 0.0);
    const double right = root->lastChild->EvaluateSigned(QString(), 0.0);
    // An infinite or NaN side gets no verdict, and the relation stays as it is.
    if (!std::isfinite(left) || !std::isfinite(right))
        return false;

    // A new statement in the relation's place, not an equal form of it:
    // recorded without the rewrite observer, which compares values.
    const bool holds = RelationHolds(root->type, left, right);
    Tree_Object *line = root->owner;
    Node_Object *word =
        new Literal_Object(holds ? QStringLiteral("true") : QStringLiteral("false"), line, false);
    root = ReplaceSubtree(root, word);
    root->sign = '+';
    changed = true;
    context.changed = true;
    if (context.explain && line) {
        auto step = std::make_unique<Explanation>(root);
        step->rule = "StatementVerdict";
        ExplanationEquation::StatementVerdict(*step, holds);
        line->explanations.push_back(std::move(step));
        StepChecks::CountStep(context.problem->checks);
    }
    return true;
}
