// Relations solved by Simplify all as a new worksheet solves them, their answers checked by numbers
// on a grid of the real line, for the relation property test and its fuzz target.
#include "support/RelationCheck.h"

#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/SolutionParameters.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "support/AnswerText.h"
#include "support/IntervalSamples.h"
#include "support/TreeText.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace RelationCheck {

namespace {

// A found root names no answer value when it lies farther than this
// (relative) from every one; the answer's values are checked exactly on
// their own, so the match may be loose enough for flat roots.
constexpr double kMatch = 1e-3;
// The difference of the sides at a root refined by bisection, at an edge of
// the domain, and at the least value between grid points, relative to the
// sides' size.
constexpr double kCrossing = 1e-6;
constexpr double kTouching = 1e-9;
// Failures reported of one kind at most.
constexpr int kMostReported = 3;

bool IsNamed(const Node_Object *node, const QString &name)
{
    return IsLiteral(node) && node->sign == '+' &&
           static_cast<const Literal_Object *>(node)->text == name;
}

bool Mentions(const Node_Object *node, const QString &name)
{
    QStringList names;
    Node_Object::CollectLiteralNames(node, names);
    return names.contains(name);
}

bool HasImaginaryUnit(const Node_Object *node)
{
    if (IsLiteral(node)) {
        const auto *literal = static_cast<const Literal_Object *>(node);
        if (literal->constant && literal->text == QLatin1String("i"))
            return true;
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (HasImaginaryUnit(child))
            return true;
    }
    return false;
}

bool IsSolvedRow(const Node_Object *row, const QString &name)
{
    if (IsRelation(row)) {
        const Node_Object *left = row->firstChild;
        const Node_Object *right = row->lastChild;
        if (IsRelation(right))
            return IsNamed(right->firstChild, name) && !Mentions(left, name) &&
                   !Mentions(right->lastChild, name);
        return (IsNamed(left, name) && !Mentions(right, name)) ||
               (IsNamed(right, name) && !Mentions(left, name) && !IsType(row, NodeType::Equal));
    }
    if (IsMultiply(row) && row->childCount >= 3 && IsNamed(row->firstChild, name) &&
        IsElementOf(row->firstChild->next)) {
        for (const Node_Object *part = row->firstChild->next->next; part; part = part->next) {
            if (Mentions(part, name))
                return false;
        }
        return true;
    }
    return false;
}

// The letters in the base of a power with a fraction for its exponent: the
// program's own evaluation gives (-1)^(2/3) no value, where the rules read
// y^(2/3) as the cube root of y^2, real for every y; the check takes them
// positive, as it takes the letters under an even root.
void CollectFractionPowerNames(const Node_Object *node, QStringList &names)
{
    if (IsType(node, NodeType::Power) && node->childCount == 2 &&
        IsType(node->lastChild, NodeType::Dive))
        Node_Object::CollectLiteralNames(node->firstChild, names);
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectFractionPowerNames(child, names);
}

// The values a root list names, each by its node.
std::vector<const Node_Object *> ListedValues(const Node_Object *answer)
{
    std::vector<const Node_Object *> values;
    if (IsType(answer, NodeType::Forest)) {
        for (const Node_Object *row = answer->firstChild; row; row = row->next) {
            const auto more = ListedValues(row);
            values.insert(values.end(), more.begin(), more.end());
        }
    } else if (IsType(answer, NodeType::Equal)) {
        values.push_back(answer->lastChild);
    } else if (IsSetListAnswer(answer)) {
        const Node_Object *list = answer->lastChild->firstChild;
        const bool several = IsCommaList(list);
        for (const Node_Object *element = several ? list->firstChild : list; element;
             element = several ? element->next : nullptr) {
            if (!IsComma(element))
                values.push_back(element);
        }
    }
    return values;
}

// The problem's sides as numbers along the real line.
class Sides
{
public:
    Sides(const Node_Object *problem, const QString &name, const Point &others)
        : problem(problem), name(name), point(others),
          exponential(EqualityCheck::HasLetterInExponent(problem))
    {
    }

    // Whether the point tells nothing of the relation: a power with the
    // letter in its exponent is too small or too large there for a double.
    bool TellsNothingAt(double t)
    {
        if (!exponential)
            return false;
        point.insert(name, t);
        return EqualityCheck::HasPowerOutOfRange(problem, point);
    }

    // false where a side is undefined.
    bool At(double t, double &difference, double &scale)
    {
        point.insert(name, t);
        const double left = EqualityCheck::EvaluateAt(problem->firstChild, point);
        const double right = EqualityCheck::EvaluateAt(problem->lastChild, point);
        if (!std::isfinite(left) || !std::isfinite(right))
            return false;
        difference = left - right;
        // Powers with the letter in the exponent tend to 0 far out, where
        // any two of them differ by less than an allowance taken near 1:
        // there two sides that are both nonzero are measured by their own
        // size.
        if (exponential && left != 0.0 && right != 0.0)
            scale = std::max(std::fabs(left), std::fabs(right));
        else
            scale = std::max({1.0, std::fabs(left), std::fabs(right)});
        return true;
    }

private:
    const Node_Object *problem;
    QString name;
    Point point;
    bool exponential;
};

// Fine near 0, where school roots lie, coarser out to ±1000.
std::vector<double> RootGrid()
{
    std::vector<double> grid;
    for (int k = -1000; k <= 1000; ++k)
        grid.push_back(k / 100.0);
    for (int k = 41; k <= 400; ++k) {
        grid.push_back(k / 4.0);
        grid.push_back(-k / 4.0);
    }
    for (int k = 21; k <= 200; ++k) {
        grid.push_back(k * 5.0);
        grid.push_back(-k * 5.0);
    }
    std::sort(grid.begin(), grid.end());
    return grid;
}

struct Sample
{
    double t;
    bool defined;
    double difference;
    double scale;
};

// The root between low and high, where the difference changes sign; NaN
// when bisection meets an undefined point or the change is a jump.
double Crossing(Sides &sides, Sample low, Sample high)
{
    for (int i = 0; i < 80 && high.t - low.t > 0.0; ++i) {
        Sample middle{(low.t + high.t) / 2.0, false, 0.0, 1.0};
        if (middle.t <= low.t || middle.t >= high.t)
            break;
        if (!sides.At(middle.t, middle.difference, middle.scale))
            return NAN;
        if (middle.difference == 0.0)
            return middle.t;
        if ((middle.difference < 0.0) == (low.difference < 0.0))
            low = middle;
        else
            high = middle;
    }
    const Sample &closer = std::fabs(low.difference) < std::fabs(high.difference) ? low : high;
    return std::fabs(closer.difference) <= kCrossing * closer.scale ? closer.t : NAN;
}

// The root at the edge of the domain between an undefined and a defined
// point, when the difference vanishes there. An edge at the undefined
// point itself is open (√x·x/x at 0): the sides only tend to equal values
// there, and the point is no root.
double EdgeRoot(Sides &sides, double undefined, Sample defined)
{
    const double outside = undefined;
    for (int i = 0; i < 80; ++i) {
        Sample middle{(undefined + defined.t) / 2.0, false, 0.0, 1.0};
        if (middle.t == undefined || middle.t == defined.t)
            break;
        if (sides.At(middle.t, middle.difference, middle.scale))
            defined = middle;
        else
            undefined = middle.t;
    }
    if (undefined == outside)
        return NAN;
    return std::fabs(defined.difference) <= kCrossing * defined.scale ? defined.t : NAN;
}

// A root where the difference touches 0 between low and high without a
// change of sign: the least size of the difference, by golden section.
double TouchingRoot(Sides &sides, double low, double high)
{
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double best = NAN;
    double bestSize = INFINITY;
    double bestScale = 1.0;
    const auto size = [&](double t) -> double {
        double difference = 0.0;
        double scale = 1.0;
        if (!sides.At(t, difference, scale))
            return NAN;
        if (std::fabs(difference) < bestSize) {
            best = t;
            bestSize = std::fabs(difference);
            bestScale = scale;
        }
        return std::fabs(difference);
    };
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double sizeA = size(a);
    double sizeB = size(b);
    for (int i = 0; i < 100 && high - low > 1e-15 * std::max(1.0, std::fabs(low)); ++i) {
        if (std::isnan(sizeA) || std::isnan(sizeB))
            return NAN;
        if (sizeA < sizeB) {
            high = b;
            b = a;
            sizeB = sizeA;
            a = high - ratio * (high - low);
            sizeA = size(a);
        } else {
            low = a;
            a = b;
            sizeA = sizeB;
            b = low + ratio * (high - low);
            sizeB = size(b);
        }
    }
    return bestSize <= kTouching * bestScale ? best : NAN;
}

std::vector<double> GridRoots(Sides &sides)
{
    std::vector<Sample> samples;
    for (double t : RootGrid()) {
        if (sides.TellsNothingAt(t))
            continue;
        Sample sample{t, false, 0.0, 1.0};
        sample.defined = sides.At(t, sample.difference, sample.scale);
        samples.push_back(sample);
    }
    std::vector<double> roots;
    const auto add = [&roots](double root) {
        if (std::isfinite(root))
            roots.push_back(root);
    };
    // A difference that is small but not 0 at a grid point is a root where
    // it is least there, between two defined neighbours no nearer 0: a side
    // that only tends to 0 far out (1/x^5 at -1000) shrinks towards the
    // grid's end and has no root there.
    const auto leastAround = [&samples](size_t j) {
        const double size = std::fabs(samples[j].difference);
        return j > 0 && j + 1 < samples.size() && samples[j - 1].defined &&
               samples[j + 1].defined && std::fabs(samples[j - 1].difference) >= size &&
               std::fabs(samples[j + 1].difference) >= size;
    };
    for (size_t i = 0; i < samples.size(); ++i) {
        const Sample &here = samples[i];
        if (here.defined && std::fabs(here.difference) <= kTouching * here.scale &&
            (here.difference == 0.0 || leastAround(i)))
            add(here.t);
        if (i + 1 == samples.size())
            continue;
        const Sample &next = samples[i + 1];
        if (here.defined && next.defined && here.difference != 0.0 && next.difference != 0.0 &&
            (here.difference < 0.0) != (next.difference < 0.0))
            add(Crossing(sides, here, next));
        // An edge of the domain, not a single point left out of it (x/x at
        // 0), where the sides may tend to equal values without a root.
        const auto isolated = [&samples](size_t j) {
            return j > 0 && j + 1 < samples.size() && samples[j - 1].defined &&
                   samples[j + 1].defined;
        };
        if (here.defined && !next.defined && !isolated(i + 1))
            add(EdgeRoot(sides, next.t, here));
        if (!here.defined && next.defined && !isolated(i))
            add(EdgeRoot(sides, here.t, next));
        if (i > 0 && here.defined && next.defined && samples[i - 1].defined) {
            const double size = std::fabs(here.difference);
            if (size > 0.0 && size < std::fabs(samples[i - 1].difference) &&
                size <= std::fabs(next.difference) &&
                (here.difference < 0.0) == (next.difference < 0.0) &&
                (here.difference < 0.0) == (samples[i - 1].difference < 0.0))
                add(TouchingRoot(sides, samples[i - 1].t, next.t));
        }
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end(),
                            [](double a, double b) { return EqualityCheck::SameValue(a, b); }),
                roots.end());
    return roots;
}

} // namespace

bool IsSolved(const Node_Object *answer, const QString &name)
{
    if (!answer)
        return false;
    if (IsType(answer, NodeType::Forest)) {
        for (const Node_Object *row = answer->firstChild; row; row = row->next) {
            if (!IsSolvedRow(row, name))
                return false;
        }
        return answer->firstChild != nullptr;
    }
    return IsSolvedRow(answer, name);
}

bool IsRootList(const Node_Object *answer)
{
    if (IsType(answer, NodeType::Forest)) {
        for (const Node_Object *row = answer->firstChild; row; row = row->next) {
            if (!IsRootList(row))
                return false;
        }
        return true;
    }
    return IsType(answer, NodeType::Equal) || IsSetListAnswer(answer) || IsEmptySetAnswer(answer);
}

QStringList RootFailures(const Node_Object *problem, const Node_Object *answer, const QString &name,
                         const Point &others)
{
    QStringList failures;
    Sides sides(problem, name, others);
    std::vector<double> named;
    for (const Node_Object *node : ListedValues(answer)) {
        if (HasImaginaryUnit(node))
            continue;
        const double value = EqualityCheck::EvaluateAt(node, others);
        const QString written = AnswerText::Write(node);
        double difference = 0.0;
        double scale = 1.0;
        // A value with no real number (the root of a negative number, for
        // the values the other letters took) names no real root.
        if (!std::isfinite(value))
            continue;
        if (!sides.At(value, difference, scale))
            failures << QStringLiteral("%1 = %2 lies outside the domain").arg(name, written);
        else if (std::fabs(difference) > kCrossing * scale)
            failures << QStringLiteral("%1 = %2 is no root: the sides differ by %3")
                            .arg(name, written)
                            .arg(difference);
        named.push_back(value);
    }
    int missing = 0;
    for (double root : GridRoots(sides)) {
        const bool listed = std::any_of(named.begin(), named.end(), [root](double value) {
            return std::fabs(value - root) <= kMatch * std::max(1.0, std::fabs(root));
        });
        if (!listed && missing++ < kMostReported)
            failures
                << QStringLiteral("the root %1 = %2 is missing").arg(name).arg(root, 0, 'g', 10);
    }
    if (missing > kMostReported)
        failures << QStringLiteral("and %1 more roots are missing").arg(missing - kMostReported);
    return failures;
}

QStringList SampleFailures(const Node_Object *problem, const Node_Object *answer,
                           const QString &name, const Point &others)
{
    // Tenths from -15 to 15 and a few far points: a few hundred in all.
    std::vector<double> points;
    for (int k = -150; k <= 150; ++k)
        points.push_back(k / 10.0);
    for (double far : {20.0, 50.0, 200.0, 1000.0}) {
        points.push_back(far);
        points.push_back(-far);
    }
    // A single point left out of the domain (0 in x/x) is not sampled: the
    // product rules cancel such a factor as school algebra does, and an
    // answer that keeps the point is a lesser fault than a wrong interval,
    // one that would hide every other finding. A named root there still
    // fails (RootFailures).
    Sides sides(problem, name, others);
    const auto hole = [&sides](double t) {
        double difference = 0.0;
        double scale = 1.0;
        const double step = 1e-3 * std::max(1.0, std::fabs(t));
        return !sides.At(t, difference, scale) && sides.At(t - step, difference, scale) &&
               sides.At(t + step, difference, scale);
    };
    QStringList failures = IntervalSamples::FailuresAt(problem, answer, name, points, others, hole);
    if (failures.size() > kMostReported) {
        const int more = failures.size() - kMostReported;
        failures = failures.mid(0, kMostReported);
        failures << QStringLiteral("and %1 more points").arg(more);
    }
    return failures;
}

} // namespace RelationCheck

RelationRun::RelationRun(const QString &text, int visibility) : text(text), run(text, visibility)
{
    // A new worksheet's solution settings.
    const SolutionParameters defaults;
    Data &data = *run.page.data;
    data.EditSettings().systemMethod = defaults.systemMethod;
    data.EditSettings().quadraticMethod = defaults.quadraticMethod;
    data.EditSettings().realArithmetic = defaults.arithmetic != 0;
    data.EditSettings().intervalNotation = defaults.inequalityNotation != 0;
    data.EditSettings().angleUnit = defaults.angleUnit;
}

void RelationRun::SimplifyAll()
{
    run.SimplifyAll();
    Data &data = *run.page.data;
    const QStringList &names = run.page.solveForNames;
    if (data.SolveFor().isEmpty() && !names.isEmpty()) {
        data.SetSolveFor(names.contains(QLatin1String("x")) ? QStringLiteral("x") : names.first());
        run.SimplifyAll();
    }
}

QStringList RelationRun::Failures() const
{
    QStringList failures = run.check.failures + Repeats();
    if (run.check.record.cycles != 0)
        failures << QStringLiteral("the guard stopped a loop that went round in a circle or grew");
    if (run.check.record.boundHits != 0)
        failures << QStringLiteral("a loop reached its bound");
    const Data &data = *run.page.data;
    if (data.LastIndex() > kMostLines)
        failures << QStringLiteral("%1 lines").arg(data.LastIndex());
    const Node_Object *problem = data.FirstLine()->root;
    // The guard's message says the simplifier went round; the equations'
    // refusal is no answer to an inequality, which has messages of its own.
    const QStringList messages = run.Messages();
    if (messages.contains(MessageText(kUnableToSimplify)))
        failures << QStringLiteral("ended at the guard's message");
    if (IsRelation(problem) && !IsType(problem, NodeType::Equal) &&
        messages.contains(MessageText(kCannotSolveEquationType)))
        failures << QStringLiteral("an inequality refused with the equations' message");
    const Node_Object *answer = data.LastLine()->root;
    const QString name = SolvedFor();
    if (!IsRelation(problem) || IsRelation(problem->lastChild))
        return failures;
    if (!RelationCheck::IsSolved(answer, name)) {
        if (!Refused())
            failures << QStringLiteral("neither an answer nor a message");
        return failures;
    }
    // The other letters are given values away from 0 and 1, where answers
    // have their special cases, of both signs except where a line takes an
    // even root of them (the step check reads them as positive there) or
    // raises them to a fraction; the same text gives the same values.
    QStringList names;
    Node_Object::CollectLiteralNames(problem, names);
    QStringList rooted;
    for (const auto &line : data.lines) {
        rooted += EqualityCheck::EvenRootNames(line->root);
        RelationCheck::CollectFractionPowerNames(line->root, rooted);
    }
    QRandomGenerator random(qHash(text));
    RelationCheck::Point others;
    for (const QString &other : names) {
        const bool negative = random.bounded(2) == 0 && !rooted.contains(other);
        const double size = 0.3 + random.bounded(470) / 100.0;
        if (other != name)
            others.insert(other, negative ? -size : size);
    }
    if (IsType(problem, NodeType::Equal) && RelationCheck::IsRootList(answer))
        failures << RelationCheck::RootFailures(problem, answer, name, others);
    else
        failures << RelationCheck::SampleFailures(problem, answer, name, others);
    return failures;
}

QString RelationRun::SolvedFor() const
{
    const QString name = run.page.data->SolveFor().section(QLatin1Char(','), 0, 0);
    return name.isEmpty() ? QStringLiteral("x") : name;
}

QStringList RelationRun::Repeats() const
{
    QStringList repeats;
    const QString name = SolvedFor();
    const auto &lines = run.page.data->lines;
    bool solved = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        Node_Object *line = lines[i]->root;
        // Past the first answer come the check's lines and the answer
        // again.
        if (solved && (RelationCheck::IsSolved(line, name) || !RelationCheck::Mentions(line, name)))
            continue;
        solved = solved || RelationCheck::IsSolved(line, name);
        for (size_t j = 0; j < i; ++j) {
            if (EqualTrees(line, lines[j]->root)) {
                repeats << QStringLiteral("line %1 repeats line %2").arg(i).arg(j);
                break;
            }
        }
    }
    return repeats;
}

bool RelationRun::Refused() const
{
    return !run.Messages().isEmpty();
}

QString RelationRun::Answer() const
{
    return AnswerText::Write(run.page.data->LastLine()->root);
}

QString RelationRun::Report() const
{
    QStringList lines = run.Lines();
    if (lines.size() > 12)
        lines = lines.mid(0, 6) + QStringList{QStringLiteral("…")} + lines.mid(lines.size() - 5);
    return text + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) +
           (Refused() ? QLatin1Char('\n') + run.Messages().join(QLatin1Char('|')) : QString());
}
