// Step texts of polynomial factoring: prime factors, the greatest common factor, factoring by
// grouping, quadratic trinomials, powers and completing the square.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationFactorize.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/ShortTexts.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QStringList>

namespace {

// Appends one line of the example: how often prime goes into value.
void AppendTimesLine(QString &out, int times, const QString &prime, const QString &value)
{
    // The translators' note stands as a literal in each call: lupdate reads
    // only literals, and a text whose note it could not read was left out of
    // the translation files.
    const QString space = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    // Counts one to nine each have a whole sentence of their own, so a translator can word "once"
    // or "twice" freely. The switch picks the sentence, and the shared call at the end fills in
    // the same three arguments for whichever was picked.
    QString text;
    switch (times) {
    case 1:
        text = ExplanationFactorize::tr(
            "<p>%1 Prime number %2 goes into %3 once.</p>",
            "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
            "expressions.");
        break;
    case 2:
        text = ExplanationFactorize::tr(
            "<p>%1 Prime number %2 goes into %3 twice.</p>",
            "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
            "expressions.");
        break;
    case 3:
        text = ExplanationFactorize::tr(
            "<p>%1 Prime number %2 goes into %3 three times.</p>",
            "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
            "expressions.");
        break;
    case 4:
        text = ExplanationFactorize::tr(
            "<p>%1 Prime number %2 goes into %3 four times.</p>",
            "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
            "expressions.");
        break;
    case 5:
        text = ExplanationFactorize::tr(
            "<p>%1 Prime number %2 goes into %3 five times.</p>",
            "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
            "expressions.");
        break;
    case 6:
        text = ExplanationFactorize::tr(
            "<p>%1 Prime number %2 goes into %3 six times.</p>",
            "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
            "expressions.");
        break;
    case 7:
        text = ExplanationFactorize::tr(
            "<p>%1 Prime number %2 goes into %3 seven times.</p>",
            "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
            "expressions.");
        break;
    case 8:
        text = ExplanationFactorize::tr(
            "<p>%1 Prime number %2 goes into %3 eight times.</p>",
            "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
            "expressions.");
        break;
    case 9:
        text = ExplanationFactorize::tr(
            "<p>%1 Prime number %2 goes into %3 nine times.</p>",
            "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
            "expressions.");
        break;
    // Ten or more falls through to here and the count is written in digits: for 1024 the prime 2
    // goes in 10 times, so %4 becomes "10".
    default:
        ExplanationGeneral::AppendArgs(
            out,
            ExplanationFactorize::tr(
                "<p>%1 Prime number %2 goes into %3 %4 times.</p>",
                "NOTE: %1 is just an empty space, please do not remove it. %2 and %3 are number "
                "expressions and %4 is a number counting the times that %2 goes into %3."),
            {space, prime, value, QString::number(times)});
        // This sentence has a fourth argument and has already been appended. Going on would append
        // the still empty text as well.
        return;
    }
    // The order of the list is the numbering of the placeholders: the space is %1, the prime %2
    // and the divided number %3. A translation may move them about but must keep these meanings.
    ExplanationGeneral::AppendArgs(out, text, {space, prime, value});
}

} // namespace

// Equal primes must stand next to each other in the list, since each run of equal entries becomes
// one line of the example. For 12 the list {2, 2, 3} gives "2 goes into 12 twice" and "3 goes into
// 12 once"; {2, 3, 2} would give two separate lines for 2.
void ExplanationFactorize::PrimeFactorization(Explanation &step,
                                              const std::vector<std::uint64_t> &primes,
                                              std::uint64_t value)
{
    // A line for each prime follows.
    size_t groups = 0;
    // Counts the runs of equal primes: an entry counts when it is the first or differs from the
    // one before it. {2, 2, 3} counts at indexes 0 and 2, so there are two groups.
    for (size_t i = 0; i < primes.size(); ++i)
        groups += i == 0 || primes[i] != primes[i - 1];
    // The number passed grows by 128 for each example line to come: two groups give 640 + 256 =
    // 896. If the line texts become much longer, this figure should follow.
    QString &html = ExplanationGeneral::NewText(&step, int(640 + 128 * groups));
    html += QLatin1String("<center>");
    // The sample sequence goes in as an argument, which keeps its digits and dots out of the
    // translated sentence.
    ExplanationGeneral::AppendArg(
        html,
        tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> an <a href = "
           "\"#INTEGER\">integer</a>,</p><p>we divide it repeatedly</p><p>by the "
           "ascending sequence of <a href = \"#PRIME\">prime</a> numbers %1</p><p>for as "
           "long as it remains the <a href = \"#DIVIDEND\">dividend</a>.</p><p>The number "
           "of times each prime goes into the integer</p><p>becomes the <a href = "
           "\"#EXPONENT\">exponent</a> of that prime.</p>",
           "NOTE: %1 is a sequence of numbers like '(1, 3, 5, ...)'"),
        QStringLiteral("(2, 3, 5...)"));
    html += QLatin1String("</center>");
    // Without primes there is nothing to show for this number, so the text ends after the general
    // rule, with its centring element already closed.
    if (primes.empty())
        return;
    ExplanationGeneral::InOurExample(&step);
    // The picture of the divided number is made once, before the loop, and its text is reused in
    // each line. Making it inside the loop would add a picture of the same number for each prime.
    const QString valueImage = step.AddFormulaImage(WholeNumberText(value));
    // The loop has no increment of its own: the last statement of the body moves on to the start
    // of the next run.
    for (size_t i = 0; i < primes.size();) {
        size_t end = i;
        // The bound is tested before the element is read, so a run that reaches the end of the
        // list stops there. As the first comparison is of an entry with itself, end moves at least
        // one past i and the count passed on is at least 1.
        while (end < primes.size() && primes[end] == primes[i])
            ++end;
        AppendTimesLine(step.html, static_cast<int>(end - i),
                        step.AddFormulaImage(WholeNumberText(primes[i])), valueImage);
        i = end;
    }
}

// The target must already be the factored product, with the quotient as its last factor; what
// stands before it is taken as the GCF. The GCF is cut out of a copy, so the step's own tree keeps
// its last factor.
void ExplanationFactorize::FactorOutGCF(Explanation &step)
{
    step.highlightMinus = true;
    QString gcf;
    Node_Object *product = step.target;
    // A product needs at least two factors to hold both a GCF and a quotient. Otherwise the name
    // stays empty and the sentence is written with nothing in place of %1.
    if (product && product->childCount >= 2) {
        Node_Object *copy = product->CloneSubtree();
        if (copy) {
            // The copy is made to stand alone before it is changed, so that unlinking and deleting
            // in it cannot reach the neighbours or the parent of the original.
            copy->parent = copy->next = copy->previous = nullptr;
            Node_Object::Unlink(copy->lastChild, true);
            // With one factor left, that factor is shown instead of a product with a single child.
            // 3*(x + 2) leaves 3, which is shown by itself; 3*x*(y + 2) leaves 3*x, which is shown
            // as a product.
            Node_Object *shown = copy->childCount == 1 ? copy->firstChild : copy;
            gcf = step.AddNodeImage(shown);
            // The shown node may lie inside the copy, so the copy is deleted after its picture has
            // been made.
            Node_Object::DeleteSubtree(copy);
        }
    }
    step.html = QStringLiteral("<center>") +
                tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> the <a href = "
                   "\"#GREATEST_COMMON_FACTOR\">GCF</a> (Greatest Common Factor).</p><p>The "
                   "resulting <a href = \"#TERM\">term</a> is a <a href = \"#PRODUCT\">product</a> "
                   "of the GCF</p><p>and the <a href = \"#EXPRESSION\">expression</a> divided by "
                   "the GCF.</p><p>In our example, the GCF is equal to %1.</p>")
                    .arg(gcf) +
                QStringLiteral("</center>");
}

// The target is expected to be the product left after factoring, with the coefficient first: for
// 3*(x^2 + 2*x) and the variable "x" the text names x^2, 1, 3 and x. The variable comes as formula
// text, because its square is built by adding "^2" to it.
void ExplanationFactorize::CompleteSquareCoefficient(Explanation &step, const QString &variable)
{
    Node_Object *product = step.target;
    const QString square = step.AddFormulaImage(variable + QStringLiteral("^2"));
    // A target that is missing or has no children gives an empty text here, and the sentence is
    // still written.
    const QString coefficient =
        product && product->firstChild ? step.AddNodeImage(product->firstChild) : QString();
    const QString name = step.AddFormulaImage(variable);
    // All four values go into one arg call, which replaces the placeholders in a single pass.
    // Chained calls would search the inserted picture texts again for placeholders.
    step.html = QStringLiteral("<center>") +
                tr("<p>In order to rewrite this <a href = \"#EXPRESSION\">expression</a> as a "
                   "complete square,</p><p>we need to make the <a href = "
                   "\"#COEFFICIENT\">coefficient</a> of %1</p><p>be equal to %2, by <a href = "
                   "\"#FACTOR_VERB\">factoring</a> out the actual coefficient.</p><p>In our "
                   "example, coefficient %3 was factored from the expression</p><p>containing %4 "
                   "<a href = \"#TERM\">terms</a>.</p>",
                   "NOTE: %1 is an expression, %2 is '1', %3 is a sub-expression of %1, and %4 is "
                   "another expression.")
                    .arg(square, QStringLiteral("1"), coefficient, name) +
                QStringLiteral("</center>");
}

namespace {

// Opens and closes the centring element, so what is passed must be the whole block. Texts that go
// on adding to an open element write the tags by hand.
QString Centred(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// The node standing as the base of a square: through a bracket.
Node_Object *ContentOf(Node_Object *node)
{
    // Looks through one bracket and no more: (x + 1) gives the sum, ((x)) gives (x). Null stays
    // null and an empty bracket is returned as it is, so callers can pass a child pointer without
    // testing it first.
    return node && node->type == NodeType::Parenthesis && node->firstChild ? node->firstChild
                                                                           : node;
}

} // namespace

// The blocks are added to whatever the step text already holds. With neither flag set nothing is
// added; with both set the reordering comes first and the change of sign follows as a second
// block.
void ExplanationFactorize::ArrangeTrinomial(Explanation &step, bool reordered, bool inverted)
{
    step.highlightMinus = true;
    if (reordered) {
        step.html += Centred(tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> a <a href = "
                                "\"#TRINOMIAL\">trinomial</a>,</p><p>we need to arrange its <a "
                                "href = \"#TERM\">terms</a></p><p>so that <a href = "
                                "\"#DEGREE\">degrees</a> are in descending order.</p>"));
        // The links for "term" and "trinomial" already stand in the block just written, so this
        // shorter note leaves them out. The branch below stands alone and has to introduce the
        // words itself.
        if (inverted)
            step.html += Centred(tr("<p>Notice that the leading term has been made "
                                    "positive</p><p>by inverting the trinomial's sign.</p>"));
    } else if (inverted) {
        step.html += Centred(tr("<p>The leading <a href = \"#TERM\">term</a> has been made "
                                "positive</p><p>by inverting the <a ref = \"#TRINOMIAL\">"
                                "trinomial's</a> sign.</p>"));
    }
}

// The target is the trinomial after the square was made explicit, so its first term already has
// the form X^2 or A*X^2. For (2*x)^2 + 5*(2*x) + 6 the example line reads X = 2*x.
void ExplanationFactorize::MakeSquareExplicit(Explanation &step)
{
    const QString formula = step.AddFormulaImage(QStringLiteral("A*X^2 + B*X + C"));
    step.html = Centred(tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> a <a href = "
                           "\"#QUADRATIC\">quadratic</a> <a href = \"#TRINOMIAL\">trinomial</a>"
                           "</p><p>of the following form:</p><p>%1,</p><p>we first have to make "
                           "the <a href = \"#SQUARE\">square</a></p><p>in the first <a href = "
                           "\"#TERM\">term</a> <a href = \"#EXPLICIT_POWER\">explicit</a>.</p>",
                           "NOTE: %1 is an expression.")
                            .arg(formula));
    Node_Object *trinomial = step.target;
    Node_Object *square = trinomial ? trinomial->firstChild : nullptr;
    // In A*X^2 the power is the last factor of the first term, after the coefficient. Without a
    // product the first term is taken to be the square itself.
    if (square && square->type == NodeType::Multiply)
        square = square->lastChild;
    // The first child of a power is its base, and the bracket round it is dropped so that X is
    // shown as 2*x and not as (2*x). The node's type is not tested here, so the form of the first
    // term is up to the caller.
    Node_Object *root = square ? ContentOf(square->firstChild) : nullptr;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo(&step, QStringLiteral("X"), root);
}

// The middle term and its two parts come from the caller, since after the split the old middle
// term no longer stands in the sum. For x^2 + 5*x + 6 they are 5*x, 2*x and 3*x.
void ExplanationFactorize::SplitMiddleTerm(Explanation &step, Node_Object *middle,
                                           Node_Object *first, Node_Object *second)
{
    // The pictures are numbered as they are made: one after the other.
    const QString middleImage = step.AddNodeImage(middle);
    // Each picture gets a statement of its own because C++ does not fix the order in which the
    // arguments of one call are evaluated. Made inside the arg call below, the three could be
    // numbered in a different order.
    const QString firstImage = step.AddNodeImage(first);
    const QString secondImage = step.AddNodeImage(second);
    step.html = Centred(tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                           "\"#TRINOMIAL\">trinomial</a> by grouping.</p><p>The first step in "
                           "this process</p><p>consists of splitting the middle <a href = "
                           "\"#TERM\">term</a> into two terms.</p><p>In our example, %1 has "
                           "been split into %2 and %3.</p><p>Notice that now, there is a common "
                           "<a href = \"#FACTOR_NOUN\">factor</a></p><p>between the first two "
                           "and the last two terms.</p>",
                           "NOTE: %1 is an expression and %2 and %3 are part of this expression.")
                            .arg(middleImage, firstImage, secondImage));
}

// Expects a sum whose first and last terms are powers with the same exponent. The exponent is read
// from the first term alone, and the sign of the last term tells a difference from a sum: x^3 +
// -2^3 gives the difference of cubes with A = x and B = 2.
void ExplanationFactorize::DifferenceOfPowers(Explanation &step, Node_Object *copy)
{
    step.highlightMinus = true;
    Node_Object *first = copy ? copy->firstChild : nullptr;
    Node_Object *last = copy ? copy->lastChild : nullptr;
    Node_Object *exponent = first ? first->lastChild : nullptr;
    // Without a numeric exponent no rule can be chosen, so the step text is left as it was.
    if (!exponent || exponent->type != NodeType::Value || !last)
        return;
    // The sign of a node is kept apart from its value, so it is multiplied back in here. The cast
    // drops a fractional part, so the exponent is expected to be whole.
    const int n = static_cast<int>((exponent->sign == '-' ? -1.0 : 1.0) * ValueOf(exponent));
    const bool difference = last->sign == '-';
    // The translators' note stands as a literal in each call: lupdate reads
    // only literals.
    QString formula;
    QString sentence;
    // The sign of the last term is not looked at for squares, as a plain sum of two squares has no
    // such rule. The caller must therefore pass a difference when the exponent is 2.
    if (n == 2) {
        formula = QStringLiteral("A^2 + -B^2 = (A + -B)*(A + B)");
        sentence = tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                      "\"#EXPRESSION\">expression</a></p><p>by applying the difference of two "
                      "<a href = \"#SQUARE\">squares</a> rule:</p><p>%1.</p>",
                      "NOTE: %1 is an equation.");
    } else if (n == 3 && difference) {
        // In these formula texts a subtraction is written as adding a negative term, "A^3 + -B^3",
        // which matches the trees, where the minus is the sign of the term and not an operator
        // between terms.
        formula = QStringLiteral("A^3 + -B^3 = (A + -B)*(A^2 + A*B + B^2)");
        sentence = tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                      "\"#EXPRESSION\">expression</a></p><p>by applying the difference of two "
                      "<a href = \"#CUBE\">cubes</a> rule:</p><p>%1.</p>",
                      "NOTE: %1 is an equation.");
    } else if (n == 3) {
        // Exponent 3 with a last term that is not negative. This test must stay behind the one for
        // the difference of cubes, as it checks the exponent alone.
        formula = QStringLiteral("A^3 + B^3 = (A + B)*(A^2 + -A*B + B^2)");
        sentence = tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                      "\"#EXPRESSION\">expression</a></p><p>by applying the sum of two <a "
                      "href = \"#CUBE\">cubes</a> rule:</p><p>%1.</p>",
                      "NOTE: %1 is an equation.");
    } else if (difference) {
        // For other exponents the rule is written with a general N, and the quoted dots stand for
        // the terms left out. For N = 4 the second factor is A^3 + A^2*B + A*B^2 + B^3.
        formula = QStringLiteral("A^N + -B^N = (A + -B)*( A^(N-1) + A^(N-2)*B + "
                                 "'...'*'...'*'...' + A*B^(N-2) + B^(N-1))");
        sentence = tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                      "\"#EXPRESSION\">expression</a></p><p>by applying the difference of two "
                      "<a href = \"#POWER\">powers</a> rule:</p><p>%1.</p>",
                      "NOTE: %1 is an equation.");
    } else {
        // The signs in the second factor alternate and end on a plus, which holds for odd N: for N
        // = 5 it is A^4 - A^3*B + A^2*B^2 - A*B^3 + B^4.
        formula = QStringLiteral("A^N + B^N = (A + B)*( A^(N-1) + -A^(N-2)*B + "
                                 "'...'*'...'*'...' + -A*B^(N-2) + B^(N-1))");
        sentence = tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                      "\"#EXPRESSION\">expression</a></p><p>by applying the sum of two <a "
                      "href = \"#POWER\">powers</a> rule:</p><p>%1.</p>",
                      "NOTE: %1 is an equation.");
    }
    const QString picture = step.AddFormulaImage(formula);
    // The example lines follow.
    QString &html = ExplanationGeneral::NewText(&step);
    html += QLatin1String("<center>");
    // The sentence was translated in its branch above but its placeholder is filled here, so each
    // branch must leave exactly one %1 for the picture of the rule.
    ExplanationGeneral::AppendArg(html, sentence, picture);
    html += QLatin1String("</center>");
    ExplanationGeneral::InOurExample(&step);
    // The rules for squares and cubes have their exponent written out, so there is no N to explain
    // and two example lines are enough.
    if (n == 2 || n == 3) {
        ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), first->firstChild,
                                       QStringLiteral("B"), last->firstChild);
        return;
    }
    // The line for N needs a node and not a number, so a small tree is parsed for it. It belongs
    // to this method and is deleted once the lines are written, while the nodes for A and B stay
    // with the tree of the caller.
    Node_Object *degree = step.ParseFormula(QString::number(n));
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), first->firstChild,
                                   QStringLiteral("B"), last->firstChild, QStringLiteral("N"),
                                   degree);
    Node_Object::DeleteSubtree(degree);
}

namespace {

// The opening that the four rearrangement texts share, with its ending.
QString RearrangeText(const QString &ending)
{
    // The opening stops in the middle of a sentence, at "rearranging terms", and the ending passed
    // in must carry it on with "so that". Both are translated apart and then centred as one block,
    // so a change of wording here has to fit every ending in use.
    return Centred(ExplanationFactorize::tr(
                       "<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                       "\"#POLYNOMIAL\">polynomial</a> by grouping.</p><p>The first step in this "
                       "process</p><p>consists of rearranging <a href = \"#TERM\">terms</a></p>") +
                   ending);
}

// The square of the binomial of the first three terms: the sum inside the
// bracketed base of the first term (of its last factor for a product).
Node_Object *SquaredBinomial(Node_Object *sum)
{
    // For (x + 3)^2 + -y^2 the first term is the power, its base is a bracket, and the sum x + 3
    // is returned. For 2*(x + 3)^2 + -y^2 the first term is a product and its last factor is taken
    // before that.
    Node_Object *term = sum ? sum->firstChild : nullptr;
    if (term && term->type == NodeType::Multiply)
        term = term->lastChild;
    Node_Object *base =
        term && term->type == NodeType::Power ? ContentOf(term->firstChild) : nullptr;
    // A base that is not a sum gives null, as with x^2 + -y^2, and tells the caller to leave out
    // the lines for A and B.
    return base && base->type == NodeType::Plus ? base : nullptr;
}

// "In order to factor this polynomial, we need to rewrite it as a
// difference of two squares." opening both difference-of-squares texts.
QString DifferenceOfSquaresOpening()
{
    // Returned without the centring element, so that each caller can join its own first step to it
    // and centre the two as one block.
    return ExplanationFactorize::tr(
        "<p>In order to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
        "\"#POLYNOMIAL\">polynomial</a>,</p><p>we need to rewrite it as a difference of two <a "
        "href = \"#SQUARE\">squares</a>.</p>");
}

} // namespace

// The rearranging texts describe an order of terms that the caller has already produced; none of
// them looks at the target. This one suits a*x + b*y + a*y + b*x put in the order a*x + a*y + b*x
// + b*y, where each pair has a common factor.
void ExplanationFactorize::GroupingRearrangeTwoTwo(Explanation &step)
{
    step.html = RearrangeText(tr("<p>so that the first two and the last two terms</p><p>become "
                                 "factorable <a href = \"#EXPRESSION\">expressions</a>.</p>"));
}

// Suits a sum such as x^2 + -y^2 + 2*x + 1 put in the order x^2 + 2*x + 1 + -y^2, whose first
// three terms are (x + 1)^2.
void ExplanationFactorize::GroupingRearrangePerfectSquare(Explanation &step)
{
    step.html = RearrangeText(tr("<p>so that the first three terms</p><p>can be rewritten as a "
                                 "<a href = \"#PERFECT_SQUARE\">perfect square</a>.</p>"));
}

// For five terms, where the first three and the last two are to share a factor once each group is
// factored: x^2 + 2*x + 1 and x + 1 both contain x + 1.
void ExplanationFactorize::GroupingRearrangeThreeTwo(Explanation &step)
{
    step.html = RearrangeText(tr("<p>so that the first three and the last two terms</p><p>become "
                                 "factorable <a href = \"#EXPRESSION\">expressions</a>.</p>"));
}

// For six terms in two groups of three. The groups are factored apart, so each must be factorable
// by itself before a common factor can appear.
void ExplanationFactorize::GroupingRearrangeThreeThree(Explanation &step)
{
    step.html = RearrangeText(tr("<p>so that the first three and the last three terms</p><p>"
                                 "become factorable <a href = \"#EXPRESSION\">expressions</a>."
                                 "</p>"));
}

// For six terms that will be read as a trinomial in a binomial: a^2 + 2*a*b + b^2 + 5*a + 5*b + 6
// is (a + b)^2 + 5*(a + b) + 6.
void ExplanationFactorize::GroupingRearrangeThreeTwoOne(Explanation &step)
{
    step.html =
        RearrangeText(tr("<p>so that the first three, the next two and the last term</p>"
                         "<p>can be read as a <a href = \"#TRINOMIAL\">trinomial</a>.</p>"));
}

// Adds to the step text instead of replacing it, so anything written to the step before this call
// stays in front. The other grouping texts for three and two or three and three terms assign, and
// drop what was there.
void ExplanationFactorize::GroupingTwoAndTwo(Explanation &step)
{
    step.html += Centred(tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> this <a href "
                            "= \"#POLYNOMIAL\">polynomial</a>,</p><p>we need to independently "
                            "factor</p><p>the first two and the last two <a href = "
                            "\"#TERM\">terms</a>.</p><p>This creates two new terms</p><p>that "
                            "contain a common <a href = \"#FACTOR_NOUN\">factor</a>.</p>"));
}

// Replaces any earlier text of the step, so a note that must be kept has to be added after this
// call.
void ExplanationFactorize::GroupingThreeAndTwo(Explanation &step)
{
    step.html = Centred(tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> this <a href "
                           "= \"#POLYNOMIAL\">polynomial</a>,</p><p>we need to independently "
                           "factor</p><p>the first three and the last two <a href = "
                           "\"#TERM\">terms</a>.</p><p>This creates two new terms</p><p>that "
                           "contain a common <a href = \"#FACTOR_NOUN\">factor</a>.</p>"));
}

void ExplanationFactorize::GroupingThreeAndThree(Explanation &step)
{
    step.html = Centred(tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> this <a href "
                           "= \"#POLYNOMIAL\">polynomial</a>,</p><p>we need to independently "
                           "factor</p><p>the first three and the last three <a href = "
                           "\"#TERM\">terms</a>.</p><p>This creates two new terms</p><p>that "
                           "contain a common <a href = \"#FACTOR_NOUN\">factor</a>.</p>"));
}

// Names just the split into three, two and one; that the groups form a trinomial is said by the
// text of the later step, where the common factor of the middle pair has been taken out.
void ExplanationFactorize::GroupingThreeTwoOne(Explanation &step)
{
    step.html = Centred(tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> this <a href "
                           "= \"#POLYNOMIAL\">polynomial</a>,</p><p>we group its first three, "
                           "its next two</p><p>and its last <a href = \"#TERM\">term</a>.</p>"));
}

// Belongs after the step that formed the groups. With 5*a + 5*b turned into 5*(a + b), the
// expression (a + b)^2 + 5*(a + b) + 6 has the same binomial in its first two groups.
void ExplanationFactorize::GroupingThreeTwoOneTrinomial(Explanation &step)
{
    step.html = Centred(tr("<p>The common <a href = \"#FACTOR_NOUN\">factor</a> of the next two "
                           "<a href = \"#TERM\">terms</a></p><p>has been factored out,</p><p>so "
                           "that the three groups read as a <a href = \"#TRINOMIAL\">trinomial</a>."
                           "</p>"));
}

// A fixed text for sums whose constants were put into one group: with p and q constant, x^2 + 3*x
// + p + q reads as a quadratic once p + q counts as its last term.
void ExplanationFactorize::GroupConstantTerms(Explanation &step)
{
    step.html = Centred(tr("<p>The <a href = \"#CONSTANT\">constant</a> <a href = "
                           "\"#TERM\">terms</a> have been grouped together,</p><p>so that the "
                           "<a href = \"#EXPRESSION\">expression</a> can be factored</p><p>as a "
                           "<a href = \"#QUADRATIC\">quadratic</a> <a href = "
                           "\"#TRINOMIAL\">trinomial</a>.</p>"));
}

// The counterpart for terms in the variable: a*x + b*x grouped as (a + b)*x can serve as the
// middle term of a quadratic.
void ExplanationFactorize::GroupLikeVariableTerms(Explanation &step)
{
    step.html =
        Centred(tr("<p>The <a href = \"#TERM\">terms</a> with the same power of the "
                   "<a href = \"#VARIABLE\">variable</a> have been grouped together,</p>"
                   "<p>so that the <a href = \"#EXPRESSION\">expression</a> reads</p><p>as a "
                   "<a href = \"#QUADRATIC\">quadratic</a> <a href = "
                   "\"#TRINOMIAL\">trinomial</a>.</p>"));
}

// A closing statement that makes no check of its own. The caller must use it after the last
// possible factoring, because the text says that no factor can be taken further.
void ExplanationFactorize::FactoredCompletely(Explanation &step)
{
    step.html = Centred(tr("<p>This <a href = \"#EXPRESSION\">expression</a> has been <a href = "
                           "\"#FACTOR_VERB\">factored</a> completely:</p><p>every common <a href = "
                           "\"#FACTOR_NOUN\">factor</a> has been taken out</p><p>and every "
                           "factor that can be factored further has been.</p>"));
}

// The rule is written whatever the target looks like. The lines for A and B follow when the first
// term is the square of a sum: for (x + 1)^2 + -y^2 they read A = x and B = 1.
void ExplanationFactorize::GroupingDifferenceOfSquares(Explanation &step)
{
    const QString formula = step.AddFormulaImage(QStringLiteral("A^2 + 2*A*B + B^2 = (A + B)^2"));
    step.html += Centred(DifferenceOfSquaresOpening() +
                         tr("<p>The first step in this procedure</p><p>consists of factoring "
                            "</p><p>the first three <a href = \"#TERM\">terms</a> as a square of "
                            "binomial:</p><p>%1.</p>",
                            "NOTE: %1 is an expression.")
                             .arg(formula));
    // First and last child are taken as A and B, so the sum inside the square is expected to have
    // exactly two terms; a middle term would not be shown.
    if (Node_Object *binomial = SquaredBinomial(step.target)) {
        ExplanationGeneral::InOurExample(&step);
        ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), binomial->firstChild,
                                       QStringLiteral("B"), binomial->lastChild);
    }
}

// Used when the first three terms have a common factor that is a square, as in 4*x^2 + 8*x + 4 +
// -y^2. The target is then 4*(x^2 + 2*x + 1) + -y^2.
void ExplanationFactorize::GroupingDifferenceOfSquaresGCF(Explanation &step)
{
    Node_Object *sum = step.target;
    Node_Object *first = sum ? sum->firstChild : nullptr;
    // The GCF is read as the first factor of the first term, here 4, so it must stand as one node
    // in front of the bracket. A first term without children leaves the name empty.
    const QString gcf =
        first && first->firstChild ? step.AddNodeImage(first->firstChild) : QString();
    const QString formula = step.AddFormulaImage(QStringLiteral("A^2 + 2*A*B + B^2 = (A + B)^2"));
    step.html += Centred(DifferenceOfSquaresOpening() +
                         tr("<p>The first step in this procedure</p><p>consists of factoring a <a "
                            "href = \"#GCF\">GCF</a> out the first three <a href = "
                            "\"#TERMS\">terms</a>.</p><p>Notice that the GCF %1</p><p>is itself a "
                            "<a href = \"#PERFECT_SQUARE\">perfect square</a>,</p><p>and the "
                            "second <a href = \"FACTOR_NOUN\">factor</a> can be converted into "
                            "one,</p><p>by applying the following formula:</p><p>%2.</p>",
                            "NOTE: %1 is the GCF term and %2 is an expression.")
                             .arg(gcf, formula));
}

namespace {

// x_i = (-B + root)/(2*A), the placeholder x of the skeleton standing for
// the radical √(B^2 + -4*A*C), which takes its sign.
Node_Object *FormulaWithRadical(Explanation &step, const QString &skeleton)
{
    // The equation is parsed with a plain x where the radical belongs, and the radical is then
    // built by hand and put in its place. The result belongs to the caller, who must delete it.
    Node_Object *formula = step.ParseFormula(skeleton);
    if (!formula)
        return nullptr;
    // Walks from the equation to the placeholder: the right side is the fraction, its first child
    // the numerator, seen through a bracket if there is one, and the last term of that sum is x. A
    // skeleton must keep the placeholder as the last term of the numerator.
    Node_Object *numerator = formula->lastChild ? formula->lastChild->firstChild : nullptr;
    if (numerator && numerator->type == NodeType::Parenthesis)
        numerator = numerator->firstChild;
    Node_Object *placeholder = numerator ? numerator->lastChild : nullptr;
    Node_Object *radicand = step.ParseFormula(QStringLiteral("B^2 + -4*A*C"));
    Node_Object *index = step.ParseFormula(QStringLiteral("2"));
    // If a piece is missing, the two small trees have no parent yet and are freed here; one of
    // them may be null. The skeleton is still returned, showing x where the radical would have
    // been.
    if (!placeholder || !radicand || !index) {
        Node_Object::DeleteSubtree(radicand);
        Node_Object::DeleteSubtree(index);
        return formula;
    }
    // The new node gets the same owner as the equation it will join. Once it is in place, deleting
    // the equation deletes the radical with its children, so nothing here is freed separately
    // after this point.
    auto *radical = new Root_Object(formula->owner, false);
    Node_Object::InsertChildAfter(radicand, radical, nullptr);
    // The radicand goes in first and the index after it, as readers of a radical take its first
    // child for the radicand.
    Node_Object::InsertChildAfter(index, radical, radicand);
    // The index 2 is present in the tree but not drawn, which is the usual way to write a square
    // root.
    radical->indexVisible = false;
    // The swap comes last, when the radical is complete. The skeletons use this for both
    // solutions: x becomes the added root and -x the subtracted one.
    Node_Object::ReplaceBy(placeholder, radical, true);
    return formula;
}

// A value shown as it stands: a bracket's content, anything else with the sign '+'.
Node_Object *ShownValue(const Node_Object *node)
{
    // The formula contains -B, and this turns that term back into B. For B = 3 the term is -3 and
    // the copy is shown as 3; for B = -3 the term is -(-3) and the content of the bracket, -3, is
    // shown with its own sign. The caller deletes the copy.
    if (!node)
        return nullptr;
    const Node_Object *shown =
        node->type == NodeType::Parenthesis && node->firstChild ? node->firstChild : node;
    Node_Object *copy = shown->CloneSubtree();
    if (!copy)
        return nullptr;
    // The copy is handed out as a tree of its own, with no links to the neighbours of the node it
    // was made from.
    copy->parent = copy->next = copy->previous = nullptr;
    // The sign is cleared just when the node itself was copied. Doing so for the content of a
    // bracket would turn the value -3 into 3.
    if (shown == node)
        copy->sign = '+';
    return copy;
}

} // namespace

// Writes the formula for both solutions, then the unknown, and then A, B and C, which are read
// back out of the substituted fraction. That fraction must still have the unsimplified form (-B +
// √(B^2 + -4*A*C))/(2*A), as the values are found by their position in it.
void ExplanationFactorize::QuadraticFormula(Explanation &step, Node_Object *x, Node_Object *root)
{
    Node_Object *first = FormulaWithRadical(step, QStringLiteral("x_1 = (-B + x)/(2*A)"));
    Node_Object *second = FormulaWithRadical(step, QStringLiteral("x_2 = (-B + -x)/(2*A)"));
    const QString firstImage = first ? step.AddNodeImage(first) : QString();
    const QString secondImage = second ? step.AddNodeImage(second) : QString();
    // The two equations were parsed for their pictures and are not part of any step, so they are
    // deleted as soon as the pictures exist.
    Node_Object::DeleteSubtree(first);
    Node_Object::DeleteSubtree(second);
    // The value lines that follow stand inside the open centring element.
    step.html = QStringLiteral("<center>") +
                tr("<p>In order to <a href = \"#SOLVE\">solve</a> this <a href = "
                   "\"#NON_LINEAR\">non-linear equation</a>,</p><p>we need to apply the "
                   "following <a href = \"#QUADRATIC\">quadratic</a> formula:</p><p>%1,</p><p>%2."
                   "</p>",
                   "NOTE: %1 and %2 are quadratic expressions.")
                    .arg(firstImage, secondImage);
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo(&step, QStringLiteral("x"), x);
    // Here root is the fraction with the values put in, not a radical. If it has another form the
    // text ends after the line for the unknown.
    if (!root || root->type != NodeType::Dive || root->childCount != 2)
        return;
    // For x^2 + -5*x + 6 the fraction is (-(-5) + √((-5)^2 + -4*1*6))/(2*1). A is the last factor
    // of 2*1, B comes from the first term of the numerator, and C is the last factor of -4*1*6.
    // Each step passes a null on, so a missing part leads to a null value and not to a crash on
    // the way.
    const Node_Object *numerator = ContentOf(root->firstChild);
    const Node_Object *denominator = ContentOf(root->lastChild);
    const Node_Object *a = denominator ? denominator->lastChild : nullptr;
    const Node_Object *minusB = numerator ? numerator->firstChild : nullptr;
    const Node_Object *radical = numerator ? numerator->lastChild : nullptr;
    const Node_Object *radicand = radical ? ContentOf(radical->firstChild) : nullptr;
    const Node_Object *product = radicand ? radicand->lastChild : nullptr;
    const Node_Object *c =
        product && product->type == NodeType::Multiply ? product->lastChild : nullptr;
    // Copies are needed because the sign may be changed for display; doing that on the fraction's
    // own nodes would change the recorded step.
    Node_Object *aValue = ShownValue(a);
    Node_Object *bValue = ShownValue(minusB);
    Node_Object *cValue = ShownValue(c);
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), aValue, QStringLiteral("B"), bValue,
                                   QStringLiteral("C"), cValue);
    // The copies have served for the lines above and belong to nobody else. Any of them may be
    // null, when its part was not found in the fraction.
    Node_Object::DeleteSubtree(aValue);
    Node_Object::DeleteSubtree(bValue);
    Node_Object::DeleteSubtree(cValue);
}

namespace {

// The text of a term's exponent when it is a number, else "1".
QString DegreeText(const Node_Object *term)
{
    // The exponent is the second of two children, so x^3 gives "3", while x or a term with an
    // exponent such as n gives "1". The result is text because it is compared with "2" and "3" and
    // is pasted into the formula.
    const Node_Object *exponent = term && term->childCount == 2 ? term->lastChild : nullptr;
    if (exponent && exponent->type == NodeType::Value)
        return QString::number(static_cast<int>(ValueOf(exponent)));
    return QStringLiteral("1");
}

// The base of a term seen through a bracket and a power inside it, and
// that inner power's exponent (null when there is none).
void TermBaseAndExponent(Node_Object *term, Node_Object *&base, Node_Object *&exponent)
{
    // Both results are set on every path. (x^2)^3 gives base x and exponent 2; (2*x)^3 gives base
    // 2*x and no exponent; a null term gives null for both. The outer exponent is not reported, as
    // it is the common degree that DegreeText reads.
    exponent = nullptr;
    base = term;
    if (!term)
        return;
    Node_Object *inner =
        term->type == NodeType::Power ? ContentOf(term->firstChild) : ContentOf(term);
    if (inner && inner->type == NodeType::Power && inner->childCount == 2) {
        base = inner->firstChild;
        exponent = inner->lastChild;
    } else {
        base = inner;
    }
}

} // namespace

// Serves two kinds of step. With neither explicit flag set it tells why the terms changed places;
// otherwise it tells which rule wrote a term as a power of a power, followed by the values of the
// letters. swap matters in the first kind alone, difference in the second.
void ExplanationFactorize::PrepareDifferenceOfPowers(Explanation &step, Node_Object *node,
                                                     bool explicit1, bool explicit2, bool swap,
                                                     bool difference)
{
    step.highlightMinus = true;
    if (!node || !node->firstChild)
        return;
    // The degrees are read from the outer powers of the first and last term, so node is the
    // expression after the change: (x^3)^2 + -(y^2)^2 gives "2" and "2".
    const QString d1 = DegreeText(node->firstChild);
    const QString d2 = DegreeText(node->lastChild);
    const QString two = QStringLiteral("2");
    const QString three = QStringLiteral("3");
    // No power was rewritten, so the step just moved the positive term to the front, as in -y^2 +
    // x^2 becoming x^2 + -y^2. The wording follows the common degree; swap is consulted when no
    // common degree of 2 or more is found.
    if (!explicit1 && !explicit2) {
        if (d1 == two && d2 == two) {
            step.html += Centred(tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> this <a "
                                    "href = \"#EXPRESSION\">expression</a></p><p>as a difference "
                                    "of two <a href = \"#SQUARE\">squares</a>,</p><p>we need to "
                                    "rearrange the expression,</p><p>so that the first <a href = "
                                    "\"#TERM\">term</a> becomes positive.</p>"));
        } else if (d1 == three && d2 == three) {
            step.html += Centred(tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> this <a "
                                    "href = \"#EXPRESSION\">expression</a></p><p>as a difference "
                                    "of two <a href = \"#CUBE\">cubes</a>,</p><p>we need to "
                                    "rearrange the expression,</p><p>so that the first <a href = "
                                    "\"#TERM\">term</a> becomes positive.</p>"));
        } else if (d1 == d2 && d1.toInt() > 3) {
            step.html += Centred(tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> this <a "
                                    "href = \"#EXPRESSION\">expression</a></p><p>as a difference "
                                    "of two <a href = \"#POWER\">powers</a>,</p><p>we need to "
                                    "rearrange the expression,</p><p>so that the first <a href = "
                                    "\"#TERM\">term</a> becomes positive.</p>"));
        } else if (swap) {
            step.html += QStringLiteral("<center>") +
                         tr("<p>In order to make the first <a href = \"#TERM\">term</a> "
                            "positive,</p><p>we need to rearrange the expression.</p>");
        }
        // The rule and its example lines below explain rewritten powers and have no meaning for a
        // mere change of order.
        return;
    }
    QString opening;
    // Degrees 2 and 3 must be tested before the general difference at the end, which would accept
    // them too and speak of "powers" where "squares" or "cubes" is meant.
    if (d1 == two && d2 == two && difference) {
        opening = tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> this <a href = "
                     "\"#EXPRESSION\">expression</a></p><p>as a difference of two <a href = "
                     "\"#SQUARE\">squares</a>,</p><p>we need to make squares <a href = "
                     "\"#EXPLICIT_POWER\">explicit</a>.</p>");
    } else if (d1 == three && d2 == three && difference) {
        opening = tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> this <a href = "
                     "\"#EXPRESSION\">expression</a></p><p>as a difference of two <a href = "
                     "\"#CUBE\">cubes</a>,</p><p>we need to make cubes <a href = "
                     "\"#EXPLICIT_POWER\">explicit</a>.</p>");
    } else if (d1 == three && d2 == three) {
        opening = tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> this <a href = "
                     "\"#EXPRESSION\">expression</a></p><p>as a sum of two <a href = "
                     "\"#CUBE\">cubes</a>,</p><p>we need to make cubes <a href = "
                     "\"#EXPLICIT_POWER\">explicit</a>.</p>");
    } else if (difference) {
        opening = tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> this <a href = "
                     "\"#EXPRESSION\">expression</a></p><p>as a difference of two <a href = "
                     "\"#POWER\">powers</a>,</p><p>we need to make powers <a href = "
                     "\"#EXPLICIT_POWER\">explicit</a>.</p>");
    }
    if (!opening.isEmpty())
        step.html = QStringLiteral("<center>") + opening;
    // The joining text for both sides of the rule. A difference is written as adding a negative
    // term, the notation used in the other formulas here.
    const QString minus = difference ? QStringLiteral(" + -") : QStringLiteral(" + ");
    QString formula;
    if (explicit1 && explicit2) {
        // For two squares and a difference this builds "A^(2*N) + -B^(2*M) = (A^N)^2 + -(B^M)^2".
        // The right side takes its exponent from the last term, so both degrees must be equal for
        // the rule to be true.
        formula = QStringLiteral("A^(") + d1 + QStringLiteral("*N)") + minus +
                  QStringLiteral("B^(") + d2 + QStringLiteral("*M) = (A^N)^") + d2 + minus +
                  QStringLiteral("(B^M)^") + d2;
    } else if (explicit1) {
        // With the first term alone rewritten and a sum of cubes this builds "A^(3*N) + B^3 =
        // (A^N)^3 + B^3". M does not occur, so no line for it is written later.
        formula = QStringLiteral("A^(") + d1 + QStringLiteral("*N)") + minus +
                  QStringLiteral("B^") + d1 + QStringLiteral(" = (A^N)^") + d1 + minus +
                  QStringLiteral("B^") + d1;
    } else {
        // The mirror case: "A^3 + B^(3*M) = A^3 + (B^M)^3", with no N.
        formula = QStringLiteral("A^") + d1 + minus + QStringLiteral("B^(") + d1 +
                  QStringLiteral("*M) = A^") + d1 + minus + QStringLiteral("(B^M)^") + d1;
    }
    step.html +=
        tr("<p>The following rule will be applied:</p><p>%1.</p>", "NOTE: %1 is an expression.")
            .arg(step.AddFormulaImage(formula)) +
        QStringLiteral("</center>");
    Node_Object *a = nullptr;
    Node_Object *n = nullptr;
    Node_Object *b = nullptr;
    Node_Object *m = nullptr;
    // Takes the terms apart for the example: (x^3)^2 + -(y^2)^2 gives A = x, N = 3, B = y and M =
    // 2. The four pointers lead into the tree of the caller and must not be deleted here.
    TermBaseAndExponent(node->firstChild, a, n);
    TermBaseAndExponent(node->lastChild, b, m);
    // Stands for an inner exponent that is not written: in (2*x)^2 the base is 2*x and N is 1. It
    // is the one node created for these lines, and it is deleted at the end.
    Node_Object *one = step.ParseFormula(QStringLiteral("1"));
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo(&step, QStringLiteral("A"), a);
    ExplanationGeneral::IsEqualTo(&step, QStringLiteral("B"), b);
    // A letter is explained just when the chosen rule contains it, so these tests have to match
    // the branches that built the formula.
    if (explicit1)
        ExplanationGeneral::IsEqualTo(&step, QStringLiteral("N"), n ? n : one);
    if (explicit2)
        ExplanationGeneral::IsEqualTo(&step, QStringLiteral("M"), m ? m : one);
    Node_Object::DeleteSubtree(one);
}

namespace {

// The expansions in standard order, shared by the texts that ask for this order and by those that
// rely on it. Their lengths, 3, 4 and 6 terms, are the counts by which the methods below choose a
// text.
const char kSquareExpansion[] = "A^2 + 2*A*B + B^2";
const char kCubeExpansion[] = "A^3 + 3*A^2*B + 3*A*B^2 + B^3";
const char kTrinomialExpansion[] = "A^2 + B^2 + C^2 + 2*A*B + 2*B*C + 2*A*C";

// The terms of the sum that the target is, or that a bracketed target holds.
int TermCount(Node_Object *target)
{
    // A target that is null or not a sum gives 0, which matches none of the counts tested by the
    // callers, so they write nothing for it.
    Node_Object *sum = ContentOf(target);
    return sum && sum->type == NodeType::Plus ? sum->childCount : 0;
}

// The node raised in a power term (a product's last factor looked at),
// through its bracket.
Node_Object *TermBase(Node_Object *term)
{
    // (2*x)^2 gives 2*x and 5*(x + 1)^2 gives x + 1. A term that is no power is returned as it
    // stands, so a plain 9 gives 9, and a product such as 3*x gives its last factor x.
    if (term && term->type == NodeType::Multiply)
        term = term->lastChild;
    if (term && term->type == NodeType::Power)
        return ContentOf(term->firstChild);
    return term;
}

// Two pictures of the node, as the texts name a pair of like terms; empty
// texts without a node.
QStringList TwoPictures(Explanation &step, Node_Object *node)
{
    // The list has two entries on each path, so callers can read positions 0 and 1 without a
    // check.
    if (!node)
        return {QString(), QString()};
    // The first picture is stored before the second is made. The node is pictured twice on
    // purpose: the texts name two terms that look the same, and each gets its own picture.
    const QString first = step.AddNodeImage(node);
    return {first, step.AddNodeImage(node)};
}

} // namespace

// The number of terms decides which power the sum will become: 3 terms a binomial square, 4 a
// binomial cube, 6 a trinomial square. 9 + x^2 + 6*x has 3 and gets the text with A^2 + 2*A*B +
// B^2. With any other count the step text stays as it is.
void ExplanationFactorize::ArrangeBinomialPower(Explanation &step)
{
    const int terms = TermCount(step.target);
    // (A + B + C)^2 has three squares and three double products, six terms in all. The text has a
    // method of its own because it can also be asked for directly, without a look at the target.
    if (terms == 6) {
        ArrangeTrinomialSquare(step);
        return;
    }
    if (terms == 3) {
        const QString formula = step.AddFormulaImage(QLatin1String(kSquareExpansion));
        step.html = Centred(
            tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
               "\"#EXPRESSION\">expression</a></p><p>as a <a href = \"#SQUARE\">square</a> of <a "
               "href = \"#BINOMIAL\">binomial</a>,</p><p>we first need to arrange its <a href = "
               "\"#TERM\">terms</a></p><p>in the standard expansion order:</p><p>%1.</p>",
               "NOTE: %1 is an expression")
                .arg(formula));
    } else if (terms == 4) {
        const QString formula = step.AddFormulaImage(QLatin1String(kCubeExpansion));
        step.html = Centred(
            tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
               "\"#EXPRESSION\">expression</a></p><p>as a <a href = \"#CUBE\">cube</a> of <a "
               "href = \"#BINOMIAL\">binomial</a>,</p><p>we first need to arrange its <a href = "
               "\"#TERM\">terms</a></p><p>in the standard expansion order:</p><p>%1.</p>",
               "NOTE: %1 is an expression")
                .arg(formula));
    }
}

void ExplanationFactorize::ArrangeTrinomialSquare(Explanation &step)
{
    // The squares come first and the double products after them, the order that the sentence below
    // asks for.
    const QString formula = step.AddFormulaImage(QLatin1String(kTrinomialExpansion));
    step.html = Centred(
        tr("<p>In order to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
           "\"#EXPRESSION\">expression</a></p><p>as a <a href = \"#SQUARE\">square</a> of <a "
           "href = \"#TRINOMIAL\">trinomial</a>,</p><p>we first need to arrange its <a href = "
           "\"#TERM\">terms</a></p><p>in the standard expansion order:</p><p>%1.</p>",
           "NOTE: %1 is an expression.")
            .arg(formula));
}

// The terms must already stand in the standard order, as A is read from the first and B from the
// last. For x^2 + 2*x*3 + 3^2 that gives A = x and B = 3; for x^3 + 3*x^2*2 + 3*x*2^2 + 2^3 it
// gives A = x and B = 2.
void ExplanationFactorize::MakeBinomialTermsExplicit(Explanation &step)
{
    // May be null or something other than a sum. It is used after the count has proved to be 3 or
    // 4, which TermCount returns for a sum alone, so the children read at the end exist.
    Node_Object *sum = ContentOf(step.target);
    const int terms = TermCount(step.target);
    if (terms == 3) {
        const QString formula = step.AddFormulaImage(QLatin1String(kSquareExpansion));
        step.html = Centred(
            tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> this <a href = "
               "\"#EXPRESSION\">expression</a></p><p>as a <a href = \"#SQUARE\">square</a> of <a "
               "href = \"#BINOMIAL\">binomial</a>,</p><p>we first need to make %1 and %2</p><p>in "
               "the following expression <a href = \"#EXPLICIT_VARIABLE\">explicit</a>:</p>"
               "<p>%3.</p>",
               "NOTE: %1 is 'A', %2 is 'B' and %3 is an expression")
                .arg(QStringLiteral("A"), QStringLiteral("B"), formula));
    } else if (terms == 4) {
        const QString formula = step.AddFormulaImage(QLatin1String(kCubeExpansion));
        step.html = Centred(
            tr("<p>Before <a href = \"#FACTOR_VERB\">factoring</a> this <a href = "
               "\"#EXPRESSION\">expression</a></p><p>as a <a href = \"#CUBE\">cube</a> of <a "
               "href = \"#BINOMIAL\">binomial</a>,</p><p>we first need to make %1 and %2 in the "
               "following expression <a href = \"#EXPLICIT_VARIABLE\">explicit</a>:</p>"
               "<p>%3.</p>",
               "NOTE: %1 is 'A', %2 is 'B' and %3 is an expression")
                .arg(QStringLiteral("A"), QStringLiteral("B"), formula));
    } else {
        // Any other count has no rule here. Leaving now also keeps the example lines below from
        // reading a target that is not a sum.
        return;
    }
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), TermBase(sum->firstChild),
                                   QStringLiteral("B"), TermBase(sum->lastChild));
}

// Unlike the texts that prepare for it, this one needs the target to be the finished power. For (x
// + 3)^2 it shows the rule for squares, then A = x and B = 3.
void ExplanationFactorize::BinomialPower(Explanation &step)
{
    Node_Object *power = step.target;
    // The exponent's type is tested before the cast below, which is valid for a Value node alone.
    // A target of another form leaves the step text untouched.
    if (!power || power->type != NodeType::Power || !power->lastChild ||
        power->lastChild->type != NodeType::Value)
        return;
    const double n = static_cast<const Value_Object *>(power->lastChild)->value;
    // Comparing doubles for equality is exact here, since 2 and 3 have exact representations; an
    // exponent such as 2.5 matches neither rule.
    if (n == 2.0) {
        const QString formula =
            step.AddFormulaImage(QStringLiteral("A^2 + 2*A*B + B^2 = (A + B)^2"));
        step.html = Centred(tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                               "\"#EXPRESSION\">expression</a></p><p>as a <a href = "
                               "\"#SQUARE\">square</a> of <a href = \"#BINOMIAL\">binomial</a>,"
                               "</p><p>by applying the following rule:</p><p>%1.</p>",
                               "NOTE: %1 is an expression.")
                                .arg(formula));
    } else if (n == 3.0) {
        const QString formula =
            step.AddFormulaImage(QStringLiteral("(A + B)^3 = A^3 + 3*A^2*B + 3*A*B^2 + B^3"));
        step.html = Centred(tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                               "\"#EXPRESSION\">expression</a></p><p>as a <a href = "
                               "\"#CUBE\">cube</a> of <a href = \"#BINOMIAL\">binomial</a>,"
                               "</p><p>by applying the following rule:</p><p>%1.</p>",
                               "NOTE: %1 is an expression.")
                                .arg(formula));
    }
    Node_Object *base = ContentOf(power->firstChild);
    // A and B can be named when the base, seen through its bracket, is a sum. A single term such
    // as x in x^2 has no second part to show.
    if (!base || base->type != NodeType::Plus)
        return;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), base->firstChild,
                                   QStringLiteral("B"), base->lastChild);
}

// The rule is written for any target, and just the lines for A, B and C depend on its form. For (x
// + y + 3)^2 they read A = x, B = y and C = 3.
void ExplanationFactorize::TrinomialSquare(Explanation &step)
{
    const QString formula = step.AddFormulaImage(QLatin1String(kTrinomialExpansion));
    step.html = Centred(tr("<p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                           "\"#EXPRESSION\">expression</a></p><p>as a <a href = "
                           "\"#SQUARE\">square</a> of <a href = \"#TRINOMIAL\">trinomial</a>"
                           "</p><p>by applying the following rule:</p><p>%1.</p>",
                           "NOTE: %1 is an expression.")
                            .arg(formula));
    Node_Object *power = step.target;
    Node_Object *base =
        power && power->type == NodeType::Power ? ContentOf(power->firstChild) : nullptr;
    // Exactly three terms are required, which also makes sure that the middle one, reached as the
    // neighbour of the first, is not the last one as well.
    if (!base || base->type != NodeType::Plus || base->childCount != 3)
        return;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), base->firstChild,
                                   QStringLiteral("B"), base->firstChild->next, QStringLiteral("C"),
                                   base->lastChild);
}

// The target is the sum after the term was added and subtracted. x^4 + 4 becomes x^4 + 4*x^2 + 4 +
// -4*x^2: with A = x^2 and B = 2 the term 2*A*B is 4*x^2, itself the square of 2*x.
void ExplanationFactorize::AddSubtractSquareCompletingTerm(Explanation &step)
{
    Node_Object *sum = step.target;
    const QString form = step.AddFormulaImage(QStringLiteral("A^2 + B^2"));
    const QString term = step.AddFormulaImage(QStringLiteral("2*A*B"));
    // The added term is found by position, right after the first term, so the step must have put
    // it there. If there is no second term the value is left empty.
    const QString value = sum && sum->firstChild && sum->firstChild->next
                              ? step.AddNodeImage(sum->firstChild->next)
                              : QString();
    // %2 occurs twice in the sentence, and both places are filled with the same picture text; a
    // translation may name it as often as it needs.
    step.html = Centred(
        tr("<p>A sum of two <a href = \"#SQUARE\">squares</a> of the form %1</p><p>can be "
           "<a href = \"#FACTOR_VERB\">factored</a></p><p>when the <a href = \"#TERM\">term</a> "
           "%2 that would complete the square of a <a href = \"#BINOMIAL\">binomial</a></p><p>is "
           "a perfect square itself.</p><p>We need to add and subtract that term,</p><p>so that "
           "the whole <a href = \"#EXPRESSION\">expression</a> becomes a difference of two "
           "squares.</p><p>In our example, term %2 is equal to %3.</p>",
           "NOTE: %1 and %2 are expressions and %3 is the value of %2.")
            .arg(form, term, value));
}

// For a trinomial that lacks one A*B to be a square: x^4 + x^2 + 1 with A = x^2 and B = 1 needs
// another x^2, which is a square itself. The result, (x^2 + 1)^2 + -x^2, is a difference of
// squares. The text is added to what the step already holds.
void ExplanationFactorize::AddSubtractCompletingTerm(Explanation &step)
{
    Node_Object *sum = step.target;
    const QString form = step.AddFormulaImage(QStringLiteral("A^2 + A*B + B^2"));
    // The missing term equals the middle term of the trinomial, so the second child of the target
    // serves to show its value.
    const QString value = sum && sum->firstChild && sum->firstChild->next
                              ? step.AddNodeImage(sum->firstChild->next)
                              : QString();
    // The two names for the product go in as plain text, while the form and the value are
    // pictures.
    step.html += Centred(
        tr("<p>A <a href = \"#TRINOMIAL\">trinomial</a> of the form %1</p><p>can further be <a "
           "href = \"FACTOR_VERB\">factored</a></p><p>when the <a href = \"#TERM\">term</a> that "
           "would complete the <a href = \"#SQUARE\">square</a> of the trinomial %2</p><p>is a "
           "perfect square itself.</p><p>We need to add and subtract that term</p><p>from the "
           "original trinomial.</p><p>This will later allow us to factor the whole <a "
           "href=\"#EXPRESSION\">expression</a></p><p>as a difference of two squares.</p><p>In "
           "our example, term %3 is equal to %4.</p>",
           "NOTE: %1 is an expression, %2 is '(A*B)', %3 is 'A*B' and %4 is the value of A*B.")
            .arg(form, QStringLiteral("(AB)"), QStringLiteral("AB"), value));
}

// Follows the adding and subtracting of the term. In x^4 + x^2 + x^2 + 1 + -x^2 the two positive
// terms are equal, so the one after the first term is pictured twice instead of looking for its
// twin.
void ExplanationFactorize::GroupPositiveLikeTerms(Explanation &step)
{
    Node_Object *sum = step.target;
    const QStringList pictures =
        TwoPictures(step, sum && sum->firstChild ? sum->firstChild->next : nullptr);
    step.html = Centred(tr("<p>We need to group positive <a href = \"#LIKE_TERMS\">like "
                           "terms</a></p><p>in this <a href = \"#POLYNOMIAL\">polynomial</a> "
                           "together,</p><p>so that they can be combined more easily in the "
                           "next step.</p><p>Notice that the last negative <a href = "
                           "\"#TERM\">term</a> is left alone.</p><p>In our example, the "
                           "following two terms</p><p>have been grouped together:</p>"
                           "<p>%1, %2.</p>",
                           "NOTE: %1 and %2 are two expressions.")
                            .arg(pictures.at(0), pictures.at(1)));
}

// Comes after the grouping step. Once x^2 + x^2 has become 2*x^2 the two terms no longer stand in
// the target x^4 + 2*x^2 + 1 + -x^2, so the last term, which was made from the same x^2, is used
// to picture them.
void ExplanationFactorize::CombineGroupedLikeTerms(Explanation &step)
{
    Node_Object *sum = step.target;
    const QStringList pictures = TwoPictures(step, sum ? sum->lastChild : nullptr);
    step.html = Centred(tr("<p>We need to combine <a href = \"#LIKE_TERMS\">like terms</a> that "
                           "are grouped together.</p><p>That will enable us to rewrite the first "
                           "three <a href = \"TERM\">terms</a></p><p>as a <a href = "
                           "\"#SQUARE\">square</a> of <a href = \"#BINOMIAL\">binomial</a>,</p>"
                           "<p>and the whole <a href = \"#EXPRESSION\">expression</a> as a "
                           "difference of two squares.</p><p>In our example, the following two "
                           "terms</p><p>have been combined:</p><p>%1, %2.</p>",
                           "NOTE: %1 and %2 are two expressions.")
                            .arg(pictures.at(0), pictures.at(1)));
}
