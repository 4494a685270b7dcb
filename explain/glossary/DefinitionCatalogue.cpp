// The glossary's definitions: one builder per definition, in the order of the key numbers.
#include "explain/glossary/DefinitionTexts.h"

#include "app/ProductIdentity.h"
#include "explain/ExplainLiteral.h"
#include "explain/ExplainPow.h"
#include "explain/ExplainRoot.h"
#include "explain/ExplainSymbol.h"
#include "explain/ExplainTree.h"
#include "explain/ExplainValue.h"
#include "expr/NodeTypes.h"

#include <initializer_list>

namespace {

// Builds the glossary's definitions as HTML, translated at the moment of the call. A definition is
// usually put together from the inside out: tr() fetches a sentence with numbered placeholders,
// Fill replaces them with inserts that translators do not edit, and Centred wraps the result.
// Sentences without placeholders skip Fill. Formulas come from ExampleImage, which is given a
// formula string, or, for radicals, from HandBuiltImage, which is given one of the tree builders
// in the unnamed namespace. An insert often repeats a part of its formula, so the two have to be
// changed together.
QString Centred(const QString &block)
{
    // The block goes in as it stands, without escaping, so callers pass finished HTML. Lines that
    // must keep the normal left alignment, such as the indented ones of Coefficient, are joined on
    // outside this call.
    return QStringLiteral("<center>") + block + QStringLiteral("</center>");
}

// The placeholders are filled one after the other, lowest number first.
QString Fill(QString text, std::initializer_list<QString> inserts)
{
    // arg() replaces the lowest-numbered marker still in the text, at every place where that
    // number occurs. The inserts therefore follow the numbers and not the word order, and a
    // translation may put %2 before %1. Text inserted in one round is scanned again in the next,
    // so an insert must not itself contain a percent sign followed by a digit.
    for (const QString &insert : inserts)
        text = text.arg(insert);
    // The list must hold one insert for each distinct number. With markers %1 and %2 and a single
    // insert, %2 stays visible in the text; with three inserts the third finds no marker, and Qt
    // prints a warning and leaves the text alone. A translation that loses %1 shifts the rest,
    // because the first insert then lands in %2.
    return text;
}

// Non-breaking spaces, because HTML folds ordinary blanks at the start of a paragraph. The indent
// is passed to Fill as an insert, which is why the notes tell translators to leave those markers
// where they are.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;");
// The degree sign is a raised letter o. As an insert it keeps the markup out of the sentences to
// translate, and AcuteAngle and RightTriangle show the angle in the same way.
const QString kRightAngle = QStringLiteral("90<sup>o</sup>");

// --- Hand-built radical pictures -------------------------------------------
// The formula syntax has no radical, so these trees are built box by box.

void Append(ExplainNode *parent, ExplainNode *child)
{
    // Children are placed in the order of the calls, and that order carries meaning in these
    // trees: base before exponent, left side before right side, radicand before index.
    parent->AppendChild(child);
    // The count is raised by hand next to the link itself, so the builders below add children
    // through this helper. A direct call of AppendChild would skip this step; a root made by
    // RootOf passes here twice, once for each child.
    ++parent->childCount;
}

// Joins two finished subtrees under a new root node. Both must have been made for the same tree
// that is passed here, as the callers do by handing their own tree parameter on to each node.
ExplainNode *RootOf(ExplainTree *tree, ExplainNode *radicand, ExplainNode *index)
{
    auto *root = new ExplainRoot(tree);
    // The radicand goes in first and the index second. Swapped, the cube root of x would become
    // the x-th root of 3.
    Append(root, radicand);
    Append(root, index);
    return root;
}

// The square root of x^2 - 1.
ExplainNode *SquareRootOfSquareMinusOne(ExplainTree *tree)
{
    auto *power = new ExplainPow(tree);
    // Base first, then exponent. The letter is a literal node and the number a value node, a
    // distinction that the builders below keep as well.
    Append(power, new ExplainLiteral(QStringLiteral("x"), tree));
    Append(power, new ExplainValue(QStringLiteral("2"), tree));
    auto *one = new ExplainValue(QStringLiteral("1"), tree);
    // The minus belongs to the number and not to the operator: the tree holds x^2 + (-1). The
    // formula strings in the definitions follow the same habit, for example x^2 + -y^2 for a
    // difference.
    one->sign = '-';
    // The symbol node gets both its text and its node type, and the two have to agree: a plus sign
    // with the type Plus here, an equal sign with the type Equal in RadicalEquationPicture.
    auto *sum = new ExplainSymbol(QStringLiteral("+"), NodeType::Plus, tree);
    Append(sum, power);
    Append(sum, one);
    // The index 2 is given as a node although a square root is usually written without it, since
    // RootOf takes both parts for whatever root it builds.
    return RootOf(tree, sum, new ExplainValue(QStringLiteral("2"), tree));
}

// The equation whose left side is the root of x^2 - 1 and whose right side is 0. It reuses the
// square root builder, so a change of that radicand shows in both Radical and RadicalEquation.
ExplainNode *RadicalEquationPicture(ExplainTree *tree)
{
    auto *equation = new ExplainSymbol(QStringLiteral("="), NodeType::Equal, tree);
    // The left side has to be appended before the zero, because the order of the children is the
    // order of the two sides.
    Append(equation, SquareRootOfSquareMinusOne(tree));
    Append(equation, new ExplainValue(QStringLiteral("0"), tree));
    return equation;
}

// RadicalIndex names the index of this picture as 3 in its text, so the value here and the insert
// there must stay equal.
ExplainNode *CubeRootOfX(ExplainTree *tree)
{
    return RootOf(tree, new ExplainLiteral(QStringLiteral("x"), tree),
                  new ExplainValue(QStringLiteral("3"), tree));
}

// Radicand names the letter a as the radicand of this picture. The 7 is just an example index and
// is not mentioned in that text, so it could change alone.
ExplainNode *SeventhRootOfA(ExplainTree *tree)
{
    return RootOf(tree, new ExplainLiteral(QStringLiteral("a"), tree),
                  new ExplainValue(QStringLiteral("7"), tree));
}

// The index is a literal node here and not a value node, because it is the letter n. Root refers
// to this n in its sentence, where it is part of the translated text and not an insert.
ExplainNode *NthRootOfA(ExplainTree *tree)
{
    return RootOf(tree, new ExplainLiteral(QStringLiteral("a"), tree),
                  new ExplainLiteral(QStringLiteral("n"), tree));
}

} // namespace

// This sentence has no placeholder, so it goes straight from tr() to Centred. If a formula or a
// number is added to a text like this one, the tr() call has to be wrapped in Fill, or the bare
// marker would be shown to the reader.
QString DefinitionTexts::Angle()
{
    return Centred(tr("<p>Angle is the figure formed by two lines</p>"
                      "<p>diverging from a common point.</p>"));
}

// The second argument of tr() is a note for translators, and Qt also uses it together with the
// source text to look the translation up. Changing either one detaches the existing translations
// of the definition. The insert x has to remain the base of the formula x^2.
QString DefinitionTexts::Base()
{
    return Centred(Fill(tr("<p>The base of a power is the number or expression</p>"
                           "<p>that is multiplied by itself.</p>"
                           "<p>In the power %1 the base is %2.</p>",
                           "NOTE: %1 is an expression and %2 is 'x'."),
                        {ExampleImage(QStringLiteral("x^2")), QStringLiteral("x")}));
}

// The formula must keep exactly two terms to fit the sentence: 4*x^2*y is one and 3*x*y the other.
// The full stop after %1 is part of the translated text, so the formula string carries none.
QString DefinitionTexts::Binomial()
{
    return Centred(Fill(tr("<p>Binomial is a polynomial consisting of two terms.</p>"
                           "<p>The following is an example of a binomial:</p><p>%1.</p>",
                           "NOTE: %1 is a binomial expression."),
                        {ExampleImage(QStringLiteral("4*x^2*y + 3*x*y"))}));
}

// The statement 0 = 0 is inserted as plain text here, while TrueStatement shows the same relation
// as a formula image. Plain text keeps it in line with the words around it.
QString DefinitionTexts::Check()
{
    return Centred(Fill(tr("<p>To check a solution means to substitute it</p>"
                           "<p>for the variable in the original equation</p>"
                           "<p>and simplify both sides. The solution is correct</p>"
                           "<p>when the result is a true statement such as %1.</p>",
                           "NOTE: %1 is '0 = 0'."),
                        {QStringLiteral("0 = 0")}));
}

// The centre is subtracted from the coordinates, written as the addition of -A and -B, so the
// centre is (A, B) without a change of sign. With A = 2, B = 3 and r = 5 the formula reads (x -
// 2)^2 + (y - 3)^2 = 25. The capitals set the two constants apart from the variables.
QString DefinitionTexts::Circle()
{
    return Centred(Fill(tr("<p>Circle is the set of all points in a plane</p>"
                           "<p>that lie at the same distance from one fixed point,</p>"
                           "<p>the centre of the circle.</p>"
                           "<p>The equation</p><p>%1</p>"
                           "<p>describes the circle of radius %2</p>"
                           "<p>whose centre is the point %3.</p>",
                           "NOTE: %1 is an equation, %2 is 'r' and %3 is '(A, B)'."),
                        {ExampleImage(QStringLiteral("(x + -A)^2 + (y + -B)^2 = r^2")),
                         QStringLiteral("r"), QStringLiteral("(A, B)")}));
}

// Just the first sentence is centred; the two examples stay left-aligned behind their indents. The
// second example shows a coefficient that is not written: abc stands for 1 times abc, hence the
// insert 1.
QString DefinitionTexts::Coefficient()
{
    return Centred(tr("<p>Coefficient is the numerical factor of a term.</p>")) +
           Fill(tr("<p>For example:</p><p>%1 the coefficient of %2 is %3</p>"
                   "<p>%4 the coefficient of %5 is %6</p>",
                   "NOTE: %1 and %4 are only empty steps, do not change them. %2 is '-3xy', %3 "
                   "is '-3', %5 is 'abc' and %6 is '1'."),
                {kIndent, QStringLiteral("-3xy"), QStringLiteral("-3"), kIndent,
                 QStringLiteral("abc"), QStringLiteral("1")});
}

// The three formulas and the number 3 belong together. Half of the 4 in 4*x is 2, and 2 squared is
// 4; the constant is 1, so 4 - 1 = 3 must be added, which gives x^2 + 4*x + 4 = (x + 2)^2.
// Changing one of them means working out the others again.
QString DefinitionTexts::CompleteSquare()
{
    return Centred(Fill(tr("<p>Completing the square is the process</p>"
                           "<p>of finding the number required</p>"
                           "<p>to make a polynomial a perfect square trinomial</p>"
                           "<p>(i.e. a trinomial that can be expressed</p>"
                           "<p>as the square of a binomial).</p>"
                           "<p>For example, if we add %1 to %2,</p>"
                           "<p>the resulting trinomial %3</p> "
                           "<p>can be expressed as a perfect square (complete square).<p>%4.</p>",
                           "NOTE: %1 is '3', %2, %3 and %4 are expressions."),
                        {QStringLiteral("3"), ExampleImage(QStringLiteral("x^2 + 4*x + 1")),
                         ExampleImage(QStringLiteral("x^2 + 4*x + 4")),
                         ExampleImage(QStringLiteral("(x + 2)^2"))}));
}

// The formulas differ in nothing but the sign of the second term, as the definition demands. The
// minus is written at b, as + -b, so both strings remain sums of a real and an imaginary part. For
// 3 + 5i the conjugate is 3 - 5i.
QString DefinitionTexts::ComplexConjugate()
{
    return Centred(Fill(tr("<p>The complex conjugate of a complex number %1</p>"
                           "<p>is the complex number %2:</p>"
                           "<p>it has the same real part</p>"
                           "<p>and the opposite imaginary part.</p>",
                           "NOTE: %1 and %2 are expressions."),
                        {ExampleImage(QStringLiteral("a + b*'img'")),
                         ExampleImage(QStringLiteral("a + -b*'img'"))}));
}

// The brackets around b/x^2 matter: they make the denominator itself a fraction. Without them the
// string would be a chain of divisions, read from the left by the usual rules, and no longer an
// example of the definition.
QString DefinitionTexts::ComplexFraction()
{
    return Centred(Fill(tr("<p>Complex fraction is a fraction whose numerator,</p>"
                           "<p>denominator, or both contain a fraction.</p>"
                           "<p>The following is an example of a complex fraction:</p>"
                           "<p>%1.</p>",
                           "NOTE: %1 is an expression."),
                        {ExampleImage(QStringLiteral("a/(b/x^2)"))}));
}

// The imaginary unit has two spellings here: the quoted word img inside the formula strings, and
// an italic i in the running text. Both must stay, since the formula strings are not HTML and the
// sentence is not a formula.
QString DefinitionTexts::ComplexNumber()
{
    return Centred(Fill(tr("<p>Complex number is a number of the form %1,</p>"
                           "<p>where %2 and %3 are real numbers</p>"
                           "<p>and %4 is the imaginary unit, the square root of %5.</p>"
                           "<p>The following is an example of a complex number:</p>"
                           "<p>%6.</p>",
                           "NOTE: %1 and %6 are expressions, %2 is 'a', %3 is 'b', %4 is 'i' and "
                           "%5 is '(-1)'."),
                        {ExampleImage(QStringLiteral("a + b*'img'")), QStringLiteral("a"),
                         QStringLiteral("b"), QStringLiteral("<i>i</i>"), QStringLiteral("(-1)"),
                         ExampleImage(QStringLiteral("3 + 5*'img'"))}));
}

// The three samples cover a whole number, a fraction and a decimal number. They are formula
// images, which lets 3/4 be given as a quotient like the other fractions of the glossary.
QString DefinitionTexts::Constant()
{
    return Centred(Fill(tr("<p>Constant is a quantity whose value does not change.</p>"
                           "<p>Every number is a constant, for example</p>"
                           "<p>%1, %2 and %3.</p>",
                           "NOTE: %1, %2 and %3 are numbers."),
                        {ExampleImage(QStringLiteral("20")), ExampleImage(QStringLiteral("3/4")),
                         ExampleImage(QStringLiteral("3.131"))}));
}

QString DefinitionTexts::Coordinate()
{
    return Centred(tr("<p>Coordinates are the numbers that give the position of a point.</p>"
                      "<p>In the plane a point has two coordinates:</p>"
                      "<p>the x-coordinate is its distance from the y-axis</p>"
                      "<p>(positive to the right, negative to the left) and</p>"
                      "<p>the y-coordinate is its distance from the x-axis</p>"
                      "<p>(positive above, negative below).</p>"));
}

// The insert x must match the base of the formula x^3. Square is built on the same pattern with
// a^2 and a, so a change of wording in one usually calls for the same change in the other.
QString DefinitionTexts::Cube()
{
    return Centred(Fill(tr("<p>The cube of a number is the number</p>"
                           "<p>used three times as a factor,</p>"
                           "<p>that is, the number raised to the power 3.</p>"
                           "<p>%1 is the cube of %2.</p>",
                           "NOTE: %1 is an expression and %2 is 'x'."),
                        {ExampleImage(QStringLiteral("x^3")), QStringLiteral("x")}));
}

// The 9 is the sum of the exponents in 5*x^7*y^2, that is 7 + 2; the factor 5 does not count. It
// has to be worked out again when the formula changes, because nothing here computes it.
QString DefinitionTexts::Degree()
{
    return Centred(
        Fill(tr("<p>The degree of a term is the sum of the exponents</p>"
                "<p>of its variables. The degree of a polynomial</p>"
                "<p>is the highest degree of its terms.</p>"
                "<p>The degree of %1 is %2.</p>",
                "NOTE: %1 is an expression and %2 is a number."),
             {ExampleImage(QStringLiteral("5*x^7*y^2")), ExampleImage(QStringLiteral("9"))}));
}

// The brackets in the formula keep whole sums above and below the bar; without them, by the usual
// precedence, b/c would be the fraction. The second string repeats the lower part without
// brackets. Numerator uses the same fraction and names the upper part.
QString DefinitionTexts::Denominator()
{
    return Centred(Fill(
        tr("<p>Denominator is the part of a fraction</p>"
           "<p>below the fraction bar: the number or expression</p>"
           "<p>by which the numerator is divided.</p>"
           "<p>The denominator of %1 is %2.</p>",
           "NOTE: %1 and %2 are expressions."),
        {ExampleImage(QStringLiteral("(a + b)/(c + d)")), ExampleImage(QStringLiteral("c + d"))}));
}

// The two equations show one rule each. With numbers, 2*(3 + 4) = 6 + 8 = 14 for the first and
// (2*3)^2 = 4*9 = 36 for the second. A power does not distribute over a sum, so the second example
// has to keep a product in its brackets.
QString DefinitionTexts::Distribute()
{
    return Centred(Fill(tr("<p>To distribute means to apply an operation</p>"
                           "<p>to each part of a sum or of a product separately.</p>"
                           "<p>Multiplication distributes over addition:</p><p>%1,</p>"
                           "<p>and a power distributes over a product:</p><p>%2.</p>",
                           "NOTE: %1 and %2 are equations."),
                        {ExampleImage(QStringLiteral("a*(b + c) = a*b + a*c")),
                         ExampleImage(QStringLiteral("(a*b)^n = a^n*b^n"))}));
}

// The counterpart of Divisor: both show a/b, and the inserts for %2 and %3 change places, since
// here the dividend is named first. A new formula in one definition should go into the other with
// its letters the other way round.
QString DefinitionTexts::Dividend()
{
    return Centred(
        Fill(tr("<p>Dividend is the number or expression</p>"
                "<p>that is divided by another one.</p>"
                "<p>In %1 the dividend is %2 and the divisor is %3.</p>",
                "NOTE: %1 is an expression, %2 is 'a' and %3 is 'b'."),
             {ExampleImage(QStringLiteral("a/b")), QStringLiteral("a"), QStringLiteral("b")}));
}

// The divisor is named first in this sentence, so b fills %2 and a fills %3. The list follows the
// numbers in the sentence and not the order of the letters in a/b.
QString DefinitionTexts::Divisor()
{
    return Centred(
        Fill(tr("<p>Divisor is the number or expression</p>"
                "<p>by which another one is divided.</p>"
                "<p>In %1 the divisor is %2 and the dividend is %3.</p>",
                "NOTE: %1 is an expression, %2 is 'b' and %3 is 'a'."),
             {ExampleImage(QStringLiteral("a/b")), QStringLiteral("b"), QStringLiteral("a")}));
}

// The sentence asks for positive m and n, because the denominators stand for the squares of the
// half-axes. With m = 9 and n = 4 they are 3 and 2 long, and the centre is (-a, -b), since the
// constants are added to x and y.
QString DefinitionTexts::Ellipse()
{
    return Centred(Fill(tr("<p>Ellipse is the set of all points in a plane</p>"
                           "<p>for which the sum of the distances</p>"
                           "<p>to two fixed points (the foci) is the same.</p>"
                           "<p>With positive numbers m and n its equation can be written as</p>"
                           "<p>%1.</p>",
                           "NOTE: %1 is an equation."),
                        {ExampleImage(QStringLiteral("(x + a)^2/m + (y + b)^2/n = 1"))}));
}

QString DefinitionTexts::Equation()
{
    return Centred(Fill(tr("<p>Equation is a statement that two expressions are equal,</p>"
                           "<p>written with the equal sign between them.</p>"
                           "<p>The following is an example of an equation:</p><p>%1.</p>",
                           "NOTE: %1 is an equation."),
                        {ExampleImage(QStringLiteral("2*x + 3 = 7"))}));
}

// A definition of an operation with no example, so there is nothing to fill in. The line breaks
// come from the paragraphs in the sentence itself, and a translation has to divide its own lines
// in the same manner.
QString DefinitionTexts::Evaluate()
{
    return Centred(tr("<p>To evaluate an expression means to find its value</p>"
                      "<p>by carrying out the operations it contains.</p>"));
}

// Both sides of each equation must stay equal when an example is edited. The first has 2 times 2
// products on the right; in the second the two equal products a*b and b*a are already combined
// into 2*a*b.
QString DefinitionTexts::Expand()
{
    return Centred(Fill(tr("<p>To expand an expression means to remove its brackets</p>"
                           "<p>by multiplying out its products and powers</p>"
                           "<p>and to write it as a sum of terms.</p>"
                           "<p>For example:</p><p>%1,</p><p>%2.</p>",
                           "NOTE: %1 and %2 are equations."),
                        {ExampleImage(QStringLiteral("(x + y)*(a + b) = x*a + x*b + y*a + y*b")),
                         ExampleImage(QStringLiteral("(a + b)^2 = a^2 + 2*a*b + b^2"))}));
}

// Three blocks are joined: a centred opening, two left-aligned conditions and a centred example.
// Each block has a tr() and a Fill of its own, so the numbering starts again at %1. Joining the
// blocks before filling would put the first indent into the %1 of the example as well.
QString DefinitionTexts::ExplicitVariable()
{
    return Centred(tr("<p>A variable is said to be explicitly expressed if:</p>")) +
           Fill(tr("<p>%1 - it is 'alone' on one side of an equation and</p>"
                   "<p>%2 - it is not present on the other side of the equation.</p>",
                   "NOTE: %1 and %2 are only empty spaces, do not change them."),
                {kIndent, kIndent}) +
           Centred(Fill(tr("<p>In the following equation variable %1 is explicitly expressed:</p>"
                           "<p>%2.</p>",
                           "NOTE: %1 is 'x' and %2 is an equation."),
                        {QStringLiteral("x"), ExampleImage(QStringLiteral("x = 2*a + -9"))}));
}

// Built in three blocks like ExplicitVariable, with the numbering starting anew in the last one.
// The opening sentence and the two conditions are separate entries for the translators, so they
// have to read as one sentence when joined.
QString DefinitionTexts::ExplicitCoefficient()
{
    return Centred(tr("<p>A numerical coefficient in a term is said to be explicitly expressed "
                      "if:</p>")) +
           Fill(tr("<p>%1 - it is the only numerical factor within the term and</p> "
                   "<p>%2 - it is placed in front of all variable factors</p>",
                   "NOTE: %1 and %2 are only empty spaces, do not change them."),
                {kIndent, kIndent}) +
           Centred(
               Fill(tr("<p>In the following examples numerical coefficients are explicitly "
                       "expressed:</p><p>%1, %2, %3</p>",
                       "NOTE: %1, %2 and %3 are coefficient expressions."),
                    {ExampleImage(QStringLiteral("3*a*b")), ExampleImage(QStringLiteral("1*x^2*y")),
                     ExampleImage(QStringLiteral("5/2*a^2*b"))}));
}

// In both equations the exponent is split into a product with 2 as the outer power: 6 = 3*2 gives
// (x^3)^2, and 2*N gives (x^N)^2. A new example needs an even exponent to remain a square as the
// text says.
QString DefinitionTexts::ExplicitPower()
{
    return Centred(Fill(tr("<p>A power is written in explicit form</p>"
                           "<p>when its exponent is written as a product,</p>"
                           "<p>so that the power shows as a power of a power,</p>"
                           "<p>for example as a square:</p><p>%1,</p><p>%2.</p>",
                           "NOTE: %1 and %2 are equations."),
                        {ExampleImage(QStringLiteral("x^6 = (x^3)^2")),
                         ExampleImage(QStringLiteral("x^(2*N) = (x^N)^2"))}));
}

// The insert 5 repeats the exponent of x^5. It is plain text, so it is printed in the line of the
// sentence and not as a small raised number.
QString DefinitionTexts::Exponent()
{
    return Centred(Fill(tr("<p>Exponent is the number written above and to the right</p>"
                           "<p>of the base of a power. A whole exponent tells</p>"
                           "<p>how many times the base is used as a factor.</p>"
                           "<p>In %1 the exponent is %2.</p>",
                           "NOTE: %1 is an expression and %2 is '5'."),
                        {ExampleImage(QStringLiteral("x^5")), QStringLiteral("5")}));
}

// The example has a whole solution, x = 3, because 5*5*5 = 125. The variable must stay in the
// exponent; x^3 = 125 would be a power equation and would not fit the sentence.
QString DefinitionTexts::ExponentialEquation()
{
    return Centred(Fill(tr("<p>Exponential equation is an equation</p>"
                           "<p>in which the variable appears in an exponent.</p>"
                           "<p>The following is an example of an exponential equation:</p>"
                           "<p>%1.</p>",
                           "NOTE: %1 is an equation."),
                        {ExampleImage(QStringLiteral("125 = 5^x"))}));
}

QString DefinitionTexts::Exponentiate()
{
    return Centred(tr("<p>To exponentiate means to raise a number or expression,</p>"
                      "<p>the base, to a power: for a whole exponent,</p>"
                      "<p>to multiply the base by itself</p>"
                      "<p>as many times as the exponent says.</p>"));
}

QString DefinitionTexts::Expression()
{
    return Centred(tr("<p>Expression is a combination of numbers, variables</p>"
                      "<p>and operations (addition, subtraction, multiplication,</p>"
                      "<p>division, powers and roots) that stands for a value.</p>"
                      "<p>Unlike an equation, an expression has no equal sign.</p>"));
}

// The factors are listed in the order in which they stand in the product y^2 * 3 * x. The power
// y^2 counts as one factor here, so the product yields three inserts after the formula itself.
QString DefinitionTexts::FactorNoun()
{
    return Centred(
        Fill(tr("<p>Factors are the numbers or expressions</p>"
                "<p>that are multiplied together to form a product.</p>"
                "<p>The factors of %1 are %2, %3 and %4.</p>",
                "NOTE: %1, %2, %3 and %4 are expressions."),
             {ExampleImage(QStringLiteral("y^2 * 3 * x")), ExampleImage(QStringLiteral("y^2")),
              ExampleImage(QStringLiteral("3")), ExampleImage(QStringLiteral("x"))}));
}

// One example is a number, split into the primes 2, 3 and 5, and one an expression, the difference
// of two squares. Multiplied out, the products x*y and -x*y cancel and x^2 - y^2 remains.
QString DefinitionTexts::FactorVerb()
{
    return Centred(Fill(tr("<p>To factor a number or an expression means</p>"
                           "<p>to write it as a product of its factors.</p>"
                           "<p>For example:</p><p>%1,</p><p>%2.</p>",
                           "NOTE: %1 and %2 are equations."),
                        {ExampleImage(QStringLiteral("30 = 2 * 3 * 5")),
                         ExampleImage(QStringLiteral("x^2 + -y^2 = (x + y)*(x + -y)"))}));
}

// The counterpart of TrueStatement. The example holds no variable, so it is plainly false whatever
// values are chosen: x + 3 = x + 5, for instance, simplifies to 3 = 5 and has no solution.
QString DefinitionTexts::FalseStatement()
{
    return Centred(Fill(tr("<p>False statement is a relation that is never true,</p>"
                           "<p>whatever values its variables take, for example %1.</p>"
                           "<p>An equation that simplifies to a false statement</p>"
                           "<p>has no solution.</p>",
                           "NOTE: %1 is an equation."),
                        {ExampleImage(QStringLiteral("3 = 5"))}));
}

// The denominator named in the sentence, b, belongs to the first formula; the second fraction is a
// further example and is not discussed. The first image stands inside a sentence, so a short
// formula suits it best.
QString DefinitionTexts::Fraction()
{
    return Centred(Fill(tr("<p>Fraction %1 is the quotient of two numbers or expressions,</p>"
                           "<p>written one above the other with a fraction bar between them.</p>"
                           "<p>The denominator %2 can not be equal to zero.</p>"
                           "<p>The following is another example of a fraction:</p><p>%3.</p>",
                           "NOTE: %1 and %3 are expressions and %2 is 'b'."),
                        {ExampleImage(QStringLiteral("a/b")), QStringLiteral("b"),
                         ExampleImage(QStringLiteral("(x + y)/(a + 3)"))}));
}

// The last term follows from the other two: the greatest common divisor of 10 and 6 is 2, the
// lowest power of x is x, that of y is y^2, and the factor a is missing in the first term, so it
// drops out.
QString DefinitionTexts::GreatestCommonFactor()
{
    return Centred(Fill(tr("<p>The Greatest Common Factor (GCF) of a sequence of terms</p>"
                           "<p>is the largest term that divides</p>"
                           "<p>each of them exactly.</p>"
                           "<p>For example, the GCF of:</p><p>%1 and %2</p><p>is %3.</p>",
                           "NOTE: %1, %2 and %3 are expressions."),
                        {ExampleImage(QStringLiteral("10 * x * y^3")),
                         ExampleImage(QStringLiteral("6 * x^3 * y^2 * a")),
                         ExampleImage(QStringLiteral("2 * x * y^2"))}));
}

// The name of the program comes in as an insert from the product identity header, so a new name
// leaves the sentence and its translations alone.
QString DefinitionTexts::GraphableForm()
{
    return Centred(Fill(tr("<p>An equation is in graphable form</p>"
                           "<p>when it is written in a form that %1 can draw,</p>"
                           "<p>such as the standard equation of a line or a circle.</p>"
                           "<p>For example, the equation</p><p>%2</p>"
                           "<p>in graphable form is the circle</p><p>%3.</p>",
                           "NOTE: %1 is the name of the program, %2 and %3 are equations."),
                        {ProgramName, ExampleImage(QStringLiteral("x^2 + 2*x + y^2 + 3*x = 1")),
                         ExampleImage(QStringLiteral("(x + 5/2)^2 + y^2 = 29/4"))}));
}

// A note without a placeholder: it tells translators which noun the adjective belongs to, for
// languages in which its ending depends on the gender. As there is nothing to insert, Fill is left
// out although tr() has a second argument.
QString DefinitionTexts::Horizontal()
{
    return Centred(tr("<p>Horizontal: Parallel to the horizon.</p>"
                      "<p>A horizontal line is parallel to the x-axis;</p>"
                      "<p>all its points have the same y-coordinate,</p>"
                      "<p>so its equation has the form y = c.</p>",
                      "NOTE: 'Parallel' refers to a 'line' so take this into account to define "
                      "the gender."));
}

// The two equations differ in which square carries the minus, and the words next to each depend on
// it. In the first, y = -b leaves (x + a)^2 = m, so the branches meet that line left and right of
// the centre; in the second the same happens upwards and downwards. The two formulas must not
// change places alone.
QString DefinitionTexts::Hyperbola()
{
    return Centred(Fill(tr("<p>Hyperbola is the set of all points in a plane</p>"
                           "<p>for which the difference of the distances</p>"
                           "<p>to two fixed points (the foci) is the same.</p>"
                           "<p>With positive numbers m and n its equation can be written as</p>"
                           "<p>%1</p><p>(its branches open to the left and to the right) or</p>"
                           "<p>%2</p><p>(its branches open upwards and downwards).</p>",
                           "NOTE: %1 and %2 are equations."),
                        {ExampleImage(QStringLiteral("(x + a)^2/m + -(y + b)^2/n = 1")),
                         ExampleImage(QStringLiteral("-(x + a)^2/m + (y + b)^2/n = 1"))}));
}

QString DefinitionTexts::ImaginaryUnit()
{
    return Centred(Fill(tr("<p>The imaginary unit %1 is the number</p>"
                           "<p>whose square is equal to %2.</p>"
                           "<p>It is not a real number: the square of a real number</p>"
                           "<p>is never negative.</p>",
                           "NOTE: %1 is 'i' and %2 is '(-(1))'."),
                        {QStringLiteral("<i>i</i>"), QStringLiteral("(-(1))")}));
}

// The signs in the first insert are HTML entities, because this text becomes part of the HTML and
// a bare less-than sign could be taken for the start of a tag. The formula string passed to
// ExampleImage is not HTML and uses the plain sign.
QString DefinitionTexts::Inequality()
{
    return Centred(Fill(tr("<p>Inequality is a statement that compares two expressions</p>"
                           "<p>with one of the signs %1</p>"
                           "<p>in place of the equal sign.</p>"
                           "<p>The following is an example of an inequality:</p><p>%2.</p>",
                           "NOTE: %1 is the list of inequality signs and %2 is an inequality."),
                        {QStringLiteral("(&lt;,&gt;,&lt;=,&gt;=,&lt;&gt;)"),
                         ExampleImage(QStringLiteral("5*x + 3 < 2*x"))}));
}

// The list of numbers is one insert, so translators do not have to copy it. The dots at both ends
// show that the row goes on, downwards as well as upwards.
QString DefinitionTexts::Integer()
{
    return Centred(Fill(tr("<p>Integers are the whole numbers:</p>"
                           "<p>the positive whole numbers, zero</p>"
                           "<p>and the negative whole numbers:</p><p>%1</p>",
                           "NOTE: %1 is the list of integers."),
                        {QStringLiteral("... -4, -3, -2, -1, 0, 1, 2, 3, 4,...")}));
}

// The multiple and the denominator are explained in one text, because the second is defined
// through the first. The acronym of the multiple is fetched once and used three times, which keeps
// its spelling the same in the whole text.
QString DefinitionTexts::LeastCommonDenominator()
{
    const QString lcm = LcmAcronym();
    return Centred(
        Fill(tr("<p>The Least Common Multiple (%1) of a sequence of terms</p>"
                "<p>is the smallest term that can be divided</p><p>by each of them exactly.</p>"
                "<p>For example, the %2 of:</p><p>%3 and %4</p><p>is %5.</p>"
                "<p>The Least Common Denominator (%6) is the %7 of all the denominators.</p>",
                "NOTE: %1 and %2 are the Least Common Multiple acronym. %3, %4 and %5 are "
                "expressions. %6 and %7 are the Least Common Denominator acronym."),
             {lcm, lcm, ExampleImage(QStringLiteral("10 * x * y^3")),
              ExampleImage(QStringLiteral("6 * x^3 * y^2")),
              ExampleImage(QStringLiteral("30 * x^3 * y^3")), LcdAcronym(), lcm}));
}

QString DefinitionTexts::LeadingCoefficient()
{
    return Centred(tr("<p>The leading coefficient of a polynomial</p>"
                      "<p>is the coefficient of its term of highest degree,</p>"
                      "<p>the first term when the polynomial is written</p>"
                      "<p>in descending powers of its variable.</p>"));
}

// Combining the two examples adds the exponents: a^2 * a^7 = a^9. The base has to be the same in
// both strings; the exponents are free.
QString DefinitionTexts::LikeFactors()
{
    return Centred(
        Fill(tr("<p>Like factors are factors with the same base.</p>"
                "<p>They can be combined into one power</p>"
                "<p>by adding their exponents.</p>"
                "<p>%1 and %2 are like factors.</p>",
                "NOTE: %1 and %2 are expressions."),
             {ExampleImage(QStringLiteral("a^2")), ExampleImage(QStringLiteral("a^7"))}));
}

// The first term has the unwritten coefficient 1, so the two add up to 3 * x * y^2. Both strings
// must keep the same letters with the same exponents, and nothing but the number in front may
// differ.
QString DefinitionTexts::LikeTerms()
{
    return Centred(Fill(
        tr("<p>Like terms are terms that contain the same variables</p>"
           "<p>raised to the same powers; they differ</p>"
           "<p>at most in their numerical coefficients</p>"
           "<p>and can be combined by adding the coefficients.</p>"
           "<p>%1 and %2 are like terms.</p>",
           "NOTE: %1 and %2 are expressions."),
        {ExampleImage(QStringLiteral("x * y^2")), ExampleImage(QStringLiteral("2 * x * y^2"))}));
}

// The letters a and b are named in the translated sentence itself and not inserted. Another choice
// of letters in the formula would need a change of the sentence too, and with it new translations.
// At x = 0 the formula gives y = b, the intercept.
QString DefinitionTexts::Line()
{
    return Centred(Fill(tr("<p>A straight line is the graph of a linear equation</p>"
                           "<p>in two variables. Every line that is not vertical</p>"
                           "<p>has an equation of the form</p><p>%1</p>"
                           "<p>where a is its slope and b is its y-intercept.</p>",
                           "NOTE: %1 is an equation."),
                        {ExampleImage(QStringLiteral("y = a*x + b"))}));
}

// The sample 2a is plain text and not a formula image, so it is written as it should be read,
// without a multiplication sign. This tr() call has no note, so its translation is looked up by
// the sentence alone.
QString DefinitionTexts::Literal()
{
    return Centred(Fill(tr("<p>Literal is a letter that stands for a number.</p>"
                           "<p>In %1 the literal is %2.</p>"),
                        {QStringLiteral("2a"), QStringLiteral("a")}));
}

QString DefinitionTexts::Monomial()
{
    return Centred(Fill(tr("<p>Monomial is a polynomial consisting of one term:</p>"
                           "<p>a number, a variable, or a product of a number</p>"
                           "<p>and variables with whole non-negative exponents.</p>"
                           "<p>The following is an example of a monomial:</p><p>%1.</p>",
                           "NOTE: %1 is an expression."),
                        {ExampleImage(QStringLiteral("3 * a^2 * b"))}));
}

// The example is of the second degree and has the solutions -2 and -3. NonlinearInequality uses
// the same left side, which lets a reader compare the equation with the inequality.
QString DefinitionTexts::NonLinear()
{
    return Centred(Fill(tr("<p>Non-linear equation is an equation that is not linear:</p>"
                           "<p>a variable appears in it with an exponent other than 1,</p>"
                           "<p>in a denominator, under a radical or in a function.</p>"
                           "<p>The following is an example of a non-linear equation:</p>"
                           "<p>%1.</p>",
                           "NOTE: %1 is an equation."),
                        {ExampleImage(QStringLiteral("x^2 + 5*x + 6 = 0"))}));
}

QString DefinitionTexts::Numerator()
{
    return Centred(Fill(
        tr("<p>Numerator is the part of a fraction</p>"
           "<p>above the fraction bar: the number or expression</p>"
           "<p>that is divided by the denominator.</p>"
           "<p>The numerator of %1 is %2.</p>",
           "NOTE: %1 and %2 are expressions."),
        {ExampleImage(QStringLiteral("(a + b)/(c + d)")), ExampleImage(QStringLiteral("a + b"))}));
}

// The vertex in the sentence is read from the formula: the square is smallest, namely 0, at x =
// -a, and y is then b. The point stands in the translated text and not in an insert, so the
// formula cannot be changed without it.
QString DefinitionTexts::Parabola()
{
    return Centred(
        Fill(tr("<p>Parabola is the set of all points in a plane</p>"
                "<p>at the same distance from a fixed point (the focus)</p>"
                "<p>and from a fixed line (the directrix);</p>"
                "<p>it is the graph of a quadratic function.</p>"
                "<p>The parabola</p><p>%1</p><p>has its vertex at the point (-a, b).</p>",
                "NOTE: %1 is an equation."),
             {ExampleImage(QStringLiteral("y = (x + a)^2 + b"))}));
}

// The 5 is part of the sentence while 25 is an insert, so another number in the formula also needs
// a new sentence. The second example is a square of a sum and can change freely.
QString DefinitionTexts::PerfectSquare()
{
    return Centred(
        Fill(tr("<p>Perfect square is a number or an expression</p>"
                "<p>that is the square of another number or expression.</p>"
                "<p>For example, %1 is the square of 5</p>"
                "<p>and %2 is a perfect square.</p>",
                "NOTE: %1 and %2 are expressions."),
             {ExampleImage(QStringLiteral("25")), ExampleImage(QStringLiteral("(x + y)^2"))}));
}

// All inserts are plain text, and the last two repeat the coordinates of the second: (2,3) lies 2
// to the right and 3 above. Both numbers must stay positive, or the words right and above would no
// longer hold.
QString DefinitionTexts::Point()
{
    return Centred(Fill(tr("<p>A point of the plane is given</p>"
                           "<p>by an ordered pair of coordinates %1.</p>"
                           "<p>The point %2 lies %3 units to the right of the y-axis</p>"
                           "<p>and %4 units above the x-axis.</p>",
                           "NOTE: %1 is '(x,y)', %2 is '(2,3)', %3 is '2' and %4 is '3'."),
                        {QStringLiteral("(x,y)"), QStringLiteral("(2,3)"), QStringLiteral("2"),
                         QStringLiteral("3")}));
}

// The terms stand in descending powers of x, from 3 down to the constant 2. The negative term is
// added as -7*x, since the definition speaks of a sum of terms.
QString DefinitionTexts::Polynomial()
{
    return Centred(Fill(tr("<p>Polynomial is a sum of terms, each of them a number</p>"
                           "<p>or a product of a number and variables</p>"
                           "<p>with whole non-negative exponents.</p>"
                           "<p>The following is an example of a polynomial:</p><p>%1.</p>",
                           "NOTE: %1 is an expression."),
                        {ExampleImage(QStringLiteral("3*x^3 + x^2 + -7*x + 2"))}));
}

// The base a and the count five are written out in the translated sentence, so the formula a^5 is
// tied to it: both the letter and the exponent would have to change in two places.
QString DefinitionTexts::Power()
{
    return Centred(Fill(tr("<p>Power is a product of equal factors,</p>"
                           "<p>written as a base with an exponent.</p>"
                           "<p>The power %1 is the base a</p>"
                           "<p>used five times as a factor.</p>",
                           "NOTE: %1 is an expression."),
                        {ExampleImage(QStringLiteral("a^5"))}));
}

// The number 1 is inserted twice, under two numbers, so a translation can place the two freely.
// The 1 itself is not prime, which is why the list of examples starts at 2.
QString DefinitionTexts::Prime()
{
    return Centred(
        Fill(tr("<p>Prime number is a whole number greater than %1</p>"
                "<p>that can be divided exactly only by %2 and by itself.</p>"
                "<p>The first prime numbers are %3, ...</p>",
                "NOTE: %1 and %2 are '1' and %3 is a list of prime numbers."),
             {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2, 3, 5, 7, 11, 13")}));
}

QString DefinitionTexts::Product()
{
    return Centred(Fill(tr("<p>Product is the result of multiplying</p>"
                           "<p>numbers or expressions, its factors.</p>"
                           "<p>The following are examples of products:</p>"
                           "<p>%1, %2, %3.</p>",
                           "NOTE: %1, %2 and %3 are expressions."),
                        {ExampleImage(QStringLiteral("3*2")), ExampleImage(QStringLiteral("a*c*b")),
                         ExampleImage(QStringLiteral("3*x^2*y"))}));
}

// The example shows the form of the equation and not a solution: its discriminant is 2*2 - 4*3*7 =
// -80, so it has no real one. An example with real solutions stands in NonLinear.
QString DefinitionTexts::Quadratic()
{
    return Centred(Fill(tr("<p>Quadratic equation is an equation of the second degree:</p>"
                           "<p>it can be written so that one side is zero</p>"
                           "<p>and the highest power of the variable on the other side is 2.</p>"
                           "<p>The following is an example of a quadratic equation:</p><p>%1.</p>",
                           "NOTE: %1 is an equation."),
                        {ExampleImage(QStringLiteral("3*x^2 + 2*x + 7 = 0"))}));
}

// The builder function itself is passed to HandBuiltImage, without being called here. It must have
// the form of the builders above: it takes the tree and returns the topmost node.
QString DefinitionTexts::Radical()
{
    return Centred(Fill(tr("<p>Radical expression is a mathematical expression</p>"
                           "<p>containing at least one radical sign.</p>"
                           "<p>The following is an example of a radical expression:</p><p>%1.</p>",
                           "NOTE: %1 is an expression."),
                        {HandBuiltImage(SquareRootOfSquareMinusOne)}));
}

// The 3 repeats the index set in CubeRootOfX, which stands far from this text. The square root is
// not used as the example because its index is usually not written.
QString DefinitionTexts::RadicalIndex()
{
    return Centred(Fill(tr("<p>The index of a radical is the small number</p>"
                           "<p>written over the radical sign; it tells which root is taken.</p>"
                           "<p>The index of %1 is %2.</p>"
                           "<p>A square root has the index 2, which is usually not written.</p>",
                           "NOTE: %1 is an expression and %2 is '3'."),
                        {HandBuiltImage(CubeRootOfX), QStringLiteral("3")}));
}

QString DefinitionTexts::RadicalEquation()
{
    return Centred(Fill(tr("<p>Radical equation is an equation</p>"
                           "<p>in which the variable appears under a radical sign.</p>"
                           "<p>The following is an example of a radical equation:</p><p>%1.</p>",
                           "NOTE: %1 is an equation."),
                        {HandBuiltImage(RadicalEquationPicture)}));
}

// The insert a repeats the first child that SeventhRootOfA hands to RootOf, since the radicand is
// the first of its two parts.
QString DefinitionTexts::Radicand()
{
    return Centred(Fill(tr("<p>Radicand is the number or expression</p>"
                           "<p>under the radical sign.</p>"
                           "<p>The radicand of %1 is %2.</p>",
                           "NOTE: %1 is an expression and %2 is 'a'."),
                        {HandBuiltImage(SeventhRootOfA), QStringLiteral("a")}));
}

// Two definitions share one centred block, so the center element is opened and closed by hand
// around both. Each half is filled before they are joined; filled together, the %1 of both halves
// would receive the same formula a/b.
QString DefinitionTexts::Rational()
{
    return QStringLiteral("<center>") +
           Fill(tr("<p>Rational number is any number that can be written in the form</p><p>%1</p>"
                   "<p>where %2 and %3 are integers and %4 is not equal to zero.</p>",
                   "NOTE: %1 is an expression containing a rational number. %2 is 'a' and %3 and "
                   "%4 are 'b'."),
                {ExampleImage(QStringLiteral("a/b")), QStringLiteral("a"), QStringLiteral("b"),
                 QStringLiteral("b")}) +
           Fill(tr("<p>Rational expression is any expression</p>"
                   "<p>that evaluates into a rational number.</p>"
                   "<p>The following are examples of a rational number</p>"
                   "<p>and a rational expression:</p><p>%1,</p> <p>%2.</p>",
                   "NOTE: %1 and %2 are expressions."),
                {ExampleImage(QStringLiteral("3/5")),
                 ExampleImage(QStringLiteral("(a + x)/(a + -x)"))}) +
           QStringLiteral("</center>");
}

QString DefinitionTexts::Rationalize()
{
    return Centred(tr("<p>To rationalize the denominator of a fraction means</p>"
                      "<p>to rewrite the fraction so that its denominator</p>"
                      "<p>contains no radical (or no imaginary unit),</p>"
                      "<p>by multiplying its numerator and its denominator</p>"
                      "<p>by the same suitable expression.</p>"));
}

QString DefinitionTexts::Real()
{
    return Centred(tr("<p>Real numbers are all the numbers that can be written</p>"
                      "<p>as decimals: the rational numbers together with</p>"
                      "<p>the irrational numbers, such as the square root of 2 or pi.</p>"
                      "<p>Each real number is a point of the number line.</p>"));
}

// The letter a has to be the term of the second formula that does not contain the imaginary unit.
// In the example of ComplexNumber, 3 + 5i, the real part would be 3.
QString DefinitionTexts::RealPart()
{
    return Centred(
        Fill(tr("<p>The real part of a complex number</p>"
                "<p>is its term without the imaginary unit.</p>"
                "<p>%1 is the real part of %2.</p>",
                "NOTE: %1 and %2 are expressions."),
             {ExampleImage(QStringLiteral("a")), ExampleImage(QStringLiteral("a + b*'img'"))}));
}

// The letter x appears both as a formula image, in %1, and as plain text, in %2. The condition
// that x is not 0 belongs to the formula 1/x, whose product with x is 1: for 4 it is 1/4.
QString DefinitionTexts::Reciprocal()
{
    return Centred(Fill(tr("<p>The reciprocal of a number %1,</p>"
                           "<p>where %2 is not equal to %3, is the number %4:</p>"
                           "<p>the number whose product with it is 1.</p>",
                           "NOTE: %1 and %4 are expressions, %2 is 'x' and %3 is '0'."),
                        {ExampleImage(QStringLiteral("x")), QStringLiteral("x"),
                         QStringLiteral("0"), ExampleImage(QStringLiteral("1/x"))}));
}

// The n-th root must give the radicand of NthRootOfA, the letter a, when raised to the power n.
// With n = 3 and a = 8 the root is 2, because 2*2*2 = 8.
QString DefinitionTexts::Root()
{
    return Centred(Fill(tr("<p>The n-th root %1 of a number</p>"
                           "<p>is the number that gives %2</p>"
                           "<p>when it is raised to the power n.</p>",
                           "NOTE: %1 is an expression and %2 is 'a'."),
                        {HandBuiltImage(NthRootOfA), QStringLiteral("a")}));
}

QString DefinitionTexts::Simplify()
{
    return Centred(tr("<p>To simplify an expression means to rewrite it</p>"
                      "<p>in an equal but simpler form, by carrying out</p>"
                      "<p>its operations, combining like terms</p>"
                      "<p>and reducing its fractions.</p>"));
}

// For the points (1, 2) and (3, 8) the change of y is 6 and that of x is 2, so the slope is 3. A
// vertical line has no change of x and thus no slope.
QString DefinitionTexts::Slope()
{
    return Centred(tr("<p>The slope of a line tells how steep it is:</p>"
                      "<p>it is the change of y divided by the change of x</p>"
                      "<p>between any two points of the line.</p>"
                      "<p>A rising line has a positive slope,</p>"
                      "<p>a horizontal line the slope zero.</p>"));
}

QString DefinitionTexts::Solve()
{
    return Centred(tr("<p>To solve an equation or an inequality means</p>"
                      "<p>to find all the values of its variable</p>"
                      "<p>that make it a true statement.</p>"));
}

QString DefinitionTexts::Square()
{
    return Centred(Fill(tr("<p>The square of a number is the number</p>"
                           "<p>multiplied by itself,</p>"
                           "<p>that is, the number raised to the power 2.</p>"
                           "<p>%1 is the square of %2.</p>",
                           "NOTE: %1 is an expression and %2 is 'a'."),
                        {ExampleImage(QStringLiteral("a^2")), QStringLiteral("a")}));
}

QString DefinitionTexts::Term()
{
    return Centred(
        Fill(tr("<p>Term is a number, a variable, or a product or quotient</p>"
                "<p>of numbers and variables. In a sum the terms are</p>"
                "<p>the parts separated by plus and minus signs.</p>"
                "<p>The following are examples of terms:</p><p>%1, %2.</p>",
                "NOTE: %1 and %2 are expressions."),
             {ExampleImage(QStringLiteral("2*a*b")), ExampleImage(QStringLiteral("x^2*y"))}));
}

// Built like Binomial, with one term more. The constant 2 counts as a term of its own, so the
// formula has exactly three parts separated by plus signs.
QString DefinitionTexts::Trinomial()
{
    return Centred(Fill(tr("<p>Trinomial is a polynomial consisting of three terms.</p>"
                           "<p>The following is an example of a trinomial:</p><p>%1.</p>",
                           "NOTE: %1 is an expression."),
                        {ExampleImage(QStringLiteral("3*x^2*y + 4*x*y + 2"))}));
}

// The counterpart of FalseStatement. An equation such as x + 2 = x + 2 comes down to 0 = 0, so it
// holds for whatever x is chosen.
QString DefinitionTexts::TrueStatement()
{
    return Centred(Fill(tr("<p>True statement is a relation that is always true,</p>"
                           "<p>whatever values its variables take, for example %1.</p>"
                           "<p>An equation that simplifies to a true statement</p>"
                           "<p>is satisfied by every value of its variable.</p>",
                           "NOTE: %1 is an equation."),
                        {ExampleImage(QStringLiteral("0 = 0"))}));
}

QString DefinitionTexts::Variable()
{
    return Centred(Fill(tr("<p>Variable is a letter that stands for</p>"
                           "<p>an unknown or changing number.</p>"
                           "<p>Variables are usually written as letters such as %1.</p>",
                           "NOTE: %1 is a list of letters."),
                        {QStringLiteral("a, b, c, x, y, z")}));
}

QString DefinitionTexts::Vertical()
{
    return Centred(tr("<p>Vertical means perpendicular to the horizon.</p>"
                      "<p>A vertical line is parallel to the y-axis;</p>"
                      "<p>all its points have the same x-coordinate,</p>"
                      "<p>so its equation has the form x = c.</p>"));
}

// The zero is the y-coordinate here and the x-coordinate in YIntercept. The two texts are alike,
// so take care to keep the axis and the coordinate opposite in each.
QString DefinitionTexts::XIntercept()
{
    return Centred(Fill(tr("<p>An x-intercept of a graph is a point</p>"
                           "<p>where the graph meets the x-axis.</p>"
                           "<p>Its y-coordinate is %1.</p>",
                           "NOTE: %1 is '0'."),
                        {QStringLiteral("0")}));
}

QString DefinitionTexts::YIntercept()
{
    return Centred(Fill(tr("<p>A y-intercept of a graph is a point</p>"
                           "<p>where the graph meets the y-axis.</p>"
                           "<p>Its x-coordinate is %1.</p>",
                           "NOTE: %1 is '0'."),
                        {QStringLiteral("0")}));
}

// The inserts are plain text and the product is written ab, without a sign. The letters in the
// equations have to be the two named first, since the conclusion says a = 0 or b = 0.
QString DefinitionTexts::ZeroProductTheorem()
{
    return Centred(Fill(tr("<p>Zero product theorem: when the product</p>"
                           "<p>of two numbers %1 and %2 is zero,</p><p>%3,</p>"
                           "<p>then at least one of them is zero:</p><p>%4 or %5.</p>",
                           "NOTE: %1 is 'a', %2 is 'b', %3 is 'ab = 0', %4 is 'a = 0' and %5 is "
                           "'b = 0'."),
                        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab = 0"),
                         QStringLiteral("a = 0"), QStringLiteral("b = 0")}));
}

// Uses the shared right angle constant, so the limit is written just as in RightTriangle.
QString DefinitionTexts::AcuteAngle()
{
    return Centred(Fill(tr("<p>Acute angle is an angle</p><p>that is smaller than %1.</p>",
                           "NOTE: %1 is 90 degrees."),
                        {kRightAngle}));
}

QString DefinitionTexts::RightTriangle()
{
    return Centred(Fill(tr("<p>Right triangle is a triangle</p>"
                           "<p>with one angle of %1 (a right angle).</p>"
                           "<p>The side opposite the right angle is the hypotenuse,</p>"
                           "<p>the other two sides are the legs.</p>",
                           "NOTE: %1 is 90 degrees."),
                        {kRightAngle}));
}

QString DefinitionTexts::InverseTrigonometric()
{
    return Centred(tr("<p>The inverse trigonometric functions</p>"
                      "<p>arcsin, arccos and arctan give back the angle</p>"
                      "<p>whose sine, cosine or tangent is a given number.</p>"));
}

// Seven placeholders for three different texts: x fills %1 and %4 to %7, and the two limits fill
// %2 and %3. Since every x has a number of its own, it must be listed five times; one too few
// would leave %7 in the text.
QString DefinitionTexts::Arcsin()
{
    return Centred(Fill(tr("<p>arcsin is the inverse function of the sine function.</p>"
                           "<p>This means that if %1 is a value between %2 and %3, then</p>"
                           "<p>arcsin(sin %4) = %5 and sin(arcsin %6) = %7</p>",
                           "NOTE: %1 is 'x', %2 is 0 degrees, %3 is 90 degrees and %4, %5, %6 "
                           "and %7 are 'x'."),
                        {QStringLiteral("x"), QStringLiteral("0 <sup>o</sup>"),
                         QStringLiteral("90 <sup>o</sup>"), QStringLiteral("x"),
                         QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")}));
}

// The same layout of inserts as in Arcsin, so the two lists can be compared item by item. The
// limits are written here with a blank before the raised o, unlike the shared right angle
// constant.
QString DefinitionTexts::Arccos()
{
    return Centred(Fill(tr("<p>arccos is the inverse function of the cosine function.</p>"
                           "<p>This means that if %1 is a value between %2 and %3, then</p>"
                           "<p>arccos(cos %4) = %5 and cos(arccos %6) = %7</p>",
                           "NOTE: %1 is 'x', %2 is 0 degrees, %3 is 90 degrees and %4, %5, %6 "
                           "and %7 are 'x'."),
                        {QStringLiteral("x"), QStringLiteral("0 <sup>o</sup>"),
                         QStringLiteral("90 <sup>o</sup>"), QStringLiteral("x"),
                         QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")}));
}

QString DefinitionTexts::Arctan()
{
    return Centred(Fill(tr("<p>arctan is the inverse function of the tangent function.</p>"
                           "<p>This means that if %1 is a value between %2 and %3, then</p>"
                           "<p>arctan(tan %4) = %5 and tan(arctan %6) = %7</p>",
                           "NOTE: %1 is 'x', %2 is 0 degrees, %3 is 90 degrees and %4, %5, %6 "
                           "and %7 are 'x'."),
                        {QStringLiteral("x"), QStringLiteral("0 <sup>o</sup>"),
                         QStringLiteral("90 <sup>o</sup>"), QStringLiteral("x"),
                         QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")}));
}

// The marker %2 occurs twice in the sentence, and Fill replaces both places with the single insert
// m. That is why four inserts are enough for five markers, where Arcsin gives each repeated x its
// own number.
QString DefinitionTexts::Linear()
{
    return Centred(Fill(tr("<p>Linear equation is an equation of the first degree.</p>"
                           "<p>It can be written in the form %1,</p>"
                           "<p>where %2 and %3 are numbers, %2 not equal to zero,</p>"
                           "<p>and %4 is the variable.</p>",
                           "NOTE: %1 is 'mx + c = 0', %2 is 'm', %3 is 'c' and %4 is 'x'."),
                        {QStringLiteral("mx + c = 0"), QStringLiteral("m"), QStringLiteral("c"),
                         QStringLiteral("x")}));
}

// The words three fifths are part of the translated sentence and repeat the 3/5 of the formula,
// while the whole number 2 is an insert. The sum meant by the text is 2 + 3/5 = 13/5.
QString DefinitionTexts::MixedNumber()
{
    return Centred(Fill(tr("<p>Mixed number is a whole number and a proper fraction</p>"
                           "<p>written side by side; it stands for their sum.</p>"
                           "<p>The mixed number %1 is %2 plus three fifths.</p>",
                           "NOTE: %1 is a mixed number and %2 is '2'."),
                        {ExampleImage(QStringLiteral("2*(3/5)")), QStringLiteral("2")}));
}

// The variable has the exponent 1, and the solution is x >= -6/5. The sign is typed as two plain
// characters, because this string is a formula and not HTML.
QString DefinitionTexts::LinearInequality()
{
    return Centred(Fill(tr("<p>Linear inequality is an inequality of the first degree:</p>"
                           "<p>its variable appears only with the exponent 1.</p>"
                           "<p>The following is an example of a linear inequality:</p><p>%1.</p>",
                           "NOTE: %1 is an inequality."),
                        {ExampleImage(QStringLiteral("5*x + 6 >= 0"))}));
}

QString DefinitionTexts::NonlinearInequality()
{
    return Centred(Fill(tr("<p>Non-linear inequality is an inequality that is not linear:</p>"
                           "<p>its variable appears with an exponent other than 1,</p>"
                           "<p>in a denominator, under a radical or in a function.</p>"
                           "<p>The following is an example of a non-linear inequality:</p>"
                           "<p>%1.</p>",
                           "NOTE: %1 is an inequality."),
                        {ExampleImage(QStringLiteral("x^2 + 5*x + 6 >= 0"))}));
}

QString DefinitionTexts::Diameter()
{
    return Centred(tr("<p>Diameter of a circle is a straight line segment</p>"
                      "<p>that passes through the centre</p>"
                      "<p>and has both its ends on the circle.</p>"
                      "<p>Its length is twice the radius.</p>"));
}

QString DefinitionTexts::Sequence()
{
    return Centred(tr("<p>Sequence is an ordered list of numbers,</p>"
                      "<p>its terms: the first term, the second term, and so on.</p>"));
}

// The rows with their indices and dots are written as HTML, with raised and lowered text done by
// tags, and are not formula images. For the progression 2, 5, 8 the constant d is 3, as 5 - 2 = 8
// - 5.
QString DefinitionTexts::ArithmeticProgression()
{
    return Centred(Fill(tr("<p>An arithmetic progression is a sequence for which</p>"
                           "<p>the difference between any two successive terms</p>"
                           "<p>in the sequence is a constant.</p>"
                           "<p>Specifically, given the arithmetic progression</p><p> %1 </p>"
                           "<p>the difference between any two consecutive</p>"
                           "<p>terms will be a constant:</p><p> %2. </p>"
                           "<p>This constant %3 is called the</p>"
                           "<p>arithmetic distance of the progression.</p>",
                           "NOTE: %1 and %2 are expressions and %3 is 'd'."),
                        {QStringLiteral("<i> a<sub>1</sub>, a<sub>2</sub>, ..., a<sub>n</sub></i>"),
                         QStringLiteral("<i> a<sub>2</sub> - a<sub>1</sub> = a<sub>3</sub> - "
                                        "a<sub>2</sub> = ... = a<sub>n</sub> - a<sub>n-1</sub> = "
                                        "d</i>"),
                         QStringLiteral("<i>d</i>")}));
}

// Follows ArithmeticProgression sentence by sentence, with quotients in place of differences and r
// in place of d. For 2, 6, 18 the ratio is 3, as 6/2 = 18/6. The letter in the last insert must be
// the one that ends the chain of quotients.
QString DefinitionTexts::GeometricProgression()
{
    return Centred(Fill(tr("<p>A geometric progression is a sequence for which</p>"
                           "<p>the ratio between any two successive terms</p>"
                           "<p>in the sequence is a constant.</p>"
                           "<p>Specifically, given the geometric progression</p><p> %1 </p>"
                           "<p>the ratio between any two consecutive</p>"
                           "<p>terms will be a constant:</p><p> %2. </p>"
                           "<p>This constant %3 is called the</p>"
                           "<p>geometric ratio of the progression.</p>",
                           "NOTE: %1 and %2 are expressions and %3 is 'r'."),
                        {QStringLiteral("<i> a<sub>1</sub>, a<sub>2</sub>, ..., a<sub>n</sub></i>"),
                         QStringLiteral("<i> a<sub>2</sub> / a<sub>1</sub> = a<sub>3</sub> / "
                                        "a<sub>2</sub> = ... = a<sub>n</sub> / a<sub>n-1</sub> = "
                                        "r</i>"),
                         QStringLiteral("<i>r</i>")}));
}

// The statistics texts from here to the end have no placeholders and need no Fill. For the values
// 2, 4 and 6 the mean is 12/3 = 4; Variance, StandardDeviation and Variation rest on this notion.
QString DefinitionTexts::Mean()
{
    return Centred(tr("<p>The mean (average) of a data set</p>"
                      "<p>is the sum of its values</p>"
                      "<p>divided by the number of values.</p>"));
}

// Both cases have to stay in the text: 1, 3, 7 has the middle value 3, while 1, 3, 5, 7 has two
// middle values and the median 4.
QString DefinitionTexts::Median()
{
    return Centred(tr("<p>The median of a data set is its middle value</p>"
                      "<p>when the values are arranged in order.</p>"
                      "<p>For an even number of values it is the mean</p>"
                      "<p>of the two middle values.</p>"));
}

// The last sentence covers ties: in 1, 1, 2, 2, 3 both 1 and 2 occur twice, so both are modes.
QString DefinitionTexts::Mode()
{
    return Centred(tr("<p>The mode of a data set is the value</p>"
                      "<p>that occurs most often. A data set</p>"
                      "<p>can have more than one mode.</p>"));
}

QString DefinitionTexts::Range()
{
    return Centred(tr("<p>The range of a data set is the difference</p>"
                      "<p>between its largest and its smallest value.</p>"));
}

// Defined through the variance, so the two texts must agree. For the sample 2, 4, 6 with the
// variance 4 the standard deviation is 2.
QString DefinitionTexts::StandardDeviation()
{
    return Centred(tr("<p>The standard deviation of a data set measures</p>"
                      "<p>how far its values typically lie from the mean.</p>"
                      "<p>It is the square root of the variance.</p>"));
}

// Two divisors are described, and they give different results. For 2, 4, 6 the squares of the
// differences from the mean 4 add up to 4 + 0 + 4 = 8; divided by the 3 values this is 8/3, while
// for a sample it is divided by 2 and gives 4.
QString DefinitionTexts::Variance()
{
    return Centred(tr("<p>The variance of a data set is the mean</p>"
                      "<p>of the squares of the differences</p>"
                      "<p>between each value and the mean of the set.</p>"
                      "<p>For a sample, the sum of these squares is divided</p>"
                      "<p>by one less than the number of values.</p>"));
}

// With the standard deviation 2 and the mean 4 the coefficient is 0.5, or 50 percent. It is a
// quotient, so it has no meaning for a data set whose mean is zero.
QString DefinitionTexts::Variation()
{
    return Centred(tr("<p>The coefficient of variation of a data set</p>"
                      "<p>is its standard deviation divided by its mean,</p>"
                      "<p>often written as a percentage. It compares the spread</p>"
                      "<p>of data sets whose values differ in size.</p>"));
}

QString DefinitionTexts::DataSet()
{
    return Centred(tr("<p>Data set is a collection of values</p>"
                      "<p>gathered by measuring, counting or observing,</p>"
                      "<p>for example the test scores of a class.</p>"));
}
