// The shared check that every recorded step is an equality, and the substitution check of solved
// answers.
#include "support/EqualityCheck.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "solve/RealValue.h"
#include "support/MatrixValue.h"
#include "support/TreeText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A copy of a tree on a scratch line, held in a bracket so that a change of
// the copy (variables replaced, angles converted) may replace its top; the
// copy goes with the holder.
class ScratchCopy
{
public:
    explicit ScratchCopy(const Node_Object *node)
        : scratch(0, 0, nullptr, nullptr, nullptr), holder(&scratch)
    {
        Node_Object *copy = node->CloneSubtree();
        copy->parent = copy->previous = copy->next = nullptr;
        Node_Object::SetOwnerRecursive(&scratch, copy);
        holder.type = NodeType::Parenthesis;
        Node_Object::InsertChildAfter(copy, &holder, nullptr);
    }
    ~ScratchCopy() { Node_Object::DeleteSubtree(holder.firstChild); }
    ScratchCopy(const ScratchCopy &) = delete;
    ScratchCopy &operator=(const ScratchCopy &) = delete;

    Node_Object *Top() const { return holder.firstChild; }

private:
    Tree_Object scratch;
    Node_Object holder;
};

constexpr int kPoints = 5;

// Each letter of node's tree that point gives a value, but kept, replaced
// by the number that number(letter) makes, with the sign it gives it.
template <typename MakeNumber>
void ReplaceLetters(Node_Object *node, const EqualityCheck::Point &point, const QString &kept,
                    const MakeNumber &number)
{
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *following = child->next;
        ReplaceLetters(child, point, kept, number);
        child = following;
    }
    if (!IsType(node, NodeType::Literal))
        return;
    const auto *literal = static_cast<const Literal_Object *>(node);
    if (literal->special || literal->constant || literal->text == kept ||
        !point.contains(literal->text))
        return;
    Value_Object *value = number(*literal);
    const char sign = value->sign;
    Node_Object::ReplaceBy(node, value, true);
    value->sign = sign;
}

// A quotient by zero or a power of zero to a negative exponent somewhere in
// node: the tree has no value there, even where double arithmetic carries
// the infinity on into a number (x/(x/2)^(-1) at 0 comes to 0/inf = 0).
bool DividesByZero(Node_Object *node, const QString &name, double value)
{
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (DividesByZero(child, name, value))
            return true;
    }
    if (node->childCount != 2)
        return false;
    if (IsDive(node))
        return node->lastChild->EvaluateSigned(name, value) == 0.0;
    if (IsType(node, NodeType::Power))
        return node->firstChild->EvaluateSigned(name, value) == 0.0 &&
               node->lastChild->EvaluateSigned(name, value) < 0.0;
    return false;
}

void ReplaceVariables(Node_Object *node, const EqualityCheck::Point &point, const QString &kept)
{
    ReplaceLetters(node, point, kept, [&point](const Literal_Object &letter) {
        const double value = point.value(letter.text);
        auto *number = new Value_Object(std::fabs(value), letter.owner);
        number->sign = (letter.sign == '-') != (value < 0) ? '-' : '+';
        return number;
    });
}

// Every sign of node's tree made '+' and every number taken by its size.
void MakeMagnitude(Node_Object *node);

// One copy of a tree for all the points of a rewrite: its letters but the
// points' first become numbers once, set to each point in turn, where
// ReplaceVariables would copy the tree for every point. Made positive
// first, it gives the sizes behind Magnitude.
class PointCopy
{
public:
    PointCopy(const Node_Object *top, const EqualityCheck::Point &first, bool positive)
        : copy(top), positive(positive), kept(first.firstKey())
    {
        if (positive)
            MakeMagnitude(copy.Top());
        PutInNumbers(copy.Top(), first);
    }

    // The tree's value at point, whose letters are those of the first.
    double ValueAt(const EqualityCheck::Point &point)
    {
        for (const Slot &slot : putIn) {
            const double value = point.value(slot.name);
            slot.number->value = std::fabs(value);
            slot.number->sign = !positive && (slot.sign == '-') != (value < 0) ? '-' : '+';
        }
        const double value = point.value(kept);
        return copy.Top()->EvaluateSigned(kept, positive ? std::fabs(value) : value);
    }

private:
    struct Slot
    {
        Value_Object *number;
        QString name;
        char sign; // the letter's own
    };

    // As ReplaceVariables, each number kept for the points to set.
    void PutInNumbers(Node_Object *node, const EqualityCheck::Point &point)
    {
        ReplaceLetters(node, point, kept, [this](const Literal_Object &letter) {
            auto *number = new Value_Object(0.0, letter.owner);
            putIn.push_back({number, letter.text, letter.sign});
            return number;
        });
    }

    ScratchCopy copy;
    const bool positive;
    const QString kept;
    std::vector<Slot> putIn;
};

// Every sign of node's tree made '+' and every number taken by its size.
void MakeMagnitude(Node_Object *node)
{
    for (Node_Object *child = node->firstChild; child; child = child->next)
        MakeMagnitude(child);
    node->sign = '+';
    if (node->type == NodeType::Value)
        static_cast<Value_Object *>(node)->value =
            std::fabs(static_cast<Value_Object *>(node)->value);
}

// The node times factor, in the node's place.
void ScaleInPlace(Node_Object *node, double factor)
{
    Tree_Object *line = node->owner;
    auto *product = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, line);
    Node_Object::ReplaceBy(node, product, false);
    product->sign = '+';
    node->parent = node->previous = node->next = nullptr;
    Node_Object::InsertChildAfter(node, product, nullptr);
    Node_Object::InsertChildAfter(new Value_Object(factor, line), product, node);
}

// Degrees made radians for the nodes' own evaluation: the argument of sin,
// cos and tan is scaled (pi inside it is 180), the result of an inverse is.
void DegreesToRadians(Node_Object *node, bool inTrig)
{
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *following = child->next;
        DegreesToRadians(child, inTrig || node->type == NodeType::Trig);
        child = following;
    }
    if (inTrig && IsType(node, NodeType::Literal) &&
        static_cast<Literal_Object *>(node)->text == QLatin1String("p")) {
        auto *number = new Value_Object(180.0, node->owner);
        const char sign = node->sign;
        Node_Object::ReplaceBy(node, number, true);
        number->sign = sign;
        return;
    }
    if (node->type != NodeType::Trig || !node->firstChild)
        return;
    if (static_cast<Trig_Object *>(node)->inverse)
        ScaleInPlace(node, 180.0 / M_PI);
    else
        ScaleInPlace(node->firstChild, M_PI / 180.0);
}

// The variables under an even root: the radical rules read them as
// positive (the square root of x^2 is x), so the tree is checked there.
// Other variables keep both signs.
void CollectEvenRootNames(const Node_Object *node, QStringList &names)
{
    if (IsType(node, NodeType::Root) && node->childCount == 2 &&
        IsType(node->lastChild, NodeType::Value) &&
        std::fmod(static_cast<const Value_Object *>(node->lastChild)->value, 2.0) == 0.0)
        Node_Object::CollectLiteralNames(node->firstChild, names);
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectEvenRootNames(child, names);
}

} // namespace

EqualityCheck::EqualityCheck(quint32 seed) : random(seed)
{
    record.observer = this;
}

EqualityCheck::~EqualityCheck() = default;

void EqualityCheck::Watch(Data &problem)
{
    problem.checks = &record;
}

double EqualityCheck::EvaluateAt(const Node_Object *node, const Point &point)
{
    if (!node)
        return std::nan("");
    const auto valueOf = [](Node_Object *tree, const QString &name, double value) {
        const double result = tree->EvaluateSigned(name, value);
        return std::isfinite(result) && DividesByZero(tree, name, value) ? std::nan("") : result;
    };
    if (point.size() <= 1) {
        const QString name = point.isEmpty() ? QString() : point.firstKey();
        return valueOf(const_cast<Node_Object *>(node), name, point.value(name));
    }
    // Several variables: all but the first become numbers on a copy.
    ScratchCopy copy(node);
    const QString kept = point.firstKey();
    ReplaceVariables(copy.Top(), point, kept);
    return valueOf(copy.Top(), kept, point.value(kept));
}

bool EqualityCheck::SameValue(double a, double b)
{
    const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= 1e-6 * scale;
}

bool EqualityCheck::HasLetterInExponent(const Node_Object *node)
{
    if (IsType(node, NodeType::Power) && node->childCount == 2) {
        QStringList names;
        Node_Object::CollectLiteralNames(node->lastChild, names);
        if (!names.isEmpty())
            return true;
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HasLetterInExponent(child))
            return true;
    }
    return false;
}

bool EqualityCheck::HasPowerOutOfRange(const Node_Object *node, const Point &point)
{
    if (IsType(node, NodeType::Power) && node->childCount == 2) {
        QStringList names;
        Node_Object::CollectLiteralNames(node->lastChild, names);
        if (!names.isEmpty()) {
            const double size = std::fabs(EvaluateAt(node, point));
            if (!std::isnan(size) && (size < 1e-5 || size > 1e5))
                return true;
        }
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HasPowerOutOfRange(child, point))
            return true;
    }
    return false;
}

bool EqualityCheck::SameSizedValue(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return SameValue(a, b);
    return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

QStringList EqualityCheck::EvenRootNames(const Node_Object *node)
{
    QStringList names;
    CollectEvenRootNames(node, names);
    return names;
}

int EqualityCheck::HoldsAt(const Node_Object *relation, const Point &point)
{
    if (!IsRelation(relation) || relation->childCount != 2)
        return -1;
    return HoldsBetween(relation->type, EvaluateAt(relation->firstChild, point),
                        EvaluateAt(relation->lastChild, point), [&] {
                            return std::max(Magnitude(relation->firstChild, point),
                                            Magnitude(relation->lastChild, point));
                        });
}

int EqualityCheck::HoldsBetween(int type, double left, double right,
                                const std::function<double()> &sidesMagnitude)
{
    if (!std::isfinite(left) || !std::isfinite(right))
        return -1;
    // Sides worked out from large terms that cancel keep those terms'
    // rounding, as the steps' own values do: where only that rounding
    // tells them apart, the point tells nothing of the relation.
    const bool equal = SameValue(left, right);
    if (!equal && std::fabs(left - right) <= 1e-10 * sidesMagnitude())
        return -1;
    switch (type) {
    case NodeType::Equal:
        return equal ? 1 : 0;
    case NodeType::LessThan:
    case NodeType::LessThanOrEqual:
        return equal ? -1 : left < right;
    case NodeType::GreaterThan:
    case NodeType::GreaterThanOrEqual:
        return equal ? -1 : left > right;
    default:
        return -1;
    }
}

std::vector<double> EqualityCheck::Measure(const Node_Object *top, const Point &point) const
{
    if (degrees && top && Node_Object::ContainsType(top, NodeType::Trig)) {
        ScratchCopy copy(top);
        DegreesToRadians(copy.Top(), false);
        return MeasureRadians(copy.Top(), point);
    }
    return MeasureRadians(top, point);
}

std::vector<double> EqualityCheck::MeasureRadians(const Node_Object *top, const Point &point)
{
    if (IsRelation(top)) {
        if (top->childCount != 2)
            return {std::nan("")};
        double left;
        double right;
        int holds;
        if (point.size() <= 1) {
            left = EvaluateAt(top->firstChild, point);
            right = EvaluateAt(top->lastChild, point);
            holds = HoldsBetween(top->type, left, right, [&] {
                return std::max(Magnitude(top->firstChild, point),
                                Magnitude(top->lastChild, point));
            });
        } else {
            // One copy with the other letters put in gives both sides'
            // values and then, made positive, their sizes (as EvaluateAt
            // and Magnitude work them out, each from copies of its own).
            ScratchCopy copy(top);
            const QString kept = point.firstKey();
            const double value = point.value(kept);
            ReplaceVariables(copy.Top(), point, kept);
            left = copy.Top()->firstChild->EvaluateSigned(kept, value);
            right = copy.Top()->lastChild->EvaluateSigned(kept, value);
            holds = HoldsBetween(top->type, left, right, [&] {
                MakeMagnitude(copy.Top());
                return std::max(SideMagnitude(top->firstChild, copy.Top()->firstChild, point),
                                SideMagnitude(top->lastChild, copy.Top()->lastChild, point));
            });
        }
        // Where a power with the letter in its exponent vanishes or
        // overflows (3^(6x) at x = -1000), 2·3^(6x) = 3^(6x) reads as 0 = 0:
        // the point tells nothing of the step.
        if (holds != -1 && HasLetterInExponent(top) && HasPowerOutOfRange(top, point))
            holds = -1;
        // Sides that agree only by the allowance near 0 (x^5 = 0 at
        // x = 0.02) tell nothing of a step: x = 0, the root of both sides,
        // is false there.
        if (holds == 1 && left != right && std::max(std::fabs(left), std::fabs(right)) < 1e-6)
            return {std::nan("")};
        return {holds < 0 ? std::nan("") : holds};
    }
    const MatrixValue value = MatrixValue::Of(top, point, &EqualityCheck::EvaluateAt);
    if (value.IsNumber())
        return value.entries;
    std::vector<double> measured{double(value.rows), double(value.columns)};
    measured.insert(measured.end(), value.entries.begin(), value.entries.end());
    return measured;
}

namespace {

bool AllFinite(const std::vector<double> &values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return !values.empty();
}

// Sums of large terms that cancel (a 19th power multiplied out) lose digits
// to double rounding in proportion to the terms' size, not the result's; a
// wrong term changes the value by far more than this allowance.
bool SameValues(const std::vector<double> &a, const std::vector<double> &b, double magnitude)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k) {
        if (!EqualityCheck::SameValue(a[k], b[k]) && !(std::fabs(a[k] - b[k]) <= 1e-10 * magnitude))
            return false;
    }
    return true;
}

// A step that keeps of an answer what lies in the problem's domain (x >= -1
// becoming x > 0 where the problem needs x > 0) drops values, as it must:
// only a value it adds is a fault.
bool KeepsDomain(const char *rule)
{
    return rule && (std::strcmp(rule, "ValueDomain") == 0 || std::strcmp(rule, "RootDomain") == 0);
}

bool DroppedOneValue(const std::vector<double> &before, const std::vector<double> &after)
{
    return before.size() == 1 && after.size() == 1 && before[0] == 1.0 && after[0] == 0.0;
}

QString Written(const std::vector<double> &values)
{
    if (values.size() == 1)
        return QString::number(values[0]);
    QStringList entries;
    for (size_t k = 2; k < values.size(); ++k)
        entries << QString::number(values[k]);
    return QStringLiteral("%1x%2 [%3]")
        .arg(values[0])
        .arg(values[1])
        .arg(entries.join(QLatin1Char(' ')));
}

} // namespace

double EqualityCheck::Magnitude(const Node_Object *top, const Point &point)
{
    return Magnitudes(top, {point}).front();
}

std::vector<double> EqualityCheck::Magnitudes(const Node_Object *top,
                                              const std::vector<Point> &points)
{
    std::vector<double> magnitudes(points.size(), 0.0);
    if (!top || IsRelation(top) || Node_Object::ContainsType(top, NodeType::Matrix))
        return magnitudes;
    // With one letter or none the copy made positive serves every point;
    // with more, each point's copy has its other letters put in first (a
    // number put in and then made positive is its size, as one put in for
    // the size is).
    std::unique_ptr<ScratchCopy> shared;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point &point = points[i];
        double size;
        if (point.size() <= 1) {
            if (!shared) {
                shared = std::make_unique<ScratchCopy>(top);
                MakeMagnitude(shared->Top());
            }
            const QString name = point.isEmpty() ? QString() : point.firstKey();
            size = shared->Top()->EvaluateSigned(name, std::fabs(point.value(name)));
        } else {
            ScratchCopy copy(top);
            const QString kept = point.firstKey();
            ReplaceVariables(copy.Top(), point, kept);
            MakeMagnitude(copy.Top());
            size = copy.Top()->EvaluateSigned(kept, std::fabs(point.value(kept)));
        }
        magnitudes[i] = WithRounding(top, point, size);
    }
    return magnitudes;
}

bool EqualityCheck::OnOneCopy(const Node_Object *top, int letters) const
{
    return letters > 1 && top && !IsRelation(top) && !MatrixValue::HoldsMatrix(top) &&
           !Node_Object::ContainsType(top, NodeType::Matrix) &&
           !(degrees && Node_Object::ContainsType(top, NodeType::Trig));
}

void EqualityCheck::ValuesAndMagnitudes(const Node_Object *top, const std::vector<Point> &points,
                                        std::vector<double> &values,
                                        std::vector<double> &magnitudes)
{
    values.clear();
    magnitudes.clear();
    if (points.empty())
        return;
    PointCopy plain(top, points.front(), false);
    PointCopy positive(top, points.front(), true);
    for (const Point &point : points) {
        values.push_back(plain.ValueAt(point));
        magnitudes.push_back(WithRounding(top, point, positive.ValueAt(point)));
    }
}

double EqualityCheck::SideMagnitude(const Node_Object *top, Node_Object *positive,
                                    const Point &point)
{
    if (!top || IsRelation(top) || Node_Object::ContainsType(top, NodeType::Matrix))
        return 0.0;
    const QString kept = point.firstKey();
    return WithRounding(top, point, positive->EvaluateSigned(kept, std::fabs(point.value(kept))));
}

double EqualityCheck::WithRounding(const Node_Object *top, const Point &point, double size)
{
    // A quotient or a root of a sum that cancels rounds as the sum's terms
    // do, grown by how near 0 the sum came, which signs made positive do
    // not show: the values' own reckoning of it, where the tree has one.
    double rounding = 0.0;
    QHash<QString, double> letters;
    for (auto it = point.constBegin(); it != point.constEnd(); ++it)
        letters.insert(it.key(), it.value());
    RealValueOf(const_cast<Node_Object *>(top), letters, &rounding);
    return std::max(std::isfinite(size) ? size : 0.0, std::isfinite(rounding) ? rounding : 0.0);
}

std::vector<bool> EqualityCheck::RadicandsCancel(const Node_Object *top,
                                                 const std::vector<Point> &points)
{
    std::vector<bool> cancels(points.size(), false);
    MarkCancellingRadicands(top, points, cancels);
    return cancels;
}

void EqualityCheck::MarkCancellingRadicands(const Node_Object *top,
                                            const std::vector<Point> &points,
                                            std::vector<bool> &cancels)
{
    if (!top || std::all_of(cancels.begin(), cancels.end(), [](bool cancel) { return cancel; }))
        return;
    const bool radical = IsType(top, NodeType::Root) ||
                         (IsType(top, NodeType::Power) && IsType(top->lastChild, NodeType::Dive));
    if (radical && top->firstChild) {
        const Node_Object *radicand = top->firstChild;
        std::vector<double> values;
        std::vector<double> sizes;
        if (!points.empty() && points.front().size() > 1 && !IsRelation(radicand) &&
            !Node_Object::ContainsType(radicand, NodeType::Matrix)) {
            ValuesAndMagnitudes(radicand, points, values, sizes);
        } else {
            sizes = Magnitudes(radicand, points);
            for (const Point &point : points)
                values.push_back(EvaluateAt(radicand, point));
        }
        for (size_t i = 0; i < points.size(); ++i) {
            if (std::isfinite(values[i]) && sizes[i] > 0.0 &&
                std::fabs(values[i]) <= 1e-9 * sizes[i])
                cancels[i] = true;
        }
    }
    for (const Node_Object *child = top->firstChild; child; child = child->next)
        MarkCancellingRadicands(child, points, cancels);
}

void EqualityCheck::BeforeRewrite(const Node_Object *top)
{
    Snapshot snapshot;
    // Writing the tree out costs more than all the sampling; a copy waits
    // for a failure to report.
    Node_Object *copy = top->CloneSubtree();
    copy->parent = copy->previous = copy->next = nullptr;
    snapshot.before = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, copy);
    QStringList names;
    Node_Object::CollectLiteralNames(top, names);
    const QStringList rooted = EvenRootNames(top);
    for (int i = 0; i < kPoints; ++i) {
        Point point;
        // Values away from the small integers, where rounding and poles of
        // school examples gather.
        for (const QString &name : names) {
            const double value = (random.bounded(600.0) - 300.0) / 97.0 + 0.013;
            point.insert(name, rooted.contains(name) ? std::fabs(value) : value);
        }
        snapshot.points.push_back(point);
    }
    // Where a radicand cancels, the point tells nothing (not compared).
    const std::vector<bool> cancels = RadicandsCancel(top, snapshot.points);
    if (OnOneCopy(top, snapshot.points.front().size())) {
        std::vector<double> values;
        ValuesAndMagnitudes(top, snapshot.points, values, snapshot.magnitudes);
        for (int i = 0; i < kPoints; ++i)
            snapshot.values.push_back({cancels[i] ? std::nan("") : values[i]});
    } else {
        for (int i = 0; i < kPoints; ++i) {
            snapshot.values.push_back(cancels[i] ? std::vector<double>{std::nan("")}
                                                 : Measure(top, snapshot.points[i]));
        }
        snapshot.magnitudes = Magnitudes(top, snapshot.points);
    }
    open.push_back(std::move(snapshot));
}

void EqualityCheck::AfterRewrite(const Node_Object *top, const char *rule, const Explanation *)
{
    if (open.empty())
        return;
    const Snapshot snapshot = std::move(open.back());
    open.pop_back();
    if (!top)
        return;
    bool compared = false;
    // Worked out for all points at the first point that needs them.
    std::vector<bool> cancels;
    std::vector<double> magnitudes;
    const bool oneCopy = !snapshot.points.empty() && OnOneCopy(top, snapshot.points.front().size());
    std::vector<double> values;
    if (oneCopy)
        ValuesAndMagnitudes(top, snapshot.points, values, magnitudes);
    for (size_t i = 0; i < snapshot.points.size(); ++i) {
        const std::vector<double> &before = snapshot.values[i];
        const std::vector<double> after =
            oneCopy ? std::vector<double>{values[i]} : Measure(top, snapshot.points[i]);
        if (!AllFinite(before) || !AllFinite(after))
            continue;
        if (cancels.empty())
            cancels = RadicandsCancel(top, snapshot.points);
        if (cancels[i])
            continue;
        compared = true;
        if (KeepsDomain(rule) && DroppedOneValue(before, after))
            continue;
        if (magnitudes.empty())
            magnitudes = Magnitudes(top, snapshot.points);
        const double magnitude = std::max(snapshot.magnitudes[i], magnitudes[i]);
        if (!SameValues(before, after, magnitude)) {
            failures << QStringLiteral("%1: %2 (%3) became %4 (%5)")
                            .arg(QLatin1String(rule ? rule : "?"),
                                 TreeText::Write(snapshot.before->root))
                            .arg(Written(before))
                            .arg(TreeText::Write(top))
                            .arg(Written(after));
            return;
        }
    }
    if (compared)
        ++stepsChecked;
}

namespace {

// The letters of node other than name, each once: the parameters that an
// answer such as x = (g + 8 ± √(g^2 + 16g + 12))/2 holds.
void CollectOtherLetters(const Node_Object *node, const QString &name, QStringList &letters)
{
    if (!node)
        return;
    if (IsType(node, NodeType::Literal)) {
        const auto *literal = static_cast<const Literal_Object *>(node);
        if (!literal->special && !literal->constant && literal->Text() != name &&
            !letters.contains(literal->Text()))
            letters << literal->Text();
        return;
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectOtherLetters(child, name, letters);
}

QStringList OtherLetters(const Node_Object *node, const QString &name)
{
    QStringList letters;
    CollectOtherLetters(node, name, letters);
    return letters;
}

// A root that holds parameters, put into the relation at several values of
// them: it must hold wherever both are real, and somewhere they are.
QStringList ParameterFailures(const Node_Object *relation, const QString &name,
                              const Node_Object *element, const QStringList &parameters)
{
    QStringList failures;
    bool decided = false;
    for (const double t : {1.0, 3.0, 10.0, -20.0}) {
        EqualityCheck::Point point;
        for (const QString &parameter : parameters)
            point.insert(parameter, t);
        const double value = EqualityCheck::EvaluateAt(element, point);
        if (std::isnan(value))
            continue;
        point.insert(name, value);
        const bool system = IsType(relation, NodeType::Forest);
        for (const Node_Object *line = system ? relation->firstChild : relation; line;
             line = system ? line->next : nullptr) {
            const int holds = EqualityCheck::HoldsAt(line, point);
            decided = decided || holds >= 0;
            if (holds == 0)
                failures << QStringLiteral("%1 does not hold for %2 = %3 where %4 = %5")
                                .arg(TreeText::Write(line), name, TreeText::Write(element),
                                     parameters.join(QLatin1Char(',')))
                                .arg(t);
        }
    }
    if (!decided)
        failures << QStringLiteral("%1 = %2 could not be put into the relation at any value of %3")
                        .arg(name, TreeText::Write(element), parameters.join(QLatin1Char(',')));
    return failures;
}

} // namespace

QString SetAnswerValues(const Node_Object *answer, std::vector<const Node_Object *> &values)
{
    if (!IsSetListAnswer(answer) || !IsType(answer->firstChild, NodeType::Literal))
        return QString();
    const Node_Object *list = answer->lastChild->firstChild;
    const bool several = IsCommaList(list);
    for (const Node_Object *element = several ? list->firstChild : list; element;
         element = several ? element->next : nullptr) {
        if (!IsComma(element))
            values.push_back(element);
    }
    return static_cast<const Literal_Object *>(answer->firstChild)->text;
}

QStringList SubstitutionFailures(const Node_Object *relation, const Node_Object *answer)
{
    QStringList failures;
    // x ∈ {a, b, ...}: each element on its own.
    std::vector<const Node_Object *> elements;
    const QString name = SetAnswerValues(answer, elements);
    if (!name.isEmpty()) {
        for (const Node_Object *element : elements) {
            const QStringList parameters = OtherLetters(element, name);
            if (!parameters.isEmpty()) {
                failures << ParameterFailures(relation, name, element, parameters);
                continue;
            }
            const EqualityCheck::Point point{{name, EqualityCheck::EvaluateAt(element, {})}};
            const bool system = IsType(relation, NodeType::Forest);
            for (const Node_Object *line = system ? relation->firstChild : relation; line;
                 line = system ? line->next : nullptr) {
                if (EqualityCheck::HoldsAt(line, point) != 1)
                    failures << QStringLiteral("%1 does not hold for %2 = %3")
                                    .arg(TreeText::Write(line), name, TreeText::Write(element));
            }
        }
        return failures;
    }
    // x = f(z), y = g(z), z ∈ R: the family at several values of the free
    // names.
    const auto freeName = [](const Node_Object *line) {
        const auto text = [](const Node_Object *node) {
            const QString written = TreeText::Write(node);
            return written.startsWith(QLatin1String("+Literal ")) ? written.mid(9) : QString();
        };
        const bool member = line->childCount == 3 &&
                            text(line->firstChild->next) == QLatin1String("belongsto") &&
                            (text(line->lastChild) == QLatin1String("R") ||
                             text(line->lastChild) == QLatin1String("real"));
        return member ? text(line->firstChild) : QString();
    };
    QStringList free;
    for (const Node_Object *line = IsType(answer, NodeType::Forest) ? answer->firstChild : nullptr;
         line; line = line->next) {
        if (!freeName(line).isEmpty())
            free << freeName(line);
    }
    if (!free.isEmpty()) {
        for (const double t : {-3.0, 0.5, 2.0, 7.0}) {
            EqualityCheck::Point point;
            for (const QString &name : free)
                point.insert(name, t);
            for (const Node_Object *line = answer->firstChild; line; line = line->next) {
                if (!freeName(line).isEmpty())
                    continue;
                if (!IsType(line, NodeType::Equal) ||
                    !IsType(line->firstChild, NodeType::Literal)) {
                    failures << QStringLiteral("not a solution: %1").arg(TreeText::Write(line));
                    return failures;
                }
                point.insert(static_cast<const Literal_Object *>(line->firstChild)->text,
                             EqualityCheck::EvaluateAt(line->lastChild, point));
            }
            const bool system = IsType(relation, NodeType::Forest);
            for (const Node_Object *line = system ? relation->firstChild : relation; line;
                 line = system ? line->next : nullptr) {
                if (EqualityCheck::HoldsAt(line, point) != 1)
                    failures << QStringLiteral("%1 does not hold for %2 = %3")
                                    .arg(TreeText::Write(line), free.join(QLatin1Char(',')))
                                    .arg(t);
            }
        }
        return failures;
    }
    // x = f(a): the value at several values of the other letters.
    if (IsType(answer, NodeType::Equal) && IsType(answer->firstChild, NodeType::Literal)) {
        const QString name = static_cast<const Literal_Object *>(answer->firstChild)->text;
        const QStringList parameters = OtherLetters(answer->lastChild, name);
        if (!parameters.isEmpty())
            return ParameterFailures(relation, name, answer->lastChild, parameters);
    }
    EqualityCheck::Point point;
    auto take = [&](const Node_Object *line) {
        if (!IsType(line, NodeType::Equal) || !IsType(line->firstChild, NodeType::Literal)) {
            failures << QStringLiteral("not a solution: %1").arg(TreeText::Write(line));
            return;
        }
        const QString name = static_cast<const Literal_Object *>(line->firstChild)->text;
        point.insert(name, EqualityCheck::EvaluateAt(line->lastChild, {}));
    };
    if (IsType(answer, NodeType::Forest)) {
        for (const Node_Object *line = answer->firstChild; line; line = line->next)
            take(line);
    } else {
        take(answer);
    }
    if (!failures.isEmpty())
        return failures;
    auto check = [&](const Node_Object *line) {
        if (EqualityCheck::HoldsAt(line, point) != 1)
            failures << QStringLiteral("%1 does not hold").arg(TreeText::Write(line));
    };
    if (IsType(relation, NodeType::Forest)) {
        for (const Node_Object *line = relation->firstChild; line; line = line->next)
            check(line);
    } else {
        check(relation);
    }
    return failures;
}
