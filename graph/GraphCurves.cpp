// The graph window's curves: the measure pass, the draw pass and one adder per graph kind.
#include "graph/GraphData.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SolvedForm.h"
#include "graph/FunctionGraphs.h"
#include "graph/GFEllipse.h"
#include "graph/GFHorizontalHyperbola.h"
#include "graph/GFHorizontalParabola.h"
#include "graph/GFNormalLine.h"
#include "graph/GFVerticalHyperbola.h"
#include "graph/GFVerticalLine.h"
#include "graph/GFVerticalParabola.h"
#include "graph/GraphClient.h"
#include "graph/GraphKind.h"
#include "graph/GraphReaders.h"
#include "graph/Plot.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/StepContext.h"

#include <QCheckBox>

#include <cmath>
#include <limits>

namespace {

// y = a(x - shift)^2 + constant, or x = a(y - shift)^2 + constant: the
// numbers read off the right side of the relation.
struct ParabolaNumbers
{
    double a = 0, shift = 0, constant = 0;
};

ParabolaNumbers ReadParabola(Node_Object *relation)
{
    ParabolaNumbers numbers;
    Node_Object *right = relation->lastChild;
    // Only the first child of a sum is read as the squared term, so the square has to stand before
    // the constant. For y = 2(x - 3)^2 + 1 this gives a = 2, shift = 3 and constant = 1; without a
    // sum the whole right side is the term.
    Node_Object *term = right && right->type == NodeType::Plus ? right->firstChild : right;
    numbers.a = TermCoefficient(term);
    SquareShift(term, true, numbers.shift);
    numbers.constant = ConstantTerm(right);
    return numbers;
}

// The relation sign decides the shading: an inequality is shaded, its
// boundary is solid when equality belongs to it.
void SetRelationFlags(GraphableFunction *f, int type)
{
    f->SetShaded(CategoryOfType(type) == NodeCategory::Relation && type != NodeType::Equal);
    f->SetBoundaryIncluded(type == NodeType::Equal || type == NodeType::LessThanOrEqual ||
                           type == NodeType::GreaterThanOrEqual);
}

} // namespace

void GraphData::AllocateColors(int n)
{
    curveCount = n;
    colours.assign(std::size_t(std::max(n, 0)), QColor());
    for (QColor &colour : colours) {
        // The index lives in the plot and moves on before use, so a later call continues after the
        // last colour handed out instead of starting over. From kColourCount - 1 it wraps to 0.
        if (++plot->colourIndex > Plot::kColourCount - 1)
            plot->colourIndex = 0;
        colour = plot->colours[plot->colourIndex];
    }
}

// The measure pass: it hands out the colours and lets each relation widen the view, passing an
// empty colour because no curve is drawn yet. AddRelationCurves picks its adder by graphKind, so
// Classify has to run for a line right before that line is added.
void GraphData::BuildCurves()
{
    if (InSolutionView()) {
        AllocateColors(2);
        MarkSolutionPoint(true);
        return;
    }
    ExplanationTargetGuard guard(context.get());
    plot->UpdateXAxisVisible();
    plot->UpdateYAxisVisible();
    Node_Object *root = GraphRoot();
    if (IsRelation(root) || (root && root->type == NodeType::Multiply)) {
        AllocateColors(1);
        Classify(root);
        AddRelationCurves(root, true, QColor());
    } else if (root && root->type == NodeType::Forest) {
        // One colour per child, whatever its type, so that a line's position in the forest is also
        // its colour index in Redraw.
        AllocateColors(root->childCount);
        for (Node_Object *line = root->firstChild; line; line = line->next) {
            Classify(line);
            AddRelationCurves(line, true, QColor());
        }
    }
}

// The draw pass, run again for each refresh: clear the plot, then add every visible line with the
// colour BuildCurves gave it. The solution view and the wizard mode branch off first, since their
// content does not come from the problem's root.
void GraphData::Redraw()
{
    if (InSolutionView()) {
        plot->Clear();
        plot->DetachMarkers();
        plot->ClearNumberLine();
        plot->ClearPoints();
        plot->UpdateXAxisVisible();
        plot->UpdateYAxisVisible();
        RedrawSolution();
        return;
    }
    // Has to come before the plot is cleared: once the wizard is gone nobody could fill the window
    // again, and it must keep what it shows.
    if (wizardMode) {
        if (GraphClient *client = Wizard())
            client->UpdateGraph(this);
        return;
    }
    plot->Clear();
    plot->DetachMarkers();
    plot->UpdateXAxisVisible();
    plot->ClearNumberLine();
    plot->ClearPoints();
    ExplanationTargetGuard guard(context.get());
    Node_Object *root = GraphRoot();
    if (!root)
        return;
    auto draw = [&](Node_Object *line, int index) {
        AddRelationCurves(line, false, ColourAt(index));
    };
    // A double inequality between numbers keeps its band kind (11 or 12).
    auto isNumericStrip = [&](Node_Object *line) {
        return IsChainedInequality(line) && IsDoubleInequalityStrip(line, *scope, graphKind);
    };
    if (!plot->numberLineMode) {
        plot->UpdateYAxisVisible();
        if (IsRelation(root) || root->type == NodeType::Multiply) {
            if (IsVisible(0)) {
                Classify(root);
                draw(root, 0);
            }
        } else if (root->type == NodeType::Forest) {
            int i = 0;
            for (Node_Object *line = root->firstChild; line; line = line->next, ++i) {
                if ((IsRelation(line) || line->type == NodeType::Multiply) && IsVisible(i)) {
                    Classify(line);
                    draw(line, i);
                }
            }
        }
        return;
    }
    if (IsRelation(root)) {
        if (!IsVisible(0))
            return;
        // On the number line relations are not classified: their kind is forced to NumberLine,
        // which leads to AddNumberLinePoint. A numeric strip is left out of this because the band
        // adders need its kind to draw an interval with two ends.
        if (!isNumericStrip(root))
            graphKind = GraphKind::NumberLine;
        draw(root, 0);
    } else if (root->type == NodeType::Forest) {
        int i = 0;
        for (Node_Object *line = root->firstChild; line; line = line->next, ++i) {
            if (!IsVisible(i))
                continue;
            if (!isNumericStrip(line))
                graphKind = GraphKind::NumberLine;
            draw(line, i);
        }
    } else if (root->type == NodeType::Multiply && IsVisible(0)) {
        Classify(root);
        draw(root, 0);
    }
}

void GraphData::AddRelationCurves(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    if (!relation)
        return;
    // The axis names are filled in only while empty, so the first relation names the axes and
    // later ones keep them. AddNumberLinePoint compares against this stored name, which is why it
    // is set before the switch.
    if (plot->verticalName.isEmpty())
        plot->verticalName = scope->vertical;
    if (plot->horizontalName.isEmpty())
        plot->horizontalName = scope->horizontal;
    switch (graphKind) {
    case GraphKind::Line:
        AddLine(relation, measureOnly, colour);
        break;
    case GraphKind::VerticalParabola:
        AddVerticalParabola(relation, measureOnly, colour);
        break;
    case GraphKind::HorizontalParabola:
        AddHorizontalParabola(relation, measureOnly, colour);
        break;
    case GraphKind::NumberLine:
        AddNumberLinePoint(relation, measureOnly, colour);
        break;
    case GraphKind::Ellipse:
        AddEllipse(relation, measureOnly, colour);
        break;
    case GraphKind::UpDownHyperbola:
        AddHorizontalHyperbola(relation, measureOnly, colour);
        break;
    case GraphKind::LeftRightHyperbola:
        AddVerticalHyperbola(relation, measureOnly, colour);
        break;
    case GraphKind::RationalFunction:
        AddRationalFunction(relation, measureOnly, colour);
        break;
    case GraphKind::VerticalStrip:
        AddVerticalBand(relation, measureOnly, colour);
        break;
    case GraphKind::HorizontalStrip:
        AddHorizontalBand(relation, measureOnly, colour);
        break;
    // Skipped when measuring; AddAllReals sets up a view itself if none exists by the time it
    // draws.
    case GraphKind::AllReals:
        if (!measureOnly)
            AddAllReals(relation, measureOnly, colour);
        break;
    // The empty set has no curve, so this call only supplies a view, in either pass, while nothing
    // else has established one.
    case GraphKind::EmptySet:
        if (!plot->boundsEstablished)
            AddEmptySet(relation, measureOnly, colour);
        break;
    default: // 0, 9, 10: evaluated point by point
        if (!measureOnly)
            plot->AddGenericFunction(relation, colour);
        break;
    }
}

void GraphData::AddLine(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    if (measureOnly)
        return;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    const int type = relation->type;
    SingleGraphableFunction *f = nullptr;
    if (IsLetterNamed(left, scope->vertical)) {
        // y = b, y = m·x + b, y = m·x
        double m = 0, b = PlainValue(right);
        // NaN means that the right side is not a plain number, so a slope has to be read. For y =
        // 5 the slope stays 0 and b = 5; y = 2x + 3 gives 2 and 3, y = 2x gives 2 and 0.
        if (std::isnan(b)) {
            if (right && right->type == NodeType::Plus) {
                m = TermCoefficient(right->firstChild);
                b = ConstantTerm(right);
            } else {
                m = TermCoefficient(right);
                b = 0;
            }
        }
        f = new GFNormalLine(m, b, false);
        // Overrides the side chosen in the constructor. For an equation it has no visible effect,
        // since SetRelationFlags leaves an equality unshaded.
        f->GraphableRegion::SetGreaterSide(!IsLessType(type));
    } else {
        // x = c
        f = new GFVerticalLine(PlainValue(right), false);
        // The test is the reverse of the one for y = m x + b because the greater side of a
        // vertical line is its left: x < 4 needs the greater side, so that x = 3 is inside.
        f->GraphableRegion::SetGreaterSide(IsLessType(type));
    }
    SetRelationFlags(f, type);
    plot->AddFunction(f, colour);
}

void GraphData::AddVerticalParabola(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    if (measureOnly)
        return;
    const ParabolaNumbers p = ReadParabola(relation);
    const double h = p.shift;
    const double k = p.constant;
    auto *f = new GFVerticalParabola(p.a, h, k);
    f->GraphableRegion::SetGreaterSide(!IsLessType(relation->type));
    SetRelationFlags(f, relation->type);
    plot->AddFunction(f, colour);
    plot->AddMarkPoint(h, k);
}

void GraphData::AddHorizontalParabola(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    if (measureOnly)
        return;
    const ParabolaNumbers p = ReadParabola(relation);
    // The shift belongs to y here and the constant to x, so h and k trade places against the
    // vertical case. For x = 2(y - 1)^2 + 3, k = 1 and h = 3: the constructor gets (2, 1, 3) and
    // the vertex is marked at (3, 1).
    const double k = p.shift;
    const double h = p.constant;
    auto *f = new GFHorizontalParabola(p.a, k, h);
    // Left of the curve is the greater side, so a "less" relation selects it, the reverse of the
    // vertical parabola.
    f->GraphableRegion::SetGreaterSide(IsLessType(relation->type));
    SetRelationFlags(f, relation->type);
    plot->AddFunction(f, colour);
    plot->AddMarkPoint(h, k);
}

namespace {

// (x - h)^2/A^2 + (y - k)^2/B^2 = r^2, read off its two terms and right side.
struct ConicNumbers
{
    double a = 1, b = 1, h = 0, k = 0, r = 1;
};

ConicNumbers ReadConic(Node_Object *relation)
{
    ConicNumbers n;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    // The terms are told apart by position, not by letter: the first supplies a and h, the last b
    // and k. (x - 1)^2/4 + (y + 2)^2/9 = 1 reads as a = 2, b = 3, h = 1, k = -2, so the x term has
    // to come first.
    Node_Object *t1 = left ? left->firstChild : nullptr;
    Node_Object *t2 = left ? left->lastChild : nullptr;
    n.a = SquareDenominatorRoot(t1);
    n.b = SquareDenominatorRoot(t2);
    SquareShift(t1, false, n.h);
    SquareShift(t2, false, n.k);
    const bool one = right && right->type == NodeType::Value && PlainValue(right) == 1;
    // The right side is r squared: x^2 + y^2 = 25 gives r = 5 with a = b = 1.
    n.r = one ? 1 : std::sqrt(ConstantValue(right));
    return n;
}

} // namespace

void GraphData::AddEllipse(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    if (measureOnly)
        return;
    const ConicNumbers n = ReadConic(relation);
    auto *f = new GFEllipse(n.a, n.b, n.h, n.k, n.r);
    // Chooses which side would be filled; whether it is filled at all is up to SetRelationFlags.
    // x^2 + y^2 < 25 takes the inside, > 25 the outside.
    f->GraphableRegion::SetInsideShaded(IsLessType(relation->type));
    SetRelationFlags(f, relation->type);
    plot->AddFunction(f, colour);
}

// −(x - h)^2/A^2 + (y - k)^2/B^2 = 1: the upper and lower branches
// y = k ± B sqrt(((x - h)/A)^2 + 1) run along x, as the curve class reads
// its parameters.
void GraphData::AddHorizontalHyperbola(Node_Object *relation, bool measureOnly,
                                       const QColor &colour)
{
    if (measureOnly)
        return;
    const ConicNumbers n = ReadConic(relation);
    auto *f = new GFHorizontalHyperbola(n.a, n.b, n.h, n.k, n.r);
    // The centre makes the left side 0, which is less than 1, so a "less" relation holds between
    // the branches and a "greater" one beyond them.
    f->SetBranchCombination(IsLessType(relation->type));
    SetRelationFlags(f, relation->type);
    plot->AddFunction(f, colour);
}

// (x - h)^2/A^2 − (y - k)^2/B^2 = 1: the right and left branches
// x = h ± A sqrt(((y - k)/B)^2 + 1) run along y. The curve class names its
// parameters along the branch, so the semi-axes and the centre go in
// exchanged: its a, h belong to y and its b, k to x.
void GraphData::AddVerticalHyperbola(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    if (measureOnly)
        return;
    const ConicNumbers n = ReadConic(relation);
    // For (x - 1)^2/4 - (y - 2)^2/9 = 1 the reader gives a = 2, b = 3, h = 1, k = 2 and the call
    // passes (3, 2, 2, 1, 1). The vertices then lie at x = 1 ± 2 on y = 2.
    auto *f = new GFVerticalHyperbola(n.b, n.a, n.k, n.h, n.r);
    f->SetBranchCombination(IsLessType(relation->type));
    SetRelationFlags(f, relation->type);
    plot->AddFunction(f, colour);
}

void GraphData::AddNumberLinePoint(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    if (!IsLetterNamed(relation->firstChild, plot->horizontalName))
        return;
    const double v = PlainValue(relation->lastChild);
    // A right side that is not a plain number is placed at 0, so no NaN reaches the plot.
    const double value = std::isnan(v) ? 0 : v;
    if (measureOnly)
        plot->ApplyBounds();
    else
        plot->AddNumberLinePoint(relation, value, colour);
}

void GraphData::AddVerticalBand(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    // a < x < b: the two numbers in the order written
    const double low = ConstantValue(relation->firstChild);
    // The chain is nested as a < (x < b): the last child is the inner relation, and its own last
    // child is the upper number.
    const double high =
        ConstantValue(relation->lastChild ? relation->lastChild->lastChild : nullptr);
    if (measureOnly)
        plot->IncludeVerticalBandRange(low, high);
    else if (numberLineBox && numberLineBox->isChecked())
        plot->AddNumberLineInterval(relation, low, high, colour);
    else
        plot->AddVerticalArea(relation, low, high, colour);
}

void GraphData::AddHorizontalBand(Node_Object *relation, bool measureOnly, const QColor &colour)
{
    // Reads the chain as AddVerticalBand does. With the number line box checked both kinds end in
    // the same interval, as there is only one axis to draw on.
    const double low = ConstantValue(relation->firstChild);
    const double high =
        ConstantValue(relation->lastChild ? relation->lastChild->lastChild : nullptr);
    if (measureOnly)
        plot->IncludeHorizontalBandRange(low, high);
    else if (numberLineBox && numberLineBox->isChecked())
        plot->AddNumberLineInterval(relation, low, high, colour);
    else
        plot->AddHorizontalArea(relation, low, high, colour);
}

void GraphData::AddAllReals(Node_Object *relation, bool, const QColor &colour)
{
    // The infinite bounds below cannot supply a view, so the line y = 0 stands in and contributes
    // the origin through its DefaultRange. Setting the flag keeps later calls from including it
    // again.
    if (!plot->boundsEstablished) {
        GFNormalLine axis(0, 0, false);
        plot->IncludeFunctionRange(&axis);
        plot->boundsEstablished = true;
    }
    const double infinity = std::numeric_limits<double>::infinity();
    if (numberLineBox && numberLineBox->isChecked())
        plot->AddNumberLineInterval(relation, -infinity, infinity, colour);
    else
        plot->AddVerticalArea(relation, -infinity, infinity, colour);
}

void GraphData::AddEmptySet(Node_Object *, bool, const QColor &)
{
    // A local object is enough because only its range is wanted; it is never added as a curve.
    // Unlike AddAllReals this leaves boundsEstablished alone.
    GFNormalLine axis(0, 0, false);
    plot->IncludeFunctionRange(&axis);
}
