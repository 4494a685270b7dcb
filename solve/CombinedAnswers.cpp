// Combining the solved lines of a system of inequalities into one answer line with its explanation
// step.
#include "solve/CombinedAnswers.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"

#include <limits>
#include <memory>

namespace {

// Bounds are compared through this as doubles, so two bounds written differently count as equal
// when they evaluate to exactly the same number; the trees themselves are not compared.
double Value(Node_Object *node)
{
    return node->EvaluateSigned(QString(), 0.0);
}

bool IsInclusive(const Node_Object *relation)
{
    return relation->type == NodeType::LessThanOrEqual ||
           relation->type == NodeType::GreaterThanOrEqual || relation->type == NodeType::Equal;
}

bool IsGreaterType(int type)
{
    return type == NodeType::GreaterThan || type == NodeType::GreaterThanOrEqual;
}

// Takes over both operands instead of copying them, so each must be free of any other parent. A
// chain is built by passing one relation as the right operand of another.
Node_Object *Relation(int type, Node_Object *left, Node_Object *right, Tree_Object *owner)
{
    Node_Object *relation = NodeBuilder::Relation(type, owner);
    Node_Object::InsertChildAfter(left, relation, nullptr);
    Node_Object::InsertChildAfter(right, relation, left);
    return relation;
}

Node_Object *Variable(const QString &name, Tree_Object *owner)
{
    return new Literal_Object(name, owner, true);
}

// x ∈ ∅ or x ∈ R.
Node_Object *Membership(Node_Object *variable, const QString &setName, Tree_Object *owner)
{
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, owner);
    Node_Object *elementOf = new Literal_Object(QStringLiteral("belongsto"), owner, true);
    Node_Object::InsertChildAfter(variable, product, nullptr);
    Node_Object::InsertChildAfter(elementOf, product, variable);
    Node_Object::InsertChildAfter(new Literal_Object(setName, owner, true), product, elementOf);
    return product;
}

// The bound node leaves its working copy for the answer.
Node_Object *TakeBound(Node_Object *bound)
{
    Node_Object::Unlink(bound, false);
    // With its links cleared the node can be inserted elsewhere, and deleting the relation copy it
    // came from no longer reaches it. The caller's pointer stays valid, because the node itself
    // moves into the answer.
    bound->parent = bound->next = bound->previous = nullptr;
    return bound;
}

// Copies of the lines that the combination reads; what is left in them
// when the combination ends is released with them.
struct WorkingLists
{
    // Works on clones, so bounds can be taken out while the root still stands unchanged. A root
    // that is not a forest leaves the three lists empty, and both builders then return without
    // touching it.
    explicit WorkingLists(Node_Object *root, bool withValues)
    {
        // A line that is not a system has no lines to combine.
        if (root->type != NodeType::Forest)
            return;
        for (Node_Object *line = root->firstChild; line; line = line->next)
            Take(line, withValues);
    }
    ~WorkingLists()
    {
        for (QList<Node_Object *> *list : {&upper, &lower, &values})
            for (Node_Object *node : *list)
                Node_Object::DeleteSubtree(node);
    }
    WorkingLists(const WorkingLists &) = delete;
    WorkingLists &operator=(const WorkingLists &) = delete;

    // The relation's type alone picks the list, so a line is read as variable left, bound right: x
    // < 3 gives an upper bound, x > 3 a lower one. Equations are kept just when withValues is set,
    // and of them only the right side is cloned.
    void Take(Node_Object *line, bool withValues)
    {
        switch (line->type) {
        case NodeType::LessThan:
        case NodeType::LessThanOrEqual:
            upper.append(line->CloneSubtree());
            break;
        case NodeType::GreaterThan:
        case NodeType::GreaterThanOrEqual:
            lower.append(line->CloneSubtree());
            break;
        case NodeType::Equal:
            if (withValues && line->lastChild)
                values.append(line->lastChild->CloneSubtree());
            break;
        default:
            break;
        }
    }

    QList<Node_Object *> upper;
    QList<Node_Object *> lower;
    QList<Node_Object *> values; // right sides of the equations
};

// Puts the answer in the root's place and only then releases the old root,
// so nothing reads a deleted node; then files the step on the line.
void InstallAnswer(StepCheckRecord *checks, Node_Object *&root, Node_Object *answer,
                   std::unique_ptr<Explanation> step, bool clearSteps, bool &changed)
{
    // The old root and its owner are held in locals because root is redirected below and the owner
    // is still needed after the old tree is gone.
    Node_Object *old = root;
    Tree_Object *line = old->owner;
    // The step is recorded as every rewrite is: the engine's checks see it.
    RewriteObserver *observer = StepChecks::Observer(checks);
    if (observer)
        observer->BeforeRewrite(old);
    Node_Object::ReplaceBy(old, answer, false);
    Node_Object::DeleteSubtree(old);
    root = answer;
    changed = true;
    // The step is counted and shown to the observer while this function still owns it; step.get()
    // has to be read before the move into the line's list.
    StepChecks::CountStep(checks);
    if (observer)
        observer->AfterRewrite(answer, "CombinedAnswer", step.get());
    // An answer without an owning line has nowhere to file its step, which is then released on
    // return. The tree has been replaced and changed set by this point all the same.
    if (!line)
        return;
    if (clearSteps)
        line->explanations.clear();
    line->explanations.push_back(std::move(step));
}

// Scans for the tightest or widest bound and reports whether its relation includes the end point.
// For x < 5 and x ≤ 3 with smallest set, best goes from the start value to 5, then to 3, and
// inclusive ends true. When no relation has a bound the result is null and inclusive keeps the
// caller's value, so callers set it beforehand. The returned node still belongs to its relation.
Node_Object *ChooseBound(const QList<Node_Object *> &relations, bool &inclusive, bool smallest)
{
    double best =
        smallest ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    Node_Object *chosen = nullptr;
    for (Node_Object *relation : relations) {
        Node_Object *bound = relation->lastChild;
        if (!bound)
            continue;
        const double v = Value(bound);
        if (smallest ? v <= best : v >= best) {
            chosen = bound;
            inclusive = IsInclusive(relation);
            best = v;
        }
    }
    return chosen;
}

} // namespace

Node_Object *SmallestBound(const QList<Node_Object *> &relations, bool &inclusive)
{
    return ChooseBound(relations, inclusive, true);
}

Node_Object *LargestBound(const QList<Node_Object *> &relations, bool &inclusive)
{
    return ChooseBound(relations, inclusive, false);
}

// Intersects the lines of a system: the smallest upper bound, the largest lower bound and the
// value of the equations are weighed against each other, and one answer replaces the root.
// Contradicting lines give the empty set.
void BuildIntervalAnswer(const QString &variable, const StepContext *context, Node_Object *&root,
                         bool &changed)
{
    if (!root)
        return;
    Tree_Object *owner = root->owner;
    WorkingLists lists(root, true);

    Node_Object *equal = nullptr;
    bool disagree = false;
    // Equations agree when their values match, as in x = 2 and x = 4/2. One differing value is
    // enough to set disagree, and the bounds then no longer matter.
    for (Node_Object *value : lists.values) {
        if (!equal || Value(value) == Value(equal))
            equal = value;
        else
            disagree = true;
    }

    // Made once for whichever answer is built. Every path must either put it into the answer or
    // delete it, as the last branch does.
    Node_Object *x = Variable(variable, owner);
    // A copy of the system for the explanation texts, released when the function returns.
    std::unique_ptr<Node_Object, void (*)(Node_Object *)> system(root->CloneSubtree(),
                                                                 &Node_Object::DeleteSubtree);

    if (disagree) {
        Node_Object *answer = Membership(x, QStringLiteral("null"), owner);
        auto step = std::make_unique<Explanation>(answer);
        ExplanationInequality::ConflictEqualEqual(*step, system.get(), lists.values);
        InstallAnswer(context->problem->checks, root, answer, std::move(step), true, changed);
        return;
    }

    bool upperInclusive = false;
    bool lowerInclusive = false;
    Node_Object *upper = SmallestBound(lists.upper, upperInclusive);
    Node_Object *lower = LargestBound(lists.lower, lowerInclusive);
    const double vE = equal ? Value(equal) : 0.0;
    // The value must lie inside both bounds, where a missing bound does not restrict it and an end
    // point counts if its relation is inclusive. With x > 1 and x ≤ 3 the value 3 fits, since 1 <
    // 3 and 3 ≥ 3; with x < 3 it does not.
    const bool fits = equal &&
                      (!lower || (lowerInclusive ? Value(lower) <= vE : Value(lower) < vE)) &&
                      (!upper || (upperInclusive ? Value(upper) >= vE : Value(upper) > vE));

    Node_Object *answer = nullptr;
    std::unique_ptr<Explanation> step;
    bool clearSteps = true;
    // The answer x = E takes the value out of its list.
    auto equalsValue = [&]() {
        // The values are parentless clones, so leaving the list is all that is needed to hand this
        // one over. If it stayed, the destructor of the lists would delete a node that the answer
        // now holds.
        lists.values.removeOne(equal);
        answer = Relation(NodeType::Equal, x, equal, owner);
        step = std::make_unique<Explanation>(answer);
        ExplanationInequality::SystemSingleNumber(*step, system.get(), answer);
        // The steps already on the line are kept and this one is added after them; the answers
        // that leave clearSteps true replace them.
        clearSteps = false;
    };
    auto emptySet = [&]() {
        answer = Membership(x, QStringLiteral("null"), owner);
        step = std::make_unique<Explanation>(answer);
    };

    if (upper && lower) {
        const double vU = Value(upper);
        const double vL = Value(lower);
        // Bounds that meet in an included point leave that point: x ≥ 3 and x ≤ 3 give x = 3,
        // provided an equation, if there is one, has the value 3 too.
        if (vL == vU && upperInclusive && lowerInclusive && (!equal || vE == vU)) {
            answer = Relation(NodeType::Equal, x, TakeBound(upper), owner);
            step = std::make_unique<Explanation>(answer);
            ExplanationInequality::SystemSingleNumber(*step, system.get(), answer);
            clearSteps = false;
        } else if (!(vL < vU)) {
            // Reached when the bounds cross, as in x > 5 and x < 2, and also when they meet
            // without the case above applying: x > 3 with x ≤ 3, or x ≥ 3 and x ≤ 3 together with
            // x = 4.
            emptySet();
            ExplanationInequality::ConflictLessGreater(*step, system.get(), upper, lower);
        } else if (equal && fits) {
            equalsValue();
        } else if (equal) {
            emptySet();
            ExplanationInequality::ConflictGreaterLessEqual(*step, system.get(), upper, lower,
                                                            equal);
        } else {
            // The double inequality nests to the right and reads upwards: x > 1 and x ≤ 4 become 1
            // < (x ≤ 4). The lower bound moves to the left of the variable, so its "greater"
            // relation turns into the matching "less" one.
            Node_Object *inner =
                Relation(upperInclusive ? NodeType::LessThanOrEqual : NodeType::LessThan, x,
                         TakeBound(upper), owner);
            answer = Relation(lowerInclusive ? NodeType::LessThanOrEqual : NodeType::LessThan,
                              TakeBound(lower), inner, owner);
            step = std::make_unique<Explanation>(answer);
            // Both bounds already stand in the answer here, and the pointers still name them.
            ExplanationInequality::SystemBetween(*step, system.get(), answer, upper, lower);
        }
    } else if (upper) {
        if (equal && fits) {
            equalsValue();
        } else if (equal) {
            emptySet();
            ExplanationInequality::ConflictLessEqual(*step, system.get(), upper, equal);
        } else {
            answer = Relation(upperInclusive ? NodeType::LessThanOrEqual : NodeType::LessThan, x,
                              TakeBound(upper), owner);
            step = std::make_unique<Explanation>(answer);
            ExplanationInequality::SystemSingleInequality(*step, system.get(), answer);
        }
    } else if (lower) {
        if (equal && fits) {
            equalsValue();
        } else if (equal) {
            emptySet();
            ExplanationInequality::ConflictGreaterEqual(*step, system.get(), lower, equal);
        } else {
            answer = Relation(lowerInclusive ? NodeType::GreaterThanOrEqual : NodeType::GreaterThan,
                              x, TakeBound(lower), owner);
            step = std::make_unique<Explanation>(answer);
            ExplanationInequality::SystemSingleInequality(*step, system.get(), answer);
        }
    } else {
        // Without a bound the root stays as it is, even if there are agreeing equations. No answer
        // took the variable node, so it is deleted here.
        Node_Object::DeleteSubtree(x);
        return;
    }
    InstallAnswer(context->problem->checks, root, answer, std::move(step), clearSteps, changed);
}

// Unites the lines instead of intersecting them, so the widest bounds count: the largest upper and
// the smallest lower one. For x < 2 or x < 5 that is x < 5. Equations are not collected, though
// they do count as lines.
void BuildSetAnswer(const QString &variable, const StepContext *context, Node_Object *&root,
                    bool &changed)
{
    if (!root)
        return;
    Tree_Object *owner = root->owner;
    WorkingLists lists(root, false);
    bool aInclusive = false;
    bool bInclusive = false;
    Node_Object *a = LargestBound(lists.upper, aInclusive);
    Node_Object *b = SmallestBound(lists.lower, bInclusive);
    const int lines = root->type == NodeType::Forest ? root->childCount : 1;

    // Moves the bound out of its working copy, so each of these two builders can run at most once
    // per call. The branches that return early do so before either has run.
    auto upperLine = [&]() {
        return Relation(aInclusive ? NodeType::LessThanOrEqual : NodeType::LessThan,
                        Variable(variable, owner), TakeBound(a), owner);
    };
    auto lowerLine = [&]() {
        return Relation(bInclusive ? NodeType::GreaterThanOrEqual : NodeType::GreaterThan,
                        Variable(variable, owner), TakeBound(b), owner);
    };

    Node_Object *answer = nullptr;
    std::unique_ptr<Explanation> step;
    if (!a && !b) {
        return;
    } else if (!a || !b) {
        // With bounds in a single direction there is something to merge just when the system has
        // at least two lines.
        if (lines < 2)
            return;
        answer = b ? lowerLine() : upperLine();
        step = std::make_unique<Explanation>(answer);
    } else if (lines > 2) {
        // More than two lines shrink to two, the upper-bound line first: x < 1, x < 2 and x > 6
        // become x < 2 and x > 6.
        answer = new Forest_Object(owner, false);
        Node_Object *first = upperLine();
        Node_Object::InsertChildAfter(first, answer, nullptr);
        Node_Object::InsertChildAfter(lowerLine(), answer, first);
        step = std::make_unique<Explanation>(answer);
    } else {
        const bool interval =
            context && context->problem && context->problem->UsesIntervalNotation();
        if (lines != 2 || !interval)
            return;
        const double vA = Value(a);
        const double vB = Value(b);
        // Two rays cover the whole number line when they overlap, as x < 5 or x > 2 do, or meet in
        // a point that at least one includes, as x < 2 or x ≥ 2 do. For x < 2 or x > 2 the point 2
        // is left out, and the two lines stay.
        if (!(vA > vB || (vA == vB && (aInclusive || bInclusive))))
            return;
        answer = Membership(Variable(variable, owner), QStringLiteral("real"), owner);
        step = std::make_unique<Explanation>(answer);
        ExplanationInequality::IntervalNotation(*step);
    }
    InstallAnswer(context->problem->checks, root, answer, std::move(step), true, changed);
}

// Turns a descending double inequality around so that it reads from small to large: 5 > x ≥ 1
// becomes 1 ≤ x < 5. Both relations must point the same way, otherwise the root is left alone.
void ReverseDoubleInequality(const StepContext *context, Node_Object *&root)
{
    if (!IsChainedInequality(root))
        return;
    Node_Object *inner = root->lastChild;
    if (!IsGreaterType(root->type) || !IsGreaterType(inner->type))
        return;
    Tree_Object *owner = root->owner;
    // The three parts are cloned because installing the answer deletes the old root with
    // everything in it.
    Node_Object *a = root->firstChild->CloneSubtree();
    Node_Object *x = inner->firstChild->CloneSubtree();
    Node_Object *b = inner->lastChild->CloneSubtree();
    const bool firstInclusive = root->type == NodeType::GreaterThanOrEqual;
    const bool secondInclusive = inner->type == NodeType::GreaterThanOrEqual;
    // Each bound keeps its own inclusiveness while the two change places: in 5 > x ≥ 1 the strict
    // sign goes with 5 into the inner relation x < 5, and the inclusive one goes with 1 to the new
    // root.
    Node_Object *newInner =
        Relation(firstInclusive ? NodeType::LessThanOrEqual : NodeType::LessThan, x, a, owner);
    Node_Object *newRoot = Relation(
        secondInclusive ? NodeType::LessThanOrEqual : NodeType::LessThan, b, newInner, owner);
    auto step = std::make_unique<Explanation>(newRoot);
    ExplanationInequality::OrderDoubleSided(*step, newRoot);
    // Needed for the call alone; the caller is not told of the change except through root, which
    // then points to the new tree.
    bool changed = false;
    InstallAnswer(context->problem->checks, root, newRoot, std::move(step), true, changed);
}
