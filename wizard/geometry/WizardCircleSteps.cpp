// The circle wizard's solution lines: the first lines built from the inputs, the simplification of
// the centre and the right side, the radius and centre of a typed equation, and the stages of the
// circle through three points.
#include "problem/ProblemCommands.h"
#include "solve/StepPass.h"
#include "wizard/geometry/WizardCircle.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/LineStep.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/Manipulations.h"
#include "solve/TreeSearch.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/ConicTrees.h"
#include "wizard/geometry/GeometryForm.h"

#include <algorithm>
#include <memory>

using namespace ConicTrees;

namespace {

// Shown at every visibility level.
const int kAlwaysShown = 5;

// The box's text as a node of line.
Node_Object *Input(const InputBox *box, Tree_Object *line)
{
    // A missing box is read as empty text, just like a box left blank.
    return WizardObject::StringToNode(box ? box->text() : QString(), line);
}

// The base of a squared term, seen through one bracket.
Node_Object *SquaredBase(Node_Object *term)
{
    // Only the node type is tested, not the exponent. For (x − 3)^2 the result is the sum x − 3,
    // for x^2 it is x, and for anything but a power it is null.
    if (!term || term->type != NodeType::Power)
        return nullptr;
    return ThroughAnyBracket(term->firstChild);
}

// A system nested in a system (a row the solver split) gives its rows to the outer one.
void FlattenSystem(Node_Object *system)
{
    for (Node_Object *row = system->firstChild; row;) {
        // The next row is read before the unwrapping changes the sibling links. Only one level is
        // opened: a = 2, b = 1 and a nested pair r = √2, r = −√2 become four rows, the count by
        // which SolveRadius recognises the two roots.
        Node_Object *following = row->next;
        if (row->type == NodeType::Forest)
            UnwrapNode(row);
        row = following;
    }
}

// The terms of one part of an expanded row: a sum gives its terms, any other node itself.
QList<Node_Object *> PartTerms(Node_Object *part)
{
    // The list holds the tree's own nodes, not copies, and is empty for a null part. A caller that
    // wants to place them elsewhere has to copy them first.
    QList<Node_Object *> terms;
    if (part && part->type == NodeType::Plus) {
        for (Node_Object *term = part->firstChild; term; term = term->next)
            terms.append(term);
    } else if (part) {
        terms.append(part);
    }
    return terms;
}

// a^2 or b^2: the unknowns' squares that the subtraction of two rows cancels.
bool IsLetterSquare(const Node_Object *term)
{
    // The exponent is not looked at, so this holds only for the expanded rows of the three points,
    // where a letter's power is a square. A number's power, such as 3^2, does not match.
    return term && term->type == NodeType::Power && term->firstChild &&
           term->firstChild->type == NodeType::Literal;
}

// (X + A)^2 + (Y + B)^2 = R^2 of any nodes.
Node_Object *CircleRelation(Node_Object *x, Node_Object *y, Node_Object *a, Node_Object *b,
                            Node_Object *r)
{
    // The owner is taken from x, so x must already belong to the line. All five nodes go straight
    // into the new tree, and each caller therefore passes freshly made ones. The minus sign comes
    // with a and b: a centre at 3 arrives as −3.
    Tree_Object *line = x->owner;
    Node_Object *left =
        Sum(line, {Square(Bracket(Sum(line, {x, a}))), Square(Bracket(Sum(line, {y, b})))});
    return Equals(left, Square(r));
}

// A system of the rows, in order.
Node_Object *System(Tree_Object *line, const QList<Node_Object *> &rows)
{
    // An empty list gives a system without rows, which SolveLinearPair uses as a wrapper to fill.
    auto *system = new Forest_Object(line, false);
    for (Node_Object *row : rows)
        AppendChild(system, row);
    return system;
}

} // namespace

// --- First lines -----------------------------------------------------------------------

void WizardCircle::BuildCircleEquation(const QString &x, const QString &y, Node_Object *a,
                                       Node_Object *b, Node_Object *r, Tree_Object *line)
{
    // The same builder serves the typed inputs and, with the letters a, b and r, the final
    // equation of the three points. The terms with x and y lead their brackets, and SimplifyPass
    // relies on the constant being last.
    SetExpression(line, CircleRelation(Letter(x, line), Letter(y, line), a, b, r));
}

void WizardCircle::BuildFirstStepTree(Tree_Object *line)
{
    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    // A node can hang in one place only, so the helpers build a new one at each call, also when
    // the same box is used on both sides of the equation.
    const auto two = [line]() { return Number(QStringLiteral("2"), line); };
    // (second − first)^2, as the distance formula writes it.
    const auto squaredDifference = [line](InputBox *second, InputBox *first) {
        return Square(Bracket(Sum(line, {Input(second, line), Subtracted(Input(first, line))})));
    };
    switch (topic) {
    case WizardCircleCenterRadius: {
        Node_Object *r = Input(radiusBox, line);
        // The bracket makes the square cover the sign: −3 has to give (−3)^2 = 9 and not −3^2 =
        // −9.
        if (r->sign == '-')
            r = Bracket(r);
        BuildCircleEquation(x, y, Subtracted(Input(box1, line)), Subtracted(Input(box2, line)), r,
                            line);
        break;
    }
    case WizardCircleCenterDiameter:
        // The radius is left as an unworked fraction, so a diameter of 10 first shows (10/2)^2 on
        // the right and the simplification reaches 25.
        BuildCircleEquation(x, y, Subtracted(Input(box1, line)), Subtracted(Input(box2, line)),
                            Bracket(Fraction(Input(diameterBox, line), two())), line);
        break;
    case WizardCircleCenterPoint: {
        Node_Object *left = Sum(
            line, {Square(Bracket(Sum(line, {Letter(x, line), Subtracted(Input(box1, line))}))),
                   Square(Bracket(Sum(line, {Letter(y, line), Subtracted(Input(box2, line))})))});
        // The right side is the squared distance from the centre to the point: for (1, 2) and (4,
        // 6) it is (4 − 1)^2 + (6 − 2)^2 = 25, so no root is needed.
        Node_Object *right =
            Sum(line, {squaredDifference(box3, box1), squaredDifference(box4, box2)});
        SetExpression(line, Equals(left, right));
        break;
    }
    case WizardCircleEndPointsDiameter: {
        // The centre is the midpoint of the endpoints, the radius half their distance.
        const auto midpoint = [&](InputBox *first, InputBox *second) {
            Node_Object *fraction =
                Fraction(Bracket(Sum(line, {Input(first, line), Input(second, line)})), two());
            // The minus sign sits on the whole fraction: endpoints with x of 2 and 6 give x − (2 +
            // 6)/2, which is worked out to x − 4.
            fraction->sign = '-';
            return fraction;
        };
        Node_Object *left =
            Sum(line, {Square(Bracket(Sum(line, {Letter(x, line), midpoint(box1, box3)}))),
                       Square(Bracket(Sum(line, {Letter(y, line), midpoint(box2, box4)})))});
        Node_Object *sum =
            Sum(line, {squaredDifference(box3, box1), squaredDifference(box4, box2)});
        // Half the distance squared is a quarter of the squared distance, hence the 4. The
        // endpoints (2, 1) and (6, 4) give (16 + 9)/4 = 25/4.
        SetExpression(line, Equals(left, Fraction(sum, Number(QStringLiteral("4"), line))));
        break;
    }
    case WizardCircleThreePoints: {
        // Each point's coordinates in the place of x and y.
        QList<Node_Object *> rows;
        // The unknowns are now a, b and r: the point (1, 2) gives the row (1 − a)^2 + (2 − b)^2 =
        // r^2. The order of the pairs fixes the order of the rows, which ExpandSystem uses to find
        // the box behind each term.
        const QList<QPair<InputBox *, InputBox *>> points = {
            {box1, box2}, {box3, box4}, {box5, box6}};
        for (const auto &point : points)
            rows.append(CircleRelation(Input(point.first, line), Input(point.second, line),
                                       Subtracted(Letter(QStringLiteral("a"), line)),
                                       Subtracted(Letter(QStringLiteral("b"), line)),
                                       Letter(QStringLiteral("r"), line)));
        SetExpression(line, System(line, rows));
        break;
    }
    default:
        break;
    }
}

void WizardCircle::BuildGeneralSystem(Tree_Object *line)
{
    // These are the same three rows as in the first line, but with x1, y1 to x3, y3 in place of
    // the typed coordinates.
    QList<Node_Object *> rows;
    for (int i = 1; i <= 3; ++i)
        rows.append(CircleRelation(IndexedLetter(QStringLiteral("x%1").arg(i), line),
                                   IndexedLetter(QStringLiteral("y%1").arg(i), line),
                                   Subtracted(Letter(QStringLiteral("a"), line)),
                                   Subtracted(Letter(QStringLiteral("b"), line)),
                                   Letter(QStringLiteral("r"), line)));
    SetExpression(line, System(line, rows));
}

// --- The simplification pass ----------------------------------------------------------------

void WizardCircle::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    // Once the final line has been reached, further calls leave the step alone.
    if (solved || !step || !step->root)
        return;
    SimplifyPass(step, context);
    const bool changed = context->changed;
    if (TypesEquation()) {
        // Only the first line after the typed equation gets the explanation of the graphable form,
        // and only if the pass changed something.
        if (problem->LastIndex() < 1 && changed) {
            ExplainGraphableForm(step, context);
            return;
        }
        // SimplifyPass returns without touching the changed flag when explain is off. Without the
        // test for explain here, a trial pass could turn the line into the result and end the
        // exercise early.
        if (!changed && context->explain) {
            // The equation is in graphable form: the final line.
            if (topic == WizardCircleFindRadius)
                ComputeRadius(step);
            else
                ComputeCenter(step);
            step->stepLevel = std::max(step->stepLevel, kAlwaysShown);
            AttachExplanation(step);
            // From here on the early return at the top applies, so the result r = … or c = (…) is
            // not simplified as if it were still an equation.
            solved = true;
        }
        return;
    }
    // For three points the end comes when the equation has nothing left to simplify. It has no
    // extra result line, since the centre and radius were found on the way.
    if (topic == WizardCircleThreePoints && !changed && context->explain)
        solved = true;
}

void WizardCircle::SimplifyPass(Tree_Object *line, StepContext *context)
{
    // The trial pass that decides a line's visibility changes nothing, so
    // every line of this wizard is shown.
    if (!context->explain)
        return;
    // The passes run in a context of their own, and only its changed flag is handed back to the
    // caller.
    context->changed = false;
    StepContext local(problem, true, problem->RealArithmetic(), &RunStepPass);
    Node_Object *root = line->root;
    // A typed equation can have any form, so the whole tree goes through the general pass. The
    // equations built from boxes have a known shape and are worked on piece by piece below.
    if (TypesEquation()) {
        line->root = RunStepPass(local, root);
        context->changed = local.changed;
        return;
    }
    local.graph = false;
    // The code below needs a relation with a sum on its left. Any other line is reported as
    // unchanged.
    if (root->Category() != NodeCategory::Relation || !root->firstChild ||
        root->firstChild->type != NodeType::Plus) {
        context->changed = false;
        return;
    }
    Node_Object *left = root->firstChild;
    if (topic == WizardCircleEndPointsDiameter && problem->LastIndex() < 1) {
        // The first simplification takes each squared term as a whole, so
        // that the midpoint's fractions are worked out.
        for (Node_Object *term = left->firstChild; term;) {
            // The pass may put another node in the place of this term, so the next one is fetched
            // first.
            Node_Object *following = term->next;
            local.RunOnSubtree(term);
            term = following;
        }
    } else {
        // Only the constant inside each square is worked on. Running the pass on the whole term
        // could expand (x − 3)^2, and the centre could no longer be read from the line. A bare x^2
        // has a leaf as its base and is skipped.
        for (Node_Object *term = left->firstChild; term; term = term->next) {
            Node_Object *base = SquaredBase(term);
            if (!base || base->Category() == NodeCategory::Leaf || !base->lastChild)
                continue;
            Node_Object *constant = base->lastChild;
            if (constant->type == NodeType::Value) {
                // y + 0 is worked out as a whole, which leaves y.
                if (Node_Object::NumericValue(constant) == 0.0) {
                    ClearDoneFlags(base);
                    local.RunOnSubtree(base);
                }
                continue;
            }
            ClearDoneFlags(constant);
            local.RunOnSubtree(constant);
        }
        line->root = TidyNode(line->root, false);
    }
    // Tidying may return a different root, so it is read again before the right side is
    // simplified. That side has no form to protect and goes through as a whole: (10/2)^2 may be
    // worked out to 25.
    root = line->root;
    if (root && root->lastChild)
        local.RunOnSubtree(root->lastChild);
    context->changed = local.changed;
}

// --- Radius and centre of a typed equation -----------------------------------------------------

void WizardCircle::ComputeRadius(Tree_Object *line)
{
    Node_Object *root = line->root;
    if (!root || !root->lastChild)
        return;
    // The root of the right side is worked out on a scratch tree, so none of the intermediate
    // steps become lines: x^2 + y^2 = 25 goes straight to r = 5.
    Tree_Object scratch(0, 0, nullptr, nullptr, SquareRoot(CopyFor(root->lastChild, line)));
    // The copy was made for the visible line, so its nodes must be given to the scratch tree
    // before any pass follows their owner.
    Node_Object::SetOwnerRecursive(&scratch, scratch.root);
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    context.explain = false;
    StepContext::RepeatPasses(
        *problem,
        [&]() {
            // The flag is cleared before each pass. Otherwise one early change would keep
            // reporting progress and the repetition could not tell that the value is stable.
            context.changed = false;
            scratch.root = RunStepPass(context, scratch.root);
            return context.changed;
        },
        [&]() -> const Node_Object * { return scratch.root; });
    // The result is copied back to the line because the scratch tree ends with this method.
    Node_Object *value = CopyFor(scratch.root, line);
    SetExpression(line, Equals(Letter(QStringLiteral("r"), line), value));
}

void WizardCircle::ComputeCenter(Tree_Object *line)
{
    // The first term of the sum belongs to x and the last to y: (x − 3)^2 + (y + 2)^2 = 16 gives c
    // = (3, −2). Without a sum on the left the line stays as it is.
    Node_Object *root = line->root;
    Node_Object *left = root ? root->firstChild : nullptr;
    if (!left || left->type != NodeType::Plus)
        return;
    // Both coordinates are read before the new expression takes the place of the tree they come
    // from.
    Node_Object *h = CenterCoordinate(left->firstChild, line);
    Node_Object *k = CenterCoordinate(left->lastChild, line);
    SetExpression(line, Equals(Letter(QStringLiteral("c"), line), Point(h, k)));
}

Node_Object *WizardCircle::CenterCoordinate(Node_Object *term, Tree_Object *line)
{
    // A square without a bracketed sum has no shift: x^2 puts the centre's x at 0.
    Node_Object *base = term && term->type == NodeType::Power ? term->firstChild : nullptr;
    if (!base || base->type != NodeType::Parenthesis || !base->firstChild ||
        base->firstChild->type != NodeType::Plus)
        return Number(QStringLiteral("0"), line);
    // The constant is the last term of the sum. It is copied, so the change of sign below does not
    // alter the equation.
    Node_Object *coordinate = CopyFor(base->firstChild->lastChild, line);
    // (x − h)^2 has its centre at +h.
    coordinate->sign = coordinate->sign == '+' ? '-' : '+';
    return coordinate;
}

// --- The circle through three points
// ----------------------------------------------------------------

Tree_Object *WizardCircle::NewStageLine()
{
    // The result belongs to the caller and is null when there is no line yet or the last one
    // cannot be tidied. The stages then return without adding a line.
    const int last = problem->LastIndex();
    if (last < 0)
        return nullptr;
    Tree_Object *lastLine = problem->LastLine();
    if (!lastLine->Tidy(lastLine->root))
        return nullptr;
    // The stages find the previous line's rows in the new line and rework them there, so the line
    // already shown is left alone.
    return problem->NewLine(last, problem->LastVisibleIndex());
}

void WizardCircle::AppendStageLine(Tree_Object *line, bool testFinal)
{
    // The line passes to the problem here, which is why the stages release their pointer in the
    // call. Visibility is settled before measuring and appending, and is left alone once the
    // exercise is solved.
    if (!solved)
        ProblemCommands(*problem).UpdateLineVisibility(line, testFinal);
    line->Measure();
    problem->AppendLine(line, true);
    if (line->root)
        line->PlaceCursorIn(line->root);
    Node_Object::SetOwnerRecursive(line, line->root);
    // Without a page the line is still added to the problem, only the drawing is skipped.
    if (page) {
        page->UpdateProblem(line);
        page->UpdateContents();
    }
}

void WizardCircle::ThreePointStep()
{
    // Each call carries out one command. Stages 2 and 4 can take several, because their solvers
    // add a line for each step. When a solver has nothing left it sets stage 3 or 5, and the next
    // action follows within the same call, so the command still has a line to show.
    switch (stage) {
    case 0: // (xi − a)^2 + (yi − b)^2 = r^2 expanded
        ExpandSystem();
        break;
    case 1: // rows 1 and 2 minus row 3: two linear equations in a and b
        SubtractThirdEquation();
        stage = 2;
        break;
    case 2: // the linear pair solved, then a and b substituted into row 3
        SolveLinearPair();
        if (stage == 3) {
            SubstituteCenter();
            stage = 4;
        }
        break;
    case 4: // row 3 solved for r, then the circle's equation
        SolveRadius();
        if (stage == 5)
            BuildFinalEquation();
        break;
    default: // the final equation simplified, then the graph
        NextStep();
        break;
    }
}

void WizardCircle::ExpandSystem()
{
    std::unique_ptr<Tree_Object> line(NewStageLine());
    if (!line)
        return;
    {
        // The expansion runs with the level set to kVisibilityAll. The keeper limits this to the
        // block, so the line is appended under the user's own setting.
        StepFieldKeeper level(problem->RunVisibilityLevelField(), int(kVisibilityAll));
        StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
        // The order matters: 2 * i + part has to find the box behind a term. Row 1, part 1 reads
        // index 3, which is box4, the second point's y.
        const QList<InputBox *> coordinates = {box1, box2, box3, box4, box5, box6};
        const QList<Node_Object *> rows = ConicTrees::Rows(line->root);
        for (int i = 0; i < rows.size() && i < 3; ++i) {
            Node_Object *left = rows.at(i)->firstChild;
            for (int part = 0; part < 2; ++part) {
                // Part 0 is the square with a, part 1 the one with b. For the point (1, 2) they
                // expand to 1 − 2a + a^2 and 4 − 4b + b^2.
                Node_Object *term = part == 0 ? left->firstChild : left->lastChild;
                if (!term)
                    continue;
                RunManipulation(context, term, kExpand);
                // The expansion's terms are simplified until they are stable:
                // inside its bracket, unless the coordinate 0 left none.
                const bool zero = GeometryForm::Value(coordinates.at(2 * i + part)) == 0.0;
                // With a zero coordinate (0 − b)^2 is simply b^2, so the node itself is
                // resimplified and no bracket is opened.
                Node_Object *terms = term;
                if (!zero && term->type == NodeType::Parenthesis)
                    terms = term->firstChild;
                ResimplifyChildren(&context, terms, StepPurpose::Simplify);
            }
        }
        // The brackets are dropped only after all terms are stable. The part with a goes first:
        // even if its terms merge into the outer sum, the last child is still the bracket with b,
        // so the second round finds it.
        for (int part = 0; part < 2; ++part)
            for (Node_Object *row : ConicTrees::Rows(line->root)) {
                Node_Object *left = row->firstChild;
                Node_Object *term = part == 0 ? left->firstChild : left->lastChild;
                if (term && term->type == NodeType::Parenthesis)
                    UnwrapParenthesis(term);
            }
    }
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
    stage = 1;
    AppendStageLine(line.release(), false);
}

void WizardCircle::UnwrapParenthesis(Node_Object *bracket)
{
    Node_Object *content = bracket->firstChild;
    if (!content)
        return;
    // The content is detached and its links are cleared so that it can take the place of its own
    // bracket.
    Node_Object::Unlink(content, false);
    content->parent = content->previous = content->next = nullptr;
    // A minus before the bracket is moved to the content: two minus signs give a plus, a single
    // one stays a minus.
    if (bracket->sign == '-')
        content->sign = content->sign == '-' ? '+' : '-';
    const char sign = content->sign;
    // The sign is kept in a local variable and set again afterwards, so the replacement cannot
    // change it.
    bracket->owner->ReplaceNode(bracket, content, true);
    content->sign = sign;
}

QList<Node_Object *> WizardCircle::CopyNonSquareTerms(Node_Object *row, Tree_Object *line)
{
    // Two levels are searched, since the left side may be one flat sum or a sum of two sums. For
    // the point (1, 2) the copies are 1, −2a, 4 and −4b. The right side needs no look: its r^2 is
    // the same in each row and cancels.
    QList<Node_Object *> copies;
    Node_Object *left = row ? row->firstChild : nullptr;
    if (!left)
        return copies;
    for (Node_Object *part : PartTerms(left))
        for (Node_Object *term : PartTerms(part))
            if (!IsLetterSquare(term))
                copies.append(CopyFor(term, line));
    return copies;
}

void WizardCircle::SubtractThirdEquation()
{
    std::unique_ptr<Tree_Object> line(NewStageLine());
    if (!line)
        return;
    const QList<Node_Object *> rows = ConicTrees::Rows(line->root);
    // All three rows are needed. With fewer the new line is discarded and nothing is added.
    if (rows.size() < 3)
        return;
    Tree_Object *owner = line.get();
    // Only the first two rows are rewritten. The third keeps its squares, because the centre is
    // later put into it to find r.
    for (int i = 0; i < 2; ++i) {
        Node_Object *row = rows.at(i);
        Node_Object *difference = Sum(owner, {});
        for (Node_Object *term : CopyNonSquareTerms(row, owner))
            AppendChild(difference, term);
        // The third row's terms are copied again for each of the two rows, as one set of nodes
        // cannot hang in both.
        const QList<Node_Object *> third = CopyNonSquareTerms(rows.at(2), owner);
        if (!third.isEmpty()) {
            Node_Object *subtracted = Sum(owner, {});
            for (Node_Object *term : third)
                AppendChild(subtracted, term);
            Node_Object *bracket = Bracket(subtracted);
            // The minus before the bracket subtracts every term at once. With (1, 2) as the first
            // point and (3, 0) as the third, the left side becomes 1 − 2a + 4 − 4b − (9 − 6a).
            bracket->sign = '-';
            AppendChild(difference, bracket);
        }
        Node_Object *oldLeft = row->firstChild;
        owner->ReplaceNode(oldLeft, difference, false);
        // The old side is released only after the new one has taken its place in the row.
        owner->ReleaseSubtree(oldLeft, difference);
        Node_Object *right = row->lastChild;
        // Both rows had r^2 on the right, so the difference is 0 and r is gone from the pair.
        Node_Object *zero = Number(QStringLiteral("0"), owner);
        owner->ReplaceNode(right, zero, false);
        owner->ReleaseSubtree(right, zero);
    }
    Node_Object::SetOwnerRecursive(owner, owner->root);
    ExplainSubtraction(owner);
    AppendStageLine(line.release(), true);
}

void WizardCircle::SolveLinearPair()
{
    std::unique_ptr<Tree_Object> line(NewStageLine());
    if (!line)
        return;
    Node_Object *system = line->root;
    Node_Object *third = nullptr;
    // The third row still has squares and r, so it is taken out while the solver works on the two
    // linear equations, and it is put back below.
    if (system->type == NodeType::Forest && system->childCount == 3)
        third = Unlinked(system->lastChild);
    if (problem->SolveFor().isEmpty()) {
        bool cancelled = false;
        problem->ChooseSolveFor(cancelled, line.get());
    }
    problem->SetResultTree(nullptr, true);
    // The unknowns are fixed as a and b whatever was chosen before. SolveRadius later compares
    // this setting with r to recognise its own first pass.
    problem->SetSolveFor(QStringLiteral("a,b"));
    WizardSolveOptions options = WizardSolveOptions::InArithmeticOf(*problem);
    options.solveNotCheck = true;
    const bool changed = ProblemCommands(*problem).SolveWizardLine(line.get(), options);
    system = line->root;
    if (third) {
        // The solver may hand back something other than a system. It is then wrapped in a new one,
        // so that the third row can be added and later stages still find rows.
        if (system->type != NodeType::Forest) {
            Node_Object *rows = System(line.get(), {});
            line->ReplaceNode(system, rows, false);
            AppendChild(rows, system);
            line->root = system = rows;
        }
        AppendChild(system, third);
    }
    Node_Object::SetOwnerRecursive(line.get(), line->root);
    // As long as the solver makes progress its line is shown and the stage stays at 2, so the next
    // command continues from there.
    if (changed) {
        AppendStageLine(line.release(), true);
        return;
    }
    // Nothing changed: the pair is solved and the unused line is dropped. Stage 3 tells
    // ThreePointStep to substitute at once.
    problem->LeaveCheck();
    stage = 3;
}

void WizardCircle::SubstituteCenter()
{
    std::unique_ptr<Tree_Object> line(NewStageLine());
    if (!line)
        return;
    {
        const QList<Node_Object *> rows = ConicTrees::Rows(line->root);
        if (rows.size() < 3)
            return;
        Node_Object *third = rows.at(2);
        for (int i = 0; i < 2; ++i) {
            // Only rows with a single letter on the left, such as a = 2, can supply a value. Other
            // rows are passed over.
            Node_Object *row = rows.at(i);
            if (!row->firstChild || row->firstChild->type != NodeType::Literal)
                continue;
            const QString name = row->firstChild->String();
            // With a = 2 and b = 1 the row 9 − 6a + a^2 + b^2 = r^2 of the point (3, 0) becomes 9
            // − 6·2 + 2^2 + 1^2 = r^2, that is r^2 = 2.
            SubstituteVariable(third, row->lastChild, name);
        }
        StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
        // Only the third row is normalised, the rows with the centre's values stay as they were
        // found.
        NormalizeTree(&context, third);
        Node_Object::SetOwnerRecursive(line.get(), line->root);
        ExplainSubstituteCenter(line.get());
    }
    AppendStageLine(line.release(), true);
}

void WizardCircle::SolveRadius()
{
    // The substituted row starts afresh; later passes go on where the
    // solver stopped, or it would undo its own steps.
    const bool firstPass = problem->SolveFor() != QLatin1String("r");
    problem->SetResultTree(nullptr, true);
    if (firstPass)
        problem->ResetState(false);
    // This setting also marks that the first pass is over: the next command finds r here and skips
    // the reset.
    problem->SetSolveFor(QStringLiteral("r"));
    problem->LeaveCheck();
    // AppendStageLine leaves the visibility of a line alone while solved is set, so the flag has
    // to be down for the lines added here.
    solved = false;
    std::unique_ptr<Tree_Object> line(NewStageLine());
    if (!line)
        return;
    if (firstPass)
        ClearDoneFlags(line->root);
    // The numbers of the row are worked out before the solver takes their
    // root, one shown line a command: the root of 5·13/3^2 would stay a
    // product of roots, and the radius would be read off an unfinished sum.
    if (FinishRowNumbers(line.get())) {
        AppendStageLine(line.release(), true);
        return;
    }
    Node_Object *system = line->root;
    if (system->type == NodeType::Forest && system->lastChild) {
        // The row is solved as a line of its own: the solver's state is
        // that of a whole line, and its steps go to the new line.
        Node_Object *row = Unlinked(system->lastChild);
        Tree_Object alone(0, 0, line->style, line->host, row);
        // At level All the solver leaves the roots of both sides unfinished
        // ((√5)^2 = (√(r^2))^2), which the next pass turns back into 5 = r^2:
        // the radius is solved with the clean-up of the levels below.
        {
            // The level is only lowered, never raised: 3 becomes 2, while 1 stays 1.
            StepFieldKeeper level(problem->RunVisibilityLevelField(),
                                  std::min(problem->VisibilityLevel(), 2));
            ProblemCommands(*problem).SolveWizardLine(&alone,
                                                      WizardSolveOptions::InArithmeticOf(*problem));
        }
        Node_Object *result = alone.root;
        // The result moves on to the visible line. The temporary tree must let go of it first, or
        // two trees would claim the same nodes.
        alone.root = nullptr;
        Node_Object::SetOwnerRecursive(line.get(), result);
        AppendChild(system, result);
        // The solver recorded its explanations on the temporary line, so they are moved over
        // before that line ends.
        for (auto &step : alone.explanations)
            line->explanations.push_back(std::move(step));
        alone.explanations.clear();
        // When the solver splits the row into r = √2 and r = −√2, the pair arrives as a nested
        // system and is opened here, so that the rows can be counted.
        FlattenSystem(system);
    }
    // Four rows mean a, b and two values of r, and the last row is the one removed. The last
    // explanation gives way to the one for the positive root.
    if (system->type == NodeType::Forest && system->childCount == 4) {
        // r is a length: the negative root goes.
        RemoveSubtree(system->lastChild);
        if (!line->explanations.empty())
            line->explanations.pop_back();
        ExplainPositiveRoot(line.get());
    }
    Node_Object::SetOwnerRecursive(line.get(), line->root);
    // If the line equals the previous one, the solver has nothing more to do. The line is dropped,
    // and stage 5 lets ThreePointStep build the circle's equation in the same call.
    if (!EqualTrees(line->root, problem->LastLine()->root)) {
        AppendStageLine(line.release(), true);
        return;
    }
    problem->LeaveCheck();
    stage = 5;
}

bool WizardCircle::FinishRowNumbers(Tree_Object *line)
{
    Node_Object *system = line->root;
    // The row with r is the last one. If it is missing or not a relation, false is returned and
    // the solver takes over.
    Node_Object *row = system && system->type == NodeType::Forest ? system->lastChild : nullptr;
    if (!row || row->Category() != NodeCategory::Relation)
        return false;
    // The sides are simplified as numbers, not solved as a relation.
    StepFieldsKeeper kept(problem->SolveForField().During(QString()),
                          problem->CheckModeField().During(false));
    StepContext pass(problem, false, problem->RealArithmetic(), &RunStepPass);
    bool changed = false;
    // The loop ends at the first side that changes, so a command shows the work on one side only.
    // The side with r is not constant and is skipped.
    for (Node_Object *side = row->firstChild; side && !changed;) {
        Node_Object *following = side->next;
        if (!ContainsNonConstant(side)) {
            // The pass may rework the side in place, so a copy of the old state is needed for the
            // comparison. It belongs to this method and is deleted right after.
            Node_Object *before = side->CloneSubtree();
            ClearDoneFlags(side);
            Node_Object *result = pass.RunOnSubtree(side);
            changed = !EqualTrees(before, result);
            Node_Object::DeleteSubtree(before);
        }
        side = following;
    }
    Node_Object::SetOwnerRecursive(line, line->root);
    return changed;
}

void WizardCircle::BuildFinalEquation()
{
    std::unique_ptr<Tree_Object> line(NewStageLine());
    if (!line)
        return;
    {
        // The rows with a, b and r are copied first, because building the new equation replaces
        // the tree that holds them.
        Tree_Object kept(0, 0, nullptr, nullptr, line->root->CloneSubtree());
        Node_Object::SetOwnerRecursive(&kept, kept.root);
        // The new line starts with no explanations of its own from the previous stage, and the
        // ones for the final equation are added below.
        line->explanations.clear();
        BuildCircleEquation(QStringLiteral("x"), QStringLiteral("y"),
                            Subtracted(Letter(QStringLiteral("a"), line.get())),
                            Subtracted(Letter(QStringLiteral("b"), line.get())),
                            Letter(QStringLiteral("r"), line.get()), line.get());
        // Each row with a letter on the left puts its value into (x − a)^2 + (y − b)^2 = r^2. With
        // a = 2, b = 1 and r = √2 this gives (x − 2)^2 + (y − 1)^2 = (√2)^2.
        for (Node_Object *row : ConicTrees::Rows(kept.root))
            if (row->firstChild && row->firstChild->type == NodeType::Literal)
                SubstituteVariable(line->root, row->lastChild, row->firstChild->String());
        StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
        NormalizeTree(&context, line->root);
        Node_Object::SetOwnerRecursive(line.get(), line->root);
        // Stage 6 has no case in ThreePointStep, so later commands go to NextStep, which
        // simplifies this equation like that of any other topic.
        stage = 6;
        ExplainThreePoints(line.get());
    }
    AppendStageLine(line.release(), true);
}
