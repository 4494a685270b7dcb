// The long-division wizard: its input line and checks, the division computed once and replayed in
// groups by the visibility level, the result lines, clearing, the file element and the clipboard.
#include "wizard/polynomial/WizardPolynomialLongDivision.h"

#include "app/MessageCodes.h"
#include "document/ExplanationWidget.h"
#include "document/NodeXml.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeQueries.h"
#include "expr/predicates/ShapeTests.h"
#include "wizard/algebra/WizardPolynomial.h"
#include "wizard/geometry/LineTrees.h"

#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <climits>
#include <cmath>
#include <iterator>

namespace {

// Also the base for the diagram's place when the problem has no line above it.
const int kInputLineY = 200;
// The diagram stands this far below the line above it; the result line
// this far below the diagram's bottom.
const int kDiagramGap = 30;
const int kResultGap = 90;
const int kScrollMargin = 60;
// The largest exponent the diagram is written for: a column per degree.
const int kMaxExponent = 100;

using Kind = LongDivisionStepKind;

// A number node, looked through brackets that hold something, that shows a
// whole number (an empty number counts).
bool IsWholeNumberNode(const Node_Object *node)
{
    // The loop stops at an empty bracket, which then fails the type test below, so () is no number
    // while ((3)) is.
    while (node && node->type == NodeType::Parenthesis && node->firstChild)
        node = node->firstChild;
    if (!node || node->type != NodeType::Value)
        return false;
    const auto *number = static_cast<const Value_Object *>(node);
    // The typed text decides when there is one: 2.0 is refused for its point although its value is
    // whole. Only a number without text is judged by its value.
    if (!number->text.isEmpty()) {
        for (const QChar character : number->text)
            if (!character.isDigit())
                return false;
        return true;
    }
    return number->value == std::trunc(number->value);
}

bool IsEmptyBox(const Node_Object *node)
{
    return node && node->type == NodeType::Terminal;
}

// Whether the node or a node below it is one that test picks.
template <typename Test>
bool AnyNode(const Node_Object *node, const Test &test)
{
    // The node itself is tested first, then its subtrees from left to right, ending at the first
    // hit.
    if (!node)
        return false;
    if (test(node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (AnyNode(child, test))
            return true;
    return false;
}

double ValueOf(const Node_Object *node)
{
    // The cast is unchecked, so callers must test for NodeType::Value first, as the conditions in
    // HasTooLargeNumber do.
    return static_cast<const Value_Object *>(node)->value;
}

// A power whose filled exponent is not a whole number.
bool HasNonIntegerExponent(const Node_Object *root)
{
    return AnyNode(root, [](const Node_Object *node) {
        // An empty exponent box passes here so that it is reported later as missing input. A
        // letter as exponent, as in x^n, is caught.
        return node->type == NodeType::Power && node->lastChild && !IsEmptyBox(node->lastChild) &&
               !IsWholeNumberNode(node->lastChild);
    });
}

// A number that is not whole, or a fraction of whole numbers.
bool HasNonIntegerCoefficient(const Node_Object *root)
{
    return AnyNode(root, [](const Node_Object *node) {
        // A fraction whose lower box is still empty is caught as well, as long as its numerator is
        // a whole number.
        return (node->type == NodeType::Value && !IsWholeNumberNode(node)) ||
               (node->type == NodeType::Dive && node->childCount == 2 &&
                IsWholeNumberNode(node->firstChild) &&
                (IsWholeNumberNode(node->lastChild) || IsEmptyBox(node->lastChild)));
    });
}

// A number beyond what the exact arithmetic starts from, or an exponent
// beyond the diagram's columns.
bool HasTooLargeNumber(const Node_Object *root)
{
    return AnyNode(root, [](const Node_Object *node) {
        // 2147483647 still passes and 2147483648 does not; an exponent of 100 passes and 101 does
        // not.
        return (node->type == NodeType::Value && ValueOf(node) > double(INT_MAX)) ||
               (node->type == NodeType::Power && node->lastChild &&
                node->lastChild->type == NodeType::Value &&
                ValueOf(node->lastChild) > kMaxExponent);
    });
}

// Any node but the operators, brackets, powers, numbers, letters and empty
// boxes of a polynomial.
bool HasForbiddenOperator(const Node_Object *root)
{
    // Empty boxes are let through, so that an unfinished input gets the request to fill it in and
    // not the complaint about operators.
    return AnyNode(root, [](const Node_Object *node) {
        switch (node->type) {
        case NodeType::Multiply:
        case NodeType::Parenthesis:
        case NodeType::Plus:
        case NodeType::Power:
        case NodeType::Value:
        case NodeType::Literal:
        case NodeType::Terminal:
        case NodeType::Undefined:
            return false;
        default:
            return true;
        }
    });
}

bool HasSeveralVariables(const Node_Object *node)
{
    QStringList names;
    Node_Object::CollectLiteralNames(node, names);
    return names.size() > 1;
}

QString TitleText()
{
    // The text is looked up under the WizardObject context, so a translation has to be entered
    // there.
    return QCoreApplication::translate("WizardObject", "Long division");
}

} // namespace

WizardPolynomialLongDivision::WizardPolynomialLongDivision(WizardType topic, Paper *page,
                                                           Data *problem)
    : WizardObject(page, topic, problem), nextStep(steps.end())
{
    ResetDivisionState();
    ClearDivisionSolution();
    ResetDivisionState();
    // The input line comes after the clearing, which copes with a problem that has no line yet.
    CreateDivisionInputLine();
    if (page && page->mainWindow)
        page->mainWindow->SetSolveActionsEnabled(false);
    Refresh();
}

WizardPolynomialLongDivision::~WizardPolynomialLongDivision()
{
    delete panel.data();
    // The marks refer to the diagram's cells: they go first.
    marks.reset();
    layout.reset();
}

QString WizardPolynomialLongDivision::getTranslatedTopic(WizardType)
{
    return TitleText();
}

QString WizardPolynomialLongDivision::getOriginalTopic(WizardType)
{
    // Left untranslated, so the name is the same in every interface language.
    return QStringLiteral("Long division");
}

void WizardPolynomialLongDivision::Refresh()
{
    WizardPolynomial::Refresh(page);
}

bool WizardPolynomialLongDivision::ExplanationShown()
{
    return panel != nullptr;
}

// --- The input ---------------------------------------------------------------------------

void WizardPolynomialLongDivision::CreateDivisionInputLine()
{
    const int x = page ? page->leftMargin : 60;
    auto *line = new Tree_Object(x, kInputLineY, page ? page->style : nullptr, page, nullptr);
    // The input starts as a division with two brackets, the dividend's first; CheckDivisionInput
    // later insists on this shape of two children below a division.
    Node_Object *division = NodeBuilder::Operator(NodeType::Divide, line);
    Node_Object *first = new Par_Object(0, line, true);
    Node_Object::InsertChildAfter(first, division, nullptr);
    Node_Object::InsertChildAfter(new Par_Object(0, line, true), division, first);
    LineTrees::SetRoot(line, division);
    bool found = false;
    // The caret is put in the dividend's bracket, once the tree hangs on the line.
    line->CursorToPlaceholder(first, found);
    problem->AppendLine(line, true);
    problem->SetCurrentIndex(problem->LastIndex());
    line->Measure();
    if (page) {
        if (page->mainWindow)
            page->mainWindow->RestartBlinkTimer();
        page->caretOn = true;
        page->editable = true;
        page->UpdateContents();
    }
}

// The codes are the ones CheckDivisionInput assigns. Code 6 doubles as the prompt shown for a
// valid input; 0 and unknown codes give an empty text.
QString WizardPolynomialLongDivision::DivisionInputMessage(int code)
{
    switch (code) {
    case 1:
        return tr("Please, use only one variable in your polynomials.", "NOTE: error message.");
    case 2:
        return tr("Please, input polynomials in only one line.", "NOTE: error message.");
    case 3:
        return tr("The main operator should be division.", "NOTE: error message.");
    case 4:
        return tr("Division should have two arguments.", "NOTE: error message.");
    case 5:
        return tr("The input expressions must be sums of monomials.", "NOTE: error message.");
    case 6:
        return tr("Enter the dividend and the divisor.",
                  "NOTE: error message. 'Enter' is in imperative mood, and should be translated "
                  "accordingly.");
    case 7:
        return tr("Coefficients must be integer numbers.", "NOTE: error message.");
    case 8:
        return tr("Exponents must be integer numbers.", "NOTE: error message.");
    case 9:
        return tr("The arguments contain forbidden operators.", "NOTE: error message.");
    case 10:
        return tr("The numbers are too large: coefficients must be below 2147483648 and exponents "
                  "at most 100.",
                  "NOTE: error message.");
    default:
        return QString();
    }
}

// The first test that fails decides the code, so their order matters. The child count is settled
// before firstChild and lastChild are used, and the number tests come before the operator test, so
// that 1/2·x is reported as a coefficient that is not whole and not as a forbidden fraction. The
// operator test gets the two operands, because the root division would itself be refused.
bool WizardPolynomialLongDivision::CheckDivisionInput(Node_Object *root)
{
    root = Node_Object::UnwrapSingle(root);
    const int wasBusy = page ? page->busy : 0;
    // The page is marked busy for the length of the check and then gets its earlier value back,
    // not plain 0, in case it was busy already.
    if (page)
        page->busy = 1;
    int code = 0;
    if (!root)
        code = 6;
    else if (root->type == NodeType::Forest && root->childCount > 1)
        code = 2;
    else if (root->type != NodeType::Dive && root->type != NodeType::Divide)
        code = 3;
    else if (root->childCount != 2)
        code = 4;
    else if (HasNonIntegerExponent(root))
        code = 8;
    else if (HasNonIntegerCoefficient(root))
        code = 7;
    else if (HasTooLargeNumber(root))
        code = 10;
    else if (HasForbiddenOperator(root->firstChild) || HasForbiddenOperator(root->lastChild))
        code = 9;
    else if (HasSeveralVariables(root))
        code = 1;
    else if (Node_Object::HasPlaceholder(root))
        code = 6;
    else if (!IsPolynomial(Node_Object::UnwrapSingle(root->firstChild)) ||
             !IsPolynomial(Node_Object::UnwrapSingle(root->lastChild)))
        code = 5;
    if (page)
        page->busy = wasBusy;
    const int previous = inputErrorCode;
    inputErrorCode = code;
    if (code == 0) {
        statusText = DivisionInputMessage(6);
        return true;
    }
    // An unchanged code keeps the text that is already there.
    if (code != previous || statusText.isEmpty())
        statusText = DivisionInputMessage(code);
    return false;
}

// --- Solve and Solve all -----------------------------------------------------------------

int WizardPolynomialLongDivision::VisibilityLevel() const
{
    if (page && page->mainWindow)
        return page->mainWindow->VisibilityLevel();
    // Without a window the problem's own level counts. The 0 for neither makes AdvanceByVisibility
    // run to the end.
    return problem ? problem->VisibilityLevel() : 0;
}

// Returns the first step that is not to be replayed, for a group that begins at position. Take the
// run QuotientTerm, Product, SubtractStart, Difference, QuotientTerm, Product. Starting at the
// first Product, level 1 replays up to the second QuotientTerm; level 2 stops before
// SubtractStart, then before that QuotientTerm; level 3 also stops before SubtractStart, but its
// next group takes in Difference and the second QuotientTerm. From level 4 on each step is its own
// group.
LongDivisionStepIt WizardPolynomialLongDivision::AdvanceByVisibility(LongDivisionStepIt position,
                                                                     int level) const
{
    const LongDivisionStepIt end = steps.end();
    if (position == end || level <= 0)
        return end;
    // Starting one past position guarantees that a group holds at least one step, so each press of
    // the button makes progress.
    LongDivisionStepIt next = std::next(position);
    if (level >= 4)
        return next;
    for (; next != end; ++next) {
        const Kind before = std::prev(next)->kind;
        const Kind kind = next->kind;
        // On levels 1 to 3 a group ends right after the set-up and after every quotient term.
        const bool afterSetUpOrQuotient = before == Kind::SetUp || before == Kind::QuotientTerm;
        bool stop = false;
        switch (level) {
        case 1:
            stop = afterSetUpOrQuotient || kind == Kind::QuotientTerm || kind == Kind::Result;
            break;
        case 2:
            stop = afterSetUpOrQuotient || kind == Kind::QuotientTerm ||
                   kind == Kind::SubtractStart || kind == Kind::Result;
            break;
        default:
            stop = afterSetUpOrQuotient || before == Kind::Product || kind == Kind::Result;
            break;
        }
        if (stop)
            break;
    }
    return next;
}

// True when there is something to replay or a failure message to repeat. On a refused input the
// page becomes editable again.
bool WizardPolynomialLongDivision::BeginSolving()
{
    Tree_Object *input = problem->FirstLine();
    if (!input || !CheckDivisionInput(input->root)) {
        // An input that is merely incomplete (code 6) brings up no message box; the status text
        // alone asks for the missing part.
        if (inputErrorCode != 6 && page)
            page->ShowMessage(statusText);
        if (page)
            page->editable = true;
        Refresh();
        if (input && !layout)
            problem->SetCurrentLine(input);
        return false;
    }
    // Solved means that steps exist and all were replayed. A failed division has an empty list,
    // passes this test and gets its message again.
    if (!steps.empty() && nextStep == steps.end()) {
        if (page)
            page->ShowError(kProblemAlreadySolved);
        return false;
    }
    return true;
}

void WizardPolynomialLongDivision::ShowPendingMessage()
{
    // The message waits for the end of the replay; with an empty step list that is at once.
    if (!pendingMessage.isEmpty() && nextStep == steps.end() && page)
        page->ShowMessage(pendingMessage);
}

void WizardPolynomialLongDivision::SolveUntil(LongDivisionStepIt target)
{
    // target itself is not replayed. The guard bounds the loop, as does the end of the list,
    // should target lie behind nextStep.
    for (int guard = 0;
         guard < PageWizard::kMaxSolutionSteps && nextStep != steps.end() && nextStep != target;
         ++guard)
        SolveStep();
}

void WizardPolynomialLongDivision::OkPressed()
{
    if (!BeginSolving())
        return;
    // A failed division has no steps: the replay is at its end at once.
    if (!layout || !pendingMessage.isEmpty()) {
        // On the first press SolveStep computes the division and also replays step one. The group
        // is therefore counted from steps.begin(), not from nextStep, which has moved on; at level
        // 4 the target is then already reached.
        if (!layout) {
            SolveStep();
            // SolveStep checks the input again and may refuse it, in which case no layout was
            // made.
            if (!layout)
                return;
            SolveUntil(AdvanceByVisibility(steps.begin(), VisibilityLevel()));
        }
    } else {
        SolveUntil(AdvanceByVisibility(nextStep, VisibilityLevel()));
    }
    ShowPendingMessage();
}

void WizardPolynomialLongDivision::SimplifyAll()
{
    if (!BeginSolving())
        return;
    // The visibility groups play no part here. The test for a missing layout lets the first round
    // run while nextStep still stands at the end of an empty list.
    for (int guard = 0; guard < PageWizard::kMaxSolutionSteps && inputErrorCode == 0 &&
                        (!layout || nextStep != steps.end());
         ++guard) {
        const bool hadLayout = layout != nullptr;
        SolveStep();
        // No diagram before and none after means that the input was refused; further rounds would
        // do the same.
        if (!hadLayout && !layout)
            break;
    }
    ShowPendingMessage();
}

// Without a layout this first computes the whole division, then falls through and replays the
// first step; later calls replay one step each.
void WizardPolynomialLongDivision::SolveStep()
{
    Tree_Object *input = problem->FirstLine();
    if (!layout) {
        if (!input)
            return;
        if (steps.empty()) {
            // The values are brought up to date before the check, whose size tests read them.
            Node_Object::UpdateValuesRecursive(input->root);
            if (!CheckDivisionInput(input->root))
                return;
        }
        // Unwrapped the same way as in CheckDivisionInput, so that the first and last child are
        // the operands that were checked.
        Node_Object *root = Node_Object::UnwrapSingle(input->root);
        const QString variable = FirstVariableName(root);
        dividendVariable = variable;
        divisorVariable = variable;
        const int result =
            DividePolynomials(root->firstChild, root->lastChild, steps, problem->checks);
        if (result == DivisionResult::NotPolynomials)
            pendingMessage = tr("Cannot simplify this expressions to polynomials. Please, let us "
                                "know of this problem.");
        else if (result == DivisionResult::ZeroDivisor)
            pendingMessage = tr("Cannot divide by zero.");
        else if (result == DivisionResult::NotExact)
            pendingMessage = tr("This division is too large to be computed exactly.");
        // Taken only now, because the call above fills the list. After a failure begin() equals
        // end() and the replay is over immediately.
        nextStep = steps.begin();
        layout = std::make_unique<LongDivisionLayout>();
        layout->page = page;
        layout->dividendVariable = dividendVariable;
        layout->divisorVariable = divisorVariable;
        // The whole diagram once, so that its columns and rows keep their
        // final sizes while it grows.
        for (const LongDivisionStep &step : steps)
            LayoutAddStep(*layout, step);
        MeasureLayout(*layout);
        ClearLayout(*layout);
        // Counts the lines above the diagram; LineAboveDiagram takes the last of them.
        lineCount = static_cast<int>(problem->lines.size());
        problem->LeaveCurrentLine();
    }
    // Reached after a failed division: the layout exists but stays empty, which keeps later
    // presses from computing again.
    if (nextStep == steps.end()) {
        if (page)
            page->UpdateContents();
        return;
    }
    const LongDivisionStep &step = *nextStep;
    // Steps that add no cells need neither a new arrangement nor scrolling here.
    if (LayoutAddStep(*layout, step)) {
        ArrangeLayout(*layout);
        if (const Tree_Object *last = problem->LastLine())
            ScrollToY(last->rect.bottom() + LayoutHeight(*layout) + kScrollMargin);
    }
    const int level = VisibilityLevel();
    switch (step.kind) {
    case Kind::Simplified:
    case Kind::ZerosWritten:
        // Only from level 4 on do these steps get a line. It stands above the diagram, so the line
        // count has to follow; on lower levels they are replayed without a visible trace.
        if (level >= 4) {
            AppendDivisionLine(step);
            lineCount = static_cast<int>(problem->lines.size());
        }
        break;
    case Kind::SetUp: {
        problem->LeaveCurrentLine();
        diagramSelected = 1;
        dividend = step.dividend;
        divisor = step.divisor;
        // Read at this step and not earlier, so that lines written for the simplified and
        // completed forms are already above the diagram.
        const Tree_Object *above = problem->LastLine();
        layout->origin = above ? QPoint(above->rect.left(), above->rect.bottom() + kDiagramGap)
                               : QPoint(page ? page->leftMargin : 60, kInputLineY + kDiagramGap);
        // Arranged again, since the call before the switch ran with the old origin.
        ArrangeLayout(*layout);
        diagramShown = true;
        break;
    }
    case Kind::Result:
        diagramSelected = 0;
        // Below level 4 a result with zero terms is not written when the reduced one follows
        // directly; only the latter appears. The break leaves the switch, so the step still counts
        // as replayed.
        if (level < 4 && std::next(nextStep) != steps.end() &&
            std::next(nextStep)->kind == Kind::ZerosRemoved)
            break;
        AddResultLine(false);
        break;
    case Kind::ZerosRemoved:
        AddResultLine(true);
        break;
    default:
        break;
    }
    // Steps that wrote nothing advance too; otherwise SolveUntil would repeat them until its guard
    // ran out.
    ++nextStep;
    ++replayedCount;
    if (page && page->mainWindow && !steps.empty())
        page->mainWindow->EnableWizardAction(WizardAction::Explain, true);
    if (page)
        page->UpdateContents();
}

// --- Lines of the problem -----------------------------------------------------------------

void WizardPolynomialLongDivision::AppendDivisionLine(const LongDivisionStep &step)
{
    // Fetched before the new line is appended, because LastLine would then return the new one.
    Tree_Object *above = problem->LastLine();
    auto *line = new Tree_Object(above ? above->rect.left() : 60, 0, page ? page->style : nullptr,
                                 page, nullptr);
    Node_Object *division = NodeBuilder::Operator(NodeType::Divide, line);
    // Both operands are bracketed, so that a sum reads as a whole on its side of the division
    // sign.
    Node_Object *top = LineTrees::Bracket(TermsToNode(line, dividendVariable, step.dividend), line);
    Node_Object::InsertChildAfter(top, division, nullptr);
    Node_Object::InsertChildAfter(
        LineTrees::Bracket(TermsToNode(line, divisorVariable, step.divisor), line), division, top);
    LineTrees::SetRoot(line, division);
    line->Measure();
    if (page && above)
        page->PlaceBelow(above, line);
    problem->AppendLine(line, true);
    if (page)
        page->UpdateProblem(line);
}

// Builds dividend/divisor = quotient + remainder/divisor from the member lists, which
// AddResultLine must have set. For x^2 + 1 by x - 1, with quotient x + 1 and remainder 2, the
// right side is (x + 1) + 2/(x - 1), and without the bracket once the zeros are removed. The line
// comes back unmeasured and belongs to the caller.
Tree_Object *WizardPolynomialLongDivision::BuildResultLine(bool zerosRemoved)
{
    auto *line = new Tree_Object(0, 0, page ? page->style : nullptr, page, nullptr);
    const QString &x = dividendVariable;
    Node_Object *left = LineTrees::Fraction(TermsToNode(line, x, dividend),
                                            TermsToNode(line, divisorVariable, divisor), line);
    // Just a single zero term counts; a remainder still written as 0·x + 0 has two terms and does
    // not.
    const bool exact = remainder.size() == 1 && remainder.front().coefficient.IsZero();
    Node_Object *right = nullptr;
    if (quotient.empty()) {
        right = FractionToNode(line, IntFraction{0, 1});
        // The remainder is dropped only from the line with the zeros removed; the earlier line
        // still shows it as 0 over the divisor.
        if (zerosRemoved && exact) {
            LineTrees::SetRoot(line, LineTrees::Equality(left, right, line));
            return line;
        }
    } else if (quotient.size() == 1 || zerosRemoved) {
        right = TermsToNode(line, x, quotient);
        if (zerosRemoved && exact) {
            LineTrees::SetRoot(line, LineTrees::Equality(left, right, line));
            return line;
        }
    } else {
        right = LineTrees::Bracket(TermsToNode(line, x, quotient), line);
    }
    Node_Object *numerator = TermsToNode(line, x, remainder);
    // The minus of a remainder such as -2 moves from the numerator to the fraction, giving x + 1 -
    // 2/(x - 1).
    const bool negative = numerator->sign == '-';
    numerator->sign = '+';
    Node_Object *rest =
        LineTrees::Fraction(numerator, TermsToNode(line, divisorVariable, divisor), line);
    rest->sign = negative ? '-' : '+';
    // Saved across the call and put back, so that a quotient such as -x keeps its minus whatever
    // Sum does to its first part.
    const char quotientSign = right->sign;
    Node_Object *sum = LineTrees::Sum(line, {right, rest});
    right->sign = quotientSign;
    LineTrees::SetRoot(line, LineTrees::Equality(left, sum, line));
    return line;
}

// Needs a layout and a nextStep that is not the end, since it reads the step's lists and places
// the line by the diagram. At most two lines are kept: the first below the diagram, the second
// below the first.
void WizardPolynomialLongDivision::AddResultLine(bool zerosRemoved)
{
    // The lists of the step being replayed.
    dividend = nextStep->dividend;
    divisor = nextStep->divisor;
    quotient = nextStep->quotient;
    remainder = nextStep->remainder;
    Tree_Object *line = BuildResultLine(zerosRemoved);
    line->Measure();
    if (!firstResultLine) {
        // The diagram is no line of the problem, so the place is worked out from its origin and
        // height and not with PlaceBelow.
        Paper::PlaceLine(line, layout->origin.x(),
                         layout->origin.y() + LayoutHeight(*layout) + kResultGap);
        problem->AppendLine(line, true);
        firstResultLine = line;
        if (page)
            page->UpdateProblem(line);
        ScrollToY(line->rect.bottom() + kScrollMargin);
    } else if (!secondResultLine) {
        if (page)
            page->PlaceBelow(firstResultLine, line);
        problem->AppendLine(line, true);
        secondResultLine = line;
        if (page)
            page->UpdateProblem(line);
        ScrollToY(line->rect.bottom() + kScrollMargin);
    } else {
        // Both places are taken and the problem never received this line, so it is freed here.
        delete line;
    }
}

void WizardPolynomialLongDivision::ScrollToY(int y)
{
    if (!page)
        return;
    // The page only grows, never shrinks. The width takes in the diagram's right edge, and the
    // resize comes first so that y lies within the contents when it is scrolled to.
    page->ResizeContents(
        std::max(page->ContentsWidth(), layout ? layout->origin.x() + LayoutWidth(*layout) : 0),
        std::max(page->ContentsHeight(), y));
    page->EnsureVisible(page->ContentsX(), y, 0, 0);
}

// --- Clearing ------------------------------------------------------------------------------

void WizardPolynomialLongDivision::ResetDivisionState()
{
    // The step list itself is left alone, so a list that still has steps would be replayed from
    // its start.
    nextStep = steps.begin();
    diagramShown = false;
    // The marks refer to cells of the layout and have to go before it.
    marks.reset();
    layout.reset();
    // Only the pointers are dropped; the lines belong to the problem.
    firstResultLine = nullptr;
    secondResultLine = nullptr;
    inputErrorCode = 0;
    replayedCount = 0;
}

void WizardPolynomialLongDivision::ClearDivisionSolution()
{
    if (panel)
        closeClicked();
    // The marks hold a position in the step list and are removed before it is emptied.
    DeleteMarks();
    steps.clear();
    // Clearing the list invalidated the old position, so it is set again at once.
    nextStep = steps.end();
    pendingMessage.clear();
    if (problem->lines.size() > 1)
        problem->RemoveLinesFrom(1);
    layout.reset();
    firstResultLine = nullptr;
    secondResultLine = nullptr;
    remainder.clear();
    quotient.clear();
    diagramSelected = 0;
    replayedCount = 0;
    if (Tree_Object *input = problem->FirstLine()) {
        problem->SetCurrentLine(input);
        if (page)
            page->editable = true;
    }
}

bool WizardPolynomialLongDivision::ConfirmClearSteps()
{
    // True lets the caller go on. The message and the layout are tested too, because a failed
    // division leaves both behind without any steps.
    if (steps.empty() && pendingMessage.isEmpty() && !layout)
        return true;
    if (!Paper::AskYesNo(page, kDeleteAllSteps))
        return false;
    ClearDivisionSolution();
    ResetDivisionState();
    Refresh();
    return true;
}

bool WizardPolynomialLongDivision::ChangeVisibility()
{
    // Before the first replayed step the level can change without a question.
    if (replayedCount == 0)
        return true;
    return Paper::AskYesNo(page, kVisibilityResolve);
}

void WizardPolynomialLongDivision::VisibilityChanged()
{
    // The groups and the extra lines depend on the level, so the solution is dropped and has to be
    // solved anew.
    ClearDivisionSolution();
    ResetDivisionState();
    Refresh();
    if (page)
        page->UpdateContents();
}

bool WizardPolynomialLongDivision::AllowSolutionChange()
{
    // Asks in every case, even when nothing has been solved yet.
    if (!Paper::AskYesNo(page, kLoseOldProblem))
        return false;
    ClearDivisionSolution();
    ResetDivisionState();
    return true;
}

void WizardPolynomialLongDivision::ClearWorksheet()
{
    ClearDivisionSolution();
    ResetDivisionState();
    // Removes the input line as well, which the clearing above had kept, and a new one is made
    // directly afterwards.
    problem->RemoveLinesFrom(0);
    CreateDivisionInputLine();
    Refresh();
}

// --- File and clipboard ------------------------------------------------------------------------

void WizardPolynomialLongDivision::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page ? page->SolveMode() : true, document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    if (Tree_Object *input = problem->FirstLine())
        element.appendChild(TreeToXml(input->root, document));
    // Only the number of replayed steps is stored, not the steps: with three of ten replayed it is
    // 3. The cast gives both ends of the distance the same constant iterator type.
    const int count = layout ? static_cast<int>(std::distance(
                                   steps.cbegin(), static_cast<LongDivisionStepIt>(nextStep)))
                             : 0;
    WriteCount(document, element, count);
}

Tree_Object *WizardPolynomialLongDivision::LineAboveDiagram() const
{
    // With the input alone lineCount is 1 and gives index 0; two extra lines at level 4 make it 3
    // and index 2. A count that does not fit the lines falls back to the first one, which may be
    // null.
    const int index = lineCount - 1;
    if (index < 0 || index >= static_cast<int>(problem->lines.size()))
        return problem->FirstLine();
    return problem->lines[static_cast<size_t>(index)].get();
}

bool WizardPolynomialLongDivision::CopyToClipboard()
{
    // Marks that were not chosen by a click, or that mark no cell, are not copied.
    if (!marks || !marks->chosenByClick || marks->marked.isEmpty())
        return false;
    // For the set-up the whole division line above the diagram is copied, for other steps the
    // first marked cell.
    Tree_Object *cell =
        marks->step->kind == Kind::SetUp ? LineAboveDiagram() : marks->marked.front().cell;
    if (!cell || !cell->root)
        return false;
    // The clipboard text is made from a copy of the tree, which stays ours and is deleted
    // afterwards; the diagram's own cell is not touched.
    Node_Object *copy = cell->root->CloneSubtree();
    QApplication::clipboard()->setText(Paper::ClipboardDocument(copy), QClipboard::Clipboard);
    Node_Object::DeleteSubtree(copy);
    return true;
}
