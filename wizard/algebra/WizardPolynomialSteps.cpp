// The polynomial wizard's solving: the check of the typed polynomial, the simplification and
// expansion steps, the answers of the degree, leading-coefficient and type topics, and the stages
// of completing the square.
#include "wizard/algebra/WizardPolynomial.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphTerms.h"
#include "graph/VariableScope.h"
#include "simplify/ExpansionRules.h"
#include "simplify/SquareCompletion.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/StepPass.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/algebra/WizardPolynomialExplanation.h"
#include "wizard/geometry/ConicTrees.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

// Answer lines are shown at every visibility level.
const int kAlwaysShown = 5;
// The stages of completing the square, in their order.
enum SquareStage { kSimplify, kOrder, kFactorOut, kReduceCoefficient, kCompleteSquare, kDone };

bool IsNumberLike(const Node_Object *node)
{
    return node && (node->type == NodeType::Value ||
                    (node->type == NodeType::Dive && node->firstChild &&
                     node->firstChild->type == NodeType::Value && node->lastChild &&
                     node->lastChild->type == NodeType::Value));
}

// The degree of a factor alone: 1 for a variable, a power's numeric
// exponent (truncated), the sum over a product's factors.
int DegreeOf(const Node_Object *node)
{
    switch (node->type) {
    case NodeType::Literal:
        return 1;
    case NodeType::Power:
        return node->lastChild && node->lastChild->type == NodeType::Value
                   ? static_cast<int>(Node_Object::NumericValue(node->lastChild))
                   : 0;
    case NodeType::Multiply: {
        int degree = 0;
        for (const Node_Object *factor = node->firstChild; factor; factor = factor->next)
            degree += DegreeOf(factor);
        return degree;
    }
    default:
        return 0;
    }
}

// The walk that finds the leading term, children first; coefficientIsOne
// tells whether the term found so far carries no number of its own.
void FindLeadingTermIn(Node_Object *node, bool &coefficientIsOne, int &highest, Node_Object *&term)
{
    for (Node_Object *child = node->firstChild; child; child = child->next)
        FindLeadingTermIn(child, coefficientIsOne, highest, term);
    const auto ledByNumber = [](const Node_Object *product) {
        return product && product->type == NodeType::Multiply && IsNumberLike(product->firstChild);
    };
    switch (node->type) {
    case NodeType::Literal:
        if (highest < 1) {
            highest = 1;
            term = node;
            coefficientIsOne = true;
        }
        break;
    case NodeType::Power: {
        const int exponent = DegreeOf(node);
        if (exponent > highest) {
            highest = exponent;
            term = node;
            coefficientIsOne = true;
            if (ledByNumber(node->parent)) {
                term = node->parent;
                coefficientIsOne = false;
            }
        }
        break;
    }
    case NodeType::Multiply: {
        const int degree = DegreeOf(node);
        if (degree > highest) {
            highest = degree;
            term = node;
            coefficientIsOne = !ledByNumber(node);
        } else if (degree == highest && degree > 0 && coefficientIsOne && ledByNumber(node)) {
            // 3·x after an x that raised the degree, or a later term with a
            // number beside an earlier one without.
            term = node;
            coefficientIsOne = false;
        }
        break;
    }
    default:
        break;
    }
}

// The sign a term carries into the sum: its own and that of a product or
// fraction standing for it.
char TermSign(const Node_Object *term)
{
    char sign = '+';
    for (const Node_Object *node = term; node && node->type != NodeType::Plus; node = node->parent)
        if (node->sign == '-')
            sign = sign == '-' ? '+' : '-';
    return sign;
}

// The same line holds a copy of node, for a text built after the line changes.
Node_Object *KeepCopy(const Node_Object *node)
{
    Node_Object *copy = DetachedCopy(node);
    copy->sign = '+';
    return copy;
}

} // namespace

// --- OK ---------------------------------------------------------------------------------

void WizardPolynomial::OkPressed()
{
    CheckAndStep();
    // Nothing came of it (an unfinished line, a refusal, no perfect square):
    // the typed line is still the user's to mend, as the page had it.
    if (problem->LastIndex() < 1 && !solved) {
        SetInputsEditable(true);
        if (page)
            page->SetEditable(true);
    }
}

void WizardPolynomial::CheckAndStep()
{
    Tree_Object *first = problem->FirstLine();
    if (!first)
        return;
    if (topic == WizardPolynomialType)
        first->explanations.clear();
    // Tidy has said what is missing.
    if (!first->Tidy(first->root))
        return;
    Node_Object *typed = TidyNode(first->root, false);
    if (!typed)
        return;
    if (typed->type != NodeType::Plus && typed->type != NodeType::Multiply &&
        typed->type != NodeType::Power && typed->type != NodeType::Literal) {
        Refuse(kEnterPolynomial);
        return;
    }
    if (!IsPolynomialTree(SimplifiedCopy(problem, typed)->root)) {
        Refuse(kNotAPolynomial);
        return;
    }
    RunVisibleStep();
}

void WizardPolynomial::Refuse(int code)
{
    if (page)
        page->ShowError(code);
    SetInputsEditable(true);
}

std::unique_ptr<Tree_Object> WizardPolynomial::SimplifiedCopy(const Data *problem,
                                                              const Node_Object *node)
{
    // The trial works on a scratch problem: nothing it posts reaches the page.
    std::unique_ptr<Data> scratchProblem = problem->ScratchCopy(false);
    auto line = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, node->CloneSubtree());
    StepContext context(scratchProblem.get(), false, problem->RealArithmetic(), &RunStepPass);
    context.RunUntilStableQuiet(line->root, StepPurpose::Simplify);
    return line;
}

bool WizardPolynomial::IsPolynomialTree(const Node_Object *node)
{
    if (!node)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (!IsPolynomialTree(child))
            return false;
    switch (node->type) {
    case NodeType::Value:
        // A bare number is no polynomial to ask about.
        return node->parent != nullptr;
    case NodeType::Root:
        return node->firstChild && node->firstChild->type == NodeType::Value;
    case NodeType::Dive:
        return node->lastChild && node->lastChild->type == NodeType::Value;
    case NodeType::Power:
        return node->lastChild && node->lastChild->type == NodeType::Value &&
               node->lastChild->sign != '-';
    default:
        return true;
    }
}

void WizardPolynomial::RunVisibleStep()
{
    if (problem->LastIndex() < 1)
        squareStage = kSimplify;
    const bool reportEnd =
        topic == WizardPolynomialLeadingCoefficient || topic == WizardCompletingTheSquare;
    if (RunStepsToEnd(this, reportEnd) != RunStepsEnd::Unchanged || reportEnd)
        return;
    problem->SetCurrentLine(problem->LastLine());
    SetSolved(true);
    if (page)
        page->UpdateContents();
}

// --- One step -----------------------------------------------------------------------------

void WizardPolynomial::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    Tree_Object *line = step;
    // The answer a = value is final.
    if (!line || !line->root || line->root->Category() == NodeCategory::Relation)
        return;
    if (topic == WizardCompletingTheSquare) {
        // The trial that decides a line's visibility changes nothing, so
        // every stage's line is shown.
        if (context->explain)
            CompleteSquareStep(line, context);
        return;
    }
    context->changed = false;
    line->root = RunStepPass(*context, line->root);
    if (context->changed || !context->explain)
        return;
    ExpansionRules rules(context);
    bool expanded = false;
    ExpandTerm(rules, line->root, expanded);
    if (expanded) {
        line->root = TidyNode(line->root, false);
        context->changed = true;
        return;
    }
    AnswerStep(line);
}

void WizardPolynomial::AnswerStep(Tree_Object *line)
{
    Node_Object *root = line->root;
    if (topic == WizardPolynomialType) {
        TypeStep();
        return;
    }
    Node_Object *term = nullptr;
    Node_Object *value = nullptr;
    if (topic == WizardPolynomialDegree) {
        int degree = 0;
        FindHighestPower(root, &term, &degree);
        value = DegreeValue(degree, line);
    } else {
        term = FindLeadingTerm(root);
        value = term ? LeadingCoefficientValue(term, line)
                     : ConicTrees::Number(QStringLiteral("1"), line);
    }
    // A polynomial without a variable left has no degree term to name.
    Node_Object *termCopy = term ? KeepCopy(term) : KeepCopy(root);
    Node_Object *equation =
        ConicTrees::Equals(ConicTrees::Letter(QStringLiteral("a"), line), value);
    equation->sign = '+';
    ConicTrees::SetExpression(line, equation);
    line->stepLevel = std::max(line->stepLevel, kAlwaysShown);
    if (topic == WizardPolynomialDegree) {
        auto *step = new WizardPolynomialDegreeExplanation(equation);
        line->explanations.emplace_back(step);
        step->BuildText(termCopy, value);
    } else {
        auto *step = new WizardPolynomialLeadingCoefficientExplanation(equation);
        line->explanations.emplace_back(step);
        step->BuildText(value, termCopy);
    }
    Node_Object::DeleteSubtree(termCopy);
}

Node_Object *WizardPolynomial::DegreeValue(int degree, Tree_Object *line)
{
    return ConicTrees::SignedNumber(degree, line);
}

Node_Object *WizardPolynomial::LeadingCoefficientValue(const Node_Object *term, Tree_Object *line)
{
    Node_Object *coefficient = nullptr;
    if (term->type == NodeType::Multiply && IsNumberLike(term->firstChild)) {
        coefficient = ConicTrees::CopyFor(term->firstChild, line);
    } else {
        coefficient = ConicTrees::Number(QStringLiteral("1"), line);
    }
    // A term written over a number: (5·x^2)/2.
    const Node_Object *over = term->parent;
    if (over && over->type == NodeType::Dive && over->firstChild == term && over->lastChild &&
        over->lastChild->type == NodeType::Value) {
        coefficient->sign = '+';
        if (coefficient->type == NodeType::Dive) {
            Node_Object *denominator = coefficient->lastChild;
            Node_Object::Unlink(denominator, false);
            denominator->parent = denominator->next = denominator->previous = nullptr;
            coefficient = ConicTrees::Fraction(
                coefficient, ConicTrees::Product(
                                 line, {denominator, ConicTrees::CopyFor(over->lastChild, line)}));
        } else {
            coefficient =
                ConicTrees::Fraction(coefficient, ConicTrees::CopyFor(over->lastChild, line));
        }
    }
    const char factorSign = coefficient->sign;
    const char sign =
        TermSign(term->parent && term->parent->type == NodeType::Dive ? term->parent : term);
    coefficient->sign = factorSign == sign ? '+' : '-';
    return coefficient;
}

Node_Object *WizardPolynomial::FindLeadingTerm(Node_Object *root)
{
    bool coefficientIsOne = true;
    int highest = 0;
    Node_Object *term = nullptr;
    FindLeadingTermIn(root, coefficientIsOne, highest, term);
    return term;
}

void WizardPolynomial::TypeStep()
{
    Tree_Object *last = problem->LastLine();
    if (!last || !last->root)
        return;
    const int terms = last->root->type == NodeType::Plus ? last->root->childCount : 1;
    // A further OK explains the type again, once.
    auto &steps = last->explanations;
    steps.erase(std::remove_if(steps.begin(), steps.end(),
                               [](const std::unique_ptr<LineStep> &step) {
                                   return dynamic_cast<WizardPolynomialTypeExplanation *>(
                                              step.get()) != nullptr;
                               }),
                steps.end());
    auto *step = new WizardPolynomialTypeExplanation(last->root);
    steps.emplace_back(step);
    step->BuildText(terms);
    if (!page)
        return;
    // The page opens the panel on the wizard's own explanation only while
    // the wizard says it is solved.
    SetSolved(true);
    page->Explanation(true);
    SetSolved(false);
}

// --- Completing the square --------------------------------------------------------------------

bool WizardPolynomial::IsCompletableBinomial(VariableScope &scope, Node_Object *sum,
                                             QString &variable)
{
    QStringList names;
    Node_Object::CollectLiteralNames(sum, names);
    bool completable = sum->type == NodeType::Plus && sum->childCount == 2 && names.size() == 1;
    if (completable) {
        variable = names.first();
        Node_Object *first = sum->firstChild;
        Node_Object *second = sum->lastChild;
        bool coefficient = false;
        completable = (IsSquareTerm(scope, variable, first, coefficient) &&
                       IsLinearTerm(variable, second, coefficient)) ||
                      (IsSquareTerm(scope, variable, second, coefficient) &&
                       IsLinearTerm(variable, first, coefficient));
    }
    if (!completable)
        problem->PostMessage(kNoPerfectSquare);
    return completable;
}

void WizardPolynomial::CompleteSquareStep(Tree_Object *line, StepContext *context)
{
    VariableScope scope(context);
    QStringList names;
    Node_Object::CollectLiteralNames(line->root, names);
    QString variable = names.value(0);
    if (squareStage == kSimplify && !IsCompletableBinomial(scope, line->root, variable))
        return;
    context->changed = false;
    bool changed = false;
    while (squareStage < kDone && !changed) {
        switch (squareStage) {
        case kSimplify: // like terms and numbers first; again until nothing changes
            line->root = RunStepPass(*context, line->root);
            changed = context->changed;
            if (changed)
                squareStage = kSimplify - 1;
            break;
        case kOrder: // b·x + x^2 → x^2 + b·x, quietly: the next stage explains the form
            OrderBinomial(scope, line->root, variable);
            break;
        case kFactorOut: // a·x^2 + b·x → a·(x^2 + b/a·x)
            changed = FactorOutLeadingCoefficient(line);
            break;
        case kReduceCoefficient: // b/a reduced to its lowest terms
            changed = ReduceFactoredCoefficient(line, context);
            break;
        case kCompleteSquare: // x^2 + b·x → x^2 + 2·(b/2)·x + (b/2)^2
            changed = MakePerfectSquare(line, context, variable);
            break;
        default:
            break;
        }
        ++squareStage;
    }
    context->changed = changed;
}

void WizardPolynomial::OrderBinomial(VariableScope &scope, Node_Object *sum,
                                     const QString &variable)
{
    if (sum->type != NodeType::Plus || sum->childCount != 2)
        return;
    bool coefficient = false;
    if (IsSquareTerm(scope, variable, sum->lastChild, coefficient) &&
        IsLinearTerm(variable, sum->firstChild, coefficient))
        SwapSides(sum);
}

bool WizardPolynomial::FactorOutLeadingCoefficient(Tree_Object *line)
{
    Node_Object *root = line->root;
    // a·x^2 with a number a, or −x^2, whose minus is taken out.
    if (root->type != NodeType::Plus || !root->firstChild ||
        (root->firstChild->type != NodeType::Multiply && root->firstChild->sign != '-'))
        return false;
    bool changed = false;
    Node_Object *slot = root;
    FactorLeadingCoefficient(slot, changed);
    if (!changed)
        return false;
    // −(x^2 − b·x) keeps its minus on a bracket, where the layout shows it.
    if (slot->type == NodeType::Plus && slot->sign == '-') {
        WrapInParentheses(slot);
        slot->sign = '-';
        slot->firstChild->sign = '+';
    }
    line->root = slot;
    auto *step = new WizardPolynomialCompleteSquareExplanation(slot);
    line->explanations.emplace_back(step);
    Node_Object *fraction = Node_Object::FindType(slot, NodeType::Dive);
    if (slot->type == NodeType::Multiply && fraction) {
        step->BuildFactorOutText(slot->firstChild, fraction->firstChild);
        return true;
    }
    // −x^2 + b·x → −(x^2 − b·x): the factor taken out is −1.
    Node_Object *minusOne = ConicTrees::SignedNumber(-1, line);
    Node_Object *inner = ThroughAnyBracket(slot);
    Node_Object *b = inner && inner->lastChild ? KeepCopy(inner->lastChild) : nullptr;
    if (b && b->type == NodeType::Multiply && IsNumberLike(b->firstChild)) {
        Node_Object *number = KeepCopy(b->firstChild);
        Node_Object::DeleteSubtree(b);
        b = number;
    }
    if (b && inner->lastChild->sign == '+')
        b->sign = '-';
    step->BuildFactorOutText(minusOne, b ? b : minusOne);
    if (b)
        Node_Object::DeleteSubtree(b);
    Node_Object::DeleteSubtree(minusOne);
    return true;
}

bool WizardPolynomial::ReduceFactoredCoefficient(Tree_Object *line, StepContext *context)
{
    Node_Object *root = line->root;
    if (root->type != NodeType::Multiply)
        return false;
    // The fraction alone: a pass over the whole inner sum would put the
    // variable over the denominator as well. It is reduced in one line.
    bool changed = false;
    StepContext::RepeatPasses(
        *context->problem,
        [&]() {
            Node_Object *fraction = Node_Object::FindType(line->root->lastChild, NodeType::Dive);
            if (!fraction)
                return false;
            context->changed = false;
            context->RunOnSubtree(fraction);
            changed = changed || context->changed;
            return context->changed;
        },
        [line]() -> const Node_Object * { return line->root; });
    return changed;
}

bool WizardPolynomial::MakePerfectSquare(Tree_Object *line, StepContext *context,
                                         const QString &variable)
{
    Node_Object *root = line->root;
    Node_Object *sum = ThroughAnyBracket(root->type == NodeType::Multiply ? root->lastChild : root);
    if (!sum || sum->type != NodeType::Plus || sum->childCount != 2)
        return false;
    // B, the coefficient of the linear term, before the rewrite.
    const Node_Object *linear = sum->lastChild;
    Node_Object *b = linear->type == NodeType::Multiply && IsNumberLike(linear->firstChild)
                         ? KeepCopy(linear->firstChild)
                         : ConicTrees::Number(QStringLiteral("1"), line);
    if (linear->sign == '-')
        b->sign = b->sign == '-' ? '+' : '-';
    bool changed = false;
    Node_Object *slot = root;
    CanCompleteSquare(slot, variable, changed);
    if (!changed) {
        Node_Object::DeleteSubtree(b);
        return false;
    }
    root = line->root;
    sum = ThroughAnyBracket(root->type == NodeType::Multiply ? root->lastChild : root);
    // The fourth term, −(b/2)^2, keeps the sum equal to the binomial; the
    // wizard asks for the trinomial alone, and its text says so.
    RemoveSubtree(sum->lastChild);
    NormalizeTree(context, line->root);
    root = line->root;
    sum = ThroughAnyBracket(root->type == NodeType::Multiply ? root->lastChild : root);
    Node_Object *added = KeepCopy(sum->lastChild);
    Node_Object *name = ConicTrees::Letter(variable, line);
    auto *step = new WizardPolynomialCompleteSquareExplanation(sum);
    line->explanations.emplace_back(step);
    step->BuildPerfectSquareText(name, b, added);
    for (Node_Object *node : {b, added, name})
        Node_Object::DeleteSubtree(node);
    return true;
}
