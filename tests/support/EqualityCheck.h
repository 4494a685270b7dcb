// The shared check that every recorded step is an equality, and the substitution check of solved
// answers.
#pragma once

#include "simplify/StepChecks.h"

#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Data;
class Node_Object;
class Tree_Object;

// The observer of its own step check record (record): every rewrite of a
// problem watched with Watch, of its scratch copies and of the private
// problems its passes make, evaluates its whole tree before and after at a
// few random values of the tree's variables, with the nodes' own numeric
// evaluation; the record counts that problem's bound hits, cycles and
// silent changes. An expression
// must keep its value; a relation its truth at each point. Points where
// either side is undefined, or a relation side sits on its boundary, are
// left out. Failures are collected with the rule that made them.
class EqualityCheck : public RewriteObserver
{
public:
    explicit EqualityCheck(quint32 seed = 20);
    ~EqualityCheck() override;
    EqualityCheck(const EqualityCheck &) = delete;
    EqualityCheck &operator=(const EqualityCheck &) = delete;

    // Points problem at record; the check must outlive the problem's passes.
    void Watch(Data &problem);

    void BeforeRewrite(const Node_Object *top) override;
    void AfterRewrite(const Node_Object *top, const char *rule, const Explanation *step) override;

    StepCheckRecord record;
    QStringList failures;
    int stepsChecked = 0; // rewrites compared at one point at least
    // Angles of trigonometric functions are in degrees (pi inside them
    // standing for 180), as the problem's angle unit says.
    bool degrees = false;

    // --- Evaluation shared by the checks ------------------------------------
    using Point = QMap<QString, double>;
    // The value of node with the variables set as point says; NaN where the
    // tree has no value there (a matrix has none). Relations give NaN.
    static double EvaluateAt(const Node_Object *node, const Point &point);
    // a and b agree up to rounding (relative 1e-6, absolute near 0).
    static bool SameValue(double a, double b);
    // Whether a power in node has a letter in its exponent. Such a side
    // tends to 0 far out (2^x at x = -1000, (1/9)^(2x) at x = 19), where
    // the allowance of SameValue near 0 takes any two of them for equal.
    static bool HasLetterInExponent(const Node_Object *node);
    // Whether such a power in node comes, at point, to a size at which the
    // allowance of SameValue hides it beside the relation's numbers (below
    // 1e-5 or above 1e5, 0 and infinity included): 2^y + 1 and 1 agree up to
    // that allowance at y = -20, 3^x at x = -1000 is 0 in double arithmetic,
    // and there the relation's sides tell nothing. A value an answer names
    // is still checked where it stands.
    static bool HasPowerOutOfRange(const Node_Object *node, const Point &point);
    // As SameValue, but two values that are both nonzero agree only
    // relative to their own size: 2^(x + 1) and 2^x differ everywhere.
    static bool SameSizedValue(double a, double b);
    // For a relation: 1 when it holds at the point, 0 when not, -1 when a
    // side is undefined or the two sides are too close to tell.
    static int HoldsAt(const Node_Object *relation, const Point &point);
    // The variables under an even root of node: the radical rules read them
    // as positive (the square root of x^2 is x), so checks take them there.
    static QStringList EvenRootNames(const Node_Object *node);

private:
    struct Snapshot
    {
        // a copy of the tree before, written out only for a failure's report
        std::unique_ptr<Tree_Object> before;
        std::vector<Point> points; // the sample points
        // value, or truth for a relation, at each; a matrix gives its row
        // and column counts and its entries row by row
        std::vector<std::vector<double>> values;
        // the size of the terms behind each plain value (see Magnitude)
        std::vector<double> magnitudes;
    };
    // The value of top with every sign made '+' and every number and
    // variable taken by its size: how large the terms are that cancel to
    // top's value. Zero for relations and matrices.
    static double Magnitude(const Node_Object *top, const Point &point);
    // For each point, whether some radical (or fractional power) of top has
    // a radicand whose terms cancel to rounding noise there: ∛(x/2 − x/2) is 0, but its double
    // is the cube root of whatever the two halves' roundings leave, which
    // one rewriting of a term moves by far more than any allowance.
    // Magnitude, and whether some radicand cancels, at each of points.
    static std::vector<double> Magnitudes(const Node_Object *top, const std::vector<Point> &points);
    static std::vector<bool> RadicandsCancel(const Node_Object *top,
                                             const std::vector<Point> &points);
    static void MarkCancellingRadicands(const Node_Object *top, const std::vector<Point> &points,
                                        std::vector<bool> &cancels);
    // The value or truth of top at point, NaN when undefined; trigonometric
    // functions read their angles in degrees when degrees is set. A matrix
    // gives its row and column counts and its entries row by row.
    std::vector<double> Measure(const Node_Object *top, const Point &point) const;
    static std::vector<double> MeasureRadians(const Node_Object *top, const Point &point);
    // HoldsAt for a relation of type whose sides' values are left and
    // right; sidesMagnitude gives the larger Magnitude of the sides, asked
    // only when the values differ.
    static int HoldsBetween(int type, double left, double right,
                            const std::function<double()> &sidesMagnitude);
    // Magnitude of the side top at point, where positive is top with the
    // point's letters but its first put in and made positive.
    static double SideMagnitude(const Node_Object *top, Node_Object *positive, const Point &point);
    // Whether a plain expression (no relation, matrix, or angles to make
    // radians) at points of that many letters is measured by
    // ValuesAndMagnitudes: with more than one, EvaluateAt and Magnitude
    // each copy the tree at every point to put the other letters in.
    bool OnOneCopy(const Node_Object *top, int letters) const;
    // EvaluateAt of top and its Magnitude at each of points, which have
    // more than one letter, from one copy for the values and one for the
    // sizes.
    static void ValuesAndMagnitudes(const Node_Object *top, const std::vector<Point> &points,
                                    std::vector<double> &values, std::vector<double> &magnitudes);
    // The larger of size, top's value made positive, and the rounding its
    // own reckoning gives at point.
    static double WithRounding(const Node_Object *top, const Point &point, double size);

    QRandomGenerator random;
    std::vector<Snapshot> open; // nested rewrites
};

// The letter of a set answer x ∈ {a, b, ...}, its values put in values;
// an empty letter (and no value) for any other answer.
QString SetAnswerValues(const Node_Object *answer, std::vector<const Node_Object *> &values);

// Every solution of answer, put into relation, makes it hold. answer is a
// solution statement: x = value, a system of such lines, x ∈ {a, b, ...}
// (each element substituted on its own), or a family x = f(z), y = g(z),
// z ∈ R (taken at several values of z). Returns the
// failures (empty when all hold).
QStringList SubstitutionFailures(const Node_Object *relation, const Node_Object *answer);
