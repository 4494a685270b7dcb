// The base of the sequence wizards: their two solvers, the form, the solve command, clearing,
// saving and printing.
#include "wizard/algebra/WizardProgression.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "wizard/InputBox.h"
#include "wizard/algebra/ProgressionRecord.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"
#include "wizard/geometry/GeometryForm.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Lines the wizards write stand at every visibility level.
const int kAlwaysShownLevel = 5;
// Where the form's prompt and its labels stand.
const int kPromptY = 100;
// The classify topic places its boxes at this same height, so a change here moves its separators
// away from them.
const int kLabelsY = 151;
// Where the first line's printed explanation starts.
const int kPrintedExplanationY = 350;
// The page below the last line.
const int kPageWidth = 600;
const int kRoomBelow = 200;

} // namespace

WizardProgression::WizardProgression(Paper *page, WizardType topic, Data *problem)
    : WizardObject(page, topic, problem)
{
    // A virtual call made while the base is being constructed cannot reach a topic's override, and
    // the qualified name says so openly. A topic's own progress fields must therefore get their
    // start values elsewhere.
    WizardProgression::InitData();
    // A wizard without a page is allowed. The tools and records exist by now, and what follows
    // concerns just the page and its window.
    if (!page)
        return;
    page->editable = true;
    page->UpdateContents();
    if (page->mainWindow)
        page->mainWindow->SetSolveActionsEnabled(false);
}

WizardProgression::~WizardProgression() = default;

// --- What the topics supply: the base's answers --------------------------------

void WizardProgression::InitData()
{
    // Assigning new objects destroys the former ones, so a record pointer taken with get() before
    // this call is invalid afterwards. Both places that restart the form drop the solution first
    // and call this next.
    tools = std::make_unique<ValueNodeTools>();
    arithmetic = std::make_unique<ProgressionRecord>();
    geometric = std::make_unique<ProgressionRecord>();
}

void WizardProgression::CreateButtons() {}

void WizardProgression::CreateInputs() {}

void WizardProgression::PlaceInputs() {}

bool WizardProgression::ValidateInputs()
{
    return true;
}

void WizardProgression::PaintPrompt(QPainter *, int) {}

QString WizardProgression::Title() const
{
    return tr("Progression Wizard");
}

void WizardProgression::PaintInputLabels(QPainter *, int) {}

void WizardProgression::FocusFirstValueBox() {}

void WizardProgression::WriteValues(QDomDocument &, QDomElement &) {}

void WizardProgression::ReadValues(const QDomElement &) {}

void WizardProgression::PrintValues(QPainter *, int, int) {}

void WizardProgression::ClearInputs() {}

Tree_Object *WizardProgression::NextSolverLine(Paper *, Data *)
{
    return nullptr;
}

void WizardProgression::ReadInputs() {}

void WizardProgression::SolveNextStep() {}

void WizardProgression::ShowFinalMessage()
{
    if (page)
        page->ShowError(kNoFurtherSimplification);
}

// --- What the topics use ------------------------------------------------------------

void WizardProgression::EnableSolveActions(bool on)
{
    if (page && page->mainWindow)
        page->mainWindow->SetWizardMode(on);
}

// The level is raised, not set: 2 becomes 5, while 7 stays 7. A null line or one without a root is
// left alone.
void WizardProgression::MarkFinal(Tree_Object *line)
{
    if (!line || !line->root)
        return;
    line->root->done = true;
    line->visible = true;
    line->stepLevel = std::max(line->stepLevel, kAlwaysShownLevel);
}

void WizardProgression::MarkFinalIfSettled(Tree_Object *line)
{
    if (line && StageSettled(line))
        MarkFinal(line);
}

void WizardProgression::FinishSolution()
{
    problem->EnterCheck();
}

// The count goes back to zero together with the lines, because WriteXml saves it and loading
// replays that many commands.
void WizardProgression::DropSolution()
{
    problem->RemoveLinesFrom(0);
    problem->LeaveCheck();
    solveCommands = 0;
}

bool WizardProgression::StageSettled(Tree_Object *line)
{
    // The trial runs on a scratch copy of the problem, so the pass cannot
    // leave its step state behind on the problem the page shows.
    return ProblemCommands(*problem).IsFinalLine(line);
}

// The line is not in the problem yet. The record keeps it until AppendSolutionLine releases it and
// hands it to the problem.
Tree_Object *WizardProgression::NewSolutionLine(ProgressionRecord *record, QPoint at,
                                                Node_Object *root)
{
    auto *line = new Tree_Object(at.x(), at.y(), page ? page->style : nullptr, page, root);
    record->SetLine(line);
    line->stepLevel = std::max(line->stepLevel, kAlwaysShownLevel);
    MarkFinalIfSettled(line);
    return line;
}

// A null box reads as empty text. The node stays with holder, so a caller that builds a lasting
// line from it copies the node while holder is still alive.
Node_Object *WizardProgression::BoxNode(const InputBox *box,
                                        std::unique_ptr<Tree_Object> &holder) const
{
    holder = std::make_unique<Tree_Object>(0, 0, page ? page->style : nullptr, page, nullptr);
    Node_Object *node = StringToNode(box ? box->text() : QString(), holder.get());
    // The scratch line's former root goes before the parsed node takes its place. All four
    // pointers are set together so that none is left on the deleted subtree.
    Node_Object::DeleteSubtree(holder->root);
    holder->root = holder->currentNode = holder->cursorNode = holder->currentLine = node;
    return node;
}

bool WizardProgression::RefuseInput(const QString &message, InputBox *box)
{
    inputsEditable = true;
    if (page)
        page->ShowMessage(message);
    GeometryForm::FocusBox(this, box);
    return false;
}

void WizardProgression::WriteBoxValues(QDomDocument &document, QDomElement &element,
                                       const QStringList &names, const QList<InputBox *> &boxes)
{
    QDomElement values = document.createElement(QStringLiteral("values"));
    for (int i = 0; i < names.size() && i < boxes.size(); ++i) {
        QDomElement value = document.createElement(names.at(i));
        value.setAttribute(QStringLiteral("value"), boxes.at(i)->text());
        values.appendChild(value);
    }
    element.appendChild(values);
}

void WizardProgression::ReadBoxValues(const QDomElement &element, const QList<InputBox *> &boxes)
{
    if (page)
        page->setFocus();
    for (QDomElement values = element.firstChildElement(QStringLiteral("values")); !values.isNull();
         values = values.nextSiblingElement(QStringLiteral("values"))) {
        QDomNode child = values.firstChild();
        // Once the children run out, child is a null node, whose attribute reads as empty text and
        // whose next sibling is null again. With two children and three boxes the third box is
        // emptied.
        for (InputBox *box : boxes) {
            box->setText(child.toElement().attribute(QStringLiteral("value")));
            child = child.nextSibling();
        }
    }
}

Tree_Object *WizardProgression::NextVisibleLine()
{
    const bool none = problem->VisibilityLevel() == kVisibilityNone;
    // Each solver line changes its right side, so a stage settles; the bound
    // only guards against a rule that never does.
    for (int pass = 0; pass < StepContext::kMaxPasses; ++pass) {
        Tree_Object *line = NextSolverLine(page, problem);
        if (!line)
            return nullptr;
        line->Measure();
        const bool settled = StageSettled(line);
        // At level None an unsettled line is passed over without entering the problem, and the
        // solver is asked again. The user thus sees a stage's result, such as d1 = 4, without the
        // passes leading to it.
        if (none) {
            if (settled) {
                MarkFinal(line);
                return line;
            }
            continue;
        }
        // At the other levels a line that equals the last one shown also ends the stage, since the
        // pass brought nothing new. MarkFinal makes the line visible, so the test below returns it
        // even if its level would have hidden it.
        const Tree_Object *last = problem->LastLine();
        if (settled || (last && EqualTrees(line->root, last->root)))
            MarkFinal(line);
        if (line->visible)
            return line;
    }
    // Running into the bound looks to the caller like a solver without a line: AppendSolutionLine
    // gets null and adds nothing.
    return nullptr;
}

void WizardProgression::ShowLastLine()
{
    Tree_Object *last = problem->LastLine();
    if (!page || !last)
        return;
    page->UpdateProblem(last);
    page->ResizeContents(kPageWidth, last->rect.bottom() + 1 + kRoomBelow);
    page->UpdateContents();
}

bool WizardProgression::AppendSolutionLine(Tree_Object *line)
{
    if (!line)
        return false;
    if (problem->IndexOfLine(line) >= 0) {
        // The solver handed back a line the problem shows already: nothing
        // is left to do.
        FinishSolution();
        ShowFinalMessage();
        return false;
    }
    // The caller does not say which solver made the line, so both records are asked to let go of
    // it. This comes before AppendLine, as the problem owns the lines it lists.
    for (ProgressionRecord *record : {arithmetic.get(), geometric.get()})
        if (record)
            record->Release(line);
    problem->AppendLine(line, true);
    problem->SetCurrentIndex(problem->LastIndex());
    return true;
}

// --- The page's calls ---------------------------------------------------------------

void WizardProgression::PaintTexts(QPainter *painter)
{
    painter->save();
    const QColor red(200, 0, 0);
    QFont font(QStringLiteral("Arial"), 16);
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    painter->setPen(red);
    const QString title = Title();
    painter->drawText(TitlePosition(title, QFontMetrics(font)), title);
    PaintPrompt(painter, kPromptY);
    PaintInputLabels(painter, kLabelsY);
    // The title's font and pen are put back before the result lines are drawn, so they do not
    // carry over into the formulas.
    painter->restore();
    // The results of the stages stand out.
    for (const auto &line : problem->lines)
        if (line->root && line->visible && IsFinalStep(line.get()))
            PaintStepInColor(page, line.get(), painter, red);
}

void WizardProgression::Refresh()
{
    WizardObject::Refresh();
}

// With no line yet, success means that ReadInputs really added one. Later a step counts as done
// even if no line came of it, because it may have ended one check and moved on to the next, which
// a replay has to repeat.
bool WizardProgression::RunCommand()
{
    if (problem->LastIndex() < 0) {
        ReadInputs();
        return problem->LastIndex() >= 0;
    }
    if (!problem->CheckMode()) {
        SolveNextStep();
        return true;
    }
    ShowFinalMessage();
    return false;
}

// The inputs are checked before each command, also in the middle of a solution. The result is kept
// in a field because SimplifyAll reads it to know when to stop.
void WizardProgression::OkPressed()
{
    inputsPassed = ValidateInputs();
    if (!inputsPassed)
        return;
    if (RunCommand())
        ++solveCommands;
}

void WizardProgression::SimplifyAll()
{
    OkPressed();
    for (int round = 0; round < kMaxSolutionSteps; ++round) {
        // Stopping here in check mode keeps the loop from sending one more command, which would
        // just show the final message again. A negative index means that the first command
        // produced no line.
        if (problem->LastIndex() < 0 || problem->CheckMode() || !inputsPassed)
            return;
        OkPressed();
    }
}

bool WizardProgression::ConfirmClearSteps()
{
    DropSolution();
    if (page)
        page->UpdateContents();
    Refresh();
    InitData();
    inputsEditable = true;
    return true;
}

void WizardProgression::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    SimplifyRightSide(step, context, problem->RealArithmetic());
}

void WizardProgression::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    WriteValues(document, element);
    WriteCount(document, element, solveCommands);
}

void WizardProgression::ReadXml(const QDomElement &element)
{
    // The values come first because reading them may create further boxes. PlaceInputs then gives
    // those a position, and Refresh judges the form as it stands after loading.
    ReadValues(element);
    PlaceInputs();
    Refresh();
}

// An explanation is due where a stage begins. With the lines d1 = 7 - 3, d1 = 4 (final) and d2 =
// 11 - 7, indexes 0 and 2 answer true and index 1 false.
bool WizardProgression::ExplanationNeeded()
{
    const Tree_Object *current = problem->CurrentLine();
    const int index = current ? problem->IndexOfLine(current) : -1;
    if (index < 0)
        return false;
    if (index == 0)
        return true;
    return IsFinalStep(problem->lines[static_cast<size_t>(index - 1)].get());
}

bool WizardProgression::StepChangeRequest(Tree_Object *, int)
{
    if (page)
        page->ShowError(kStepCannotBeEdited);
    return false;
}

void WizardProgression::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    const int y = DrawWrappedText(&painter, pageWidth, Title());
    PrintValues(&painter, pageWidth, y);
    painter.restore();
}

void WizardProgression::PrintFirstExplanation(int &pageCounter, QPainter &painter,
                                              QPrinter &printer, PrintSetup &setup)
{
    GeometryForm::PrintFirstLineExplanation(this, kPrintedExplanationY, pageCounter, painter,
                                            printer, setup);
}

void WizardProgression::ClearWorksheet()
{
    // The solution goes before the boxes change, and PlaceInputs comes last because ClearInputs
    // may have deleted or created boxes.
    ConfirmClearSteps();
    ClearInputs();
    PlaceInputs();
}

// True tells the caller to go ahead. On No nothing has been touched, neither the solution nor the
// form.
bool WizardProgression::RestartIfAgreed(int question)
{
    // Without a solution there is nothing to lose.
    if (problem->LastIndex() < 0)
        return true;
    if (!Paper::AskYesNo(page, question))
        return false;
    // The explanation is closed while its line still exists, since the lines hold the explanations
    // and DropSolution removes them.
    if (page)
        page->CloseExplanation();
    DropSolution();
    InitData();
    inputsEditable = true;
    if (page)
        page->UpdateContents();
    FocusFirstValueBox();
    Refresh();
    return true;
}

bool WizardProgression::ChangeVisibility()
{
    return RestartIfAgreed(kVisibilityResolve);
}

bool WizardProgression::AllowSolutionChange()
{
    return RestartIfAgreed(kLoseOldProblem);
}
