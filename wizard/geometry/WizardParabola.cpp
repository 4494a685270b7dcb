// The parabola wizard: its form, the tests of its inputs, the orientation option, the flow of its
// Simplify commands and its graph windows.
#include "wizard/geometry/WizardParabola.h"
#include "app/MessageCodes.h"
#include "solve/StepPass.h"

#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "graph/GraphData.h"
#include "graph/GraphKind.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"
#include "wizard/InputBox.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/WizardData.h"
#include "wizard/WizardOptionDialog.h"
#include "wizard/geometry/ConicTrees.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/trigonometry/FirstStepPlace.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Where the typed lines and the first solution line stand.
const int kEquationLineY = 200;
const int kDirectrixLineY = 250;
const int kFirstStepY = 300;

using GeometryForm::SameNumber;

// Points coincide when both coordinates agree: (1, 2) and (1, 3) are different points although
// they share x.
bool SamePoint(double xa, double ya, double xb, double yb)
{
    return SameNumber(xa, xb) && SameNumber(ya, yb);
}

const char *const kEnterNote =
    "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.";

// The labels of the forms, translated in the context WizardParabola; the
// prompts to type are looked up with kEnterNote.
const char *const kFocus = QT_TRANSLATE_NOOP("WizardParabola", "Focus");
const char *const kVertex = QT_TRANSLATE_NOOP("WizardParabola", "Vertex");
const char *const kPointOnParabola = QT_TRANSLATE_NOOP("WizardParabola", "Point on the parabola");
const char *const kPoint = QT_TRANSLATE_NOOP("WizardParabola", "Point");
const char *const kPoints[3] = {QT_TRANSLATE_NOOP("WizardParabola", "Point 1"),
                                QT_TRANSLATE_NOOP("WizardParabola", "Point 2"),
                                QT_TRANSLATE_NOOP("WizardParabola", "Point 3")};
// Topic 25 saves and reads its points' coordinates x first, then y.
const std::vector<ConicValue> kPointsByName = {{"x1", 0}, {"x2", 2}, {"x3", 4},
                                               {"y1", 1}, {"y2", 3}, {"y3", 5}};
const ConicText kEnterDirectrix = {
    QT_TRANSLATE_NOOP("WizardParabola", "Enter the equation of the directrix"), kEnterNote};
const ConicText kEnterParabola = {
    QT_TRANSLATE_NOOP("WizardParabola", "Enter the equation of a parabola"), kEnterNote};

// Topics 16 and 26: two points, each a column with x above y; printed
// with the names of their coordinates unindexed.
ConicForm TwoPointsForm(const char *first, const char *second, const char *printedSecond,
                        int printedExplanationY)
{
    // The number beside each coordinate name is that box's position in the list Boxes() returns:
    // x1, y1, x2, y2 stand at 0, 1, 2, 3. The two name lists hold the same pairs in a different
    // order, so a change to the order of Boxes() has to be carried into both.
    return {{Label(first, 100, 100), Label(second, 300, 100), Name("x", 1, 100, 150),
             Name("y", 1, 100, 200), Name("x", 2, 300, 150), Name("y", 2, 300, 200)},
            {{150, 150}, {150, 200}, {350, 150}, {350, 200}},
            {Label(first, 100, 0), Label(printedSecond, 300, 0), Name("x", 0, 100, 25),
             Name("x", 0, 300, 25), Name("y", 0, 100, 75), Name("y", 0, 300, 75)},
            {{150, 25}, {150, 75}, {350, 25}, {350, 75}},
            {{"y1", 1}, {"y2", 3}, {"x1", 0}, {"x2", 2}},
            {{"x1", 0}, {"x2", 2}, {"y1", 1}, {"y2", 3}},
            kFirstStepY,
            printedExplanationY};
}

// Topics 17 and 18: the point on one row, the directrix typed below it.
ConicForm PointDirectrixForm(const char *point)
{
    // The form ends with kDirectrixLineY rather than kFirstStepY, because the typed directrix
    // comes first here; CreateInputs() places the line at that same height. The boxes are x1 at
    // position 0 and y1 at position 1, as in Boxes().
    return {{Label(point, 100, 100), Name("x", 1, 100, 150), Name("y", 1, 300, 150),
             Label(kEnterDirectrix, 100, 200)},
            {{150, 150}, {350, 150}},
            {Label(point, 100, 0), Name("x", 0, 100, 25), Name("y", 0, 300, 25),
             Label(kEnterDirectrix, 100, 75)},
            {{150, 25}, {350, 25}},
            {{"y1", 1}, {"x1", 0}},
            {{"x1", 0}, {"y1", 1}},
            kDirectrixLineY,
            0};
}

// The form of each topic.
const ConicForm &FormOf(int topic)
{
    // The forms are static locals, built on the first call and kept until the program ends, so the
    // reference handed to the base class stays valid for as long as a wizard lives.
    static const ConicForm vertexFocus = TwoPointsForm(kFocus, kVertex, kVertex, 250);
    static const ConicForm vertexPoint = TwoPointsForm(kVertex, kPointOnParabola, kPoint, 0);
    static const ConicForm vertexDirectrix = PointDirectrixForm(kVertex);
    static const ConicForm focusDirectrix = PointDirectrixForm(kFocus);
    static const ConicForm threePoints =
        ThreePointsForm(kPoints, 25, 75, kPointsByName, kPointsByName, kFirstStepY);
    // Topics 19 to 24 and 27: the parabola's equation typed into line 0.
    static const ConicForm typed = {{Label(kEnterParabola, 100, 100)},
                                    {},
                                    {Label(kEnterParabola, 100, 0)},
                                    {},
                                    {},
                                    {},
                                    kEquationLineY,
                                    0};
    // A topic that is not handled here gets a form without labels or boxes, in step with
    // CreateInputs() and Boxes(), which give it no inputs either.
    static const ConicForm none = {{}, {}, {}, {}, {}, {}, kFirstStepY, 0};
    switch (topic) {
    case WizardParabolaVertexFocus:
        return vertexFocus;
    case WizardParabolaVertexAndPoint:
        return vertexPoint;
    case WizardParabolaVertexDirectrix:
        return vertexDirectrix;
    case WizardParabolaFocusDirectrix:
        return focusDirectrix;
    case WizardParabolaThreePoints:
        return threePoints;
    default:
        // This repeats the condition of TypesEquation(), and the two must change together.
        // FormOf() runs while the base class is still being initialised, so the member function
        // cannot be asked yet. The range test also relies on the enumerators from FindVertex to
        // FindYIntercept standing next to each other.
        return (topic >= WizardParabolaFindVertex && topic <= WizardParabolaFindYIntercept) ||
                       topic == WizardParabolaDetermineHowOpens
                   ? typed
                   : none;
    }
}

} // namespace

WizardParabola::WizardParabola(WizardType topic, Paper *page, Data *problem)
    : WizardConic(page, topic, problem, "WizardParabola", FormOf(topic))
{
    CreateInputs();
    Refresh();
}

// Restores a wizard from stored data and takes ownership of it: the data is deleted here once
// copied. The inputs are created and the state reset before the copy, so the boxes exist when
// values arrive and the reset does not undo what was copied. Null data leaves a fresh, empty
// wizard.
WizardParabola::WizardParabola(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardConic(page, topic, problem, "WizardParabola", FormOf(topic))
{
    CreateInputs();
    SetSolved(false);
    if (data) {
        CopyWizardData(data);
        delete data;
    }
    Refresh();
}

WizardParabola::~WizardParabola()
{
    // The dialog was given a pointer to this wizard, so it is deleted while the wizard still
    // exists. If no dialog is open the pointer is null, and deleting null does nothing.
    graphs.CloseAll();
    delete optionDialog.data();
    // The boxes call their wizard on every focus change, also while the
    // page that holds them is taken down: they go first.
    for (InputBox *box : Boxes())
        delete box;
}

bool WizardParabola::TypesEquation() const
{
    return (topic >= WizardParabolaFindVertex && topic <= WizardParabolaFindYIntercept) ||
           topic == WizardParabolaDetermineHowOpens;
}

int WizardParabola::FirstSolutionIndex() const
{
    return TypesEquation() || TypesDirectrix() ? 1 : 0;
}

bool WizardParabola::TypesDirectrix() const
{
    return topic == WizardParabolaVertexDirectrix || topic == WizardParabolaFocusDirectrix;
}

// --- The form ----------------------------------------------------------------------

void WizardParabola::CreateInputs()
{
    switch (topic) {
    case WizardParabolaVertexFocus:
    case WizardParabolaVertexAndPoint:
        CreateFourInputBoxes(x1, y1, x2, y2);
        break;
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix:
        x1 = NewBox();
        y1 = NewBox();
        CreateEquationLine(kDirectrixLineY);
        break;
    case WizardParabolaThreePoints:
        // The loop goes over the addresses of the members, so that the new boxes are stored in the
        // wizard itself. The order, x before y for one point after another, is the one Boxes()
        // uses.
        for (InputBox **box : {&x1, &y1, &x2, &y2, &x3, &y3})
            *box = NewBox();
        break;
    default:
        if (TypesEquation())
            CreateEquationLine(kEquationLineY);
        break;
    }
    ResetWidgetPos();
}

// Used when the wizard is built and again by ClearWorksheet(), which removes the typed line
// together with the solution and needs an empty one in its place.
void WizardParabola::CreateEquationLine(int y)
{
    GeometryForm::AppendTypedLine(this, y);
    // Tab moves from the boxes into the typed line.
    if (page)
        AddToFocusChain(page);
}

// The order is a contract: point i has its x at position 2 * i and its y at 2 * i + 1.
// CheckPoints(), CheckThreePointsOrientation() and the numbers in the forms depend on it. Topics
// with a typed equation have no boxes and return an empty list.
QList<InputBox *> WizardParabola::Boxes() const
{
    switch (topic) {
    case WizardParabolaVertexFocus:
    case WizardParabolaVertexAndPoint:
        return {x1, y1, x2, y2};
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix:
        return {x1, y1};
    case WizardParabolaThreePoints:
        return {x1, y1, x2, y2, x3, y3};
    default:
        return {};
    }
}

// --- Commands -------------------------------------------------------------------------

void WizardParabola::OkPressed()
{
    if (!GeometryForm::CheckFinite(this, Boxes()))
        return;
    // Once a solution line exists the same command advances the solution, and the tests below are
    // not repeated. With a typed directrix, LastIndex() is 0 and FirstSolutionIndex() is 1, so the
    // tests run; after the first step has been appended, 1 >= 1 leads to NextStep().
    if (problem->LastIndex() >= FirstSolutionIndex()) {
        NextStep();
        return;
    }
    bool accepted = true;
    switch (topic) {
    case WizardParabolaVertexFocus:
        accepted = CheckVertexFocus();
        break;
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix: {
        // Nothing typed yet is no directrix either.
        Tree_Object *directrix = problem->FirstLine();
        accepted = directrix && directrix->root
                       ? CheckDirectrix(directrix->root)
                       : GeometryForm::Refuse(this, kDirectrixNotConstant, x1);
        break;
    }
    case WizardParabolaThreePoints:
    case WizardParabolaVertexAndPoint:
        accepted = CheckPoints();
        break;
    default: {
        Tree_Object *first = problem->FirstLine();
        // An empty or unfinished line says nothing; Tidy has told what is missing.
        if (!first || !first->root || !Node_Object::IsComplete(first->root) ||
            !first->Tidy(first->root))
            return;
        if (!CheckParabolaEquation(first->root)) {
            // After a refusal the page is made editable again, so that the typed equation can be
            // corrected.
            if (page)
                page->SetEditable(true);
            return;
        }
        // The typed equation is itself the starting point of the simplification, so no first step
        // is built for these topics and the code after the switch is skipped.
        NextStep();
        return;
    }
    }
    if (accepted) {
        if (topic == WizardParabolaThreePoints || topic == WizardParabolaVertexAndPoint) {
            // The first line waits for the orientation; a dialog closed
            // without OK leaves the next command to ask again.
            if (page && !page->IsBusy()) {
                // A dialog left over from an earlier command is removed before a new one opens, so
                // that two of them cannot answer for the same wizard. The first step is then added
                // by OptionSelected(), not here.
                delete optionDialog.data();
                optionDialog = new WizardOptionDialog(page, this, topic);
            }
        } else {
            AddFirstStep();
        }
    }
    if (page)
        page->UpdateContents();
}

// In this topic x1 and y1 hold the focus, x2 and y2 the vertex. They must differ, and must share
// one coordinate so that the axis is vertical or horizontal: focus (2, 5) with vertex (2, 3) is
// accepted, with vertex (4, 3) it is refused.
bool WizardParabola::CheckVertexFocus()
{
    using GeometryForm::Value;
    const double fx = Value(x1), fy = Value(y1), vx = Value(x2), vy = Value(y2);
    if (SamePoint(fx, fy, vx, vy))
        return GeometryForm::Refuse(this, kNoParabola, x1);
    if (!SameNumber(fx, vx) && !SameNumber(fy, vy))
        return GeometryForm::Refuse(this, kNotVerticalOrHorizontal, x1);
    return true;
}

// Accepts an equation with x or y, in either case, alone on its left side and a value that
// DirectrixValue() can find. The given point, vertex or focus, must not lie on that line.
bool WizardParabola::CheckDirectrix(Node_Object *directrix)
{
    Node_Object::UpdateValuesRecursive(directrix);
    if (directrix->type != NodeType::Equal || !directrix->firstChild ||
        directrix->firstChild->type != NodeType::Literal)
        return GeometryForm::Refuse(this, kDirectrixNotConstant, x1);
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *k = DirectrixValue(directrix, &scratch);
    if (!k)
        return GeometryForm::Refuse(this, kDirectrixNotConstant, x1);
    const double value = k->EvaluateSigned(QString(), 0);
    // The node returned by DirectrixValue() has to be freed here, and its value is read before
    // that. The refusals further down therefore have nothing left to release.
    Node_Object::DeleteSubtree(k);
    const QString name = directrix->firstChild->String();
    if (name != QLatin1String("x") && name != QLatin1String("y") && name != QLatin1String("X") &&
        name != QLatin1String("Y"))
        return GeometryForm::Refuse(this, kDirectrixNotConstant, x1);
    const bool horizontalLine = name.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
    // A line y = k is compared with the point's y, a line x = k with its x. For the point (3, 2)
    // the directrix y = 2 passes through it and is refused, while y = -1 is accepted.
    const double coordinate = GeometryForm::Value(horizontalLine ? y1 : x1);
    if (SameNumber(coordinate, value))
        return GeometryForm::Refuse(this, kNoParabola, x1);
    return true;
}

bool WizardParabola::CheckParabolaEquation(Node_Object *expression)
{
    // The trial simplification works on a clone, so the equation the user typed keeps its form
    // whatever the steps do to the copy.
    Tree_Object scratch(0, 0, nullptr, nullptr, expression->CloneSubtree());
    scratch.root->stage = 0;
    problem->ResetState(false);
    StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
    context.explain = false;
    {
        // The guard lives in its own block, so the busy state ends before the message is cleared
        // and the verdict is given.
        BusyGuard busy(*problem, true);
        GraphToTheEnd(context, scratch);
    }
    problem->ClearMessage();
    bool parabola = false;
    {
        VariableScope scope(&context);
        int kind = 0;
        Node_Object *root = scratch.root;
        // IsParabolaKind() reports the kind through its last argument, so it has to run before
        // kind is compared; the order of the && operands ensures that. Kinds other than the
        // vertical and horizontal parabola are refused.
        parabola = root && root->type == NodeType::Equal && IsParabolaKind(scope, root, kind) &&
                   (kind == GraphKind::VerticalParabola || kind == GraphKind::HorizontalParabola);
    }
    if (!parabola)
        return GeometryForm::Refuse(this, kEnterParabolaEquation);
    // Refusal needs both tests to find a foreign variable. An equation in x and y passes the
    // first, one in X and Y passes the second, but a mixture such as y = X^2 fails both. The
    // simplified copy is examined, not the typed line.
    if (HasOtherVariable(QStringLiteral("xy"), scratch.root) &&
        HasOtherVariable(QStringLiteral("XY"), scratch.root))
        return GeometryForm::Refuse(this, kOnlyXAndY);
    return true;
}

bool WizardParabola::CheckPoints()
{
    using GeometryForm::Value;
    if (topic == WizardParabolaVertexAndPoint) {
        // The point shares no coordinate with the vertex, or no parabola of
        // either orientation passes through it.
        if (SameNumber(Value(x1), Value(x2)) || SameNumber(Value(y1), Value(y2)))
            return GeometryForm::Refuse(this, kTwoDifferentPoints, x1);
        return true;
    }
    const QList<InputBox *> boxes = Boxes();
    // Compares the pairs (0, 1), (0, 2) and (1, 2). Two points may still share a single coordinate
    // here, since the orientation is not known yet; CheckThreePointsOrientation() decides that
    // after the choice.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (SamePoint(Value(boxes.at(2 * i)), Value(boxes.at(2 * i + 1)),
                          Value(boxes.at(2 * j)), Value(boxes.at(2 * j + 1))))
                return GeometryForm::Refuse(this, kTwoDifferentPoints, x1);
    return true;
}

bool WizardParabola::CheckThreePointsOrientation()
{
    using GeometryForm::Value;
    // u is the coordinate the parabola is a function of, w the other.
    const QList<InputBox *> boxes = Boxes();
    double u[3], w[3];
    for (int i = 0; i < 3; ++i) {
        // The point (2, 7) gives u = 2, w = 7 for a vertical parabola and u = 7, w = 2 for a
        // horizontal one.
        u[i] = Value(boxes.at(2 * i + (horizontal ? 1 : 0)));
        w[i] = Value(boxes.at(2 * i + (horizontal ? 0 : 1)));
    }
    // A function of u has one value for each u, so two points with equal u rule this orientation
    // out. The points (1, 2), (1, 5), (3, 4) are refused as vertical, but as horizontal their u
    // values 2, 5, 4 differ and the test goes on.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (SameNumber(u[i], u[j]))
                return GeometryForm::Refuse(this, kNoParabola, x1);
    // Three points on one line leave a = 0: a line, not a parabola.
    const double first = (u[1] - u[0]) * (w[2] - w[1]);
    const double second = (w[1] - w[0]) * (u[2] - u[1]);
    // The two slopes are compared by cross-multiplication, which avoids dividing, with a tolerance
    // relative to the size of the products. For (0, 0), (1, 1), (2, 2) both products are 1 and the
    // points are refused; with (2, 4) as the last point they are 3 and 1, and the points pass. The
    // <= matters when w is constant: both products are 0, and a plain < would let that line
    // through.
    if (std::fabs(first - second) <= 1e-9 * (std::fabs(first) + std::fabs(second)))
        return GeometryForm::Refuse(this, kNoParabola, x1);
    return true;
}

void WizardParabola::OptionSelected(int chosen)
{
    // Zero stands for the vertical parabola, other values for the horizontal one. The member must
    // be set before CheckThreePointsOrientation() runs, because that test reads it.
    horizontal = chosen != 0;
    optionChosen = true;
    // The first step is added just while the worksheet has no line, so a repeated answer does not
    // append a second one. Vertex and point need no further test, as CheckPoints() has already
    // refused shared coordinates for both orientations. After a refusal the worksheet stays empty
    // and the next command asks again.
    if (problem->LastIndex() < 0 &&
        (topic != WizardParabolaThreePoints || CheckThreePointsOrientation()))
        AddFirstStep();
    if (page)
        page->UpdateContents();
}

void WizardParabola::AddFirstStep()
{
    if (!page)
        return;
    auto *line = new Tree_Object(page->leftMargin, NextLineY(), page->style, page, nullptr);
    BuildFirstStep(line);
    // Until AppendLine() the line belongs to this method. If BuildFirstStep() left it without a
    // tree, it is deleted here and the worksheet stays as it was.
    if (!line->root) {
        delete line;
        return;
    }
    // Raises the level to at least 5; a higher one set by BuildFirstStep() is kept.
    line->stepLevel = std::max(line->stepLevel, 5);
    line->Measure();
    problem->AppendLine(line, true);
    // The new line becomes the current one. Where no line is typed its index is 0, which is the
    // index ExplanationNeeded() looks for.
    problem->SetCurrentIndex(problem->LastIndex());
    line->PlaceCursorIn(line->root);
    Node_Object::SetOwnerRecursive(line, line->root);
    page->UpdateProblem(line);
}

void WizardParabola::NextStep()
{
    const RunStepsEnd end = RunStepsToEnd(this, false);
    problem->LeaveCheck();
    // Going on to the graph requires that the run changed nothing, which means there was no step
    // left to do. After a run that did change something, the user gives the command again.
    if (end != RunStepsEnd::Unchanged || (page && page->IsBusy()))
        return;
    // The solution is complete. The opening topic shows its explanation
    // first; the command after it opens the graph.
    if (topic == WizardParabolaDetermineHowOpens && phase == 0) {
        // The phase stays at 1 until SetSolved(false) resets it, so the explanation pause happens
        // once per solution and later commands go straight to the graph.
        phase = 1;
        return;
    }
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    Graph(&context, problem->LastIndex());
}

// --- The graph windows ---------------------------------------------------------------------

Node_Object *WizardParabola::GraphableTypedEquation(Tree_Object *line)
{
    Tree_Object *first = problem->FirstLine();
    if (!first || !first->root)
        return nullptr;
    Tree_Object scratch(0, 0, nullptr, nullptr, first->root->CloneSubtree());
    Node_Object::SetOwnerRecursive(&scratch, scratch.root);
    StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
    context.explain = false;
    {
        BusyGuard busy(*problem, true);
        GraphToTheEnd(context, scratch);
    }
    problem->ClearMessage();
    // The scratch tree is destroyed on return, so the result is copied for the caller's line.
    // Callers must expect null, either because nothing was typed or because the simplification
    // left no tree.
    return scratch.root ? ConicTrees::CopyFor(scratch.root, line) : nullptr;
}

void WizardParabola::Graph(StepContext *, int lineIndex)
{
    if (!page || page->IsBusy() || lineIndex < 0 || lineIndex > problem->LastIndex())
        return;
    Tree_Object *given = problem->lines[static_cast<size_t>(lineIndex)].get();
    Tree_Object drawn(0, 0, page->style, page, nullptr);
    Node_Object *expression = nullptr;
    // Builds a system of up to two rows, the typed curve first and the answer after it. If the
    // typed equation yields nothing, the system holds the answer alone and a graph can still be
    // opened.
    const auto system = [&](Node_Object *first) {
        auto *rows = new Forest_Object(&drawn, false);
        if (first)
            AppendChild(rows, first);
        AppendChild(rows, ConicTrees::CopyFor(given->root, &drawn));
        return rows;
    };
    switch (topic) {
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix:
    case WizardParabolaFindDirectrix:
    case WizardParabolaFindAxis:
        // The typed line (directrix or parabola) drawn with the answer.
        expression = system(GraphableTypedEquation(&drawn));
        break;
    case WizardParabolaFindVertex:
    case WizardParabolaFindFocus:
    case WizardParabolaFindXIntercept:
    case WizardParabolaFindYIntercept:
    case WizardParabolaDetermineHowOpens:
        // The answer to these topics is not drawn as a curve of its own: the typed parabola is
        // drawn, and MarkGraph() hands the last line to the window for the marks. Without a usable
        // typed equation, expression is null and no window opens.
        expression = GraphableTypedEquation(&drawn);
        break;
    case WizardParabolaVertexAndPoint:
        SetGraphVariables();
        expression = ConicTrees::CopyFor(given->root, &drawn);
        break;
    default:
        expression = ConicTrees::CopyFor(given->root, &drawn);
        break;
    }
    if (!expression)
        return;
    ConicTrees::SetExpression(&drawn, expression);
    // The window takes its own copy of the tree.
    OpenGraph(drawn.root);
}

void WizardParabola::MarkGraph(GraphData *window)
{
    using GeometryForm::Value;
    // The worksheet may have no line or a last line without a tree; result is null then and is
    // passed on as it is.
    Tree_Object *last = problem->LastLine();
    Node_Object *result = last ? last->root : nullptr;
    switch (topic) {
    case WizardParabolaVertexFocus:
        // The arguments go both x values first, then both y values. ShowVertexAndPoint() below
        // follows the same order, but ShowThreePointParabola() takes x and y point by point, so
        // the calls cannot be modelled on one another.
        window->ShowVertexFocus(Value(x1), Value(x2), Value(y1), Value(y2));
        break;
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix:
        window->ShowWithPoint(Value(x1), Value(y1));
        break;
    case WizardParabolaFindVertex:
    case WizardParabolaFindFocus:
    case WizardParabolaDetermineHowOpens:
        window->ShowParabolaVertex(result);
        break;
    case WizardParabolaFindDirectrix:
    case WizardParabolaFindAxis:
        window->ShowParabolaCurves();
        break;
    case WizardParabolaFindXIntercept:
    case WizardParabolaFindYIntercept:
        window->ShowParabolaIntercepts(topic, result);
        break;
    case WizardParabolaThreePoints:
        window->ShowThreePointParabola(Value(x1), Value(y1), Value(x2), Value(y2), Value(x3),
                                       Value(y3));
        break;
    case WizardParabolaVertexAndPoint:
        window->ShowVertexAndPoint(Value(x1), Value(x2), Value(y1), Value(y2));
        break;
    default:
        break;
    }
}

void WizardParabola::SetGraphVariables()
{
    if (topic != WizardParabolaVertexAndPoint)
        return;
    problem->SetVariableName(QStringLiteral("y"), 1);
    problem->SetVariableName(QStringLiteral("x"), 2);
}

// --- Lifecycle ------------------------------------------------------------------------------

bool WizardParabola::ExplanationNeeded()
{
    // Line 0 of these topics is a step with its explanation (17 and 18
    // keep the typed directrix there, which explains nothing).
    const bool explained =
        topic == WizardParabolaVertexFocus || topic == WizardParabolaVertexDirectrix ||
        topic == WizardParabolaFocusDirectrix || topic == WizardParabolaThreePoints ||
        topic == WizardParabolaVertexAndPoint || topic == WizardParabolaDetermineHowOpens;
    return explained && problem->currentIndex == 0;
}

// Setting the flag changes nothing else, while clearing it puts the wizard back to the state
// before a solution: inputs editable, phase 0, no result tree and no explanation anchor. The lines
// are not touched, so callers remove them separately.
void WizardParabola::SetSolved(bool flag)
{
    solved = flag;
    if (flag)
        return;
    phase = 0;
    inputsEditable = true;
    problem->LeaveCheck();
    problem->SetResultTree(nullptr, true);
    problem->ClearExplanationAnchor();
}

// Removing from index 0 also takes the typed line away, so an empty one is created again for the
// topics that have it. This comes after the removal, or the new line would be lost with the old
// ones.
void WizardParabola::ClearWorksheet()
{
    problem->RemoveLinesFrom(0);
    SetSolved(false);
    GeometryForm::ClearBoxes(Boxes());
    if (TypesEquation())
        CreateEquationLine(kEquationLineY);
    else if (TypesDirectrix())
        CreateEquationLine(kDirectrixLineY);
    Refresh();
    GeometryForm::FocusBox(this, x1);
}

bool WizardParabola::RestartIfAgreed(int question)
{
    // The typed line stays; only the solution after it goes.
    const int first = FirstSolutionIndex();
    // With no solution begun there is nothing to lose, so the caller may go ahead without a
    // question. A "no" below returns false before anything has been changed.
    if (problem->LastIndex() < first)
        return true;
    if (!Paper::AskYesNo(page, question))
        return false;
    if (page)
        page->CloseExplanation();
    problem->RemoveLinesFrom(first);
    problem->SetCurrentIndex(problem->LastIndex());
    SetSolved(false);
    return true;
}
