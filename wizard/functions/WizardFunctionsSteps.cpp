// The function wizard's solving: recognising a definition, the checks of the Solve command, the
// step driver, and the steps of evaluation, the four operations, composition, inverse and
// relations.
#include "wizard/functions/WizardFunctions.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "problem/ProblemCommands.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"
#include "solve/Manipulations.h"
#include "solve/StepPass.h"
#include "solve/TreeSearch.h"
#include "wizard/InputBox.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/functions/RelationTable.h"
#include "wizard/functions/WizardFunctionsExplanation.h"
#include "wizard/geometry/LineTrees.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTableWidget>

#include <cmath>

namespace {

// Wizard lines are shown at every visibility; a composition from Low on.
const int kAlwaysShown = 5;

// The value of a subtree of numbers.
double NumberValue(const Node_Object *node)
{
    return const_cast<Node_Object *>(node)->EvaluateSigned(QString(), 0.0);
}

// A part of numbers that has no real value: a fraction over 0 (or 0 to a
// negative power), an even root of a negative number, a logarithm of a
// number that is not positive. The first found, inner parts first; false
// when every part has a value.
bool FindOutsideDomain(const Node_Object *node, OutsideDomain &reason)
{
    if (!node)
        return false;
    // Going through the children first makes the innermost cause the one reported: in √(1/0) it is
    // the fraction, not the root. It also means that a part is evaluated below only after its own
    // children were found to have values.
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (FindOutsideDomain(child, reason))
            return true;
    const Node_Object *first = node->firstChild;
    const Node_Object *last = node->lastChild;
    switch (node->type) {
    case NodeType::Dive:
        if (DividesByZero(node)) {
            reason = OutsideDomain::ZeroDenominator;
            return true;
        }
        return false;
    case NodeType::Power:
        // 0^(-2) is 1/0^2, so it is reported like a zero denominator. Base and exponent must both
        // be numbers, and last differing from first makes sure that there is an exponent at all.
        if (first && last != first && IsNumericTree(first, true) && IsNumericTree(last, true) &&
            NumberValue(first) == 0.0 && NumberValue(last) < 0.0) {
            reason = OutsideDomain::ZeroDenominator;
            return true;
        }
        return false;
    case NodeType::Root: {
        // A root with a single child is a square root, so its index is taken as 2; otherwise the
        // last child is the index. For √(-4) the index 2 leaves remainder 0 and the radicand is
        // negative, so it is reported. A cube root of -8 leaves remainder 1 and passes.
        const double index = last && last != first ? NumberValue(last) : 2.0;
        const bool evenIndex =
            (!last || last == first || IsNumericTree(last, true)) && std::fmod(index, 2.0) == 0.0;
        if (first && evenIndex && IsNumericTree(first, true) && NumberValue(first) < 0.0) {
            reason = OutsideDomain::NegativeEvenRadicand;
            return true;
        }
        return false;
    }
    case NodeType::Log:
        // Zero is refused along with the negative numbers, since no logarithm is defined there. An
        // argument that still holds a variable is left alone.
        if (first && IsNumericTree(first, true) && NumberValue(first) <= 0.0) {
            reason = OutsideDomain::NonPositiveLogArgument;
            return true;
        }
        return false;
    default:
        return false;
    }
}
// Compose raises its line to at least this level. PressOperation then raises the first composition
// to kAlwaysShown, so this level matters for the second one, made in RunTopicStep.
const int kCompositionLevel = 4;

// Commas are literal nodes too, so they have to be told apart from names here; otherwise the
// separator in f(x, y) would pass as a variable.
bool IsName(const Node_Object *node)
{
    return node && node->type == NodeType::Literal && !IsComma(node);
}

// Gives an empty string for null and for nodes that are not literals, so callers can compare names
// without checking the node first.
QString NameOf(const Node_Object *node)
{
    return node && node->type == NodeType::Literal
               ? static_cast<const Literal_Object *>(node)->Text()
               : QString();
}

// The variables inside the bracket of a definition's left side: one, two
// or three names; empty for any other shape.
QList<Node_Object *> BracketVariables(const Node_Object *root)
{
    // A left side such as f(x) is held as a product of a name and a bracket. The nodes returned
    // still belong to the definition's tree, so a caller that keeps one has to copy it.
    QList<Node_Object *> names;
    if (!root || root->type != NodeType::Equal || root->childCount != 2)
        return names;
    const Node_Object *left = root->firstChild;
    if (!left || left->type != NodeType::Multiply || left->childCount != 2 ||
        !IsName(left->firstChild) || !left->lastChild ||
        left->lastChild->type != NodeType::Parenthesis)
        return names;
    Node_Object *inside = left->lastChild->firstChild;
    if (IsName(inside)) {
        names << inside;
        return names;
    }
    // Several variables are held as a product with the commas as factors: x, y makes 3 children
    // and x, y, z makes 5. Other counts cannot alternate between names and commas correctly.
    if (!inside || inside->type != NodeType::Multiply ||
        (inside->childCount != 3 && inside->childCount != 5) || inside->firstChild->sign != '+')
        return names;
    int position = 0;
    // Collected apart from names, so that a mismatch halfway returns the empty list and not the
    // first few variables.
    QList<Node_Object *> found;
    for (Node_Object *child = inside->firstChild; child; child = child->next, ++position) {
        // Names stand at positions 0, 2 and 4, commas at 1 and 3.
        const bool wantComma = position % 2 == 1;
        if (wantComma ? !IsComma(child) : !IsName(child))
            return names;
        if (!wantComma)
            found << child;
    }
    return found;
}

// Gives a literal that stands outside any tree and that the caller owns. The node passed in must
// be a literal, since the cast does not check it; callers pass nodes that IsName has accepted.
Literal_Object *CopyLiteral(const Node_Object *node)
{
    auto *copy = static_cast<Literal_Object *>(node->CloneSubtree());
    copy->parent = copy->previous = copy->next = nullptr;
    // A sign belongs to the place where the name was read, not to the variable, so it is not
    // carried along.
    copy->sign = '+';
    Node_Object::ClearOwnerRecursive(copy);
    return copy;
}

} // namespace

// --- Recognition -----------------------------------------------------------------------

bool WizardFunctions::ParseDefinition(Node_Object *root)
{
    const QList<Node_Object *> names = BracketVariables(root);
    if (names.isEmpty())
        return false;
    // This and the range tests below rely on the operation topics standing next to each other in
    // the enumeration, from addition to composition.
    const bool operation = topic >= WizardAddFunctions && topic <= WizardComposeFunctions;
    if (names.size() == 1) {
        if (operation) {
            // For an operation this method runs once per function: the first call fills variable1,
            // the second variable2. The caller has to forget the old variables before the pair, or
            // the first function's variable would land in variable2.
            if (!variable1)
                variable1 = CopyLiteral(names.first());
            else {
                ForgetVariables(false, true, false);
                variable2 = CopyLiteral(names.first());
            }
        } else {
            // Outside the operations a definition starts afresh. That also drops the variable2
            // that an inverse introduced, so code that still needs it must restore it afterwards,
            // as RecoverStepState does.
            ForgetVariables(true, true, true);
            variable1 = CopyLiteral(names.first());
        }
        return true;
    }
    // The four operations only join the two sides and substitute nothing, so functions of several
    // variables are accepted without storing their names.
    if (topic >= WizardAddFunctions && topic <= WizardDivideFunctions)
        return true;
    ForgetVariables(true, true, true);
    variable1 = CopyLiteral(names.at(0));
    variable2 = CopyLiteral(names.at(1));
    if (names.size() == 3)
        variable3 = CopyLiteral(names.at(2));
    return true;
}

// Compares the names in the bracket with those on the right side; both must be the same single
// name. f(x) = x + a fails because the right side has x and a, and f(x) = t fails because the
// names differ.
bool WizardFunctions::IsSingleVariableFunction(Node_Object *root) const
{
    if (topic != WizardFunctionDomain || !root || root->type != NodeType::Equal)
        return false;
    const Node_Object *left = root->firstChild;
    if (!left || !left->firstChild)
        return false;
    QStringList inside;
    QStringList right;
    Node_Object::CollectLiteralNames(left->lastChild, inside);
    Node_Object::CollectLiteralNames(root->lastChild, right);
    return inside.size() == 1 && right.size() == 1 && inside.first() == right.first();
}

// Only the names before the brackets count: f(x) and f(t) have the same name. A first line that is
// no system also answers true, which makes the caller refuse it.
bool WizardFunctions::HaveSameName() const
{
    const Tree_Object *line = problem->FirstLine();
    const Node_Object *root = line ? line->root : nullptr;
    if (!root || root->type != NodeType::Forest)
        return true;
    auto nameOf = [](const Node_Object *row) {
        const Node_Object *left = row ? row->firstChild : nullptr;
        return left && left->type == NodeType::Multiply ? NameOf(left->firstChild) : QString();
    };
    return nameOf(root->firstChild) == nameOf(root->ChildAt(1));
}

// Checks that the values line has one filled value for each variable. The root is passed by
// reference because tidying a single value can put another node in its place, and the line must
// then hold the new one.
bool WizardFunctions::ReadValueLine(Node_Object *&root)
{
    const int expected = variable3 ? 3 : variable2 ? 2 : 1;
    if (!root)
        return false;
    // For f(x, y) the line must be a system of exactly two rows; a single value or three rows
    // fail.
    if (expected > 1 && (root->type != NodeType::Forest || root->childCount != expected))
        return false;
    for (int n = 0; n < expected; ++n) {
        Node_Object *node = expected > 1 ? root->ChildAt(n) : root;
        if (node->type == NodeType::Undefined && node->firstChild) {
            node = TidyNode(node, false);
            if (expected == 1)
                root = node;
        }
        if (!node)
            return false;
        // The slot takes the bare value: 2 is accepted, x = 2 is not.
        if (node->Category() == NodeCategory::Relation) {
            if (page) {
                page->ShowError(kVariableValueCorrectly);
                page->editable = true;
                page->caretOn = true;
                page->UpdateContents();
            }
            return false;
        }
        if (IsEmptyUndefined(node))
            return false;
    }
    return true;
}

// Two things are refused with their own messages: a line that is no equation, and an equation such
// as 2 = 3 in which no variable occurs.
bool WizardFunctions::CheckRelationEquation(Tree_Object *line)
{
    if (!line || !line->root || line->root->type != NodeType::Equal) {
        Refuse(kEnterAnEquation);
        return false;
    }
    QStringList names;
    Node_Object::CollectLiteralNames(line->root, names);
    if (names.isEmpty()) {
        Refuse(kEquationWithVariable);
        return false;
    }
    return true;
}

bool WizardFunctions::PointsComplete()
{
    auto *table = qobject_cast<RelationTable *>(pointsTable.data());
    if (!table)
        return false;
    // The cell being typed into counts with its text; the current cell
    // stays where the user types.
    table->CommitTypedCell();
    // The columns start at 1 because column 0 holds the labels. A cell with nothing but spaces
    // counts as empty.
    for (int row = 0; row < 2; ++row)
        for (int column = 1; column <= pointCount; ++column)
            if (CellText(row, column).trimmed().isEmpty())
                return false;
    return true;
}

bool WizardFunctions::PointsFormAFunction() const
{
    // Points are compared by their values: 2 and 2.0 are the same x.
    for (int i = 1; i <= pointCount; ++i) {
        // Starting at i + 1 compares each pair of points once and no point with itself, so a
        // single point always passes.
        for (int j = i + 1; j <= pointCount; ++j) {
            const double xi = StringToDouble(CellText(0, i));
            const double xj = StringToDouble(CellText(0, j));
            const double yi = StringToDouble(CellText(1, i));
            const double yj = StringToDouble(CellText(1, j));
            // Only the same x with different y values breaks the rule. (2, 3) with (2.0, 3) is one
            // point given twice and passes; (2, 3) with (2, 5) does not.
            if (xi == xj && yi != yj)
                return false;
        }
    }
    return true;
}

// Reads the cells as they stand, so PointsComplete has to succeed first, as it does in
// PressRelation. Both outcomes go through ShowError, although they are verdicts and not refusals.
bool WizardFunctions::CheckPoints()
{
    const bool function = PointsFormAFunction();
    if (page) {
        page->ShowError(function ? kIsAFunction : kNotAFunction);
        page->UpdateContents();
    }
    return function;
}

// Searches the whole subtree for the variable raised to an even number or for an absolute value
// that contains it. Such parts give one value for two inputs: x^2 is 4 at both 2 and -2. It relies
// on variable1, which ParseDefinition has to set first.
bool WizardFunctions::HasNonInvertiblePart(const Node_Object *node) const
{
    if (!node || !variable1)
        return false;
    const QString name = variable1->Text();
    if (node->type == NodeType::Power && node->firstChild &&
        node->firstChild->type == NodeType::Literal && NameOf(node->firstChild) == name &&
        node->lastChild && node->lastChild->type == NodeType::Value) {
        const double exponent = std::trunc(Node_Object::NumericValue(node->lastChild));
        if (std::fmod(exponent, 2.0) == 0.0)
            return true;
    }
    if (node->type == NodeType::Abs && ContainsVariableNamed(node, name))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (HasNonInvertiblePart(child))
            return true;
    return false;
}

// A right side without the variable, as in f(x) = 5, gives one value for many inputs and so cannot
// be inverted.
bool WizardFunctions::RightSideHasVariable(const Node_Object *node) const
{
    return node && variable1 && ContainsVariableNamed(node, variable1->Text());
}

// --- The Solve command ------------------------------------------------------------------

void WizardFunctions::Refuse(int code)
{
    // The user mends the typed line next: the page takes keys again.
    inputsEditable = true;
    if (page) {
        page->editable = true;
        page->ShowError(code);
    }
}

void WizardFunctions::RefuseNoDefinition()
{
    // y = √(x - 3) or √(x - 3) alone have one variable too: "a function with
    // one variable" would not tell the user what to type instead.
    inputsEditable = true;
    if (!page)
        return;
    page->editable = true;
    page->ShowMessage(tr("Please, enter the function as f(x) = ..., with its name and its "
                         "variable on the left.",
                         "NOTE: f(x) is the form of the function's name and variable; the "
                         "dots stand for the expression."));
}

// Makes the line the current one and gives it the caret. PressEvaluate uses it for the new values
// line and again when that line was refused.
void WizardFunctions::EditLine(Tree_Object *line)
{
    if (!page || !line)
        return;
    page->editable = true;
    page->caretOn = true;
    problem->SetCurrentLine(line);
    if (page->mainWindow)
        page->mainWindow->RestartBlinkTimer();
    page->UpdateContents();
}

void WizardFunctions::OkPressed()
{
    if (page)
        page->solveMode = true;
    // Once finished is set, a further press only reports that nothing is left to do; no topic code
    // runs.
    if (finished) {
        if (page)
            page->ShowError(kNoFurtherSimplification);
        return;
    }
    // The handlers below judge the definition by the shape of its tree, so the typed line is
    // tidied before any of them reads it. If that fails, the press ends here.
    if (Tree_Object *first = problem->FirstLine()) {
        if (!first->Tidy(first->root))
            return;
    }
    switch (topic) {
    case WizardEvaluateFunction:
        PressEvaluate();
        break;
    case WizardFunctionDomain:
    case WizardFunctionRange:
        PressDomainOrRange();
        break;
    case WizardAddFunctions:
    case WizardSubtractFunctions:
    case WizardMultiplyFunctions:
    case WizardDivideFunctions:
    case WizardComposeFunctions:
        PressOperation();
        break;
    case WizardInverseFunction:
        PressInverse();
        break;
    case WizardRelationIsFunction:
        PressRelation();
        break;
    default:
        break;
    }
}

void WizardFunctions::SimplifyAll()
{
    // With points, one press does one thing, creating the table or checking it, so there is
    // nothing to repeat.
    if (topic == WizardRelationIsFunction && (!modeCombo || modeCombo->currentIndex() == 0)) {
        OkPressed();
        return;
    }
    if (topic == WizardRelationIsFunction) {
        // A variable chosen by a question runs the steps to the verdict
        // itself; one chosen without a question (a relation in one variable)
        // is progress the loop goes on from. After the verdict a press says
        // that it is the end.
        for (int round = 0; round < kMaxSolutionSteps; ++round) {
            // Progress is measured by two things, a new line or a newly chosen variable. A round
            // with neither, for example after a refusal, ends the loop, and the step limit bounds
            // it in any case.
            const int before = problem->LastIndex();
            const bool hadVariable = !problem->SolveFor().isEmpty();
            const bool wasFinished = finished;
            OkPressed();
            if (wasFinished || finished)
                return;
            const bool chosen = !hadVariable && !problem->SolveFor().isEmpty();
            if (problem->LastIndex() == before && !chosen)
                return;
        }
        return;
    }
    WizardObject::SimplifyAll();
}

// The number of lines tells the stage. With the definition alone, a press adds the line for the
// values; with two lines, it reads the values and adds the substituted line; from three lines on,
// it simplifies.
void WizardFunctions::PressEvaluate()
{
    // The check runs before each further step, since simplifying may be what turns a part into
    // plain numbers that have no real value.
    if (problem->LastIndex() >= 2) {
        if (!ReportValueOutsideDomain())
            NextStep();
        return;
    }
    Tree_Object *first = problem->FirstLine();
    if (!first)
        return;
    if (problem->LastIndex() == 1) {
        // A replayed worksheet has not read the definition yet.
        if (page && page->IsBusy())
            ParseDefinition(first->root);
        Tree_Object *values = problem->lines[1].get();
        if (ReadValueLine(values->root)) {
            if (!values->Tidy(values->root))
                return;
            AddLineBelow(1);
            Tree_Object *line = problem->LastLine();
            // The substitution has to come before the explanation, which takes the root of the new
            // line as its target.
            SubstituteValues(line);
            ExplainEvaluation(line);
            line->stepLevel = kAlwaysShown;
            if (page) {
                page->UpdateProblem(line);
                page->UpdateContents();
            }
        } else {
            // The values line stays, and EditLine puts the caret back into it, so the next press
            // reads it again.
            Refuse(kEnterVariableValue);
            EditLine(values);
        }
        return;
    }
    if (!ParseDefinition(first->root)) {
        Refuse(kFunctionForm);
        return;
    }
    AddLineBelow(0);
    Tree_Object *values = problem->LastLine();
    MakeValueTemplate(values);
    // The user fills this line in, so it is marked as typed, unlike the lines that the wizard
    // works out.
    values->typed = true;
    values->Measure();
    EditLine(values);
}

// Tests the right side of the last line and returns true if the evaluation ends there. For f(x) =
// √x at -4 the line is f(-4) = √(-4), and the negative radicand under an even root is the reason
// given.
bool WizardFunctions::ReportValueOutsideDomain()
{
    Tree_Object *last = problem->LastLine();
    const Tree_Object *values = problem->LastIndex() >= 1 ? problem->lines[1].get() : nullptr;
    Node_Object *root = last ? last->root : nullptr;
    if (!values || !root || root->type != NodeType::Equal || root->childCount != 2)
        return false;
    OutsideDomain reason = OutsideDomain::ZeroDenominator;
    if (!FindOutsideDomain(root->lastChild, reason))
        return false;
    // The value is the end of the evaluation: simplified on, the line would
    // give a number over 0, or an imaginary number, for a value the
    // function does not have.
    finished = true;
    auto *step = new WizardFunctionsEvaluateExplanation(root);
    last->explanations.emplace_back(step);
    step->SetOutsideDomainText(values->root, root->firstChild, reason);
    // Without a page the result still stands: finished is set and the explanation is attached;
    // only the message is left out.
    if (!page)
        return true;
    switch (reason) {
    case OutsideDomain::ZeroDenominator:
        page->ShowError(kDivisionByZero);
        break;
    case OutsideDomain::NonPositiveLogArgument:
        page->ShowError(kLogOfNonPositive);
        break;
    case OutsideDomain::NegativeEvenRadicand:
        page->ShowMessage(tr("The even root of a negative number is imaginary:\nthe given value "
                             "is not in the domain of the function."));
        break;
    }
    page->UpdateContents();
    return true;
}

void WizardFunctions::PressDomainOrRange()
{
    Tree_Object *first = problem->FirstLine();
    if (!first)
        return;
    // The range's later steps need the inverse's variable, which reading
    // the definition again would forget.
    if (topic == WizardFunctionRange && problem->LastIndex() >= 1) {
        NextStep();
        return;
    }
    const bool definition = ParseDefinition(first->root);
    const bool comma = first->ContainsCommaLiteral(first->root);
    if (!definition) {
        RefuseNoDefinition();
        return;
    }
    if (topic == WizardFunctionRange) {
        if (!comma)
            NextStep();
        else
            Refuse(kOneVariableFunction);
        return;
    }
    const bool single = IsSingleVariableFunction(first->root);
    if (definition && !comma && single) {
        if (!first->Tidy(first->root))
            return;
        // A function the procedure cannot handle is refused at once.
        if (problem->LastIndex() == 0 && !DomainSupported(first->root->lastChild)) {
            // The reason for the refusal waits as the problem's pending message. It has to be read
            // before ClearMessage removes it; Refuse then shows it and lets the user edit the line
            // again.
            const int code = problem->PendingMessage();
            problem->ClearMessage();
            Refuse(code);
            return;
        }
        NextStep();
        return;
    }
    if (definition && !single) {
        // Other names beside the variable: the domain depends on them.
        const Node_Object *bracket = first->root->firstChild->lastChild;
        // The definition was recognised above, so the root is an equation whose left side is a
        // name followed by a bracket. The chain of child pointers relies on that.
        const QString variable =
            bracket && bracket->firstChild ? bracket->firstChild->String() : QString();
        inputsEditable = true;
        if (page)
            page->editable = true;
        if (page)
            page->ShowMessage(
                QCoreApplication::translate(
                    "MessageBox",
                    "The function provided is stated as a function of the variable %1,\nyet "
                    "symbolic constants are also present.\nTherefore the domain of the "
                    "function may not be determined.")
                    .arg(variable));
        return;
    }
    Refuse(kOneVariableFunction);
}

// With the typed line alone, a press checks the two functions and adds the combined line. Once
// that line exists, further presses only simplify.
void WizardFunctions::PressOperation()
{
    if (problem->LastIndex() >= 1) {
        NextStep();
        return;
    }
    Tree_Object *first = problem->FirstLine();
    if (!first || !first->root)
        return;
    Node_Object *root = first->root;
    const bool system = root->type == NodeType::Forest;
    const int rows = system ? root->childCount : 1;
    const bool composition = topic == WizardComposeFunctions;
    if (rows != 2) {
        Refuse(composition ? kOnlyTwoForComposition : kOnlyTwoFunctions);
        return;
    }
    // ParseDefinition puts the first function's variable into variable1 only if that is empty, so
    // names left from an earlier attempt have to go first.
    ForgetVariables(true, true, true);
    const bool bothDefinitions =
        ParseDefinition(root->firstChild) && ParseDefinition(root->lastChild);
    const bool commas = first->ContainsCommaLiteral(root->firstChild) ||
                        first->ContainsCommaLiteral(root->lastChild);
    // Sums, differences, products and quotients may have several variables, as in f(x, y) + g(x,
    // y). A composition puts one function in place of one variable, so a comma rules it out.
    if (!bothDefinitions || (composition && commas)) {
        // The first function may have been read before the second failed. Forgetting both leaves
        // no half-read pair behind.
        ForgetVariables(true, true, true);
        if (composition)
            Refuse(bothDefinitions ? kCompositionOneVariable : kOneOrTwoVariableForm);
        else
            Refuse(kFunctionForm);
        return;
    }
    if (HaveSameName()) {
        Refuse(kDifferentNames);
        return;
    }
    AddLineBelow(0);
    Tree_Object *line = problem->LastLine();
    if (composition) {
        // A new solution always starts with f(g(x)).
        secondComposition = false;
        // Compose has to run first: ExplainComposition needs the new root as its target and reads
        // secondComposition as Compose has left it.
        Compose(line);
        ExplainComposition(line);
    } else {
        BuildOperation(line);
        ExplainOperation(line);
    }
    line->stepLevel = kAlwaysShown;
    line->typed = false;
    if (page) {
        page->UpdateProblem(line);
        page->UpdateContents();
    }
}

// The first press checks the definition, keeps its left side and adds the line y = A. Later
// presses go on solving from that line.
void WizardFunctions::PressInverse()
{
    if (problem->LastIndex() >= 1) {
        NextStep();
        return;
    }
    Tree_Object *first = problem->FirstLine();
    if (!first)
        return;
    if (!ParseDefinition(first->root)) {
        RefuseNoDefinition();
        return;
    }
    if (first->ContainsCommaLiteral(first->root)) {
        Refuse(kOneVariableFunction);
        return;
    }
    Node_Object *right = first->root->lastChild;
    // Refused before any line is added: f(x) = x^2 for its even power and f(x) = 5 for its missing
    // variable.
    if (HasNonInvertiblePart(right) || !RightSideHasVariable(right)) {
        Refuse(kNoInverse);
        return;
    }
    // The wizard owns this copy of f(x), so the one from an earlier attempt is deleted before the
    // pointer is set again. NameInverse needs it later to build the name of the inverse, after the
    // line's own left side has become y.
    Node_Object::DeleteSubtree(savedLeftSide);
    savedLeftSide = first->root->firstChild->CloneSubtree();
    Node_Object::ClearOwnerRecursive(savedLeftSide);
    Tree_Object *line = problem->NewLine(0, 0);
    if (!line)
        return;
    StartInverse(line);
    AppendBelowTypedLine(line);
}

// Equation mode moves from checking the equation to choosing a variable to solving. Points mode
// moves from reading the count to building the table to checking it. Each press does the stage
// that is due.
void WizardFunctions::PressRelation()
{
    if (modeCombo && modeCombo->currentIndex() == 1) {
        if (problem->LastIndex() >= 1) {
            NextStep();
            return;
        }
        Tree_Object *first = problem->FirstLine();
        if (!first || !CheckRelationEquation(first))
            return;
        if (!problem->SolveFor().isEmpty()) {
            NextStep();
            return;
        }
        bool cancelled = false;
        // The cancelled flag is not read afterwards: while no variable has been chosen, the next
        // press finds SolveFor empty and asks again.
        problem->ChooseSolveFor(cancelled, first);
        return;
    }
    if (pointsTable) {
        if (!PointsComplete()) {
            Refuse(kFillAllBoxes);
            // Typing goes on in the first cell that still needs a number.
            auto *table = qobject_cast<RelationTable *>(pointsTable.data());
            if (table && page && !page->IsBusy())
                table->StartTypingInFirstEmptyCell();
            return;
        }
        CheckPoints();
        return;
    }
    // Reached only while there is no table. A valid count creates it and ends the press, so the
    // user can fill in the points before they are judged.
    if (ReadPointCount()) {
        CreatePointsTable();
        return;
    }
    Refuse(kCountOneToTen);
    if (page)
        page->editable = true;
    if (pointCountBox && page && !page->IsBusy())
        pointCountBox->setFocus();
}

// --- The step driver ----------------------------------------------------------------------

void WizardFunctions::NextStep()
{
    // The end of a topic that finishes is reported; the domain and the range
    // open a graph window at theirs; the others end in silence.
    if (RunStepsToEnd(this, false) != RunStepsEnd::Unchanged)
        return;
    if (finished) {
        if (topic == WizardRelationIsFunction && problem->LastIndex() == 0 &&
            expressionVerdict >= 0)
            AppendVerdictLine();
        ProblemCommands(*problem).ReportNoFurtherStep();
        return;
    }
    if (topic == WizardFunctionDomain || topic == WizardFunctionRange)
        GraphAtEnd();
}

// Serves two kinds of call. With explain set, the step is carried out and the wizard moves on;
// without it, the caller only wants context->changed, and the wizard's own fields must come out as
// they went in.
void WizardFunctions::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    if (!step || !step->root || !context)
        return;
    if (context->explain) {
        RunTopicStep(step, context);
        // A solver's check of its answer is no step of this wizard.
        problem->LeaveCheck();
        return;
    }
    // The problem only asks whether the step would change the line: the
    // wizard's own state stays as it is. The domain's and the range's steps
    // are always shown.
    if (topic == WizardFunctionDomain || topic == WizardFunctionRange)
        return;
    // A topic step writes these fields even during a trial: InverseStep can set finished and
    // SimplifyRightSide can clear expandProducts. A new field that a step changes needs the same
    // saving and restoring, or the mere question would move the wizard on.
    const bool savedExpand = expandProducts;
    const bool savedSecond = secondComposition;
    const bool savedFinished = finished;
    const int savedMark = inverseMark;
    const int savedVerdict = expressionVerdict;
    RunTopicStep(step, context);
    expressionVerdict = savedVerdict;
    expandProducts = savedExpand;
    secondComposition = savedSecond;
    finished = savedFinished;
    inverseMark = savedMark;
}

// Passes the step to the method for the topic, which reports through context->changed whether the
// line was altered.
void WizardFunctions::RunTopicStep(Tree_Object *&step, StepContext *context)
{
    switch (topic) {
    case WizardEvaluateFunction:
    case WizardAddFunctions:
    case WizardSubtractFunctions:
    case WizardMultiplyFunctions:
    case WizardDivideFunctions:
        SimplifyRightSide(step, context);
        break;
    case WizardFunctionDomain:
        DomainStep(step, context);
        break;
    case WizardFunctionRange:
        // The range is found as the domain of the inverse, in three phases told apart by
        // inverseMark: below 0 the start, at 0 the solving for the inverse, above 0 the search for
        // its domain. InverseStep sets the positive value when the inverse is done.
        if (inverseMark < 0)
            RangeStartStep(step, context);
        else if (inverseMark == 0)
            InverseStep(step, context);
        else
            DomainStep(step, context);
        break;
    case WizardComposeFunctions:
        SimplifyRightSide(step, context);
        // When f(g(x)) cannot be simplified further, the line is rebuilt as g(f(x)). Compose
        // clears secondComposition in doing so, which keeps this from happening again. A trial
        // must not rebuild the line, hence the test of explain.
        if (!context->changed && secondComposition && context->explain) {
            Compose(step);
            ExplainComposition(step);
        }
        break;
    case WizardInverseFunction:
        InverseStep(step, context);
        break;
    case WizardRelationIsFunction:
        RelationVerdictStep(step, context);
        break;
    default:
        break;
    }
}

// Works on the right side only, so the name on the left, such as f(2), stays as it is. A line that
// is no equation with two sides is left unchanged.
void WizardFunctions::SimplifyRightSide(Tree_Object *line, StepContext *context)
{
    Node_Object *root = line->root;
    if (!root || root->type != NodeType::Equal || root->childCount != 2)
        return;
    Node_Object *right = root->lastChild;
    // Products are first multiplied out, as long as the first or the last factor is a bracketed
    // sum; after that the ordinary passes take over.
    if (topic == WizardMultiplyFunctions && expandProducts) {
        auto bracketSum = [](const Node_Object *node) {
            return node && node->type == NodeType::Parenthesis && IsPlus(node->firstChild);
        };
        const bool sumInside = right->type == NodeType::Multiply &&
                               (bracketSum(right->firstChild) || bracketSum(right->lastChild));
        if (sumInside) {
            // The pass runs on a copy of the context, so switching its graph flag off does not
            // reach the caller. What the caller needs to know, changed, is set on the original by
            // hand.
            StepContext pass(*context);
            pass.graph = false;
            if (RunManipulation(pass, right, kExpand)) {
                context->changed = true;
                // Only the right side is tidied: f(x) keeps its bracket.
                TidyNode(line->root->lastChild, false);
                // The product is read again from the line, because expanding and tidying may have
                // replaced the node that right points to.
                const Node_Object *product = line->root ? line->root->lastChild : nullptr;
                // Once (x + 1)(x + 2) has become a sum there is no product left to expand, so the
                // next call goes straight to the ordinary simplification.
                if (!product || product->type != NodeType::Multiply)
                    expandProducts = false;
                return;
            }
        }
        expandProducts = false;
    }
    StepContext pass(*context);
    pass.graph = false;
    pass.RunOnSubtree(right);
    context->changed = pass.changed;
}

// --- Evaluation ----------------------------------------------------------------------------

void WizardFunctions::MakeValueTemplate(Tree_Object *line)
{
    // One variable gets a single empty slot as the root; two or three get a system with one slot
    // per row. ReadValueLine and SubstituteValues expect these same shapes.
    const int slotCount = variable3 ? 3 : variable2 ? 2 : 1;
    Node_Object *root = nullptr;
    Node_Object *first = nullptr;
    if (slotCount == 1) {
        root = first = NodeBuilder::EmptyHolder(line);
    } else {
        root = new Forest_Object(line, false);
        // Null puts the first slot at the front, and each later slot goes behind the one before,
        // so the rows keep the order of the variables.
        Node_Object *after = nullptr;
        for (int n = 0; n < slotCount; ++n) {
            Node_Object *slot = NodeBuilder::EmptyHolder(line);
            Node_Object::InsertChildAfter(slot, root, after);
            after = slot;
            if (!first)
                first = slot;
        }
    }
    LineTrees::SetRoot(line, root);
    line->PlaceCursorIn(first);
    line->currentNode = first;
    line->cursorNode = first;
}

void WizardFunctions::SubstituteValues(Tree_Object *line)
{
    const Tree_Object *definition = problem->FirstLine();
    const Tree_Object *values = problem->LastIndex() >= 1 ? problem->lines[1].get() : nullptr;
    if (!definition || !values || !definition->root || !values->root)
        return;
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    ExplanationTargetGuard guard(&context);
    Node_Object *root = LineTrees::Copy(definition->root, line);
    LineTrees::SetRoot(line, root);
    Node_Object *valueRoot = values->root;
    // The rows of a system are matched to the variables by position, the first row to variable1. A
    // single value goes to variable1 alone.
    const bool system = valueRoot->type == NodeType::Forest;
    const Node_Object *given[3] = {nullptr, nullptr, nullptr};
    if (variable3 && system) {
        given[0] = valueRoot->ChildAt(0);
        given[1] = valueRoot->ChildAt(1);
        given[2] = valueRoot->ChildAt(2);
    } else if (variable2 && system) {
        given[0] = valueRoot->firstChild;
        given[1] = valueRoot->lastChild;
    } else {
        given[0] = valueRoot;
    }
    const Literal_Object *variables[3] = {variable1, variable2, variable3};
    for (int n = 0; n < 3; ++n) {
        if (!variables[n] || !given[n])
            continue;
        // The replacement covers both sides of the equation: f(x) = x^2 + 1 with the value 2
        // becomes f(2) = 2^2 + 1. The left side then names the value, which
        // ReportValueOutsideDomain uses in its text.
        SubstituteVariable(line->root, given[n], variables[n]->Text());
    }
    NormalizeTree(&context, line->root);
    // The owner is set again for the whole tree, so that nodes brought in by the substitution or
    // the normalizing belong to this line too.
    Node_Object::SetOwnerRecursive(line, line->root);
    line->Measure();
    line->PlaceCursorIn(line->root);
}

// --- The four operations and composition ------------------------------------------------------

void WizardFunctions::BuildOperation(Tree_Object *line)
{
    // Takes both functions apart and joins left side with left side and right side with right
    // side: f(x) + g(x) = (A) + (B). The parts are copies, so the typed system is untouched.
    const Tree_Object *first = problem->FirstLine();
    Node_Object *system = first ? first->root : nullptr;
    if (!system || system->childCount != 2)
        return;
    Node_Object *f = LineTrees::Copy(system->firstChild->firstChild, line);
    Node_Object *g = LineTrees::Copy(system->lastChild->firstChild, line);
    // The brackets keep each right side whole. For f(x) = x + 1 and g(x) = x - 2 the difference is
    // (x + 1) - (x - 2); without them the minus would apply to the first term of g alone.
    Node_Object *a = LineTrees::Bracket(LineTrees::Copy(system->firstChild->lastChild, line), line);
    Node_Object *b = LineTrees::Bracket(LineTrees::Copy(system->lastChild->lastChild, line), line);
    Node_Object *left = nullptr;
    Node_Object *right = nullptr;
    switch (topic) {
    case WizardAddFunctions:
        left = LineTrees::Sum(line, {f, g});
        right = LineTrees::Sum(line, {a, b});
        break;
    case WizardSubtractFunctions:
        // A difference is built as a sum whose second term has a minus sign, on the left side as
        // well as on the right.
        g->sign = '-';
        b->sign = '-';
        left = LineTrees::Sum(line, {f, g});
        right = LineTrees::Sum(line, {a, b});
        break;
    case WizardMultiplyFunctions:
        left = LineTrees::Product(line, {f, g});
        right = LineTrees::Product(line, {a, b});
        break;
    default:
        left = LineTrees::Fraction(f, g, line);
        right = LineTrees::Fraction(a, b, line);
        break;
    }
    LineTrees::SetRoot(line, LineTrees::Equality(left, right, line));
    line->Measure();
    line->PlaceCursorIn(line->root);
}

// Replaces the outer function's variable by the inner function. With f(x) = x^2 and g(t) = t + 1,
// the first call gives f(g(t)) = (t + 1)^2 and the next g(f(x)) = x^2 + 1.
void WizardFunctions::Compose(Tree_Object *line)
{
    const Tree_Object *first = problem->FirstLine();
    Node_Object *system = first ? first->root : nullptr;
    if (!system || system->childCount != 2 || !variable1 || !variable2)
        return;
    StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
    ExplanationTargetGuard guard(&context);
    Node_Object *outer = secondComposition ? system->lastChild : system->firstChild;
    Node_Object *inner = secondComposition ? system->firstChild : system->lastChild;
    // The name must be the outer function's own variable: variable1 belongs to the first row and
    // variable2 to the second, and the two may differ.
    const QString name = (secondComposition ? variable2 : variable1)->Text();
    Node_Object *root = LineTrees::Copy(outer, line);
    LineTrees::SetRoot(line, root);
    // The sides need separate calls because they take different replacements: the left gets the
    // inner function's name with its bracket, the right gets its expression.
    SubstituteVariable(root->firstChild, inner->firstChild, name);
    SubstituteVariable(root->lastChild, inner->lastChild, name);
    Node_Object::SetOwnerRecursive(line, line->root);
    NormalizeTree(&context, line->root);
    Node_Object::SetOwnerRecursive(line, line->root);
    // The flag names the composition to make next, so it changes only after outer, inner and name
    // have been chosen.
    secondComposition = !secondComposition;
    line->stepLevel = std::max(line->stepLevel, kCompositionLevel);
    line->Measure();
    line->PlaceCursorIn(line->root);
}

// --- Inverse -------------------------------------------------------------------------------

void WizardFunctions::StartInverse(Tree_Object *line)
{
    if (!variable1 || !line->root)
        return;
    // The new letter must differ from the function's own variable, or the equation could not be
    // solved for it: f(x) = 2x + 1 becomes y = 2x + 1, but f(y) = 2y + 1 becomes Y = 2y + 1.
    const QString name =
        variable1->Text() == QLatin1String("y") ? QStringLiteral("Y") : QStringLiteral("y");
    ForgetVariables(false, true, false);
    variable2 = new Literal_Object(name, nullptr, false);
    Node_Object *left = line->root->firstChild;
    line->ReplaceNode(left, LineTrees::Name(name, line), false);
    // The old left side is released after its replacement is in place, so the line's tree does not
    // point to a node that is gone.
    line->ReleaseSubtree(left, line->root);
    Node_Object::SetOwnerRecursive(line, line->root);
    line->PlaceCursorIn(line->root);
    line->Tidy(line->root);
    if (topic == WizardFunctionRange)
        ExplainRangeStart(line);
    else
        ExplainInverseStart(line);
    if (page)
        page->UpdateContents();
}

// Solves the line for the original variable, then names the inverse, then swaps the letters. For
// f(x) = 2x + 1: y = 2x + 1, x = (y - 1)/2, f^-1(y) = (y - 1)/2 and f^-1(x) = (x - 1)/2.
void WizardFunctions::InverseStep(Tree_Object *line, StepContext *context)
{
    if (!variable1)
        return;
    problem->SetSolveFor(variable1->Text());
    // In the inverse topic a mark of 0 or more means that the letters have been swapped, so
    // nothing is left to do. The range goes on from there with the domain of the inverse.
    if (topic == WizardInverseFunction && inverseMark >= 0) {
        finished = true;
        return;
    }
    context->changed = ProblemCommands(*context->problem)
                           .SolveWizardLine(line, WizardSolveOptions::LikeContext(*context));
    // While the solver still changes the line, that counts as the step. A trial also stops here,
    // because what follows alters the line and the wizard's fields.
    if (context->changed || !context->explain)
        return;
    // The solved inverse is no answer to check; its kept copy goes with the state.
    problem->SetResultTree(nullptr, true);
    problem->ResetState(false);
    if (line->root && line->root->type == NodeType::Equal) {
        // savedLeftSide decides between the last two stages. While it exists the inverse has no
        // name yet; NameInverse deletes it, so the following call goes on to the swap.
        if (savedLeftSide) {
            NameInverse(line);
        } else {
            SwapInverseVariable(line);
            inverseMark = problem->LastIndex() + 1;
        }
        line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
        line->visible = true;
    } else {
        problem->PostMessage(topic == WizardFunctionRange ? kNoRangeFound : kNoInverseFound);
    }
}

void WizardFunctions::NameInverse(Tree_Object *line)
{
    Node_Object *root = line->root;
    if (!savedLeftSide || !variable2 || !root || root->childCount != 2)
        return;
    // f(x) becomes f^-1(y): the name gets the exponent -1, the bracket y.
    Node_Object *left = LineTrees::Copy(savedLeftSide, line);
    Node_Object *name = left->firstChild;
    Node_Object *bracket = left->lastChild;
    if (!name || !bracket || bracket->type != NodeType::Parenthesis) {
        // The copy is not yet part of the line, so it has to be deleted here before returning.
        Node_Object::DeleteSubtree(left);
        return;
    }
    Node_Object *minusOne = LineTrees::Number(1, line);
    minusOne->sign = '-';
    // The power holds a copy of the name, because the name itself is the node that the power
    // replaces.
    Node_Object *power = LineTrees::Power(LineTrees::Copy(name, line), minusOne, line);
    Node_Object::ReplaceBy(name, power, true);
    Node_Object *y = LineTrees::Copy(variable2, line);
    if (Node_Object *content = bracket->firstChild) {
        Node_Object::ReplaceBy(content, y, false);
        Node_Object::DeleteSubtree(content);
    } else {
        Node_Object::InsertChildAfter(y, bracket, nullptr);
    }
    Node_Object *oldLeft = root->firstChild;
    Node_Object::ReplaceBy(oldLeft, left, false);
    line->ReleaseSubtree(oldLeft, left);
    Node_Object::SetOwnerRecursive(line, root);
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
    auto *step = new WizardFunctionsInverseExplanation(root);
    // The text is built from savedLeftSide, so this has to come before the deletion below.
    step->SetNamingText(savedLeftSide, variable2, left);
    line->explanations.emplace_back(step);
    Node_Object::DeleteSubtree(savedLeftSide);
    // The null pointer is also the signal for InverseStep that the naming is done.
    savedLeftSide = nullptr;
    line->Measure();
}

void WizardFunctions::SwapInverseVariable(Tree_Object *line)
{
    Node_Object *root = line->root;
    if (!variable1 || !variable2 || !root || !root->firstChild)
        return;
    Node_Object *left = root->firstChild;
    // The variable can stand beside the name without its bracket. The bracket is put back first,
    // so that the line reads f^-1(x) after the swap.
    if (left->lastChild && left->lastChild->type == NodeType::Literal) {
        Node_Object *bare = left->lastChild;
        Node_Object *bracket = LineTrees::Bracket(LineTrees::Copy(bare, line), line);
        Node_Object::ReplaceBy(bare, bracket, false);
        line->ReleaseSubtree(bare, bracket);
    }
    {
        // The inner block ends the life of the guard as soon as the substitution is done, before
        // the explanation is made and attached.
        StepContext context(problem, false, problem->RealArithmetic(), &RunStepPass);
        ExplanationTargetGuard guard(&context);
        SubstituteVariable(line->root, variable1, variable2->Text());
    }
    // The substitution may have changed the tree, so the root is read again before it becomes the
    // explanation's target.
    root = line->root;
    Node_Object::SetOwnerRecursive(line, root);
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
    const Tree_Object *first = problem->FirstLine();
    auto *step = new WizardFunctionsInverseExplanation(root);
    step->SetSwapText(variable2, variable1,
                      first && first->root ? first->root->firstChild : nullptr, root->firstChild);
    line->explanations.emplace_back(step);
    line->Measure();
}

// --- Relation --------------------------------------------------------------------------------

void WizardFunctions::RelationVerdictStep(Tree_Object *line, StepContext *context)
{
    // The verdict asks how many values the solving leaves, not whether they
    // check: once the solver has its answer, no check by substitution follows.
    context->changed = !problem->CheckMode() && !problem->ResultTree() &&
                       ProblemCommands(*context->problem)
                           .SolveWizardLine(line, WizardSolveOptions::LikeContext(*context));
    if (context->changed || !context->explain)
        return;
    finished = true;
    // A line that ends as one equation has one value for the coordinate solved for, so the
    // relation is a function. Another root, such as a system with two solutions, means that it is
    // not.
    const bool single = line->root && line->root->type == NodeType::Equal;
    expressionVerdict = single ? 1 : 0;
    // The typed line is the input, no step: the driver gives the verdict a
    // line of its own.
    if (problem->LastIndex() > 0)
        ExplainRelationVerdict(problem->LastLine(), single);
}

// Gives the verdict a line of its own when the typed equation needed no solving step.
// expressionVerdict must already be 0 or 1, which NextStep makes sure of.
void WizardFunctions::AppendVerdictLine()
{
    Tree_Object *first = problem->FirstLine();
    Tree_Object *line = first ? problem->NewLine(0, 0) : nullptr;
    if (!line)
        return;
    ExplainRelationVerdict(line, expressionVerdict == 1);
    AppendBelowTypedLine(line);
}

// Shared by the start of the inverse and the verdict line. The line joins the problem before the
// page places it below the first line, and it is measured before the page is brought up to date.
void WizardFunctions::AppendBelowTypedLine(Tree_Object *line)
{
    line->stepLevel = kAlwaysShown;
    problem->AppendLine(line, true);
    if (page)
        page->PlaceBelow(problem->FirstLine(), line);
    line->Measure();
    if (page) {
        page->UpdateProblem(line);
        page->UpdateContents();
    }
}

// --- Explanations --------------------------------------------------------------------------

void WizardFunctions::ExplainEvaluation(Tree_Object *line)
{
    const Tree_Object *values = problem->lines[1].get();
    auto *step = new WizardFunctionsEvaluateExplanation(line->root);
    step->SetEvaluationText(values->root, variable1, variable2, variable3);
    line->explanations.emplace_back(step);
}

// Each operation has a class of its own, because the class is the translation context of its text.
// The default case is division, the one operation without a label here.
void WizardFunctions::ExplainOperation(Tree_Object *line)
{
    Explanation *made = nullptr;
    switch (topic) {
    case WizardAddFunctions: {
        auto *step = new WizardFunctionsAddExplanation(line->root);
        step->SetText();
        made = step;
        break;
    }
    case WizardSubtractFunctions: {
        auto *step = new WizardFunctionsSubtractExplanation(line->root);
        step->SetText();
        made = step;
        break;
    }
    case WizardMultiplyFunctions: {
        auto *step = new WizardFunctionsMultiplyExplanation(line->root);
        step->SetText();
        made = step;
        break;
    }
    default: {
        auto *step = new WizardFunctionsDivideExplanation(line->root);
        step->SetText();
        made = step;
        break;
    }
    }
    line->explanations.emplace_back(made);
}

void WizardFunctions::ExplainComposition(Tree_Object *line)
{
    const Tree_Object *first = problem->FirstLine();
    Node_Object *system = first ? first->root : nullptr;
    if (!system || system->childCount != 2)
        return;
    // secondComposition already points at the next one: the one just made
    // is f(g(x)) when it is set.
    const bool madeFirst = secondComposition;
    auto *step = new WizardFunctionsCompositionExplanation(line->root);
    // After the first composition this passes variable1, f as the outer function and g as the
    // inner one; after the second, the three are exchanged.
    step->SetText(madeFirst ? variable1 : variable2,
                  madeFirst ? system->firstChild : system->lastChild,
                  madeFirst ? system->lastChild : system->firstChild);
    line->explanations.emplace_back(step);
}

void WizardFunctions::ExplainInverseStart(Tree_Object *line)
{
    auto *step = new WizardFunctionsInverseExplanation(line->root);
    // savedLeftSide still holds the f(x) that the new letter has replaced, so it has to be saved
    // before StartInverse runs, as PressInverse does.
    step->SetStartText(variable2, savedLeftSide);
    line->explanations.emplace_back(step);
}

void WizardFunctions::ExplainRangeStart(Tree_Object *line)
{
    auto *step = new WizardFunctionsRangeExplanation(line->root);
    step->SetRangeStartText(variable2, savedLeftSide);
    line->explanations.emplace_back(step);
}

void WizardFunctions::ExplainRelationVerdict(Tree_Object *line, bool isFunction)
{
    if (!line || !line->root)
        return;
    auto *step = new WizardFunctionsRelationExplanation(line->root);
    step->SetText(isFunction, problem->SolveFor());
    line->explanations.emplace_back(step);
}

// --- Recovering after a change ------------------------------------------------------------------

void WizardFunctions::RecoverStepState()
{
    const Tree_Object *first = problem->FirstLine();
    if (!first || !first->root)
        return;
    if (topic >= WizardAddFunctions && topic <= WizardComposeFunctions) {
        // As in PressOperation, the old names have to go before the two calls, or the first
        // function's variable would end up in variable2.
        ForgetVariables(true, true, true);
        if (first->root->type == NodeType::Forest && first->root->childCount == 2) {
            ParseDefinition(first->root->firstChild);
            ParseDefinition(first->root->lastChild);
        }
        // Line 1 holds the first composition: the next one is g(f(x)).
        if (topic == WizardComposeFunctions && problem->LastIndex() >= 1)
            secondComposition = true;
        return;
    }
    ParseDefinition(first->root);
    if (topic == WizardFunctionRange) {
        RecoverRangeState();
        return;
    }
    if (topic == WizardInverseFunction && problem->LastIndex() >= 1) {
        // Line 1 is y = A: the inverse goes on from it with its own variable.
        const Node_Object *start = problem->lines[1]->root;
        const Node_Object *newVariable = start ? start->firstChild : nullptr;
        if (IsName(newVariable)) {
            ForgetVariables(false, true, false);
            variable2 = CopyLiteral(newVariable);
        }
        // The copy of f(x) is made again from the definition, so that a later InverseStep can
        // still name the inverse.
        Node_Object::DeleteSubtree(savedLeftSide);
        savedLeftSide = first->root->firstChild->CloneSubtree();
        Node_Object::ClearOwnerRecursive(savedLeftSide);
    }
}
