// The interpolation topics: the term a_n of an arithmetic or geometric progression from two known
// terms a_k and a_m.
#include "wizard/algebra/WizardProgressionInterpolation.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Root_Object.h"
#include "problem/ProblemCommands.h"
#include "wizard/InputBox.h"
#include "wizard/algebra/ProgressionRecord.h"
#include "wizard/algebra/ProgressionTrees.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"
#include "wizard/algebra/WizardProgressionInterpolationExplanation.h"
#include "wizard/geometry/GeometryForm.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QPainter>

#include <cmath>

namespace {

// The boxes a_k, a_m, k, m and n; Tab walks k, m, n, a_k, a_m, typing
// starts at the known term a_k.
const TermForm kForm = {
    {{"ak", 310, 151}, {"am", 310, 201}, {"k", 120, 151}, {"m", 120, 201}, {"n", 120, 251}},
    {2, 3, 4, 0, 1},
    0};

// Used for the first line only. The lines after it are built at (0, 0) and get their position from
// PlaceBelow(), under the problem's last line.
const QPoint kFirstLine(60, 400);

// A twin's text in its class's context (read by lupdate as translate).
QString Translate(const char *context, const char *source, const char *comment)
{
    // The context is passed in because the texts are filed under the names of the twins' classes,
    // not under the class that holds this code; tr() would search the wrong context.
    return QCoreApplication::translate(context, source, comment);
}

// An index is a natural number as typed: no point, fraction bar or minus.
bool IsNatural(const InputBox *box)
{
    // Judges the spelling and not the value: 3 passes, while 3.0 and 6/2 are refused although both
    // equal 3. Empty text passes too, so ValidateInputs() asks for an empty box first.
    const QString text = box->text();
    return !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('/')) &&
           !text.contains(QLatin1Char('-'));
}

// The difference or ratio as a factor or a base: a negative one in brackets,
// so that (1 - 3)·(-3) and (-2)^(n - 1) read as the numbers they are.
Node_Object *DifferenceTerm(Node_Object *d)
{
    // A bracket that is already there is kept, so no second pair is put around it. The result is
    // either d itself or a bracket made for it, so callers must go on with the returned node and
    // not with the one they passed.
    if ((d->type == NodeType::Parenthesis && d->sign == '+') ||
        d->EvaluateSigned(QString(), 0.0) >= 0)
        return d;
    return ProgressionTrees::Bracket(d);
}

} // namespace

// QT_TRANSLATE_NOOP only marks the title for lupdate and leaves it in the source language; the
// lookup happens later, with the context string given first. The two context strings must
// therefore stay the same.
const ProgressionTwin WizardProgressionInterpolation::kArithmetic = {
    "WizardProgressionArithmeticInterpolation",
    QT_TRANSLATE_NOOP("WizardProgressionArithmeticInterpolation",
                      "Find the nth term of an arithmetic progression using interpolation"),
    false};
const ProgressionTwin WizardProgressionInterpolation::kGeometric = {
    "WizardProgressionGeometricInterpolation",
    QT_TRANSLATE_NOOP("WizardProgressionGeometricInterpolation",
                      "Find the nth term of a geometric progression using interpolation"),
    true};

// --- What the twins share ---------------------------------------------------------

WizardProgressionInterpolation::WizardProgressionInterpolation(WizardType topic, Paper *page,
                                                               Data *problem,
                                                               const ProgressionTwin &twin)
    : WizardProgressionTerm(topic, page, problem, twin, kForm)
{
    // The positions are those of the boxes in kForm: a_k, a_m, k, m, n. Reordering the form means
    // changing these indexes and the order of v in ReadInputs() as well.
    akBox = boxes.at(0);
    amBox = boxes.at(1);
    kBox = boxes.at(2);
    mBox = boxes.at(3);
    nBox = boxes.at(4);
}

WizardProgressionInterpolation::~WizardProgressionInterpolation() = default;

// phase counts the stages whose final line has been passed, and secondValuePhase is -1 until the
// line for the second value is made. Both must go back to their start with each new solution, or
// SolveNextStep() would take the new one for partly done.
void WizardProgressionInterpolation::InitData()
{
    phase = 0;
    secondValuePhase = -1;
    WizardProgression::InitData();
}

// Stops at the first check that fails, with its message and the box it concerns. The order
// matters: each index is tested for being empty before IsNatural(), and the numbers are compared
// only once all boxes hold something usable.
bool WizardProgressionInterpolation::ValidateInputs()
{
    if (akBox->text().isEmpty())
        return RefuseInput(Message(AkEmpty), akBox);
    if (amBox->text().isEmpty())
        return RefuseInput(Message(AmEmpty), amBox);
    // 5/0 is no term.
    if (!GeometryForm::CheckFinite(this, {akBox, amBox}))
        return false;
    if (kBox->text().isEmpty())
        return RefuseInput(Message(KEmpty), kBox);
    if (!IsNatural(kBox))
        return RefuseInput(Message(KNotNatural), kBox);
    if (mBox->text().isEmpty())
        return RefuseInput(Message(MEmpty), mBox);
    if (!IsNatural(mBox))
        return RefuseInput(Message(MNotNatural), mBox);
    if (nBox->text().isEmpty())
        return RefuseInput(Message(NEmpty), nBox);
    if (!IsNatural(nBox))
        return RefuseInput(Message(NNotNatural), nBox);
    // With k = m the first line would divide by m - k = 0, or take a root of degree 0 in the
    // geometric case. The values are compared, not the texts, so 3 and 03 count as equal.
    if (StringToDouble(kBox->text()) == StringToDouble(mBox->text()))
        return RefuseInput(Message(KEqualsM), kBox);
    // The checks below concern the ratio only; an arithmetic progression may hold zeros and terms
    // of any sign.
    if (!geometric)
        return true;
    const double ak = StringToDouble(akBox->text());
    const double am = StringToDouble(amBox->text());
    // Has to come before the sign check, which divides by a_k. The first line of the solution
    // divides by it too.
    if (ak == 0.0 || am == 0.0)
        return RefuseInput(Message(ZeroTerm), kBox);
    // Terms of different signs have a real ratio only through an odd root:
    // a_5 = -48 after a_2 = 6 gives r = -2, a_3 = 8 after a_1 = -2 none.
    const double steps = StringToDouble(mBox->text()) - StringToDouble(kBox->text());
    // The number of steps may be negative, since k may be larger than m: 4 and -4 are both even
    // and refused, 3 and -3 both odd and accepted.
    if (am / ak < 0 && std::fmod(std::fabs(steps), 2.0) == 0.0)
        return RefuseInput(Message(SignsDiffer), kBox);
    return true;
}

// Draws the lead text followed by k, a_k, m, a_m and n in one row. The parts are drawn from left
// to right, each using where the last one ended, so their calls cannot be reordered.
void WizardProgressionInterpolation::PaintPrompt(QPainter *painter, int y)
{
    const QString lead = PromptText();
    // An estimate of the lead's width at 9 units a character. It only sets the preferred places,
    // so a translation of another length shifts the whole row.
    const int w = 9 * lead.length();
    // Each part keeps its place unless the one before it reaches further.
    QString before = lead;
    int end = DrawIndexedName(lead, 0, painter, QPoint(100, y));
    // before is still the previous part when Following() reads it, and takes the new text only
    // after the drawing. Both lambdas change the same end and before.
    const auto name = [&](const QString &text, int place) {
        end = DrawIndexedName(text, 0, painter, QPoint(Following(place, end, before, text), y));
        before = text;
    };
    // What the next part follows is the subscript, not the letter a, so before is set to the
    // index.
    const auto term = [&](const QString &text, const QString &index, int place) {
        end = DrawSubscript(painter, text, index, QPoint(Following(place, end, before, text), y));
        before = index;
    };
    name(QStringLiteral("k, "), w + 110);
    term(QStringLiteral("a"), QStringLiteral("k"), w + 130);
    name(QStringLiteral(", m, "), w + 150);
    term(QStringLiteral(" a"), QStringLiteral("m"), w + 180);
    name(QStringLiteral(" ") + AndText() + QStringLiteral(" n"), w + 205);
}

// The rows are 50 apart like the boxes in kForm (151, 201, 251), and the columns 100 and 280 lie
// left of the boxes at 120 and 310. Moving a box means moving its label here.
void WizardProgressionInterpolation::PaintInputLabels(QPainter *painter, int y)
{
    DrawIndexedName(QStringLiteral("k"), 0, painter, QPoint(100, y + 20));
    DrawSubscript(painter, QStringLiteral("a"), QStringLiteral("k"), QPoint(280, y + 20));
    DrawIndexedName(QStringLiteral("m"), 0, painter, QPoint(100, y + 70));
    DrawSubscript(painter, QStringLiteral("a"), QStringLiteral("m"), QPoint(280, y + 70));
    DrawIndexedName(QStringLiteral("n"), 0, painter, QPoint(100, y + 120));
}

// Prints the prompt at y and the values in rows from y + 50 on, each as it was typed, so a
// fraction such as 1/2 stays a fraction. The page width is not used.
void WizardProgressionInterpolation::PrintValues(QPainter *painter, int, int y)
{
    PaintPrompt(painter, y);
    const auto term = [&](const QString &index, const InputBox *box, int row) {
        DrawSubscript(painter, QStringLiteral("a"), index, QPoint(280, row));
        painter->drawText(QPoint(300, row), QStringLiteral("="));
        painter->drawText(QPoint(330, row), box->text());
    };
    // The equals sign is part of the name here, while a term draws it separately because its name
    // ends in a subscript.
    const auto index = [&](const QString &name, const InputBox *box, int row) {
        DrawIndexedName(name + QStringLiteral("="), 0, painter, QPoint(100, row));
        painter->drawText(QPoint(130, row), box->text());
    };
    term(QStringLiteral("k"), akBox, y + 50);
    term(QStringLiteral("m"), amBox, y + 100);
    index(QStringLiteral("k"), kBox, y + 50);
    index(QStringLiteral("m"), mBox, y + 100);
    index(QStringLiteral("n"), nBox, y + 150);
}

Tree_Object *WizardProgressionInterpolation::NextSolverLine(Paper *page, Data *problem)
{
    return NextInterpolationLine(Record(), page, problem);
}

// Makes the first line of the solution, the formula for d. Only this method turns the boxes into
// nodes; later lines take their values from the record.
void WizardProgressionInterpolation::ReadInputs()
{
    // holders owns trees that go when the method returns, so it must stay alive while the line is
    // built, and pointers from v must not be kept beyond that.
    std::vector<std::unique_ptr<Tree_Object>> holders;
    const std::vector<Node_Object *> v = BoxNodes(holders);
    if (AppendSolutionLine(BuildInterpolationFirstLine(Record(), v[0], v[1], v[2], v[3], v[4])))
        ShowLastLine();
}

// The three stages find d, then a1, then a_n. For n = 1 the second stage has already given the
// wanted term, so two are enough.
bool WizardProgressionInterpolation::StagesDone() const
{
    return phase >= 3 || (phase == 2 && StringToDouble(nBox->text()) == 1.0);
}

bool WizardProgressionInterpolation::Finished() const
{
    // The second value's line ends a phase of its own.
    return StagesDone() &&
           (!HasSecondValue() || (secondValuePhase >= 0 && phase > secondValuePhase));
}

// An even m - k makes the ratio an even root, which has two real signs, and the sign shows in a_n
// only when n - k is odd. From a_1 = 2 and a_3 = 18 the ratio is 3 or -3: a_2 is 6 or -6, but a_5
// is 162 either way.
bool WizardProgressionInterpolation::HasSecondValue() const
{
    // An arithmetic progression has exactly one difference for two given terms.
    if (!geometric)
        return false;
    const double k = StringToDouble(kBox->text());
    const double m = StringToDouble(mBox->text());
    const double n = StringToDouble(nBox->text());
    const auto even = [](double steps) { return std::fmod(std::fabs(steps), 2.0) == 0.0; };
    // Terms of different signs have passed the checks only for an odd m - k.
    return even(m - k) && !even(n - k);
}

// Makes one step of the solution. A stage is counted when the step after its final line is asked
// for, not when that line is added, so phase lags behind what the page shows.
void WizardProgressionInterpolation::SolveNextStep()
{
    if (IsFinalStep(problem->LastLine())) {
        ++phase;
        // Must be asked right after the count goes up, before another line is made:
        // NextInterpolationLine() has nothing to add once the last value is found.
        if (Finished()) {
            FinishSolution();
            return;
        }
        // The second value is started here because NextInterpolationLine() knows only the three
        // stages. Setting secondValuePhase makes sure this happens once; later steps then simplify
        // the new line like those of any other stage.
        if (StagesDone() && secondValuePhase < 0) {
            secondValuePhase = phase;
            if (AppendSolutionLine(BuildSecondValueLine(Record())))
                ShowLastLine();
            return;
        }
    }
    // May be null when no line is left to make, hence the test of the pointer further down.
    Tree_Object *line = NextVisibleLine();
    if (AppendSolutionLine(line))
        ShowLastLine();
    if (line && IsFinalStep(line) && Finished())
        FinishSolution();
}

// Writes a_n = a_k·(-r)^(n - k) for the other sign of the ratio. It starts from a_k and not from
// the a1 found before, as that one may belong to the first ratio only. With a_2 = 6, a_4 = 24 and
// n = 3, r = 2 gave a1 = 3 and a_3 = 12; now 6·(-2)^1 gives -12, while 3·(-2)^2 would give 12
// again.
Tree_Object *WizardProgressionInterpolation::BuildSecondValueLine(ProgressionRecord *record)
{
    using namespace ProgressionTrees;
    const auto copy = [this](Node_Object *node) { return tools->CopyNode(node, nullptr); };
    Node_Object *n = record->indexN.Node();
    // The bracket makes the minus part of the base: (-2)^2 is 4, whereas -2^2 would read as -4.
    Node_Object *otherRatio = Bracket(Negated(copy(record->difference.Node())));
    // n may lie before k, which makes the exponent negative: n = 1 and k = 2 give (1 - 2), a
    // division by the ratio.
    Node_Object *steps = Bracket(Difference(copy(n), copy(record->indexK.Node())));
    Node_Object *right =
        Operator(NodeType::Multiply, {copy(record->termAk.Node()), Power(otherRatio, steps)});
    // The format leaves out a decimal part that is zero, so the index 3 gives the name a3.
    const QString name =
        QStringLiteral("a") + QString::number(Node_Object::NumericValue(n), 'g', 6);
    Tree_Object *line = NewSolutionLine(record, QPoint(0, 0), NamedValue(name, right));
    auto *step = new WizardProgressionGeometricInterpolationExplanation(line->root);
    step->SetOtherRatioText(record->difference.Node());
    line->explanations.emplace_back(step);
    ProblemCommands(*problem).UpdateLineVisibility(line, false);
    // The new line is not yet part of the problem, so LastLine() is still the one it has to stand
    // under. The caller appends it afterwards; placing it later would measure it against itself.
    if (page && problem->LastLine())
        page->PlaceBelow(problem->LastLine(), line);
    return line;
}

// Builds d = (a_m - a_k) / (m - k), or for the geometric twin the root of degree m - k of a_m /
// a_k. From a_2 = 5 and a_5 = 14 comes 9 / 3 = 3; from a_2 = 6 and a_5 = -48 the cube root of -8,
// which is -2.
Tree_Object *WizardProgressionInterpolation::BuildInterpolationFirstLine(
    ProgressionRecord *record, Node_Object *ak, Node_Object *am, Node_Object *k, Node_Object *m,
    Node_Object *n)
{
    using namespace ProgressionTrees;
    // All five values go into the record now, n too although this line does not use it: the nodes
    // from the boxes are at hand only during this call.
    record->termAk.Set(*tools, ak, page);
    record->termAm.Set(*tools, am, page);
    record->indexK.Set(*tools, k, page);
    record->indexM.Set(*tools, m, page);
    record->indexN.Set(*tools, n, page);
    // Nodes are linked into the tree they stand in, so a line gets copies and the record's own
    // nodes stay out of it.
    const auto copy = [this](Node_Object *node) { return tools->CopyNode(node, nullptr); };
    const bool divisionSign = problem->RealArithmetic();
    Node_Object *indexDifference = Bracket(Difference(copy(m), copy(k)));
    Node_Object *right = nullptr;
    if (geometric) {
        auto *root = new Root_Object(nullptr, false);
        // The order of the children carries the meaning: the radicand goes in first, and the
        // degree is added behind it.
        Node_Object::InsertChildAfter(Bracket(Quotient(copy(am), copy(ak), divisionSign)), root,
                                      nullptr);
        Node_Object::InsertChildAfter(indexDifference, root, root->lastChild);
        right = root;
    } else {
        right = Quotient(Bracket(Difference(copy(am), copy(ak))), indexDifference, divisionSign);
    }
    // The ratio is called d as well, so both twins share the name of the first line.
    Tree_Object *line = NewSolutionLine(record, kFirstLine, NamedValue(QStringLiteral("d"), right));
    Explain(line, 1, record);
    return line;
}

// Goes back from the known term to the first: a1 = a_k + (1 - k)·d, or a_k·d^(1 - k). With a_2 = 5
// and d = 3 that is 5 + (-1)·3 = 2; with a_2 = 6 and the ratio -2 it is 6·(-2)^(-1) = -3. Storing
// d also tells NextInterpolationLine() that the first stage is over.
Tree_Object *WizardProgressionInterpolation::BuildFirstTermLine(ProgressionRecord *record,
                                                                Node_Object *d)
{
    using namespace ProgressionTrees;
    // Kept first: d may stand in a line the record lets go below.
    record->difference.Set(*tools, d, page);
    const auto copy = [this](Node_Object *node) { return tools->CopyNode(node, nullptr); };
    Node_Object *oneMinusK =
        Bracket(Operator(NodeType::Plus, {Number(1), Negated(copy(record->indexK.Node()))}));
    Node_Object *ak = copy(record->termAk.Node());
    // The bracket goes around the copy, so the record keeps the plain value for the lines and
    // explanations to come.
    Node_Object *dCopy = DifferenceTerm(copy(record->difference.Node()));
    Tree_Object *line = NewSolutionLine(
        record, QPoint(0, 0),
        NamedValue(QStringLiteral("a1"), GeneralTerm(ak, dCopy, oneMinusK, geometric)));
    Explain(line, 2, record);
    return line;
}

// Goes from a1 to the wanted term: a_n = a1 + (n - 1)·d, or a1·d^(n - 1). With a1 = 2, d = 3 and n
// = 7 that is 2 + 6·3 = 20; with a1 = -3, the ratio -2 and n = 4 it is -3·(-2)^3 = 24.
Tree_Object *WizardProgressionInterpolation::BuildNthTermLine(ProgressionRecord *record,
                                                              Node_Object *a1)
{
    using namespace ProgressionTrees;
    // Stored before the new line is made, for the same reason as d in BuildFirstTermLine(): a1 may
    // stand in the record's present line. A stored a1 also marks the second stage as over.
    record->firstTerm.Set(*tools, a1, page);
    const auto copy = [this](Node_Object *node) { return tools->CopyNode(node, nullptr); };
    Node_Object *n = record->indexN.Node();
    // The second argument of Number() makes the 1 negative, so this sum reads n - 1.
    Node_Object *nMinusOne = Bracket(Operator(NodeType::Plus, {copy(n), Number(1, true)}));
    Node_Object *first = copy(record->firstTerm.Node());
    Node_Object *d = DifferenceTerm(copy(record->difference.Node()));
    Node_Object *right = GeneralTerm(first, d, nMinusOne, geometric);
    const QString name =
        QStringLiteral("a") + QString::number(Node_Object::NumericValue(n), 'g', 6);
    Tree_Object *line = NewSolutionLine(record, QPoint(0, 0), NamedValue(name, right));
    Explain(line, 3, record);
    return line;
}

// Gives a stage's first line its explanation: 1 for d, 2 for a1, any other number for a_n. The
// texts read their values from the record, so the builders must have stored d before stage 2 and
// a1 before stage 3.
void WizardProgressionInterpolation::Explain(Tree_Object *line, int stage,
                                             ProgressionRecord *record)
{
    if (geometric) {
        auto *step = new WizardProgressionGeometricInterpolationExplanation(line->root);
        if (stage == 1)
            step->SetInterpolationFirstText();
        else if (stage == 2)
            step->SetFirstTermText(record->indexK.Node(), record->termAk.Node(),
                                   record->difference.Node());
        else
            step->SetNthTermText(record->firstTerm.Node(), record->difference.Node(),
                                 record->indexN.Node());
        line->explanations.emplace_back(step);
        return;
    }
    // Repeats the steps above for the other explanation class, since each twin has a class of its
    // own for its texts.
    auto *step = new WizardProgressionArithmeticInterpolationExplanation(line->root);
    if (stage == 1)
        step->SetInterpolationFirstText();
    else if (stage == 2)
        step->SetFirstTermText(record->indexK.Node(), record->termAk.Node(),
                               record->difference.Node());
    else
        step->SetNthTermText(record->firstTerm.Node(), record->difference.Node(),
                             record->indexN.Node());
    line->explanations.emplace_back(step);
}

// Makes the next line: another pass over the present stage or the first line of the next one.
// Which stage comes next is read from the values the record already holds and not from phase, so
// the two must advance together. Null means there is nothing to go on from or nothing left to do.
Tree_Object *WizardProgressionInterpolation::NextInterpolationLine(ProgressionRecord *record,
                                                                   Paper *page, Data *problem)
{
    if (!record->line || !record->line->root)
        return nullptr;
    // Within a stage: the next pass. The record's own line tells whether its
    // stage ended, so that at visibility None, where a stage's first line is
    // passed over, the stage still runs from it.
    if (!IsFinalStep(record->line))
        return record->NextLine(page, problem);
    // The final line of a stage has the form name = value, so the last child of its root is the
    // result: d after the first stage, a1 after the second.
    Node_Object *value = record->line->root->lastChild;
    Tree_Object *line = nullptr;
    // No stored d means the value is d itself. Next, a missing a1 means the value is a1, and a
    // line for a_n follows unless n is 1, when a1 was the term asked for.
    if (!record->difference.Node())
        line = BuildFirstTermLine(record, value);
    else if (!record->firstTerm.Node() && Node_Object::NumericValue(record->indexN.Node()) != 1.0)
        line = BuildNthTermLine(record, value);
    else
        return nullptr; // the solution is complete
    ProblemCommands(*problem).UpdateLineVisibility(line, false);
    // As with the second value's line, the placing relies on the new line not being appended yet.
    if (page && problem->LastLine())
        page->PlaceBelow(problem->LastLine(), line);
    return line;
}

// --- The twins' texts -------------------------------------------------------------

QString WizardProgressionInterpolation::PromptText() const
{
    // The context is spelled out in each branch because lupdate reads literals only; a context
    // chosen at run time would keep the text out of the translation files.
    return geometric ? QCoreApplication::translate(
                           "WizardProgressionGeometricInterpolation", "Enter the values for:",
                           "NOTE: 'Enter' is in imperative mood, and should be translated "
                           "accordingly.")
                     : QCoreApplication::translate(
                           "WizardProgressionArithmeticInterpolation", "Enter the values for:",
                           "NOTE: 'Enter' is in imperative mood, and should be translated "
                           "accordingly.");
}

QString WizardProgressionInterpolation::AndText() const
{
    return geometric
               ? QCoreApplication::translate("WizardProgressionGeometricInterpolation", "and",
                                             "NOTE: This 'and' is joining variables 'a' and 'n'.")
               : QCoreApplication::translate("WizardProgressionArithmeticInterpolation", "and",
                                             "NOTE: This 'and' is joining variables 'a' and 'n'.");
}

// Returns the text for a check of ValidateInputs() in the wording of the present twin. A new check
// needs a case of its own, or it would fall to the text under default.
QString WizardProgressionInterpolation::Message(int check) const
{
    // The arithmetic twin asks, the geometric one insists; the geometric
    // twin alone checks the signs of its terms.
    switch (check) {
    case AkEmpty:
        return geometric ? Translate("WizardProgressionGeometricInterpolation",
                                     "You must enter a value (ak) for the k-th sequence term.",
                                     "NOTE: error message: the k-th term can't be empty.")
                         : Translate("WizardProgressionArithmeticInterpolation",
                                     "Please enter a value (ak) for the k-th sequence term.",
                                     "NOTE: error message: the k-th term can't be empty.");
    case AmEmpty:
        return geometric ? Translate("WizardProgressionGeometricInterpolation",
                                     "You must enter a value (am) for the m-th sequence term.",
                                     "NOTE: error message: the m-th term can't be empty.")
                         : Translate("WizardProgressionArithmeticInterpolation",
                                     "Please enter a value (am) for the m-th sequence term.",
                                     "NOTE: error message: the m-th term can't be empty.");
    case KEmpty:
        return geometric ? Translate("WizardProgressionGeometricInterpolation",
                                     "You must enter a value (k) for the index of the k-th term.",
                                     "NOTE: error message: the index k can't be empty.")
                         : Translate("WizardProgressionArithmeticInterpolation",
                                     "Please enter a value (k) for the index of the k-th term.",
                                     "NOTE: error message: the index k can't be empty.");
    case KNotNatural:
        return geometric
                   ? Translate("WizardProgressionGeometricInterpolation",
                               "You must enter a natural value (k) for the index of the k-th term.",
                               "NOTE: error message: the index k can't be a fraction, a decimal "
                               "or a negative number.")
                   : Translate("WizardProgressionArithmeticInterpolation",
                               "Please enter a natural value (k) for the index of the k-th term.",
                               "NOTE: error message: the index k can't be a fraction, a decimal "
                               "or a negative number.");
    case MEmpty:
        return geometric ? Translate("WizardProgressionGeometricInterpolation",
                                     "You must enter a value (m) for the index of the m-th term.",
                                     "NOTE: error message: the index m can't be empty.")
                         : Translate("WizardProgressionArithmeticInterpolation",
                                     "Please enter a value (m) for the index of the m-th term.",
                                     "NOTE: error message: the index m can't be empty.");
    case MNotNatural:
        return geometric
                   ? Translate("WizardProgressionGeometricInterpolation",
                               "You must enter a natural value (m) for the index of the m-th term.",
                               "NOTE: error message: the index m can't be a fraction, a decimal "
                               "or a negative number.")
                   : Translate("WizardProgressionArithmeticInterpolation",
                               "Please enter a natural value (m) for the index of the m-th term.",
                               "NOTE: error message: the index m can't be a fraction, a decimal "
                               "or a negative number.");
    case NEmpty:
        return geometric
                   ? Translate("WizardProgressionGeometricInterpolation",
                               "You must enter a value (n) for the index of the term you want to "
                               "calculate.",
                               "NOTE: error message: the index of the term to be calculated "
                               "can't be empty.")
                   : Translate("WizardProgressionArithmeticInterpolation",
                               "Please enter a value (n) for the index of the term you want to "
                               "calculate.",
                               "NOTE: error message: the index of the term to be calculated "
                               "can't be empty.");
    case NNotNatural:
        return geometric
                   ? Translate("WizardProgressionGeometricInterpolation",
                               "You must enter a natural value (n) for the index of the term you "
                               "want to calculate.",
                               "NOTE: error message: the index of the term to be calculated "
                               "can't be a fraction, a decimal or a negative number.")
                   : Translate("WizardProgressionArithmeticInterpolation",
                               "Please enter a natural value (n) for the index of the term you "
                               "want to calculate.",
                               "NOTE: error message: the index of the term to be calculated "
                               "can't be a fraction, a decimal or a negative number.");
    // The names k and m are put in after the translation, so they stay the same in each language
    // and a translator may swap their order.
    case KEqualsM:
        return (geometric ? Translate("WizardProgressionGeometricInterpolation",
                                      "Please, enter two different values for %1 and %2.",
                                      "NOTE: %1 is 'k' and %2 is 'm'.")
                          : Translate("WizardProgressionArithmeticInterpolation",
                                      "Please enter two different values for %1 and %2.",
                                      "NOTE: %1 is 'k' and %2 is 'm'."))
            .arg(QStringLiteral("k"), QStringLiteral("m"));
    // Needs no choice between the twins, because ValidateInputs() has already returned for the
    // arithmetic one before it tests for zero.
    case ZeroTerm:
        return Translate("WizardProgressionGeometricInterpolation",
                         "If one term is zero, all the terms will be zero.",
                         "NOTE: error message: a geometric progression with a zero term.");
    // Serves SignsDiffer, the one check ValidateInputs() uses that has no case above, and also
    // gives the method a result for a number it does not know.
    default:
        return Translate(
            "WizardProgressionGeometricInterpolation",
            "Two terms of different signs an even number of places apart\n"
            "have no real common ratio: it would be an even root of a negative number.",
            "NOTE: error message: two terms of a geometric progression with different signs, "
            "m - k even.");
    }
}
