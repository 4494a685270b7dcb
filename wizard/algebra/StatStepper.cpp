// The step maker of the statistics wizards: each stage's line and one simplification pass.
#include "wizard/algebra/StatStepper.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "solve/StepPass.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"
#include "wizard/algebra/WizardStatisticTopicExplanations.h"

#include <algorithm>

namespace {

// Lines of a stage are shown at every visibility level.
const int kAlwaysShownLevel = 5;

// The parent comes first here. Both parameters have the same type, so swapped arguments would
// compile and hang the parent under its child. A null child is skipped.
void Append(Node_Object *parent, Node_Object *child)
{
    if (child)
        Node_Object::InsertChildAfter(child, parent, parent->lastChild);
}

Node_Object *Letter(const QString &name, bool split = true)
{
    return new Literal_Object(name, nullptr, split);
}

// The separator is a Literal node like any letter. List steps put one between two neighbouring
// values, so n values make 2n − 1 children and the next value is always two nodes on.
Node_Object *Comma()
{
    return Letter(QStringLiteral("comma"));
}

// name = value.
Node_Object *Equals(const QString &name, Node_Object *value, bool split = true)
{
    auto *equation = new Equation(QStringLiteral("="), NodeType::Equal, nullptr);
    Append(equation, Letter(name, split));
    Append(equation, value);
    return equation;
}

// Empties the list it is given, so a size that is still needed must be read before. Other copies
// of the list keep their pointers to the deleted nodes and must not use them.
void DeleteValues(NodePtrList &values)
{
    while (!values.isEmpty())
        Node_Object::DeleteSubtree(values.takeLast());
}

// The "*" node of a list step's bracket; null for anything else.
Node_Object *ListItems(Node_Object *list)
{
    if (!list || list->type != NodeType::Parenthesis || !list->firstChild ||
        list->firstChild->type != NodeType::Multiply)
        return nullptr;
    return list->firstChild;
}

// Goes through the siblings after node as well as everything below them. FreshCopy therefore
// resets the top node by itself and starts this at its first child.
void ClearDone(Node_Object *node)
{
    for (; node; node = node->next) {
        node->done = false;
        ClearDone(node->firstChild);
    }
}

// A copy of a value that an earlier stage found, for a new formula: the
// marks the engine left on it when that stage ended do not hold in the new
// formula, which is simplified afresh.
Node_Object *FreshCopy(const ValueNodeTools &tools, Node_Object *value)
{
    Node_Object *copy = tools.CopyNode(value, nullptr);
    if (copy) {
        copy->done = false;
        ClearDone(copy->firstChild);
    }
    return copy;
}

// Ties the explanation to the line's present root, so the tree must be in place first. The line
// owns the explanation; the returned pointer serves only to set the text and ends when the line's
// explanations are cleared.
template <class T>
T *Explain(Tree_Object *line)
{
    auto *step = new T(line->root);
    line->explanations.emplace_back(step);
    return step;
}

} // namespace

StatStepper::StatStepper() : tools(std::make_unique<ValueNodeTools>()) {}

// Defined here because the unique_ptr needs the full ValueNodeTools type to delete it, and the
// header only declares that class.
StatStepper::~StatStepper() = default;

// Makes the line the last step without owning it: the line must stay alive until a later step has
// replaced it, because NextStep copies it and places the new line below it.
Tree_Object *StatStepper::NewStep(Paper *page, int x, int y, Node_Object *root)
{
    auto *line = new Tree_Object(x, y, page ? page->style : nullptr, page, root);
    line->stepLevel = std::max(line->stepLevel, kAlwaysShownLevel);
    line->visible = true;
    lastStep = line;
    return line;
}

// The formula is the same for every kind; kind only picks the explanation, and an unlisted kind
// leaves the line without one. The values 2, 4 and 9 give m = (2 + 4 + 9)/3. At least one value is
// needed, or the denominator would be 0.
Tree_Object *StatStepper::MeanStep(Paper *page, int x, int y, NodePtrList values, int kind)
{
    auto *sum = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, nullptr);
    for (Node_Object *value : values)
        Append(sum, tools->CopyNode(value, nullptr));
    auto *fraction = new Dive_Object(nullptr);
    Append(fraction, sum);
    Append(fraction, new Value_Object(static_cast<double>(values.size()), nullptr));
    Tree_Object *line = NewStep(page, x, y, Equals(QStringLiteral("m"), fraction));
    // Read before DeleteValues empties the list, as the explanation still needs the count.
    const int n = values.size();
    DeleteValues(values);
    switch (kind) {
    case MeanKind:
        Explain<WizardStatisticMeanExplanation>(line)->SetMeanText(n);
        break;
    case VarianceKind:
        Explain<WizardStatisticVarianceExplanation>(line)->SetPlanText();
        break;
    case StdDevKind:
        Explain<WizardStatisticStdDevExplanation>(line)->SetPlanText();
        break;
    case VariationKind:
        Explain<WizardStatisticVariationExplanation>(line)->SetPlanText();
        break;
    default:
        break;
    }
    return line;
}

// Three sets of nodes are in play: the received values, the sorted copies, and the copies of those
// that go into the line. The first two are deleted at the end, so a caller must not touch its
// values after this call.
Tree_Object *StatStepper::SortedListStep(Paper *page, int x, int y, NodePtrList values,
                                         bool &unsorted)
{
    // Ordered insertion: the ordering is no strict weak order, so no sort
    // algorithm may be handed it.
    NodePtrList sorted;
    for (Node_Object *value : values) {
        Node_Object *copy = tools->CopyNode(value, nullptr);
        // The new value moves past everything below it and stops at the first item equal or
        // greater. Entering 3, 1, 2 gives 3, then 1 3, then 1 2 3. A pair without an order
        // compares as -1, so the new value goes on past that item too.
        int at = 0;
        while (at < sorted.size() && sorted.compareItems(sorted.at(at), copy) < 0)
            ++at;
        sorted.insert(at, copy);
    }
    unsorted = false;
    // Compares place by place by value, since sorted holds copies and pointers would never match.
    // Entering 2, 2, 5 counts as sorted, whichever 2 comes first; 3, 1, 2 does not.
    for (int i = 0; i < values.size(); ++i)
        if (sorted.compareItems(values.at(i), sorted.at(i)) != 0)
            unsorted = true;
    auto *items = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, nullptr);
    for (int i = 0; i < sorted.size(); ++i) {
        if (i > 0)
            Append(items, Comma());
        Append(items, tools->CopyNode(sorted.at(i), nullptr));
    }
    auto *bracket = new Par_Object('[', ']', nullptr);
    Append(bracket, items);
    Tree_Object *line = NewStep(page, x, y, bracket);
    Explain<WizardStatisticMedianExplanation>(line)->SetSortText(unsorted);
    DeleteValues(values);
    DeleteValues(sorted);
    return line;
}

// The sorted line comes with the explanation for the median, which is dropped and replaced by the
// one for the mode. The flag has to be taken from the sorting call, as the entered values are gone
// after it.
Tree_Object *StatStepper::ModeSortedListStep(Paper *page, int x, int y, NodePtrList values)
{
    bool unsorted = false;
    Tree_Object *line = SortedListStep(page, x, y, values, unsorted);
    line->explanations.clear();
    Explain<WizardStatisticModeExplanation>(line)->SetSortText(unsorted);
    return line;
}

// Builds the line in the same way as ModeSortedListStep, with the explanation for the range in
// place of the one for the median. RangeStep later relies on the ascending order made here.
Tree_Object *StatStepper::RangeSortedListStep(Paper *page, int x, int y, NodePtrList values)
{
    bool unsorted = false;
    Tree_Object *line = SortedListStep(page, x, y, values, unsorted);
    line->explanations.clear();
    Explain<WizardStatisticRangeExplanation>(line)->SetSortText(unsorted);
    return line;
}

// Finds the middle by counting children, so list must be a sorted list step with a comma between
// values. The parameter n does not take part in the search; it only goes into the explanation.
Tree_Object *StatStepper::MedianStep(Paper *page, int x, int y, Node_Object *list, int n)
{
    Node_Object *items = ListItems(list);
    if (!items || !items->firstChild)
        return nullptr;
    const int c = items->childCount;
    // For v values c is 2v − 1, so k is v again: 5 values give c = 9 and k = 9 − 4 = 5. An odd k
    // means there is one middle value.
    const int k = c - c / 2;
    if (k % 2 == 1) {
        // The middle value, number (n + 1)/2.
        Node_Object *middle = items->firstChild;
        // Each step passes a value and its comma. With k = 5 two steps lead from the first value
        // to the third.
        for (int step = 0; step < k / 2 && middle->next && middle->next->next; ++step)
            middle = middle->next->next;
        Tree_Object *line =
            NewStep(page, x, y, Equals(QStringLiteral("M"), tools->CopyNode(middle, nullptr)));
        // A single value leaves nothing to work out, so the line is marked done at once. The line
        // with two middle values is left open for the simplification passes.
        line->root->done = true;
        Explain<WizardStatisticMedianExplanation>(line)->SetMedianText(line->root->lastChild,
                                                                       nullptr, n);
        return line;
    }
    // The two middle values, numbers n/2 and n/2 + 1.
    Node_Object *a = items->firstChild;
    // Moves one node at a time, commas included. With 4 values c is 7, so two steps go over the
    // first value and its comma to the second value; b, two nodes further, is the third.
    for (int step = 0; step < c / 2 - 1 && a->next; ++step)
        a = a->next;
    Node_Object *b = a->next ? a->next->next : nullptr;
    if (!b)
        return nullptr;
    auto *sum = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, nullptr);
    // The copies are kept in variables because the explanation refers to the nodes in the new
    // line, not to those in the list.
    Node_Object *aCopy = tools->CopyNode(a, nullptr);
    Node_Object *bCopy = tools->CopyNode(b, nullptr);
    Append(sum, aCopy);
    Append(sum, bCopy);
    auto *fraction = new Dive_Object(nullptr);
    Append(fraction, sum);
    Append(fraction, new Value_Object(2.0, nullptr));
    Tree_Object *line = NewStep(page, x, y, Equals(QStringLiteral("M"), fraction));
    Explain<WizardStatisticMedianExplanation>(line)->SetMedianText(aCopy, bCopy, n);
    return line;
}

// Each value is compared only with the next one, so equal values must stand side by side, as in a
// sorted list. For 1, 2, 2, 3, 3 the 1 is noted first, the pair of 2s replaces it with best = 2,
// and the pair of 3s ties, which gives the modes 2 and 3.
Tree_Object *StatStepper::ModeStep(Paper *page, int x, int y, Node_Object *list)
{
    Node_Object *items = ListItems(list);
    if (!items)
        return nullptr;
    // A run of k equal values brings run to 2(k − 1); best 1 means that no
    // value has repeated so far.
    int best = 0;
    int run = 0;
    QList<Node_Object *> modes;
    for (Node_Object *e = items->firstChild; e; e = e->next) {
        if (e->type == NodeType::Literal)
            continue;
        Node_Object *next = e->next ? e->next->next : nullptr;
        if (next && EqualTrees(e, next)) {
            run += 2;
            if (run > best) {
                // A longer run beats all modes found so far. While one run grows, this also
                // replaces the value's earlier node, so the value is listed once.
                best = run;
                modes.clear();
                modes << e;
            } else if (run == best) {
                modes << e;
            }
        } else if (next) {
            // The first pair of unequal neighbours raises best to 1. From then on single values
            // are collected until some value repeats; in 1, 2, 3 all three end up as modes.
            if (best == 0)
                best = 1;
            if (best == 1)
                modes << e;
            run = 0;
        } else {
            // The last value has no neighbour to compare with. If it closes a run, that run was
            // already counted at the value before it, so it is added only when nothing has
            // repeated.
            if (best == 1)
                modes << e;
            run = 0;
        }
    }
    if (modes.isEmpty())
        return nullptr;
    Node_Object *value = nullptr;
    if (modes.size() == 1) {
        value = tools->CopyNode(modes.first(), nullptr);
    } else {
        // Several modes are laid out like the inside of a list step, with commas between them but
        // no bracket around them.
        value = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, nullptr);
        for (int i = 0; i < modes.size(); ++i) {
            if (i > 0)
                Append(value, Comma());
            Append(value, tools->CopyNode(modes.at(i), nullptr));
        }
    }
    Tree_Object *line = NewStep(page, x, y, Equals(QStringLiteral("M"), value));
    Explain<WizardStatisticModeExplanation>(line)->SetModeText(modes.size());
    return line;
}

// Takes the last item as the largest and the first as the smallest, so the list must be in
// ascending order. Signs are changed on copies only, which leaves the list step as it was.
Tree_Object *StatStepper::RangeStep(Paper *page, int x, int y, Node_Object *list)
{
    Node_Object *items = ListItems(list);
    if (!items || !items->firstChild)
        return nullptr;
    auto *difference = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, nullptr);
    Append(difference, tools->CopyNode(items->lastChild, nullptr));
    Node_Object *smallest = tools->CopyNode(items->firstChild, nullptr);
    if (smallest->sign == '-') {
        // 5 − (−3): the negative value keeps its sign inside the bracket.
        auto *bracket = new Par_Object('(', ')', nullptr);
        Append(bracket, smallest);
        bracket->sign = '-';
        Append(difference, bracket);
    } else {
        // The difference is a sum whose second part is negative: 9 and 2 become 9 and -2 under the
        // plus node.
        smallest->sign = '-';
        Append(difference, smallest);
    }
    Tree_Object *line = NewStep(page, x, y, Equals(QStringLiteral("R"), difference));
    Explain<WizardStatisticRangeExplanation>(line)->SetRangeText();
    return line;
}

// For the values 1 and 3 with mean 2 the line is V = ((1 − 2)^2 + (3 − 2)^2)/2. The mean is copied
// anew for each bracket. The original is still read for the explanation after the values are
// deleted, so it must not be one of them.
Tree_Object *StatStepper::VarianceStep(Paper *page, int x, int y, NodePtrList values,
                                       Node_Object *mean)
{
    auto *sum = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, nullptr);
    for (Node_Object *value : values) {
        auto *difference = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, nullptr);
        Append(difference, tools->CopyNode(value, nullptr));
        Node_Object *subtracted = FreshCopy(*tools, mean);
        // Subtracting is done by turning the sign round: a mean of 4 becomes -4, and a mean of -4
        // becomes +4. No inner bracket is needed.
        if (subtracted)
            subtracted->sign = subtracted->sign == '-' ? '+' : '-';
        Append(difference, subtracted);
        auto *bracket = new Par_Object('(', ')', nullptr);
        Append(bracket, difference);
        auto *square = new Pow_Object(nullptr);
        Append(square, bracket);
        Append(square, new Value_Object(2.0, nullptr));
        Append(sum, square);
    }
    const int n = values.size();
    auto *fraction = new Dive_Object(nullptr);
    Append(fraction, sum);
    Append(fraction, new Value_Object(static_cast<double>(n), nullptr));
    Tree_Object *line = NewStep(page, x, y, Equals(QStringLiteral("V"), fraction));
    DeleteValues(values);
    Explain<WizardStatisticVarianceExplanation>(line)->SetFormulaText(mean, n);
    return line;
}

// The radicand must be the first child and the index 2 the second. The index stays in the tree but
// is hidden, so the line shows a plain square root. The explanation gets the original variance,
// not the copy.
Tree_Object *StatStepper::StdDevStep(Paper *page, int x, int y, Node_Object *variance)
{
    auto *root = new Root_Object(nullptr, false);
    Append(root, FreshCopy(*tools, variance));
    Append(root, new Value_Object(2.0, nullptr));
    root->indexVisible = false;
    Tree_Object *line = NewStep(page, x, y, Equals(QStringLiteral("S"), root));
    Explain<WizardStatisticStdDevExplanation>(line)->SetFormulaText(variance);
    return line;
}

// The standard deviation goes on top and the mean below. Both were finished by earlier stages,
// hence the fresh copies; the explanation is given the original nodes.
Tree_Object *StatStepper::VariationStep(Paper *page, int x, int y, Node_Object *mean,
                                        Node_Object *stdDev)
{
    auto *fraction = new Dive_Object(nullptr);
    Append(fraction, FreshCopy(*tools, stdDev));
    Append(fraction, FreshCopy(*tools, mean));
    // "CV" is one name, not C times V.
    Tree_Object *line = NewStep(page, x, y, Equals(QStringLiteral("CV"), fraction, false));
    Explain<WizardStatisticVariationExplanation>(line)->SetFormulaText(mean, stdDev);
    return line;
}

// Does one kind of work per call: decimals to fractions without Real arithmetic, number fractions
// to decimals with it, or else an engine pass. A conversion thus gets a line of its own before any
// calculation. The caller receives a new line and the step before it stays unchanged.
Tree_Object *StatStepper::NextStep(Data *problem, Paper *page)
{
    if (!problem || problem->LastIndex() < 0 || !lastStep)
        return nullptr;
    Tree_Object *previous = lastStep;
    Tree_Object *line = CopyStep(previous, tools.get());
    lastStep = line;
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    context.changed = true;
    Node_Object *&root = line->root;
    if (!problem->RealArithmetic() && ContainsDecimal(root, false)) {
        tools->DecimalsToFractions(root, &context);
    } else if (problem->RealArithmetic() && tools->HasNumberFraction(root)) {
        tools->FractionsToDecimals(root, &context);
    } else if (root && root->type == NodeType::Equal && root->childCount == 2) {
        // Only the right side is worked on, so the name on the left, such as m or CV, is never
        // simplified.
        context.RunOnSubtree(root->lastChild);
    }
    problem->UpdateLineVisibility(line);
    if (page)
        page->PlaceBelow(previous, line);
    return line;
}

// Works on a copy and leaves both step and lastStep alone; the caller owns the result and deletes
// it. The number conversion runs once before the loop, so the passes start from one form of
// number.
Tree_Object *StatStepper::SimplifyFully(Tree_Object *step, Data *problem)
{
    Tree_Object *copy = CopyStep(step, tools.get());
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    context.changed = true;
    // The caller explains each changed value itself.
    context.explain = false;
    if (!problem->RealArithmetic())
        tools->DecimalsToFractions(copy->root, &context);
    else
        tools->FractionsToDecimals(copy->root, &context);
    // The loop ends with the first pass that leaves the tree equal to the copy taken before it, so
    // a value that needs two passes takes a third to confirm. The pass limit stops a tree that
    // keeps changing.
    for (int pass = 0; pass < StepContext::kMaxPasses && copy->root; ++pass) {
        Node_Object *kept = tools->CopyNode(copy->root, nullptr);
        copy->root = context.RunOnSubtree(copy->root);
        const bool same = EqualTrees(kept, copy->root);
        // Deleted before the test, so that the copy is also freed when the loop ends here.
        Node_Object::DeleteSubtree(kept);
        if (same)
            break;
    }
    return copy;
}

// Keeps the brackets and the order of the list and replaces each value by its simplified form;
// nothing is sorted again. It does not use NewStep, because that would move lastStep while the old
// list is still being read and is needed for the placing.
Tree_Object *StatStepper::SimplifyListValues(Data *problem, Paper *page)
{
    Node_Object *items = lastStep ? ListItems(lastStep->root) : nullptr;
    if (!items)
        return nullptr;
    auto *source = static_cast<Par_Object *>(lastStep->root);
    auto *bracket = new Par_Object(source->open, source->close, nullptr);
    auto *newItems = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, nullptr);
    Append(bracket, newItems);
    auto *line = new Tree_Object(lastStep->originX, lastStep->originY, page ? page->style : nullptr,
                                 page, bracket);
    struct Changed
    {
        Node_Object *value;  // in the list step
        Node_Object *result; // in the new line
    };
    QList<Changed> changes;
    for (Node_Object *child = items->firstChild; child; child = child->next) {
        if (child->type == NodeType::Literal) {
            Append(newItems, new Literal_Object(QStringLiteral("comma"), line, true));
            continue;
        }
        // SimplifyFully takes a whole line, so each value gets a temporary one without a page. The
        // result is copied into the new line before both temporary lines are deleted.
        auto *alone = new Tree_Object(0, 0, nullptr, nullptr, tools->CopyNode(child, nullptr));
        Tree_Object *simplified = SimplifyFully(alone, problem);
        Node_Object *result = tools->CopyNode(simplified->root, line);
        Append(newItems, result);
        if (!EqualTrees(child, result))
            changes << Changed{child, result};
        delete simplified;
        delete alone;
    }
    // The bracket and its item node were made without an owner, before the line existed, so the
    // whole tree is handed to the line here.
    Node_Object::SetOwnerRecursive(line, bracket);
    for (const Changed &change : changes) {
        auto *step = new WizardStatisticExplanation(change.result);
        step->SetValueSimplifiedText(change.value, change.result);
        line->explanations.emplace_back(step);
    }
    // The same display settings that NewStep gives, repeated because this line is built by hand.
    line->stepLevel = std::max(line->stepLevel, kAlwaysShownLevel);
    line->visible = true;
    if (page)
        page->PlaceBelow(lastStep, line);
    // Moved on only now: until here lastStep is the old list, which the changes point into and
    // below which the new line is placed.
    lastStep = line;
    return line;
}
