// The small questions the system solvers decide on (explicit, coupled and constant equations,
// coefficients) and the variable replacement they share.
#include "solve/SystemTests.h"

#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/TreeHelpers.h"
#include "solve/NodeTests.h"
#include "solve/SolverRecord.h"

#include <QStringList>

#include <cmath>

namespace {

// The sides of a constant equation compare by value and sign where both
// are numbers, else as trees up to the order of their parts.
bool SidesEqual(const Node_Object *left, const Node_Object *right)
{
    // Numbers are compared exactly, with their signs: 2 and -2 differ, and there is no tolerance
    // for rounding.
    if (BothValues(left, right))
        return SignedValue(left) == SignedValue(right);
    return SameValueFactors(left, right);
}

void CollectNames(const Node_Object *node, QStringList &found)
{
    // Walks the tree depth first and keeps each name once, in the order of its first appearance.
    // Special literals are left out, so they do not count as variables.
    if (!node)
        return;
    if (IsLiteral(node)) {
        const auto *literal = static_cast<const Literal_Object *>(node);
        if (!literal->special && !found.contains(literal->text))
            found << literal->text;
        return;
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectNames(child, found);
}

} // namespace

QString NameAt(const QString &names, int index)
{
    // The system solvers ask for a name at every step: the name is found
    // where it stands, without the list of every name that section() makes.
    // A name counted from the end is left to section().
    if (index < 0)
        return names.section(QLatin1Char(','), index, index);
    // For "x,y,z" and index 2 the start moves from 0 to 2 to 4, and the name read is z. An index
    // beyond the last comma gives a null text.
    int start = 0;
    for (int skipped = 0; skipped < index; ++skipped) {
        start = names.indexOf(QLatin1Char(','), start);
        if (start < 0)
            return QString();
        ++start;
    }
    const int comma = names.indexOf(QLatin1Char(','), start);
    // The last name has no comma after it, so it runs to the end of the list.
    const int length = (comma < 0 ? names.size() : comma) - start;
    if (length > 0)
        return names.mid(start, length);
    // An empty name is an empty text, null only in a null list, as
    // section() gives it.
    return names.isNull() ? QString() : QString(QLatin1String(""));
}

bool VariablesWithinLimit(const Node_Object *system, int limit)
{
    // Different names are counted over the whole system, so a variable shared by several equations
    // counts once.
    QStringList found;
    CollectNames(system, found);
    return found.size() <= limit;
}

bool ExplicitVariableOf(const Node_Object *side, const QString &names, QString &name)
{
    name.clear();
    if (!IsLiteral(side))
        return false;
    const auto *literal = static_cast<const Literal_Object *>(side);
    if (literal->special || !NameInCommaList(names, literal->text))
        return false;
    // The name is set even when the answer is no because of a minus: -x gives x and false. Callers
    // must go by the returned value.
    name = literal->text;
    return side->sign == '+';
}

bool IsExplicitEquation(const SolverRecord &record, const QString &names, Node_Object *equation,
                        bool &onLeft, QString &name)
{
    onLeft = false;
    name.clear();
    if (!equation || equation->childCount != 2)
        return false;
    // The variable must not occur on the other side: x = 2*y is explicit, x = x + 1 is not. The
    // left side is asked first, so x = y counts as explicit in x.
    if (ExplicitVariableOf(equation->firstChild, names, name) &&
        !ContainsVariable(record.context, name, equation->lastChild)) {
        onLeft = true;
        return true;
    }
    if (ExplicitVariableOf(equation->lastChild, names, name) &&
        !ContainsVariable(record.context, name, equation->firstChild))
        return true;
    // A failed test may have left a name behind, as for -x, so it is cleared before returning
    // false.
    name.clear();
    return false;
}

bool HasExplicitEquation(const SolverRecord &record, const QString &names, Node_Object *system)
{
    bool onLeft = false;
    QString name;
    // Only the first and last equations are asked; the middle one of three is not.
    return IsExplicitEquation(record, names, system->firstChild, onLeft, name) ||
           IsExplicitEquation(record, names, system->lastChild, onLeft, name);
}

bool EquationsCoupled(const StepContext *context, Node_Object *system, const QString &names)
{
    // Counts which of the first two names occur in the first and last equation, four pairs at
    // most. x + y = 3 with x = 1 gives 3 and is coupled; x = 1 with y = 2 gives 2 and is not.
    int pairs = 0;
    for (const Node_Object *equation : {system->firstChild, system->lastChild}) {
        for (int i = 0; i < 2; ++i) {
            if (ContainsVariable(context, NameAt(names, i), equation))
                ++pairs;
        }
    }
    return pairs > 2;
}

QString SingleVariableOf(const Node_Object *subtree, const QString &names)
{
    QStringList found;
    CollectNames(subtree, found);
    QStringList listed;
    for (const QString &name : found) {
        if (NameInCommaList(names, name))
            listed << name;
    }
    // Names outside the list do not matter: a*x with the list "x,y" gives x. None or several
    // listed names give a null text.
    return listed.size() == 1 ? listed.first() : QString();
}

void ReplaceVariableBy(Node_Object *&slot, Node_Object *&replacement, const QString &name)
{
    if (!slot)
        return;
    if (IsLiteral(slot) && static_cast<Literal_Object *>(slot)->text == name) {
        // At the root the replacement itself is handed over, not a copy, so slot and replacement
        // then point to the same node. The caller must not delete both.
        if (!slot->parent) {
            Node_Object::DeleteSubtree(slot);
            slot = replacement;
        } else {
            // Inside a tree each occurrence gets its own copy with the owner of the place it
            // fills, so the replacement can be used again for the next one.
            Node_Object *copy = replacement->CloneSubtree();
            Node_Object::SetOwnerRecursive(slot->owner, copy);
            // The signs are compared before the old node is replaced, since it should not be read
            // afterwards. Equal signs give plus and different ones minus: -x with x = -3 becomes
            // 3. A zero always gets a plus.
            const bool sameSign = slot->sign == copy->sign;
            const bool zero = copy->EvaluateSigned(QString(), 0.0) == 0.0;
            ReplaceSubtree(slot, copy);
            copy->sign = sameSign || zero ? '+' : '-';
            slot = copy;
        }
    } else if (!IsLeaf(slot)) {
        for (Node_Object *child = slot->firstChild; child;) {
            // The next child is taken first, because the recursive call may put a copy in this
            // child's place.
            Node_Object *following = child->next;
            ReplaceVariableBy(child, replacement, name);
            child = following;
        }
    }
    // Every node visited loses its done flag, even where nothing was replaced below it.
    slot->done = false;
}

void ResetStageCounters(Node_Object *node)
{
    if (!node)
        return;
    // The node itself is reset along with everything below it.
    node->stage = 0;
    if (IsLeaf(node))
        return;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        ResetStageCounters(child);
}

SolveEnd ConstantEquationCode(const StepContext *context, const Node_Object *equation,
                              const QString &names)
{
    // Solving here means not yet decided. A null equation, one that still holds a listed name, or
    // one like 2 + 3 = 5 with an unsimplified side all give it.
    if (!equation || ContainsVariable(context, names, equation) || !IsLeaf(equation->firstChild) ||
        !IsLeaf(equation->lastChild))
        return SolveEnd::Solving;
    return SidesEqual(equation->firstChild, equation->lastChild) ? SolveEnd::EveryValueSolves
                                                                 : SolveEnd::NoSolution;
}

SolveEnd ConstantSidesCode(Data *problem, const Node_Object *equation)
{
    // Here the done flags decide, not the shape of the sides, so finished sides may be whole
    // expressions. If either is unfinished, a message is posted instead of a verdict. The equation
    // must have both sides.
    if (equation->firstChild->done && equation->lastChild->done)
        return SidesEqual(equation->firstChild, equation->lastChild) ? SolveEnd::EveryValueSolves
                                                                     : SolveEnd::NoSolution;
    problem->PostMessage(kEquationWithoutVariables);
    return SolveEnd::SidesNotSimplified;
}

double TermCoefficient(const Node_Object *term)
{
    // A missing term counts as -1. Otherwise 3*x gives 3, -x gives -1 and a plain 5 gives 5; a
    // product without a leading number, such as x*y, gives its sign alone.
    if (!term)
        return -1.0;
    const double termSign = term->sign == '-' ? -1.0 : 1.0;
    if (IsMultiply(term) && IsValue(term->firstChild))
        return SignedValue(term->firstChild) * termSign;
    if (IsValue(term))
        return SignedValue(term);
    return termSign;
}

double FirstFactorValue(const Node_Object *term)
{
    // Unlike TermCoefficient, this leaves out the sign of a product itself, because
    // EliminationFactors accounts for the signs of the terms separately. A leaf gives 1 or -1 by
    // its sign, even when it is a number.
    const Node_Object *first = term ? term->firstChild : nullptr;
    if (!first)
        return term && term->sign == '-' ? -1.0 : 1.0;
    if (IsValue(first))
        return SignedValue(first);
    return first->sign == '-' ? -1.0 : 1.0;
}

int FactorPairScore(double a, double b)
{
    // A higher score means less multiplying: 1 and -1 give 3, 1 and -3 give 1, 5 and -2 give 0.
    const bool unitA = std::fabs(std::trunc(a)) == 1.0;
    const bool unitB = std::fabs(std::trunc(b)) == 1.0;
    if (unitA && unitB)
        return 3;
    return unitA || unitB ? 1 : 0;
}
