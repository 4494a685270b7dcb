// The synthetic-division wizard's steps: the checks of the typed division, the standard form, the
// table and its arithmetic one cell a press, the result line and its clean-up.
#include "wizard/algebra/WizardPolynomialSynDivision.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/StepContext.h"
#include "simplify/TermRules.h"
#include "simplify/TreeHelpers.h"
#include "solve/Manipulations.h"
#include "solve/NodeTests.h"
#include "solve/StepPass.h"
#include "wizard/algebra/WizardPolynomial.h"
#include "wizard/algebra/WizardPolynomialSyntheticDivisionExplanation.h"
#include "wizard/geometry/ConicTrees.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// The manipulation that multiplies products and powers out.
const int kExpand = 12;
// Lines the wizard writes itself are shown at every level.
const int kAlwaysShown = 5;

// The dividend and the divisor: the contents of the two brackets.
Node_Object *Dividend(const Tree_Object *line)
{
    // A null line, root or bracket gives null here, which CheckInput turns into a refusal; later
    // callers rely on that check having passed.
    return line && line->root && line->root->firstChild ? line->root->firstChild->firstChild
                                                        : nullptr;
}

Node_Object *Divisor(const Tree_Object *line)
{
    return line && line->root && line->root->lastChild ? line->root->lastChild->firstChild
                                                       : nullptr;
}

// The terms of a sum, or the node alone.
std::vector<Node_Object *> TermsOf(Node_Object *node)
{
    // Null gives an empty list and a single term a list of one, so callers loop the same way over
    // x and over x + 1. The pointers still belong to the tree.
    std::vector<Node_Object *> terms;
    if (node && node->type == NodeType::Plus) {
        for (Node_Object *term = node->firstChild; term; term = term->next)
            terms.push_back(term);
    } else if (node) {
        terms.push_back(node);
    }
    return terms;
}

int DegreeOfTerm(Node_Object *term)
{
    // The degree starts at 0, so a term for which FindHighestPower reports nothing counts as a
    // constant.
    Node_Object *found = nullptr;
    int degree = 0;
    WizardObject::FindHighestPower(term, &found, &degree);
    return degree;
}

// Every term has a degree of its own, so that the standard form places them all.
bool HasDistinctDegrees(Node_Object *polynomial)
{
    // WriteStandardForm keeps one slot per degree, so two terms of equal degree could not both be
    // placed. CheckInput therefore refuses the dividend when a degree turns up twice.
    QSet<int> degrees;
    for (Node_Object *term : TermsOf(polynomial)) {
        const int degree = DegreeOfTerm(term);
        if (degrees.contains(degree))
            return false;
        degrees.insert(degree);
    }
    return true;
}

// The node must not be null. The search stops at the first Literal found, at whatever depth.
bool HoldsVariable(const Node_Object *node)
{
    if (node->type == NodeType::Literal)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (HoldsVariable(child))
            return true;
    return false;
}

// The number a table cell holds, as a node of the line written as the
// table writes it (whole numbers in full), its sign in the sign character.
Node_Object *CellNode(double value, Tree_Object *line)
{
    // The text is made from the absolute value and the sign is set apart, so -3 becomes the number
    // 3 with sign '-', and zero gets '+'. A value that is not whole enters the tree as CellText
    // rounds it, to six significant digits.
    Node_Object *number =
        ConicTrees::Number(WizardPolynomialSynDivision::CellText(std::fabs(value)), line);
    number->sign = value < 0 ? '-' : '+';
    return number;
}

// The nodes are linked into no tree, so the caller must free them; DeleteAll does that once the
// explanation text is built.
std::vector<Node_Object *> CellNodes(const std::vector<double> &values, Tree_Object *line)
{
    std::vector<Node_Object *> nodes;
    for (const double value : values)
        nodes.push_back(CellNode(value, line));
    return nodes;
}

void DeleteAll(const std::vector<Node_Object *> &nodes)
{
    for (Node_Object *node : nodes)
        Node_Object::DeleteSubtree(node);
}

// The power of the variable: x^k for k > 1, x for k = 1.
Node_Object *VariablePower(const QString &name, int k, Tree_Object *line)
{
    // Expects k of at least 1; Term deals with k = 0 before it calls this.
    Node_Object *letter = ConicTrees::Letter(name, line);
    if (k == 1)
        return letter;
    return ConicTrees::Power(letter, ConicTrees::Number(QString::number(k), line));
}

// coefficient·x^k as a term, the coefficient's minus moved to the product.
Node_Object *Term(double coefficient, const QString &name, int k, Tree_Object *line)
{
    // Unit and zero coefficients are written out: 1 with k = 2 gives 1·x^2, and 0 gives 0·x^2. The
    // table needs the zero terms, and FinishResult tidies the quotient later.
    Node_Object *number = CellNode(coefficient, line);
    // A constant has no product to carry the sign, so the number keeps its own.
    if (k == 0)
        return number;
    // For -3 and k = 2 the number becomes a plain 3 and the product takes the '-', giving -(3·x^2)
    // rather than a signed factor inside the product.
    const char sign = number->sign;
    number->sign = '+';
    Node_Object *product = ConicTrees::Product(line, {number, VariablePower(name, k, line)});
    product->sign = sign;
    return product;
}

} // namespace

// --- Tests on trees ---------------------------------------------------------------------

bool WizardPolynomialSynDivision::IsDivisionTemplate(const Node_Object *root)
{
    return root && root->type == NodeType::Divide && root->firstChild &&
           root->firstChild->type == NodeType::Parenthesis && root->lastChild &&
           root->lastChild->type == NodeType::Parenthesis;
}

// The name is both input and result: the first Literal met fills it and later ones must match it.
// Callers pass it empty, and it is still empty afterwards when the tree has no variable, which
// counts as success here.
bool WizardPolynomialSynDivision::HasSingleVariable(const Node_Object *node, QString &name)
{
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (!HasSingleVariable(child, name))
            return false;
    if (node->type != NodeType::Literal)
        return true;
    const QString text = const_cast<Node_Object *>(node)->String();
    if (name.isEmpty())
        name = text;
    return name == text;
}

// Children are tested first, so one bad subtree refuses the whole. A power must have the bare
// variable as its base and a constant exponent, or else hold no variable at all: x^3 and 2^3 pass,
// while 2^x and (x + 1)^2 do not. That is why CheckInput passes in the simplified copy and not the
// typed tree.
bool WizardPolynomialSynDivision::IsPolynomialInVariable(const Node_Object *node)
{
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (!IsPolynomialInVariable(child))
            return false;
    switch (node->type) {
    case NodeType::Power:
        if (node->firstChild && node->firstChild->type == NodeType::Literal)
            return node->lastChild && !HoldsVariable(node->lastChild) &&
                   Node_Object::IsConstant(node->lastChild, true);
        return !HoldsVariable(node);
    case NodeType::Root:
        // A radical of the variable has no whole degree.
        return !HoldsVariable(node);
    case NodeType::Parenthesis:
        // Accepted without the category test below; the contents have already been tested by the
        // recursion.
        return true;
    default:
        return node->Category() != NodeCategory::Box;
    }
}

bool WizardPolynomialSynDivision::HasFraction(const Node_Object *node)
{
    return Node_Object::ContainsType(node, NodeType::Dive);
}

// RewriteStep uses this on the new line to learn whether a zero, such as the one in 0·x^2, is
// written in it, and words the explanation accordingly.
bool WizardPolynomialSynDivision::HasZeroNumber(const Node_Object *node)
{
    if (node->type == NodeType::Value && Node_Object::NumericValue(node) == 0)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (HasZeroNumber(child))
            return true;
    return false;
}

// --- OK -----------------------------------------------------------------------------------

void WizardPolynomialSynDivision::OkPressed()
{
    // Cleared on each press so that an earlier refusal does not block this one; SimplifyAll reads
    // it after each press to know when to give up.
    stop = false;
    if (solved) {
        if (page)
            page->ShowError(kNoFurtherSimplification);
        return;
    }
    // Once the table exists, the copy is taken before the step runs, so the step fills its cell in
    // the new snapshot and the previous one keeps the old picture. Before that point the last line
    // must still be a division of two brackets. The comparison relies on the order of the state
    // constants.
    if (state > kTable && !snapshots.empty()) {
        PushSnapshot();
    } else if (!IsDivisionTemplate(problem->LastRoot())) {
        Refuse(kNotTheTemplate);
        return;
    }
    Tree_Object *last = problem->LastLine();
    // Tidy has said what is missing.
    if (!last->Tidy(last->root)) {
        // Ends the loop in SimplifyAll and lets the user fill the gap; the state is unchanged, so
        // the next press resumes at the same step.
        stop = true;
        SetInputsEditable(true);
        return;
    }
    RunMachine();
    // Runs after the step because the place of the table depends on the state and on the lines the
    // step has added.
    LayoutTable();
    if (page) {
        page->UpdateContents();
        page->setFocus();
    }
}

void WizardPolynomialSynDivision::SimplifyAll()
{
    stop = false;
    // A solved problem goes through OkPressed once, just to show its message.
    if (solved) {
        OkPressed();
        return;
    }
    // 2(n+1) table steps and four more lines at most; the bound only
    // guards against a step that never finishes.
    for (int press = 0; press < kMaxSolutionSteps && !stop && !solved; ++press)
        OkPressed();
}

void WizardPolynomialSynDivision::RunMachine()
{
    // A state that leaves this false passes control on within the same press: the checks run
    // straight into the standard form, and an input already in standard form runs straight into
    // the table. The round limit ends the press even if a state neither finishes nor advances.
    stepFinished = false;
    for (int round = 0; round <= kFinished && !stepFinished; ++round) {
        switch (state) {
        case kCheck: // the refusals, then on in the same press
            CheckInput();
            break;
        case kStandardForm: // P and D simplified, P with every degree written
            RewriteStep();
            break;
        case kTable: // the three rows, the first one filled
            BuildTable();
            break;
        case kAdd: // third = first + second in the next column
            AddStep();
            break;
        case kMultiply: // second (next column) = last third · c
            MultiplyStep();
            break;
        case kResult: // P/D = quotient + remainder/D
            BuildResultLine();
            break;
        case kCleanUp: // the result without unit and zero coefficients
            FinishResult();
            break;
        default:
            stepFinished = true;
            break;
        }
    }
}

// --- State 0: the checks ------------------------------------------------------------------

void WizardPolynomialSynDivision::CheckInput()
{
    // The checks read the first line, the division as typed, and end by setting the state; a
    // refused input leaves the state at kCheck.
    const Tree_Object *first = problem->FirstLine();
    Node_Object *dividend = Dividend(first);
    Node_Object *divisor = Divisor(first);
    if (!dividend || !divisor) {
        Refuse(kNotTheTemplate);
        return;
    }
    // HasSingleVariable would compare against the name left from an earlier attempt if it were not
    // cleared.
    variable.clear();
    if (!HasSingleVariable(first->root, variable))
        return Refuse(kSeveralVariables);
    if (variable.isEmpty())
        return Refuse(kNoVariable);
    // A lone x is refused here, since the table needs a divisor of two parts, the variable and a
    // constant.
    if (divisor->type != NodeType::Plus)
        return Refuse(kDivisorNotASum);
    if (!VariableOccursPlainly(context.get(), variable, divisor))
        return Refuse(kDivisorNotLinear);
    // The dividend is judged in its simplified form on a copy, so the typed line is not rewritten
    // by the checks.
    const std::unique_ptr<Tree_Object> p = WizardPolynomial::SimplifiedCopy(problem, dividend);
    if (!IsPolynomialInVariable(p->root) || !HasDistinctDegrees(p->root))
        return Refuse(kDividendNotPolynomial);
    // Taken over the whole sum, so this is the highest degree. It fixes the size of everything
    // that follows: degree + 1 columns, and room for 2(degree + 1) snapshots.
    degree = DegreeOfTerm(p->root);
    if (degree < 2)
        return Refuse(kDegreeBelowTwo);
    if (HasFraction(p->root))
        return Refuse(kFractionalCoefficient);
    const std::unique_ptr<Tree_Object> d = WizardPolynomial::SimplifiedCopy(problem, divisor);
    // The term of the variable, wherever the simplifier leaves it (x + 1 or 1 + x).
    double leading = 0;
    // The variable's coefficient must be exactly 1, because the table multiplies by c alone and
    // never divides by a leading coefficient. 2x + 1 gives 2 and is refused; with no variable term
    // left, leading stays 0 and is refused too.
    for (Node_Object *term : TermsOf(d->root))
        if (HoldsVariable(term))
            leading = TermNumericValue(term);
    if (leading != 1)
        return Refuse(kDivisorNotMonic);
    if (HasFraction(d->root))
        return Refuse(kFractionalCoefficient);
    // Reached when all checks have passed. stepFinished stays false, so RewriteStep follows in the
    // same press.
    state = kStandardForm;
}

// --- State 1: the standard form -----------------------------------------------------------

void WizardPolynomialSynDivision::RewriteStep()
{
    StepContext local(problem, false, problem->RealArithmetic(), &RunStepPass);
    Tree_Object *last = problem->LastLine();
    if (!last->Tidy(last->root)) {
        stop = stepFinished = true;
        return;
    }
    // The unique_ptr owns the new line until release() below, so each early return discards the
    // unfinished line.
    std::unique_ptr<Tree_Object> line(
        problem->NewLine(problem->LastIndex(), problem->LastVisibleIndex()));
    if (!line) {
        stop = stepFinished = true;
        return;
    }
    // The brackets must be simplified and expanded first, because WriteStandardForm sorts whole
    // terms by degree and cannot look inside products.
    const bool changed = PrepareOperands(line.get(), local);
    if (!WriteStandardForm(line.get())) {
        // Back to the checks, so that the next press judges the input afresh.
        state = kCheck;
        Refuse(kDividendNotPolynomial);
        return;
    }
    // Set before the comparison: when the rewriting changed nothing, the return below leaves
    // stepFinished false and BuildTable works on the existing last line in this press.
    state = kTable;
    line->PlaceCursorIn(line->root);
    if (EqualTrees(line->root, last->root))
        return;
    auto *step = new WizardPolynomialSyntheticDivisionExplanation(line->root);
    line->explanations.emplace_back(step);
    step->BuildStandardFormText(HasZeroNumber(line->root), changed);
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
    problem->UpdateLineVisibility(line.get());
    Tree_Object *added = line.release();
    problem->AppendLine(added, true);
    if (page)
        page->UpdateProblem(added);
    stepFinished = true;
}

bool WizardPolynomialSynDivision::PrepareOperands(Tree_Object *line, StepContext &local)
{
    BusyGuard busy(*problem, true);
    bool changed = false;
    for (Node_Object *bracket : {line->root->firstChild, line->root->lastChild}) {
        // Simplified until stable; then expanded, and what the expansion
        // wrote out simplified again, until the expansion finds nothing.
        for (int round = 0; round < 10; ++round) {
            // local.changed is reset before every pass, so the result is gathered here; otherwise
            // the last, idle pass would hide the earlier changes.
            bool simplified = false;
            StepContext::RepeatPasses(
                *local.problem,
                [&]() {
                    local.changed = false;
                    local.RunOnSubtree(bracket->firstChild);
                    simplified = simplified || local.changed;
                    return local.changed;
                },
                [line]() -> const Node_Object * { return line->root; });
            // Read again after the passes, since simplifying may have put another node in the
            // bracket.
            Node_Object *target = bracket->firstChild;
            const bool expanded = RunManipulation(*context, target, kExpand);
            changed = changed || simplified || expanded;
            // An expansion that finds nothing ends the work on this bracket. After a successful
            // one the next round simplifies what it wrote, for example like terms from (x + 1)^2;
            // ten rounds are the limit.
            if (!expanded)
                break;
        }
    }
    return changed;
}

bool WizardPolynomialSynDivision::WriteStandardForm(Tree_Object *line)
{
    Node_Object *bracket = line->root->firstChild;
    Node_Object *p = bracket->firstChild;
    // A dividend of one term, such as x^3, is wrapped in a sum so that the missing degrees can be
    // appended beside it.
    if (p->type != NodeType::Plus) {
        Node_Object *sum = ConicTrees::Sum(line, {});
        MoveUnder(p, sum);
        // The term keeps its own sign inside the sum.
        p->sign = sum->sign;
        sum->sign = '+';
        AppendChild(sum, p);
        p = sum;
    }
    // Slot k holds the term of degree k. Terms taken out of the sum belong to this list until they
    // are appended again.
    std::vector<Node_Object *> byDegree(size_t(degree) + 1, nullptr);
    for (int k = 0; k <= degree; ++k) {
        for (Node_Object *term = p->firstChild; term; term = term->next)
            if (DegreeOfTerm(term) == k) {
                byDegree[size_t(k)] = Unlinked(term);
                // The loop must stop here: the term has left the list, so its next pointer no
                // longer leads through the sum.
                break;
            }
        // A missing degree gets a zero term, so that x^3 - 2x + 5 becomes x^3 + 0·x^2 - 2x + 5 and
        // its coefficients line up with the table's columns.
        if (!byDegree[size_t(k)])
            byDegree[size_t(k)] = k == 0 ? CellNode(0, line) : Term(0, variable, k, line);
    }
    // A term left over has a degree the table has no column for.
    if (p->firstChild) {
        // These terms are no longer linked into the line, so deleting the line would not free
        // them.
        for (Node_Object *term : byDegree)
            Node_Object::DeleteSubtree(term);
        return false;
    }
    // The sum is empty by now and is refilled from the highest degree down, the order in which
    // BuildTable reads the coefficients.
    for (int k = degree; k >= 0; --k)
        AppendChild(p, byDegree[size_t(k)]);
    return true;
}

// --- State 2: the table ----------------------------------------------------------------------

void WizardPolynomialSynDivision::BuildTable()
{
    Tree_Object *last = problem->LastLine();
    const size_t cells = size_t(degree) + 1;
    snapshots.clear();
    // Room for the opening table and its 2·degree + 1 steps, which is the limit PushSnapshot keeps
    // to.
    snapshots.reserve(2 * cells);
    TableSnapshot table;
    // The last line is in standard form, so column i holds the coefficient of x^(degree - i): x^3
    // + 0·x^2 - 2x + 5 gives 1, 0, -2, 5.
    for (Node_Object *term : TermsOf(Dividend(last)))
        table.first.push_back(TermNumericValue(term));
    table.first.resize(cells, 0);
    table.second.assign(cells, 0);
    table.third.assign(cells, 0);
    // Both counters name the next cell to fill. The middle row starts at column 1 because nothing
    // is multiplied into column 0, whose 0 lets the first addition bring the leading coefficient
    // down unchanged.
    table.nextMiddle = 1;
    table.nextBottom = 0;
    // x − c: c is the divisor's constant term negated, wherever it stands.
    table.testedZero = 0;
    // For x - 2 the constant term is -2, and subtracting it from 0 gives c = 2; x + 3 gives -3.
    for (Node_Object *term : TermsOf(Divisor(last)))
        if (!HoldsVariable(term))
            table.testedZero -= TermNumericValue(term);
    if (table.testedZero == 0)
        table.testedZero = 0; // no minus zero in the corner
    snapshots.push_back(table);
    currentSnapshot = 0;
    tableShown = true;
    AddTableExplanations(last);
    state = kAdd;
    stepFinished = true;
}

void WizardPolynomialSynDivision::AddTableExplanations(Tree_Object *line)
{
    const TableSnapshot &table = snapshots.front();
    auto *zero = new WizardPolynomialSyntheticDivisionExplanation(line->root);
    line->explanations.emplace_back(zero);
    // The node is lent for the building of the text and freed straight afterwards; the explanation
    // must not keep a pointer to it.
    Node_Object *c = CellNode(table.testedZero, line);
    zero->BuildTestedZeroText(c);
    Node_Object::DeleteSubtree(c);
    auto *rows = new WizardPolynomialSyntheticDivisionExplanation(line->root);
    line->explanations.emplace_back(rows);
    const std::vector<Node_Object *> values = CellNodes(table.first, line);
    rows->BuildRowsText(values);
    DeleteAll(values);
}

// --- States 3 and 4: one cell a press ---------------------------------------------------------

void WizardPolynomialSynDivision::AddStep()
{
    // For 1, 0, -2, 5 and c = 2 the presses give: sum 1, product 2, sum 2, product 4, sum 2,
    // product 4, sum 9. The bottom row 1, 2, 2, 9 then reads x^2 + 2x + 2 with remainder 9.
    TableSnapshot &table = snapshots[size_t(currentSnapshot)];
    const size_t j = size_t(table.nextBottom);
    table.third[j] = table.first[j] + table.second[j];
    table.nextBottom = int(j) + 1;
    // The last column holds the remainder, which is not multiplied on, so its sum leads directly
    // to the result.
    state = table.nextBottom == degree + 1 ? kResult : kMultiply;
    stepFinished = true;
}

void WizardPolynomialSynDivision::MultiplyStep()
{
    TableSnapshot &table = snapshots[size_t(currentSnapshot)];
    const size_t m = size_t(table.nextMiddle);
    // Here nextMiddle equals nextBottom, so the product goes into the column right of the newest
    // sum, where the next AddStep reads it.
    table.second[m] = table.third[size_t(table.nextBottom) - 1] * table.testedZero;
    table.nextMiddle = int(m) + 1;
    state = kAdd;
    stepFinished = true;
}

void WizardPolynomialSynDivision::PushSnapshot()
{
    // The opening table, degree + 1 sums and degree products make 2(degree + 1) pictures; degree 2
    // gives 1 + 3 + 2 = 6. The result and clean-up presses find the list full and stay on the
    // finished table instead of copying it.
    const int room = 2 * (degree + 1);
    if (currentSnapshot + 1 >= room || snapshots.empty()) {
        currentSnapshot = std::min(currentSnapshot + 1, room - 1);
        return;
    }
    // The table after each step stays, for the explanation's replay.
    TableSnapshot copy = snapshots[size_t(currentSnapshot)];
    // Anything after the current snapshot is dropped, so the copy lands at currentSnapshot + 1 and
    // the index stays in step with the list.
    snapshots.resize(size_t(currentSnapshot) + 1);
    snapshots.push_back(copy);
    ++currentSnapshot;
}

// --- States 5 and 6: the result ---------------------------------------------------------------

void WizardPolynomialSynDivision::BuildResultLine()
{
    // The division is copied from the first line, so the result shows it as typed and not in its
    // standard form.
    const Tree_Object *first = problem->FirstLine();
    std::unique_ptr<Tree_Object> line(
        problem->NewLine(problem->LastIndex(), problem->LastVisibleIndex()));
    if (!line || !Current()) {
        stop = stepFinished = true;
        return;
    }
    const TableSnapshot &table = *Current();
    Node_Object *quotient = ConicTrees::Sum(line.get(), {});
    // The quotient is one degree lower than the dividend: column 0 goes with x^(degree - 1) and
    // column degree - 1 is the constant.
    for (int i = 0; i < degree; ++i)
        AppendChild(quotient, Term(table.third[size_t(i)], variable, degree - 1 - i, line.get()));
    const double remainder = table.third[size_t(degree)];
    // An exact division gets no fraction. Otherwise a negative remainder passes its sign to the
    // whole fraction, so -4 over the divisor is written as minus 4/(x - c).
    if (remainder != 0) {
        Node_Object *number = CellNode(remainder, line.get());
        const char sign = number->sign;
        number->sign = '+';
        Node_Object *fraction =
            ConicTrees::Fraction(number, ConicTrees::CopyFor(Divisor(first), line.get()));
        fraction->sign = sign;
        AppendChild(quotient, fraction);
    }
    Node_Object *left = ConicTrees::Fraction(ConicTrees::CopyFor(Dividend(first), line.get()),
                                             ConicTrees::CopyFor(Divisor(first), line.get()));
    // The brackets are left behind, and a sign the copied contents carried is reset on numerator
    // and denominator.
    for (Node_Object *part : {left->firstChild, left->lastChild})
        part->sign = '+';
    ConicTrees::SetExpression(line.get(), ConicTrees::Equals(left, quotient));
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
    stepFinished = true;
    AddResultExplanation(line.get(), false);
    problem->UpdateLineVisibility(line.get());
    Tree_Object *added = line.release();
    problem->AppendLine(added, true);
    PlaceResultLine(added);
    // Changed after PlaceResultLine, so that LayoutTable still sees kResult there and scrolls the
    // new line into view.
    state = kCleanUp;
}

void WizardPolynomialSynDivision::FinishResult()
{
    Tree_Object *last = problem->LastLine();
    // The clean-up is tried on a detached copy first, so that no line identical to the last one is
    // added to the problem.
    Node_Object *copy = DetachedCopy(last->root);
    context->FinishStep(copy);
    const bool same = EqualTrees(copy, last->root);
    Node_Object::DeleteSubtree(copy);
    stepFinished = true;
    // Set on all paths below, also when nothing changes or no line can be made, so that
    // SimplifyAll stops and a further press shows the message.
    solved = true;
    if (same) {
        problem->PostMessage(kNoFurtherSimplification);
        return;
    }
    std::unique_ptr<Tree_Object> line(
        problem->NewLine(problem->LastIndex(), problem->LastVisibleIndex()));
    if (!line)
        return;
    context->FinishStep(line->root);
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
    problem->UpdateLineVisibility(line.get());
    Tree_Object *added = line.release();
    problem->AppendLine(added, true);
    // Must come before PlaceResultLine, whose page update should find the line complete.
    AddResultExplanation(added, true);
    PlaceResultLine(added);
    state = kFinished;
}

void WizardPolynomialSynDivision::AddResultExplanation(Tree_Object *line, bool cleanUp)
{
    const TableSnapshot *table = Current();
    if (!table)
        return;
    auto *step = new WizardPolynomialSyntheticDivisionExplanation(line->root);
    line->explanations.emplace_back(step);
    // Both explanations read the same finished bottom row: the quotient's coefficients, then the
    // remainder.
    const std::vector<Node_Object *> values = CellNodes(table->third, line);
    if (cleanUp)
        step->BuildCleanupText(values);
    else
        step->BuildInterpretationText(values);
    DeleteAll(values);
}
