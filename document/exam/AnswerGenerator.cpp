// Multiple-choice answers made from a problem's solution: the correct answer and plausible wrong
// ones.
#include "document/exam/AnswerGenerator.h"

#include "app/MessageCodes.h"
#include "document/exam/AnswerRandom.h"
#include "document/exam/DistractorChecks.h"
#include "document/exam/VariationApply.h"
#include "document/exam/VariationRules.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "expr/predicates/SolvedForm.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/AnswerRewrites.h"
#include "solve/StepPass.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace AnswerGenerator {

namespace {

// Attempts of a generation; each doubles the spread of the random numbers.
constexpr int kAttempts = 10;
constexpr int kFirstSpread = 3;
// Refusals in a row that end an attempt.
constexpr int kRefusals = 10;
// Attempts that refuse candidates giving the correct answer away; later
// ones take them rather than none, so that an answer whose variations
// mostly hold it (x ∈ (1, 2) ∪ (3, 4) in whole numbers) still gets
// distractors.
constexpr int kStrictAttempts = 5;
// More Simplify runs than any question takes to its solution.
constexpr int kMaxSolveRuns = 500;
// Passes of random operations after which the variant takes the first one.
constexpr int kMaxVariantPasses = 1000;
constexpr double kOperationChance = 0.4;

// The three operation lists of one variation target.
struct TargetOps
{
    VariationList grow;
    VariationList remove;
    VariationList change;
};

// The copy of a line's tree that an answer starts as: linked to nothing,
// its stage counter reset.
Node_Object *AnswerCopy(const Node_Object *root)
{
    Node_Object *copy = DetachedCopy(root);
    copy->stage = 0;
    return copy;
}

void CopySettings(Data *work, const AnswerSettings &settings)
{
    work->EditSettings().realArithmetic = settings.realArithmetic;
    work->EditSettings().quadraticMethod = settings.quadraticMethod;
    work->EditSettings().systemMethod = settings.systemMethod;
    work->EditSettings().intervalNotation = settings.intervalNotation;
    work->EditSettings().angleUnit = settings.angleUnit;
}

// The tree becomes the work problem's current line.
Tree_Object *AppendQuestion(Data *work, Node_Object *tree)
{
    tree->parent = tree->previous = tree->next = nullptr;
    auto *line = new Tree_Object(0, 0, nullptr, nullptr, tree);
    work->AppendLine(line, true);
    return line;
}

bool IsInequalityNode(const Node_Object *node)
{
    return node && IsInequalityType(node->type);
}

bool ContainsInequalityNode(const Node_Object *node)
{
    if (IsInequalityNode(node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsInequalityNode(child))
            return true;
    }
    return false;
}

bool BaseTextStartsWithLetter(const Node_Object *node)
{
    const auto *literal = static_cast<const Literal_Object *>(node);
    const QString base = literal->splitName ? literal->head : literal->text;
    return !base.isEmpty() && base.at(0).isLetter();
}

bool HoldsOneChildBracket(const Node_Object *node)
{
    return IsType(node, NodeType::Parenthesis) && node->childCount == 1;
}

bool CollectFactorTargets(Node_Object *node, std::vector<Node_Object *> &targets)
{
    if (!node->firstChild)
        return false;
    if (IsType(node, NodeType::Parenthesis)) {
        targets.push_back(Node_Object::UnwrapSingle(node->firstChild));
        return true;
    }
    if (IsType(node, NodeType::Multiply)) {
        if (!node->parent || IsType(node->parent, NodeType::Parenthesis))
            return false;
        bool applied = false;
        for (Node_Object *factor = node->firstChild; factor; factor = factor->next)
            applied = CollectFactorTargets(factor, targets) || applied;
        if (!applied)
            targets.push_back(node);
        return true;
    }
    targets.push_back(node);
    return true;
}

// The answer as the candidates compare: x ∈ P split again into its intervals.
void Normalise(Node_Object *&answer)
{
    SplitMembershipProduct(answer);
}

bool ContainsEqualAnswer(const std::vector<Node_Object *> &answers, Node_Object *candidate)
{
    for (Node_Object *answer : answers) {
        if (answer && EqualTrees(answer, candidate))
            return true;
    }
    return false;
}

// Simplifies the node in its place with the purpose's passes until nothing
// changes, folds its numbers and drops its trivial terms. With bracketed,
// the brackets that a variant put in a product or a sum without them are
// written first, so that the passes see k·(a + b) as they would read it.
void TidyInPlace(Node_Object *&node, bool realArithmetic, StepPurpose purpose,
                 bool bracketed = false)
{
    if (!node)
        return;
    Data scratch(nullptr);
    scratch.EditSettings().realArithmetic = realArithmetic;
    Tree_Object *owner = node->owner;
    Node_Object *copy = DetachedCopy(node);
    Tree_Object line(0, 0, nullptr, nullptr, copy);
    StepContext context(&scratch, false, realArithmetic, &RunStepPass);
    context.explain = false;
    Node_Object::ClearFlagsRecursive(line.root);
    if (bracketed)
        NormalizeTree(&context, line.root);
    context.RunUntilStableQuiet(line.root, purpose);
    FoldNumbers(line.root, realArithmetic);
    StripTrivialTerms(line.root);
    Node_Object *result = line.root;
    line.root = nullptr;
    result->parent = result->previous = result->next = nullptr;
    Node_Object::SetOwnerRecursive(owner, result);
    const char sign = result->sign;
    Node_Object::ReplaceBy(node, result, true);
    result->sign = sign;
    node = result;
}

// The elements of the list a node holds (a comma list, or one element), tidied in place.
void TidyElements(Node_Object *holder, bool realArithmetic)
{
    Node_Object *content = holder->firstChild;
    if (!content)
        return;
    if (!IsCommaList(content)) {
        TidyVariant(content, realArithmetic);
        return;
    }
    for (Node_Object *element = content->firstChild; element;) {
        TidyVariant(element, realArithmetic);
        element = element->next ? element->next->next : nullptr;
    }
}

// Tidies the variant by its shape: list elements one by one, intervals by
// their bounds, anything else whole.
void TidyByShape(Node_Object *&variant, bool realArithmetic)
{
    if (IsCommaList(variant)) {
        for (Node_Object *element = variant->firstChild; element;) {
            TidyVariant(element, realArithmetic);
            element = element->next ? element->next->next : nullptr;
        }
    } else if (IsType(variant, NodeType::Parenthesis)) {
        TidyElements(variant, realArithmetic);
    } else if (IsType(variant, NodeType::Multiply) && variant->childCount == 1 &&
               IsType(variant->firstChild, NodeType::Parenthesis)) {
        TidyElements(variant->firstChild, realArithmetic);
    } else if (IsType(variant, NodeType::Multiply) && variant->childCount == 3 &&
               IsType(variant->firstChild, NodeType::Parenthesis) &&
               IsType(variant->lastChild, NodeType::Parenthesis)) {
        TidyElements(variant->firstChild, realArithmetic);
        TidyElements(variant->lastChild, realArithmetic);
    } else {
        TidyVariant(variant, realArithmetic);
    }
}

bool HoldsCommaList(const Node_Object *node)
{
    if (IsCommaList(node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HoldsCommaList(child))
            return true;
    }
    return false;
}

bool LiesInside(const Node_Object *node, const Node_Object *holder)
{
    for (const Node_Object *up = node ? node->parent : nullptr; up; up = up->parent) {
        if (up == holder)
            return true;
    }
    return false;
}

// A variant put inside the place of another target leaves that place as
// the answer never reads: x^2 + 2x − 15 whose x^2 became x^2 + 2x reads
// x^2 + 2x + 2x − 15. Such a place is tidied as a whole, its sums kept
// unfactored as in the answer, so that a distractor is simplified as the
// correct answer is. Lists, sets and intervals keep their elements, which
// their variants tidied one by one.
void TidyHoldingPlaces(Node_Object *correct, const std::vector<Node_Object *> &targets,
                       Node_Object *&candidate, bool realArithmetic)
{
    for (size_t t = 0; t < targets.size(); ++t) {
        bool holds = false;
        for (size_t u = t + 1; u < targets.size() && !holds; ++u)
            holds = LiesInside(targets[u], targets[t]);
        if (!holds)
            continue;
        Node_Object *place = VariationApply::FindCorrespondingNode(candidate, correct, targets[t]);
        if (!place || HoldsCommaList(place))
            continue;
        if (place == candidate)
            TidyInPlace(candidate, realArithmetic, StepPurpose::NoSumFactoring, true);
        else
            TidyInPlace(place, realArithmetic, StepPurpose::NoSumFactoring, true);
    }
}

// A part of a fraction that is the number 0: 2/0 has no value, and 0/(-6)
// is 0 written so that nobody takes it for an answer.
bool HasZeroFractionPart(Node_Object *node)
{
    if (!node)
        return false;
    if (IsType(node, NodeType::Dive) || IsType(node, NodeType::Divide)) {
        for (Node_Object *part = node->firstChild; part; part = part->next) {
            if (!Node_Object::ContainsType(part, NodeType::Literal) &&
                part->EvaluateSigned(QString(), 0.0) == 0)
                return true;
        }
    }
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (HasZeroFractionPart(child))
            return true;
    }
    return false;
}

// The number of elements a set list x ∈ {…} lists; 0 for any other answer.
int ListedElementCount(const Node_Object *answer)
{
    if (!answer || answer->childCount != 3 || !IsSetBraces(answer->lastChild) ||
        !(IsSetListAnswer(answer) || IsMembershipAnswer(answer)))
        return 0;
    const Node_Object *content = answer->lastChild->firstChild;
    if (!content)
        return 0;
    return IsCommaList(content) ? (content->childCount + 1) / 2 : 1;
}

// A candidate that a student rules out without working the problem is no
// distractor: a fraction's candidate that lost the variables of the correct
// answer (x/x, which is 1), and a set of solutions with more or fewer
// elements than the correct one (a quadratic's two roots beside three).
bool NeedsWorkToRuleOut(Node_Object *correct, Node_Object *candidate)
{
    if (IsType(correct, NodeType::Dive) && Node_Object::ContainsType(correct, NodeType::Literal) &&
        !Node_Object::ContainsType(candidate, NodeType::Literal))
        return false;
    const int elements = ListedElementCount(correct);
    return elements == 0 || ListedElementCount(candidate) == elements;
}

// A set answer that a student picks out without working the problem: the
// candidate holds the whole correct set (an interval around the correct
// one, or the correct one with another beside it), lists the elements of
// an answer in another order, or, with the last free slot filled, a root
// of the correct answer stands in every answer or every answer lies inside
// the correct interval set. answers holds the correct answer at
// correctSlot, as candidates compare.
bool GivesCorrectAway(const std::vector<Node_Object *> &answers, int correctSlot, int slot,
                      bool lastFree, Node_Object *candidate)
{
    if (correctSlot < 0 || correctSlot >= static_cast<int>(answers.size()) || !answers[correctSlot])
        return false;
    Node_Object *correct = answers[correctSlot];
    if (DistractorChecks::HoldsCorrectSet(correct, candidate))
        return true;
    // {2, 3} beside {3, 2} is the correct answer written again.
    for (Node_Object *answer : answers) {
        if (answer && DistractorChecks::SameSet(answer, candidate))
            return true;
    }
    if (!lastFree)
        return false;
    std::vector<Node_Object *> others{candidate};
    for (int j = 0; j < static_cast<int>(answers.size()); ++j) {
        if (j != correctSlot && j != slot)
            others.push_back(answers[j]);
    }
    return DistractorChecks::SharesAPartWithAll(correct, others) ||
           DistractorChecks::AllInsideCorrectSet(correct, others);
}

// One attempt: every free slot receives an accepted candidate, or the
// attempt ends at ten refusals in a row. A strict attempt refuses the
// candidates that give the correct answer away.
bool FillAnswerSlots(Node_Object *correct, const std::vector<Node_Object *> &targets,
                     const std::vector<TargetOps> &ops, int correctSlot,
                     std::vector<Node_Object *> &answers, const std::vector<bool> &keep, int spread,
                     bool realArithmetic, Data *work, bool graphic, bool strict)
{
    const int n = static_cast<int>(answers.size());
    if (correctSlot >= 0 && correctSlot < n && answers[correctSlot])
        Normalise(answers[correctSlot]);
    int lastFree = -1;
    for (int j = 0; j < n; ++j) {
        if (j != correctSlot && !(j < static_cast<int>(keep.size()) && keep[j]))
            lastFree = j;
    }
    int i = 0;
    int refusals = 0;
    while (i < n && refusals < kRefusals) {
        const bool kept = i < static_cast<int>(keep.size()) && keep[i];
        if (kept || i == correctSlot) {
            ++i;
            continue;
        }
        std::vector<Node_Object *> variants;
        for (size_t t = 0; t < targets.size(); ++t)
            variants.push_back(MakeVariant(targets[t], ops[t].grow, ops[t].remove, ops[t].change,
                                           spread, realArithmetic));
        Node_Object *candidate = BuildCandidateAnswer(correct, targets, variants);
        TidyHoldingPlaces(correct, targets, candidate, realArithmetic);
        // Numerator and denominator vary apart: the fraction they make is
        // simplified as the correct answer is, so that 4/8 or
        // (x + 1)/(2x + 2) does not give itself away.
        const bool valued = !HasZeroFractionPart(candidate);
        if (valued && IsType(correct, NodeType::Dive))
            TidyInPlace(candidate, realArithmetic, StepPurpose::Simplify);
        if (valued && !HasZeroFractionPart(candidate) && NeedsWorkToRuleOut(correct, candidate) &&
            AcceptCandidate(candidate, answers, work, graphic) &&
            (!strict || !GivesCorrectAway(answers, correctSlot, i, i == lastFree, candidate))) {
            // A candidate of an earlier attempt gives way to the new one.
            Node_Object::DeleteSubtree(answers[i]);
            answers[i] = candidate;
            refusals = 0;
            ++i;
        } else {
            Node_Object::DeleteSubtree(candidate);
            ++refusals;
        }
    }
    return i == n && refusals < kRefusals;
}

} // namespace

bool SolveForCorrectAnswer(Data *work, LineHost *page, Node_Object *&tree,
                           const AnswerSettings &settings, bool &solveChoiceKnown, bool &failed)
{
    Tree_Object *line = AppendQuestion(work, tree);
    tree = nullptr;
    failed = false;
    if (!solveChoiceKnown) {
        bool cancelled = false;
        if (!work->SelectSolveFor(page, cancelled, line) && cancelled)
            return false;
        if (work->lines.size() == 1 && ProblemCommands(*work).IsExpressionList() && page &&
            !work->LcmMode() && !work->GcfMode()) {
            const int choice = page->ChooseLcmOrGcf();
            work->ChooseListMode(choice);
        }
        solveChoiceKnown = true;
    }
    CopySettings(work, settings);

    // The page shows no message box while the question is solved, and gets
    // its flags back afterwards so that the caller's messages are seen.
    const bool savedBusy = page && page->IsBusy();
    const bool savedSolveMode = page && page->SolveMode();
    if (page) {
        page->SetSolveMode(true);
        page->SetBusy(true);
    }
    for (int run = 0; run < kMaxSolveRuns; ++run) {
        const size_t before = work->lines.size();
        ProblemCommands(*work).Simplify();
        if (work->lines.size() == before || work->CheckMode())
            break;
    }
    // An inequality answer in the notation the problem asks for.
    if (work->UsesIntervalNotation())
        ProblemCommands(*work).AdjustResultNotation();
    if (page) {
        page->SetBusy(savedBusy);
        page->SetSolveMode(savedSolveMode);
    }

    if (work->MessagePending()) {
        work->ReportMessage(kAnswerGenerationUnsolved);
        ProblemCommands(*work).ReportNoFurtherStep();
        failed = true;
        return false;
    }
    Node_Object *answer = AnswerCopy(work->LastLine()->root);
    FoldNumbers(answer, settings.realArithmetic);
    work->EnterCheck();
    work->ReportOutcome(RunGraphingProcess(work, answer));
    if (!IsMembershipLine(answer))
        StripTrivialTerms(answer);
    RegroupMembershipAnswer(answer);
    // The answer outlives the work problem and its lines.
    Node_Object::ClearOwnerRecursive(answer);
    tree = answer;
    return true;
}

void GraphForCorrectAnswer(LineHost *page, Data *work, Node_Object *&tree,
                           const AnswerSettings &settings, bool &failed, bool showMessages)
{
    if (!Node_Object::IsComplete(tree)) {
        if (page)
            page->SetBusy(!showMessages);
        work->ReportMessage(kEmptyParameter);
        ProblemCommands(*work).ReportNoFurtherStep();
        failed = true;
        return;
    }
    AppendQuestion(work, tree);
    tree = nullptr;
    CopySettings(work, settings);
    failed = false;
    work->EnterGraphMode();
    work->EditSettings().openGraphWindow = false;
    // The graph steps of the page's own Graph command, without its window:
    // each adds the next shown line until the graphing process is over.
    StepContext::RepeatPasses(
        *work,
        [&]() {
            const size_t before = work->lines.size();
            ProblemCommands(*work).MakeGraphStep();
            return work->lines.size() != before && !work->RunFailed();
        },
        [&]() -> const Node_Object * { return work->LastRoot(); });
    if (work->MessagePending() || work->RunFailed()) {
        failed = true;
        return;
    }
    Node_Object *graphed = AnswerCopy(work->LastLine()->root);
    Node_Object::ClearOwnerRecursive(graphed);
    tree = graphed;
}

void CollectVariationTargets(Node_Object *node, std::vector<Node_Object *> &targets, Data *work)
{
    if (!node)
        return;
    if (IsType(node, NodeType::Forest)) {
        // each line of a system
        for (Node_Object *row = node->firstChild; row; row = row->next)
            CollectVariationTargets(row, targets, work);
    } else if (ContainsInequalityNode(node)) {
        // the bounds and parameters of an inequality, never the variable
        const QString variable = work ? work->SolveFor() : QString();
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            if (IsType(child, NodeType::Literal)) {
                if (static_cast<Literal_Object *>(child)->Text() != variable)
                    targets.push_back(child);
            } else {
                CollectVariationTargets(child, targets, work);
            }
        }
    } else if (node->Category() == NodeCategory::Relation) {
        // the right-hand side of an equation
        if (node->lastChild)
            targets.push_back(node->lastChild);
    } else if (IsType(node, NodeType::Multiply)) {
        Node_Object *middle = node->ChildAt(1);
        const bool threeWithBracket = node->childCount == 3 && IsType(middle, NodeType::Literal) &&
                                      HoldsOneChildBracket(node->lastChild);
        if (threeWithBracket && !BaseTextStartsWithLetter(middle)) {
            // x ∈ (list): the list
            targets.push_back(node->lastChild->firstChild);
        } else if (threeWithBracket) {
            // x ∈ {a, b}: the set, and its elements
            targets.push_back(node->lastChild);
            CollectVariationTargets(node->lastChild->firstChild, targets, work);
        } else if (IsMembershipLine(node) && IsType(node->lastChild, NodeType::Literal)) {
            // x ∈ ∅, x ∈ R: the set symbol
            targets.push_back(node->lastChild);
        } else if (IsMembershipAnswer(node)) {
            // x ∈ P: the set part
            targets.push_back(node->lastChild);
        } else if (!CollectFactorTargets(node, targets)) {
            targets.push_back(node);
        }
    } else if (IsType(node, NodeType::Root) || IsType(node, NodeType::Dive) ||
               IsType(node, NodeType::Divide)) {
        targets.push_back(node->firstChild);
        targets.push_back(node->lastChild);
    } else {
        targets.push_back(node);
    }
    // The first power of a variable varies on its own as well.
    Node_Object *power = Node_Object::FindType(node, NodeType::Power);
    if (power && Node_Object::ContainsType(power, NodeType::Literal) && !EqualTrees(power, node))
        targets.push_back(power);
}

namespace {

// The parts of a set target that each vary in every variant: the roots of a
// listed set, the finite bounds of a set part (at most two). Varied as one
// target by a single operation, every distractor kept all parts of the
// correct answer but one, and the correct answer was the one that shared a
// part with all the others. None for any other target.
std::vector<Node_Object *> PartsThatEachVary(Node_Object *target)
{
    std::vector<Node_Object *> parts;
    auto elements = [&parts](Node_Object *list, bool finiteOnly) {
        for (Node_Object *element = list->firstChild; element;
             element = element->next ? element->next->next : nullptr) {
            if (!finiteOnly || std::isfinite(element->EvaluateSigned(QString(), 0.0)))
                parts.push_back(element);
        }
    };
    if (IsCommaList(target) && IsSetBraces(target->parent)) {
        elements(target, false);
        return parts;
    }
    if (!IsType(target, NodeType::Multiply) || !IsMembershipAnswer(target->parent))
        return parts;
    for (Node_Object *factor = target->firstChild; factor; factor = factor->next) {
        if (IsIntervalBracket(factor) && IsCommaList(factor->firstChild))
            elements(factor->firstChild, true);
    }
    // Four ends of a union that all move seldom stay apart: such a union
    // varies as the rules draw it.
    if (parts.size() > 2)
        parts.clear();
    return parts;
}

bool IsWithin(const Node_Object *node, const Node_Object *part)
{
    return node == part || LiesInside(node, part);
}

// The bound a variant put at the place of another.
void PutBound(Node_Object *place, const Node_Object *bound)
{
    Node_Object *copy = DetachedCopy(bound);
    Node_Object::SetOwnerRecursive(place->owner, copy);
    const char sign = bound->sign;
    Node_Object::ReplaceBy(place, copy, true);
    copy->sign = sign;
}

// The two ends, with the brackets that close them, swap places when the
// first lies above the second; infinite ends stay where they are.
void OrderEnds(Par_Object *first, Node_Object *low, Par_Object *second, Node_Object *high)
{
    const double lowValue = low->EvaluateSigned(QString(), 0.0);
    const double highValue = high->EvaluateSigned(QString(), 0.0);
    if (!std::isfinite(lowValue) || !std::isfinite(highValue) || lowValue <= highValue)
        return;
    Node_Object *lowCopy = DetachedCopy(low);
    PutBound(low, high);
    PutBound(high, lowCopy);
    Node_Object::DeleteSubtree(lowCopy);
    const bool lowClosed = first == second ? first->open == '[' : first->close == ']';
    const bool highClosed = first == second ? second->close == ']' : second->open == '[';
    if (first == second) {
        first->open = highClosed ? '[' : '(';
        first->close = lowClosed ? ']' : ')';
    } else {
        first->close = highClosed ? ']' : ')';
        second->open = lowClosed ? '[' : '(';
    }
}

Node_Object *BoundsOf(Node_Object *interval)
{
    Node_Object *bounds = IsIntervalBracket(interval) ? interval->firstChild : nullptr;
    return IsCommaList(bounds) && bounds->childCount == 3 ? bounds : nullptr;
}

// Ends that moved on their own are written in order, as an interval drawn
// from two numbers is: (5, -1] is the interval [-1, 5) seen from its other
// end, and (-∞, 4) ∪ (1, ∞) is (-∞, 1) ∪ (4, ∞); each bracket follows its
// end. An interval that grew a second one beside it is the first of the
// union.
void OrderMovedBounds(Node_Object *variant)
{
    if (!IsType(variant, NodeType::Multiply))
        return;
    Node_Object *first = BoundsOf(variant->firstChild);
    if (!first)
        return;
    auto *firstBracket = static_cast<Par_Object *>(variant->firstChild);
    OrderEnds(firstBracket, first->firstChild, firstBracket, first->lastChild);
    Node_Object *second = variant->childCount == 3 ? BoundsOf(variant->lastChild) : nullptr;
    if (!second)
        return;
    auto *secondBracket = static_cast<Par_Object *>(variant->lastChild);
    OrderEnds(firstBracket, first->lastChild, secondBracket, second->firstChild);
    OrderEnds(secondBracket, second->firstChild, secondBracket, second->lastChild);
}

} // namespace

Node_Object *MakeVariant(Node_Object *target, const VariationList &grow,
                         const VariationList &remove, const VariationList &change, int spread,
                         bool realArithmetic)
{
    Node_Object *variant = DetachedCopy(target);
    if (grow.empty() && remove.empty() && change.empty())
        return variant;
    const std::initializer_list<const VariationList *> lists = {&change, &grow, &remove};
    const std::vector<Node_Object *> parts = PartsThatEachVary(target);
    std::vector<bool> varied(parts.size(), false);
    auto apply = [&](const VariationOp &op) {
        VariationApply::ApplyVariation(variant, target, op, spread, realArithmetic);
        for (size_t p = 0; p < parts.size(); ++p)
            varied[p] = varied[p] || IsWithin(op.target, parts[p]);
    };
    int applied = 0;
    for (int pass = 0; applied == 0 && pass < kMaxVariantPasses; ++pass) {
        for (const VariationList *list : lists) {
            if (list->empty() || !AnswerRandom::Chance(kOperationChance))
                continue;
            apply(list->at(AnswerRandom::Pick(int(list->size()))));
            ++applied;
        }
    }
    // A source that never grants the chance still ends with one operation.
    for (const VariationList *list : lists) {
        if (applied == 0 && !list->empty()) {
            apply(list->front());
            ++applied;
        }
    }
    // Each part that no operation reached yet gets one of its own.
    for (size_t p = 0; p < parts.size(); ++p) {
        if (varied[p])
            continue;
        VariationList own;
        for (const VariationList *list : lists) {
            for (const VariationOp &op : *list) {
                if (IsWithin(op.target, parts[p]))
                    own.push_back(op);
            }
        }
        if (!own.empty())
            apply(own.at(AnswerRandom::Pick(int(own.size()))));
    }
    TidyByShape(variant, realArithmetic);
    if (parts.size() == 2 && !IsCommaList(target))
        OrderMovedBounds(variant);
    return variant;
}

void TidyVariant(Node_Object *&node, bool realArithmetic)
{
    TidyInPlace(node, realArithmetic, StepPurpose::Simplify);
}

Node_Object *BuildCandidateAnswer(Node_Object *correct, const std::vector<Node_Object *> &targets,
                                  const std::vector<Node_Object *> &variants)
{
    if (targets.size() == 1 && targets.front() == correct)
        return variants.front();
    Node_Object *candidate = DetachedCopy(correct);
    for (size_t t = 0; t < targets.size(); ++t) {
        Node_Object *variant = variants[t];
        Node_Object *node = VariationApply::FindCorrespondingNode(candidate, correct, targets[t]);
        if (!node || node == candidate) {
            Node_Object::DeleteSubtree(variant);
            continue;
        }
        // The variant stands for the target with its sign: x = -3 with 3 → 6 gives x = -6.
        const char sign = node->sign == variant->sign ? '+' : '-';
        Node_Object::ReplaceBy(node, variant, true);
        Node_Object::SetOwnerRecursive(candidate->owner, variant);
        variant->sign = variant->EvaluateSigned(QString(), 0.0) == 0 ? '+' : sign;
    }
    return candidate;
}

bool AcceptCandidate(Node_Object *&candidate, const std::vector<Node_Object *> &answers, Data *work,
                     bool graphic)
{
    Normalise(candidate);
    candidate = CollapseDegenerateInterval(candidate);
    if (UnionIntervalsOverlap(candidate) || AnswerHasRepeatedElements(candidate) ||
        !IntervalBoundsOrdered(candidate))
        return false;
    if (graphic && !ProblemCommands(*work).IsGraphableForm(candidate))
        return false;
    if (ContainsEqualAnswer(answers, candidate))
        return false;
    return Node_Object::IsComplete(candidate);
}

bool GenerateDistractors(Node_Object *correct, int correctSlot, std::vector<Node_Object *> &answers,
                         std::vector<bool> keep, bool realArithmetic, Data *work, bool graphic)
{
    std::vector<Node_Object *> targets;
    CollectVariationTargets(correct, targets, work);
    std::vector<TargetOps> ops(targets.size());
    for (size_t t = 0; t < targets.size(); ++t) {
        VariationRules::CollectGrowOps(targets[t], ops[t].grow);
        VariationRules::CollectRemoveOps(targets[t], ops[t].remove);
        VariationRules::CollectChangeOps(targets[t], ops[t].change);
    }
    // The solutions of a question are as many as its correct answer lists:
    // an element added to them only makes a set that is plainly wrong.
    if (ListedElementCount(correct) > 0) {
        for (TargetOps &target : ops)
            target.grow.erase(std::remove_if(target.grow.begin(), target.grow.end(),
                                             [](const VariationOp &op) {
                                                 return op.kind == VariationKind::AddElement;
                                             }),
                              target.grow.end());
    }
    int spread = kFirstSpread;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (FillAnswerSlots(correct, targets, ops, correctSlot, answers, keep, spread,
                            realArithmetic, work, graphic, attempt < kStrictAttempts))
            return true;
        spread *= 2;
    }
    return false;
}

} // namespace AnswerGenerator
