// Ordering and pair-elimination steps for systems of three equations: variable and term order, the
// equations with fewest variables first, the order chosen from the variable counts, and scaling and
// adding pairs.
#include "solve/ThreeEquationOrdering.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationSystemEquations.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"
#include "solve/SolverRecord.h"
#include "solve/SystemSteps.h"
#include "solve/SystemTests.h"

#include <QStringList>

#include <vector>

namespace {

// Rearranges the equations and terms of a three-equation system, then scales and adds pairs so
// that a variable cancels. The steps work on the live tree: equations are relinked under the
// system node, so a pointer to one survives a move while its position does not. Control passes
// through system->stage. The calling machine adds one to it after a step that reports no change,
// so a step that jumps without a change stores the number just before its target. In the usual
// order, names and terms are ordered first, then the equations, then a pair is scaled and only
// afterwards added.
constexpr int kOrderLevel = 2;
constexpr int kScaleLevel = 3;
constexpr int kAddLevel = 4;

// A snapshot of the child pointers, which stay owned by the system. Callers that move equations
// need it because a move rewrites the next links a direct walk would follow.
std::vector<Node_Object *> Equations(Node_Object *system)
{
    std::vector<Node_Object *> equations;
    for (Node_Object *equation = system->firstChild; equation; equation = equation->next)
        equations.push_back(equation);
    return equations;
}

// A null predecessor makes the equation the first child. The equation must already belong to the
// system, since it is unlinked from its old place before it is inserted.
void MoveToFront(Node_Object *system, Node_Object *equation)
{
    if (system->firstChild == equation)
        return;
    Node_Object::InsertChildAfter(Unlinked(equation), system, nullptr);
}

// equation goes right behind after.
void MoveBehind(Node_Object *system, Node_Object *equation, Node_Object *after)
{
    Node_Object::InsertChildAfter(Unlinked(equation), system, after);
}

// The names in the order of their first occurrence, children before their
// parent, siblings left to right.
void CollectVariablesInOrder(const Node_Object *node, const QString &names, QStringList &found)
{
    // The search ends at three names because the steps here work with names 0 to 2 only. The size
    // is tested again after the loop, as a child may have supplied the third name.
    for (const Node_Object *child = node->firstChild; child && found.size() < 3;
         child = child->next)
        CollectVariablesInOrder(child, names, found);
    if (found.size() >= 3 || !IsLiteral(node))
        return;
    const QString &text = static_cast<const Literal_Object *>(node)->text;
    if (NameInCommaList(names, text) && !found.contains(text))
        found << text;
}

// Each count is a single digit from 0 to 3, so the three digits form an unambiguous key: counts 3,
// 1 and 2 give "312".
QString Pattern(const int (&counts)[3])
{
    return QStringLiteral("%1%2%3").arg(counts[0]).arg(counts[1]).arg(counts[2]);
}

// The names of 0 to 2 that occur in both nodes.
int SharedNames(const SolverRecord &record, const Node_Object *a, const Node_Object *b,
                const QString &names)
{
    int shared = 0;
    for (int k = 0; k < 3; ++k) {
        const QString name = NameAt(names, k);
        if (!name.isEmpty() && ContainsVariable(record.context, name, a) &&
            ContainsVariable(record.context, name, b))
            ++shared;
    }
    return shared;
}

// Compares by content, position by position, so before may hold clones. Two equal equations that
// changed places count as unmoved.
bool SamePlaces(const std::vector<Node_Object *> &before, Node_Object *system)
{
    size_t i = 0;
    for (Node_Object *equation = system->firstChild; equation; equation = equation->next, ++i) {
        if (i >= before.size() || !EqualTrees(before[i], equation))
            return false;
    }
    return true;
}

} // namespace

void CountVariablesPerEquation(Node_Object *system, const SolverRecord &record, int (&counts)[3],
                               const QString &names)
{
    // All three counts are written even when the system has fewer equations; the missing ones get
    // 0. Both sides of an equation are searched, and a name counts once however often it occurs.
    int i = 0;
    for (Node_Object *equation = system->firstChild; i < 3; ++i) {
        counts[i] = 0;
        for (int k = 0; k < 3 && equation; ++k) {
            const QString name = NameAt(names, k);
            if (!name.isEmpty() && ContainsVariable(record.context, name, equation))
                ++counts[i];
        }
        if (equation)
            equation = equation->next;
    }
}

bool SingleVariableIndex(const SolverRecord &record, const Node_Object *node, const QString &names,
                         int &index)
{
    // index is meaningful only when the result is true. With no name found it is -1, and with
    // several it holds the last one found.
    index = -1;
    int found = 0;
    for (int k = 0; k < 3; ++k) {
        const QString name = NameAt(names, k);
        if (!name.isEmpty() && ContainsVariable(record.context, name, node)) {
            ++found;
            index = k;
        }
    }
    return found == 1;
}

Node_Object *FindTermWithVariable(Node_Object *side, const QString &name)
{
    if (!IsPlus(side))
        return side;
    const auto named = [&name](const Node_Object *node) {
        return IsLiteral(node) && static_cast<const Literal_Object *>(node)->text == name;
    };
    // A product is recognised by its last factor, so in 3*x + y the name x finds 3*x. Without a
    // match the first term is returned, so the result need not contain the name.
    for (Node_Object *term = side->firstChild; term; term = term->next) {
        if (named(term) || named(term->lastChild))
            return term;
    }
    return side->firstChild;
}

void OrderLeftSideTerms(SolverRecord &record, const QString &names, Node_Object *&side)
{
    const bool cramer = IsCramerMode(record);
    Tree_Object *line = side->owner;
    // Cramer's rule needs a sum even for a lone term. The term's sign is saved and put back after
    // the move, so -y becomes a positive sum holding -y, and side is redirected to that sum for
    // the caller.
    if (cramer && !IsPlus(side)) {
        const char sign = side->sign;
        Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
        MoveUnder(side, sum);
        sum->sign = '+';
        side->sign = sign;
        AppendChild(sum, side);
        side = sum;
    }
    if (!IsPlus(side))
        return;
    // An insertion sort: everything up to placed is in final order, and the search for the next
    // name starts behind it. With names x,y,z, the side z + x + y becomes x + z + y, then x + y +
    // z. Only the first term found for a name is moved, and terms without a listed name drift to
    // the end.
    Node_Object *placed = nullptr;
    for (int k = 0; k < 3; ++k) {
        const QString name = NameAt(names, k);
        if (name.isEmpty())
            continue;
        Node_Object *term = placed ? placed->next : side->firstChild;
        while (term && !ContainsVariable(record.context, name, term))
            term = term->next;
        if (term) {
            // A term already in its place is left linked, so an ordered side is not touched.
            if (term != (placed ? placed->next : side->firstChild))
                Node_Object::InsertChildAfter(Unlinked(term), side, placed);
        } else if (cramer) {
            // The zero term fills the column of a missing variable. For names x,y,z the lone term
            // -y ends as 0*x - y + 0*z.
            term = ZeroTerm(name, line);
            Node_Object::InsertChildAfter(term, side, placed);
        } else {
            continue;
        }
        placed = term;
    }
}

void VariableOrderStep(SolverRecord &record, Node_Object *&system, bool &changed, QString &names)
{
    changed = false;
    StepContext *context = record.context;
    // The copy keeps the old order and is the only reference for what changed, so it must be taken
    // before any side is reordered.
    Node_Object *copy = DetachedCopy(system);

    // Names are collected across the whole system, so an earlier equation decides first. If z and
    // y occur before x, the list x,y,z becomes z,y,x. The new list has to be stored before the
    // terms are ordered, because they follow it.
    QStringList ordered;
    CollectVariablesInOrder(system, names, ordered);
    // A listed name that no equation holds keeps its place at the end.
    for (const QString &name : names.split(QLatin1Char(',')))
        if (!ordered.contains(name))
            ordered << name;
    names = ordered.join(QLatin1Char(','));
    context->problem->SetSolveFor(names);

    const bool cramer = IsCramerMode(record);
    Node_Object *before = copy->firstChild;
    // before walks the copy in step with the system, so each side is compared with its own former
    // state.
    for (Node_Object *equation = system->firstChild; equation;
         equation = equation->next, before = before ? before->next : nullptr) {
        Node_Object *side = equation->firstChild;
        if (!side || (!IsPlus(side) && !cramer))
            continue;
        RewriteStep step(*context, system, "AlphabeticalVariables", kOrderLevel);
        OrderLeftSideTerms(record, names, side);
        // A step is recorded only for a side whose order or terms really changed.
        if (!before || !EqualTrees(side, before->firstChild))
            step.Record(side, [](Explanation &text) {
                ExplanationSystemEquations::AlphabeticalVariables(text);
            });
    }
    changed = !EqualTrees(system, copy);
    Node_Object::DeleteSubtree(copy);
    if (changed)
        ++system->stage;
    // Reporting no change keeps the machine running in the same pass, and its increment turns 49
    // into 50, the state of Cramer's rule.
    if (cramer) {
        changed = false;
        system->stage = 49;
    }
}

void FewestVariablesFirstStep(SolverRecord &record, Node_Object *&system, bool &changed,
                              const QString &names)
{
    int counts[3];
    CountVariablesPerEquation(system, record, counts, names);
    // Equal neighbours do not count as disorder. A sorted system therefore returns here without a
    // step, which lets the machine leave the state on its next visit.
    changed = counts[0] > counts[1] || counts[1] > counts[2];
    if (!changed)
        return;
    RewriteStep step(*record.context, system, "FewestVariablesFirst", kOrderLevel);
    // The copy preserves the old order for the explanation, so it is made before the equations are
    // unlinked and deleted only after the step is recorded.
    Node_Object *copy = system->CloneSubtree();
    DetachClone(copy, false);
    const std::vector<Node_Object *> equations = Equations(system);
    for (Node_Object *equation : equations)
        Unlinked(equation);
    // One sweep per possible count appends the equations in their original sequence, which makes
    // the sort stable: counts 3, 1, 3 give the second equation, then the first, then the third.
    // counts still refers to the old positions, as equations does.
    for (int count = 0; count <= 3; ++count) {
        for (size_t i = 0; i < equations.size(); ++i) {
            if (i < 3 && counts[i] == count)
                AppendChild(system, equations[i]);
        }
    }
    step.Record(system, [copy, system](Explanation &text) {
        ExplanationSystemEquations::FewestVariablesFirst(text, system, copy);
    });
    Node_Object::DeleteSubtree(copy);
}

void ReorderByVariableCountsStep(SolverRecord &record, Node_Object *&system, bool &changed,
                                 const QString &names)
{
    changed = false;
    int counts[3];
    CountVariablesPerEquation(system, record, counts, names);
    // Three full equations offer no better order. The stage stays as it is, and the machine simply
    // goes on to the next state.
    if (counts[0] == 3 && counts[1] == 3 && counts[2] == 3)
        return;
    const QString pattern = Pattern(counts);
    const auto in = [&pattern](std::initializer_list<const char *> patterns) {
        for (const char *p : patterns)
            if (pattern == QLatin1String(p))
                return true;
        return false;
    };
    // Clones are needed because the originals are about to be relinked. They belong to this
    // function and are deleted once the final comparison is done.
    const std::vector<Node_Object *> before = [&] {
        std::vector<Node_Object *> copies;
        for (Node_Object *equation : Equations(system))
            copies.push_back(equation->CloneSubtree());
        return copies;
    }();

    RewriteStep step(*record.context, system, "SolvedFirst", kOrderLevel);
    Node_Object *moved = nullptr;
    int next = -1;
    bool explain = true;
    // The list is read anew on every call, so equation(i) means the current position. counts and
    // pattern keep describing the order before any move.
    const auto equation = [&system](int i) { return Equations(system).at(size_t(i)); };
    const auto sortAll = [&] {
        bool sorted = false;
        FewestVariablesFirstStep(record, system, sorted, names);
    };
    // The one-variable equation goes first, leaving the two full ones as the second and third that
    // state 60 scales. In "133" it is already there, so moved stays null.
    if (in({"133", "313", "331"})) {
        for (int i = 1; i < 3; ++i) {
            if (counts[i] == 1)
                moved = equation(i);
        }
        if (moved)
            MoveToFront(system, moved);
        next = 60;
    } else if (in({"322", "232", "223"})) {
        for (int i = 1; i < 3; ++i) {
            if (counts[i] == 3)
                moved = equation(i);
        }
        if (moved)
            MoveToFront(system, moved);
        // Read after the move, so these are the two equations with two names each. Sharing both
        // names means they can be paired directly at 35; otherwise state 30 first works on the
        // third and first equations.
        const int shared = SharedNames(record, equation(1), equation(2), names);
        next = shared >= 2 ? 35 : 30;
        explain = shared >= 2;
    } else if (in({"321", "312", "213", "231", "123", "132", "221", "212", "122"})) {
        // Sorting and then moving the last equation to the front puts the most variables first and
        // the single variable second: "123" becomes 3, 1, 2. "312" and "212" already have that
        // shape.
        if (!in({"312", "212"})) {
            sortAll();
            MoveToFront(system, equation(2));
        }
        int index = -1;
        // The second equation's only variable is useful at once if the third holds it too, since
        // it can be solved and substituted there. The test order matters: index is valid only
        // after the first call succeeds.
        const bool single = SingleVariableIndex(record, equation(1), names, index) &&
                            ContainsVariable(record.context, NameAt(names, index), equation(2));
        // Otherwise the one-variable equation is put first, so 3, 1, 2 becomes 1, 3, 2 and state
        // 60 pairs the other two.
        if (!single)
            MoveBehind(system, equation(0), equation(1));
        moved = equation(0);
        next = single ? 38 : 60;
    } else if (in({"332", "323", "233"})) {
        // The two-variable equation belongs in the middle: "332" is sorted to 2, 3, 3 and then
        // becomes 3, 2, 3. State 30 can then remove from the third equation the variable the
        // second lacks.
        if (pattern != QLatin1String("323")) {
            sortAll();
            moved = equation(0);
            MoveBehind(system, moved, equation(1));
        }
        next = 30;
    } else if (in({"113", "131", "311", "112", "121", "211"})) {
        // The equation with the most variables ends up first and both one-variable equations
        // follow: "113" becomes 3, 1, 1.
        if (!in({"311", "211"})) {
            sortAll();
            moved = equation(2);
            MoveToFront(system, moved);
        }
        next = 38;
    } else if (pattern == QLatin1String("222")) {
        // Looks for two equations in the same two variables and moves the remaining one to the
        // front, so that the matching pair stands second and third. If the pair is already there,
        // or none exists, nothing moves.
        if (SharedNames(record, equation(0), equation(1), names) >= 2) {
            moved = equation(2);
            next = 35;
        } else if (SharedNames(record, equation(0), equation(2), names) >= 2) {
            moved = equation(1);
            next = 35;
        } else {
            next = SharedNames(record, equation(1), equation(2), names) >= 2 ? 35 : 30;
        }
        if (moved)
            MoveToFront(system, moved);
    } else if (pattern.contains(QLatin1Char('0'))) {
        // The equation with the most variables goes first and one without variables second: "032"
        // becomes 3, 0, 2. State 70 then pairs the third with the first. With two or more empty
        // equations, 74 ends the machine.
        sortAll();
        MoveToFront(system, equation(2));
        moved = equation(0);
        next = pattern.count(QLatin1Char('0')) >= 2 ? 74 : 70;
    }

    // The final order decides, not the single moves, because they can cancel out: "302" is sorted
    // to 0, 2, 3 and returns to 3, 0, 2.
    changed = !SamePlaces(before, system);
    for (Node_Object *copy : before)
        Node_Object::DeleteSubtree(copy);
    // Pattern "111" matches no branch, so its order and stage stay untouched.
    if (next < 0)
        return;
    // Without a change the machine adds one itself, so next - 1 still leads to next.
    system->stage = changed ? next : next - 1;
    if (changed && moved && explain)
        step.Record(moved, [moved](Explanation &text) {
            ExplanationSystemEquations::SolvedFirst(text, moved);
        });
    else if (changed)
        step.Record(system, [](Explanation &text) {
            ExplanationSystemEquations::EquationsReordered(text);
        });
}

void ScaleEquationPairStep(SolverRecord &record, Node_Object *&system, Node_Object *&a,
                           Node_Object *&b, bool &changed, const QString &names)
{
    changed = false;
    StepContext *context = record.context;
    double factorA = 1.0;
    double factorB = 1.0;
    QString name;
    Node_Object *leftA = a->firstChild;
    Node_Object *leftB = b->firstChild;
    // The third and first equations must lose the variable the second lacks, so that the second
    // and third end up in the same two variables. If the second holds y and z, x is chosen; if it
    // lacks none, the third name remains.
    if (system->stage == 30) {
        // The variable that the first addition removed from the second equation.
        Node_Object *second = system->firstChild->next;
        name = NameAt(names, 2);
        for (int k = 0; k < 3; ++k) {
            if (!ContainsVariable(context, NameAt(names, k), second)) {
                name = NameAt(names, k);
                break;
            }
        }
        EliminationFactors(FindTermWithVariable(leftB, name), FindTermWithVariable(leftA, name),
                           factorA, factorB);
    } else if (IsPlus(leftA) && IsPlus(leftB)) {
        ChooseEliminationVariable(leftA, leftB, factorA, factorB, name);
    } else {
        // The factor helper expects the single term first, so its results are mapped back to a and
        // b afterwards. When both sides are single terms, a takes that role.
        const bool aSingle = !IsPlus(leftA);
        double fSingle = 1.0;
        double fOther = 1.0;
        FactorsForSingleTerm(context, aSingle ? leftA : leftB, aSingle ? leftB : leftA, fSingle,
                             fOther, name);
        factorA = aSingle ? fSingle : fOther;
        factorB = aSingle ? fOther : fSingle;
    }
    // The pair already cancels as it stands. No step is recorded, and the machine moves on towards
    // the addition.
    if (factorA == 1.0 && factorB == 1.0)
        return;
    RewriteStep step(*context, system, "EliminationMultipliers", kScaleLevel);
    if (factorA != 1.0)
        MultiplyEquationBy(record, a, factorA);
    if (factorB != 1.0)
        MultiplyEquationBy(record, b, factorB);
    ++system->stage;
    changed = true;
    Node_Object *first = a;
    Node_Object *second = b;
    step.Record(system, [=](Explanation &text) {
        ExplanationSystemEquations::EliminationMultipliers3(text, name, first, factorA, second,
                                                            factorB);
    });
}

void AddEquationPairStep(SolverRecord &record, Node_Object *&system, Node_Object *&a,
                         Node_Object *&b, bool &changed, const QString &)
{
    RewriteStep step(*record.context, system, "AddEquations", kAddLevel);
    // The caller's pointer is redirected to the sum. The equations are added as they are, so any
    // scaling must have been done before.
    a = AddEquationInto(a, b);
    Node_Object *sum = a;

    changed = true;
    ++system->stage;
    Node_Object *added = b;
    step.Record(system, [sum, added](Explanation &text) {
        ExplanationSystemEquations::AddEquationsOfThree(text, sum, added);
    });
}

void SolveThirdForFirstVariableStep(SolverRecord &record, Node_Object *&system, bool &changed,
                                    const QString &names)
{
    Node_Object *third = system->lastChild;
    SolveForVariable(*record.scope, third, NameAt(names, 0), changed);
    // State 73 shares this function but takes no shortcut. Only state 33 may skip the swap and the
    // second elimination.
    if (changed || system->stage != 33)
        return;
    int index = -1;
    // Only the left side is examined. If the second equation is down to one variable there, it can
    // be solved directly: 38 plus the machine's increment gives 39, where the chosen variable is
    // used.
    if (SingleVariableIndex(record, system->firstChild->next->firstChild, names, index)) {
        record.scope->chosenVariable = index;
        system->stage = 38;
    }
}

void SwapSecondAndThirdStep(SolverRecord &record, Node_Object *&system, bool &changed,
                            const QString &names)
{
    Node_Object *third = system->lastChild;
    int index = -1;
    // With more than one variable left, or none, nothing changes and the machine proceeds from 34
    // to the second elimination at 35.
    if (!SingleVariableIndex(record, third->firstChild, names, index))
        return;
    RewriteStep step(*record.context, system, "SwapSecondAndThird", 0);
    MoveBehind(system, third, system->firstChild);
    // State 39 solves the second equation for chosenVariable, so the index must be stored together
    // with the move. As a change is reported, the stage is set to 39 itself, not one below.
    record.scope->chosenVariable = index;
    changed = true;
    system->stage = 39;
    step.Record(system,
                [](Explanation &text) { ExplanationSystemEquations::EquationsReordered(text); });
}
