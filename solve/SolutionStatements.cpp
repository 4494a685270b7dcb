// Questions about the solver's solution statements, and a set statement turned into equations.
#include "solve/SolutionStatements.h"

#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/NodeQueries.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/NodeTests.h"
#include "solve/TreeSearch.h"

#include <memory>

namespace {

// A childless literal of the name, for searches; deleted with the holder.
struct LiteralPattern
{
    // The literal is made without an owning line, so no tree frees it and the destructor has to.
    explicit LiteralPattern(const char *name)
        : node(new Literal_Object(QLatin1String(name), nullptr, true))
    {
    }
    ~LiteralPattern() { Node_Object::DeleteSubtree(node); }
    // A copy would hold the same node, and the two destructors would delete it twice.
    LiteralPattern(const LiteralPattern &) = delete;
    LiteralPattern &operator=(const LiteralPattern &) = delete;
    Node_Object *node;
};

bool Holds(Node_Object *tree, const char *name)
{
    LiteralPattern pattern(name);
    return FindSubtree(tree, pattern.node);
}

bool IsCurlyBracket(const Node_Object *node)
{
    return IsParenthesis(node) && static_cast<const Par_Object *>(node)->open == '{';
}

} // namespace

bool HasCheckableSolution(StepContext *context)
{
    Data *problem = context->problem;
    Node_Object *result = problem->ResultTree();
    // The null test comes first because every search below walks the result tree.
    if (!result || context->graph)
        return false;
    // The symbols real and null mark the statements x ∈ R and x ∈ ∅, which list no value to
    // substitute.
    if (Holds(result, "real") || Holds(result, "null") || ContainsImaginaryUnit(result) ||
        !problem->CheckMode())
        return false;
    int equations = 0;
    // The pattern belongs to no line, so the pointer's deleter frees it on every return path.
    std::unique_ptr<Node_Object, void (*)(Node_Object *)> equal(
        NodeBuilder::Relation(NodeType::Equal, nullptr), &Node_Object::DeleteSubtree);
    CountSubtrees(result, equal.get(), equations);
    // No equation, or more than three, is not refused yet: the answer can still qualify below as a
    // set or an inequality.
    if (equations >= 1 && equations <= 3)
        return true;
    if (!Holds(result, "comma") && !IsType(result, NodeType::Forest))
        return false;
    const auto isInequality = [](const Node_Object *side) {
        return IsRelation(side) && side->type != NodeType::Equal;
    };
    // Only the outermost children are tested for an inequality, so x < -3 beside x > 3 passes by
    // its first line.
    return Holds(result, "belongsto") || isInequality(result->firstChild) ||
           isInequality(result->lastChild);
}

bool IsSetMembership(const Node_Object *statement, const StepContext *context)
{
    // The literal test must precede the cast, and the name must equal the whole solve-for text.
    if (!IsMultiply(statement) || !IsLiteral(statement->firstChild) ||
        static_cast<const Literal_Object *>(statement->firstChild)->Text() !=
            context->problem->SolveFor())
        return false;
    bool elementOf = false;
    // The element-of literal may stand anywhere among the factors; only the variable and the
    // braces have fixed places, first and last.
    for (const Node_Object *child = statement->firstChild; child; child = child->next)
        elementOf = elementOf || IsElementOf(child);
    const Node_Object *braces = statement->lastChild;
    return elementOf && IsCurlyBracket(braces) && IsMultiply(braces->firstChild);
}

bool IsMembershipForm(const Node_Object *statement, const StepContext *context)
{
    if (!IsSetMembership(statement, context))
        return false;
    // From the braces the path goes to the product inside and then to its first entry;
    // IsSetMembership has already proved that these levels exist.
    for (const Node_Object *entry = statement->lastChild->firstChild->firstChild; entry;
         entry = entry->next) {
        if (IsComma(entry))
            continue;
        if (!AllLeavesConstant(entry) && !Node_Object::IsBareLiteral(entry))
            return false;
    }
    return true;
}

void SetToEquations(Node_Object *&statement, StepContext *context)
{
    if (!IsSetMembership(statement, context))
        return;
    Tree_Object *line = statement->owner;
    const QString name = context->problem->SolveFor();
    Node_Object *system = new Forest_Object(line, false);
    for (Node_Object *entry = statement->lastChild->firstChild->firstChild; entry;
         entry = entry->next) {
        // Commas stand among the entries as literals: {2, 5} has three children but gives two
        // equations, x = 2 and x = 5.
        if (IsLiteral(entry))
            continue;
        Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
        AppendChild(equation, new Literal_Object(name, line, true));
        // The entry is cloned because the old statement still holds it and the loop still needs
        // its next link.
        Node_Object *value = entry->CloneSubtree();
        Node_Object::SetOwnerRecursive(line, value);
        AppendChild(equation, value);
        AppendChild(system, equation);
    }
    // The system is swapped in only once complete, as the loop reads the old statement; the
    // caller's pointer follows both the replacement and the tidying.
    statement = ReplaceSubtree(statement, system);
    statement = TidyNode(statement, false);
}
