// Cramer's rule for three equations, and the one-call forms for two and three equations that the
// CramersRule manipulation uses.
#include "solve/CramersRule.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationSystemEquations.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/SolveScope.h"
#include "solve/SolverRecord.h"
#include "solve/SystemSteps.h"
#include "solve/SystemTests.h"
#include "solve/ThreeEquationOrdering.h"

#include <functional>

namespace {

constexpr int kSystemLevel = 4;
constexpr int kSolveEachState = 20;
constexpr int kCramerDoneState = 51;
// Tidying ends long before this; it only bounds the repetition.
constexpr int kMaxTidyRounds = 20;

// The rule of Sarrus: the products of the entries (row, column), the last
// three subtracted.
const int kSarrus[6][3][2] = {{{0, 0}, {1, 1}, {2, 2}}, {{0, 1}, {1, 2}, {2, 0}},
                              {{0, 2}, {1, 0}, {2, 1}}, {{0, 2}, {1, 1}, {2, 0}},
                              {{0, 1}, {1, 0}, {2, 2}}, {{0, 0}, {1, 2}, {2, 1}}};

// Builds the determinant as a written sum of six products, without working it out. entry is called
// once for each of the 18 factors and must return a new node each time, because that node becomes
// a child of its product.
Node_Object *SarrusTree(const std::function<Node_Object *(int, int)> &entry, Tree_Object *line)
{
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    for (int p = 0; p < 6; ++p) {
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        for (const auto &factor : kSarrus[p])
            AppendChild(product, entry(factor[0], factor[1]));
        product->sign = p < 3 ? '+' : '-';
        AppendChild(sum, product);
    }
    return sum;
}

// Tidying repeated while it changes the system. Returns whether it did,
// and the last refusal of a round (an equation's sides raised).
RuleOutcome TidyUntilStable(SolverRecord &record, Node_Object *&system, const QString &names)
{
    bool changed = false;
    RuleOutcome refused;
    for (int round = 0; round < kMaxTidyRounds; ++round) {
        const RuleOutcome tidied = TidyEquationsStep(record, system, names);
        // The refusal is kept apart from the round's result, so a later round that goes through
        // does not erase its message.
        if (tidied.Stopped())
            refused = tidied;
        if (!tidied.changed)
            break;
        changed = true;
    }
    // Joins the kept message with whether any round changed the system, not just the last one.
    return refused.Changed(changed);
}

// The message the rule's own step stops with, else the tidying's.
RuleOutcome AfterTidying(const RuleOutcome &tidied, const RuleOutcome &outcome, bool changed)
{
    return (outcome.Stopped() ? outcome : tidied).Changed(changed || outcome.changed);
}

} // namespace

// Reads the coefficients and right sides, writes each unknown as a quotient of two determinants,
// replaces the system with the three equations and only then tests the determinant for zero. The
// caller must have ordered the terms first, and the coefficients must be numbers.
RuleOutcome CramerThreeStep(SolverRecord &record, Node_Object *&system, const QString &names)
{
    StepContext *context = record.context;
    Data *problem = context->problem;
    Tree_Object *line = system->owner;
    double coefficients[9];
    Node_Object *rights[3];
    int row = 0;
    for (Node_Object *equation = system->firstChild; equation && row < 3;
         equation = equation->next, ++row) {
        // Position, not the letter, decides the column: 2x - y + 3z fills its row with 2, -1, 3. A
        // left side in another order would put coefficients under the wrong unknown.
        Node_Object *left = equation->firstChild;
        Node_Object *first = IsPlus(left) ? left->firstChild : left;
        Node_Object *second = IsPlus(left) && first ? first->next : nullptr;
        Node_Object *last = IsPlus(left) ? left->lastChild : nullptr;
        coefficients[3 * row] = TermCoefficient(first);
        coefficients[3 * row + 1] = second ? TermCoefficient(second) : 0.0;
        coefficients[3 * row + 2] = last && last != first ? TermCoefficient(last) : 0.0;
        // The right side is copied as a tree, so it need not be a single number. The copies belong
        // to this function and are freed on both ways out.
        rights[row] = DetachedCopy(equation->lastChild);
    }
    // With fewer than three equations only the first row entries of rights have been set, so only
    // those are freed. The system is left as it was.
    if (row < 3) {
        for (int i = 0; i < row; ++i)
            Node_Object::DeleteSubtree(rights[i]);
        return {};
    }

    const auto number = [&](int r, int c) { return NewSignedValue(line, coefficients[3 * r + c]); };
    Node_Object *determinant = SarrusTree(number, line);
    NormalizeTree(context, determinant);

    auto *solved = new Forest_Object(line, false);
    for (int column = 0; column < 3; ++column) {
        // The numerator is the same determinant with the unknown's column replaced by the right
        // sides: for the second name, column 1 holds them. Each use takes a fresh copy, since one
        // right side occurs in several products.
        Node_Object *numerator = SarrusTree(
            [&](int r, int c) { return c == column ? DetachedCopy(rights[r]) : number(r, c); },
            line);
        NormalizeTree(context, numerator);
        Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
        AppendChild(equation, new Literal_Object(NameAt(names, column), line, true));
        // The numerator passes into the fraction, but the determinant is copied, because all three
        // quotients and the zero test below need it.
        AppendChild(equation, NewFraction(numerator, DetachedCopy(determinant), line));
        AppendChild(solved, equation);
    }
    solved->stage = kSolveEachState;

    // The explanation reads rights and coefficients by reference, so the right sides are freed
    // only after this replacement.
    RewriteStep step(*context, system, "CramersRuleThree", kSystemLevel);
    system = step.Replace(system, solved, [&](Explanation &text) {
        ExplanationSystemEquations::CramersRuleThree(text, rights[0], rights[1], rights[2],
                                                     coefficients);
    });

    // The determinant is still a written sum, so it is simplified on a copy before it can be
    // compared with zero. Rows 1 2 3, 2 4 6 and 1 1 1 give 4 + 12 + 6 - 12 - 4 - 6 = 0.
    Node_Object *copy = DetachedCopy(determinant);
    bool simplified = false;
    context->RunUntilStable(copy, simplified, context->purpose);
    // The outcome counts as a change even when the determinant is zero, since the system has
    // already been replaced.
    RuleOutcome outcome = RuleOutcome::Went(true);
    if (IsZero(copy)) {
        // A zero determinant: the quotients stay written, and the message
        // says the rule gives no answer.
        outcome.message = kCramerZeroDeterminant;
        record.scope->result = SolveEnd::MethodCannotGoOn;
        problem->EnterCheck();
        // Overrides the stage set on the new system above, so that it does not go on to solving
        // each quotient.
        system->stage = kCramerDoneState;
    }
    Node_Object::DeleteSubtree(copy);
    Node_Object::DeleteSubtree(determinant);
    for (Node_Object *right : rights)
        Node_Object::DeleteSubtree(right);
    return outcome;
}

RuleOutcome CramersRule2(SolverRecord &record, Node_Object *&system, const QString &names)
{
    // Set before the first preparation, because the steps below share this record; it is not set
    // back here.
    record.cramerMode = true;
    bool changed = false;
    bool step = false;
    GroupTermsStep(record, system, step, names);
    changed = changed || step;
    const RuleOutcome tidied = TidyUntilStable(record, system, names);
    changed = changed || tidied.changed;
    // step is reused for each preparation and cleared in between, while changed gathers the
    // results, so that one idle step does not hide an earlier change.
    step = false;
    MatchTermOrderStep(record, system, step, names);
    changed = changed || step;
    step = false;
    // Runs after the terms are matched in order and directly before the rule, which takes the
    // system as these preparations leave it.
    CompleteLeftSidesStep(record, system, step, names);
    changed = changed || step;
    const RuleOutcome outcome = CramerTwoStep(record, system, names);
    return AfterTidying(tidied, outcome, changed);
}

RuleOutcome CramersRule3(SolverRecord &record, Node_Object *&system, const QString &names)
{
    record.threeEquations = true;
    record.cramerMode = true;
    bool changed = false;
    bool step = false;
    GroupTermsStep(record, system, step, names);
    changed = changed || step;
    const RuleOutcome tidied = TidyUntilStable(record, system, names);
    changed = changed || tidied.changed;
    step = false;
    // The ordering step works on its own copy of the names, as the caller's are const. The rule
    // below must get this copy: it pairs names with columns by position, so the names and the
    // terms have to follow the same order.
    QString ordered = names;
    VariableOrderStep(record, system, step, ordered);
    changed = changed || step;
    const RuleOutcome outcome = CramerThreeStep(record, system, ordered);
    // A message from the rule itself, such as the one for a zero determinant, takes precedence
    // over a refusal met while tidying.
    return AfterTidying(tidied, outcome, changed);
}
