// The equation topics of the line wizard: a typed line brought to y = m·x + b, then its slope, its
// direction, the verdict on two lines, or the line through a given point.
#include "solve/StepPass.h"
#include "wizard/geometry/WizardLine.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "graph/GraphKind.h"
#include "graph/GraphStep.h"
#include "graph/VariableScope.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/LineTrees.h"
#include "wizard/geometry/SlopeComparison.h"
#include "wizard/geometry/WizardLineExplanation.h"

#include <cmath>
#include <limits>
#include <memory>

using namespace LineTrees;

namespace {

// Stands for the slope of a vertical line. SlopeOf puts it into an ordinary number node, and the
// callers must recognise it with IsInfiniteSlope before doing anything that treats the slope as a
// finite number, such as building -1/m.
const double kInfinity = std::numeric_limits<double>::infinity();
// Result lines show at the usual visibility levels.
const int kResultLevel = 5;
const int kVerdictLevel = 4;

// A deep copy of node for its own line, carrying sign.
Node_Object *SlopeCopy(const Node_Object *node, char sign)
{
    // The two signs multiply: a node of sign '-' under a term of sign '-' comes out '+', while
    // unlike signs give '-'. Working on a copy leaves the line's own tree untouched.
    Node_Object *copy = Copy(node, node->owner);
    copy->sign = copy->sign == sign ? '+' : '-';
    return copy;
}

bool IsNamed(const Node_Object *node, const char *lower, const char *upper)
{
    return IsLiteral(node) &&
           (LiteralShows(node, QLatin1String(lower)) || LiteralShows(node, QLatin1String(upper)));
}

// x = k in the scope's names: the horizontal variable alone on the left,
// a constant on the right.
bool IsVerticalForm(VariableScope &scope, const Node_Object *root)
{
    return root && root->Category() == NodeCategory::Relation && IsLiteral(root->firstChild) &&
           LiteralShows(root->firstChild, scope.horizontal) &&
           Node_Object::IsConstant(root->lastChild, false);
}

bool IsInfiniteSlope(Node_Object *slope)
{
    // Null or any node that is not a plain number gives false, so callers may pass a slope of any
    // shape. The comparison is with positive infinity and nothing else.
    return slope && slope->type == NodeType::Value &&
           slope->EvaluateSigned(QString(), 0) == kInfinity;
}

// One graphing pass of a context of the wizard's own over line's root.
bool GraphingPass(StepContext &pass, Tree_Object *line)
{
    // The root is replaced by whatever the pass returns, so a node pointer taken from the line
    // before this call should be fetched again afterwards.
    line->root = RunStepPass(pass, line->root);
    return pass.changed;
}

} // namespace

// --- The slope of an explicit line ---------------------------------------------------------------

Node_Object *WizardLine::SlopeOf(Node_Object *root)
{
    // Reads the slope off a finished line without changing it. The result is a new node that the
    // caller owns: it must either go into a tree or be deleted. Null means that no slope can be
    // read from this shape.
    if (!root || root->Category() != NodeCategory::Relation || root->childCount != 2)
        return nullptr;
    // Both sides matter: the right one holds the slope when there is a variable term, and the left
    // one tells y = b from x = c when the right is a bare number.
    Node_Object *left = root->firstChild;
    Node_Object *right = root->lastChild;
    Tree_Object *owner = root->owner;
    auto one = [owner](char sign) {
        Node_Object *number = Number(1.0, owner);
        number->sign = sign;
        return number;
    };
    // The x term stands first, as the graphing passes write it.
    Node_Object *term = right->type == NodeType::Plus ? right->firstChild : right;
    if (!term)
        return nullptr;
    // In y = 3·x + 2 the term is 3·x and its first factor 3 is the slope. The sign may sit on the
    // product instead of on the factor, so both are combined: with '-' on the product and '+' on
    // the 3 the slope is -3.
    if (term->type == NodeType::Multiply && term->firstChild)
        return SlopeCopy(term->firstChild, term->sign);
    // A variable without a factor has slope 1 or -1: y = x + 4 gives 1, y = -x + 4 gives -1.
    if (IsLiteral(term)) {
        const char sign = right->type == NodeType::Plus ? term->sign : right->sign;
        return one(sign == '-' ? '-' : '+');
    }
    // What remains readable is a lone number on the right. A sum whose first term is neither a
    // product nor a literal ends here with null, as does any other right side that is not a
    // number.
    if (right->type == NodeType::Plus || !IsNumber(right))
        return nullptr;
    // y = b, x = c.
    if (IsNamed(left, "x", "X")) {
        Node_Object *infinity = Number(kInfinity, owner);
        infinity->sign = left->sign;
        return infinity;
    }
    // A number on the right and a literal other than x on the left is a horizontal line: y = 4 has
    // slope 0.
    if (IsLiteral(left))
        return Number(0.0, owner);
    return nullptr;
}

// --- Topic 8
// --------------------------------------------------------------------------------------

void WizardLine::FindSlopeStep(Tree_Object *line, StepContext *context)
{
    // Each call performs at most one visible step. While a pass still changes the line, the
    // function returns with context->changed set; the slope is read on the call where the pass
    // finds nothing left to do.
    VariableScope scope(context);
    if (problem->LastIndex() < 1) {
        // The first generated line says how the slope will be found.
        line->root = TidyNode(line->root, false);
        int kind = 0;
        if (!IsLineKind(scope, line->root, kind)) {
            // The line is not yet in a recognised form, so the passes are run ahead on a clone to
            // see where they lead. Only the introduction depends on the result; the visible line
            // keeps its present form.
            Tree_Object scratch(0, 0, line->style, line->host, line->root->CloneSubtree());
            // Explanations are suspended for the trial run, and the saved flag must be restored
            // before context->explain is tested below, as that test decides whether an
            // introduction is attached.
            const bool explain = context->SuspendExplain();
            bool changed = true;
            // Stops at the first pass that changes nothing; kMaxPasses bounds the loop should the
            // passes keep changing the tree.
            for (int round = 0; changed && round < StepContext::kMaxPasses; ++round) {
                const RuleOutcome graphed = GraphStep(scope, scratch.root);
                changed = graphed.changed;
                // A refusal is pending at once, as a graph pass leaves it.
                context->problem->ReportOutcome(graphed);
            }
            context->ResumeExplain(explain);
            if (context->explain) {
                if (IsVerticalForm(scope, scratch.root))
                    ExplainNoYVariable(line);
                else
                    AttachEquationExplanation(line);
            }
        } else if (context->explain && IsVerticalForm(scope, line->root)) {
            ExplainVerticalNoSlope(line);
        } else if (context->explain) {
            // The slope is needed here just for the text. The line does not take it over, so it is
            // deleted afterwards.
            Node_Object *slope = SlopeOf(line->root);
            if (slope)
                ExplainExplicitSlope(line, slope);
            Node_Object::DeleteSubtree(slope);
        }
    }
    // A line without the vertical variable is solved for the other one
    // (2x = 10, x = 5): the graphable form would first move 10 over and then
    // back again.
    const bool vertical = !scope.vertical.isEmpty() && !scope.horizontal.isEmpty() &&
                          !ContainsVariableNamed(line->root, scope.vertical) &&
                          ContainsVariableNamed(line->root, scope.horizontal);
    // phase becomes positive when the vertical answer has been explained, further down. Without
    // this early return the same explanation would be attached again on the next press. A run
    // without explain leaves phase and solved as they are.
    if (vertical && phase > 0) {
        // The verdict stands on the answer x = k: this press opens the graph.
        context->changed = false;
        if (context->explain) {
            phase = 2;
            solved = true;
        }
        return;
    }
    if (vertical) {
        context->changed = SolvingPass(context, line, scope.horizontal);
    } else {
        // The pass runs in a context of its own that takes over the numeric, stepPass and explain
        // settings. Just its changed flag is carried back to the caller's context.
        StepContext pass(problem, true, context->numeric, context->stepPass);
        pass.explain = context->explain;
        context->changed = GraphingPass(pass, line);
    }
    // A change was this call's step. With explain off the function also ends here, so the line
    // stays in its explicit form and is not replaced by m = slope.
    if (context->changed || !context->explain)
        return;
    Node_Object *slope = SlopeOf(line->root);
    if (!slope) {
        // A right side of another shape: no slope to read.
        if (page)
            page->ShowError(kNotALine);
        return;
    }
    // This case must come before the m = slope line is built, which would otherwise show infinity
    // as the slope. The slope node is not used in the answer and is freed before the early return
    // can be reached.
    if (IsInfiniteSlope(slope)) {
        // x = k is vertical: no number is its slope, and the line x = k is
        // the answer, with the explanation that says so; as for the verdict
        // of a vertical line, the panel shows it first and the next press
        // opens the graph.
        Node_Object::DeleteSubtree(slope);
        Tree_Object *last = problem->LastLine();
        if (!last)
            return;
        AttachLineStep<WizardLineFindSlopeExplanation>(last)->UndefinedSlopeText();
        last->stepLevel = std::max(last->stepLevel, kResultLevel);
        // Phase 1 is what the check near the top looks for on the next press. solved stays unset
        // until then, so the explanation panel comes before the graph.
        phase = 1;
        explanationReady = true;
        panelPending = true;
        return;
    }
    solved = true;
    // SlopeOf returned a copy, so replacing the old root does not take the slope with it. From
    // here the slope belongs to the new equation m = slope, which is why it is not deleted and can
    // still be used for the text.
    SetRoot(line, Equality(Name(QStringLiteral("m"), line), slope, line));
    line->stepLevel = std::max(line->stepLevel, kResultLevel);
    // A line that was explicit from the start already received its slope text in the first block,
    // so this text is for lines that needed conversion.
    if (problem->LastIndex() >= 1)
        ExplainSlopeResult(line, slope);
    context->changed = true;
}

// --- Topics 9 and 10
// --------------------------------------------------------------------------------

void WizardLine::PutDirectionVerdict(bool horizontal)
{
    Tree_Object *last = problem->LastLine();
    if (!last || !last->root)
        return;
    Node_Object *root = last->root;
    // The verdict needs a bare number on the right and the matching name on the left. y = 4 is
    // horizontal and not vertical, x = 3 the reverse, and y = 2·x + 1 is neither because its right
    // side is not a number.
    const bool number = root->Category() == NodeCategory::Relation && IsNumber(root->lastChild);
    if (horizontal) {
        AttachLineStep<WizardLineDetermineIfHorizontalExplanation>(last)->VerdictText(
            root, number && IsNamed(root->firstChild, "y", "Y"));
    } else {
        AttachLineStep<WizardLineDetermineIfVerticalExplanation>(last)->VerdictText(
            root, number && IsNamed(root->firstChild, "x", "X"));
    }
}

void WizardLine::HorizontalStep(Tree_Object *line, StepContext *context)
{
    DirectionStep(line, context, true);
}

void WizardLine::VerticalStep(Tree_Object *line, StepContext *context)
{
    DirectionStep(line, context, false);
}

void WizardLine::DirectionStep(Tree_Object *line, StepContext *context, bool horizontal)
{
    // Both direction topics share these steps: convert by one pass per call, then show the
    // verdict, then on the following press mark the problem solved.
    const bool first = problem->LastIndex() < 1;
    if (first && context->explain) {
        // The introduction goes with the first converted line.
        problem->FirstLine()->explanations.clear();
        // The two names change places with the direction, so the same introduction text serves
        // both topics with the roles exchanged.
        Node_Object *v =
            Name(horizontal ? problem->VariableName1() : problem->VariableName2(), line);
        Node_Object *w =
            Name(horizontal ? problem->VariableName2() : problem->VariableName1(), line);
        AttachLineStep<WizardLineDetermineIfHorizontalExplanation>(line)->IntroText(v, w);
        Node_Object::DeleteSubtree(v);
        Node_Object::DeleteSubtree(w);
    }
    StepContext pass(problem, true, context->numeric, context->stepPass);
    pass.explain = context->explain;
    context->changed = GraphingPass(pass, line);
    if (context->changed || !context->explain)
        return;
    // The pass changed nothing, so there is no conversion to introduce and the introduction
    // attached above is removed again.
    if (first)
        line->explanations.clear();
    VariableScope scope(context);
    int kind = 0;
    // A line of no recognised graph kind gets no verdict, and phase is not advanced.
    if (!ClassifyGraphKind(scope, line->root, kind))
        return;
    // On a first line the explanations were cleared just above, and that happens on the second
    // press too, so the verdict is put back on every call. A converted line keeps its explanations
    // and gets the verdict once, below.
    if (first)
        PutDirectionVerdict(horizontal);
    // The first arrival makes phase 1 and opens the panel with the verdict; the second makes it 2
    // and sets solved.
    ++phase;
    if (phase > 1) {
        solved = true;
        return;
    }
    if (!first)
        PutDirectionVerdict(horizontal);
    Tree_Object *last = problem->LastLine();
    last->stepLevel = std::max(last->stepLevel, kVerdictLevel);
    explanationReady = true;
    panelPending = true;
}

// --- Topics 11 and 12 ---------------------------------------------------------------------------

void WizardLine::TwoLinesStep(Tree_Object *line, StepContext *context)
{
    Node_Object *root = line->root;
    // The root must be a forest of exactly two rows, one per line. For anything else the step does
    // nothing and leaves context->changed as it was.
    if (!root || root->type != NodeType::Forest || root->childCount != 2)
        return;
    StepContext pass(problem, true, context->numeric, context->stepPass);
    {
        // Would a pass convert the rows? Then the introduction comes first.
        Tree_Object scratch(0, 0, line->style, line->host, root->CloneSubtree());
        const bool explain = pass.SuspendExplain();
        scratch.root = RunStepPass(pass, scratch.root);
        const bool wouldChange = pass.changed;
        pass.ResumeExplain(explain);
        // The same pass object is used for the real run below, so the flag left by the trial must
        // not carry over.
        pass.changed = false;
        if (wouldChange && context->explain && problem->LastIndex() < 1)
            AttachEquationExplanation(line);
    }
    pass.explain = context->explain;
    context->changed = GraphingPass(pass, line);
    if (context->changed || !context->explain)
        return;
    // Records at which line both rows were explicit. Zero means the user typed them that way, and
    // the verdict functions then choose the text for explicit lines.
    graphStepIndex = problem->LastIndex();
    if (topic == WizardLineDetermineIfParallel)
        ParallelVerdict(line);
    else
        PerpendicularVerdict(line);
}

bool WizardLine::RowSlopes(Tree_Object *line, Node_Object *&m1, Node_Object *&m2)
{
    // Gives the caller two slopes to own, or none: if either row cannot be read, the other slope
    // is freed, both pointers become null and the error is shown.
    m1 = SlopeOf(line->root->firstChild);
    m2 = SlopeOf(line->root->lastChild);
    if (m1 && m2)
        return true;
    // A row of another shape has no slope to compare: the line stays.
    Node_Object::DeleteSubtree(m1);
    Node_Object::DeleteSubtree(m2);
    m1 = m2 = nullptr;
    if (page)
        page->ShowError(kNotALine);
    return false;
}

bool WizardLine::ParallelVerdict(Tree_Object *line)
{
    Node_Object *m1 = nullptr;
    Node_Object *m2 = nullptr;
    if (!RowSlopes(line, m1, m2))
        return false;
    // For y = 2·x + 1 and y = 2·x - 3 the line becomes 2 = 2. The slopes are copies, so they
    // outlive the rows that SetRoot replaces, and they then belong to the new equation.
    const bool parallel = SlopesEqual(m1, m2);
    SetRoot(line, Equality(m1, m2, line));
    line->stepLevel = std::max(line->stepLevel, kResultLevel);
    if (graphStepIndex != 0)
        AttachLineStep<WizardLineDetermineIfParallelExplanation>(line)->VerdictText(m1, m2,
                                                                                    parallel);
    else
        ExplainTwoLinesExplicit(line);
    return true;
}

bool WizardLine::PerpendicularVerdict(Tree_Object *line)
{
    Node_Object *m1 = nullptr;
    Node_Object *m2 = nullptr;
    if (!RowSlopes(line, m1, m2))
        return false;
    // With an infinite slope the usual form m1 = -1/m2 has no meaning. The line shows the other
    // slope against 0 instead: x = 3 with y = 5 gives 0 = 0, x = 3 with y = 2·x gives 2 = 0.
    if (IsInfiniteSlope(m1) || IsInfiniteSlope(m2)) {
        // No slope of a vertical line divides: the other slope must be 0.
        const bool perpendicular = SlopesPerpendicular(m1, m2);
        Node_Object *other = IsInfiniteSlope(m1) ? m2 : m1;
        // The text needs both original slopes, but the equation holds just one of them, and m1 and
        // m2 are freed before the text is written. These copies live until the text is done.
        Node_Object *shownM1 = Copy(m1, line);
        Node_Object *shownM2 = Copy(m2, line);
        SetRoot(line, Equality(Copy(other, line), Number(0.0, line), line));
        Node_Object::DeleteSubtree(m1);
        Node_Object::DeleteSubtree(m2);
        line->stepLevel = std::max(line->stepLevel, kResultLevel);
        AttachLineStep<WizardLineDetermineIfPerpendicularExplanation>(line)->VerticalVerdictText(
            shownM1, shownM2, perpendicular);
        Node_Object::DeleteSubtree(shownM1);
        Node_Object::DeleteSubtree(shownM2);
        return true;
    }
    // The condition is shown as m1 = -1/m2. For slopes 2 and 3 the line reads 2 = -1/3, and the
    // verdict is taken from the slopes before they are built into it.
    const bool perpendicular = SlopesPerpendicular(m1, m2);
    Node_Object *minusOne = Number(1.0, line);
    minusOne->sign = '-';
    Node_Object *right = Fraction(minusOne, m2, line);
    SetRoot(line, Equality(m1, right, line));
    Guarded(m2);
    line->stepLevel = std::max(line->stepLevel, kResultLevel);
    if (graphStepIndex != 0) {
        // The denominator is read back from the tree instead of using m2, since Guarded has worked
        // on that node after it was put in place.
        Node_Object *denominator = line->root->lastChild->lastChild;
        AttachLineStep<WizardLineDetermineIfPerpendicularExplanation>(line)->VerdictText(
            m1, denominator, perpendicular);
    } else {
        ExplainTwoLinesExplicit(line);
    }
    return true;
}

void WizardLine::ExplainTwoLinesExplicit(Tree_Object *line)
{
    Node_Object *root = line->root;
    // Called after the verdict equation is in place, because it takes the slopes out of that
    // equation and not from the two original rows.
    if (!root || root->Category() != NodeCategory::Relation)
        return;
    Node_Object *m1 = root->firstChild;
    if (topic == WizardLineDetermineIfParallel) {
        Node_Object *m2 = root->lastChild;
        AttachLineStep<WizardLineDetermineIfParallelExplanation>(line)->ExplicitVerdictText(
            m1, m2, SlopesEqual(m1, m2));
        return;
    }
    // Relies on the right side being the fraction -1/m2, whose last child is the second slope. The
    // vertical case builds no such fraction and returns before this function is called.
    Node_Object *m2 = root->lastChild->lastChild;
    AttachLineStep<WizardLineDetermineIfPerpendicularExplanation>(line)->ExplicitVerdictText(
        m1, m2, SlopesPerpendicular(m1, m2));
}

// --- Topics 13 and 14
// -----------------------------------------------------------------------------

void WizardLine::LineThroughPointStep(Tree_Object *line, StepContext *context)
{
    const bool first = problem->LastIndex() < 1;
    StepContext pass(problem, true, context->numeric, context->stepPass);
    // The first line's pass gives no explanation of its own; the introduction attached below takes
    // that place.
    pass.explain = context->explain && !first;
    context->changed = GraphingPass(pass, line);
    if (context->changed) {
        if (first && graphStepIndex == 0 && context->explain) {
            // Picks the same leading term that SlopeOf reads, so the introduction points at the
            // part of the line that carries the slope. It is null when the line has no root.
            Node_Object *right = line->root ? line->root->lastChild : nullptr;
            Node_Object *term = right && right->type == NodeType::Plus ? right->firstChild : right;
            if (topic == WizardLineParallelThroughPoint)
                AttachLineStep<WizardLineParallelThroughPointExplanation>(line)->IntroText(term);
            else
                AttachLineStep<WizardLinePerpendicularThroughPointExplanation>(line)->IntroText(
                    term);
        }
        return;
    }
    // The given line is explicit: the answer line is built once.
    if (graphStepIndex != 0 || !context->explain)
        return;
    Node_Object *slope = SlopeOf(line->root);
    if (!slope) {
        if (page)
            page->ShowError(kNotALine);
        return;
    }
    // Zero has to keep meaning "not built yet", so an answer made from the very first line, index
    // 0, is recorded as 1.
    graphStepIndex = problem->LastIndex() == 0 ? 1 : problem->LastIndex();
    // The texts picture the given slope, which the answer takes over.
    Node_Object *given = Copy(slope, line);
    // Both builders take over the slope, by placing it in the new equation or by deleting it, so
    // slope must not be used after this point. The texts below work from the copy.
    if (topic == WizardLineParallelThroughPoint)
        BuildParallelLineTree(line, slope);
    else
        BuildPerpendicularLineTree(line, slope);
    line->stepLevel = std::max(line->stepLevel, kResultLevel);
    context->changed = true;
    // These nodes for the point's coordinates serve the texts alone. The answer tree built its own
    // from the same boxes, so these are deleted at the end.
    Node_Object *p1 = BoxNode(x1Box, line);
    Node_Object *p2 = BoxNode(y1Box, line);
    if (topic == WizardLineParallelThroughPoint) {
        auto *step = AttachLineStep<WizardLineParallelThroughPointExplanation>(line);
        if (IsInfiniteSlope(given) && problem->LastIndex() >= 1)
            step->LineText(given, p1, p2, true);
        else if (IsInfiniteSlope(given))
            step->VerticalLineText(p1);
        else
            step->LineText(given, p1, p2, false);
    } else {
        auto *step = AttachLineStep<WizardLinePerpendicularThroughPointExplanation>(line);
        if (problem->LastIndex() >= 1)
            step->ConvertedLineText(given, p1, p2);
        else
            step->ExplicitLineText(given, p1, p2);
    }
    Node_Object::DeleteSubtree(p1);
    Node_Object::DeleteSubtree(p2);
    Node_Object::DeleteSubtree(given);
}

void WizardLine::BuildParallelLineTree(Tree_Object *line, Node_Object *slope)
{
    Node_Object *root = nullptr;
    // A vertical line has no point-slope form. Its parallel through (5, 2) is x = 5, so the y box
    // plays no part and the slope node is dropped.
    if (IsInfiniteSlope(slope)) {
        Node_Object::DeleteSubtree(slope);
        root = Equality(Name(problem->VariableName2(), line), Guarded(BoxNode(x1Box, line)), line);
    } else {
        root = PointSlopeEquation(line, slope);
    }
    SetRoot(line, root);
}

void WizardLine::BuildPerpendicularLineTree(Tree_Object *line, Node_Object *slope)
{
    Node_Object *root = nullptr;
    // The two special cases swap directions: a vertical line gives a horizontal one of slope 0,
    // and a horizontal line gives x = x1, since -1/0 does not exist. Otherwise slope 2 becomes
    // -1/2.
    if (IsInfiniteSlope(slope)) {
        Node_Object::DeleteSubtree(slope);
        root = PointSlopeEquation(line, Number(0.0, line));
    } else if (IsZero(slope)) {
        Node_Object::DeleteSubtree(slope);
        root = Equality(Name(problem->VariableName2(), line), Guarded(BoxNode(x1Box, line)), line);
    } else {
        Node_Object *minusOne = Number(1.0, line);
        minusOne->sign = '-';
        root = PointSlopeEquation(line, Fraction(minusOne, slope, line));
    }
    SetRoot(line, root);
}

Node_Object *WizardLine::PointSlopeEquation(Tree_Object *line, Node_Object *slope)
{
    // Builds y - y1 = m·(x - x1), taking over the slope. Slope 2 through (3, 1) gives y - 1 = 2·(x
    // - 3); the bracket keeps the difference together as one factor.
    Node_Object *left =
        Sum(line, {Name(problem->VariableName1(), line), Subtracted(BoxNode(y1Box, line))});
    Node_Object *shift =
        Sum(line, {Name(problem->VariableName2(), line), Subtracted(BoxNode(x1Box, line))});
    return Equality(left, Product(line, {slope, Bracket(shift, line)}), line);
}

// --- Point results
// ----------------------------------------------------------------------------------

void WizardLine::BuildNoPointResult(Tree_Object *line, const QString &variable)
{
    SetRoot(line, Product(line, {Name(variable, line), Name(QStringLiteral("belongsto"), line),
                                 Name(QStringLiteral("null"), line)}));
}

void WizardLine::BuildPointGivenY(Tree_Object *line, const QString &text)
{
    // Expects the line to be solved for x already, with the value on the right. That value is read
    // and copied before SetRoot replaces the tree it sits in. With x = 3 and the given y text 7
    // the line becomes the point (3, 7).
    Node_Object *value = line->root->lastChild;
    const double x = Node_Object::NumericValue(value);
    SetRoot(line, Point(Copy(value, line), TextToNode(text, line), line));
    line->stepLevel = std::max(line->stepLevel, kResultLevel);
    // Both lists grow together, so their last entries belong to the same point. FoundPointText
    // depends on that.
    resultX.append(x);
    resultY.append(TextToDouble(text));
}

void WizardLine::BuildPointGivenX(Tree_Object *line, const QString &text)
{
    // The mirror case: the solved value is y, and the given text supplies the first coordinate.
    Node_Object *value = line->root->lastChild;
    const double y = Node_Object::NumericValue(value);
    SetRoot(line, Point(TextToNode(text, line), Copy(value, line), line));
    line->stepLevel = std::max(line->stepLevel, kResultLevel);
    resultX.append(TextToDouble(text));
    resultY.append(y);
}

// --- Explanations of the equation topics ---------------------------------------------------------

void WizardLine::AttachEquationExplanation(Tree_Object *line)
{
    // A topic not listed here gets no introduction from this function, and the call has no effect.
    switch (topic) {
    case WizardLineXIntercept:
        AttachLineStep<WizardLineXInterceptExplanation>(line)->IntroText();
        break;
    case WizardLineYIntercept:
        AttachLineStep<WizardLineYInterceptExplanation>(line)->IntroText();
        break;
    case WizardLineFindSlope:
        AttachLineStep<WizardLineFindSlopeExplanation>(line)->IntroText();
        break;
    case WizardLineDetermineIfParallel:
        AttachLineStep<WizardLineDetermineIfParallelExplanation>(line)->IntroText();
        break;
    case WizardLineDetermineIfPerpendicular:
        AttachLineStep<WizardLineDetermineIfPerpendicularExplanation>(line)->IntroText();
        break;
    case WizardEvaluateLinearEquation: {
        const QString x = RowText(xBoxes, currentRow);
        const QString y = RowText(yBoxes, currentRow);
        // An empty box becomes a null node, so the text receives no value for that coordinate.
        // Both nodes are temporary and are deleted once the text is written.
        Node_Object *xNode = x.isEmpty() ? nullptr : TextToNode(x, line);
        Node_Object *yNode = y.isEmpty() ? nullptr : TextToNode(y, line);
        Tree_Object *first = problem->FirstLine();
        AttachLineStep<WizardLineEvaluateExplanation>(line)->IntroText(
            first ? first->root : nullptr, xNode, yNode);
        Node_Object::DeleteSubtree(xNode);
        Node_Object::DeleteSubtree(yNode);
        break;
    }
    default:
        break;
    }
}

void WizardLine::ExplainNoYVariable(Tree_Object *line)
{
    AttachLineStep<WizardLineFindSlopeExplanation>(line)->NoYVariableText();
}

void WizardLine::ExplainVerticalNoSlope(Tree_Object *line)
{
    AttachLineStep<WizardLineFindSlopeExplanation>(line)->VerticalNoSlopeText();
}

void WizardLine::ExplainExplicitSlope(Tree_Object *line, Node_Object *slope)
{
    AttachLineStep<WizardLineFindSlopeExplanation>(line)->ExplicitSlopeText(slope);
}

void WizardLine::ExplainSlopeResult(Tree_Object *line, Node_Object *slope)
{
    AttachLineStep<WizardLineFindSlopeExplanation>(line)->SlopeResultText(slope);
}

void WizardLine::ExplainNoXIntercept(Tree_Object *line)
{
    // The text is given the line's current root, so this must be called while the line still holds
    // the equation to be shown.
    AttachLineStep<WizardLineXInterceptExplanation>(line)->NoInterceptText(line->root);
}

void WizardLine::ExplainNoYIntercept(Tree_Object *line)
{
    AttachLineStep<WizardLineYInterceptExplanation>(line)->NoInterceptText(line->root);
}

void WizardLine::ExplainXAxis(Tree_Object *line)
{
    AttachLineStep<WizardLineXInterceptExplanation>(line)->AxisText(line->root);
}

void WizardLine::ExplainYAxis(Tree_Object *line)
{
    AttachLineStep<WizardLineYInterceptExplanation>(line)->AxisText(line->root);
}

void WizardLine::ExplainFoundPointGivenX(Tree_Object *line)
{
    // Outside the evaluation topic a point found from a given x is treated as the y-intercept,
    // where x is 0, and gets that topic's conclusion.
    if (topic != WizardEvaluateLinearEquation) {
        AttachLineStep<WizardLineYInterceptExplanation>(line)->ConclusionText();
        return;
    }
    FoundPointText(line, true);
}

void WizardLine::ExplainFoundPointGivenY(Tree_Object *line)
{
    if (topic != WizardEvaluateLinearEquation) {
        AttachLineStep<WizardLineXInterceptExplanation>(line)->ConclusionText();
        return;
    }
    FoundPointText(line, false);
}

void WizardLine::FoundPointText(Tree_Object *line, bool givenX)
{
    // Without a stored point there is nothing to tell, and last() needs a non-empty list. The
    // point therefore has to be built before its text is requested.
    if (resultX.isEmpty() || resultY.isEmpty())
        return;
    // The coordinates come from the stored numbers, not from the line's tree, and these nodes last
    // just for the text.
    Node_Object *x = Number(resultX.last(), line);
    Node_Object *y = Number(resultY.last(), line);
    Tree_Object *first = problem->FirstLine();
    Node_Object *equation = first ? first->root : nullptr;
    auto *step = AttachLineStep<WizardLineEvaluateExplanation>(line);
    if (givenX)
        step->PointFoundGivenXText(equation, x, y);
    else
        step->PointFoundGivenYText(equation, x, y);
    Node_Object::DeleteSubtree(x);
    Node_Object::DeleteSubtree(y);
}
