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

const char *const kArithmeticTitle = QT_TRANSLATE_NOOP(
    "WizardProgressionArithmeticNTerm", "Find the nth term of an arithmetic progression");
const char *const kGeometricTitle = QT_TRANSLATE_NOOP(
    "WizardProgressionGeometricNTerm", "Find the nth term of a geometric progression");

// The boxes' row and the first line.
const int kBoxY = 151;
const QPoint kFirstLine(60, 300);

bool HoldsNoneOf(const QString &text, const QString &characters)
{
    for (const QChar c : characters)
        if (text.contains(c))
            return false;
    return true;
}

} // namespace

// --- What the twins share ---------------------------------------------------------

WizardProgressionNTerm::WizardProgressionNTerm(WizardType topic, Paper *page, Data *problem,
                                               bool geometric)
    : WizardProgression(page, topic, problem), geometric(geometric)
{
    CreateInputs();
    PlaceInputs();
    Refresh();
}

WizardProgressionNTerm::~WizardProgressionNTerm()
{
    // The boxes call their wizard on focus changes: they go first.
    for (InputBox *box : Boxes())
        delete box;
}

QList<InputBox *> WizardProgressionNTerm::Boxes() const
{
    return {a1Box, dBox, nBox};
}

ProgressionRecord *WizardProgressionNTerm::Record() const
{
    return geometric ? WizardProgression::geometric.get() : arithmetic.get();
}

void WizardProgressionNTerm::Refresh()
{
    EnableSolveActions(GeometryForm::AllFilled(Boxes()));
}

void WizardProgressionNTerm::CreateInputs()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    for (InputBox **box : {&a1Box, &dBox, &nBox}) {
        *box = new InputBox(this, viewport, true);
        AddToFocusChain(*box);
    }
    GeometryForm::FocusBox(this, a1Box);
}

void WizardProgressionNTerm::PlaceInputs()
{
    if (!page)
        return;
    page->AddChild(a1Box, 120, kBoxY);
    page->AddChild(dBox, 300, kBoxY);
    page->AddChild(nBox, 480, kBoxY);
}

void WizardProgressionNTerm::PaintInputLabels(QPainter *painter, int y)
{
    DrawIndexedName(QStringLiteral("a"), 1, painter, QPoint(100, y + 20));
    DrawIndexedName(QStringLiteral("d"), 0, painter, QPoint(280, y + 20));
    DrawIndexedName(QStringLiteral("n"), 0, painter, QPoint(460, y + 20));
}

void WizardProgressionNTerm::PaintPromptWith(QPainter *painter, int y, const QString &lead,
                                             const QString &andText, const QString &where)
{
    const int w = 9 * lead.length();
    // Each part keeps its place unless the one before it reaches further.
    QString before = lead;
    int end = DrawIndexedName(lead, 0, painter, QPoint(100, y));
    const auto piece = [&](const QString &text, int index, int place) {
        end = DrawIndexedName(text, index, painter, QPoint(Following(place, end, before, text), y));
        before = text;
    };
    const auto raised = [&](const QString &text, const QString &subscript, int place, int dy) {
        end = DrawSubscript(painter, text, subscript,
                            QPoint(Following(place, end, before, text), y + dy));
        before = subscript;
    };
    piece(QStringLiteral("a"), 1, 110 + w);
    piece(QStringLiteral(", d ") + andText + QStringLiteral(" n"), 0, 130 + w);
    raised(where.arg(QStringLiteral("a")), QStringLiteral("n"), 220 + w, 0);
    piece(QStringLiteral(" = "), 0, 295 + w);
    piece(QStringLiteral("a"), 1, 315 + w);
    if (!geometric) {
        piece(QStringLiteral(" + (n-1)*d )"), 0, 330 + w);
        return;
    }
    piece(QStringLiteral("* d"), 0, 330 + w);
    // n-1 stands raised as the exponent.
    raised(QStringLiteral(" "), QStringLiteral("n-1"), 350 + w, -25);
    piece(QStringLiteral(")"), 0, 375 + w);
}

bool WizardProgressionNTerm::NaturalIndex() const
{
    return HoldsNoneOf(nBox->text(), QStringLiteral(".-/"));
}

void WizardProgressionNTerm::FocusFirstValueBox()
{
    GeometryForm::FocusBox(this, a1Box);
}

void WizardProgressionNTerm::WriteValues(QDomDocument &document, QDomElement &element)
{
    WriteBoxValues(document, element,
                   {QStringLiteral("a1"), QStringLiteral("d"), QStringLiteral("n")}, Boxes());
}

void WizardProgressionNTerm::ReadValues(const QDomElement &element)
{
    ReadBoxValues(element, Boxes());
}

void WizardProgressionNTerm::PrintValues(QPainter *painter, int, int y)
{
    PaintPrompt(painter, y);
    const int row = y + 50;
    DrawIndexedName(QStringLiteral("a"), 1, painter, QPoint(100, row));
    painter->drawText(QPoint(120, row), QStringLiteral("="));
    painter->drawText(QPoint(140, row), a1Box->text());
    DrawIndexedName(QStringLiteral("d="), 0, painter, QPoint(280, row));
    painter->drawText(QPoint(310, row), dBox->text());
    DrawIndexedName(QStringLiteral("n="), 0, painter, QPoint(460, row));
    painter->drawText(QPoint(490, row), nBox->text());
}

void WizardProgressionNTerm::ClearInputs()
{
    GeometryForm::ClearBoxes(Boxes());
}

Tree_Object *WizardProgressionNTerm::NextSolverLine(Paper *page, Data *problem)
{
    return Record()->NextLine(page, problem);
}

void WizardProgressionNTerm::ReadInputs()
{
    std::unique_ptr<Tree_Object> a1Holder, dHolder, nHolder;
    Node_Object *a1 = BoxNode(a1Box, a1Holder);
    Node_Object *d = BoxNode(dBox, dHolder);
    Node_Object *n = BoxNode(nBox, nHolder);
    if (AppendSolutionLine(BuildFormulaLine(Record(), a1, d, n)))
        ShowLastLine();
}

void WizardProgressionNTerm::SolveNextStep()
{
    if (IsFinalStep(problem->LastLine())) {
        FinishSolution();
        return;
    }
    Tree_Object *line = NextVisibleLine();
    if (AppendSolutionLine(line))
        ShowLastLine();
    if (IsFinalStep(line))
        FinishSolution();
}

Tree_Object *WizardProgressionNTerm::BuildFormulaLine(ProgressionRecord *record, Node_Object *a1,
                                                      Node_Object *d, Node_Object *n)
{
    using namespace ProgressionTrees;
    const auto copy = [this](Node_Object *node) { return tools->CopyNode(node, nullptr); };
    // a10: the index as its value, so 007 names a7.
    const QString name =
        QStringLiteral("a") + QString::number(Node_Object::NumericValue(n), 'g', 6);
    Node_Object *nMinusOne = Bracket(Operator(NodeType::Plus, {copy(n), Number(1, true)}));
    Node_Object *dTerm = d->EvaluateSigned(QString(), 0.0) < 0 ? Bracket(copy(d)) : copy(d);
    Node_Object *right =
        geometric ? Operator(NodeType::Multiply, {copy(a1), Power(dTerm, nMinusOne)})
                  : Operator(NodeType::Plus,
                             {copy(a1), Operator(NodeType::Multiply, {nMinusOne, dTerm})});
    Tree_Object *line = NewSolutionLine(record, kFirstLine, NamedValue(name, right));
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

// --- The arithmetic twin -------------------------------------------------------------

WizardProgressionArithmeticNTerm::WizardProgressionArithmeticNTerm(WizardType topic, Paper *page,
                                                                   Data *problem)
    : WizardProgressionNTerm(topic, page, problem, false)
{
}

WizardProgressionArithmeticNTerm::~WizardProgressionArithmeticNTerm() = default;

QString WizardProgressionArithmeticNTerm::getTranslatedTopic(WizardType)
{
    return QCoreApplication::translate("WizardProgressionArithmeticNTerm", kArithmeticTitle);
}

QString WizardProgressionArithmeticNTerm::getOriginalTopic(WizardType)
{
    return QString::fromLatin1(kArithmeticTitle);
}

QString WizardProgressionArithmeticNTerm::Title() const
{
    return getTranslatedTopic(topic);
}

bool WizardProgressionArithmeticNTerm::ValidateInputs()
{
    if (a1Box->text().isEmpty())
        return RefuseInput(tr("Please, enter a value (a1) for the first term of the sequence.",
                              "NOTE: error message."),
                           a1Box);
    if (dBox->text().isEmpty())
        return RefuseInput(tr("You must enter a value for the distance (d) between terms.",
                              "NOTE: error message."),
                           dBox);
    if (nBox->text().isEmpty())
        return RefuseInput(
            tr("You must enter a value (n) for the index of the term you want to calculate.",
               "NOTE: error message: the index of the term to be calculated can't be empty."),
            nBox);
    if (!NaturalIndex())
        return RefuseInput(tr("You must enter a natural value (n) for the index of the term you "
                              "want to calculate.",
                              "NOTE: error message: the index of the term to be calculated can't "
                              "be a fraction or a "
                              "decimal number."),
                           nBox);
    // 5/0 is no value.
    return GeometryForm::CheckFinite(this, {a1Box, dBox});
}

void WizardProgressionArithmeticNTerm::PaintPrompt(QPainter *painter, int y)
{
    PaintPromptWith(
        painter, y,
        tr("Enter the values for:",
           "NOTE: 'Enter' is in imperative mood, and should be translated accordingly."),
        tr("and", "NOTE: This 'and' is joining variables 'd' and 'n'."),
        tr("(where %1",
           "NOTE: %1 is 'a'. The fact that there is only an opening parenthesis is not an "
           "error, so don't include the closing parenthesis when translating."));
}

// --- The geometric twin --------------------------------------------------------------

WizardProgressionGeometricNTerm::WizardProgressionGeometricNTerm(WizardType topic, Paper *page,
                                                                 Data *problem)
    : WizardProgressionNTerm(topic, page, problem, true)
{
}

WizardProgressionGeometricNTerm::~WizardProgressionGeometricNTerm() = default;

QString WizardProgressionGeometricNTerm::getTranslatedTopic(WizardType)
{
    return QCoreApplication::translate("WizardProgressionGeometricNTerm", kGeometricTitle);
}

QString WizardProgressionGeometricNTerm::getOriginalTopic(WizardType)
{
    return QString::fromLatin1(kGeometricTitle);
}

QString WizardProgressionGeometricNTerm::Title() const
{
    return getTranslatedTopic(topic);
}

bool WizardProgressionGeometricNTerm::ValidateInputs()
{
    if (a1Box->text().isEmpty())
        return RefuseInput(tr("You must enter a value (a1) for the first term in the sequence.",
                              "NOTE: error message."),
                           a1Box);
    if (dBox->text().isEmpty())
        return RefuseInput(
            tr("You must enter a value (d) for the ratio between terms.", "NOTE: error message."),
            dBox);
    // 5/0 is no value.
    if (!GeometryForm::CheckFinite(this, {a1Box, dBox}))
        return false;
    const double a1 = StringToDouble(a1Box->text());
    const double d = StringToDouble(dBox->text());
    if (d == 0.0)
        return RefuseInput(tr("The ratio (d) can't be zero.", "NOTE: error message."), dBox);
    if (nBox->text().isEmpty())
        return RefuseInput(
            tr("You must enter a value (n) for the index of the term you want to calculate.",
               "NOTE: error message: the index of the term to be calculated can't be empty."),
            nBox);
    if (!NaturalIndex())
        return RefuseInput(tr("You must enter a natural value (n) for the index of the term you "
                              "want to calculate.",
                              "NOTE: error message: the index of the term to be calculated can't "
                              "be a fraction or a "
                              "decimal number."),
                           nBox);
    // Too large either way: d = -10 and n = 400 overflow to minus infinity.
    const double power = std::pow(d, StringToDouble(nBox->text()) - 1);
    if (!std::isfinite(power) || !std::isfinite(power * a1))
        return RefuseInput(
            tr("Numeric overflow has occurred. Try with a smaller value.", "NOTE: error message."),
            nBox);
    return true;
}

void WizardProgressionGeometricNTerm::PaintPrompt(QPainter *painter, int y)
{
    PaintPromptWith(
        painter, y,
        tr("Enter the values for: ",
           "NOTE: 'Enter' is in imperative mood, and should be translated accordingly."),
        tr("and", "NOTE: This 'and' is joining variables 'd' and 'n'."),
        tr("(where %1",
           "NOTE: %1 is 'a'. The fact that there is only an opening parenthesis is not an "
           "error, so don't include the closing parenthesis when translating."));
}
