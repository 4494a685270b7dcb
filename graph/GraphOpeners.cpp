// The wizard openers: each draws the wizard's solution line and marks the points of its topic.
#include "graph/GraphData.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "graph/GraphReaders.h"
#include "graph/InterceptTopics.h"
#include "graph/Plot.h"
#include "simplify/NodeValues.h"

#include <cmath>

namespace {

// Draws the wizard's line and marks the points that belong to its topic. Most openers first run
// OpenerFrame, which empties the plot, settles view and legend on the first call and redraws the
// curves; the marks are added afterwards, since the frame clears earlier points. The two segment
// openers pass their points straight to the plot, and ShowPointList has a frame of its own.
// plot->boundsEstablished is the shared state that tells a first call from a later one.
QString LeftLetter(const Node_Object *result)
{
    Node_Object *left = result ? result->firstChild : nullptr;
    return left && left->type == NodeType::Literal ? left->String() : QString();
}

} // namespace

// The first call builds the view and the legend; every call draws anew.
void GraphData::OpenerFrame(void (GraphData::*viewStep)())
{
    plot->Clear();
    plot->DetachMarkers();
    plot->ClearPoints();
    plot->UpdateXAxisVisible();
    plot->UpdateYAxisVisible();
    // Until the bounds are established the curves are measured first and the view step then widens
    // the result. Later calls skip this block, so view and legend stay as they were, even when the
    // opener brings new points.
    if (!plot->boundsEstablished) {
        BuildCurves();
        if (viewStep)
            (this->*viewStep)();
        BuildLegend();
    }
    // The mode is off only while Redraw runs and then gets its former value back, whichever that
    // was.
    const bool kept = wizardMode;
    wizardMode = false;
    Redraw();
    wizardMode = kept;
    plot->boundsEstablished = true;
}

// Takes the points in paired order, while several openers receive split order and must rearrange:
// ShowTwoPointLine(1, 4, 2, 6) marks (1, 2) and (4, 6).
void GraphData::MarkPair(double x1, double y1, double x2, double y2)
{
    plot->AddMarkPoint(x1, y1);
    plot->AddMarkPoint(x2, y2);
}

void GraphData::FitTwoPointView()
{
    plot->FitBounds(viewX1, viewX2, viewY1, viewY2);
}

// Only the second point is read, so an opener using this step need not store the first.
void GraphData::ExtendToSecondPoint()
{
    plot->ExtendToPoint(viewX2, viewY2);
}

void GraphData::ExtendToThreePoints()
{
    plot->ExtendToThreePoints(viewX1, viewY1, viewX2, viewY2, viewX3, viewY3);
}

void GraphData::ShowMidpointSegment(double x1, double x2, double y1, double y2)
{
    // This opener does not build curves, so there may be no colour yet, and colours[0] needs one.
    // The midpoint is the mean of each coordinate: (1, 2) and (4, 6) give (2.5, 4).
    if (colours.empty())
        AllocateColors(1);
    plot->ShowSegmentWithMidpoint(x1, x2, y1, y2, (x1 + x2) * 0.5, (y1 + y2) * 0.5, colours[0]);
}

void GraphData::ShowSegment(double x1, double x2, double y1, double y2)
{
    // The same guard as for the midpoint segment: colours[0] must exist.
    if (colours.empty())
        AllocateColors(1);
    plot->ShowSegment(x1, x2, y1, y2, colours[0]);
}

void GraphData::ShowTwoPointLine(double x1, double x2, double y1, double y2)
{
    // View steps take no arguments, so the coordinates must be stored before OpenerFrame runs the
    // step.
    viewX1 = x1;
    viewX2 = x2;
    viewY1 = y1;
    viewY2 = y2;
    OpenerFrame(&GraphData::FitTwoPointView);
    MarkPair(x1, y1, x2, y2);
    plot->replot();
}

void GraphData::ShowPointSlopeLine(double x1, double y1)
{
    // Without a view step the point does not widen the view here; the curves alone settle it.
    OpenerFrame(nullptr);
    plot->AddMarkPoint(x1, y1);
    plot->replot();
}

void GraphData::ShowLineCurves()
{
    OpenerFrame(nullptr);
}

void GraphData::ShowIntercept(int topic, Node_Object *result)
{
    OpenerFrame(nullptr);
    if (result && result->lastChild && result->type != NodeType::Multiply) {
        const double v = ConstantValue(result->lastChild);
        const QString name = LeftLetter(result);
        const bool xName = name == QLatin1String("x") || name == QLatin1String("X");
        const bool yName = name == QLatin1String("y") || name == QLatin1String("Y");
        // The letter must fit the topic: for the x-intercept, x = 3 marks (3, 0) and y = 3 marks
        // nothing. Every other topic counts as the y-intercept, where y = 3 marks (0, 3).
        if (topic == InterceptTopic::LineXIntercept && xName)
            plot->AddMarkPoint(v, 0);
        else if (topic != InterceptTopic::LineXIntercept && yName)
            plot->AddMarkPoint(0, v);
    }
    plot->replot();
}

void GraphData::ShowVertexFocus(double x1, double x2, double y1, double y2)
{
    OpenerFrame(nullptr);
    MarkPair(x1, y1, x2, y2);
    plot->replot();
}

void GraphData::ShowVertexAndPoint(double x1, double x2, double y1, double y2)
{
    // ExtendToSecondPoint reads only these two values.
    viewX2 = x2;
    viewY2 = y2;
    OpenerFrame(&GraphData::ExtendToSecondPoint);
    MarkPair(x1, y1, x2, y2);
    plot->replot();
}

void GraphData::ShowParabolaVertex(Node_Object *result)
{
    OpenerFrame(nullptr);
    // v = (h, k)
    Node_Object *right = result ? result->lastChild : nullptr;
    // The pair is a product inside parentheses, its first child h and its last k, so v = (2, -3)
    // marks (2, -3). A result of another shape leaves the curve without a mark.
    if (result && result->Category() == NodeCategory::Relation && right &&
        right->type == NodeType::Parenthesis && right->firstChild &&
        right->firstChild->type == NodeType::Multiply)
        plot->AddMarkPoint(ConstantValue(right->firstChild->firstChild),
                           ConstantValue(right->firstChild->lastChild));
    plot->replot();
}

void GraphData::ShowParabolaCurves()
{
    OpenerFrame(nullptr);
    plot->replot();
}

void GraphData::MarkParabolaIntercept(int topic, Node_Object *value)
{
    // A number, or an exact value such as (2 + √10)/2 by its decimal.
    if (!value || Node_Object::ContainsType(value, NodeType::Literal))
        return;
    // An exact value is evaluated instead of read: (2 + √10)/2 gives about 2.58.
    const double v = IsNumber(value) ? ConstantValue(value) : value->EvaluateSigned(QString(), 0);
    // Evaluation can end in infinity or not-a-number, which cannot be placed on the plot.
    if (!std::isfinite(v))
        return;
    if (topic == InterceptTopic::ParabolaXIntercept)
        plot->AddMarkPoint(v, 0);
    else
        plot->AddMarkPoint(0, v);
}

void GraphData::ShowParabolaIntercepts(int topic, Node_Object *result)
{
    OpenerFrame(nullptr);
    if (result && result->type == NodeType::Forest) {
        // Two intercepts solved as two lines: x = 3; x = 1.
        for (Node_Object *row = result->firstChild; row; row = row->next)
            if (row->type == NodeType::Equal && row->firstChild &&
                row->firstChild->type == NodeType::Literal)
                MarkParabolaIntercept(topic, row->lastChild);
        plot->replot();
        return;
    }
    Node_Object *right = result ? result->lastChild : nullptr;
    if (right && right->type == NodeType::Parenthesis && right->firstChild) {
        // x = (a, b): the first and the last element of the list
        Node_Object *list = right->firstChild;
        if (list->type == NodeType::Multiply) {
            MarkParabolaIntercept(topic, list->firstChild);
            // With a single element first and last are the same node, and it is marked once.
            if (list->lastChild != list->firstChild)
                MarkParabolaIntercept(topic, list->lastChild);
        } else {
            MarkParabolaIntercept(topic, list);
        }
    } else if (right && result->firstChild && result->firstChild->type == NodeType::Literal) {
        MarkParabolaIntercept(topic, right);
    }
    plot->replot();
}

void GraphData::ShowThreePointParabola(double x1, double y1, double x2, double y2, double x3,
                                       double y3)
{
    // ExtendToThreePoints reads all six values, so each must be stored before the frame runs.
    viewX1 = x1;
    viewY1 = y1;
    viewX2 = x2;
    viewY2 = y2;
    viewX3 = x3;
    viewY3 = y3;
    OpenerFrame(&GraphData::ExtendToThreePoints);
    MarkPair(x1, y1, x2, y2);
    plot->AddMarkPoint(x3, y3);
    plot->replot();
}

void GraphData::ShowWithPoint(double x1, double y1)
{
    OpenerFrame(nullptr);
    plot->AddMarkPoint(x1, y1);
    plot->replot();
}

void GraphData::ShowWithTwoPoints(double x1, double y1, double x2, double y2)
{
    OpenerFrame(nullptr);
    MarkPair(x1, y1, x2, y2);
    plot->replot();
}

void GraphData::ShowDiameter(double x1, double y1, double x2, double y2)
{
    OpenerFrame(nullptr);
    MarkPair(x1, y1, x2, y2);
    // The centre of the circle is the middle of its diameter: (0, 0) and (4, 2) give (2, 1).
    plot->AddMarkPoint((x1 + x2) * 0.5, (y1 + y2) * 0.5);
    plot->replot();
}

void GraphData::ShowCurves()
{
    OpenerFrame(nullptr);
}

void GraphData::ShowCircleCenter(Node_Object *result)
{
    OpenerFrame(nullptr);
    // (x - h)^2 + (y - k)^2 = r^2 with the centre (h, k) as the right side's pair
    Node_Object *right = result ? result->lastChild : nullptr;
    Node_Object *pair = right ? right->firstChild : nullptr;
    // Without such a pair the circle is drawn but its centre stays unmarked.
    if (pair && pair->type == NodeType::Multiply)
        plot->AddMarkPoint(ConstantValue(pair->firstChild), ConstantValue(pair->lastChild));
}

void GraphData::ShowWithThreePoints(double x1, double y1, double x2, double y2, double x3,
                                    double y3)
{
    OpenerFrame(nullptr);
    MarkPair(x1, y1, x2, y2);
    plot->AddMarkPoint(x3, y3);
    plot->replot();
}

void GraphData::ShowPointList(QVector<double> xs, QVector<double> ys)
{
    // The shorter list decides, so a coordinate without its partner is ignored and empty lists
    // mark nothing.
    const int count = std::min(xs.size(), ys.size());
    if (!plot->boundsEstablished) {
        // The points enter the view before the curves are measured, whereas OpenerFrame runs its
        // view step after them.
        for (int i = 0; i < count; ++i)
            plot->IncludePoint(xs[i], ys[i]);
        BuildCurves();
        BuildLegend();
    }
    const bool kept = wizardMode;
    wizardMode = false;
    Redraw();
    // Marks follow Redraw, as in the other openers, and are added on every call, not just the
    // first.
    for (int i = 0; i < count; ++i)
        plot->AddMarkPoint(xs[i], ys[i]);
    plot->replot();
    wizardMode = kept;
    plot->boundsEstablished = true;
}
