// The worksheet page in the workspace file: its "Problem" element, read back by replaying the saved
// steps.
#include "document/Paper.h"

#include "document/PageWindow.h"
#include "document/PageWizard.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"

#include <QDomDocument>
#include <QDomElement>

void Paper::SaveXml(QDomDocument &document, QDomElement &parent)
{
    QDomElement page = document.createElement(wizard ? QStringLiteral("wizard")
                                                     : QStringLiteral("Problem"));
    // The untranslated title, so that the worksheet opens in every language.
    if (wizard)
        page.setAttribute(QStringLiteral("type"), wizard->SavedTopicTitle());
    QDomElement name = document.createElement(QStringLiteral("name"));
    name.appendChild(document.createTextNode(worksheetName));
    page.appendChild(name);
    parent.appendChild(page);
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
    busy = 1;
    data->SetPaperBusy(true);
    editable = false;
    QString ignored;
    QString &why = error ? *error : ignored;
    if (wizard) {
        wizard->ReadXml(element);
        setFocus();
    }
    // Mode, visibility and parameters come before the first "count", so the
    // replayed steps are made as they were when the page was saved.
    int position = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("node")) {
            if (!ProblemXml::ReadLine(*data, child, position, why))
                return false;
            Tree_Object *line = data->LastLine();
            if (child.attribute(QStringLiteral("transformed")) == QLatin1String("1"))
                line->transformed = true;
            else if (position > 0) {
                line->typed = true;
                if (wizard)
                    wizard->StepLoaded(line);
            }
            ++position;
        } else if (tag == QLatin1String("count")) {
            bool number = false;
            // A damaged count must not replay for hours.
            const int steps = qMin(child.text().toInt(&number), PageWizard::kMaxSolutionSteps);
            if (!number || steps <= 0)
                continue;
            position += steps;
            // Each saved step is one solving run of the wizard again.
            for (int step = 0; step < steps && wizard; ++step) {
                if (solveMode)
                    RunWizardStep(true);
                else
                    Graph();
            }
            if (wizard)
                continue;
            for (int step = 0; step < steps; ++step)
                ReplayStep();
        } else if (tag == QLatin1String("visibility")) {
            data->visibilityLevel = qBound(0, child.text().toInt(), 4);
            if (mainWindow)
                mainWindow->SetVisibilityLevel(data->visibilityLevel);
        } else if (tag == QLatin1String("solved")) {
            const QString text = child.text();
            solveMode = text != QLatin1String("yg");
            data->lcmMode = text == QLatin1String("(LCM)");
            data->gcfMode = text == QLatin1String("(GCF)");
            data->graphMode = !solveMode;
            if (solveMode && !data->lcmMode && !data->gcfMode)
                data->SetSolveFor(text);
        } else if (tag == QLatin1String("name")) {
            const QString text = child.text();
            if (!text.isEmpty())
                SetWorksheetName(
                    mainWindow ? mainWindow->TranslateFileCaption(text, QString(), true) : text);
        } else if (tag == QLatin1String("parameters")) {
            ProblemXml::ReadSolutionParameters(*data, child);
        }
    }
    busy = 0;
    data->SetPaperBusy(false);
    SetContentsPos(0, 0);
    viewport()->update();
    return true;
}

void Paper::ReplayStep()
{
    // The command that made the step in the mode it was made: graphing
    // steps on a graphed page, the check of a finished solution once the
    // solving steps are back (unless the solution went on to its graph),
    // and solving steps before that.
    if (!solveMode)
        Graph();
    else if ((data->checkMode || data->checkDone) && !data->graphAfterSolution)
        CheckSolution();
    else
        Simplify();
}

void Paper::ExportMathML(QDomDocument &document)
{
    if (wizard)
        return;
    ProblemXml::MathMLDocument(*data, document);
}
