// Step texts of the inequality solver: powers compared with zero, double-sided and absolute-value
// inequalities, systems.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationInequality.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/predicates/SolvedForm.h"

#include <memory>

namespace {

// Opens the centred block that nearly every text here is wrapped in. A builder that writes kCenter
// must see that kCenterEnd follows once. The system texts split that duty: SystemIntro opens the
// block and leaves it open, and whichever system or conflict builder started the chain appends
// kCenterEnd after its last sentence.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
// Non-breaking spaces are used because HTML collapses a run of ordinary spaces into one, which
// would lose the indent.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

using StepNodes::Picture;

// A line of no page content that owns the formula nodes a builder makes for
// its pictures, on the page and window of the line of near.
std::unique_ptr<Tree_Object> ScratchLine(const Node_Object *near)
{
    // Style and host are borrowed from near's line so that the pictures match the formulas around
    // them. When near is null or has no line, both are passed as null. The caller keeps the
    // returned pointer alive until it has deleted the nodes that name this line as their owner.
    const Tree_Object *source = near ? near->owner : nullptr;
    return std::make_unique<Tree_Object>(0, 0, source ? source->style : nullptr,
                                         source ? source->host : nullptr, nullptr);
}

// A deep copy of node (without its siblings) owned by line.
Node_Object *CopyInto(const Node_Object *node, Tree_Object *line)
{
    // The owner is set through the whole copied subtree, not just at its root, so no node of the
    // copy refers to the line of the original. The given tree is left untouched, and the caller
    // must delete the copy unless it is appended to a tree that gets deleted.
    Node_Object *copy = node->CloneSubtree();
    Node_Object::SetOwnerRecursive(line, copy);
    return copy;
}

// The relation node alone, with the same sign text and type code.
Node_Object *RelationLike(const Node_Object *relation, Tree_Object *line)
{
    // Copying without children leaves room for the caller to append new sides. With just one node
    // to hand over, a plain owner assignment is enough here, unlike in CopyInto.
    Node_Object *copy = relation->Clone(false);
    copy->owner = line;
    return copy;
}

// Adds child as the last one of parent. An empty parent has a null lastChild, so the child then
// becomes the first. The order of calls is therefore the order of the sides: the left side must be
// appended before the right one.
void Append(Node_Object *child, Node_Object *parent)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
}

// a R x R b with both sides of the inner relation present.
bool IsDoubleSided(const Node_Object *node)
{
    // The chain a R x R b is stored as an outer relation whose last child is the inner relation x
    // R b. The chain test comes first because lastChild is read straight after it. Callers rely on
    // the count of 2 when they take both the first and the last child of the inner relation.
    return IsChainedInequality(node) && node->lastChild->childCount == 2;
}

// The line "<p> picture </p>" for each relation of the system.
void ListRelations(Explanation &step, Node_Object *system)
{
    // A null system adds no lines, so the text simply goes on after its intro.
    if (!system)
        return;
    const QString line = QStringLiteral("<p> %1 </p>");
    // Walks the direct children of the system and gives each one its own picture and paragraph, in
    // the order in which they are stored. Text is appended, so anything that assigns step.html has
    // to run before this.
    for (Node_Object *relation = system->firstChild; relation; relation = relation->next)
        step.html += line.arg(step.AddNodeImage(relation));
}

// Passes null through, so calls can be nested to go down two levels without a check at each one. A
// missing system, an empty one or a relation with no sides all end as a null variable.
Node_Object *FirstChild(Node_Object *node)
{
    return node ? node->firstChild : nullptr;
}

// Opening and relation list of a system text; V of the conflicts is the
// variable of the system's first relation.
void SystemFrame(Explanation &step, Node_Object *variable, Node_Object *system)
{
    // The intro must come first: it assigns step.html and would wipe out a list written before it.
    // On return the centred block is still open.
    ExplanationInequality::SystemIntro(step, variable);
    ListRelations(step, system);
}

// The numeric value of a node with its sign taken into account, so that 3 and -3 count as
// different. The node is dereferenced at once and must not be null.
double SignedValue(Node_Object *node)
{
    return node->EvaluateSigned(QString(), 0.0);
}

// The opening every conflict text shares: the system listed under the
// intro, then the picture of the variable its sentence names.
QString ConflictFrame(Explanation &step, Node_Object *system)
{
    // The system's first relation is its first child, and the left side of that relation is taken
    // as the variable. For the system x < 2, x > 5 this gives the x of x < 2.
    Node_Object *variable = FirstChild(FirstChild(system));
    SystemFrame(step, variable, system);
    // The variable is pictured a second time, since the intro has already used one picture of it
    // and the conflict sentence needs its own. The caller appends that sentence and then
    // kCenterEnd.
    return Picture(step, variable);
}

} // namespace

// --- Powers compared with zero -------------------------------------------

void ExplanationInequality::EvenPowerAllReals(Explanation &step)
{
    // Fits a case such as x^4 >= 0: an even power is never below zero, so every real number
    // satisfies the relation.
    const QString real = step.AddFormulaImage(QStringLiteral("'real'"));
    step.html = kCenter +
                tr("<p>If we <a href = \"#EXPONENTIATE\">exponentiate</a> any number to an even "
                   "<a href = \"#EXPONENT\">exponent</a>,</p><p>we obtain a number that is "
                   "greater or equal to zero.</p><p>That is why the solution to the given "
                   "<a href = \"#INEQUALITY\">inequality</a></p><p>is the entire set of "
                   "<a href = \"#REAL\">real numbers</a> %1.</p>",
                   "NOTE: %1 represents the real numbers symbol.")
                    .arg(real) +
                kCenterEnd;
}

// Fits a case where the answer has to be shown, such as x^2 <= 0, which leaves just x = 0. The
// answer is the step's target itself, so the target must already hold the solved form when this is
// called.
void ExplanationInequality::EvenPowerSolution(Explanation &step)
{
    const QString answer = Picture(step, step.target);
    step.html = kCenter +
                tr("<p>If we <a href = \"#EXPONENTIATE\">exponentiate</a> any number to an even "
                   "<a href = \"#EXPONENT\">exponent</a>,</p><p>we obtain a number which is "
                   "greater or equal to zero.</p><p>That is why the solution to the given "
                   "<a href = \"#INEQUALITY\">inequality</a> is:</p><p>%1.</p>",
                   "NOTE: %1 is an expression.")
                    .arg(answer) +
                kCenterEnd;
}

// Fits a case such as x^2 > 0, which holds for every real number but the one that makes the power
// zero. The text ends with a picture of that excluded value.
void ExplanationInequality::EvenPowerNonZero(Explanation &step)
{
    // The excluded number is written with the problem's own variable.
    QString excluded;
    // Goes two levels down from the target, to the first child of its first child: in x^2 > 0 that
    // is the power and then its base. If either level is missing, the variable is null and the
    // formula keeps its default x.
    Node_Object *variable = FirstChild(FirstChild(step.target));
    Node_Object *formula = step.ParseFormula(QStringLiteral("x = 0"));
    if (formula && variable && formula->firstChild) {
        // A copy goes into the formula, since the original must stay in the target's tree. It is
        // given the formula's line as owner before it takes the place of the x, so t^2 > 0 yields
        // the picture t = 0.
        Node_Object *copy = variable->CloneSubtree();
        copy->owner = formula->owner;
        Node_Object::ReplaceBy(formula->firstChild, copy, true);
        excluded = step.AddNodeImage(formula);
    } else if (formula) {
        // With no variable to put in, the formula is pictured as parsed, x = 0. If parsing gave no
        // formula at all, excluded stays empty and the sentence has nothing in its last place.
        excluded = step.AddNodeImage(formula);
    }
    // The formula served just to make the picture. Its subtree, including the copied variable,
    // goes away here, after the picture has been taken.
    Node_Object::DeleteSubtree(formula);

    step.html =
        kCenter +
        tr("<p>If we <a href = \"#EXPONENTIATE\">exponentiate</a> any positive or negative "
           "number to an even <a href = \"#EXPONENT\">exponent</a>,</p> <p>we obtain a number "
           "which is greater than zero.</p><p>That is why the solution to the given "
           "<a href = \"#INEQUALITY\">inequality</a></p><p>is the entire set of negative and "
           "positive <a href = \"#REAL\">real numbers</a>.</p><p>In other words, the only "
           "number that does not belong</p><p>to the solution set of the given inequality "
           "is</p><p>%1.</p>",
           "NOTE: %1 is the expression 'x = 0'.")
            .arg(excluded) +
        kCenterEnd;
}

// Fits a case such as x^2 < 0, which no real number satisfies. The empty set sign is an HTML
// entity in the text, so this builder adds no picture to the step.
void ExplanationInequality::EvenPowerEmpty(Explanation &step)
{
    step.html = kCenter +
                tr("<p>If we <a href = \"#EXPONENTIATE\">exponentiate</a> any number to an even "
                   "<a href = \"#EXPONENT\">exponent</a>,</p><p>we obtain a number which is "
                   "greater or equal to zero.</p><p>That is why the solution to the given "
                   "<a href = \"#INEQUALITY\">inequality</a> is the empty set, %1.</p>",
                   "NOTE: %1 is the empty set symbol.")
                    .arg(QStringLiteral("&empty;")) +
                kCenterEnd;
}

// An odd power has the same sign as its base, so x^3 R 0 has the same solutions as x R 0. The
// shared opening states this rule, and the target's relation then picks the closing sentence: for
// x^3 < 0 it is the set of negative numbers.
void ExplanationInequality::OddPower(Explanation &step)
{
    step.html =
        kCenter + tr("<p>If we <a href = \"#EXPONENTIATE\">exponentiate</a> a positive number to "
                     "an odd <a href = \"#EXPONENT\">exponent</a>,</p><p>we obtain a positive "
                     "number;</p><p>if we exponentiate a negative number to an odd number,</p>"
                     "<p>we obtain a negative number.</p><p>Zero exponentiated to any exponent is "
                     "equal to zero.</p>");
    // A null target is mapped to NoType and falls into the default branch. There, as for a
    // relation of another type, the text stops after the general rule with no conclusion.
    switch (step.target ? step.target->type : NodeType::NoType) {
    case NodeType::GreaterThanOrEqual:
        step.html += tr("<p>That is why the solution to the given <a href = \"#INEQUALITY\">"
                        "inequality</a></p><p>is the set of <a href = \"#REAL\">real numbers</a>"
                        "<p><p>which are greater or equal to zero.</p>");
        break;
    case NodeType::GreaterThan:
        step.html += tr("<p>That is why the solution to the given <a href = \"#INEQUALITY\">"
                        "inequality</a></p><p>is the set of positive <a href = \"#REAL\">real "
                        "numbers</a>.</p>");
        break;
    case NodeType::LessThan:
        step.html += tr("<p>That is why the solution to the given <a href = \"#INEQUALITY\">"
                        "inequality</a></p><p>is the set of negative <a href = \"#REAL\">real "
                        "numbers</a>.</p>");
        break;
    case NodeType::LessThanOrEqual:
        step.html += tr("<p>That is why the solution to the given <a href = \"#INEQUALITY\">"
                        "inequality</a></p><p>is the set of <a href = \"#REAL\">real numbers</a>"
                        "</p><p>which are less or equal to zero.</p>");
        break;
    default:
        break;
    }
    // Written after the switch so that the centred block is closed on every branch, the default
    // one included.
    step.html += kCenterEnd;
}

// --- Double-sided inequalities ---------------------------------------------

void ExplanationInequality::SplitSimultaneous(Explanation &step, const QString &variable)
{
    step.html = kCenter +
                tr("<p>In order to solve these simultaneous <a href = \"#INEQUALITY\">"
                   "inequalities</a>,</p><p>we need to write them as two separate "
                   "inequalities,</p><p>and find the values of %1 that satisfy both of them.<p>",
                   "NOTE: %1 is the variable name.")
                    .arg(variable) +
                kCenterEnd;
}

void ExplanationInequality::ReducedToEquality(Explanation &step, Node_Object *given,
                                              Node_Object *equation)
{
    // For any other shape the step's text is left exactly as it was. The lines below depend on
    // this check, as they read the children of the inner relation without testing them.
    if (!IsDoubleSided(given))
        return;
    // The two conditions are the given inequality's own halves a R x and
    // x R b: both bounds are shown as the user wrote them.
    auto line = ScratchLine(given);
    // Traced on 3 <= x <= 3: the inner relation x <= 3 is copied whole as the right half. The left
    // half has no subtree of its own, so it is put together from the outer sign and copies of 3
    // and x, giving 3 <= x. The equation passed in is then x = 3.
    Node_Object *right = CopyInto(given->lastChild, line.get());
    Node_Object *left = RelationLike(given, line.get());
    Append(CopyInto(given->firstChild, line.get()), left);
    Append(CopyInto(given->lastChild->firstChild, line.get()), left);

    const QString variable = step.AddNodeImage(right->firstChild);
    const QString first = step.AddNodeImage(left);
    const QString second = step.AddNodeImage(right);
    const QString number = Picture(step, equation);
    // Both halves are deleted by hand once their pictures are taken, while the scratch line they
    // name as owner still exists. The variable's picture was also taken from the right half, so
    // this cannot move up.
    Node_Object::DeleteSubtree(left);
    Node_Object::DeleteSubtree(right);

    step.html = kCenter +
                tr("<p>Solving this inequality is equivalent to finding all values</p><p>of %1 "
                   "that simultaneously satisfy the inequalities:</p><p>%2 and %3.</p><p>The "
                   "only number satisfying both conditions is %4.</p><p>That is why the "
                   "inequality is reduced to an equality.</p>",
                   "NOTE: %1 is the variable name, %2, %3 are inequalities and %4 is a number.")
                    .arg(variable, first, second, number) +
                kCenterEnd;
}

void ExplanationInequality::DoubleSidedNoSolution(Explanation &step, Node_Object *given)
{
    // As in ReducedToEquality, another shape leaves the step's text unchanged, and the child
    // accesses below count on the check.
    if (!IsDoubleSided(given))
        return;
    Node_Object *a = given->firstChild;
    Node_Object *inner = given->lastChild;
    Node_Object *x = inner->firstChild;
    Node_Object *b = inner->lastChild;

    auto line = ScratchLine(given);
    // Just the left half has to be built, because a R x does not exist as a subtree of a R (x R
    // b). The inner relation already is the right half and is pictured in place. For 5 < x < 3 the
    // halves are 5 < x and x < 3, and the sentence asks for a number greater than 5 and smaller
    // than 3.
    Node_Object *left = RelationLike(given, line.get());
    Append(CopyInto(a, line.get()), left);
    Append(CopyInto(x, line.get()), left);

    const QString whole = step.AddNodeImage(given);
    const QString variable = step.AddNodeImage(x);
    const QString leftHalf = step.AddNodeImage(left);
    const QString rightHalf = step.AddNodeImage(inner);
    const QString variableAgain = step.AddNodeImage(x);
    const QString lower = step.AddNodeImage(a);
    const QString upper = step.AddNodeImage(b);
    Node_Object::DeleteSubtree(left);

    // All eight values go into a single arg call, which Qt fills in one pass. Text inside one
    // value that happens to look like a place marker is therefore not replaced by a later value,
    // as it could be with chained calls.
    step.html = kCenter +
                tr("<p>Solving the double-sided inequality</p><p>%1</p><p>is equivalent to "
                   "finding all the values of %2</p><p>that satisfy %3 and %4 at the same "
                   "time.</p><p>Since there is no number %5 that is</p><p>greater than %6 and "
                   "smaller than %7 at the same time,</p><p>then the given inequality has no "
                   "solution.</p><p>We use the symbol %8 to denote the empty set.</p>",
                   "NOTE: %1, %3 and %4, %2 and %5 are variable names, %6 and %7 are numbers.")
                    .arg(whole, variable, leftHalf, rightHalf, variableAgain, lower, upper,
                         QStringLiteral("<b>&#8709;</b>")) +
                kCenterEnd;
}

void ExplanationInequality::IntervalNotation(Explanation &step)
{
    step.html = kCenter +
                tr("<p>We have already found the solution to the <a href = \"#INEQUALITY\">"
                   "inequality</a>,</p> <p>but since we want to represent the solution</p><p>in "
                   "interval notation, we have changed it.</p>") +
                kCenterEnd;
}

namespace {

// Pictures for the two states of one sign, ready to be put into a sentence. Both stay empty when
// the relation did not come from a reversal.
struct SymbolPair
{
    QString now;
    QString before;
};

// The pictures of a reversed sign: the one written now and the one it
// replaced; none for a relation that was not reversed.
SymbolPair ReversedSymbols(Explanation &step, const Node_Object *relation, Tree_Object *line)
{
    QString now;
    QString before;
    // Expects the relation as it stands after reordering, so a reversed one now points to the
    // left: <= was >= before, and < was >. The other relation types, and a null relation, give an
    // empty pair.
    if (relation && relation->type == NodeType::LessThanOrEqual) {
        now = QString(QChar(0x2264));
        before = QString(QChar(0x2265));
    } else if (relation && relation->type == NodeType::LessThan) {
        now = QStringLiteral("<");
        before = QStringLiteral(">");
    } else {
        return {};
    }
    SymbolPair pair;
    // Each turn takes a sign text and the address of the field that receives its picture, so one
    // body fills both. The literal node is needed just for the picture and is deleted within the
    // same turn, before the scratch line goes away.
    for (const auto &[text, tag] : {std::pair<QString, QString *>{now, &pair.now},
                                    std::pair<QString, QString *>{before, &pair.before}}) {
        auto *symbol = new Literal_Object(text, line, false);
        *tag = step.AddNodeImage(symbol);
        Node_Object::DeleteSubtree(symbol);
    }
    return pair;
}

} // namespace

void ExplanationInequality::OrderDoubleSided(Explanation &step, Node_Object *inequality)
{
    auto line = ScratchLine(inequality);
    // The inequality is the reordered one. If 5 > x >= 1 has become 1 <= x < 5, the outer sign
    // gives <= for >=, and the inner sign gives < for >.
    const SymbolPair outer = ReversedSymbols(step, inequality, line.get());
    const SymbolPair inner =
        ReversedSymbols(step, inequality ? inequality->lastChild : nullptr, line.get());

    step.html = kCenter +
                tr("<p>When working with a double-sided <a href = \"#INEQUALITY\">inequality</a>,"
                   "</p><p>we write the numbers in the order 'smallest to largest'.</p><p>When "
                   "we switch the order of the numbers in this way, we also</p><p>change the "
                   "inequality symbols in order to preserve the relationship.</p>") +
                kCenterEnd;
    // The inner pair is named first because reordering swaps the places of the signs: in 5 > x >=
    // 1 the first sign, >, is now the inner one. This part follows the closed centred block and is
    // indented with kIndent instead.
    step.html += tr("<p>In our example,</p><p>%1 %2 symbol is replaced by %3 and</p><p>%4 %5 "
                    "symbol is replaced by %6.</p>",
                    "NOTE: %1 and %4 are empty spaces. %2, %3, %5 and %6 are inequality symbols "
                    "(<, >, etc.).")
                     .arg(kIndent, inner.before, inner.now, kIndent, outer.before, outer.now);
}

// --- Absolute-value inequalities --------------------------------------------

void ExplanationInequality::AbsoluteValueSplit(Explanation &step, Node_Object *split,
                                               Node_Object *a, Node_Object *b, int type)
{
    // One row per kind of inequality, as type codes with matching sign texts. Entry 0 is the sign
    // of |A| R B, entry 1 that of A R B, and entry 2 the mirrored sign used with -B. The two
    // arrays must be kept in step, because each relation node is built from both.
    struct Case
    {
        int types[3];
        const char *texts[3];
    };
    Case relations;
    QString interpretation;
    QString joining;
    // For > and >= the value lies outside the interval from -B to B, so the two parts are joined
    // with OR. For < and <= it lies inside, so both must hold and the word is AND. For example,
    // |x| <= 3 becomes x <= 3 AND x >= -3, while |x| > 3 becomes x > 3 OR x < -3.
    switch (type) {
    case NodeType::GreaterThanOrEqual:
        relations = {
            {NodeType::GreaterThanOrEqual, NodeType::GreaterThanOrEqual, NodeType::LessThanOrEqual},
            {">=", ">=", "<="}};
        interpretation =
            tr("%1 such that the value of %2 is either <br>greater than or equal to %3 or "
               "<br>smaller than or equal to %4",
               "NOTE: %1 and %2 are 'A', %3 is 'B' and %4 is '-B'.")
                .arg(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B"),
                     QStringLiteral("-B"));
        joining = tr("OR");
        break;
    case NodeType::LessThanOrEqual:
        relations = {
            {NodeType::LessThanOrEqual, NodeType::LessThanOrEqual, NodeType::GreaterThanOrEqual},
            {"<=", "<=", ">="}};
        interpretation =
            tr("%1 such that the value of %2 is found in the closed interval %3",
               "NOTE: %1 and %2 are 'A', %3 is '[-B,B]'.")
                .arg(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("[-B,B]"));
        joining = tr("AND");
        break;
    case NodeType::GreaterThan:
        relations = {{NodeType::GreaterThan, NodeType::GreaterThan, NodeType::LessThan},
                     {">", ">", "<"}};
        interpretation = tr("%1 such that the value of %2 is either <br>greater than %3 or "
                            "smaller than %4",
                            "NOTE: %1 and %2 are 'A', %3 is 'B' and %4 is '-B'.")
                             .arg(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B"),
                                  QStringLiteral("-B"));
        joining = tr("OR");
        break;
    case NodeType::LessThan:
        relations = {{NodeType::LessThan, NodeType::LessThan, NodeType::GreaterThan},
                     {"<", "<", ">"}};
        interpretation =
            tr("%1 such that the value of %2 is found in the open interval %3",
               "NOTE: %1 and %2 are 'A', %3 is '(-B,B)'.")
                .arg(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("(-B,B)"));
        joining = tr("AND");
        break;
    default:
        // Leaves before any node is allocated and before the step is changed, so another type code
        // has no effect.
        return;
    }

    auto line = ScratchLine(split ? split : a);
    Tree_Object *scratch = line.get();
    auto *letterA = new Literal_Object(QStringLiteral("A"), scratch, false);
    auto *letterB = new Literal_Object(QStringLiteral("B"), scratch, false);
    auto *bars = new Par_Object('|', '|', scratch);
    Node_Object *relation[3];
    for (int k = 0; k < 3; ++k)
        relation[k] =
            new Equation(QString::fromLatin1(relations.texts[k]), relations.types[k], scratch);

    // One pair of letters travels from formula to formula; each picture is
    // taken as soon as its formula is complete.
    Append(letterA, bars);
    // The first formula puts the letter inside the bars and the bars on the left side, giving |A|
    // R B. The bars stay in this relation when the letter is taken out again.
    Append(bars, relation[0]);
    Append(letterB, relation[0]);
    const QString given = step.AddNodeImage(relation[0]);

    // The letters must be detached before they are appended elsewhere, since a node can hang in
    // just one tree. They are used again, so they are unlinked here and not deleted.
    Node_Object::Unlink(letterA, false);
    Node_Object::Unlink(letterB, false);
    Append(letterA, relation[1]);
    Append(letterB, relation[1]);
    const QString same = step.AddNodeImage(relation[1]);

    Node_Object::Unlink(letterA, false);
    Node_Object::Unlink(letterB, false);
    // The sign is changed just before the third formula. Set any earlier, the minus would also
    // show up in a picture meant to contain plain B. With >= the three pictures read |A| >= B, A
    // >= B and A <= -B.
    letterB->sign = '-';
    Append(letterA, relation[2]);
    Append(letterB, relation[2]);
    const QString opposite = step.AddNodeImage(relation[2]);

    // Frees each node once: the first relation still holds the empty bars, the second has no
    // children left, and the third owns both letters. Deleting the letters separately would free
    // them twice.
    for (Node_Object *node : relation)
        Node_Object::DeleteSubtree(node);

    step.html = kCenter +
                tr("<p>An inequality of the form</p><p>%1</p><p>can be interpreted as:</p><p>%2"
                   "</p><p>and this statement is equivalent to these inequalities:</p><p>%3</p>"
                   "<p>%4</p><p>%5</p>")
                    .arg(given, QStringLiteral("<i>\"") + interpretation + QStringLiteral("\"</i>"),
                         same, joining, opposite) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), a, QStringLiteral("B"), b);
    step.html += tr("<p>and that is why we split the given</p><p>absolute value inequality into "
                    "the following inequalities:</p>");
    // The actual inequalities come last, one line for each child of split. A null split leaves the
    // text ending at the sentence before.
    ListRelations(step, split);
}

// --- Systems of inequalities -------------------------------------------------

void ExplanationInequality::SystemIntro(Explanation &step, Node_Object *variable)
{
    // Replaces whatever text the step had, so it has to be the first call of a system text. The
    // centred block it opens is closed by the caller.
    step.html = kCenter + tr("<p>Solving this system of inequalities</p><p>is equivalent to "
                             "finding all values of %1</p><p>that simultaneously satisfy the "
                             "inequalities:</p>",
                             "NOTE: %1 is an expression.")
                              .arg(Picture(step, variable));
}

void ExplanationInequality::SystemSingleNumber(Explanation &step, Node_Object *system,
                                               Node_Object *answer)
{
    // The variable is the left side of the answer: for x = 3 it is x. The system itself is used
    // just for the list.
    SystemFrame(step, FirstChild(answer), system);
    step.html += tr("<p>The only number satisfying</p><p>all conditions is %1.</p><p>That is "
                    "why the system is reduced to</p><p>such a simple equation.</p>",
                    "NOTE: %1 is a number.")
                     .arg(Picture(step, answer)) +
                 kCenterEnd;
}

void ExplanationInequality::SystemBetween(Explanation &step, Node_Object *system,
                                          Node_Object *answer, Node_Object *upper,
                                          Node_Object *lower)
{
    // The answer is a chain such as 1 < x < 5, so its first child is the bound 1 and not the
    // variable. The x sits one level further down, as the first child of the inner relation x < 5.
    Node_Object *variable = FirstChild(answer ? answer->lastChild : nullptr);
    SystemFrame(step, variable, system);
    const QString name = Picture(step, variable);
    // The sentence names the lower bound first, while the parameters come as upper, then lower.
    // With 1 < x < 5 it must read greater than 1 and less than 5.
    const QString from = Picture(step, lower);
    const QString to = Picture(step, upper);
    const QString result = Picture(step, answer);
    step.html += tr("<p>Since %1 must be greater than %2 and less than %3,</p><p>we can write "
                    "the given system</p><p>as one single inequality:</p><p>%4.</p>",
                    "NOTE: %1 is a variable name, %2 and %3 are numbers and %4 is an inequality.")
                     .arg(name, from, to, result) +
                 kCenterEnd;
}

// Used when one condition implies the rest: of x > 2 and x > 5, the answer x > 5 is enough, since
// a number above 5 is also above 2. The answer appears twice in the sentence and is pictured once
// for each place.
void ExplanationInequality::SystemSingleInequality(Explanation &step, Node_Object *system,
                                                   Node_Object *answer)
{
    SystemFrame(step, FirstChild(answer), system);
    const QString first = Picture(step, answer);
    const QString second = Picture(step, answer);
    step.html += tr("<p>Every number satisfying %1</p><p>also satisfies all the other "
                    "conditions.</p><p>Therefore, the system is reduced</p><p>to a single "
                    "inequality:</p><p>%2.</p>",
                    "NOTE: %1, %2 and %3 are inequalities.")
                     .arg(first, second) +
                 kCenterEnd;
}

void ExplanationInequality::ConflictLessGreater(Explanation &step, Node_Object *system,
                                                Node_Object *upper, Node_Object *lower)
{
    // Must run before any text is appended, because it restarts step.html with the intro and the
    // list. In the sentence, upper is the number the variable has to stay below and lower the one
    // it has to exceed, as with x < 2 and x > 5.
    const QString name = ConflictFrame(step, system);
    const QString less = Picture(step, upper);
    const QString greater = Picture(step, lower);
    step.html += tr("<p>These inequalities have conflicting requirements</p><p>and since, for "
                    "example, %1 can not be both</p><p>less than %2 and greater than %3,</p>"
                    "<p>the answer is the empty set.</p>",
                    "NOTE: %1 is a variable name, %2 is a number and %3 is an inequality.")
                     .arg(name, less, greater) +
                 kCenterEnd;
}

void ExplanationInequality::ConflictEqualEqual(Explanation &step, Node_Object *system,
                                               const QList<Node_Object *> &values)
{
    const QString name = ConflictFrame(step, system);
    Node_Object *first = values.isEmpty() ? nullptr : values.first();
    Node_Object *other = nullptr;
    // Looks for the first value that differs from the first one in the list, since two equal
    // values would not show a conflict. For 2, 2, 5 the sentence names 2 and 5. The values are
    // compared exactly as doubles, and null entries after the first are skipped.
    if (first) {
        const double value = SignedValue(first);
        for (Node_Object *candidate : values) {
            if (candidate && SignedValue(candidate) != value) {
                other = candidate;
                break;
            }
        }
    }
    const QString one = Picture(step, first);
    // If the list is empty or holds no differing value, other is still null here, so callers
    // should pass at least two different numbers.
    const QString two = Picture(step, other);
    step.html += tr("<p>These inequalities have conflicting requirements</p><p>and since, for "
                    "example, %1 can not be both</p><p>equal to %2 and equal to %3,</p><p>the "
                    "answer is the empty set.</p>",
                    "NOTE: %1 is a variable name, %2 and %3 are numbers.")
                     .arg(name, one, two) +
                 kCenterEnd;
}

void ExplanationInequality::ConflictLessEqual(Explanation &step, Node_Object *system,
                                              Node_Object *upper, Node_Object *equal)
{
    const QString name = ConflictFrame(step, system);
    // The two numbers are a bound the variable must stay below and a value it must equal. An
    // example is x < 2 with x = 5.
    const QString less = Picture(step, upper);
    const QString same = Picture(step, equal);
    step.html += tr("<p>These inequalities have conflicting requirements</p><p>and since, for "
                    "example, %1 can not be both</p><p>less than %2 and equal to %3,</p><p>the "
                    "answer is the empty set.</p>",
                    "NOTE: %1 is a variable name, %2 and %3 are numbers.")
                     .arg(name, less, same) +
                 kCenterEnd;
}

void ExplanationInequality::ConflictGreaterEqual(Explanation &step, Node_Object *system,
                                                 Node_Object *lower, Node_Object *equal)
{
    const QString name = ConflictFrame(step, system);
    // The mirror case of ConflictLessEqual: the bound now lies above the required value, as with x
    // > 5 and x = 2.
    const QString greater = Picture(step, lower);
    const QString same = Picture(step, equal);
    step.html += tr("<p>These inequalities have conflicting requirements</p><p>and since, for "
                    "example, %1 can not be both</p><p>greater than %2 and equal to %3,</p><p>"
                    "the answer is the empty set.</p>",
                    "NOTE: %1 is a variable name, %2 and %3 are numbers.")
                     .arg(name, greater, same) +
                 kCenterEnd;
}

void ExplanationInequality::ConflictGreaterLessEqual(Explanation &step, Node_Object *system,
                                                     Node_Object *upper, Node_Object *lower,
                                                     Node_Object *equal)
{
    const QString name = ConflictFrame(step, system);
    // The pictures follow the order of the sentence, lower bound first, and not that of the
    // parameters, where upper comes first. Since all three are nodes of the same type, a swap
    // would compile and show up just as a wrong statement.
    const QString greater = Picture(step, lower);
    const QString less = Picture(step, upper);
    const QString same = Picture(step, equal);
    step.html += tr("<p>These inequalities have conflicting requirements</p><p>and since, for "
                    "example, %1 can not be</p><p>greater than %2, less than %3 and equal to "
                    "%4,</p><p>the answer is the empty set.</p>",
                    "NOTE: %1 is a variable name, %2, %3 and %4 are numbers.")
                     .arg(name, greater, less, same) +
                 kCenterEnd;
}

void ExplanationInequality::EquationSolutionSet(Explanation &step)
{
    step.html = kCenter +
                tr("<p>This is the solution set</p><p>to the given <a href = "
                   "\"#EQUATION\">equation</a>.</p>") +
                kCenterEnd;
}

void ExplanationInequality::AbsoluteValueNoSolution(Explanation &step)
{
    // Appends its own complete centred block instead of assigning, so text already in the step
    // stays above it. Calling it twice would show the sentences twice.
    step.html += kCenter +
                 tr("<p>The <a href = \"#ABSOLUTE\">absolute value</a> of a number</p><p>is always "
                    "greater than or equal to zero.</p><p>Thus, no value of the variable satisfies "
                    "the equation.</p>") +
                 kCenterEnd;
}

void ExplanationInequality::AbsoluteValueAllReals(Explanation &step)
{
    // Fits a case such as |x| >= 0 or |x| > -2, which holds whatever x is. Like
    // AbsoluteValueNoSolution, it adds to the step's text and does not replace it.
    const QString reals = step.AddFormulaImage(QStringLiteral(" 'real' "));
    step.html +=
        kCenter +
        tr("<p>Since the <a href = \"#ABSOLUTE\">absolute value</a> of any number</p><p>is always "
           "greater than or equal to zero,</p><p>then the given <a href = "
           "\"#INEQUALITY\">inequality</a> holds for every real number.</p><p>In other words, the "
           "solution set is equal to</p><p>the set of real numbers, %1.</p>",
           "NOTE: %1 is the Reals symbol 'R'.")
            .arg(reals) +
        kCenterEnd;
}

void ExplanationInequality::TestPoints(Explanation &step, Node_Object *relation)
{
    // The relation's two sides as the equation whose solutions were found.
    Tree_Object *line = step.target ? step.target->owner : nullptr;
    // This temporary equation uses the target's own line instead of a scratch one. The sides are
    // copied, so a relation such as x^2 > 4 stays whole while x^2 = 4 is pictured. If the relation
    // or one of its sides is missing, the equation remains without sides.
    Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
    if (relation && relation->firstChild && relation->lastChild) {
        Append(CopyInto(relation->firstChild, line), equation);
        Append(CopyInto(relation->lastChild, line), equation);
    }
    step.html = kCenter + tr("<p>We have found both the solutions to %1</p><p>and the points where "
                             "the <a href = \"#EQUATION\">equation</a> is not defined.</p>",
                             "NOTE: %1 is an expression.")
                              .arg(step.AddNodeImage(equation));
    // The picture has already been put into the text, so the equation and its copied sides can go.
    Node_Object::DeleteSubtree(equation);
    // The target lists the candidate intervals: one more than the points
    // that cut the number line.
    const int points = step.target ? step.target->childCount - 1 : 0;
    if (points <= 1)
        step.html += tr("<p>This point determines %1 intervals on the number <a href = "
                        "\"#LINE\">line</a>.</p>",
                        "NOTE: %1 is '2'.")
                         .arg(2);
    else
        step.html +=
            tr("<p>These %n points determine %2 intervals on the number <a href = "
               "\"#LINE\">line</a>.</p>",
               "NOTE: %n is the number of points and %2 is the number of intervals (points + 1).",
               points)
                .arg(points + 1);
    step.html += tr("<p>We need to determine which of these intervals</p><p>form the solution set "
                    "of the given <a href = \"#INEQUALITY\">inequality</a>.</p>") +
                 kCenterEnd;
}

void ExplanationInequality::LineLeftOut(Explanation &step)
{
    step.html = kCenter +
                tr("<p>This line does not change the solution set</p><p>of the other lines, so it "
                   "is left out.</p>") +
                kCenterEnd;
}

void ExplanationInequality::SingleLine(Explanation &step)
{
    step.html = kCenter + tr("<p>Only one line is left,</p><p>so it is written on its own.</p>") +
                kCenterEnd;
}

void ExplanationInequality::InequalitySolutionSet(Explanation &step)
{
    step.html = kCenter +
                tr("<p>The following is the solution set</p><p>to the given <a href = "
                   "\"#INEQUALITY\">inequality</a>.</p>") +
                kCenterEnd;
}

// The name is put in as text, not as a picture, so the step gets no new formula image here.
void ExplanationInequality::SimultaneousSolution(Explanation &step, const QString &name)
{
    step.html = kCenter +
                tr("<p>In order to find the final solution</p><p>to the given system of "
                   "simultaneous <a href = \"#INEQUALITY\">inequalities</a>,</p><p>we need to "
                   "include all the values of %1 that satisfy both inequalities.</p>")
                    .arg(name) +
                kCenterEnd;
}

void ExplanationInequality::ValueDomain(Explanation &step, const QString &name, bool equation)
{
    // Each wording is a complete text of its own, so a translation can adapt the whole sentence to
    // its noun. Both keep the same %1, which is filled once after the choice. With 1/(x - 2) in
    // the given relation, for example, x = 2 is dropped from the solution.
    const QString text =
        equation
            ? tr("<p>A <a href = \"#FRACTION\">fraction</a> has a value only where its <a href = "
                 "\"#DENOMINATOR\">denominator</a> is not 0,</p><p>a logarithm only where its "
                 "argument is positive and its <a href = \"#BASE\">base</a> is positive and not "
                 "1,</p><p>and an even root only where its <a href = \"#RADICAND\">radicand</a> is "
                 "not negative.</p><p>The solution keeps only the values of %1</p><p>for which the "
                 "given <a href = \"#EQUATION\">equation</a> has a value.</p>")
            : tr("<p>A <a href = \"#FRACTION\">fraction</a> has a value only where its <a href = "
                 "\"#DENOMINATOR\">denominator</a> is not 0,</p><p>a logarithm only where its "
                 "argument is positive and its <a href = \"#BASE\">base</a> is positive and not "
                 "1,</p><p>and an even root only where its <a href = \"#RADICAND\">radicand</a> is "
                 "not negative.</p><p>The solution keeps only the values of %1</p><p>for which the "
                 "given <a href = \"#INEQUALITY\">inequality</a> has a value.</p>");
    step.html = kCenter + text.arg(name) + kCenterEnd;
}

// Narrower than ValueDomain, as it speaks of even roots alone and not of fractions or logarithms.
// With the square root of x - 3, for example, just the values x >= 3 are kept. A change to the
// shared sentences has to be made in both wordings.
void ExplanationInequality::RootDomain(Explanation &step, const QString &name, bool equation)
{
    const QString text =
        equation
            ? tr("<p>An even root has a real value only where its radicand is not "
                 "negative.</p><p>The solution keeps only the values of %1</p><p>for which every "
                 "even root of the given <a href = \"#EQUATION\">equation</a> is real.</p>")
            : tr("<p>An even root has a real value only where its radicand is not "
                 "negative.</p><p>The solution keeps only the values of %1</p><p>for which every "
                 "even root of the given <a href = \"#INEQUALITY\">inequality</a> is real.</p>");
    step.html = kCenter + text.arg(name) + kCenterEnd;
}
