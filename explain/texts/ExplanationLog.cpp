// Step texts of the logarithm rules and of the steps between exponential and logarithmic equations.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationLog.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/Par_Object.h"

#include <utility>
#include <vector>

namespace {

// Writes the HTML for logarithm rules and for the passage between exponential and logarithmic
// relations. A typical text builds scratch logarithms with MakeLog, hands them to IdentityPicture
// for a picture of the general rule, sets that into the translated sentence, and then names the
// parts of the step's own example under the letters of the rule. Those parts are read from the
// target by position, so the target must already have the shape the rule produces. Texts for
// rewriting an expression replace what the step holds, while those for solving an equation or
// inequality append to it.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

using StepNodes::FindLetter;
using StepNodes::Inside;

// The argument is the first child, which is a bracket in the logarithms MakeLog builds. Callers
// that need the expression within pass the result through Inside.
Node_Object *ArgumentOf(Node_Object *logarithm)
{
    return logarithm ? logarithm->firstChild : nullptr;
}

// The base is the last child, after the argument. MakeLog inserts its parts in the same order, and
// a change to one must be made in the other.
Node_Object *LogarithmBase(Node_Object *logarithm)
{
    return logarithm ? logarithm->lastChild : nullptr;
}

// Null in gives null out, so calls can be nested on a target that may be absent.
Node_Object *Child(Node_Object *node, bool last)
{
    if (!node)
        return nullptr;
    return last ? node->lastChild : node->firstChild;
}

using StepNodes::Picture;

// The logarithm of the argument formula, in brackets, to the base formula,
// owned by the target's line and linked into no tree.
Node_Object *MakeLog(Explanation &step, const QString &argument, const QString &base)
{
    // Without a target there is no line to own the nodes. IdentityPicture accepts the null and
    // leaves the letter standing in its skeleton.
    if (!step.target)
        return nullptr;
    Tree_Object *line = step.target->owner;
    auto *logarithm = new Log_Object(line);
    auto *bracket = new Par_Object(0, line, false);
    // The formula goes into the bracket, the bracket becomes the first child and the base follows
    // it. This order is what ArgumentOf and LogarithmBase rely on.
    Node_Object::InsertChildAfter(step.ParseFormula(argument), bracket, nullptr);
    Node_Object::InsertChildAfter(bracket, logarithm, nullptr);
    Node_Object::InsertChildAfter(step.ParseFormula(base), logarithm, bracket);
    return logarithm;
}

using Letters = std::vector<std::pair<QString, Node_Object *>>;

// The picture of an identity whose sides the formula syntax cannot write:
// each letter of the skeleton is replaced by its node, which takes the
// letter's place and sign. The scratch nodes are released afterwards.
QString IdentityPicture(Explanation &step, const QString &skeleton, const Letters &letters)
{
    // The nodes in the list are used up: they either join this formula and are deleted with it, or
    // are deleted in the loop. Pass only freshly built nodes, never part of the step's own tree.
    Node_Object *formula = step.ParseFormula(skeleton);
    for (const auto &[name, node] : letters) {
        // The search also sees nodes put in by earlier rounds, so a placeholder must not occur in
        // the inserted parts. That is why the skeletons use x, y and z while the identities use a,
        // b, c, n and T.
        Node_Object *letter = FindLetter(formula, name);
        if (letter && node)
            Node_Object::ReplaceBy(letter, node, true);
        else
            Node_Object::DeleteSubtree(node);
    }
    // The picture must be taken before the next line deletes the nodes it shows.
    const QString tag = Picture(step, formula);
    Node_Object::DeleteSubtree(formula);
    return tag;
}

// "and the common base is b = picture" after the listed values.
void AppendCommonBase(Explanation &step, Node_Object *base)
{
    step.html += ExplanationLog::tr("<p>%1 and the common base is %2</p>",
                                    "NOTE: %1 represents a white space and %2 represents a "
                                    "number.")
                     .arg(kIndent, QStringLiteral("b = ") + Picture(step, base));
}

// "In our example" with a, b and c of a^c = b read off the step's target,
// an exponent beside its logarithm.
void NameExponentialParts(Explanation &step)
{
    // The target is read as c R log_a(b), with the logarithm on the right. For 2^x = 8 it is x =
    // log_2(8), which gives a = 2, b = 8 and c = x.
    ExplanationGeneral::InOurExample(&step);
    Node_Object *logarithm = Child(step.target, true);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("a"), LogarithmBase(logarithm),
                                   QStringLiteral("b"), ArgumentOf(logarithm), QStringLiteral("c"),
                                   Child(step.target, false));
}

} // namespace

// The target is the finished sum. For log_2(5*7) it is log_2(5) + log_2(7), and the example lists
// T1 = 5, T2 = 7 and b = 2.
void ExplanationLog::ProductRule(Explanation &step)
{
    const QString identity = IdentityPicture(
        step, QStringLiteral("x = y + z"),
        {{QStringLiteral("x"), MakeLog(step, QStringLiteral("T_1*T_2"), QStringLiteral("b"))},
         {QStringLiteral("y"), MakeLog(step, QStringLiteral("T_1"), QStringLiteral("b"))},
         {QStringLiteral("z"), MakeLog(step, QStringLiteral("T_2"), QStringLiteral("b"))}});
    step.html = kCenter +
                tr("<p>We can rewrite the logarithm of a <a href = \"#PRODUCT\">product</a> "
                   "as</p><p>the sum of logarithms with the same base,</p><p>by using the "
                   "following property:</p><p>%1.</p>",
                   "NOTE: %1 represents the following identity "
                   "'lob_b(T1*T2)=log_b(T1)+log_b(T2)'")
                    .arg(identity) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    // With no target the text ends after the rule and the opening of the example, as there are no
    // terms to list.
    Node_Object *sum = step.target;
    if (!sum)
        return;
    // The identity shows two factors, but a sum of three or more terms is listed in full. k serves
    // both as the subscript and as a second bound that stops the walk after childCount terms.
    int k = 1;
    for (Node_Object *term = sum->firstChild; term && k <= sum->childCount; term = term->next, ++k)
        step.html += QStringLiteral("<p>%1 T<sub>%2</sub> = %3</p>")
                         .arg(kIndent, QString::number(k), Picture(step, ArgumentOf(term)));
    // The rule gives the terms one base, so reading it from the first is enough.
    AppendCommonBase(step, LogarithmBase(sum->firstChild));
}

// The target is a difference of two logarithms, with T1 taken from the first child and T2 from the
// last. log_2(5/7) becomes log_2(5) - log_2(7), so T1 = 5, T2 = 7 and b = 2.
void ExplanationLog::QuotientRule(Explanation &step)
{
    // The logarithm that replaces z takes over the sign z has in the skeleton, so MakeLog builds
    // both terms alike and the minus is kept.
    const QString identity = IdentityPicture(
        step, QStringLiteral("x = y-z"),
        {{QStringLiteral("x"), MakeLog(step, QStringLiteral("T_1/T_2"), QStringLiteral("b"))},
         {QStringLiteral("y"), MakeLog(step, QStringLiteral("T_1"), QStringLiteral("b"))},
         {QStringLiteral("z"), MakeLog(step, QStringLiteral("T_2"), QStringLiteral("b"))}});
    step.html = kCenter +
                tr("<p>We can rewrite the logarithm of a quotient as</p><p>the difference of two "
                   "logarithms with the same base,</p><p>by using the following property:</p>"
                   "<p>%1.</p>",
                   "NOTE: %1 represents the following identity "
                   "'lob_b(T1/T2)=log_b(T1)-log_b(T2)'")
                    .arg(identity) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    Node_Object *sum = step.target;
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("T<sub>1</sub>"),
                                   ArgumentOf(Child(sum, false)), QStringLiteral("T<sub>2</sub>"),
                                   ArgumentOf(Child(sum, true)), QStringLiteral("b"),
                                   LogarithmBase(Child(sum, false)));
}

// The target must be the product with the exponent first and the logarithm last. log_2(x^3)
// becomes 3*log_2(x), which reads as n = 3, a = x and b = 2.
void ExplanationLog::PowerRule(Explanation &step)
{
    const QString identity = IdentityPicture(
        step, QStringLiteral("x = y*z"),
        {{QStringLiteral("x"), MakeLog(step, QStringLiteral("a^n"), QStringLiteral("b"))},
         {QStringLiteral("y"), step.ParseFormula(QStringLiteral("n"))},
         {QStringLiteral("z"), MakeLog(step, QStringLiteral("a"), QStringLiteral("b"))}});
    step.html = kCenter +
                tr("<p>We can rewrite the logarithm of a power</p><p>by using the following "
                   "property:</p><p>%1.</p>",
                   "NOTE: %1 represents the following identity 'lob_b(a^n)=n*log_b(a)'")
                    .arg(identity) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    Node_Object *product = step.target;
    Node_Object *logarithm = Child(product, true);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("a"), ArgumentOf(logarithm),
                                   QStringLiteral("n"), Child(product, false), QStringLiteral("b"),
                                   LogarithmBase(logarithm));
}

// The reverse of PowerRule, with the sides of the identity exchanged. The target is now a single
// logarithm: 3*log_2(x) has become log_2(x^3).
void ExplanationLog::CoefficientToExponent(Explanation &step)
{
    const QString identity = IdentityPicture(
        step, QStringLiteral("y*z = x"),
        {{QStringLiteral("y"), step.ParseFormula(QStringLiteral("n"))},
         {QStringLiteral("z"), MakeLog(step, QStringLiteral("a"), QStringLiteral("b"))},
         {QStringLiteral("x"), MakeLog(step, QStringLiteral("a^n"), QStringLiteral("b"))}});
    step.html = kCenter +
                tr("<p>We can rewrite the <a href = \"#PRODUCT\">product</a></p><p>of a number "
                   "and a logarithm as a single logarithm</p><p>by using the following "
                   "property:</p><p>%1.</p>",
                   "NOTE: %1 represents the following identity 'n*log_b(a)=lob_b(a^n)'")
                    .arg(identity) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    // The power has to be taken out of the argument's bracket first, since a and n are its first
    // and last child. Reading the children of the bracket itself would not give them.
    Node_Object *power = Inside(ArgumentOf(step.target));
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("a"), Child(power, false),
                                   QStringLiteral("n"), Child(power, true), QStringLiteral("b"),
                                   LogarithmBase(step.target));
}

// The target holds only the value found, so the caller supplies the logarithm it came from. For
// log_2(8) the example reads A = 2, B = 8 and C = 3, because 2^3 = 8.
void ExplanationLog::Evaluate(Explanation &step, Node_Object *logarithm)
{
    step.html = kCenter +
                tr("<p>We evaluate the logarithmic function.</p><p>In other words, we substitute "
                   "%1 for %2,</p><p>in such a way that %3.</p>",
                   "NOTE: %1 represents the variable 'C', %2 represents the equation 'log_a(b)' "
                   "and %3 represents the equation 'a^c=b'")
                    .arg(QStringLiteral("C"), QStringLiteral("log <sub>a</sub> (b)"),
                         QStringLiteral("a <sup>c</sup> = b")) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), LogarithmBase(logarithm),
                                   QStringLiteral("B"), Inside(ArgumentOf(logarithm)),
                                   QStringLiteral("C"), step.target);
}

// No example follows, because the identity already covers the case. The target only supplies the
// line that owns the scratch logarithm.
void ExplanationLog::LogOfBase(Explanation &step)
{
    const QString identity = IdentityPicture(
        step, QStringLiteral("x = y"),
        {{QStringLiteral("x"), MakeLog(step, QStringLiteral("a"), QStringLiteral("a"))},
         {QStringLiteral("y"), step.ParseFormula(QStringLiteral("1"))}});
    // This equation has no logarithm, so the formula syntax can write it and it needs no skeleton.
    const QString power = step.AddFormulaImage(QStringLiteral("a^1 = a"));
    step.html = kCenter +
                tr("<p>If we apply the definition of logarithm,</p><p>we can see that</p><p>%1"
                   "</p><p>since</p><p>%2.</p><p>Notice that this is true for every positive "
                   "value of a.</p>",
                   "NOTE: %1 represents the equation 'log_a(a)=1' and %2 represents the equation "
                   "'a^1=a'")
                    .arg(identity, power) +
                kCenterEnd;
}

// The result no longer shows the base, so it is passed in. For 2^(log_2(5)) the target is 5 and
// base is 2, listed as b and a.
void ExplanationLog::PowerOfBase(Explanation &step, Node_Object *base)
{
    // Only the exponent is a placeholder. The a and b of the skeleton stay as they are and match
    // the letters inside the inserted logarithm.
    const QString identity = IdentityPicture(
        step, QStringLiteral("a^y = b"),
        {{QStringLiteral("y"), MakeLog(step, QStringLiteral("b"), QStringLiteral("a"))}});
    step.html = kCenter +
                tr("<p>Since the logarithm of b to the base a</p><p>is the exponent to which a "
                   "must be raised to give b,</p><p>the following identity holds:</p><p>%1.</p>",
                   "NOTE: %1 represents the identity 'a^(log_a(b))=b'")
                    .arg(identity) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("a"), base, QStringLiteral("b"),
                                   step.target);
}

// Prepares for the combining steps: in log_2(3) - log_2(5) + log_2(7), the terms with 3 and 7 form
// one group and the term with 5 the other. The target is not read.
void ExplanationLog::GroupBySign(Explanation &step)
{
    step.html = kCenter +
                tr("<p>We group the logarithms with the same base by their signs,</p><p>so that "
                   "the logarithms of each group can be combined</p><p>into a single "
                   "logarithm.</p>") +
                kCenterEnd;
}

namespace {

// The example of a combined logarithm: T_k for each part of the combined
// argument, then the common base of the new logarithm.
void CombinedExample(Explanation &step, Node_Object *argument)
{
    // The parts come from argument and the base from the target, which must be the new logarithm.
    // For log_2(3) + log_2(5) with the argument 3*5, the lines are T1 = 3, T2 = 5 and b = 2.
    ExplanationGeneral::InOurExample(&step);
    // A null argument only drops the T lines, and the base is still named.
    if (argument) {
        int k = 1;
        for (Node_Object *part = argument->firstChild; part && k <= argument->childCount;
             part = part->next, ++k)
            ExplanationGeneral::IsEqualTo(&step, QStringLiteral("T<sub>%1</sub>").arg(k), part);
    }
    AppendCommonBase(step, LogarithmBase(step.target));
}

} // namespace

// The reverse of ProductRule: the sum stands on the left of the skeleton because the step starts
// from it. argument is the product whose factors become T1, T2 and so on, and it may have more
// than the two shown in the identity.
void ExplanationLog::CombineSum(Explanation &step, Node_Object *argument)
{
    const QString identity = IdentityPicture(
        step, QStringLiteral("y + z = x"),
        {{QStringLiteral("y"), MakeLog(step, QStringLiteral("T_1"), QStringLiteral("b"))},
         {QStringLiteral("z"), MakeLog(step, QStringLiteral("T_2"), QStringLiteral("b"))},
         {QStringLiteral("x"), MakeLog(step, QStringLiteral("T_1*T_2"), QStringLiteral("b"))}});
    step.html = kCenter +
                tr("<p>We can rewrite the sum of logarithms</p><p>with same base, as a single "
                   "logarithm</p><p>by using the following property:</p><p>%1.</p>",
                   "NOTE: %1 represents the following equation "
                   "'log_b(T1)+log_b(T2)=lob_b(T1*T2)'.")
                    .arg(identity) +
                kCenterEnd;
    CombinedExample(step, argument);
}

// Here argument must have the numerator as its first child and the denominator as its second,
// since CombinedExample numbers the children in order and the identity reads T1/T2.
void ExplanationLog::CombineDifference(Explanation &step, Node_Object *argument)
{
    const QString identity = IdentityPicture(
        step, QStringLiteral("y-z = x"),
        {{QStringLiteral("y"), MakeLog(step, QStringLiteral("T_1"), QStringLiteral("b"))},
         {QStringLiteral("z"), MakeLog(step, QStringLiteral("T_2"), QStringLiteral("b"))},
         {QStringLiteral("x"), MakeLog(step, QStringLiteral("T_1/T_2"), QStringLiteral("b"))}});
    step.html = kCenter +
                tr("<p>We can rewrite the difference of two logarithms</p><p>with same base, as a "
                   "single logarithm</p><p>by using the following property:</p><p>%1.</p>",
                   "NOTE: %1 represents the following equation "
                   "'log_b(T1)-log_b(T2)=lob_b(T1/T2)'.")
                    .arg(identity) +
                kCenterEnd;
    CombinedExample(step, argument);
}

// The target is the equation already solved for the exponent, c = log_a(b), as
// NameExponentialParts expects. Text that was in the step stays in front of this one.
void ExplanationLog::ExponentialEquation(Explanation &step)
{
    const QString power = step.AddFormulaImage(QStringLiteral("a^c=b"));
    const QString identity = IdentityPicture(
        step, QStringLiteral("x = y"),
        {{QStringLiteral("x"), step.ParseFormula(QStringLiteral("c"))},
         {QStringLiteral("y"), MakeLog(step, QStringLiteral("b"), QStringLiteral("a"))}});
    step.html += kCenter +
                 tr("<p>In order to solve this <a href = \"EXPONENTIAL_EQUATION\">exponential "
                    "equation</a>,</p><p>we need to use that:</p><p>%1 is equivalent to %2.</p>",
                    "NOTE: %1 represents the equation 'a^c=b' and %2 represents the equation "
                    "'log_a(b)=c'.")
                     .arg(power, identity) +
                 kCenterEnd;
    NameExponentialParts(step);
}

// Covers equations such as 2^x = -4 or 2^x = 0, where the side without the power is not positive.
// Nothing is read from the target.
void ExplanationLog::ExponentialNoSolution(Explanation &step)
{
    step.html += kCenter +
                 tr("<p>A power of a positive <a href = \"#BASE\">base</a></p><p>is always "
                    "greater than zero.</p><p>Thus, no value of the variable satisfies the "
                    "equation.</p>") +
                 kCenterEnd;
}

// reversed stands for a base between 0 and 1, where taking the logarithm turns the sign round.
// (1/2)^x > 8 becomes x < -3, and x = -4 confirms it with 16 > 8. With base 2 the sign stays, and
// 2^x > 8 becomes x > 3.
void ExplanationLog::ExponentialInequality(Explanation &step, bool reversed)
{
    const QString power = step.AddFormulaImage(QStringLiteral("a^c>b"));
    // Only the sign of the second relation depends on reversed. The first picture shows a^c > b in
    // both cases, so the two sentences below differ in what they say is equivalent to it.
    const QString identity = IdentityPicture(
        step, reversed ? QStringLiteral("x < y") : QStringLiteral("x > y"),
        {{QStringLiteral("x"), step.ParseFormula(QStringLiteral("c"))},
         {QStringLiteral("y"), MakeLog(step, QStringLiteral("b"), QStringLiteral("a"))}});
    if (reversed)
        step.html += kCenter +
                     tr("<p>In order to solve this exponential <a href = \"#INEQUALITY\">"
                        "inequality</a>,</p><p>we take the logarithm to the <a href = \"#BASE\">"
                        "base</a> a of both sides.</p><p>For a base between 0 and 1 the "
                        "logarithm reverses the order:</p><p>%1 is equivalent to %2.</p>",
                        "NOTE: %1 represents the inequality 'a^c>b' and %2 represents the "
                        "inequality 'c<log_a(b)'.")
                         .arg(power, identity) +
                     kCenterEnd;
    else
        step.html += kCenter +
                     tr("<p>In order to solve this exponential <a href = \"#INEQUALITY\">"
                        "inequality</a>,</p><p>we take the logarithm to the <a href = \"#BASE\">"
                        "base</a> a of both sides.</p><p>For a base greater than 1 the "
                        "logarithm keeps the order:</p><p>%1 is equivalent to %2.</p>",
                        "NOTE: %1 represents the inequality 'a^c>b' and %2 represents the "
                        "inequality 'c>log_a(b)'.")
                         .arg(power, identity) +
                     kCenterEnd;
    // The parts are read by position and the relation sign is not consulted, so the same helper
    // serves equations and inequalities.
    NameExponentialParts(step);
}

// The caller decides which answer holds; this only words it. 2^x > -1 is true for every real x,
// whereas 2^x < -1 is true for none, and both follow from the power being positive.
void ExplanationLog::ExponentialInequalityAnswered(Explanation &step, bool allReals)
{
    if (allReals)
        step.html += kCenter +
                     tr("<p>A power of a positive <a href = \"#BASE\">base</a></p><p>is always "
                        "greater than zero.</p><p>Thus, every <a href = \"#REAL\">real "
                        "number</a> satisfies the <a href = \"#INEQUALITY\">inequality</a>.</p>") +
                     kCenterEnd;
    else
        step.html += kCenter +
                     tr("<p>A power of a positive <a href = \"#BASE\">base</a></p><p>is always "
                        "greater than zero.</p><p>Thus, no value of the variable satisfies the "
                        "<a href = \"#INEQUALITY\">inequality</a>.</p>") +
                     kCenterEnd;
}

// The target is the exponential form a^c = b, the opposite of what NameExponentialParts reads, so
// the parts are picked out here. log_2(x) = 3 becomes 2^3 = x.
void ExplanationLog::LogarithmicEquation(Explanation &step)
{
    const QString identity = IdentityPicture(
        step, QStringLiteral("x = y"),
        {{QStringLiteral("x"), MakeLog(step, QStringLiteral("b"), QStringLiteral("a"))},
         {QStringLiteral("y"), step.ParseFormula(QStringLiteral("c"))}});
    const QString power = step.AddFormulaImage(QStringLiteral("a^c=b"));
    step.html += kCenter +
                 tr("<p>In order to solve this logarithmic <a href = \"EQUATION\">equation</a>,"
                    "</p> <p>we need to use that:</p><p>%1 is equivalent to %2.</p>",
                    "NOTE: %1 represents the equation 'log_a(b)=c' and %2 represents the equation "
                    "'a^c=b'.")
                     .arg(identity, power) +
                 kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    // The power is the left side, with a as its first child and c as its last, and b is the whole
    // right side. In the example that gives a = 2, c = 3 and b = x.
    Node_Object *exponential = Child(step.target, false);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("a"), Child(exponential, false),
                                   QStringLiteral("b"), Child(step.target, true),
                                   QStringLiteral("c"), Child(exponential, true));
}

// Moves the exponent of the base into the argument as its inverse, so that logarithms to different
// powers of b share the base b. log_4(9) becomes log_2(9^(1/2)), which is log_2(3). The rule needs
// n other than 0, and no parts of the step's own logarithms are listed.
void ExplanationLog::LogsToOneBase(Explanation &step)
{
    const QString identity = IdentityPicture(
        step, QStringLiteral("x = y"),
        {{QStringLiteral("x"), MakeLog(step, QStringLiteral("a"), QStringLiteral("b^n"))},
         {QStringLiteral("y"), MakeLog(step, QStringLiteral("a^(1/n)"), QStringLiteral("b"))}});
    step.html = kCenter +
                tr("<p>The bases of these logarithms are powers of one number.</p><p>We write "
                   "each logarithm to that base</p><p>by using the following property:</p>"
                   "<p>%1.</p>",
                   "NOTE: %1 represents the following identity 'log_(b^n)(a)=log_b(a^(1/n))'")
                    .arg(identity) +
                kCenterEnd;
}
