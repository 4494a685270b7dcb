// The check of a finished solution by substitution.
#include "solve/SolutionCheck.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationCheckSolution.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/IntervalForms.h"
#include "simplify/IntervalNotation.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/NodeTests.h"
#include "solve/RootDomain.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"
#include "solve/TreeSearch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int kCheckLevel = 4;
// The rules of the steps that say why the check rejects a value.
constexpr char kOutsideDomainRule[] = "CheckOutsideDomain";
constexpr char kSidesNotEqualRule[] = "CheckSidesNotEqual";

// The marks of a set answer the check looks for.
enum class SetMark { Real, Null, Comma, ElementOf };

// The check asks for the marks on every pass it makes, and a pattern made
// and freed for each search cost more than the search: each pattern is made
// once and kept for the program's life. FindSubtree leaves the sign of the
// tree's node in its pattern, so the counted comma has a pattern of its own.
Node_Object *MarkPattern(const char *name)
{
    return new Literal_Object(QLatin1String(name), nullptr, true);
}

Node_Object *PatternOf(SetMark mark)
{
    static Node_Object *const patterns[] = {MarkPattern("real"), MarkPattern("null"),
                                            MarkPattern("comma"), MarkPattern("belongsto")};
    return patterns[static_cast<int>(mark)];
}

bool HoldsLiteral(Node_Object *tree, SetMark mark)
{
    return FindSubtree(tree, PatternOf(mark));
}

int CountEqualRelations(const Node_Object *tree)
{
    static Node_Object *const pattern = NodeBuilder::Relation(NodeType::Equal, nullptr);
    int count = 0;
    CountSubtrees(tree, pattern, count);
    return count;
}

int CountCommas(const Node_Object *tree)
{
    static Node_Object *const pattern = MarkPattern("comma");
    int count = 0;
    CountSubtrees(tree, pattern, count);
    return count;
}

bool IsInequalityRelation(const Node_Object *node)
{
    return IsRelation(node) && node->type != NodeType::Equal;
}

// The check writes a new statement (a substituted copy of the problem, or
// the answer again) rather than an equal form of the old line, so its step
// is recorded without passing the rewrite observer, which compares values.
void RecordStatement(StepContext *context, Node_Object *target, const char *rule,
                     const StepText &text)
{
    context->changed = true;
    Tree_Object *line = target ? target->owner : nullptr;
    if (!context->explain || !line)
        return;
    auto step = std::make_unique<Explanation>(target);
    step->rule = rule;
    text(*step);
    line->explanations.push_back(std::move(step));
    StepChecks::CountStep(context->problem->checks);
}

// tree, belonging to no line yet, takes the place of the line's root and
// keeps its own sign; root follows it.
void InstallRoot(Node_Object *&root, Node_Object *tree)
{
    Node_Object::SetOwnerRecursive(root->owner, tree);
    const char sign = tree->sign;
    root = ReplaceSubtree(root, tree);
    root->sign = sign;
}

// A copy of the problem as given, for the current line.
Node_Object *CopyOfFirstLine(StepContext *context, Node_Object *root)
{
    const Tree_Object *first = context->problem->FirstLine();
    if (!first || !first->root)
        return nullptr;
    Node_Object *copy = first->root->CloneSubtree();
    Node_Object::SetOwnerRecursive(root->owner, copy);
    return copy;
}

// The literal that names a solved line's value: its left side, or that
// side's first child; empty when neither is a literal.
QString LineName(const Node_Object *line)
{
    const Node_Object *left = line ? line->firstChild : nullptr;
    if (IsLiteral(left))
        return static_cast<const Literal_Object *>(left)->Text();
    if (left && IsLiteral(left->firstChild))
        return static_cast<const Literal_Object *>(left->firstChild)->Text();
    return QString();
}

bool CheckSingleSolution(SolveScope &scope, Node_Object *&root)
{
    StepContext *context = scope.context;
    Node_Object *result = context->problem->ResultTree();
    Node_Object *equation = nullptr;
    int count = 0;
    CountNodesOfType(result, count, equation, NodeType::Equal);
    Node_Object *copy = CopyOfFirstLine(context, root);
    if (!copy || !equation)
        return false;
    // The whole name is replaced: a variable named "x1" is no x.
    const QString name = context->SolveFor();
    Node_Object *value = equation->lastChild;
    SubstituteVariable(copy, value, name);
    InstallRoot(root, copy);
    RecordStatement(context, root, "CheckSubstitution", [&](Explanation &text) {
        ExplanationCheckSolution::SubstituteValue(text, value, name);
    });
    return true;
}

bool CheckSystemSolution(SolveScope &scope, Node_Object *&root)
{
    StepContext *context = scope.context;
    Node_Object *result = context->problem->ResultTree();
    Node_Object *copy = CopyOfFirstLine(context, root);
    if (!copy)
        return false;
    const bool system = IsType(result, NodeType::Forest);
    for (Node_Object *line = system ? result->firstChild : result; line;
         line = system ? line->next : nullptr) {
        if (IsRelation(line))
            SubstituteVariable(copy, line->lastChild, LineName(line));
    }
    InstallRoot(root, copy);
    RecordStatement(context, root, "CheckSubstitution", [&](Explanation &text) {
        ExplanationCheckSolution::SubstituteIntoSystem(text, result);
    });
    return true;
}

bool CheckNextSetSolution(SolveScope &scope, Node_Object *&root)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    Node_Object *result = problem->ResultTree();
    const int index = problem->CountCheck();
    if (index > CountCommas(result) + 1) {
        problem->PostMessage(kAllSolutionsChecked);
        return true;
    }
    Node_Object *value = SolutionSetItem(result, index);
    Node_Object *copy = value ? CopyOfFirstLine(context, root) : nullptr;
    if (!copy)
        return true;
    const QString name = context->SolveFor();
    SubstituteVariable(copy, value, name);
    InstallRoot(root, copy);
    RecordStatement(context, root, "CheckSubstitution", [&](Explanation &text) {
        ExplanationCheckSolution::SubstituteNthSolution(text, index, value, name);
    });
    return true;
}

// A statement's interval as the values of its ends (infinite where it is
// unbounded): x < b or x > b, or a < x < b; false for any other form.
bool IntervalOfLine(const Node_Object *statement, double &low, double &high)
{
    const double infinity = std::numeric_limits<double>::infinity();
    if (!IsInequalityRelation(statement))
        return false;
    if (IsDoubleInequality(statement)) {
        const Node_Object *inner = statement->lastChild;
        const bool less = IsLessType(statement->type);
        low = BoundValue(less ? statement->firstChild : inner->lastChild);
        high = BoundValue(less ? inner->lastChild : statement->firstChild);
    } else if (IsLiteral(statement->firstChild)) {
        const double bound = BoundValue(statement->lastChild);
        const bool less = IsLessType(statement->type);
        low = less ? -infinity : bound;
        high = less ? bound : infinity;
    } else {
        return false;
    }
    return !std::isnan(low) && !std::isnan(high);
}

// The interval of the answer that the check tests, its ends as values: an
// interval statement's first bracket, or the leftmost of the candidate
// lines that holds values where the problem's even roots are real, cut to
// those values; false for any other form.
bool TestedInterval(const Node_Object *result, const Node_Object *problem, const QString &name,
                    int &index, double &low, double &high)
{
    index = 0;
    const Node_Object *statement = IsType(result, NodeType::Forest) ? result->firstChild : result;
    if (!statement)
        return false;
    if (IsIntervalNotation(statement)) {
        for (const Node_Object *child = statement->firstChild; child; child = child->next) {
            const Node_Object *bounds = IsParenthesis(child) ? child->firstChild : nullptr;
            if (IsMultiply(bounds) && bounds->childCount == 3) {
                low = BoundValue(bounds->firstChild);
                high = BoundValue(bounds->lastChild);
                return !std::isnan(low) && !std::isnan(high) && low < high;
            }
        }
        return false;
    }
    double lowest = 0.0;
    double highest = 0.0;
    if (!EvenRootDomainBounds(problem, name, lowest, highest)) {
        // No even root: the leftmost line as it is.
        return IntervalOfLine(statement, low, high) && low < high;
    }
    // (√(x + 1))^2·x^2 > 0 has no value at -2, in x < -1: the signs of
    // the candidates alternate all the same, and the first one with values
    // in the domain is tested instead.
    for (; statement; statement = IsType(result, NodeType::Forest) ? statement->next : nullptr) {
        if (!IntervalOfLine(statement, low, high))
            return false;
        low = std::max(low, lowest);
        high = std::min(high, highest);
        if (low < high)
            return true;
        ++index;
    }
    return false;
}

// A test value: a whole number or a short decimal (denominator 0), or a
// fraction numerator/denominator.
struct TestNumber
{
    double value = 0.0;
    long numerator = 0;
    long denominator = 0;
};

// The test value as it is substituted: (-4) or (-1/3) in brackets when
// negative.
Node_Object *TestValueNode(const TestNumber &test, Tree_Object *line)
{
    Node_Object *magnitude = nullptr;
    if (test.denominator == 0) {
        magnitude = new Value_Object(std::fabs(test.value), line);
    } else {
        magnitude = new Dive_Object(line);
        AppendChild(magnitude, new Value_Object(double(std::labs(test.numerator)), line));
        AppendChild(magnitude, new Value_Object(double(test.denominator), line));
    }
    if (test.value >= 0.0)
        return magnitude;
    auto *bracket = new Par_Object(0, line, false);
    magnitude->sign = '-';
    AppendChild(bracket, magnitude);
    return bracket;
}

// The numbers tried as the test value of an interval, in turn: the first
// kept is the first where the problem has a value.
constexpr int kTestValueTries = 8;
// The largest denominator of a fraction tried between two ends.
constexpr long kLargestTestDenominator = 1000;

// A middle that is a decimal of at most four places is written as it is;
// any other (between irrational ends) would come into the check as a
// fraction of ten-digit numbers, which the check's steps multiply out.
bool IsShortDecimal(double value)
{
    const double scaled = value * 1e4;
    return std::fabs(scaled) < 1e12 && std::fabs(scaled - std::round(scaled)) < 1e-6;
}

// The numbers tried between two ends: the whole number nearest their
// middle, else the middle when it is a short decimal, else (and after
// either) the fractions with the smallest denominators.
std::vector<TestNumber> BoundedTestNumbers(double low, double high)
{
    std::vector<TestNumber> numbers;
    const double middle = (low + high) / 2.0;
    const double whole = std::round(middle);
    if (low < whole && whole < high)
        numbers.push_back({whole, 0, 0});
    else if (IsShortDecimal(middle))
        numbers.push_back({middle, 0, 0});
    for (long q = 2; q <= kLargestTestDenominator && int(numbers.size()) < kTestValueTries; ++q) {
        for (long p = long(std::floor(low * double(q))) + 1;
             double(p) / double(q) < high && int(numbers.size()) < kTestValueTries; ++p) {
            if (std::gcd(p, q) != 1)
                continue;
            numbers.push_back({double(p) / double(q), p, q});
        }
    }
    if (numbers.empty())
        numbers.push_back({middle, 0, 0});
    return numbers;
}

// A number strictly inside the tested interval, never one of its ends:
// below a right end alone the end truncated toward zero, less one (2.5
// gives 1, -3 gives -4); above a left end alone the end truncated, plus
// one; between two ends the whole number nearest their middle, else the
// middle itself when it is a short decimal, else the fraction with the
// smallest denominator between them. A number where the problem has no
// value (0 in x/x, whose cancelled denominator left no end there) would
// reject the interval for it: the next whole number farther from the end
// is taken, between two ends the next such number, as the signs are the
// same all over the interval. (-4) in brackets when negative.
Node_Object *IntervalTestValue(const Node_Object *result, const Node_Object *problem,
                               const QString &name, Tree_Object *line)
{
    double low = 0.0;
    double high = 0.0;
    int index = 0;
    if (!TestedInterval(result, problem, name, index, low, high))
        return nullptr;
    if (std::isinf(low) && std::isinf(high))
        return nullptr;
    std::vector<TestNumber> numbers;
    if (std::isinf(low) || std::isinf(high)) {
        for (int attempt = 0; attempt < kTestValueTries; ++attempt) {
            const double test = std::isinf(low) ? std::trunc(high) - 1.0 - attempt
                                                : std::trunc(low) + 1.0 + attempt;
            numbers.push_back({test, 0, 0});
        }
    } else {
        numbers = BoundedTestNumbers(low, high);
    }
    for (const TestNumber &test : numbers) {
        Node_Object *value = TestValueNode(test, line);
        if (!problem || !ValueOutsideDomain(problem, value, name))
            return value;
        Node_Object::DeleteSubtree(value);
    }
    return TestValueNode(numbers.front(), line);
}

bool CheckInequalitySolution(SolveScope &scope, Node_Object *&root)
{
    StepContext *context = scope.context;
    Node_Object *copy = nullptr;
    if (context->referenceTree) {
        copy = context->referenceTree->CloneSubtree();
        Node_Object::SetOwnerRecursive(root->owner, copy);
        ClearDoneFlags(copy);
    } else {
        copy = CopyOfFirstLine(context, root);
    }
    if (!copy)
        return false;
    const QString name = context->SolveFor();
    const OwnedNode value =
        Owned(IntervalTestValue(context->problem->ResultTree(), copy, name, root->owner));
    if (!value) {
        Node_Object::DeleteSubtree(copy);
        return false;
    }
    SubstituteVariable(copy, value.get(), name);
    InstallRoot(root, copy);
    Node_Object *shown = IsParenthesis(value.get()) ? value->firstChild : value.get();
    RecordStatement(context, root, "CheckTestValue", [&](Explanation &text) {
        ExplanationCheckSolution::TestIntervalValue(text, shown, name);
    });
    return true;
}

// The answer written back in the line's place, and kept as the result.
void WriteAnswer(StepContext *context, Node_Object *&root, Node_Object *statement)
{
    InstallRoot(root, statement);
    RecordStatement(context, root, "CheckedSolutionSet",
                    [](Explanation &text) { ExplanationInequality::EquationSolutionSet(text); });
    if (context->explain)
        context->problem->SetResultTree(root->CloneSubtree(), true);
}

// A value that failed leaves the answer; its last value makes x = v, and a
// one-value answer becomes "no solution".
void RemoveInvalidSolution(SolveScope &scope, Node_Object *&root, bool &changed, bool inSet)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    Node_Object *result = problem->ResultTree();
    // "No solution" needs no result to work from: a trial pass, which runs
    // without the result, must see the same change as the real one.
    if (!result && inSet)
        return;
    Tree_Object *line = root->owner;
    Node_Object *statement = result ? result->CloneSubtree() : nullptr;
    if (statement)
        Node_Object::SetOwnerRecursive(line, statement);
    if (inSet) {
        Node_Object *braces = statement->lastChild;
        Node_Object *list = IsParenthesis(braces) ? braces->firstChild : nullptr;
        Node_Object *value = SolutionSetItem(statement, problem->CheckCounter());
        if (list && value) {
            Node_Object *comma = value->previous;
            if (!IsComma(comma))
                comma = IsComma(value->next) ? value->next : nullptr;
            if (comma)
                RemoveSubtree(comma);
            RemoveSubtree(value);
        }
        if (list && list->childCount == 1) {
            Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
            AppendChild(equation, DetachedCopy(statement->firstChild));
            AppendChild(equation, DetachedCopy(list->firstChild));
            Node_Object::SetOwnerRecursive(line, equation);
            Node_Object::DeleteSubtree(statement);
            statement = equation;
        }
        problem->UncountCheck();
    } else {
        // No value is left: the answer reads "no solution", and the step
        // counts as a change, so that the solver ends here rather than
        // judging the statement again on the next pass.
        Node_Object::DeleteSubtree(statement);
        statement = NewSetStatement(context->SolveFor(), QStringLiteral("null"), line);
    }
    // The answer written back is the line's change, whether or not a value
    // was found to take out of it.
    WriteAnswer(context, root, statement);
    changed = true;
    problem->PostMessage(kSolutionSetUpdated);
}

enum class DomainFault {
    None,
    ZeroDenominator,
    LogArgument,
    NotRealForAbsoluteValue,
    EvenRootOfNegative
};

// The first place, inner parts first, where node has no real value
// although each of its parts has one.
DomainFault FindDomainFault(Node_Object *node)
{
    if (!node)
        return DomainFault::None;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        const DomainFault fault = FindDomainFault(child);
        if (fault != DomainFault::None)
            return fault;
    }
    if (IsDive(node) && node->lastChild) {
        const double denominator = node->lastChild->EvaluateSigned(QString(), 0.0);
        if (denominator == 0.0)
            return DomainFault::ZeroDenominator;
    } else if (IsPower(node) && node->childCount == 2 &&
               Node_Object::IsConstant(node->lastChild, false) &&
               Node_Object::NumericValue(node->lastChild) < 0.0) {
        // 0^(-n) is 1/0^n.
        if (node->firstChild->EvaluateSigned(QString(), 0.0) == 0.0)
            return DomainFault::ZeroDenominator;
    } else if (IsLog(node) && node->firstChild) {
        const double argument = node->firstChild->EvaluateSigned(QString(), 0.0);
        if (std::isfinite(argument) && argument <= 0.0)
            return DomainFault::LogArgument;
    }
    return DomainFault::None;
}

// An even root (or a power p/q with an even q) of a number below zero,
// somewhere in node.
bool HasEvenRootOfNegative(Node_Object *node)
{
    if (!node)
        return false;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (HasEvenRootOfNegative(child))
            return true;
    }
    const bool evenRoot = IsType(node, NodeType::Root) && IsEvenPositiveNumber(node->lastChild);
    const bool evenPower = IsPower(node) && IsDive(node->lastChild) &&
                           IsEvenPositiveNumber(node->lastChild->lastChild);
    if (!(evenRoot || evenPower) || node->childCount != 2 || !IsNumericTree(node->firstChild, true))
        return false;
    const double radicand = node->firstChild->EvaluateSigned(QString(), 0.0);
    return std::isfinite(radicand) && radicand < 0.0;
}

// A real value put into a real problem that makes an even root of a
// negative number lies outside the problem's domain: (√x)^2 = -1 has no
// real solution, although (√(-1))^2 = i^2 = -1. A problem that holds such a
// root or i itself, or an answer with i, is left to the complex numbers.
bool RealValueUnderEvenRootOfNegative(const StepContext *context, Node_Object *root)
{
    const Data *problem = context->problem;
    const Tree_Object *first = problem->FirstLine();
    if (!first || ContainsImaginaryUnit(root) || ContainsImaginaryUnit(first->root) ||
        (problem->ResultTree() && ContainsImaginaryUnit(problem->ResultTree())))
        return false;
    return HasEvenRootOfNegative(root) && !HasEvenRootOfNegative(first->root);
}

// The value the check put into the line: the one value of the answer, or
// the value of a set that it is checking (without the brackets a negative
// value has in the set); null for any other answer.
Node_Object *ValueUnderCheck(const Data *problem)
{
    Node_Object *result = problem->ResultTree();
    if (!result)
        return nullptr;
    if (HoldsLiteral(result, SetMark::ElementOf) && !IsIntervalNotation(result))
        return ThroughAnyBracket(SolutionSetItem(result, problem->CheckCounter()));
    if (CountEqualRelations(result) != 1)
        return nullptr;
    Node_Object *equation = nullptr;
    int count = 0;
    CountNodesOfType(result, count, equation, NodeType::Equal);
    return equation ? equation->lastChild : nullptr;
}

// Records the reason why the value under check is rejected as the line's
// first step, so that it is what the line's explanation says first.
void RecordRejection(StepContext *context, Node_Object *target, const char *rule,
                     const StepText &text)
{
    Tree_Object *line = target->owner;
    auto step = std::make_unique<Explanation>(target);
    step->rule = rule;
    text(*step);
    line->explanations.insert(line->explanations.begin(), std::move(step));
    StepChecks::CountStep(context->problem->checks);
}

} // namespace

int TestedIntervalIndex(const Node_Object *candidates, const Node_Object *problem,
                        const QString &name)
{
    int index = 0;
    double low = 0.0;
    double high = 0.0;
    return TestedInterval(candidates, problem, name, index, low, high) ? index : 0;
}

bool IsRejectionReason(const Explanation &step)
{
    return step.rule && (std::strcmp(step.rule, kOutsideDomainRule) == 0 ||
                         std::strcmp(step.rule, kSidesNotEqualRule) == 0);
}

bool ValueOutsideDomain(const Node_Object *problem, const Node_Object *value, const QString &name)
{
    if (!problem || !value || ContainsImaginaryUnit(value))
        return false;
    Node_Object *copy = DetachedCopy(problem);
    SubstituteVariable(copy, value, name);
    const bool outside = FindDomainFault(copy) != DomainFault::None;
    Node_Object::DeleteSubtree(copy);
    return outside;
}

bool RejectValueOutsideDomain(SolveScope &scope, Node_Object *&root)
{
    StepContext *context = scope.context;
    if (!root || !IsRelation(root) || ContainsVariable(context, context->SolveFor(), root))
        return false;
    DomainFault fault = FindDomainFault(root);
    // |x| = B was split into x = B and −x = B, which hold for real x only.
    if (fault == DomainFault::None && ContainsImaginaryUnit(root) && IsSingleAbsEquation(scope))
        fault = DomainFault::NotRealForAbsoluteValue;
    if (fault == DomainFault::None && RealValueUnderEvenRootOfNegative(context, root))
        fault = DomainFault::EvenRootOfNegative;
    if (fault == DomainFault::None)
        return false;
    // The verdict takes the value out of the answer: the text names a copy.
    Node_Object *checked = ValueUnderCheck(context->problem);
    const OwnedNode value = Owned(checked ? checked->CloneSubtree() : nullptr);
    bool statementBuilt = false;
    // The verdict writes the answer back in the line's place: the line
    // changes whatever it finds.
    bool answerChanged = false;
    ReportCheckVerdict(scope, root, false, answerChanged, statementBuilt);
    // As after any verdict on the last value checked: the answer is
    // final, and is not taken for a new one to solve.
    if (statementBuilt)
        context->problem->EnterCheck();
    // The reason comes before the answer it changed.
    if (context->explain && root->owner) {
        RecordRejection(context, root, kOutsideDomainRule, [&](Explanation &text) {
            if (fault == DomainFault::NotRealForAbsoluteValue)
                ExplanationCheckSolution::NotRealForAbsoluteValue(text, value.get());
            else if (fault == DomainFault::EvenRootOfNegative)
                ExplanationCheckSolution::EvenRootOfNegative(text, value.get());
            else
                ExplanationCheckSolution::OutsideDomain(text, value.get(),
                                                        fault == DomainFault::LogArgument);
        });
    }
    return true;
}

namespace {

// A number, or a fraction of two numbers, with its value.
bool IsPlainNumber(const Node_Object *side, double &value)
{
    if (!IsNumber(side))
        return false;
    if (IsValue(side)) {
        value = SignedValue(side);
        return true;
    }
    if (IsZero(side->lastChild))
        return false;
    value = SignFactor(side) * SignedValue(side->firstChild) / SignedValue(side->lastChild);
    return std::isfinite(value);
}

} // namespace

void ShowSidesNotEqual(StepContext &context, Node_Object *root)
{
    const Data *problem = context.problem;
    Tree_Object *line = root ? root->owner : nullptr;
    if (!context.explain || !line || !problem->CheckDone() || problem->CheckMode() ||
        !IsType(root, NodeType::Equal) || root->childCount != 2)
        return;
    double left = 0.0;
    double right = 0.0;
    if (!IsPlainNumber(root->firstChild, left) || !IsPlainNumber(root->lastChild, right) ||
        left == right)
        return;
    line->stepLevel = std::max(line->stepLevel, kCheckLevel);
    // The arithmetic that came to the two values follows the verdict.
    Node_Object *value = ValueUnderCheck(problem);
    RecordRejection(&context, root, kSidesNotEqualRule, [&](Explanation &text) {
        ExplanationCheckSolution::SidesNotEqual(text, value, root);
    });
}

RuleOutcome CheckSolutionSet(SolveScope &scope, Node_Object *&root)
{
    StepContext *context = scope.context;
    // The pass's change: the substitutions below mark it too.
    bool &changed = context->changed;
    changed = false;
    Data *problem = context->problem;
    if (!root)
        return {};
    if (HoldsLiteral(root, SetMark::Real)) {
        problem->PostMessage(kAllRealSolutionsUncheckable);
        const Tree_Object *first = problem->FirstLine();
        if (first && !VariableOccursPlainly(context, context->SolveFor(), first->root))
            problem->PostMessage(kSubsetsMayNotSolve);
        return {};
    }
    if (HoldsLiteral(root, SetMark::Null)) {
        problem->PostMessage(kNoSolutionsToCheck);
        return {};
    }
    // The cases of an absolute value, A = B and −A = B, hold for real A
    // only: their non-real roots are checked like the real ones, and fail.
    if (ContainsImaginaryUnit(root) && !IsSingleAbsEquation(scope)) {
        problem->PostMessage(kComplexSolutionsUncheckable);
        return {};
    }
    if (!problem->CheckMode()) {
        problem->PostMessage(kCheckNotApplicable);
        return {};
    }
    Node_Object *result = problem->ResultTree();
    if (!result) {
        problem->PostMessage(kNoSolutionsToCheck);
        return {};
    }

    bool substituted = false;
    const int equations = CountEqualRelations(result);
    if (equations == 1) {
        substituted = CheckSingleSolution(scope, root);
    } else if (equations == 2 || equations == 3) {
        substituted = CheckSystemSolution(scope, root);
    } else if (!HoldsLiteral(result, SetMark::Comma) && !IsType(root, NodeType::Forest)) {
        return RuleOutcome::Stop(kNoSolutionsToCheck).Changed(changed);
    } else if (IsIntervalNotation(result)) {
        // An interval is checked at a point inside it, not at its ends.
        substituted = CheckInequalitySolution(scope, root);
    } else if (HoldsLiteral(result, SetMark::ElementOf)) {
        substituted = CheckNextSetSolution(scope, root);
    } else if (IsInequalityRelation(root->firstChild) || IsInequalityRelation(root->lastChild)) {
        substituted = CheckInequalitySolution(scope, root);
    }
    if (!substituted)
        return RuleOutcome::Went(changed);

    // The substituted line shows at every level but None, as it stands, and
    // the next passes work it from the start.
    changed = true;
    if (root->owner)
        root->owner->stepLevel = std::max(root->owner->stepLevel, kCheckLevel);
    context->noFinalTidy = true;
    Node_Object::ClearFlagsRecursive(root);
    return RuleOutcome::Went(changed);
}

void ReportCheckVerdict(SolveScope &scope, Node_Object *&root, bool holds, bool &changed,
                        bool &statementBuilt, bool onlyWhereItHolds)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    Node_Object *result = problem->ResultTree();
    const bool shown = problem->VisibilityLevel() != kVisibilityNone;
    const bool isSet = result && HoldsLiteral(result, SetMark::ElementOf) &&
                       HoldsLiteral(result, SetMark::Comma) && !IsIntervalNotation(result);

    // A value that holds for some values of the other letters only gets no
    // verdict the check can give: the line it came to is its condition.
    if (shown)
        problem->PostMessage(!holds             ? kCheckedSolutionNotValid
                             : onlyWhereItHolds ? kCheckNotApplicable
                                                : kCheckedSolutionValid);
    if (isSet) {
        const int count = CountCommas(result) + 1;
        const int index = problem->CheckCounter();
        if (!holds)
            RemoveInvalidSolution(scope, root, changed, true);
        if (index != 0) {
            if (index >= count) {
                if (shown)
                    problem->PostMessage(kAllSolutionsChecked);
                statementBuilt = true;
            } else {
                if (shown)
                    problem->PostMessage(kMoreSolutionsToCheck);
                problem->ClearCheckDone();
            }
        }
    } else {
        statementBuilt = true;
        if (!holds)
            RemoveInvalidSolution(scope, root, changed, false);
    }
    if (!holds)
        return;
    changed = true;
    Node_Object *statement = problem->ResultTree() ? problem->ResultTree()->CloneSubtree()
                                                   : new Value_Object(0.0, root->owner);
    WriteAnswer(context, root, statement);
}
