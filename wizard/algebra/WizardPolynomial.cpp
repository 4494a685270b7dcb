// The polynomial wizard's page life: its typed line, form, file element, reuse and the guards of
// its solution.
#include "wizard/algebra/WizardPolynomial.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/TreeHelpers.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/GeometryForm.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPrinter>

namespace {

// The typed line stands at the page's left margin on this baseline.
const int kInputLineY = 200;
// The prompt above it.
const QPoint kPromptPosition(100, 100);

// The topics whose typed polynomial a related topic may start from.
bool SharesInput(int topic)
{
    // Relies on the order of the WizardType values: a topic inserted between these two would share
    // its input as well. Completing the square lies outside the range.
    return topic >= WizardPolynomialDegree && topic <= WizardPolynomialType;
}

} // namespace

WizardPolynomial::WizardPolynomial(WizardType topic, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateInputLine();
    Refresh(page);
}

WizardPolynomial::WizardPolynomial(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateInputLine();
    if (data) {
        CopyWizardData(data);
        // The data is deleted even when its topic does not fit and nothing was copied, so the
        // caller must not use it after this call.
        delete data;
    }
    Refresh(page);
}

WizardPolynomial::~WizardPolynomial() = default;

void WizardPolynomial::Refresh(Paper *page)
{
    if (page && page->mainWindow)
        page->mainWindow->SetWizardMode(true);
}

void WizardPolynomial::Refresh()
{
    Refresh(page);
}

void WizardPolynomial::CreateInputLine()
{
    if (!page)
        return;
    AppendTypedLine(new Tree_Object(page->leftMargin, kInputLineY, page->style, page, nullptr));
}

void WizardPolynomial::CopyWizardData(const WizardData *data)
{
    Tree_Object *first = problem->FirstLine();
    // If a condition fails the line simply stays empty. Only the source topic is tested here;
    // CanReuseData tests this wizard's topic too.
    if (SharesInput(data->topic) && data->savedStep && first)
        TakeCopyIntoLine(first, data->savedStep);
}

// --- The form ------------------------------------------------------------------------

void WizardPolynomial::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(GeometryForm::FormColour());
    GeometryForm::PaintTitle(this, painter);
    DrawIndexedName(tr("Enter a polynomial"), 0, painter, kPromptPosition);
    painter->restore();
}

void WizardPolynomial::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    // The title may wrap, so the prompt's height on paper comes from where the title ends, whereas
    // on screen it has a fixed place.
    const int y = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    DrawIndexedName(tr("Enter a polynomial"), 0, &painter, QPoint(kPromptPosition.x(), y));
    painter.restore();
}

void WizardPolynomial::PlaceFirstStep()
{
    Tree_Object *first = problem->FirstLine();
    if (!page || !first)
        return;
    // The line is put back at its starting place and measured again before the page is told to
    // update, so the page works with its current size and position.
    Paper::PlaceLine(first, page->leftMargin, kInputLineY);
    first->ClearMarks();
    first->Measure();
    page->UpdateProblem(first);
}

// --- The worksheet file and reuse ----------------------------------------------------------

void WizardPolynomial::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    ProblemXml::WriteLines(*problem, document, element);
}

bool WizardPolynomial::CanReuseData(WizardType source)
{
    // Both topics must lie in the shared range, so completing the square neither gives nor takes a
    // line here. A line with no root, or with an Undefined one, has nothing worth passing on.
    const Tree_Object *first = problem->FirstLine();
    return SharesInput(source) && SharesInput(topic) && first && first->root &&
           first->root->type != NodeType::Undefined;
}

WizardData *WizardPolynomial::CreateWizardData()
{
    return FirstLineData();
}

// --- The solution's guards ---------------------------------------------------------------

bool WizardPolynomial::ExplanationNeeded()
{
    return solved;
}

void WizardPolynomial::SetSolved(bool flag)
{
    solved = flag;
}

void WizardPolynomial::ClearWorksheet()
{
    // Removing from index 0 takes the typed line away too, so the new one has to be created after
    // it and not before.
    problem->RemoveLinesFrom(0);
    SetSolved(false);
    CreateInputLine();
}

bool WizardPolynomial::DropStepsIfAgreed(int question)
{
    // With only the typed line present there is nothing to lose, so the change is allowed without
    // a question.
    if (problem->LastIndex() < 1)
        return true;
    if (!Paper::AskYesNo(page, question))
        return false;
    // The explanation is closed while the lines still exist, because an explanation is built for a
    // node and that node may belong to a line about to be removed.
    if (page)
        page->CloseExplanation();
    problem->RemoveLinesFrom(1);
    // The current index may point at a line that has just gone, so it returns to the typed line,
    // which stays as it was.
    problem->SetCurrentIndex(0);
    SetSolved(false);
    if (page)
        page->UpdateContents();
    return true;
}

bool WizardPolynomial::ChangeVisibility()
{
    // Shares its whole course with AllowSolutionChange; the two differ only in the question put to
    // the user.
    return DropStepsIfAgreed(kVisibilityResolve);
}

bool WizardPolynomial::AllowSolutionChange()
{
    return DropStepsIfAgreed(kLoseOldProblem);
}
