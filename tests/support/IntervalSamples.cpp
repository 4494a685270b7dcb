// The check of an inequality's answer by sample points inside and outside every interval it names.
#include "support/IntervalSamples.h"

#include "support/EqualityCheck.h"
#include "support/TreeText.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <algorithm>
#include <cmath>

namespace IntervalSamples {

namespace {

// The set symbols by name, however the literal keeps them.
QString Word(const Node_Object *node)
{
    // The empty text matches none of the words the callers compare with.
    if (!IsLiteral(node))
        return QString();
    const QString text = static_cast<const Literal_Object *>(node)->Text();
    if (text == QString(QChar(kEmptySetCode)))
        return QStringLiteral("null");
    if (text == QString(QChar(kUnionCode)))
        return QStringLiteral("union");
    if (text == QString(QChar(kInfinityCode)))
        return QStringLiteral("infinity");
    if (text == QLatin1String("R"))
        return QStringLiteral("real");
    // Other literals give their own string, so a name such as union passes through unchanged. The
    // cast is there because String() is not const.
    return const_cast<Node_Object *>(node)->String();
}

double Value(const Node_Object *node, const EqualityCheck::Point &others)
{
    // With a real infinity as an end, (-∞, 3) needs no special case: each finite value compares
    // greater than the low end.
    if (IsLiteral(node) && Word(node) == QLatin1String("infinity"))
        return node->sign == '-' ? -INFINITY : INFINITY;
    return EqualityCheck::EvaluateAt(node, others);
}

bool Compare(int type, double left, double right)
{
    // Compares exactly, without a tolerance. Truth settles sides that are equal up to rounding
    // before it comes here; the answer's bounds are compared as they stand.
    switch (type) {
    case NodeType::LessThan:
        return left < right;
    case NodeType::LessThanOrEqual:
        return left <= right;
    case NodeType::GreaterThan:
        return left > right;
    case NodeType::GreaterThanOrEqual:
        return left >= right;
    case NodeType::Equal:
        return left == right;
    default:
        return false;
    }
}

bool IsName(const Node_Object *node, const QString &name)
{
    // A negated letter is not the name, so an answer such as -x < 3 is not taken for a solved
    // form.
    return IsLiteral(node) && node->sign == '+' &&
           static_cast<const Literal_Object *>(node)->Text() == name;
}

int RelationContains(const Node_Object *relation, const QString &name, double value,
                     const EqualityCheck::Point &others)
{
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    // A double inequality is nested to the right: the outer node holds a and R1, its last child
    // holds x R2 b. For 1 < x <= 5 at 5, both 1 < 5 and 5 <= 5 are true, so the result is 1.
    if (IsRelation(right)) {
        // a R1 x R2 b
        if (!IsName(right->firstChild, name))
            return -1;
        return Compare(relation->type, Value(left, others), value) &&
               Compare(right->type, value, Value(right->lastChild, others));
    }
    if (IsName(left, name))
        return Compare(relation->type, value, Value(right, others));
    // The value takes the right-hand place, so the relation sign is used as written: 3 > x at 2
    // tests 3 > 2.
    if (IsName(right, name))
        return Compare(relation->type, Value(left, others), value);
    return -1;
}

int StatementContains(const Node_Object *statement, double value,
                      const EqualityCheck::Point &others)
{
    bool inSet = false;
    bool read = false;
    // Starts at the third child, behind the name and the element sign. Contains has checked both
    // and the count of three, so the two steps cannot meet a null.
    for (const Node_Object *item = statement->firstChild->next->next; item; item = item->next) {
        const QString word = Word(item);
        if (word == QLatin1String("union"))
            continue;
        if (word == QLatin1String("real")) {
            inSet = true;
            read = true;
            continue;
        }
        // The empty set adds no value but counts as read, so a lone ∅ gives 0 and not -1.
        if (word == QLatin1String("null")) {
            read = true;
            continue;
        }
        if (!IsParenthesis(item) || !item->firstChild)
            return -1;
        const auto *bracket = static_cast<const Par_Object *>(item);
        const Node_Object *content = item->firstChild;
        read = true;
        if (bracket->open == '{') {
            // Several entries stand in a product together with their commas; a single entry is the
            // content itself, and then the loop runs once. {1, 3} at 3 skips the comma and matches
            // the second entry.
            for (const Node_Object *entry = IsMultiply(content) ? content->firstChild : content;
                 entry; entry = IsMultiply(content) ? entry->next : nullptr) {
                if (!IsComma(entry) && Value(entry, others) == value)
                    inSet = true;
            }
            continue;
        }
        // An interval needs at least a low end, a separator and a high end; the ends are taken
        // from the first and last child.
        if (!IsMultiply(content) || content->childCount < 3)
            return -1;
        const double low = Value(content->firstChild, others);
        const double high = Value(content->lastChild, others);
        // Each end follows its own bracket, so half-open intervals work: [2, 5) contains 2 and
        // leaves out 5.
        const bool aboveLow = bracket->open == '[' ? value >= low : value > low;
        const bool belowHigh = bracket->close == ']' ? value <= high : value < high;
        // Parts are joined as a union: once one part contains the value, later ones cannot take it
        // out again.
        inSet = inSet || (aboveLow && belowHigh);
    }
    return read ? inSet : -1;
}

void CollectBounds(const Node_Object *node, std::vector<double> &bounds,
                   const EqualityCheck::Point &others)
{
    if (!node)
        return;
    // A fraction is taken whole and not descended into, so 1/3 gives one bound of about 0.333 and
    // not the bounds 1 and 3.
    if (IsType(node, NodeType::Value) || IsType(node, NodeType::Dive)) {
        const double value = Value(node, others);
        if (std::isfinite(value))
            bounds.push_back(value);
        return;
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectBounds(child, bounds, others);
}

// The relation's truth at the point: where a side is undefined it does
// not hold; sides equal up to rounding satisfy =, <= and >= only. Sides
// with the letter in an exponent compare relative to their size.
int Truth(int type, double left, double right, bool exponential)
{
    if (!std::isfinite(left) || !std::isfinite(right))
        return 0;
    // Comes before the exact comparison because rounding could decide that either way: 0.1 + 0.2
    // is slightly above 0.3 as a double, yet must not satisfy >.
    if (exponential ? EqualityCheck::SameSizedValue(left, right)
                    : EqualityCheck::SameValue(left, right))
        return type == NodeType::Equal || type == NodeType::LessThanOrEqual ||
               type == NodeType::GreaterThanOrEqual;
    return Compare(type, left, right);
}

int Holds(const Node_Object *problem, const QString &name, double value,
          const EqualityCheck::Point &others)
{
    EqualityCheck::Point point = others;
    // Replaces a value that others may already hold for the same letter.
    point.insert(name, value);
    if (IsType(problem, NodeType::Forest)) {
        // The lines of a problem's system must hold together, so the first that fails decides. In
        // an answer the rows are alternatives instead, see Contains.
        for (const Node_Object *line = problem->firstChild; line; line = line->next) {
            if (!Holds(line, name, value, others))
                return 0;
        }
        return 1;
    }
    if (!IsRelation(problem))
        return -1;
    const bool exponential = EqualityCheck::HasLetterInExponent(problem);
    // Undecided, so FailuresAt passes over the point instead of reporting it.
    if (exponential && EqualityCheck::HasPowerOutOfRange(problem, point))
        return -1;
    const Node_Object *inner = problem->lastChild;
    // A side too large for a double (2^(2x) at x = 1000) tells nothing.
    const auto overflows = [](double value) { return std::isinf(value); };
    if (IsRelation(inner)) {
        // a R1 b R2 c holds when both halves do.
        const double a = EqualityCheck::EvaluateAt(problem->firstChild, point);
        // The middle side belongs to both halves. For 1 < x + 1 < 3 at x = 2 the sides are 1, 3
        // and 3: the first half holds, the second fails on equal sides, and the result is 0.
        const double b = EqualityCheck::EvaluateAt(inner->firstChild, point);
        const double c = EqualityCheck::EvaluateAt(inner->lastChild, point);
        if (overflows(a) || overflows(b) || overflows(c))
            return -1;
        return Truth(problem->type, a, b, exponential) && Truth(inner->type, b, c, exponential);
    }
    const double left = EqualityCheck::EvaluateAt(problem->firstChild, point);
    const double right = EqualityCheck::EvaluateAt(inner, point);
    // An undefined side that evaluates to NaN is not caught here; it goes on to Truth, which
    // counts it as not holding.
    if (overflows(left) || overflows(right))
        return -1;
    return Truth(problem->type, left, right, exponential);
}

} // namespace

int Contains(const Node_Object *answer, const QString &name, double value,
             const EqualityCheck::Point &others)
{
    if (!answer)
        return -1;
    if (IsType(answer, NodeType::Forest)) {
        bool inSet = false;
        for (const Node_Object *row = answer->firstChild; row; row = row->next) {
            // One unreadable row makes the whole answer unreadable, even when an earlier row
            // already contained the value.
            const int contains = Contains(row, name, value, others);
            if (contains < 0)
                return -1;
            inSet = inSet || contains == 1;
        }
        return inSet;
    }
    if (IsRelation(answer))
        return RelationContains(answer, name, value, others);
    // StatementContains relies on these checks when it steps past the first two children.
    if (IsMultiply(answer) && answer->childCount >= 3 && IsName(answer->firstChild, name) &&
        IsElementOf(answer->firstChild->next))
        return StatementContains(answer, value, others);
    return -1;
}

std::vector<double> Bounds(const Node_Object *answer, const EqualityCheck::Point &others)
{
    std::vector<double> bounds;
    CollectBounds(answer, bounds, others);
    return bounds;
}

QStringList Failures(const Node_Object *problem, const Node_Object *answer, const QString &name)
{
    return FailuresAt(problem, answer, name, {}, {});
}

QStringList FailuresAt(const Node_Object *problem, const Node_Object *answer, const QString &name,
                       const std::vector<double> &extraPoints, const EqualityCheck::Point &others,
                       const std::function<bool(double)> &skip)
{
    std::vector<double> bounds = Bounds(answer, others);
    // Sorted so that neighbours in the list are neighbours on the number line, which the midpoints
    // below need.
    std::sort(bounds.begin(), bounds.end());
    // These fixed points still test an answer that names no bounds, such as R or ∅.
    std::vector<double> points{-1000.0, -7.25, 0.0, 7.25, 1000.0};
    for (size_t i = 0; i < bounds.size(); ++i) {
        // For the bounds 1 and 3 this adds 1, 0.5, 1.5, 0.9 and 1.1, then the midpoint 2, then the
        // same five places around 3. A bound named twice is sampled twice, so its failure can be
        // listed twice.
        for (double offset : {0.0, -0.5, 0.5, -0.1, 0.1})
            points.push_back(bounds[i] + offset);
        if (i + 1 < bounds.size())
            points.push_back((bounds[i] + bounds[i + 1]) / 2.0);
    }
    // A point that rounding cannot tell from a bound would test the
    // rounding, not the answer.
    for (double point : extraPoints) {
        if (std::none_of(bounds.begin(), bounds.end(),
                         [point](double bound) { return EqualityCheck::SameValue(point, bound); }))
            points.push_back(point);
    }
    QStringList failures;
    // Whether an answer can be read depends on its form and not on the value, so one probe at 0
    // settles it for the points below.
    if (Contains(answer, name, 0.0, others) < 0)
        return {QStringLiteral("not an answer: %1").arg(TreeText::Write(answer))};
    for (double point : points) {
        if (skip && skip(point))
            continue;
        // The same holds for a point that only rounding tells from a bound
        // (one unit in the last place above 1/3): the problem takes its
        // sides there for equal, the answer's ends compare as they stand.
        if (std::any_of(bounds.begin(), bounds.end(), [point](double bound) {
                // The bound itself stays in: there both sides are meant to be equal, which is what
                // tells < from <=.
                return point != bound && EqualityCheck::SameValue(point, bound);
            }))
            continue;
        const int holds = Holds(problem, name, point, others);
        if (holds < 0)
            continue;
        const int contains = Contains(answer, name, point, others);
        // Both are 0 or 1 here, as undecided points were passed over and an unreadable answer has
        // returned above. If x < 3 were answered with x <= 3, the point 3 would give holds 0 and
        // contains 1 and be listed.
        if (contains != holds)
            failures << QStringLiteral("%1 = %2: the problem %3, the answer %4")
                            .arg(name)
                            .arg(point)
                            .arg(holds ? QStringLiteral("holds") : QStringLiteral("fails"))
                            .arg(contains ? QStringLiteral("includes it")
                                          : QStringLiteral("leaves it out"));
    }
    return failures;
}

} // namespace IntervalSamples
