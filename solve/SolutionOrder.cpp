// The order of solved lines: names compared, lines sorted, and the checked system that reads 0 = 0.
#include "solve/SolutionOrder.h"

#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"
#include "solve/NodeTests.h"

namespace {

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

bool BothEquationsZero(const Node_Object *system)
{
    return system && ReadsZeroEqualsZero(system->firstChild) &&
           ReadsZeroEqualsZero(system->lastChild);
}
