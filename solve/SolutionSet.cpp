// The solution-set statement that ends solving a relation, and whether its values must be checked.
#include "solve/SolutionSet.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/texts/ExplanationCheckSolution.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "simplify/NodeValues.h"
#include "simplify/RadicalRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/ComplexValue.h"
#include "solve/EquationStages.h"
#include "solve/NodeTests.h"
#include "solve/RealValue.h"
#include "solve/RootDomain.h"
#include "solve/SolutionCheck.h"
#include "solve/SolveScope.h"
#include "solve/StatementVerdict.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr int kStatementStage = -10;
constexpr int kStatementLevel = 4;

void Append(Node_Object *child, Node_Object *parent)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
}

Node_Object *CopyFor(const Node_Object *node, Tree_Object *line)
{
    Node_Object *copy = node->CloneSubtree();
    Node_Object::SetOwnerRecursive(line, copy);
    return copy;
}

// x = v for one value; x ∈ {v1, v2, ...} for any other count.
Node_Object *ValueStatement(const QString &name, const std::vector<Node_Object *> &values,
                            Tree_Object *line)
{
    if (values.size() == 1) {
        Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
        Append(new Literal_Object(name, line, true), equation);
        Append(CopyFor(values.front(), line), equation);
        return equation;
    }
    Node_Object *list = NodeBuilder::Operator(NodeType::Multiply, line);
    for (Node_Object *value : values) {
        if (list->firstChild)
            Append(new Literal_Object(QStringLiteral("comma"), line, true), list);
        Append(CopyFor(value, line), list);
    }
    auto *braces = new Par_Object(2, line, false);
    Append(list, braces);
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    Append(new Literal_Object(name, line, true), product);
    Append(new Literal_Object(QStringLiteral("belongsto"), line, true), product);
    Append(braces, product);
    return product;
}

// The statement takes the relation's place as one recorded step.
void InstallStatement(SolveScope &scope, Node_Object *&relation, Node_Object *statement)
{
    RewriteStep step(*scope.context, relation, "SolutionSet", kStatementLevel);
    statement->stage = kStatementStage;
    relation = step.Replace(relation, statement, [](Explanation &text) {
        ExplanationInequality::EquationSolutionSet(text);
    });
}

bool IsTrigOfName(const Node_Object *node, const QString &names)
{
    return IsType(node, NodeType::Trig) && node->firstChild &&
           IsType(node->firstChild, NodeType::Literal) &&
           NameInCommaList(names, static_cast<const Literal_Object *>(node->firstChild)->Text());
}

// The variable on the left of a root line, numbered or not: the formula
// writes its two roots as x1 and x2.
bool IsRootOfName(const Node_Object *node, const QString &name)
{
    if (IsPlusLiteralNamed(node, name))
        return true;
    if (!IsType(node, NodeType::Literal) || node->sign != '+')
        return false;
    const auto *literal = static_cast<const Literal_Object *>(node);
    return !literal->subscript.isEmpty() && literal->head == name;
}

// One of names stands in the argument or the base of a logarithm of node:
// both must be positive, and the base other than 1.
bool VariableInLog(const StepContext *context, const QString &names, const Node_Object *node)
{
    if (!node)
        return false;
    if (IsLog(node) && (ContainsVariable(context, names, node->firstChild) ||
                        ContainsVariable(context, names, node->lastChild)))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (VariableInLog(context, names, child))
            return true;
    }
    return false;
}

// Whether a relation holds at one set of values of its letters.
enum class PointVerdict { Holds, Fails, NoValue, TooClose };

// The relation at the values of the letters given: NoValue where a side
// has no real value; Holds where its sides agree, to the rounding of their
// values or, worked out in extended precision, to the rounding of the
// large terms that cancel in them (a root's check that no rule denests);
// TooClose where a double's rounding of those terms could still tell them
// apart, which cannot tell a true relation from a false one there.
PointVerdict VerdictAt(Node_Object *relation, const QHash<QString, double> &letters)
{
    const RealValue left = PreciseRealValueOf(relation->firstChild, letters);
    const RealValue right = PreciseRealValueOf(relation->lastChild, letters);
    if (!std::isfinite(left.value) || !std::isfinite(right.value))
        return PointVerdict::NoValue;
    const double leftValue = static_cast<double>(left.value);
    const double rightValue = static_cast<double>(right.value);
    if (RelationHolds(relation->type, leftValue, rightValue))
        return PointVerdict::Holds;
    const long double size = std::max(left.size, right.size);
    // Extended precision keeps about 19 digits; what is left of a cancelled
    // root's check is some thousand times below this, a value that misses
    // (26 - 15√3 in |5√(x/2) - x/2| = 1/2) some hundred times above it.
    constexpr long double kCancelledDigits = 1e-17L;
    if (relation->type == NodeType::Equal && std::isfinite(size) &&
        std::fabs(left.value - right.value) <= kCancelledDigits * size)
        return PointVerdict::Holds;
    return RelationHolds(relation->type, leftValue, rightValue,
                         std::isfinite(size) ? static_cast<double>(size) : 0.0)
               ? PointVerdict::TooClose
               : PointVerdict::Fails;
}

// The letters that stand under an even root of node, or in the base of a
// power p/q with an even q: the steps read them as positive.
void CollectEvenRootLetters(const Node_Object *node, QStringList &names)
{
    const bool evenRoot = IsType(node, NodeType::Root) && node->childCount == 2 &&
                          IsEvenPositiveNumber(node->lastChild);
    const bool evenPower = IsPower(node) && node->childCount == 2 && IsDive(node->lastChild) &&
                           IsEvenPositiveNumber(node->lastChild->lastChild);
    if (evenRoot || evenPower) {
        Node_Object::CollectLiteralNames(node->firstChild, names);
        return;
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectEvenRootLetters(child, names);
}

// A substituted value whose relation no rule brings to 0 = 0 holds all the
// same when the values of its sides agree: √(2(3 − √5)) = √5 − 1 is a
// true statement the rules cannot denest. Only real numbers are judged. A
// relation that still holds other letters (the answer was x = 2y^2) holds
// when it does at every value tried for them, of both signs except for a
// letter under an even root, which the steps read as positive; a value of
// them at which only the rounding of cancelling terms could tell is passed
// over.
bool HoldsByValue(Node_Object *relation)
{
    if (!relation || relation->Category() != NodeCategory::Relation || relation->childCount != 2 ||
        ContainsImaginaryUnit(relation))
        return false;
    QStringList names;
    Node_Object::CollectLiteralNames(relation, names);
    QStringList positive;
    CollectEvenRootLetters(relation, positive);
    const int tries = names.isEmpty() ? 1 : 4;
    bool held = false;
    for (int t = 0; t < tries; ++t) {
        QHash<QString, double> letters;
        for (int k = 0; k < names.size(); ++k) {
            const bool negative = t % 2 == 1 && !positive.contains(names.at(k));
            const double size = 0.7 + 1.3 * t + 0.37 * k;
            letters.insert(names.at(k), negative ? -size : size);
        }
        switch (VerdictAt(relation, letters)) {
        case PointVerdict::Holds:
            held = true;
            break;
        case PointVerdict::Fails:
        case PointVerdict::NoValue:
            return false;
        case PointVerdict::TooClose:
            break;
        }
    }
    return held;
}

// Where a relation of one other letter holds along the real line.
enum class LetterVerdict { Undecided, Nowhere, Somewhere, Everywhere };

// A substituted value whose relation keeps one other letter, and that no
// rule decides, holds for the values of that letter where the relation
// does: x = y - 1/2 in |y - x/2| = (x + 1)/2 comes to |2y + 1| = 2y + 1,
// true for y >= -1/2. The relation is valued along the real line at points
// no school root falls on, so one that holds at a single value of the
// letter (4y = 1) counts as holding nowhere; points where its sides have no
// real value, or where only the rounding of cancelling terms could tell
// (far out, a^5 is 10^15), are passed over.
LetterVerdict VerdictOverOtherLetter(Node_Object *relation)
{
    if (!relation || relation->Category() != NodeCategory::Relation || relation->childCount != 2 ||
        ContainsImaginaryUnit(relation))
        return LetterVerdict::Undecided;
    QStringList letters;
    Node_Object::CollectLiteralNames(relation, letters);
    if (letters.size() != 1)
        return LetterVerdict::Undecided;
    const QString &letter = letters.front();
    std::vector<double> points;
    for (int k = -134; k <= 134; ++k)
        points.push_back(0.0917 * k + 0.00731);
    for (double far : {50.3, 200.7, 1000.3}) {
        points.push_back(far);
        points.push_back(-far);
    }
    int defined = 0;
    int holding = 0;
    for (double t : points) {
        const PointVerdict verdict = VerdictAt(relation, {{letter, t}});
        if (verdict == PointVerdict::NoValue || verdict == PointVerdict::TooClose)
            continue;
        ++defined;
        if (verdict == PointVerdict::Holds)
            ++holding;
    }
    if (defined == 0)
        return LetterVerdict::Undecided;
    if (holding == 0)
        return LetterVerdict::Nowhere;
    return holding == defined ? LetterVerdict::Everywhere : LetterVerdict::Somewhere;
}

// One of names stands in the base of a power of node with a negative
// exponent: x^(-1) is 1/x, a denominator the product rules may cancel
// (x^2·x^(-1) = x) while 0 stays outside the problem's domain.
bool VariableInNegativePowerBase(const StepContext *context, const QString &names,
                                 const Node_Object *node)
{
    if (!node)
        return false;
    if (IsPower(node) && node->childCount == 2 && Node_Object::IsConstant(node->lastChild, false) &&
        Node_Object::NumericValue(node->lastChild) < 0.0 &&
        ContainsVariable(context, names, node->firstChild))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (VariableInNegativePowerBase(context, names, child))
            return true;
    }
    return false;
}

// Whether two values of a substituted problem's sides differ by more than
// their rounding could make them.
bool ValuesDiffer(std::complex<double> left, std::complex<double> right)
{
    if (!std::isfinite(left.real()) || !std::isfinite(left.imag()) ||
        !std::isfinite(right.real()) || !std::isfinite(right.imag()))
        return false;
    const double scale = std::max({1.0, std::abs(left), std::abs(right)});
    return std::abs(left - right) > 1e-7 * scale;
}

// The first imaginary unit of node, or null.
Node_Object *FirstImaginaryUnit(Node_Object *node)
{
    if (!node || IsImaginaryUnit(node))
        return node;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (Node_Object *unit = FirstImaginaryUnit(child))
            return unit;
    }
    return nullptr;
}

// A side's value as the line shows it in a check's verdict, to four
// decimals: a + b·i, the unit copied from unit.
Node_Object *ShownValue(std::complex<double> value, Node_Object *unit, Tree_Object *line)
{
    const auto rounded = [](double part) { return std::round(part * 1e4) / 1e4; };
    const double real = rounded(value.real());
    const double imaginary = rounded(value.imag());
    if (imaginary == 0.0 || !unit)
        return NewSignedValue(line, real);
    Node_Object *copy = unit->CloneSubtree();
    Node_Object::SetOwnerRecursive(line, copy);
    copy->sign = '+';
    Node_Object *term =
        std::fabs(imaginary) == 1.0 ? copy : NumberTimes(std::fabs(imaginary), copy);
    term->sign = imaginary < 0.0 ? '-' : '+';
    if (real == 0.0)
        return term;
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    Append(NewSignedValue(line, real), sum);
    Append(term, sum);
    return sum;
}

// The values of the problem's sides at the value of a root, when they
// differ: the root does not solve the problem.
bool RootFails(Node_Object *problem, Node_Object *value, const QString &name,
               std::complex<double> &left, std::complex<double> &right)
{
    if (!IsType(problem, NodeType::Equal) || problem->childCount != 2)
        return false;
    const std::complex<double> at = ComplexValueOf(value, QString(), 0.0);
    if (!std::isfinite(at.real()) || !std::isfinite(at.imag()))
        return false;
    if (!ContainsImaginaryUnit(value)) {
        // A real root is judged in real numbers where the problem has a
        // real value there, as the check by substitution judges it.
        switch (VerdictAt(problem, {{name, at.real()}})) {
        case PointVerdict::Holds:
        case PointVerdict::TooClose:
            return false;
        case PointVerdict::Fails:
            left = RealValueOf(problem->firstChild, {{name, at.real()}});
            right = RealValueOf(problem->lastChild, {{name, at.real()}});
            return true;
        case PointVerdict::NoValue:
            break;
        }
    }
    left = ComplexValueOf(problem->firstChild, name, at);
    right = ComplexValueOf(problem->lastChild, name, at);
    return ValuesDiffer(left, right);
}

// An answer with non-real roots is not checked by substitution, which
// cannot work out the non-real ones; its roots are put into the problem
// before the answer is written, and one that does not solve it is dropped,
// with the reason: x = 0 of x^5 = -x·x/(2x) beside the four roots of
// x^4 = -1/2, where the problem has no value, or the roots (9 + √17)/8 and
// (-7 ± √15·i)/8 that squaring (2x + √x)^4 = 16 brought in, where its
// sides differ. Where no root is left, the answer is that there is none.
void DropRootsThatFail(SolveScope &scope, Node_Object *roots, const QString &name)
{
    StepContext *context = scope.context;
    const Tree_Object *first = context->problem->FirstLine();
    if (!first || context->markerSeen || !ContainsImaginaryUnit(roots) ||
        ContainsImaginaryUnit(first->root))
        return;
    Tree_Object *line = roots->owner;
    for (Node_Object *root = roots->firstChild; root;) {
        Node_Object *following = root->next;
        if (root->Category() != NodeCategory::Relation || !IsRootOfName(root->firstChild, name) ||
            !root->lastChild) {
            root = following;
            continue;
        }
        if (IsNumericTree(root->lastChild, true) &&
            ValueOutsideDomain(first->root, root->lastChild, name) && roots->childCount > 1) {
            const OwnedNode value = Owned(DetachedCopy(root->lastChild));
            RewriteStep step(*context, roots, "CheckOutsideDomain", kStatementLevel);
            RemoveSubtree(root);
            step.Record(roots, [&value](Explanation &text) {
                ExplanationCheckSolution::OutsideDomain(text, value.get(), false);
            });
            root = following;
            continue;
        }
        std::complex<double> left;
        std::complex<double> right;
        if (RootFails(first->root, root->lastChild, name, left, right)) {
            const OwnedNode value = Owned(DetachedCopy(root->lastChild));
            Node_Object *unit = FirstImaginaryUnit(value.get());
            const OwnedNode sides = Owned(NodeBuilder::Relation(NodeType::Equal, line));
            Append(ShownValue(left, unit, line), sides.get());
            Append(ShownValue(right, unit, line), sides.get());
            RewriteStep step(*context, roots, "CheckSidesNotEqual", kStatementLevel);
            RemoveSubtree(root);
            step.Record(roots, [&value, &sides](Explanation &text) {
                ExplanationCheckSolution::SidesNotEqual(text, value.get(), sides.get());
            });
        }
        root = following;
    }
}

// Without complex numbers a root that holds an even root of a negative
// number, (1 + √(-7))/2 of the factor x^2 - x + 2 that the quadratic
// formula solved, is no real number: it is dropped from the answer, with
// the reason. Where no root is left, the answer is that there is none.
// earlier: the message the solving step stopped with before the set.
void DropNonRealRoots(SolveScope &scope, Node_Object *roots, const QString &name,
                      RuleOutcome &earlier)
{
    StepContext *context = scope.context;
    const Tree_Object *first = context->problem->FirstLine();
    if (!first || context->markerSeen || PackageFlag("type/Literal/Im") ||
        !HoldsNonRealRadical(roots) || HoldsNonRealRadical(first->root))
        return;
    bool dropped = false;
    for (Node_Object *root = roots->firstChild; root;) {
        Node_Object *following = root->next;
        if (root->Category() == NodeCategory::Relation && IsRootOfName(root->firstChild, name) &&
            HoldsNonRealRadical(root->lastChild)) {
            dropped = true;
            const OwnedNode value = Owned(DetachedCopy(root->lastChild));
            RewriteStep step(*context, roots, "RejectNonRealRoot", kStatementLevel);
            RemoveSubtree(root);
            step.Record(roots, [&value](Explanation &text) {
                ExplanationCheckSolution::EvenRootOfNegative(text, value.get());
            });
        }
        root = following;
    }
    // The answer is whole in real numbers: the radical's message, which
    // says that it cannot go on, no longer stands.
    const int pending = context->problem->PendingAfter(earlier);
    if (dropped && pending == kComplexNumbersOff) {
        earlier = {};
        context->problem->ClearMessage();
    }
}

// Without complex numbers, a line that is an even power of the variable
// equal to a negative number (x^2 = -4, a case of x·|x| = 4) has no root:
// the answer is that of the other lines.
bool HasNoRealRoot(const StepContext *context, const Node_Object *line, const QString &names)
{
    if (PackageFlag("type/Literal/Im") || !IsType(line, NodeType::Equal) || line->childCount != 2)
        return false;
    const Node_Object *power = line->firstChild;
    const Node_Object *right = line->lastChild;
    if (!IsPower(power) || power->sign != '+' || power->childCount != 2 ||
        !IsEvenPositiveNumber(power->lastChild) ||
        !ContainsVariable(context, names, power->firstChild) ||
        ContainsVariable(context, names, power->lastChild) || !IsNumericTree(right, true))
        return false;
    const double value = const_cast<Node_Object *>(right)->EvaluateSigned(QString(), 0.0);
    return std::isfinite(value) && value < 0.0;
}

// Those lines leave the lines of roots, each with its reason; the message
// that the root could not be taken no longer stands.
void DropLinesWithoutRealRoot(SolveScope &scope, Node_Object *roots, const QString &names,
                              RuleOutcome &earlier)
{
    StepContext *context = scope.context;
    if (context->markerSeen)
        return;
    bool dropped = false;
    for (Node_Object *line = roots->firstChild; line;) {
        Node_Object *following = line->next;
        if (HasNoRealRoot(context, line, names)) {
            dropped = true;
            const OwnedNode shown = Owned(DetachedCopy(line));
            RewriteStep step(*context, roots, "RejectNonRealCase", kStatementLevel);
            RemoveSubtree(line);
            step.Record(roots, [&shown](Explanation &text) {
                ExplanationCheckSolution::EvenPowerOfNegative(text, shown.get());
            });
        }
        line = following;
    }
    const int pending = context->problem->PendingAfter(earlier);
    if (dropped && pending == kComplexNumbersOff) {
        earlier = {};
        context->problem->ClearMessage();
    }
}

} // namespace

RuleOutcome BuildSolutionSet(SolveScope &scope, const QString &names, Node_Object *&relation,
                             RuleOutcome &earlier)
{
    if (names.isEmpty() || !relation)
        return {};
    // Whether the set, or the verdict on the relation, was written in the
    // relation's place.
    bool changed = false;
    StepContext *context = scope.context;
    Data *problem = context->problem;
    Tree_Object *line = relation->owner;
    const bool inSystem = IsType(relation->parent, NodeType::Forest);
    bool setBuilt = false; // x ∈ R or x ∈ ∅ written, or reported by the verdict
    RuleOutcome verdict;   // on the relation the check produced
    // The message pending once the step ends, as far as the step has come.
    const int pending = problem->PendingAfter(earlier);

    if (IsType(relation, NodeType::Forest)) {
        // A line the solver could not bring to x = v still holds roots: a
        // set built from the other lines would lose them. The solving ends
        // there, and says why (x = 0 beside an octic that no method here
        // solves), unless a switched-off feature has said so already.
        for (const Node_Object *root = relation->firstChild; root; root = root->next) {
            if (root->Category() == NodeCategory::Relation && !root->scratchMark &&
                !IsRootOfName(root->firstChild, names) && ContainsVariable(context, names, root) &&
                !HasNoRealRoot(context, root, names)) {
                if (!context->markerSeen && pending == kNoMessage)
                    return RuleOutcome::Stop(kCannotSolveEquationType);
                return {};
            }
        }
        DropLinesWithoutRealRoot(scope, relation, names, earlier);
        DropNonRealRoots(scope, relation, names, earlier);
        DropRootsThatFail(scope, relation, names);
        // Root lines x = v of one name: their distinct values.
        std::vector<Node_Object *> values;
        for (Node_Object *root = relation->firstChild; root; root = root->next) {
            if (root->Category() != NodeCategory::Relation ||
                !IsRootOfName(root->firstChild, names) || !root->lastChild)
                continue;
            const bool known = std::any_of(values.begin(), values.end(), [root](Node_Object *v) {
                return EqualTrees(v, root->lastChild);
            });
            if (!known)
                values.push_back(root->lastChild);
        }
        if (values.empty()) {
            // Every root was dropped: none solves the problem.
            InstallStatement(scope, relation, NewSetStatement(names, QStringLiteral("null"), line));
            setBuilt = true;
            scope.result = SolveEnd::NoSolution;
        } else {
            InstallStatement(scope, relation, ValueStatement(names, values, line));
            scope.result = SolveEnd::StatementBuilt;
        }
        changed = true;
    } else if ((IsPlusLiteralNamed(relation->firstChild, names) &&
                !ContainsVariable(context, names, relation->lastChild)) ||
               (IsPlusLiteralNamed(relation->lastChild, names) &&
                !ContainsVariable(context, names, relation->firstChild)) ||
               scope.result != SolveEnd::Solving) {
        // x = v with no x in v: x still on the other side is no answer.
        if (!inSystem && context->markerSeen) {
            // The relation that the check produced.
            scope.result = SolveEnd::StatementBuilt;
            verdict = RuleOutcome::Stop(IsEmptySetAnswer(relation) ? kOriginalSolutionNotValid
                                                                   : kOriginalSolutionValid);
        }
    } else if (IsTrigOfName(relation->firstChild, names) &&
               !ContainsVariable(context, names, relation->lastChild)) {
        return {};
    } else if (IsZeroOrZeroSum(relation->firstChild) && IsZeroOrZeroSum(relation->lastChild)) {
        scope.result = SolveEnd::EveryValueSolves;
        if (context->markerSeen) {
            ReportCheckVerdict(scope, relation, true, changed, setBuilt);
        } else {
            InstallStatement(scope, relation, NewSetStatement(names, QStringLiteral("real"), line));
            changed = true;
            setBuilt = true;
            // (√x)^2 = x holds only where √x is real: x ∈ R becomes x >= 0.
            if (!inSystem)
                CutAnswerToRootDomain(scope, relation, names);
        }
    } else if (context->markerSeen && !ContainsVariable(context, names, relation) &&
               HoldsByValue(relation)) {
        scope.result = SolveEnd::EveryValueSolves;
        ReportCheckVerdict(scope, relation, true, changed, setBuilt);
    } else if (const LetterVerdict overLetter = context->markerSeen
                                                    ? VerdictOverOtherLetter(relation)
                                                    : LetterVerdict::Undecided;
               overLetter == LetterVerdict::Everywhere || overLetter == LetterVerdict::Somewhere) {
        // Somewhere: the value stays, with the line it came to as its
        // condition.
        scope.result = SolveEnd::EveryValueSolves;
        ReportCheckVerdict(scope, relation, true, changed, setBuilt,
                           overLetter == LetterVerdict::Somewhere);
    } else {
        scope.result = SolveEnd::NoSolution;
        if (context->markerSeen) {
            ReportCheckVerdict(scope, relation, false, changed, setBuilt);
            relation->stage = kStatementStage;
            if (!changed)
                return {};
        } else if (!inSystem && !BothValues(relation->firstChild, relation->lastChild)) {
            // A feature that is switched off says so itself, as does a
            // power that has no value (0^0) and an absolute value under a
            // power, which its path refused.
            if (pending != kQuadraticSolvingOff && pending != kComplexNumbersOff &&
                pending != kZeroToNonPositivePower && pending != kCannotSolveInequality)
                return RuleOutcome::Stop(kCannotSolveEquationType);
            return {};
        } else {
            InstallStatement(scope, relation, NewSetStatement(names, QStringLiteral("null"), line));
            changed = true;
            setBuilt = true;
        }
    }

    // The result kept for the check, and check mode.
    if (!context->markerSeen) {
        if (changed) {
            Node_Object *copy = relation->CloneSubtree();
            problem->SetResultTree(copy, true);
        } else if (const Tree_Object *last = problem->LastLine()) {
            problem->SetResultTree(last->root->CloneSubtree(), true);
        }
    }
    if (problem->ResultTree() && relation->owner)
        relation->owner->stepLevel = std::max(relation->owner->stepLevel, kStatementLevel);
    problem->EnterCheck();
    if (!inSystem && problem->ResultTree() && !setBuilt && context->explain &&
        AnswerAwaitsItsCheck(scope, relation))
        problem->LeaveCheck();
    return verdict.Changed(changed);
}

bool IsEveryRealAnswer(const Node_Object *node)
{
    // The set of reals is the symbol literal made from "real", shown as R.
    const Node_Object *set = node ? node->lastChild : nullptr;
    return IsType(node, NodeType::Multiply) && node->childCount == 3 &&
           IsElementOf(set->previous) && LiteralShows(set, QStringLiteral("R")) &&
           static_cast<const Literal_Object *>(set)->special;
}

bool AnswerAwaitsItsCheck(SolveScope &scope, Node_Object *statement)
{
    if (!statement || IsType(statement, NodeType::Forest) || IsEmptySetAnswer(statement) ||
        IsEveryRealAnswer(statement))
        return false;
    return NeedsSolutionCheck(scope, statement) || IsSingleAbsEquation(scope) ||
           AbsCasesHoldOtherLetter(scope, statement);
}

void EndSolvingWith(SolveScope &scope, Node_Object *statement)
{
    if (!statement || statement->parent)
        return;
    Data *problem = scope.context->problem;
    problem->SetResultTree(statement->CloneSubtree(), true);
    problem->EnterCheck();
}

Node_Object *NewSetStatement(const QString &name, const QString &set, Tree_Object *line)
{
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    Append(new Literal_Object(name, line, true), product);
    Append(new Literal_Object(QStringLiteral("belongsto"), line, true), product);
    Append(new Literal_Object(set, line, true), product);
    return product;
}

bool NeedsSolutionCheck(SolveScope &scope, Node_Object *statement)
{
    Data *problem = scope.context->problem;
    const Tree_Object *first = problem->FirstLine();
    if (!first || !first->root)
        return false;
    const QString name = problem->SolveFor();
    VariableLocation location;
    LocateVariable(scope.context, name, first->root, location);
    if (!location.found || ContainsImaginaryUnit(statement))
        return false;
    // A logarithm takes only positive arguments and bases: a value that
    // makes one zero or negative (or a base 1) solves the equation it was
    // rewritten into, not the problem.
    if (!location.underRadical && !location.inDenominator)
        return VariableInLog(scope.context, name, first->root) ||
               VariableInNegativePowerBase(scope.context, name, first->root);
    // A value holding another letter is checked too: x = 0 in
    // y·√(x/2)/x = 1/2 makes a denominator zero whatever y is, and the
    // check's verdict tries values for the letter where no rule brings the
    // relation to 0 = 0.
    return true;
}
