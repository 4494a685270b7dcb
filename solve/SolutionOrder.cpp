// The order of solved lines: names compared, lines sorted, repeated names numbered, and the checked
// system that reads 0 = 0; a variable inside a trigonometric function stops the solver.
#include "solve/SolutionOrder.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "solve/NodeTests.h"

namespace {

// The stage before the machine's stop stage 18.
constexpr int kBeforeStopStage = 17;

// A missing line, or a left side that has children of its own, yields an empty string, which sorts
// ahead of the other texts in its group in CompareSolutionNames.
QString LeftText(Node_Object *line)
{
    Node_Object *left = line ? line->firstChild : nullptr;
    return left && !left->firstChild ? left->String() : QString();
}

bool ReadsZeroEqualsZero(const Node_Object *line)
{
    return line && line->Category() == NodeCategory::Relation && IsZero(line->firstChild) &&
           IsZero(line->lastChild);
}

} // namespace

// Listed names come before unlisted ones, whatever their spelling: with only y listed, y precedes
// a. Within either group the comparison goes by character code, so Z precedes a.
int CompareSolutionNames(Node_Object *first, Node_Object *second, const QString &names)
{
    const QString a = LeftText(first);
    const QString b = LeftText(second);
    const bool aListed = NameInCommaList(names, a);
    const bool bListed = NameInCommaList(names, b);
    if (aListed != bListed)
        return aListed ? -1 : 1;
    return QString::compare(a, b, Qt::CaseSensitive);
}

// Equal names count as ordered, the same rule by which SortSolutionsByName leaves them alone. A
// null system, or one with fewer than two lines, is in order.
bool SolutionsInOrder(Node_Object *system, const QString &names)
{
    if (!system)
        return true;
    for (Node_Object *line = system->firstChild; line && line->next; line = line->next) {
        if (CompareSolutionNames(line, line->next, names) > 0)
            return false;
    }
    return true;
}

// A bubble sort on the linked children, which returns true only if some line moved. Lines c, b, a
// become b, a, c in the first pass and a, b, c in the second; the third swaps nothing and ends the
// loop. Only a strictly greater name is swapped, so lines with equal names keep their relative
// order.
bool SortSolutionsByName(Node_Object *system, const QString &names)
{
    bool moved = false;
    // Each pass moves the largest unsorted line to its place, so the count
    // of lines bounds the passes.
    for (int pass = 0; system && pass < system->childCount; ++pass) {
        bool swapped = false;
        for (Node_Object *line = system->firstChild; line && line->next;) {
            Node_Object *following = line->next;
            if (CompareSolutionNames(line, following, names) > 0) {
                Node_Object::Unlink(following, false);
                following->parent = following->next = following->previous = nullptr;
                Node_Object::InsertChildAfter(following, system, line->previous);
                // The loop does not advance here: line now stands one place further back, and the
                // next turn compares it with its new neighbour.
                swapped = true;
            } else {
                line = following;
            }
        }
        if (!swapped)
            break;
        moved = true;
    }
    return moved;
}

// Tests the first and last child only, which covers a system of two equations; a single line
// serves as both.
bool BothEquationsZero(const Node_Object *system)
{
    return system && ReadsZeroEqualsZero(system->firstChild) &&
           ReadsZeroEqualsZero(system->lastChild);
}

bool NumberSolutionsBySubscript(const StepContext *context, Node_Object *system,
                                const QString &name)
{
    if (!context->problem->RootNumbering() || !IsType(system, NodeType::Forest))
        return false;
    // Every line is checked before any is renamed, so a refusal leaves the system untouched. Lines
    // already numbered are refused too, so a second call changes nothing.
    for (const Node_Object *line = system->firstChild; line; line = line->next) {
        const Node_Object *left = line->firstChild;
        if (!IsType(line, NodeType::Equal) || !IsLiteral(left))
            return false;
        const auto *literal = static_cast<const Literal_Object *>(left);
        if (!literal->subscript.isEmpty() || literal->Text() != name)
            return false;
    }
    // Numbers follow the current line order from 1: three lines for x get the subscripts 1, 2 and
    // 3. An empty forest returns false.
    int index = 0;
    for (Node_Object *line = system->firstChild; line; line = line->next) {
        auto *literal = static_cast<Literal_Object *>(line->firstChild);
        literal->head = name;
        literal->subscript = QString::number(++index);
        literal->JoinName();
    }
    return index > 0;
}

// The caller must pass found as false, since a true value ends the search at once.
void VariableUnderTrig(const Node_Object *node, bool &found, const QString &names)
{
    for (const Node_Object *child = node ? node->firstChild : nullptr; child && !found;
         child = child->next)
        VariableUnderTrig(child, found, names);
    if (found || !IsLiteral(node))
        return;
    const QString text = static_cast<const Literal_Object *>(node)->Text();
    // The empty text needs its own test because contains() is true for an empty string.
    if (text.isEmpty() || !names.contains(text))
        return;
    // The climb runs to the top of the tree, so a trigonometric node above the starting node
    // counts as well.
    for (const Node_Object *above = node->parent; above; above = above->parent) {
        if (IsType(above, NodeType::Trig)) {
            found = true;
            return;
        }
    }
}

bool StopOnTrigVariable(Node_Object *relation, const QString &names)
{
    bool found = false;
    VariableUnderTrig(relation, found, names);
    if (found)
        relation->stage = kBeforeStopStage;
    return found;
}

// True when both sides contain a variable from names or neither does: for x, both x = 2x + 1 and 3
// = 4 agree, while x = 3 does not.
bool SidesAgreeOnVariable(const StepContext *context, const Node_Object *node, const QString &names)
{
    if (!node)
        return true;
    return ContainsVariable(context, names, node->firstChild) ==
           ContainsVariable(context, names, node->lastChild);
}
