// The parabola wizard's solution lines: the first line of each topic built from the inputs, the
// reading of the graphable form, the answer lines and the path of each topic, one line a step.
#include "solve/StepPass.h"
#include "wizard/geometry/WizardParabola.h"

#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "graph/GraphKind.h"
#include "graph/GraphStep.h"
#include "graph/VariableScope.h"
#include "simplify/LcdRules.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"
#include "solve/TreeSearch.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/ConicTrees.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/geometry/VertexFormRoad.h"
#include "wizard/geometry/WizardParabolaExplanation.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace ConicTrees;

namespace {

// Lines the wizard writes itself show at every visibility level.
const int kAlwaysShown = 5;

void RaiseLevel(Tree_Object *line)
{
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
}

// The box's text as a node of line.
Node_Object *Input(const InputBox *box, Tree_Object *line)
{
    return WizardObject::StringToNode(box ? box->text() : QString(), line);
}

// A negative value stands in brackets wherever it is substituted.
Node_Object *Bracketed(Node_Object *node)
{
    return node->sign == '-' ? Bracket(node) : node;
}

// The box's value as it is substituted into a formula.
Node_Object *Value(const InputBox *box, Tree_Object *line)
{
    return Bracketed(Input(box, line));
}

// The partner of a variable name: x and y, X and Y.
QString Partner(const QString &name)
{
    if (name == QLatin1String("x"))
        return QStringLiteral("y");
    if (name == QLatin1String("X"))
        return QStringLiteral("Y");
    if (name == QLatin1String("Y"))
        return QStringLiteral("X");
    return QStringLiteral("x");
}

bool IsHorizontalName(const QString &name)
{
    return name == QLatin1String("x") || name == QLatin1String("X");
}

// 1/(factor·⟨difference⟩) · ⟨v^2 − 2·middle·last + square^2⟩, the common
// product of the first lines; middle and last are in the order the topic
// writes them.
Node_Object *FormulaProduct(Tree_Object *line, const QString &factor, Node_Object *difference,
                            const QString &variable, Node_Object *middle1, Node_Object *middle2,
                            Node_Object *square)
{
    Node_Object *fraction = Fraction(Number(QStringLiteral("1"), line),
                                     Product(line, {Number(factor, line), Bracket(difference)}));
    Node_Object *middle = Product(line, {Number(QStringLiteral("2"), line), middle1, middle2});
    middle->sign = '-';
    Node_Object *trinomial = Sum(line, {Square(Letter(variable, line)), middle, Square(square)});
    return Product(line, {fraction, Bracket(trinomial)});
}

// Is the node a number (or a fraction of numbers), whatever its sign.
bool IsNumber(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type == NodeType::Value)
        return true;
    return node->type == NodeType::Dive && node->firstChild &&
           node->firstChild->type == NodeType::Value && node->lastChild &&
           node->lastChild->type == NodeType::Value;
}

// The sign a term keeps for every value of its letters: +1 for a square,
// or a positive multiple of one, -1 for the negative of one, 0 when the
// term may take either sign (or is no such term).
int SquareTermSign(const Node_Object *term)
{
    if (!term)
        return 0;
    const int own = term->sign == '-' ? -1 : 1;
    switch (term->type) {
    case NodeType::Power: {
        const Node_Object *exponent = term->lastChild;
        if (!IsNumber(exponent) || exponent == term->firstChild)
            return 0;
        const double power = Node_Object::NumericValue(exponent);
        const bool evenWhole = power > 0 && std::fmod(power, 2.0) == 0;
        return evenWhole ? own : 0;
    }
    case NodeType::Parenthesis:
        return term->firstChild && term->firstChild == term->lastChild
                   ? own * SquareTermSign(term->firstChild)
                   : 0;
    case NodeType::Multiply: {
        // Numbers and squares: the square makes the sign, the numbers turn it.
        int sign = own;
        bool square = false;
        for (const Node_Object *factor = term->firstChild; factor; factor = factor->next) {
            if (IsNumber(factor)) {
                const double value = Node_Object::NumericValue(factor);
                if (value == 0)
                    return 0;
                sign *= value < 0 ? -1 : 1;
                continue;
            }
            const int factorSign = SquareTermSign(factor);
            if (factorSign == 0)
                return 0;
            sign *= factorSign;
            square = true;
        }
        return square ? sign : 0;
    }
    default:
        return 0;
    }
}

// name = number.
bool IsValueOf(const Node_Object *relation, const QString &name)
{
    return relation && relation->type == NodeType::Equal && relation->firstChild &&
           relation->firstChild->type == NodeType::Literal &&
           relation->firstChild->next == relation->lastChild &&
           const_cast<Node_Object *>(relation->firstChild)->String() == name &&
           IsNumber(relation->lastChild);
}

// The value the solved rows give name, or null.
Node_Object *SolvedValue(Node_Object *root, const QString &name)
{
    for (Node_Object *row : ConicTrees::Rows(root))
        if (IsValueOf(row, name))
            return row->lastChild;
    return nullptr;
}

// One pass of context on a part of a line that stays in its place; true
// when it changed the part.
bool PartPass(StepContext &context, Node_Object *part)
{
    if (!part)
        return false;
    context.changed = false;
    ClearDoneFlags(part);
    context.RunOnSubtree(part);
    return context.changed;
}

// Marks the subtree finished, so that a pass leaves it as it stands.
void MarkFinished(Node_Object *node)
{
    if (!node)
        return;
    node->done = true;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        MarkFinished(child);
}

// One pass of context on a part of a line, around kept, a part of it that
// the pass leaves as it stands; true when it changed the part.
bool PassAround(StepContext &context, Node_Object *part, Node_Object *kept)
{
    if (!part)
        return false;
    context.changed = false;
    ClearDoneFlags(part);
    MarkFinished(kept);
    context.RunOnSubtree(part);
    return context.changed;
}

// One pass of context on the whole line.
bool LinePass(StepContext &context, Tree_Object *line)
{
    context.changed = false;
    line->root = RunStepPass(context, line->root);
    return context.changed;
}

// One graphing step on the whole line: y = a·x^2 + b·x + c takes the road
// to its vertex form with y kept on the left, any other line the graphing
// passes.
bool GraphingPass(StepContext &context, Tree_Object *line)
{
    return VertexFormStep(line, context) || LinePass(context, line);
}

// A step context on problem for one of the wizard's own passes.
StepContext LocalContext(Data *problem, const StepContext *caller, bool graph)
{
    StepContext local(problem, graph, caller->numeric, caller->stepPass);
    local.explain = caller->explain;
    return local;
}

} // namespace

QString WizardParabola::VerticalName() const
{
    if (!problem->VariableName1().isEmpty())
        return problem->VariableName1();
    return QStringLiteral("y");
}

QString WizardParabola::HorizontalName() const
{
    if (!problem->VariableName2().isEmpty())
        return problem->VariableName2();
    return QStringLiteral("x");
}

// --- First lines ------------------------------------------------------------------------------

Node_Object *WizardParabola::DirectrixValue(Node_Object *directrix, Tree_Object *line)
{
    if (!directrix || directrix->type != NodeType::Equal || !directrix->lastChild)
        return nullptr;
    Tree_Object scratch(0, 0, nullptr, nullptr, directrix->lastChild->CloneSubtree());
    Node_Object::SetOwnerRecursive(&scratch, scratch.root);
    scratch.root->sign = directrix->lastChild->sign;
    StepContext context(problem, false, true, &RunStepPass);
    context.explain = false;
    {
        BusyGuard busy(*problem, true);
        ClearDoneFlags(scratch.root);
        bool changed = false;
        context.RunUntilStable(scratch.root, changed, StepPurpose::Simplify);
    }
    problem->ClearMessage();
    if (!scratch.root || scratch.root->type != NodeType::Value)
        return nullptr;
    return CopyFor(scratch.root, line);
}

void WizardParabola::BuildFirstStep(Tree_Object *line)
{
    switch (topic) {
    case WizardParabolaVertexFocus: {
        // Focus (x1, y1), vertex (x2, y2); focus and vertex one above the
        // other make a vertical parabola.
        const bool vertical = GeometryForm::Value(y1) != GeometryForm::Value(y2);
        InputBox *focusAlong = vertical ? y1 : x1; // the coordinate that differs
        InputBox *vertexAlong = vertical ? y2 : x2;
        InputBox *focusAcross = vertical ? x1 : y1; // the coordinate they share
        InputBox *vertexAt = vertical ? y2 : x2;
        const QString variable = vertical ? QStringLiteral("y") : QStringLiteral("x");
        Node_Object *product = FormulaProduct(
            line, QStringLiteral("4"),
            Sum(line, {::Value(focusAlong, line), Subtracted(Input(vertexAlong, line))}),
            Partner(variable), ::Value(focusAcross, line), Letter(Partner(variable), line),
            ::Value(focusAcross, line));
        SetExpression(
            line, Equals(Letter(variable, line), Sum(line, {product, ::Value(vertexAt, line)})));
        ExplainVertexFocus(line);
        break;
    }
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix: {
        Tree_Object *typed = problem->FirstLine();
        Node_Object *directrix = typed ? typed->root : nullptr;
        Node_Object *d = DirectrixValue(directrix, line);
        if (!d)
            return;
        const QString variable = directrix->firstChild->String();
        const bool horizontalParabola = IsHorizontalName(variable);
        InputBox *along = horizontalParabola ? x1 : y1;
        InputBox *across = horizontalParabola ? y1 : x1;
        // The focus's midpoint adds d with its own sign: copied before the
        // difference turns that sign.
        Node_Object *added =
            topic == WizardParabolaFocusDirectrix ? Bracketed(CopyFor(d, line)) : nullptr;
        Node_Object *difference = Sum(line, {::Value(along, line), Subtracted(d)});
        if (topic == WizardParabolaVertexDirectrix) {
            Node_Object *product = FormulaProduct(
                line, QStringLiteral("4"), difference, Partner(variable),
                Letter(Partner(variable), line), ::Value(across, line), ::Value(across, line));
            SetExpression(
                line, Equals(Letter(variable, line), Sum(line, {product, ::Value(along, line)})));
            ExplainVertexDirectrix(line);
        } else {
            Node_Object *product = FormulaProduct(
                line, QStringLiteral("2"), difference, Partner(variable),
                Letter(Partner(variable), line), ::Value(across, line), ::Value(across, line));
            Node_Object *midpoint = Product(
                line,
                {Fraction(Number(QStringLiteral("1"), line), Number(QStringLiteral("2"), line)),
                 Bracket(Sum(line, {::Value(along, line), added}))});
            SetExpression(line, Equals(Letter(variable, line), Sum(line, {product, midpoint})));
            ExplainFocusDirectrix(line);
        }
        break;
    }
    case WizardParabolaVertexAndPoint: {
        // Vertex (x1, y1), point (x2, y2).
        InputBox *pointLeft = horizontal ? x2 : y2;
        InputBox *pointIn = horizontal ? y2 : x2;
        InputBox *vertexIn = horizontal ? y1 : x1;
        InputBox *vertexAdded = horizontal ? x1 : y1;
        Node_Object *square =
            Square(Bracket(Sum(line, {Input(pointIn, line), Subtracted(Input(vertexIn, line))})));
        Node_Object *right = Sum(line, {Product(line, {Letter(QStringLiteral("a"), line), square}),
                                        ::Value(vertexAdded, line)});
        SetExpression(line, Equals(Input(pointLeft, line), right));
        ExplainVertexPoint(line);
        break;
    }
    case WizardParabolaThreePoints: {
        auto *system = new Forest_Object(line, false);
        const QList<InputBox *> boxes = Boxes();
        for (int i = 0; i < 3; ++i) {
            InputBox *u = boxes.at(2 * i + (horizontal ? 1 : 0));
            InputBox *w = boxes.at(2 * i + (horizontal ? 0 : 1));
            AppendChild(system, MakeQuadraticEquation(Input(u, line), Input(w, line), line));
        }
        SetExpression(line, system);
        ExplainThreePoints(line);
        break;
    }
    default:
        break;
    }
    if (line->root)
        RaiseLevel(line);
}

Node_Object *WizardParabola::MakeQuadraticEquation(Node_Object *u, Node_Object *w,
                                                   Tree_Object *line)
{
    Node_Object *base = Bracketed(u);
    Node_Object *right = Sum(
        line,
        {Product(line, {Letter(QStringLiteral("a"), line), Power(base, SignedNumber(2.0, line))}),
         Product(line, {Letter(QStringLiteral("b"), line), CopyFor(base, line)}),
         Letter(QStringLiteral("c"), line)});
    return Equals(w, right);
}

// --- Reading the graphable form ---------------------------------------------------------------

void WizardParabola::ReadVertexForm(Tree_Object *line, Node_Object *&vertexX, Node_Object *&vertexY,
                                    Node_Object *&p, bool &vertical)
{
    Node_Object *root = line ? line->root : nullptr;
    if (!root || root->type != NodeType::Equal || !root->firstChild ||
        root->firstChild->type != NodeType::Literal || !root->lastChild)
        return;
    Node_Object *right = root->lastChild;
    Node_Object *square = nullptr;
    Node_Object *t = nullptr;
    if (right->type == NodeType::Power || right->type == NodeType::Multiply) {
        square = right;
    } else if (right->type == NodeType::Plus && right->firstChild) {
        square = right->firstChild;
        if (right->lastChild != right->firstChild)
            t = CopyFor(right->lastChild, line);
    }
    Node_Object *s = nullptr;
    Node_Object *a = nullptr;
    Node_Object *power = nullptr;
    if (square && square->type == NodeType::Multiply) {
        a = CopyFor(square->firstChild, line);
        a->sign = '+';
        power = square->lastChild;
    } else if (square && square->type == NodeType::Power) {
        power = square;
    }
    if (power && power->type == NodeType::Power && power->firstChild &&
        power->firstChild->type == NodeType::Parenthesis && power->firstChild->firstChild &&
        power->firstChild->firstChild->type == NodeType::Plus) {
        s = CopyFor(power->firstChild->firstChild->lastChild, line);
        s->sign = s->sign == '-' ? '+' : '-';
    }
    if (!s)
        s = SignedNumber(0.0, line);
    if (!t)
        t = SignedNumber(0.0, line);
    if (a)
        p = Fraction(SignedNumber(1.0, line), Product(line, {SignedNumber(4.0, line), a}));
    else
        p = Fraction(SignedNumber(1.0, line), SignedNumber(4.0, line));
    if (square && square->sign == '-')
        p->sign = '-';
    vertical = !IsHorizontalName(root->firstChild->String());
    vertexX = vertical ? s : t;
    vertexY = vertical ? t : s;
}

// --- Answer lines
// -----------------------------------------------------------------------------------

void WizardParabola::MakeVertexLine(Tree_Object *line, Node_Object *vertexX, Node_Object *vertexY,
                                    Node_Object *p)
{
    if (p)
        Node_Object::DeleteSubtree(p);
    SetExpression(line, Equals(Letter(QStringLiteral("v"), line), Point(vertexX, vertexY)));
    RaiseLevel(line);
}

void WizardParabola::MakeAxisLine(Tree_Object *line, Node_Object *vertexX, Node_Object *vertexY,
                                  Node_Object *p, bool vertical)
{
    if (p)
        Node_Object::DeleteSubtree(p);
    Node_Object *kept = vertical ? vertexX : vertexY;
    Node_Object::DeleteSubtree(vertical ? vertexY : vertexX);
    SetExpression(line,
                  Equals(Letter(vertical ? QStringLiteral("x") : QStringLiteral("y"), line), kept));
    RaiseLevel(line);
}

namespace {
// The a of p = 1/(4·a): the last factor of the denominator, or 1.
Node_Object *CoefficientOf(Node_Object *p, Tree_Object *line)
{
    Node_Object *denominator = p ? p->lastChild : nullptr;
    if (denominator && denominator->type == NodeType::Multiply)
        return CopyFor(denominator->lastChild, line);
    return SignedNumber(p && p->sign == '-' ? -1.0 : 1.0, line);
}
} // namespace

void WizardParabola::MakeFocusLine(Tree_Object *line, Node_Object *vertexX, Node_Object *vertexY,
                                   Node_Object *p, bool vertical)
{
    Tree_Object kept(0, 0, nullptr, nullptr, nullptr);
    Node_Object *h = CopyFor(vertexX, &kept);
    Node_Object *k = CopyFor(vertexY, &kept);
    Node_Object *a = CoefficientOf(p, &kept);
    if (p->sign == '-')
        a->sign = a->sign == '-' ? '+' : '-';
    Node_Object *focus = vertical ? Point(vertexX, Sum(line, {p, vertexY}))
                                  : Point(Sum(line, {p, vertexX}), vertexY);
    SetExpression(line, Equals(Letter(QStringLiteral("f"), line), focus));
    RaiseLevel(line);
    auto *step = new WizardParabolaFindFocusExplanation(line->root);
    line->explanations.emplace_back(step);
    step->Compose(h, k, a, vertical);
    for (Node_Object *node : {h, k, a})
        Node_Object::DeleteSubtree(node);
}

void WizardParabola::MakeDirectrixLine(Tree_Object *line, Node_Object *vertexX,
                                       Node_Object *vertexY, Node_Object *p, bool vertical)
{
    Tree_Object kept(0, 0, nullptr, nullptr, nullptr);
    Node_Object *h = CopyFor(vertexX, &kept);
    Node_Object *k = CopyFor(vertexY, &kept);
    Node_Object *a = CoefficientOf(p, &kept);
    if (p->sign == '-')
        a->sign = a->sign == '-' ? '+' : '-';
    p->sign = p->sign == '-' ? '+' : '-';
    Node_Object *right = vertical ? Sum(line, {p, vertexY}) : Sum(line, {p, vertexX});
    Node_Object::DeleteSubtree(vertical ? vertexX : vertexY);
    SetExpression(
        line, Equals(Letter(vertical ? QStringLiteral("y") : QStringLiteral("x"), line), right));
    RaiseLevel(line);
    auto *step = new WizardParabolaFindDirectrixExplanation(line->root);
    line->explanations.emplace_back(step);
    step->Compose(h, k, a, vertical);
    for (Node_Object *node : {h, k, a})
        Node_Object::DeleteSubtree(node);
}

bool WizardParabola::MakeThreePointResult(Tree_Object *line)
{
    Node_Object *a = SolvedValue(line->root, QStringLiteral("a"));
    Node_Object *b = SolvedValue(line->root, QStringLiteral("b"));
    Node_Object *c = SolvedValue(line->root, QStringLiteral("c"));
    if (!a || !b || !c)
        return false;
    const QString left = horizontal ? QStringLiteral("x") : QStringLiteral("y");
    const QString variable = Partner(left);
    Node_Object *aCopy = CopyFor(a, line);
    Node_Object *bCopy = CopyFor(b, line);
    Node_Object *cCopy = CopyFor(c, line);
    // The terms keep the signs of the values: y = -x^2 + x·(-2) would read
    // as a product with a negative factor.
    const char aSign = aCopy->sign, bSign = bCopy->sign;
    aCopy->sign = '+';
    bCopy->sign = '+';
    Node_Object *first =
        Product(line, {aCopy, Power(Letter(variable, line), SignedNumber(2.0, line))});
    first->sign = aSign;
    Node_Object *second = Product(line, {Letter(variable, line), bCopy});
    second->sign = bSign;
    line->explanations.clear();
    SetExpression(line, Equals(Letter(left, line), Sum(line, {first, second, cCopy})));
    RaiseLevel(line);
    return true;
}

bool WizardParabola::MakeVertexPointResult(Tree_Object *line)
{
    Node_Object *value = SolvedValue(line->root, QStringLiteral("a"));
    if (!value)
        return false;
    const QString left = horizontal ? QStringLiteral("x") : QStringLiteral("y");
    Node_Object *a = CopyFor(value, line);
    const char sign = a->sign;
    a->sign = '+';
    InputBox *vertexIn = horizontal ? y1 : x1;
    InputBox *vertexAdded = horizontal ? x1 : y1;
    Node_Object *square = Square(
        Bracket(Sum(line, {Letter(Partner(left), line), Subtracted(Input(vertexIn, line))})));
    Node_Object *first = Product(line, {a, square});
    first->sign = sign;
    line->explanations.clear();
    SetExpression(line, Equals(Letter(left, line), Sum(line, {first, Value(vertexAdded, line)})));
    RaiseLevel(line);
    ExplainLeadingCoefficient(line);
    return true;
}

namespace {

// The square of the other variable or of a bracket around it: v^2, (v - h)^2.
bool IsVariableSquare(const Node_Object *node)
{
    if (!node || node->type != NodeType::Power || !node->lastChild ||
        node->lastChild->type != NodeType::Value || node->lastChild->sign == '-' ||
        Node_Object::NumericValue(node->lastChild) != 2.0)
        return false;
    const Node_Object *base = node->firstChild;
    return base && (base->type == NodeType::Literal || base->type == NodeType::Parenthesis);
}

// ±S/n with S such a square and n a positive number: the square's term of
// a vertex form whose coefficient is still written as a fraction.
bool IsSquareOverNumber(const Node_Object *term)
{
    return term && term->type == NodeType::Dive && term->childCount == 2 &&
           IsVariableSquare(term->firstChild) && term->lastChild->type == NodeType::Value &&
           term->lastChild->sign != '-' && Node_Object::NumericValue(term->lastChild) > 0;
}

} // namespace

bool WizardParabola::CoefficientForm(Tree_Object *step)
{
    Node_Object *root = step->root;
    if (!root || root->type != NodeType::Equal || root->childCount != 2 ||
        root->firstChild->type != NodeType::Literal)
        return false;
    Node_Object *right = root->lastChild;
    Node_Object *square = right;
    Node_Object *constant = nullptr;
    if (right->type == NodeType::Plus) {
        if (right->childCount != 2)
            return false;
        square = right->firstChild;
        constant = right->lastChild;
        if (!IsNumericTree(constant, false))
            return false;
    }
    if (!IsSquareOverNumber(square))
        return false;
    // −S/n and (−S)/n alike: the sign goes to the coefficient.
    const bool negative = (square->sign == '-') != (square->firstChild->sign == '-');
    Node_Object *shifted = CopyFor(square->firstChild, step);
    shifted->sign = '+';
    Node_Object *coefficient =
        Fraction(Number(QStringLiteral("1"), step), CopyFor(square->lastChild, step));
    Node_Object *product = Product(step, {coefficient, shifted});
    product->sign = negative ? '-' : '+';
    Node_Object *before = CopyFor(square, step);
    Node_Object *shown = CopyFor(product, step);
    // A term 0 goes: y = −x^2/12 + 0 is y = −1/12·x^2.
    const bool zero =
        constant && constant->type == NodeType::Value && Node_Object::NumericValue(constant) == 0.0;
    Node_Object *newRight =
        constant && !zero ? Sum(step, {product, CopyFor(constant, step)}) : product;
    SetExpression(step, Equals(CopyFor(root->firstChild, step), newRight));
    step->explanations.clear();
    auto *text = new WizardParabolaGraphableFormExplanation(step->root);
    text->Compose(before, shown);
    step->explanations.emplace_back(text);
    Node_Object::DeleteSubtree(before);
    Node_Object::DeleteSubtree(shown);
    RaiseLevel(step);
    return true;
}

bool WizardParabola::IsGraphableParabola(Tree_Object *line)
{
    Node_Object *root = line->root;
    if (!root || root->type != NodeType::Equal)
        return false;
    StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
    VariableScope scope(&context);
    int kind = 0;
    return IsParabolaKind(scope, root, kind) &&
           (kind == GraphKind::VerticalParabola || kind == GraphKind::HorizontalParabola);
}

// --- The path of each topic -------------------------------------------------------------------

void WizardParabola::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    if (solved || !step || !step->root)
        return;
    // The trial pass that decides a line's visibility must leave the phases
    // where they are: only a real pass moves them on.
    const bool real = context->explain;
    context->changed = false;
    switch (topic) {
    case WizardParabolaVertexFocus:
    case WizardParabolaVertexDirectrix:
    case WizardParabolaFocusDirectrix:
        // The first line already holds the square of the vertex form: its
        // terms are worked out where they stand, y staying alone on the left.
        GraphFormStep(step, context);
        break;
    case WizardParabolaFindVertex:
    case WizardParabolaFindAxis: {
        phase = 2;
        GraphFormStep(step, context);
        if (context->changed || !real)
            break;
        Node_Object *vertexX = nullptr, *vertexY = nullptr, *p = nullptr;
        bool vertical = false;
        ReadVertexForm(step, vertexX, vertexY, p, vertical);
        if (!vertexX)
            break;
        step->explanations.clear();
        if (topic == WizardParabolaFindVertex) {
            MakeVertexLine(step, vertexX, vertexY, p);
            ExplainVertex(step, vertical);
        } else {
            MakeAxisLine(step, vertexX, vertexY, p, vertical);
            ExplainAxis(step, vertical);
        }
        context->changed = true;
        solved = true;
        break;
    }
    case WizardParabolaFindFocus:
        FocusStep(step, context, real);
        break;
    case WizardParabolaFindDirectrix:
        DirectrixStep(step, context, real);
        break;
    case WizardParabolaFindXIntercept:
    case WizardParabolaFindYIntercept:
        InterceptStep(step, context, real);
        break;
    case WizardParabolaThreePoints:
        ThreePointStep(step, context, real);
        break;
    case WizardParabolaVertexAndPoint:
        VertexPointStep(step, context, real);
        break;
    case WizardParabolaDetermineHowOpens:
        HowOpensStep(step, context, real);
        break;
    default:
        break;
    }
    // The solver's own check of an answer is no part of these solutions.
    problem->LeaveCheck();
}

void WizardParabola::GraphFormStep(Tree_Object *step, StepContext *context)
{
    Node_Object *root = step->root;
    const bool real = context->explain;
    // A line already in graphable form is the end of the way there.
    if (IsGraphableParabola(step)) {
        if (real)
            phase = 2;
        return;
    }
    StepContext local = LocalContext(problem, context, false);
    switch (phase) {
    case 0: { // each term of the right side on its own
        Node_Object *right = root->type == NodeType::Equal ? root->lastChild : nullptr;
        if (!right || right->type != NodeType::Plus) {
            if (real)
                phase = 2;
            break;
        }
        // One pass on each term in turn: a pass may rewrite the sum it
        // stands in, so the term is found again by its place.
        bool changed = false;
        for (int index = 0;; ++index) {
            right = step->root->lastChild;
            if (!right || right->type != NodeType::Plus)
                break;
            Node_Object *term = right->firstChild;
            for (int k = 0; k < index && term; ++k)
                term = term->next;
            if (!term)
                break;
            changed = PartPass(local, term) || changed;
        }
        if (changed) {
            context->changed = true;
            return;
        }
        if (!real)
            return;
        // The vertex form with its coefficient as a fraction: one line
        // writes the coefficient, and the way ends there.
        if (CoefficientForm(step)) {
            phase = 2;
            context->changed = true;
            return;
        }
        phase = 1;
        // The terms over their least common denominator.
        local.purpose = StepPurpose::KeepPowers;
        LcdRules rules(&local);
        bool added = false;
        Node_Object *sum = step->root->lastChild;
        AddFractionsOverLCD(rules, sum, false, added);
        if (added) {
            context->changed = true;
            return;
        }
        // Nothing to add up: the right side as a whole is next, in this
        // step, so that the way does not stop short of its end.
        local.purpose = StepPurpose::Simplify;
        [[fallthrough]];
    }
    case 1: { // the right side simplified as a whole
        root = step->root;
        if (PartPass(local, root->lastChild)) {
            context->changed = true;
            return;
        }
        if (!real)
            return;
        phase = 2;
        break;
    }
    default:
        break;
    }
    if (phase != 2)
        return;
    // The graphing passes up to the graphable form.
    StepContext graphing = LocalContext(problem, context, true);
    problem->SetResultTree(nullptr, true);
    context->changed = GraphingPass(graphing, step);
}

void WizardParabola::AnswerFromGraphableForm(Tree_Object *step, StepContext *context, bool real,
                                             AnswerLineMaker make)
{
    StepContext graphing = LocalContext(problem, context, true);
    if (GraphingPass(graphing, step)) {
        context->changed = true;
        return;
    }
    if (!real)
        return;
    Node_Object *vertexX = nullptr, *vertexY = nullptr, *p = nullptr;
    bool vertical = false;
    ReadVertexForm(step, vertexX, vertexY, p, vertical);
    if (!vertexX)
        return;
    step->explanations.clear();
    (this->*make)(step, vertexX, vertexY, p, vertical);
    phase = 1;
    context->changed = true;
}

void WizardParabola::FocusStep(Tree_Object *step, StepContext *context, bool real)
{
    if (phase == 0) {
        AnswerFromGraphableForm(step, context, real, &WizardParabola::MakeFocusLine);
        return;
    }
    if (phase != 1)
        return;
    // f = (h, k): each coordinate on its own; the comma is no product for
    // the passes.
    Node_Object *pair = step->root->lastChild;
    Node_Object *comma = pair ? pair->firstChild : nullptr;
    if (!comma || comma->childCount != 2)
        return;
    StepContext local = LocalContext(problem, context, false);
    comma->type = NodeType::Undefined;
    bool changed = PartPass(local, comma->firstChild);
    changed = PartPass(local, comma->lastChild) || changed;
    comma->type = NodeType::Multiply;
    if (changed) {
        context->changed = true;
        return;
    }
    if (real)
        FinishOnLastLine();
}

void WizardParabola::DirectrixStep(Tree_Object *step, StepContext *context, bool real)
{
    if (phase == 0) {
        AnswerFromGraphableForm(step, context, real, &WizardParabola::MakeDirectrixLine);
        return;
    }
    if (phase != 1)
        return;
    StepContext local = LocalContext(problem, context, false);
    if (PartPass(local, step->root->lastChild)) {
        context->changed = true;
        return;
    }
    if (real)
        FinishOnLastLine();
}

void WizardParabola::FinishOnLastLine()
{
    // The line before this unchanged step is the answer.
    phase = 2;
    solved = true;
    if (Tree_Object *last = problem->LastLine()) {
        RaiseLevel(last);
        problem->UpdateLineVisibility(last);
    }
}

void WizardParabola::InterceptFirstLine(Tree_Object *step)
{
    // The orientation of the typed parabola, from its graphable form.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *graphable = GraphableTypedEquation(&scratch);
    const bool upper = HasOtherVariable(QStringLiteral("xy"), step->root) &&
                       !HasOtherVariable(QStringLiteral("XY"), step->root);
    const QString vertical = upper ? QStringLiteral("Y") : QStringLiteral("y");
    const QString across = Partner(vertical);
    int leftSide = 0; // 1 the vertical variable on the left, 2 the other one
    if (graphable && graphable->type == NodeType::Equal && graphable->firstChild &&
        graphable->firstChild->type == NodeType::Literal) {
        const QString name = graphable->firstChild->String();
        leftSide = name == vertical ? 1 : (name == across ? 2 : 0);
    }
    if (graphable)
        Node_Object::DeleteSubtree(graphable);
    Node_Object *zero = SignedNumber(0.0, step);
    step->explanations.clear();
    SubstituteVariable(step->root, zero, topic == WizardParabolaFindXIntercept ? vertical : across);
    Node_Object::DeleteSubtree(zero);
    Node_Object::SetOwnerRecursive(step, step->root);
    RaiseLevel(step);
    if (leftSide == 0)
        return;
    if (topic == WizardParabolaFindXIntercept)
        ExplainXIntercepts(step, leftSide == 1);
    else
        ExplainYIntercepts(step, leftSide == 1);
}

void WizardParabola::InterceptStep(Tree_Object *step, StepContext *context, bool real)
{
    const bool upper = HasOtherVariable(QStringLiteral("xy"), step->root) &&
                       !HasOtherVariable(QStringLiteral("XY"), step->root);
    const QString vertical = upper ? QStringLiteral("Y") : QStringLiteral("y");
    const QString solveFor = topic == WizardParabolaFindXIntercept ? Partner(vertical) : vertical;
    if (phase == 0) {
        if (!real)
            return;
        InterceptFirstLine(step);
        phase = 1;
        problem->ResetState(false);
        context->changed = true;
        return;
    }
    problem->SetSolveFor(solveFor);
    StepContext local = LocalContext(problem, context, false);
    const bool changed = LinePass(local, step);
    context->changed = changed;
    Node_Object *root = step->root;
    const auto addCount = [&](bool none) {
        if (topic == WizardParabolaFindXIntercept) {
            auto *text = new WizardParabolaFindXInterceptExplanation(root);
            step->explanations.emplace_back(text);
            none ? text->ComposeNone() : text->ComposeCount(root->type == NodeType::Equal);
        } else {
            auto *text = new WizardParabolaFindYInterceptExplanation(root);
            step->explanations.emplace_back(text);
            none ? text->ComposeNone() : text->ComposeCount(root->type == NodeType::Equal);
        }
        solved = true;
    };
    if (!changed || !real)
        return;
    // Roots that the quadratic formula wrote from a negative discriminant
    // are no numbers on the axis: such a parabola does not meet it, whether
    // the roots go on as complex numbers or not.
    if (problem->NonRealSolutions()) {
        addCount(true);
        return;
    }
    // A square equal to a number of the other sign: no real solution. The
    // square's own sign counts: −x^2 = −4 is x^2 = 4, which has two.
    Node_Object *right = root && root->type == NodeType::Equal ? root->lastChild : nullptr;
    if (right && IsNumber(right)) {
        const double value = Node_Object::NumericValue(right);
        const int squareSign = SquareTermSign(root->firstChild);
        if (value != 0 && squareSign != 0 && (value < 0) != (squareSign < 0)) {
            addCount(true);
            return;
        }
    }
    bool answered = !ConicTrees::Rows(root).isEmpty();
    for (Node_Object *row : ConicTrees::Rows(root))
        answered = answered && IsValueOf(row, solveFor);
    // Roots that are no plain numbers ((2 + √10)/2) come to the solver's
    // answer, which it would go on to check by substitution into the typed
    // equation, where the other variable still stands: the answer is the
    // end of the solution.
    if (!answered && problem->CheckMode())
        answered = true;
    if (answered)
        addCount(false);
}

void WizardParabola::ThreePointStep(Tree_Object *step, StepContext *context, bool real)
{
    // The system of the three points is solved for a, b and c; the equation
    // made of their values then takes the way of the equations found from
    // a focus, its right side worked out where it stands.
    if (step->root->type == NodeType::Forest) {
        if (!MakeThreePointResultReady(step)) {
            problem->SetSolveFor(QStringLiteral("a,b,c"));
            problem->SetResultTree(nullptr, true);
            StepContext local = LocalContext(problem, context, false);
            if (LinePass(local, step) || !real) {
                context->changed = local.changed;
                return;
            }
        } else if (!real) {
            return;
        }
        if (!MakeThreePointResult(step))
            return;
        phase = 0;
        context->changed = true;
        return;
    }
    problem->SetSolveFor(QString());
    problem->SetVariableName(QStringLiteral("y"), 1);
    problem->SetVariableName(QStringLiteral("x"), 2);
    GraphFormStep(step, context);
    if (!context->changed && real)
        solved = true;
}

bool WizardParabola::MakeThreePointResultReady(Tree_Object *step) const
{
    return SolvedValue(step->root, QStringLiteral("a")) &&
           SolvedValue(step->root, QStringLiteral("b")) &&
           SolvedValue(step->root, QStringLiteral("c"));
}

void WizardParabola::VertexPointStep(Tree_Object *step, StepContext *context, bool real)
{
    switch (phase) {
    case 0: {
        if (!SolvedValue(step->root, QStringLiteral("a"))) {
            problem->SetSolveFor(QStringLiteral("a"));
            StepContext local = LocalContext(problem, context, false);
            if (LinePass(local, step) || !real) {
                context->changed = local.changed;
                return;
            }
        } else if (!real) {
            return;
        }
        if (!MakeVertexPointResult(step))
            return;
        phase = 1;
        context->changed = true;
        return;
    }
    case 1: {
        problem->SetSolveFor(QString());
        Node_Object *right = step->root->lastChild;
        if (!right || right->type != NodeType::Plus)
            return;
        StepContext local = LocalContext(problem, context, false);
        Node_Object *first = right->firstChild;
        Node_Object *power = first->type == NodeType::Multiply ? first->lastChild : first;
        // The pass works inside the bracket: on the bracket itself it would
        // see no power around it and drop it, leaving a·x + 1^2. A fraction
        // of the vertex keeps to its own term: on the whole of x − 1/2 the
        // pass would add the two over their common denominator, (2x − 1)/2,
        // which is no vertex form.
        Node_Object *base = power->type == NodeType::Power ? power->firstChild : nullptr;
        if (base && base->type == NodeType::Parenthesis && base->firstChild)
            base = base->firstChild;
        if (base && base->type == NodeType::Plus && base->lastChild != base->firstChild &&
            Node_Object::ContainsType(base->lastChild, NodeType::Dive))
            base = base->lastChild;
        bool changed = base && PartPass(local, base);
        changed = PartPass(local, step->root->lastChild->lastChild) || changed;
        if (changed) {
            context->changed = true;
            return;
        }
        if (!real)
            return;
        // A factor 1 and a term 0 go: y = 1·(x − 1)^2 + 0 is y = (x − 1)^2,
        // and y = 1·x^2 + 0, which has both, is y = x^2 in the same line.
        // The square stays as it stands: passed again, x + 1/2 in its
        // bracket would be added over its common denominator.
        bool tidied = false;
        for (int round = 0; round < 2; ++round) {
            right = step->root->lastChild;
            const bool sum = right->type == NodeType::Plus;
            first = sum ? right->firstChild : right;
            Node_Object *last = sum ? right->lastChild : nullptr;
            Node_Object *square = first->type == NodeType::Multiply ? first->lastChild : first;
            if (last && last != first && last->type == NodeType::Value &&
                Node_Object::NumericValue(last) == 0.0) {
                tidied = PassAround(local, right, square) || tidied;
            } else if (first->type == NodeType::Multiply &&
                       first->firstChild->type == NodeType::Value &&
                       Node_Object::NumericValue(first->firstChild) == 1.0) {
                tidied = PassAround(local, first, square) || tidied;
            } else {
                break;
            }
        }
        context->changed = tidied;
        phase = 2;
        solved = true;
        return;
    }
    default:
        return;
    }
}

void WizardParabola::HowOpensStep(Tree_Object *step, StepContext *context, bool real)
{
    StepContext graphing = LocalContext(problem, context, true);
    if (GraphingPass(graphing, step)) {
        context->changed = true;
        return;
    }
    if (!real || phase != 0)
        return;
    Tree_Object *last = problem->LastLine();
    Node_Object *vertexX = nullptr, *vertexY = nullptr, *p = nullptr;
    bool vertical = true;
    ReadVertexForm(step, vertexX, vertexY, p, vertical);
    for (Node_Object *node : {vertexX, vertexY, p})
        if (node)
            Node_Object::DeleteSubtree(node);
    ExplainHowOpens(last, vertical);
    problem->SetCurrentIndex(problem->LastIndex());
    solved = true;
    if (page && !page->IsBusy())
        page->Explanation(true);
}
