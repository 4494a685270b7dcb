// The n-th term topics: the term a_n of an arithmetic or geometric progression from a1, d and n.
#include "wizard/algebra/WizardProgressionNTerm.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/algebra/ProgressionRecord.h"
#include "wizard/algebra/ProgressionTrees.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"
#include "wizard/algebra/WizardProgressionNTermExplanation.h"
#include "wizard/geometry/GeometryForm.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QPainter>

#include <cmath>

namespace {

// The boxes a1, d and n in a row, walked by Tab in that order.
const TermForm kForm = {{{"a1", 120, 151}, {"d", 300, 151}, {"n", 480, 151}}, {0, 1, 2}, 0};

// The first line.
const QPoint kFirstLine(60, 300);

// A twin's text in its class's context (read by lupdate as translate).
QString Translate(const char *context, const char *source, const char *comment)
{
    // The lookup uses the context passed in, so both twins can keep their own wording in one
    // class; a context that doesn't match the one in the translation file gives back the source
    // text.
    return QCoreApplication::translate(context, source, comment);
}

// Looks for each character by itself, not for the string as a whole. An empty text holds none of
// them and so gives true.
bool HoldsNoneOf(const QString &text, const QString &characters)
{
    for (const QChar c : characters)
        if (text.contains(c))
            return false;
    return true;
}

} // namespace

// The first field and the context inside QT_TRANSLATE_NOOP have to stay the same string: the macro
// only marks the title for lupdate, and TranslatedTitle looks it up under the first field at run
// time. The last field selects the sum form of the general term.
const ProgressionTwin WizardProgressionNTerm::kArithmetic = {
    "WizardProgressionArithmeticNTerm",
    QT_TRANSLATE_NOOP("WizardProgressionArithmeticNTerm",
                      "Find the nth term of an arithmetic progression"),
    false};
// As above, but the last field is true: the base copies it into geometric, which picks the texts,
// the extra checks, the solver record and the power form of the first line.
const ProgressionTwin WizardProgressionNTerm::kGeometric = {
    "WizardProgressionGeometricNTerm",
    QT_TRANSLATE_NOOP("WizardProgressionGeometricNTerm",
                      "Find the nth term of a geometric progression"),
    true};

// --- What the twins share ---------------------------------------------------------

WizardProgressionNTerm::WizardProgressionNTerm(WizardType topic, Paper *page, Data *problem,
                                               const ProgressionTwin &twin)
    : WizardProgressionTerm(topic, page, problem, twin, kForm)
{
    // The base constructor has already made the boxes from kForm, so positions 0, 1 and 2 are a1,
    // d and n. Whoever changes the order in kForm has to change these three lines and the use of v
    // in ReadInputs as well.
    a1Box = boxes.at(0);
    dBox = boxes.at(1);
    nBox = boxes.at(2);
}

// The base destructor deletes the boxes; a1Box, dBox and nBox only point to them and must not be
// deleted here.
WizardProgressionNTerm::~WizardProgressionNTerm() = default;

// Each label stands 20 to the left of its box in kForm, 100 for the box at 120, and 20 below the y
// given. A box that is moved there needs its label moved here.
void WizardProgressionNTerm::PaintInputLabels(QPainter *painter, int y)
{
    DrawIndexedName(QStringLiteral("a"), 1, painter, QPoint(100, y + 20));
    DrawIndexedName(QStringLiteral("d"), 0, painter, QPoint(280, y + 20));
    DrawIndexedName(QStringLiteral("n"), 0, painter, QPoint(460, y + 20));
}

// Draws the prompt piece by piece from left to right, because the indices and the exponent need
// heights of their own. The arithmetic form closes with a1 + (n-1)*d, the geometric one with a1 *
// d and a raised n-1.
void WizardProgressionNTerm::PaintPrompt(QPainter *painter, int y)
{
    // The lead, "and" and "(where %1" in the twin's context; the geometric
    // lead ends in a blank.
    const QString lead =
        geometric ? Translate("WizardProgressionGeometricNTerm", "Enter the values for: ",
                              "NOTE: 'Enter' is in imperative mood, and should be translated "
                              "accordingly.")
                  : Translate("WizardProgressionArithmeticNTerm", "Enter the values for:",
                              "NOTE: 'Enter' is in imperative mood, and should be translated "
                              "accordingly.");
    const QString andText = geometric
                                ? Translate("WizardProgressionGeometricNTerm", "and",
                                            "NOTE: This 'and' is joining variables 'd' and 'n'.")
                                : Translate("WizardProgressionArithmeticNTerm", "and",
                                            "NOTE: This 'and' is joining variables 'd' and 'n'.");
    const QString where =
        geometric ? Translate("WizardProgressionGeometricNTerm", "(where %1",
                              "NOTE: %1 is 'a'. The fact that there is only an opening "
                              "parenthesis is not an error, so don't include the closing "
                              "parenthesis when translating.")
                  : Translate("WizardProgressionArithmeticNTerm", "(where %1",
                              "NOTE: %1 is 'a'. The fact that there is only an opening "
                              "parenthesis is not an error, so don't include the closing "
                              "parenthesis when translating.");
    // An estimate of the lead's width at 9 a character, which shifts all the places after it. The
    // untranslated arithmetic lead has 21 characters, so w is 189 and the first a is meant to
    // stand at 110 + 189 = 299.
    const int w = 9 * lead.length();
    // Each part keeps its place unless the one before it reaches further.
    QString before = lead;
    // end and before describe the piece drawn last. Both lambdas below read and replace them, so
    // the pieces have to be drawn in reading order.
    int end = DrawIndexedName(lead, 0, painter, QPoint(100, y));
    const auto piece = [&](const QString &text, int index, int place) {
        end = DrawIndexedName(text, index, painter, QPoint(Following(place, end, before, text), y));
        before = text;
    };
    // Here before becomes the subscript and not the text, because the subscript is what the next
    // piece stands next to. dy moves the whole piece up or down from the prompt's line.
    const auto raised = [&](const QString &text, const QString &subscript, int place, int dy) {
        end = DrawSubscript(painter, text, subscript,
                            QPoint(Following(place, end, before, text), y + dy));
        before = subscript;
    };
    piece(QStringLiteral("a"), 1, 110 + w);
    piece(QStringLiteral(", d ") + andText + QStringLiteral(" n"), 0, 130 + w);
    // The subscript n is drawn after the whole text, so the sentence reads as a_n only if a
    // translation keeps %1 at its end.
    raised(where.arg(QStringLiteral("a")), QStringLiteral("n"), 220 + w, 0);
    piece(QStringLiteral(" = "), 0, 295 + w);
    piece(QStringLiteral("a"), 1, 315 + w);
    // The bracket that closes "(where" is part of this last arithmetic piece. The geometric form
    // draws its bracket separately, since the exponent comes before it at another height.
    if (!geometric) {
        piece(QStringLiteral(" + (n-1)*d )"), 0, 330 + w);
        return;
    }
    piece(QStringLiteral("* d"), 0, 330 + w);
    // n-1 stands raised as the exponent.
    raised(QStringLiteral(" "), QStringLiteral("n-1"), 350 + w, -25);
    piece(QStringLiteral(")"), 0, 375 + w);
}

// Judges the characters and not the value: 2.0 is refused for its point and 6/2 for its slash,
// although both stand for whole numbers.
bool WizardProgressionNTerm::NaturalIndex() const
{
    return HoldsNoneOf(nBox->text(), QStringLiteral(".-/"));
}

// Prints the texts of the boxes as they were typed, not the nodes of the solution, so 6/4 is
// printed as 6/4. The row of values stands 50 below the prompt.
void WizardProgressionNTerm::PrintValues(QPainter *painter, int, int y)
{
    PaintPrompt(painter, y);
    const int row = y + 50;
    // For a1 the equals sign is drawn separately, because the index comes between the name and the
    // sign; d and n have no index and carry the sign in their label.
    DrawIndexedName(QStringLiteral("a"), 1, painter, QPoint(100, row));
    painter->drawText(QPoint(120, row), QStringLiteral("="));
    painter->drawText(QPoint(140, row), a1Box->text());
    DrawIndexedName(QStringLiteral("d="), 0, painter, QPoint(280, row));
    painter->drawText(QPoint(310, row), dBox->text());
    DrawIndexedName(QStringLiteral("n="), 0, painter, QPoint(460, row));
    painter->drawText(QPoint(490, row), nBox->text());
}

// Asks the record of this twin, the same object that ReadInputs hands to BuildFormulaLine to be
// filled with a1, d and n.
Tree_Object *WizardProgressionNTerm::NextSolverLine(Paper *page, Data *problem)
{
    return Record()->NextLine(page, problem);
}

void WizardProgressionNTerm::ReadInputs()
{
    // holders owns the scratch lines that the nodes in v belong to, so it has to live until
    // BuildFormulaLine has returned.
    std::vector<std::unique_ptr<Tree_Object>> holders;
    const std::vector<Node_Object *> v = BoxNodes(holders);
    // The nodes come in the order of kForm, so v[0], v[1] and v[2] are a1, d and n. The page is
    // brought up to date only if the line was really appended.
    if (AppendSolutionLine(BuildFormulaLine(Record(), v[0], v[1], v[2])))
        ShowLastLine();
}

void WizardProgressionNTerm::SolveNextStep()
{
    // If the last line is final already, the command only finishes the solution and asks the
    // solver for nothing more.
    if (IsFinalStep(problem->LastLine())) {
        FinishSolution();
        return;
    }
    Tree_Object *line = NextVisibleLine();
    if (AppendSolutionLine(line))
        ShowLastLine();
    // A new line that turns out to be final finishes the solution within the same command, so the
    // user needn't give another one just to end it.
    if (IsFinalStep(line))
        FinishSolution();
}

Tree_Object *WizardProgressionNTerm::BuildFormulaLine(ProgressionRecord *record, Node_Object *a1,
                                                      Node_Object *d, Node_Object *n)
{
    using namespace ProgressionTrees;
    // The line gets copies, so the caller's nodes stay where they are and can still be handed to
    // the record further down.
    const auto copy = [this](Node_Object *node) { return tools->CopyNode(node, nullptr); };
    // a10: the index as its value, so 007 names a7.
    const QString name =
        QStringLiteral("a") + QString::number(Node_Object::NumericValue(n), 'g', 6);
    // n - 1 is built as a sum whose second number is negative and is left unworked: n = 5 gives (5
    // - 1), and working it out is left to the later steps.
    Node_Object *nMinusOne = Bracket(Operator(NodeType::Plus, {copy(n), Number(1, true)}));
    // The sign is taken from the value of d. Without the brackets a minus would follow an operator
    // directly, and in the geometric form the power would lose the sign: (-3)^4 is 81, but -3^4 is
    // -81.
    Node_Object *dTerm = d->EvaluateSigned(QString(), 0.0) < 0 ? Bracket(copy(d)) : copy(d);
    Node_Object *right = GeneralTerm(copy(a1), dTerm, nMinusOne, geometric);
    // With a1 = 2, d = -3 and n = 5 the arithmetic line is a5 = 2 + (5 - 1)*(-3), which comes to
    // -10, and the geometric one is a5 = 2*(-3)^(5 - 1), which comes to 162.
    Tree_Object *line = NewSolutionLine(record, kFirstLine, NamedValue(name, right));
    // The explanations below take their nodes from the record and not from the arguments, so the
    // three values have to be set before either step is made.
    record->firstTerm.Set(*tools, a1, page);
    record->difference.Set(*tools, d, page);
    record->indexN.Set(*tools, n, page);
    if (geometric) {
        auto *step = new WizardProgressionGeometricNTermExplanation(line->root);
        step->SetFormulaText(record->firstTerm.Node(), record->difference.Node(),
                             record->indexN.Node());
        line->explanations.emplace_back(step);
    } else {
        auto *step = new WizardProgressionArithmeticNTermExplanation(line->root);
        step->SetFormulaText(record->firstTerm.Node(), record->difference.Node(),
                             record->indexN.Node());
        line->explanations.emplace_back(step);
    }
    return line;
}

// The checks stop at the first refusal, which names the box to correct. Their order matters: a box
// is tested for being empty before its number is read, and the geometric twin knows that a1 and d
// are finite before it compares d with zero or raises it to a power.
bool WizardProgressionNTerm::ValidateInputs()
{
    if (a1Box->text().isEmpty())
        return RefuseInput(
            geometric ? Translate("WizardProgressionGeometricNTerm",
                                  "You must enter a value (a1) for the first term in the sequence.",
                                  "NOTE: error message.")
                      : Translate("WizardProgressionArithmeticNTerm",
                                  "Please, enter a value (a1) for the first term of the sequence.",
                                  "NOTE: error message."),
            a1Box);
    if (dBox->text().isEmpty())
        return RefuseInput(
            geometric ? Translate("WizardProgressionGeometricNTerm",
                                  "You must enter a value (d) for the ratio between terms.",
                                  "NOTE: error message.")
                      : Translate("WizardProgressionArithmeticNTerm",
                                  "You must enter a value for the distance (d) between terms.",
                                  "NOTE: error message."),
            dBox);
    // 5/0 is no value; the geometric twin asks before it reads d.
    if (geometric && !GeometryForm::CheckFinite(this, {a1Box, dBox}))
        return false;
    // The value is compared and not the text, so 0.0 is refused like 0. With a ratio of zero every
    // term after the first would be zero, and the formula for a1 itself would ask for 0^0.
    if (geometric && StringToDouble(dBox->text()) == 0.0)
        return RefuseInput(Translate("WizardProgressionGeometricNTerm",
                                     "The ratio (d) can't be zero.", "NOTE: error message."),
                           dBox);
    // This has to come before NaturalIndex, which finds no forbidden character in an empty text
    // and would let it pass.
    if (nBox->text().isEmpty())
        return RefuseInput(
            geometric
                ? Translate("WizardProgressionGeometricNTerm",
                            "You must enter a value (n) for the index of the term you want to "
                            "calculate.",
                            "NOTE: error message: the index of the term to be calculated can't "
                            "be empty.")
                : Translate("WizardProgressionArithmeticNTerm",
                            "You must enter a value (n) for the index of the term you want to "
                            "calculate.",
                            "NOTE: error message: the index of the term to be calculated can't "
                            "be empty."),
            nBox);
    // The minus sign counts as a forbidden character too, so -2 gets this message just like 1/2
    // and 2.5.
    if (!NaturalIndex())
        return RefuseInput(
            geometric
                ? Translate("WizardProgressionGeometricNTerm",
                            "You must enter a natural value (n) for the index of the term you "
                            "want to calculate.",
                            "NOTE: error message: the index of the term to be calculated can't "
                            "be a fraction or a decimal number.")
                : Translate("WizardProgressionArithmeticNTerm",
                            "You must enter a natural value (n) for the index of the term you "
                            "want to calculate.",
                            "NOTE: error message: the index of the term to be calculated can't "
                            "be a fraction or a decimal number."),
            nBox);
    // The arithmetic twin ends here with the test that a1 and d are finite, which the geometric
    // one has already made above. The size of the term is tested for the geometric twin alone.
    if (!geometric)
        return GeometryForm::CheckFinite(this, {a1Box, dBox});
    // Too large either way: d = -10 and n = 400 overflow to minus infinity.
    const double power = std::pow(StringToDouble(dBox->text()), StringToDouble(nBox->text()) - 1);
    // The power may fit while the term doesn't: d = 10 and n = 309 give 10^308, which a double
    // still holds, but a1 = 5 takes the product beyond its limit of about 1.8·10^308. Hence both
    // are tested.
    if (!std::isfinite(power) || !std::isfinite(power * StringToDouble(a1Box->text())))
        return RefuseInput(Translate("WizardProgressionGeometricNTerm",
                                     "Numeric overflow has occurred. Try with a smaller value.",
                                     "NOTE: error message."),
                           nBox);
    return true;
}
