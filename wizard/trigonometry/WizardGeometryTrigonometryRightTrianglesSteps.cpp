// The right-triangle wizard's steps: the equations in letters, the routes that choose them, and the
// Solve that appends one line at a time.
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTriangles.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/StepPass.h"
#include "wizard/trigonometry/RightTriangleRoutes.h"
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTrianglesExplanation.h"

#include <cmath>
#include <memory>

namespace {

using Wizard = WizardGeometryTrigonometryRightTriangles;
using Texts = WizardGeometryTrigonometryRightTrianglesExplanation;

// The node is made for this line but hangs nowhere yet: the caller has to append it to a parent or
// make it the root.
Node_Object *Letter(const QString &name, Tree_Object *line)
{
    return new Literal_Object(name, line, true);
}

// The digits go in as text, so a value already formatted by NumberText keeps that form in the
// equation.
Node_Object *Number(const QString &text, Tree_Object *line)
{
    return new Value_Object(text, line);
}

// f(argument), the argument in round brackets.
Node_Object *FunctionOf(int code, Node_Object *argument, Tree_Object *line)
{
    // The shape is function, one bracket, argument. RatioPattern builds the same shape and
    // SubstituteRatio compares whole trees, so a change here without the same change there would
    // stop known ratios from being put in.
    auto *function = new Trig_Object(Wizard::TrigFunctionName(code), line, false);
    AppendChild(function, AppendChild(new Par_Object(0, line, false), argument));
    return function;
}

Node_Object *Square(const QString &side, Tree_Object *line)
{
    return NewPower(Letter(side, line), Number(QStringLiteral("2"), line), line);
}

// The order of the two appends matters: IsSolvedLine, ApplyInverseFunction and RecordSolvedValue
// read the unknown from the first child and its number from the last.
Node_Object *EquationOf(Node_Object *left, Node_Object *right, Tree_Object *line)
{
    Node_Object *equation = NodeBuilder::Operator(NodeType::Equal, line);
    AppendChild(equation, left);
    AppendChild(equation, right);
    return equation;
}

// The equation becomes the line's root; the old tree goes with every
// reference the line had into it.
void SetRoot(Tree_Object *line, Node_Object *root)
{
    // A line that has no root yet has nothing to replace, so the equation is simply stored.
    if (line->root)
        ReplaceSubtree(line->root, root);
    else
        line->root = root;
}

} // namespace

// --- Equations in letters -----------------------------------------------------------

QString WizardGeometryTrigonometryRightTriangles::TrigFunctionName(int code)
{
    // The order is relied on elsewhere. ApplyInverseFunction adds 3 to reach the inverse, so 1 is
    // cos and 4 is cosInv, and RatioPattern takes 0 to 2 from the order of the ratio quantities. A
    // code outside 0 to 5 gives a null string.
    static const char *const names[] = {"sin", "cos", "tan", "sinInv", "cosInv", "tanInv"};
    return code >= 0 && code < 6 ? QLatin1String(names[code]) : QString();
}

// With code 0 and the letters A, a, c, the Multiply form writes a = c * sin(A) and every other
// form writes sin(A) = a / c. The tree of the line is replaced in place; the caller's pointer
// stays the same.
void WizardGeometryTrigonometryRightTriangles::RatioEquation(int code, const QString &s1,
                                                             const QString &s2, const QString &s3,
                                                             int form, Tree_Object *&line)
{
    if (form == NodeType::Multiply) {
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(product, Letter(s3, line));
        AppendChild(product, FunctionOf(code, Letter(s1, line), line));
        SetRoot(line, EquationOf(Letter(s2, line), product, line));
        return;
    }
    // The fraction form keeps the ratio alone on the left, so once the right side is a number the
    // line counts as solved.
    SetRoot(line, EquationOf(FunctionOf(code, Letter(s1, line), line),
                             NewFraction(Letter(s2, line), Letter(s3, line), line), line));
}

// Takes its letters in the same order as RatioEquation, which puts the side sought last: code 0
// with A, a, c gives c = a / sin(A).
void WizardGeometryTrigonometryRightTriangles::QuotientEquation(int code, const QString &s1,
                                                                const QString &s2,
                                                                const QString &s3,
                                                                Tree_Object *&line)
{
    SetRoot(line, EquationOf(
                      Letter(s3, line),
                      NewFraction(Letter(s2, line), FunctionOf(code, Letter(s1, line), line), line),
                      line));
}

// The first letter is the side sought. The letters c, a, b with plus give c^2 = a^2 + b^2; a, c, b
// without it give a^2 = c^2 - b^2, so for a leg the hypotenuse must come second.
void WizardGeometryTrigonometryRightTriangles::PythagorasEquation(const QString &s1,
                                                                  const QString &s2,
                                                                  const QString &s3, bool plus,
                                                                  Tree_Object *&line)
{
    // A difference is built as a sum too; only the sign of its last term tells the two apart.
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(sum, Square(s2, line));
    Node_Object *last = Square(s3, line);
    // A leg: the last square is subtracted, a term of the sum with its sign.
    last->sign = plus ? '+' : '-';
    AppendChild(sum, last);
    SetRoot(line, EquationOf(Square(s1, line), sum, line));
}

void WizardGeometryTrigonometryRightTriangles::AngleSumEquation(Tree_Object *&line, bool radians)
{
    // All three angles go in as letters, C included. SubstituteKnownValues later puts the right
    // angle in for C, so in degrees with A = 30 the line becomes 30 + B + 90 = 180 and only B is
    // left.
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    for (const char *angle : {"A", "B", "C"})
        AppendChild(sum, Letter(QLatin1String(angle), line));
    // In radians the angles of a triangle add up to π, not 180.
    Node_Object *total = radians ? static_cast<Node_Object *>(new Value_Object(M_PI, line))
                                 : Number(QStringLiteral("180"), line);
    SetRoot(line, EquationOf(sum, total, line));
}

// For code 0, A and 30 this writes sin(A) = sin(30). SubstituteName sees a function on the right
// and leaves the left side alone, so the ratio being sought keeps its letter even when the angle
// is known.
void WizardGeometryTrigonometryRightTriangles::FunctionOfAngleEquation(int code, const QString &s1,
                                                                       const QString &value,
                                                                       Tree_Object *&line)
{
    SetRoot(line, EquationOf(FunctionOf(code, Letter(s1, line), line),
                             FunctionOf(code, Number(value, line), line), line));
}

// This is already a finished line, such as sin(A) = 0.6: nothing more is substituted into it, and
// it has the form ApplyInverseFunction needs to get the angle.
void WizardGeometryTrigonometryRightTriangles::FunctionValueEquation(int code, const QString &s1,
                                                                     const QString &value,
                                                                     Tree_Object *&line)
{
    SetRoot(line, EquationOf(FunctionOf(code, Letter(s1, line), line), Number(value, line), line));
}

// The result y comes before the argument x in the parameters. ApplyInverseFunction passes code and
// code + 3 with the same letter twice, which gives sinInv(sin(A)) = A.
void WizardGeometryTrigonometryRightTriangles::InverseIdentityEquation(int inner, int outer,
                                                                       const QString &y,
                                                                       const QString &x,
                                                                       Tree_Object *&line)
{
    Node_Object *innerFunction = FunctionOf(inner, Letter(x, line), line);
    SetRoot(line, EquationOf(FunctionOf(outer, innerFunction, line), Letter(y, line), line));
}

// The right side is itself an equation, so the picture reads A = sinInv(0.6) = 36.87.
// ShowAngleInDegrees goes down one level for this shape to reach the last number.
void WizardGeometryTrigonometryRightTriangles::InverseValueEquation(int code, const QString &x,
                                                                    const QString &v,
                                                                    const QString &w,
                                                                    Tree_Object *&line)
{
    Node_Object *value = EquationOf(FunctionOf(code, Number(v, line), line), Number(w, line), line);
    SetRoot(line, EquationOf(Letter(x, line), value, line));
}

// --- Routes ---------------------------------------------------------------------------------

bool WizardGeometryTrigonometryRightTriangles::RouteApplies(const RightTriangleRoute &route) const
{
    // Each quantity listed must have a known value; NoQuantity entries are empty places in the
    // list and set no condition.
    for (const Quantity quantity : route.known)
        if (quantity != NoQuantity && !Known(quantity))
            return false;
    // This asks about the found flag, not the value. RunRoutes sets the flag as soon as the
    // equation is written, so the route is closed before its number has been worked out.
    if (route.unfound != NoQuantity && found[route.unfound])
        return false;
    // These two flags let a helper step run once: a route that marks the step in RunRoutes shuts
    // out the routes that require it still undone.
    if (route.unset == StepFlag::OtherAngle && otherAngleStepDone)
        return false;
    if (route.unset == StepFlag::ThirdSide && thirdSideStepDone)
        return false;
    return true;
}

void WizardGeometryTrigonometryRightTriangles::WriteRouteEquation(const RightTriangleRoute &route,
                                                                  Tree_Object *&line) const
{
    const RightTriangleEquation &e = route.equation;
    const QString s1 = QLatin1String(e.s1);
    const QString s2 = QLatin1String(e.s2);
    const QString s3 = QLatin1String(e.s3);
    // Each kind reads only the fields it needs, so the letters mean nothing for an angle sum, and
    // the value counts only for the last two kinds.
    switch (e.kind) {
    case RightTriangleEquation::Ratio:
        RatioEquation(e.code, s1, s2, s3, e.form, line);
        break;
    case RightTriangleEquation::Quotient:
        QuotientEquation(e.code, s1, s2, s3, line);
        break;
    case RightTriangleEquation::Pythagoras:
        PythagorasEquation(s1, s2, s3, e.plus, line);
        break;
    case RightTriangleEquation::AngleSum:
        // Without a problem the sum is written in degrees.
        AngleSumEquation(line, problem && problem->AngleUnit() == kAngleRadians);
        break;
    case RightTriangleEquation::FunctionOfAngle:
        // The value here is an angle placed inside the function, as in sin(A) = sin(30); in the
        // next case it is the ratio itself, as in sin(A) = 0.5.
        FunctionOfAngleEquation(e.code, s1, NumberText(e.value), line);
        break;
    case RightTriangleEquation::FunctionValue:
        FunctionValueEquation(e.code, s1, NumberText(e.value), line);
        break;
    }
}

namespace {

// "<b>sin(A)</b>", as the paragraphs name a ratio.
QString RatioLabel(const QString &function, const QString &angle)
{
    return QStringLiteral("<b>") + function + QLatin1Char('(') + angle + QStringLiteral(")</b>");
}

} // namespace

void WizardGeometryTrigonometryRightTriangles::ExplainRoute(const RightTriangleBuilder &builder,
                                                            const RightTriangleRoute &route,
                                                            Tree_Object *line) const
{
    // The letters come from the same route record that WriteRouteEquation read, so the paragraph
    // names the same sides and angle as the equation on the line.
    const RightTriangleEquation &e = route.equation;
    const QString s1 = QLatin1String(e.s1);
    const QString s2 = QLatin1String(e.s2);
    const QString s3 = QLatin1String(e.s3);
    const QString x = QLatin1String(builder.x);
    const QString y = QLatin1String(builder.y);
    // The function of the equation and of the sought ratio.
    const QString g = FunctionName(e.code);
    // Only the texts for a ratio read this name; the side and angle texts speak of the equation's
    // function alone.
    const QString f = FunctionName(builder.code);
    // A quotient s3 = s2 / f(s1) is the fraction form of the ratio equation.
    const int form = e.kind == RightTriangleEquation::Quotient ? NodeType::Dive : e.form;
    // Built for every route, though only the two inverse texts and AngleFromRatio use it.
    QString identity;
    // The three cases differ only in blanks, before the inner bracket and before the outer one;
    // the identity itself is the same.
    switch (route.spacing) {
    case IdentitySpacing::Plain:
        identity = InverseName(e.code) + QStringLiteral("( ") + g + QLatin1Char('(') + s1 +
                   QStringLiteral(") ) = ") + s1;
        break;
    case IdentitySpacing::SpacedArgument:
        identity = InverseName(e.code) + QStringLiteral("( ") + g + QStringLiteral(" (") + s1 +
                   QStringLiteral(") ) = ") + s1;
        break;
    case IdentitySpacing::SpacedBoth:
        identity = InverseName(e.code) + QStringLiteral(" (") + g + QStringLiteral(" (") + s1 +
                   QStringLiteral(") ) = ") + s1;
        break;
    }
    switch (route.text) {
    case RouteText::RatioFromAngle:
        Texts::AddRatioFromAngle(line, f, x);
        break;
    case RouteText::RatioFromSides:
        Texts::AddRatioFromSides(line, f, x, s2, s3);
        break;
    case RouteText::RatioFromOtherAngle:
        Texts::AddRatioFromOtherAngle(line, f, x, y);
        break;
    case RouteText::RatioViaPythagoras:
        // The sign is passed along so that the text shows the same sum or difference as the
        // equation.
        Texts::AddRatioViaPythagoras(line, f, x, s1, s2, s3, e.plus);
        break;
    // With sin(A), a and c, the product a = c * sin(A) passes a, then c; the quotient c = a /
    // sin(A) has to swap them and passes c, then a.
    case RouteText::RatioViaOtherRatio:
        // The side standing alone on the left, then the other one.
        if (form == NodeType::Multiply)
            Texts::AddRatioViaOtherRatio(line, f, x, g, s1, s2, s3, form);
        else
            Texts::AddRatioViaOtherRatio(line, f, x, g, s1, s3, s2, form);
        break;
    case RouteText::RatioViaInverse:
        Texts::AddRatioViaInverse(line, RatioLabel(f, x), RatioLabel(g, s1), AngleLabel(s1), g,
                                  identity);
        break;
    case RouteText::SideByPythagoras:
        Texts::AddSideByPythagoras(line, s1, s2, s3, e.plus);
        break;
    case RouteText::SideFromRatio:
        Texts::AddSideFromRatio(line, g, s1, s2, s3, form);
        break;
    case RouteText::SideViaOtherSide:
        Texts::AddSideViaOtherSide(line, x, g, s1, s2, s3, form);
        break;
    case RouteText::SideFromAngle:
        Texts::AddSideFromAngle(line, x, g, s1);
        break;
    case RouteText::AngleFromOtherAngle:
        Texts::AddAngleFromOtherAngle(line, x, y);
        break;
    case RouteText::AngleFromRatio:
        Texts::AddAngleFromRatio(line, g, identity);
        break;
    case RouteText::AngleViaInverse:
        Texts::AddAngleViaInverse(line, AngleLabel(x), g, s1, identity);
        break;
    case RouteText::AngleFromSides:
        Texts::AddAngleFromSides(line, AngleLabel(x), g, s1, s2, s3);
        break;
    }
}

bool WizardGeometryTrigonometryRightTriangles::RunRoutes(const RightTriangleBuilder &builder,
                                                         Tree_Object *&line)
{
    // The order of the table is the order of preference: the first route that applies is taken and
    // the rest are not looked at, so moving a route changes which solution is shown.
    for (const RightTriangleRoute &route : builder.routes) {
        if (!RouteApplies(route))
            continue;
        // The explanation aims at the new root; the flags come last.
        WriteRouteEquation(route, line);
        // The equation has to be written first, because SetRoot discards the old tree and an
        // explanation tied to it would lose its target.
        ExplainRoute(builder, route, line);
        // Found means that a line for the quantity now exists. Its number reaches the values only
        // when RecordSolvedValue reads the finished line.
        for (const Quantity quantity : route.finds)
            if (quantity != NoQuantity)
                found[quantity] = true;
        if (route.wants != NoQuantity)
            wanted[route.wants] = true;
        if (route.marks == StepFlag::OtherAngle)
            otherAngleStepDone = true;
        else if (route.marks == StepFlag::ThirdSide)
            thirdSideStepDone = true;
        // The route itself says how much it adds, so a helper step can leave the count unchanged.
        quantityCount += route.count;
        return true;
    }
    // When no route applies, the line, the flags and the count are all as they were, so the caller
    // can try another quantity with the same line.
    return false;
}

// The five Find methods differ only in their table of routes; a true result means that one
// equation was written, not that the side has its number.
bool WizardGeometryTrigonometryRightTriangles::FindSideA(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::SideA(), line);
}

bool WizardGeometryTrigonometryRightTriangles::FindSideB(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::SideB(), line);
}

bool WizardGeometryTrigonometryRightTriangles::FindSideC(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::SideC(), line);
}

// An angle can also be marked as found without coming through here: ApplyInverseFunction sets the
// flag when it turns a ratio line into the angle.
bool WizardGeometryTrigonometryRightTriangles::FindAngleA(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::AngleA(), line);
}

bool WizardGeometryTrigonometryRightTriangles::FindAngleB(Tree_Object *&line)
{
    return RunRoutes(RightTriangleRoutes::AngleB(), line);
}

// --- Solve once the solution has begun -----------------------------------------------------

void WizardGeometryTrigonometryRightTriangles::RunStepsUntilVisible()
{
    // Every line the wizard makes is shown, so the loop ends after one line;
    // the bound only guards against a line that never shows.
    for (int pass = 0; pass < StepContext::kMaxPasses; ++pass) {
        // The problem must be set before this runs, while the page may be null: the steps are then
        // worked out with no message and no redraw.
        const int last = problem->LastIndex();
        const int lastVisible = problem->LastVisibleIndex();
        // With no line, or none visible, there is nothing to continue from or compare with.
        if (last < 0 || lastVisible < 0)
            return;
        // Always numeric: the ratios and angles are decimal numbers, whatever
        // the problem's arithmetic. The solver settles the sides of an
        // equation in the problem's own arithmetic, which left b^2 = 75 at
        // the exact 5·3^(1/2) among decimals: for the pass the problem
        // computes in Real arithmetic too, and goes back to its own.
        StepFieldKeeper numeric(problem->RunRealArithmeticField(), true);
        // The context is made anew on each pass, so no state of one step leaks into the next.
        StepContext context(problem, false, true, &RunStepPass);
        context.changed = true;
        Tree_Object *lastLine = problem->LastLine();
        // The last line is tidied before the new one is made from it; if that fails, nothing is
        // appended.
        if (!lastLine->Tidy(lastLine->root))
            return;
        Tree_Object *made = problem->NewLine(last, lastVisible);
        if (!made)
            return;
        // SimplifyStep may put another tree in this pointer, so the line first made is kept under
        // its own name to be told apart afterwards.
        Tree_Object *step = made;
        SimplifyStep(step, &context);
        // From here the result is freed on every early return. If the step swapped the tree, the
        // first one belongs to nobody and is deleted separately.
        std::unique_ptr<Tree_Object> line(step);
        if (step != made)
            delete made;
        if (line->root)
            line->PlaceCursorIn(line->root);
        // The comparison is with the last line the user can see, not the last line of the problem,
        // which may be hidden.
        Tree_Object *shown = problem->lines[static_cast<size_t>(lastVisible)].get();
        // An equal tree means the step brought nothing new: the line is dropped, not appended, and
        // the user is told that it goes no further.
        if (EqualTrees(line->root, shown->root)) {
            if (page)
                page->ShowError(kNoFurtherSimplification);
            return;
        }
        // Ownership passes to the problem here; the plain pointer is kept only to ask about
        // visibility and to update the page.
        Tree_Object *appended = line.release();
        problem->AppendLine(appended, true);
        // A hidden line does not end the loop: the next pass starts from it as the new last line,
        // while the visible line compared with stays the same.
        if (appended->visible) {
            if (page) {
                page->UpdateProblem(appended);
                page->UpdateContents();
            }
            return;
        }
    }
}
