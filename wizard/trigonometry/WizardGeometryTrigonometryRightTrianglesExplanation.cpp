// The paragraphs of the right-triangle wizard's explanation steps and the formulas they picture.
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTrianglesExplanation.h"

#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/TreeHelpers.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// An opening kCenter needs its kCenterEnd. SetCentred writes the pair in one go, while the texts
// built up piece by piece, such as InverseFunctionText and IsolateSideText, add the two halves in
// separate statements, so a new early return between them would leave the block open.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
// Side names are lower case and angle names upper case, and the comparison is case-sensitive: side
// "c" matches, angle "C" does not. The paragraph methods test their side arguments against this to
// choose between the wordings for the hypotenuse and for a leg.
const QString kHypotenuse = QStringLiteral("c");
// The degree form. AngleSumFormula swaps in the form with pi when the step's line is in radians.
const QString kAngleSum = QStringLiteral("A + B + C = 180");
// Translation context of the function names. It has to stay equal to the literal context in
// TranslatedSinName and its siblings, otherwise InternalFunctionName would look the same name up
// under a different context and no longer recognise a translated one.
const char *const kFunctions = "Functions";

using Texts = WizardGeometryTrigonometryRightTrianglesExplanation;

// The name goes in as it is, without HTML escaping, so a caller may pass text that already holds
// markup.
QString Bold(const QString &name)
{
    return QStringLiteral("<b>") + name + QStringLiteral("</b>");
}

// f(X) in bold: in English the bold text sin(A).
QString BoldFunction(const QString &f, const QString &x)
{
    return QStringLiteral("<b>") + f + QLatin1Char('(') + x + QStringLiteral(")</b>");
}

// The picture of node; nothing for a missing node.
QString Picture(Explanation *step, Node_Object *node)
{
    // An empty string still has to be passed on to arg(), because each arg() call fills the
    // lowest-numbered placeholder left. Leaving the call out for a missing node would shift the
    // values that follow into the wrong places.
    return node ? step->AddNodeImage(node) : QString();
}

// The line the formula trees belong to (they are linked into none).
Tree_Object *FormulaOwner(const Explanation *step)
{
    // A step without a target gives a null owner, and the formula nodes are then created with that
    // null owner.
    return step->target ? step->target->owner : nullptr;
}

// f(X): the function node with the literal X in its bracket.
Node_Object *FunctionOf(const QString &f, const QString &x, Tree_Object *owner)
{
    // The name is mapped to its internal form first, since f may be the translated display name.
    // The code below relies on the new node already having a bracket as first child, with one
    // child inside it for the letter to replace.
    auto *function = new Trig_Object(Texts::InternalFunctionName(f), owner, true);
    Node_Object *bracket = function->firstChild;
    // The child inside the bracket is swapped, not the bracket itself, so sin with "A" becomes
    // sin(A) and keeps its parentheses.
    Node_Object::ReplaceBy(bracket->firstChild, new Literal_Object(x, owner, true), true);
    return function;
}

// A single side or angle name as a node. It is not linked to a parent yet, so the caller has to
// append it to a tree that is later released.
Node_Object *Letter(const QString &name, Tree_Object *owner)
{
    return new Literal_Object(name, owner, true);
}

// Takes over both operands as children of the new equation, so deleting the equation deletes them
// too.
Node_Object *EquationOf(Node_Object *left, Node_Object *right, Tree_Object *owner)
{
    Node_Object *equation = NodeBuilder::Operator(NodeType::Equal, owner);
    // The left side must be appended first: code that reads an equation here takes firstChild as
    // the left side and lastChild as the right side.
    AppendChild(equation, left);
    AppendChild(equation, right);
    return equation;
}

// The Pythagoras equation as the parser reads it; a leg found from the
// hypotenuse is written "c^2 + -b^2", which the parser keeps as a sum.
QString PythagorasFormula(const QString &p, const QString &q, const QString &r, bool plus)
{
    // With p = c, q = a, r = b and plus set this gives "c^2 = a^2 + b^2"; with p = a, q = c, r = b
    // and plus clear it gives "a^2 = c^2 + -b^2". The side being sought is p, alone on the left.
    return p + QStringLiteral("^2 = ") + q +
           (plus ? QStringLiteral("^2 + ") : QStringLiteral("^2 + -")) + r + QStringLiteral("^2");
}

// The step's text becomes the centred paragraph.
void SetCentred(Explanation *step, const QString &paragraph)
{
    // Assigns rather than appends, so text already in the step is replaced. Anything to be added
    // after the paragraph has to be appended after this call.
    step->html = kCenter + paragraph + kCenterEnd;
}

// The glossary names the acute angle "ACUTE_ANGLE"; the paragraphs' source
// texts, which are their translation keys, link "#ACUTE", so the link is
// mended in the text shown.
QString WithAcuteAngleLink(QString text)
{
    // The quotes are part of the search text, so a link that already reads "#ACUTE_ANGLE" is not
    // changed again. The replacement has to run on the result of tr(): changing the source text
    // instead would change the translation key.
    return text.replace(QStringLiteral("\"#ACUTE\""), QStringLiteral("\"#ACUTE_ANGLE\""));
}

// The angle sum as the step's line writes it: 180, or π on a line in radians.
QString AngleSumFormula(const Explanation *step)
{
    // The right side of the line's equation tells the unit. For A + B + C = 180 it is the value
    // 180, for the radian form it is pi.
    const Node_Object *right = step->target ? step->target->lastChild : nullptr;
    // The type is tested before NumericValue is asked for the number. The tolerance accepts a pi
    // that was rounded on the way, and 180 is far outside it.
    if (right && right->type == NodeType::Value &&
        std::fabs(Node_Object::NumericValue(right) - M_PI) < 1e-6)
        return QStringLiteral("A + B + C = pi");
    // Degrees are also the fallback when the step has no target or the right side is not a plain
    // value.
    return kAngleSum;
}

// Deletes a formula tree once its picture exists.
void Release(Node_Object *formula)
{
    // Formula trees hang on no line, so the method that built one must release it on each path.
    // The picture has to be taken before this, because Picture reads the nodes.
    Node_Object::DeleteSubtree(formula);
}

} // namespace

// Each paragraph method is handed the step it writes to and works on that step's target, html and
// pictures, so the object itself adds no state in this constructor. The target is normally the
// root of the line being explained, as Attach passes it.
WizardGeometryTrigonometryRightTrianglesExplanation::
    WizardGeometryTrigonometryRightTrianglesExplanation(Node_Object *target)
    : Explanation(target)
{
}

WizardGeometryTrigonometryRightTrianglesExplanation::
    ~WizardGeometryTrigonometryRightTrianglesExplanation() = default;

// --- Steps attached by the builders ------------------------------------------------

namespace {

// A new step on the line's root, written by text and appended to the line.
template <class Write>
void Attach(Tree_Object *line, Write text)
{
    // Without a line there is nothing to explain, so the Add methods may be called with a null
    // line and then do nothing.
    if (!line)
        return;
    // The step takes the line's root as it is now. The line must therefore be complete before an
    // Add method is called, because texts such as RatioFromAngleText and AngleSumFormula read
    // values out of that root.
    auto *step = new Texts(line->root);
    // The text is written right here, before Attach returns, which is why the callers' lambdas can
    // capture their arguments by reference. Storing the lambda for later would leave those
    // references dangling.
    text(step);
    // Appended even if the text method returned early without a paragraph, so an unmatched name
    // still yields a step, with its html untouched. Steps keep the order in which the Add methods
    // were called.
    line->explanations.emplace_back(step);
}

} // namespace

// For a line such as sin(A) = sin(30). Only the names are passed; the angle's value is read from
// the line by RatioFromAngleText.
void Texts::AddRatioFromAngle(Tree_Object *line, const QString &f, const QString &x)
{
    Attach(line, [&](Explanation *step) { RatioFromAngleText(step, f, x); });
}

// p is the numerator and q the denominator: f = sin, x = A, p = a, q = c stands for sin(A) = a/c.
void Texts::AddRatioFromSides(Tree_Object *line, const QString &f, const QString &x,
                              const QString &p, const QString &q)
{
    Attach(line, [&](Explanation *step) { RatioFromSidesText(step, f, x, p, q); });
}

// x is the angle inside the wanted function and y the angle already known. Swapping them would
// still give a readable paragraph, but one with known and unknown reversed.
void Texts::AddRatioFromOtherAngle(Tree_Object *line, const QString &f, const QString &x,
                                   const QString &y)
{
    Attach(line, [&](Explanation *step) { RatioFromOtherAngleText(step, f, x, y); });
}

// s is the side to find first; t and u are the squared sides on the right of the equation, in that
// order. With plus clear u is subtracted, so t has to be the hypotenuse for a leg: s = a, t = c, u
// = b.
void Texts::AddRatioViaPythagoras(Tree_Object *line, const QString &f, const QString &x,
                                  const QString &s, const QString &t, const QString &u, bool plus)
{
    Attach(line, [&](Explanation *step) { RatioViaPythagorasText(step, f, x, s, t, u, plus); });
}

// f(X) is the wanted ratio and g(Y) the known one; s is the side found on the way from t. The code
// selects s = t * g(Y) for Multiply and s = t / g(Y) otherwise.
void Texts::AddRatioViaOtherRatio(Tree_Object *line, const QString &f, const QString &x,
                                  const QString &g, const QString &y, const QString &s,
                                  const QString &t, int code)
{
    Attach(line, [&](Explanation *step) { RatioViaOtherRatioText(step, f, x, g, y, s, t, code); });
}

// The three labels go into the text as they come, so any bold markup must already be in them; only
// the identity is made bold by the text method. g has to be the translated function name.
void Texts::AddRatioViaInverse(Tree_Object *line, const QString &wantedLabel,
                               const QString &knownLabel, const QString &angleLabel,
                               const QString &g, const QString &identity)
{
    Attach(line, [&](Explanation *step) {
        RatioViaInverseText(step, wantedLabel, knownLabel, angleLabel, g, identity);
    });
}

// The sought side comes first, as in PythagorasFormula: c, a, b with plus set, or a, c, b with
// plus clear.
void Texts::AddSideByPythagoras(Tree_Object *line, const QString &s, const QString &t,
                                const QString &u, bool plus)
{
    Attach(line, [&](Explanation *step) { SideByPythagorasText(step, s, t, u, plus); });
}

// p and q keep their places in the ratio f(X) = p/q, and the code says which of the two is
// computed: p for Multiply, q otherwise.
void Texts::AddSideFromRatio(Tree_Object *line, const QString &f, const QString &x,
                             const QString &p, const QString &q, int code)
{
    Attach(line, [&](Explanation *step) { SideFromRatioText(step, f, x, p, q, code); });
}

// s is the side finally wanted, while p, q and the code describe the equation of the side that has
// to be found before it.
void Texts::AddSideViaOtherSide(Tree_Object *line, const QString &s, const QString &f,
                                const QString &x, const QString &p, const QString &q, int code)
{
    Attach(line, [&](Explanation *step) { SideViaOtherSideText(step, s, f, x, p, q, code); });
}

// For a side whose ratio must first be worked out from a known angle; the paragraph names f(X) but
// pictures no formula.
void Texts::AddSideFromAngle(Tree_Object *line, const QString &s, const QString &f,
                             const QString &x)
{
    Attach(line, [&](Explanation *step) { SideFromAngleText(step, s, f, x); });
}

// x is the angle to find and y the known one. The unit of the angle sum in the picture is taken
// from the line.
void Texts::AddAngleFromOtherAngle(Tree_Object *line, const QString &x, const QString &y)
{
    Attach(line, [&](Explanation *step) { AngleFromOtherAngleText(step, x, y); });
}

// f must be the translated name, as TranslatedSinName and its siblings return it; with another
// name the step is attached without a paragraph.
void Texts::AddAngleFromRatio(Tree_Object *line, const QString &f, const QString &identity)
{
    Attach(line, [&](Explanation *step) { AngleFromRatioText(step, f, identity); });
}

// y is the angle whose ratio f(Y) is known and which is found first; angleLabel names what is
// wanted in the end and is not made bold by the text method.
void Texts::AddAngleViaInverse(Tree_Object *line, const QString &angleLabel, const QString &f,
                               const QString &y, const QString &identity)
{
    Attach(line, [&](Explanation *step) { AngleViaInverseText(step, angleLabel, f, y, identity); });
}

// angleLabel names the final goal; f(X) = p/q is the ratio calculated on the way to it.
void Texts::AddAngleFromSides(Tree_Object *line, const QString &angleLabel, const QString &f,
                              const QString &x, const QString &p, const QString &q)
{
    Attach(line, [&](Explanation *step) { AngleFromSidesText(step, angleLabel, f, x, p, q); });
}

// The step is attached to line, while the other three lines are only read for their pictures.
// Their roots must be in place before the call, since the pictures are taken while the text is
// written.
void Texts::AddInverseFunction(Tree_Object *line, const QString &x, const QString &f,
                               Tree_Object *identityLine, Tree_Object *givenLine,
                               Tree_Object *resultLine)
{
    Attach(line, [&](Explanation *step) {
        InverseFunctionText(step, x, f, identityLine, givenLine, resultLine);
    });
}

// --- Names and formulas -----------------------------------------------------------

QString TranslatedSinName()
{
    // Context and name are written as literals here because Qt's lupdate collects translatable
    // strings from literals in the source. Without an installed translation the source text "sin"
    // is returned. The paragraph methods compare their function argument with this result.
    return QCoreApplication::translate("Functions", "sin");
}

QString TranslatedCosName()
{
    return QCoreApplication::translate("Functions", "cos");
}

QString TranslatedTanName()
{
    return QCoreApplication::translate("Functions", "tan");
}

// Maps a display name to the name used for building function nodes. "arcsin", its translation and
// "sinInv" all give "sinInv"; "cos" and its translation give "cos".
QString
WizardGeometryTrigonometryRightTrianglesExplanation::InternalFunctionName(const QString &name)
{
    // Keys in ascending order; each matches itself and its translation.
    static const struct
    {
        const char *key;
        const char *internal;
    } kNames[] = {
        {"arccos", "cosInv"}, {"arcsin", "sinInv"}, {"arctan", "tanInv"},
        {"cos", "cos"},       {"cosInv", "cosInv"}, {"sin", "sin"},
        {"sinInv", "sinInv"}, {"tan", "tan"},       {"tanInv", "tanInv"},
    };
    // The first match wins. The translation is looked up on each call rather than stored in the
    // static table, so the result follows the translator installed at that moment.
    for (const auto &entry : kNames) {
        if (name == QLatin1String(entry.key) ||
            name == QCoreApplication::translate(kFunctions, entry.key))
            return QLatin1String(entry.internal);
    }
    // An unknown name is handed back unchanged, so a caller cannot tell from the result whether
    // the name was recognised.
    return name;
}

// Builds one of two arrangements of the same ratio. For f = sin, x = A, p = a, q = c the code
// Multiply gives a = c * sin(A), any other code gives sin(A) = a/c. The caller owns the returned
// tree and has to release it.
Node_Object *WizardGeometryTrigonometryRightTrianglesExplanation::RatioFormula(
    Explanation *step, const QString &f, const QString &x, const QString &p, const QString &q,
    int code)
{
    Tree_Object *owner = FormulaOwner(step);
    if (code == NodeType::Multiply) {
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, owner);
        // The known side goes in before the function, so the product reads c * sin(A) and not
        // sin(A) * c.
        AppendChild(product, Letter(q, owner));
        AppendChild(product, FunctionOf(f, x, owner));
        return EquationOf(Letter(p, owner), product, owner);
    }
    return EquationOf(FunctionOf(f, x, owner),
                      NewFraction(Letter(p, owner), Letter(q, owner), owner), owner);
}

// Writes p = q / f(X), the arrangement for a side standing in the denominator of the ratio: p = c,
// q = a, f = sin, x = A gives c = a / sin(A). Here p is the side computed, so callers holding the
// ratio f(X) = p/q must swap their arguments. The caller releases the tree.
Node_Object *WizardGeometryTrigonometryRightTrianglesExplanation::QuotientFormula(
    Explanation *step, const QString &f, const QString &x, const QString &p, const QString &q)
{
    Tree_Object *owner = FormulaOwner(step);
    return EquationOf(Letter(p, owner),
                      NewFraction(Letter(q, owner), FunctionOf(f, x, owner), owner), owner);
}

// --- Paragraphs of the ratio steps --------------------------------------------------

void WizardGeometryTrigonometryRightTrianglesExplanation::RatioFromAngleText(Explanation *step,
                                                                             const QString &f,
                                                                             const QString &x)
{
    // The value of X is the argument of the function on the right of
    // f(X) = f(v), pictured without its brackets.
    Node_Object *value = step->target ? step->target->lastChild : nullptr;
    // On a line sin(A) = sin(30) the right side is the function node, its first child the bracket
    // and the bracket's child the 30. These nodes belong to the line, so unlike a built formula
    // they must not be released here.
    value = value ? value->firstChild : nullptr;
    // An argument without a bracket is pictured directly. If a link of the chain is missing, value
    // ends up null and Picture leaves the place empty.
    if (value && value->type == NodeType::Parenthesis)
        value = value->firstChild;
    // f(X) and the angle name are passed repeatedly because the translation has separate
    // placeholders for each mention; this lets a translator reorder them. The number of arg()
    // calls must match the placeholders.
    const QString paragraph =
        tr("<p>In order to find the value of %1 when <a href = \"#ANGLE\">angle</a> %2 is "
           "known,</p><p>we need to substitute the value of angle %3 in %4.</p><p>In our example, "
           "the value of angle %5 is %6.</p>",
           "NOTE: %1 and %4 are f(X), where f can be 'sin', 'cos' or 'tan' and 'X' is an angle "
           "('A' or 'B'). %2, %3 and %5 are the angle's name ('A' or 'B'); %6 is the angle's "
           "value. ")
            .arg(BoldFunction(f, x))
            .arg(Bold(x))
            .arg(Bold(x))
            .arg(BoldFunction(f, x))
            .arg(Bold(x))
            .arg(Picture(step, value));
    SetCentred(step, paragraph);
}

void WizardGeometryTrigonometryRightTrianglesExplanation::RatioFromSidesText(
    Explanation *step, const QString &f, const QString &x, const QString &p, const QString &q)
{
    // Passing Dive, which is not Multiply, makes RatioFormula take its fraction branch, for
    // example cos(A) = b/c.
    Node_Object *formula = RatioFormula(step, f, x, p, q, NodeType::Dive);
    const QString paragraph =
        tr("<p>In order to find the value of %1 when the side %2 and side %3 are known,</p><p>we "
           "need to employ the following formula:</p><p>%4.</p>",
           "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or 'tan') and X is "
           "an angle's name ('A', 'B' or 'C'). %2 and %3 are side names ('a', 'b' or 'c') and %4 "
           "is an expression to calculate the value of %1.")
            .arg(BoldFunction(f, x))
            .arg(Bold(p))
            .arg(Bold(q))
            .arg(Picture(step, formula));
    SetCentred(step, paragraph);
    Release(formula);
}

void WizardGeometryTrigonometryRightTrianglesExplanation::RatioFromOtherAngleText(Explanation *step,
                                                                                  const QString &f,
                                                                                  const QString &x,
                                                                                  const QString &y)
{
    // The known angle y fills %2 and the angle to be found, x, fills %3. For sin(A) with B = 60
    // degrees the right angle leaves 180 - 90 - 60 = 30 for A, and the sine is taken of that.
    const QString paragraph =
        tr("<p>In order to calculate the value of %1 when angle %2 is known,</p><p>we first need "
           "to find the value of angle %3.</p><p>This can be done by using the sum of angles of a "
           "triangle formula:</p><p>%4.</p>",
           "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or 'tan') and X is "
           "an angle's name ('A', 'B' or 'C'). %2 is another angle's name. %3 is the same angle's "
           "name than in %1. %4 is the expression 'A + B + C = 180'")
            .arg(BoldFunction(f, x))
            .arg(Bold(y))
            .arg(Bold(x))
            .arg(step->AddFormulaImage(AngleSumFormula(step)));
    SetCentred(step, paragraph);
}

void WizardGeometryTrigonometryRightTrianglesExplanation::RatioViaPythagorasText(
    Explanation *step, const QString &f, const QString &x, const QString &p, const QString &q,
    const QString &r, bool plus)
{
    QString paragraph;
    QString first;  // %2
    QString second; // %3
    // The place of the hypotenuse among p, q and r picks the wording. p is always the side being
    // sought, so p = c means that both legs are known.
    if (p == kHypotenuse) {
        paragraph = tr("<p>In order to calculate the value of %1 when leg %2 and leg %3 are "
                       "known,</p><p>we first need to find the value of the hypotenuse.</p><p>This "
                       "can be done by using Pythagoras's Theorem:</p><p>%4.</p>",
                       "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or "
                       "'tan') and X is an angle's name ('A', 'B' or 'C'). %2 and %3 are legs' "
                       "names. %4 is the Pythagoras equation.");
        // The sought hypotenuse is named in words in this paragraph, so both placeholders are free
        // for the known legs.
        first = q;
        second = r;
    } else if (q == kHypotenuse) {
        paragraph = tr("<p>In order to calculate the value of %1 when the hypotenuse and leg %2 "
                       "are known,</p><p>we first need to find the value of leg %3.</p><p>This can "
                       "be done by using Pythagoras's Theorem:</p><p>%4.</p>",
                       "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or "
                       "'tan') and X is an angle's name ('A', 'B' or 'C'). %2 is a leg's name. %3 "
                       "is another leg's name. %4 is the Pythagoras equation.");
        // For a^2 = c^2 + -b^2 the known leg is r = b and the sought one p = a, so the names go
        // into the text in the opposite order to the formula.
        first = r;
        second = p;
    } else if (r == kHypotenuse) {
        paragraph = tr("<p>In order to calculate the value of %1 when leg %2 and the hypotenuse "
                       "are known,</p><p>we first need to find the value of leg %3.</p><p>This can "
                       "be done by using Pythagoras's Theorem:</p><p>%4.</p>",
                       "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or "
                       "'tan') and X is an angle's name ('A', 'B' or 'C'). %2 is a leg's name. %3 "
                       "is another leg's name. %4 is the Pythagoras equation.");
        // The known leg is q in this arrangement; the sought one is still p.
        first = q;
        second = p;
    } else {
        // Without the hypotenuse among the three sides no wording fits. The step's html stays as
        // it was, and no picture has been made yet.
        return;
    }
    // One chain serves the three wordings because they share the numbering: %1 the function, %2
    // and %3 the sides, %4 the equation. A new wording has to keep that numbering.
    SetCentred(step, paragraph.arg(BoldFunction(f, x))
                         .arg(Bold(first))
                         .arg(Bold(second))
                         .arg(step->AddFormulaImage(PythagorasFormula(p, q, r, plus))));
}

void WizardGeometryTrigonometryRightTrianglesExplanation::RatioViaOtherRatioText(
    Explanation *step, const QString &f, const QString &x, const QString &g, const QString &y,
    const QString &p, const QString &q, int code)
{
    // Both arrangements leave p alone on the left: p = q * g(Y) or p = q / g(Y). No swap of p and
    // q is needed, because p is the side sought here whatever the code.
    Node_Object *formula = code == NodeType::Multiply ? RatioFormula(step, g, y, p, q, code)
                                                      : QuotientFormula(step, g, y, p, q);
    if (p == kHypotenuse) {
        // The hypotenuse is found from leg q, for example c = a / sin(A) with q = a.
        SetCentred(
            step,
            tr("<p>In order to calculate the value of %1 when leg %2 and %3 are known,</p><p>we "
               "first need to find the value of the hypotenuse.</p><p>This can be done by using "
               "the following formula:</p><p>%4.</p>",
               "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or 'tan') and "
               "X is an angle's name ('A', 'B' or 'C'). %2 is a leg's name. %3 is g(Y), where g is "
               "a trigonometric function ('sin', 'cos' or 'tan') and Y is an angle's name ('A', "
               "'B' or 'C'). g is different from f and Y is different from X. %4 is an expression.")
                .arg(BoldFunction(f, x))
                .arg(Bold(q))
                .arg(BoldFunction(g, y))
                .arg(Picture(step, formula)));
    } else if (q == kHypotenuse) {
        // A leg is found from the hypotenuse, for example a = c * sin(A) with p = a. The known
        // hypotenuse is named in words, so only p is passed as a side.
        SetCentred(step,
                   tr("<p>In order to calculate the value of %1 when the hypotenuse and %2 are "
                      "known,</p><p>we first need to find the value of leg %3.</p><p>This can be "
                      "done by using the following formula:</p><p>%4.</p>",
                      "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or "
                      "'tan') and X is an angle's name ('A', 'B' or 'C'). %2 is g(Y), where g is a "
                      "trigonometric function ('sin', 'cos' or 'tan') and Y is an angle's name "
                      "('A', 'B' or 'C'). g is different from f and X is different from Y. %3 is a "
                      "leg's name. %4 is an expression.")
                       .arg(BoldFunction(f, x))
                       .arg(BoldFunction(g, y))
                       .arg(Bold(p))
                       .arg(Picture(step, formula)));
    }
    // Two legs (the tangent routes) have no paragraph.
    Release(formula);
}

void WizardGeometryTrigonometryRightTrianglesExplanation::RatioViaInverseText(
    Explanation *step, const QString &wantedLabel, const QString &knownLabel,
    const QString &angleLabel, const QString &g, const QString &identity)
{
    QString paragraph;
    // g is compared with the display names in the current language, not with the internal ones, so
    // "sinInv" or an untranslated name under another language matches nothing and the step stays
    // without a paragraph.
    if (g == TranslatedSinName())
        paragraph =
            tr("<p>In order to calculate the value of %1</p><p>when the value of %2 is "
               "known,</p><p>we first need to find the value of %3.</p><p>This can be done by "
               "using the <a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of sine "
               "called <a href = \"#ARCSIN\">arcsine</a>:</p><p>%4.</p>",
               "NOTE: %1, %2 and %3 are variables' names. %4 is an expression to calculate the "
               "value of %3.");
    else if (g == TranslatedCosName())
        paragraph =
            tr("<p>In order to calculate the value of %1</p><p>when the value of %2 is "
               "known,</p><p>we first need to find the value of %3.</p><p>This can be done by "
               "using the <a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of "
               "cosine called <a href = \"#ARCCOS\">arccosine</a>:</p><p>%4.</p>",
               "NOTE: %1, %2 and %3 are variables' names. %4 is an expression to calculate the "
               "value of %3.");
    else if (g == TranslatedTanName())
        paragraph =
            tr("<p>In order to calculate the value of %1</p><p>when the value of %2 is "
               "known,</p><p>we first need to find the value of %3.</p><p>This can be done by "
               "using the <a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of "
               "tangent called <a href = \"#ARCTAN\">arctangent</a>:</p><p>%4.</p>",
               "NOTE: %1, %2 and %3 are variables' names. %4 is an expression to calculate the "
               "value of %3.");
    else
        return;
    // The identity is inserted as bold text, not as a picture, and the labels as they were given.
    SetCentred(step,
               paragraph.arg(wantedLabel).arg(knownLabel).arg(angleLabel).arg(Bold(identity)));
}

// --- Paragraphs of the side steps ---------------------------------------------------

void WizardGeometryTrigonometryRightTrianglesExplanation::SideByPythagorasText(
    Explanation *step, const QString &p, const QString &q, const QString &r, bool plus)
{
    QString paragraph;
    // Only the side on the left of the equation matters for the wording: c = 5 from legs 3 and 4
    // uses the first paragraph, a = 3 from c = 5 and b = 4 the second.
    if (p == kHypotenuse)
        paragraph = tr("<p>In order to calculate the length of the hypotenuse of a right "
                       "triangle</p><p>when the lengths of the two legs are known,</p><p>we need "
                       "to employ Pythagoras's Theorem:</p><p>%1.</p>",
                       "NOTE: %1 is the Pythagoras equation.");
    else if (p == QLatin1String("a") || p == QLatin1String("b"))
        paragraph = tr("<p>In order to calculate the length of one leg of a right "
                       "triangle</p><p>when the lengths of the other leg and the hypotenuse are "
                       "known,</p><p>we need to employ Pythagoras's Theorem:</p><p>%1.</p>",
                       "NOTE: %1 is the Pythagoras equation.");
    else
        return;
    // Reached only for the sides a, b and c; another name returns earlier, before any picture is
    // added to the step.
    SetCentred(step, paragraph.arg(step->AddFormulaImage(PythagorasFormula(p, q, r, plus))));
}

void WizardGeometryTrigonometryRightTrianglesExplanation::SideFromRatioText(
    Explanation *step, const QString &f, const QString &x, const QString &p, const QString &q,
    int code)
{
    // Code 7 writes p = q * f(X), any other code q = p / f(X): the line's equation.
    const bool product = code == NodeType::Multiply;
    // Taking f = sin, x = A, p = a, q = c: with Multiply the line reads a = c * sin(A), so a is
    // computed and c known; otherwise it reads c = a / sin(A), and the roles change over.
    const QString computed = product ? p : q;
    const QString known = product ? q : p;
    // QuotientFormula wants the computed side first, which is q here, hence the swapped order q,
    // p. Passing p, q would picture a = c / sin(A) instead of c = a / sin(A).
    Node_Object *formula =
        product ? RatioFormula(step, f, x, p, q, code) : QuotientFormula(step, f, x, q, p);
    const bool computedHypotenuse = computed == kHypotenuse;
    const bool knownHypotenuse = known == kHypotenuse;
    if (computedHypotenuse && knownHypotenuse) {
        SetCentred(step,
                   tr("<p>In order to calculate the length of the hypotenuse of a right "
                      "triangle</p><p>when %1 and the hypotenuse are known,</p><p>we need to "
                      "employ the following formula:</p><p>%2.</p>",
                      "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or "
                      "'tan') and X is an angle's name ('A', 'B' or 'C'). %2 is an expression.")
                       .arg(BoldFunction(f, x))
                       .arg(Picture(step, formula)));
    } else if (computedHypotenuse) {
        // The hypotenuse from a leg, as in c = a / sin(A) with a known, or c = b / cos(A) with b
        // known.
        SetCentred(step, tr("<p>In order to calculate the length of the hypotenuse of a right "
                            "triangle</p><p>when %1 and leg %2 are known,</p><p>we need to employ "
                            "the following formula:</p><p>%3.</p>",
                            "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' "
                            "or 'tan') and X is an angle's name ('A', 'B' or 'C'). %2 is a leg's "
                            "name ('a', 'b' or 'c') and %3 is an expression.")
                             .arg(BoldFunction(f, x))
                             .arg(Bold(known))
                             .arg(Picture(step, formula)));
    } else if (knownHypotenuse) {
        // A leg from the hypotenuse, as in b = c * cos(A). The hypotenuse is named in words, so
        // the paragraph needs no side name.
        SetCentred(step,
                   tr("<p>In order to calculate the length of one leg of a right "
                      "triangle</p><p>when %1 and the hypotenuse are known,</p><p>we need to "
                      "employ the following formula:</p><p>%2.</p>",
                      "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or "
                      "'tan') and X is an angle's name ('A', 'B' or 'C'). %3 is an expression.")
                       .arg(BoldFunction(f, x))
                       .arg(Picture(step, formula)));
    } else {
        // Neither side is the hypotenuse, which is the tangent's case: a = b * tan(A) when b is
        // known, b = a / tan(A) when a is.
        SetCentred(
            step,
            tr("<p>In order to calculate the length of one leg of a right triangle</p><p>when %1 "
               "and leg %2 are known,</p><p>we need to employ the following formula:</p><p>%3.</p>",
               "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or 'tan') and "
               "X is an angle's name ('A', 'B' or 'C'). %3 is a leg's name ('a', 'b' or 'c') and "
               "%4 is an expression.")
                .arg(BoldFunction(f, x))
                .arg(Bold(known))
                .arg(Picture(step, formula)));
    }
    // The tree is built before the branches, so a single release at the end covers all of them. A
    // return added inside a branch would skip it.
    Release(formula);
}

void WizardGeometryTrigonometryRightTrianglesExplanation::SideViaOtherSideText(
    Explanation *step, const QString &s, const QString &f, const QString &x, const QString &p,
    const QString &q, int code)
{
    // The picture is the intermediate side's equation, the line's own.
    const bool product = code == NodeType::Multiply;
    // As in SideFromRatioText, the quotient is written for q, so the arguments are swapped. The
    // formula gives the side needed in between, not s itself.
    Node_Object *formula =
        product ? RatioFormula(step, f, x, p, q, code) : QuotientFormula(step, f, x, q, p);
    // The intermediate leg p comes from the hypotenuse. With s = b, f = sin, x = A, p = a the
    // picture is a = c * sin(A), and b is the leg named as the goal.
    if (q == kHypotenuse && product) {
        SetCentred(step,
                   tr("<p>In order to calculate the value of leg %1</p><p>when %2 and the "
                      "hypotenuse are known,</p><p>we first need to find the value of leg "
                      "%3.</p><p>This can be done by using the following formula:</p><p>%4.</p>",
                      "NOTE: %1 is a leg's name. %2 is f(X), where f is a trigonometric function "
                      "('sin', 'cos' or 'tan') and X is an angle's name ('A', 'B' or 'C'). %3 is "
                      "another leg's name. %4 is an expression.")
                       .arg(Bold(s))
                       .arg(BoldFunction(f, x))
                       .arg(Bold(p))
                       .arg(Picture(step, formula)));
    } else if (q == kHypotenuse) {
        // The same ratio with the hypotenuse unknown: for s = b and p = a the picture is c = a /
        // sin(A), so the text says that the hypotenuse comes first and leg a is the known one.
        SetCentred(step,
                   tr("<p>In order to calculate the value of leg %1</p><p>when %2 and leg %3 are "
                      "known,</p><p>we first need to find the value of the hypotenuse.</p><p>This "
                      "can be done by using the following formula:</p><p>%4.</p>",
                      "NOTE: %1 is a leg's name. %2 is f(X), where f is a trigonometric function "
                      "('sin', 'cos' or 'tan') and X is an angle's name ('A', 'B' or 'C'). %3 is "
                      "another leg's name. %4 is an expression.")
                       .arg(Bold(s))
                       .arg(BoldFunction(f, x))
                       .arg(Bold(p))
                       .arg(Picture(step, formula)));
    } else if (s == kHypotenuse) {
        // The hypotenuse is wanted but the ratio joins two legs. For p = a, q = b, f = tan, x = A
        // a product a = b * tan(A) makes b known and a the leg to find; the quotient b = a /
        // tan(A) reverses that, which is what the two conditional arguments express.
        SetCentred(step,
                   tr("<p>In order to calculate the value of hypotenuse</p><p>when %1 and leg %2 "
                      "are known,</p><p>we first need to find the value of leg %3.</p><p>This can "
                      "be done by using the following formula:</p><p>%4.</p>",
                      "NOTE: %1 is f(X), where f is a trigonometric function ('sin', 'cos' or "
                      "'tan') and X is an angle's name ('A', 'B' or 'C'). %2 is a leg's name. %3 "
                      "is another leg's name. %4 is an expression.")
                       .arg(BoldFunction(f, x))
                       .arg(Bold(product ? q : p))
                       .arg(Bold(product ? p : q))
                       .arg(Picture(step, formula)));
    }
    // Also reached when none of the branches applied; the html is then unchanged, but the formula
    // still has to be deleted.
    Release(formula);
}

void WizardGeometryTrigonometryRightTrianglesExplanation::SideFromAngleText(Explanation *step,
                                                                            const QString &s,
                                                                            const QString &f,
                                                                            const QString &x)
{
    // The hypotenuse has a fixed word in its paragraph, so it takes one argument fewer than the
    // leg's. In both, the angle x is known and f(X) is the value to calculate first.
    if (s == kHypotenuse)
        SetCentred(step,
                   tr("<p>In order to calculate the value of the hypotenuse</p><p>when the value "
                      "of angle %1 is known</p><p>we first need to calculate the value of %2.</p>",
                      "NOTE: %1 is an angle's name ('A', 'B' or 'C'). %2 is f(X), where f is a "
                      "trigonometric function ('sin', 'cos' or 'tan') and X is an angle's name "
                      "('A', 'B' or 'C').")
                       .arg(Bold(x))
                       .arg(BoldFunction(f, x)));
    else
        SetCentred(step,
                   tr("<p>In order to calculate the value of leg %1,</p><p>when the value of angle "
                      "%2 is known</p><p>we first need to calculate the value of %3.</p>",
                      "NOTE: %1 is the leg's name, %2 is an angle's name ('A', 'B' or 'C'). %3 is "
                      "f(X), where f is a trigonometric function ('sin', 'cos' or 'tan') and X is "
                      "an angle's name ('A', 'B' or 'C').")
                       .arg(Bold(s))
                       .arg(Bold(x))
                       .arg(BoldFunction(f, x)));
}

// --- Paragraphs of the angle steps --------------------------------------------------

void WizardGeometryTrigonometryRightTrianglesExplanation::AngleFromOtherAngleText(Explanation *step,
                                                                                  const QString &x,
                                                                                  const QString &y)
{
    // x is passed twice, for the goal in %1 and again for %3. With B = 35 degrees the sum gives A
    // = 180 - 90 - 35 = 55.
    SetCentred(step, tr("<p>In order to find the value of angle %1,</p><p>when the value of angle "
                        "%2 is known,</p><p>we can find the value of angle %3 by "
                        "applying</p><p>the sum of angles of a triangle formula:</p><p>%4.</p>",
                        "NOTE: %1, %2 and %3 are angles' name (like 'A', 'B', etc.). %4 is the "
                        "expression 'A + B + C = 180'.")
                         .arg(Bold(x))
                         .arg(Bold(y))
                         .arg(Bold(x))
                         .arg(step->AddFormulaImage(AngleSumFormula(step))));
}

void WizardGeometryTrigonometryRightTrianglesExplanation::AngleFromRatioText(
    Explanation *step, const QString &f, const QString &identity)
{
    QString paragraph;
    // Each function has a whole paragraph of its own instead of a shared one with the name
    // inserted, since the wording, the link and the name of the inverse all differ, and a
    // translator needs complete sentences.
    if (f == TranslatedSinName())
        paragraph =
            tr("<p>In order to calculate the measure of one <a href = \"#ACUTE\">acute</a> "
               "angle</p><p>of a right triangle when its sine is known,</p><p>we need to employ "
               "the <a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of sine "
               "called <a href = \"#ARCSIN\">arcsine</a>:</p><p>%1.</p>",
               "NOTE: %1 is the sin-arcsin expression.");
    else if (f == TranslatedCosName())
        paragraph =
            tr("<p>In order to calculate the measure of one <a href = \"#ACUTE\">acute</a> "
               "angle</p><p>of a right triangle when its cosine is known,</p><p>we need to employ "
               "the <a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of cosine "
               "called <a href = \"#ARCCOS\">arccosine</a>:</p><p>%1.</p>",
               "NOTE: %1 is the cos-arccos expression.");
    else if (f == TranslatedTanName())
        paragraph =
            tr("<p>In order to calculate the measure of one <a href = \"#ACUTE\">acute</a> "
               "angle</p><p>of a right triangle when its tangent is known,</p><p>we need to employ "
               "the <a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of tangent "
               "called <a href = \"#ARCTAN\">arctangent</a>:</p><p>%1.</p>",
               "NOTE: %1 is the tan-arctan expression.");
    else
        return;
    // The link is mended before arg() inserts the identity, so the replacement touches the
    // paragraph only and never the inserted text.
    SetCentred(step, WithAcuteAngleLink(paragraph).arg(Bold(identity)));
}

void WizardGeometryTrigonometryRightTrianglesExplanation::AngleViaInverseText(
    Explanation *step, const QString &angleLabel, const QString &f, const QString &x,
    const QString &identity)
{
    QString paragraph;
    // f is the function whose value is known, and it selects the matching inverse. As in
    // RatioViaInverseText it must be the translated display name.
    if (f == TranslatedSinName())
        paragraph =
            tr("<p>In order to find the measure of %1,</p><p>when we know the value of %2</p><p>we "
               "first need to calculate the value of angle %3.</p><p>This can be done by using the "
               "<a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of sine called <a "
               "href = \"#ARCSIN\">arcsine</a>:</p><p>%4.</p>",
               "NOTE: %1 is a leg's name. %2 is f(X), where f is a trigonometric function ('sin', "
               "'cos' or 'tan') and X is an anlge's name ('A', 'B' or 'C'). %3 is an angle's name. "
               "%5 is the sin-arcsin expression.");
    else if (f == TranslatedCosName())
        paragraph =
            tr("<p>In order to find the measure of %1,</p><p>when we know the value of %2</p><p>we "
               "first need to calculate the value of angle %3.</p><p>This can be done by using the "
               "<a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of cosine called "
               "<a href = \"#ARCCOS\">arccosine</a>:</p><p>%4.</p>",
               "NOTE: %1 is a leg's name. %2 is f(X), where f is a trigonometric function ('sin', "
               "'cos' or 'tan') and X is an anlge's name ('A', 'B' or 'C'). %3 is an angle's name. "
               "%5 is the cos-arccos expression.");
    else if (f == TranslatedTanName())
        paragraph =
            tr("<p>In order to find the measure of %1,</p><p>when we know the value of %2</p><p>we "
               "first need to calculate the value of angle %3.</p><p>This can be done by using the "
               "<a href = \"#INV_TRIG\">inverse trigonometric</a> function</p><p>of tangent called "
               "<a href = \"#ARCTAN\">arctangent</a>:</p><p>%4.</p>",
               "NOTE: %1 is a leg's name. %2 is f(X), where f is a trigonometric function ('sin', "
               "'cos' or 'tan') and X is an anlge's name ('A', 'B' or 'C'). %3 is an angle's name. "
               "%5 is the tan-arctan expression.");
    else
        return;
    // x is used twice: inside f(X) as the known value, and alone as the angle to be found from it.
    // angleLabel is inserted without added markup, unlike the other three.
    SetCentred(step,
               paragraph.arg(angleLabel).arg(BoldFunction(f, x)).arg(Bold(x)).arg(Bold(identity)));
}

void WizardGeometryTrigonometryRightTrianglesExplanation::AngleFromSidesText(
    Explanation *step, const QString &angleLabel, const QString &f, const QString &x,
    const QString &p, const QString &q)
{
    // The ratio is always pictured as a fraction, f(X) = p/q, since here both sides are known and
    // the function value is what has to be calculated.
    Node_Object *formula = RatioFormula(step, f, x, p, q, NodeType::Dive);
    if (p == kHypotenuse) {
        SetCentred(step,
                   tr("<p>In order to find the measure of %1,</p><p>when the values of the "
                      "hypotenuse and leg %2 are known,</p><p>we first need to calculate the value "
                      "of %3.</p><p>This can be done by using the following formula:</p><p>%4.</p>",
                      "NOTE: %1 is a leg's name, %2 is another leg's name. %3 is f(X), where f is "
                      "a trigonometric function ('sin', 'cos', etc.) and X is an angle's name "
                      "('A', 'B' or 'C'). %4 is an expression to calculate %3.")
                       .arg(angleLabel)
                       .arg(Bold(q))
                       .arg(BoldFunction(f, x))
                       .arg(Picture(step, formula)));
    } else if (q == kHypotenuse) {
        // The usual sine or cosine case, such as sin(A) = a/c with p = a; only the leg is passed
        // by name.
        SetCentred(step,
                   tr("<p>In order to find the measure of %1,</p><p>when the values of leg %2 and "
                      "the hypotenuse are known,</p><p>we first need to calculate the value of "
                      "%3.</p><p>This can be done by using the following formula:</p><p>%4.</p>",
                      "NOTE: %1 is a leg's name, %2 is another leg's name. %3 is f(X), where f is "
                      "a trigonometric function ('sin', 'cos', etc.) and X is an angle's name "
                      "('A', 'B' or 'C'). %4 is an expression to calculate %3.")
                       .arg(angleLabel)
                       .arg(Bold(p))
                       .arg(BoldFunction(f, x))
                       .arg(Picture(step, formula)));
    } else {
        // Two legs, as in tan(A) = a/b. This paragraph has one placeholder more than the other
        // two, because both sides are named, so f(X) moves to %4 and the formula to %5.
        SetCentred(step,
                   tr("<p>In order to find the measure of %1,</p><p>when the values of leg %2 and "
                      "leg %3 are known,</p><p>we first need to calculate the value of "
                      "%4.</p><p>This can be done by using the following formula:</p><p>%5.</p>",
                      "NOTE: %1, %2 and %3 are legs' names. %4 is f(X), where f is a trigonometric "
                      "function ('sin', 'cos', etc.) and X is an angle's name ('A', 'B' or 'C'). "
                      "%5 is an expression to calculate %4.")
                       .arg(angleLabel)
                       .arg(Bold(p))
                       .arg(Bold(q))
                       .arg(BoldFunction(f, x))
                       .arg(Picture(step, formula)));
    }
    // The tree was needed up to here for the pictures in the branches above, whichever of them was
    // taken.
    Release(formula);
}

void WizardGeometryTrigonometryRightTrianglesExplanation::InverseFunctionText(
    Explanation *step, const QString &x, const QString &f, Tree_Object *identityLine,
    Tree_Object *givenLine, Tree_Object *resultLine)
{
    // The opening paragraph depends on the function; the identity and the
    // example follow whatever it is.
    QString paragraph;
    // This picks the opening paragraph and nothing else. An unknown function leaves it empty,
    // unlike in the other inverse texts, where the method returns at once.
    if (f == TranslatedSinName())
        paragraph =
            tr("<p>Now that we found the value of %1,</p><p>we are ready to find the measure of "
               "angle %2</p><p>by applying the inverse trigonometric function</p><p><a href = "
               "\"#ARCSIN\">arcsine</a> to each side of the equation.</p>",
               "NOTE: %1 is f(X), where f is a trigonometry function ('sin') and X is an angle's "
               "name ('B'). %2 is an angle's name ('B').");
    else if (f == TranslatedCosName())
        paragraph =
            tr("<p>Now that we found the value of %1,</p><p>we are ready to find the measure of "
               "angle %2</p><p>by applying the inverse trigonometric function</p><p><a href = "
               "\"#ARCCOS\">arccosine</a> to each side of the equation.</p>",
               "NOTE: %1 is f(X), where f is a trigonometry function ('cos') and X is an angle's "
               "name ('B'). %2 is an angle's name ('B').");
    else if (f == TranslatedTanName())
        paragraph =
            tr("<p>Now that we found the value of %1,</p><p>we are ready to find the measure of "
               "angle %2</p><p>by applying the inverse trigonometric function</p><p><a href = "
               "\"#ARCTAN\">arctangent</a> to each side of the equation.</p>",
               "NOTE: %1 is f(X), where f is a trigonometry function ('tan') and X is an angle's "
               "name ('B'). %2 is an angle's name ('B').");
    // Without an opening paragraph the text is kept and the centred block
    // starts with the identity.
    if (paragraph.isEmpty())
        step->html += kCenter;
    else
        step->html = kCenter + paragraph.arg(BoldFunction(f, x)).arg(Bold(x));
    // Appended to the centred block opened just above, whichever branch opened it. A null identity
    // line gives an empty picture, but the sentence about the acute angle is still written.
    step->html += tr("<p>In other words, we will use the following identity:</p><p>%1</p><p>where "
                     "%2 is an acute angle.</p>",
                     "NOTE: %1 is an equation and %2 is an angle's name ('B').")
                      .arg(Picture(step, identityLine ? identityLine->root : nullptr))
                      .arg(Bold(x));
    // Closes the block before the example, so the two equations that follow are not centred and
    // are set in by kIndent instead.
    step->html += kCenterEnd;
    // Shows the step from the given equation to its result, for example sin(B) = 0.5 and then B =
    // 30 degrees. The roots belong to their lines, so nothing is released here.
    step->html +=
        tr("<p>In our example,</p><p>%1.</p><p>Therefore,</p><p>%2.</p>",
           "NOTE: %1 and %2 are equations relating a trigonometric function with an angle.")
            .arg(kIndent + Picture(step, givenLine ? givenLine->root : nullptr))
            .arg(kIndent + Picture(step, resultLine ? resultLine->root : nullptr));
}

// --- Substitution and the square root -----------------------------------------------

void WizardGeometryTrigonometryRightTrianglesExplanation::SubstituteValuesText(Explanation *step)
{
    // Assignment starts the text afresh. InOurExample has to follow it, since whatever it adds to
    // the html would be lost if the assignment came later.
    step->html = kCenter +
                 tr("<p>We proceed by substituting the given values</p><p>into the formula.</p>") +
                 kCenterEnd;
    ExplanationGeneral::InOurExample(step);
}

void WizardGeometryTrigonometryRightTrianglesExplanation::GivenValueLine(Explanation *step,
                                                                         const QString &name,
                                                                         double value,
                                                                         bool inDegrees)
{
    // Six significant digits, as every number the wizard writes.
    Node_Object *number = step->ParseFormula(QString::number(value, 'g', 6));
    // The degree mark exists on value nodes only, so the type check must come before the cast. If
    // the parser returns nothing or another kind of node, the number is shown without the mark.
    if (inDegrees && number && number->type == NodeType::Value)
        static_cast<Value_Object *>(number)->degrees = true;
    ExplanationGeneral::IsEqualTo(step, name, number);
    // Must come after IsEqualTo, which still needs the node.
    Node_Object::DeleteSubtree(number);
}

void WizardGeometryTrigonometryRightTrianglesExplanation::IsolateSideText(
    Explanation *step, Node_Object *equationBefore)
{
    Node_Object *target = step->target;
    Node_Object *left = target ? target->firstChild : nullptr;
    Node_Object *right = target ? target->lastChild : nullptr;
    // The negative solution is made on a copy because right belongs to the line; setting the sign
    // on the original would change the line itself. For c = 5 the copy becomes -5 and the line
    // keeps 5.
    Node_Object *negative = right ? right->CloneSubtree() : nullptr;
    if (negative)
        negative->sign = '-';
    // The kept solution's left side is the variable itself, or the
    // bracketed power raised to the reciprocal exponent, (c^2)^(1/2).
    QString exponent;
    // Stays null if the left side has children but is not a bracketed power, and the place for the
    // variable's name is then left empty.
    Node_Object *variable = nullptr;
    // For (c^2)^(1/2) the last child is the exponent 1/2, and the way to the variable goes through
    // the bracket and the power c^2 to its base c.
    if (left && left->firstChild) {
        exponent = Picture(step, left->lastChild);
        Node_Object *bracket = left->firstChild;
        Node_Object *power = bracket->type == NodeType::Parenthesis ? bracket->firstChild : nullptr;
        if (power && power->type == NodeType::Power)
            variable = power->firstChild;
    } else {
        // When the left side is already just the variable, the exponent can no longer be read from
        // the line, so it is written out: the reciprocal of the 2 in c^2.
        exponent = step->AddFormulaImage(QStringLiteral("1/2"));
        variable = left;
    }
    // Appends throughout, so text already in the step stays in front of this block.
    step->html += kCenter;
    step->html +=
        tr("<p>In this <a href = \"#NON_LINEAR\">non-linear</a> <a href = "
           "\"#EQUATION\">equation</a>, the <a href = \"#VARIABLE\">variable</a> needs to be "
           "isolated.</p><p>This is accomplished when both sides are <a href = "
           "\"#EXPONENTIATE\">exponentiated</a></p><p>by the <a href = "
           "\"#RECIPROCAL\">reciprocal</a> of the variable's <a href = "
           "\"#EXPONENT\">exponent</a>,</p><p>which in this example is equal to:</p><p>%1.</p>",
           "NOTE: %1 is the variable's exponent.")
            .arg(exponent);
    // For c^2 = 25 the pictures are the equation before the step, then 5, -5 and c. The equation
    // is passed in by the caller because the step's target is already the solved line, and it
    // stays the caller's.
    step->html += tr("<p>Notice that %1 has two distinct solutions,</p><p>%2 and %3.</p><p>We will "
                     "consider only the positive solution</p><p>since %4 stands for the length of "
                     "a side of a triangle.</p>",
                     "NOTE: %1 is an expression. %2 and %3 are other expressions, solutions of %1. "
                     "%4 is a variable's name.")
                      .arg(Picture(step, equationBefore))
                      .arg(Picture(step, right))
                      .arg(Picture(step, negative))
                      .arg(Picture(step, variable));
    step->html += kCenterEnd;
    // Only the copy is deleted, and only now that its picture has been taken; right, variable and
    // equationBefore are borrowed nodes.
    Node_Object::DeleteSubtree(negative);
}
