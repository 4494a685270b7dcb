// The worksheet page in the workspace file: its "Problem" or "wizard" element, read back by
// replaying the saved steps.
#include "document/Paper.h"

#include "document/PageReplay.h"
#include "document/PageWizard.h"
#include "document/ProblemXml.h"
#include "document/files/PageElement.h"
#include "expr/Data.h"

#include <QDomDocument>
#include <QDomElement>

void Paper::SaveXml(QDomDocument &document, QDomElement &parent)
{
    QDomElement page =
        PageElement::Append(document, parent, wizard != nullptr,
                            wizard ? wizard->SavedTopicTitle() : QString(), worksheetName);
    if (wizard) {
        wizard->WriteXml(document, page);
        return;
    }
    ProblemXml::WriteSolved(*data, solveMode, document, page);
    ProblemXml::WriteSolutionParameters(*data, document, page);
    ProblemXml::WriteLines(*data, document, page);
}

bool Paper::LoadXml(const QDomElement &element, QString *error)
{
    const PageContents contents = PageElement::Read(element);
    busy = 1;
    data->SetPaperBusy(true);
    editable = false;
    unreplayedSteps = 0;
    damagedCounts = contents.damagedCounts;
    QString ignored;
    QString &why = error ? *error : ignored;
    if (wizard) {
        wizard->ReadXml(element);
        setFocus();
    }
    // Mode, visibility and parameters come before the first "count", so the
    // replayed steps are made as they were when the page was saved.
    replayAnswers = ReplayAnswers();
    replayAnswers.active = true;
    const bool read = PageReplay(*this).Apply(contents, why);
    replayAnswers.active = false;
    if (!read)
        return false;
    if (solveMode && replayAnswers.listMode == 0 && data->SolveFor().isEmpty())
        data->SetSolveFor(replayAnswers.solveFor);
    data->SetLcmMode(data->LcmMode() || replayAnswers.listMode == 1);
    data->SetGcfMode(data->GcfMode() || replayAnswers.listMode == 2);
    busy = 0;
    data->SetPaperBusy(false);
    SetContentsPos(0, 0);
    viewport()->update();
    return true;
}

void Paper::ExportMathML(QDomDocument &document)
{
    if (wizard)
        return;
    ProblemXml::MathMLDocument(*data, document);
}
