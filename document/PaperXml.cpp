// The worksheet page in the workspace file: its "Problem" element, read back by replaying the saved
// steps.
#include "document/Paper.h"

#include "document/NodeXml.h"
#include "document/PageWindow.h"
#include "document/PageWizard.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/TransformationSearch.h"

#include <QDomDocument>
#include <QDomElement>

void Paper::SaveXml(QDomDocument &document, QDomElement &parent)
{
    QDomElement page =
        document.createElement(wizard ? QStringLiteral("wizard") : QStringLiteral("Problem"));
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
    unreplayedSteps = 0;
    QString ignored;
    QString &why = error ? *error : ignored;
    if (wizard) {
        wizard->ReadXml(element);
        setFocus();
    }
    // Mode, visibility and parameters come before the first "count", so the
    // replayed steps are made as they were when the page was saved. The
    // variables solved for and the list mode were chosen by the first step,
    // some by a question: the replay chooses them again as that step did,
    // and answers the question as the file says the user did.
    replayAnswers = ReplayAnswers();
    replayAnswers.active = true;
    const bool read = ReadPageElements(element, why);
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

bool Paper::ReadPageElements(const QDomElement &element, QString &why)
{
    int position = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("node")) {
            const bool transformed =
                child.attribute(QStringLiteral("transformed")) == QLatin1String("1");
            if (transformed && position > 0 && !wizard) {
                if (!ReadTransformedLine(child, position, why))
                    return false;
            } else {
                if (!ProblemXml::ReadLine(*data, child, position, why))
                    return false;
                Tree_Object *line = data->LastLine();
                if (transformed) {
                    line->transformed = true;
                } else if (position > 0) {
                    line->typed = true;
                    if (wizard)
                        wizard->StepLoaded(line);
                    else
                        ForgetStepStateForUserStep();
                }
            }
            ++position;
        } else if (tag == QLatin1String("count")) {
            bool number = false;
            // A damaged count must not replay for hours.
            const int steps = qMin(child.text().toInt(&number), PageWizard::kMaxSolutionSteps);
            if (!number || steps < 0)
                continue;
            // A count of 0 can still hold a command that made nothing.
            if (steps == 0 && (wizard || !child.hasAttribute(QStringLiteral("steps"))))
                continue;
            position += steps;
            if (!wizard && child.hasAttribute(QStringLiteral("steps"))) {
                ReplayStepCommands(child.attribute(QStringLiteral("steps")));
                continue;
            }
            // Each saved step is one solving run of the wizard again.
            for (int step = 0; step < steps && wizard; ++step) {
                if (solveMode)
                    RunWizardStep(true);
                else
                    Graph();
            }
            if (wizard)
                continue;
            for (int step = 0; step < steps; ++step) {
                if (!ReplayStep()) {
                    // A step that makes nothing now makes nothing the next time either.
                    unreplayedSteps += steps - step;
                    break;
                }
            }
        } else if (tag == QLatin1String("visibility")) {
            data->visibilityLevel = qBound(0, child.text().toInt(), 4);
            if (mainWindow)
                mainWindow->SetVisibilityLevel(data->visibilityLevel);
        } else if (tag == QLatin1String("solved")) {
            const QString text = child.text();
            solveMode = text != QLatin1String("yg");
            data->SetGraphMode(!solveMode);
            if (text == QLatin1String("(LCM)"))
                replayAnswers.listMode = 1;
            else if (text == QLatin1String("(GCF)"))
                replayAnswers.listMode = 2;
            else if (solveMode)
                replayAnswers.solveFor = text;
        } else if (tag == QLatin1String("name")) {
            const QString text = child.text();
            if (!text.isEmpty())
                SetWorksheetName(
                    mainWindow ? mainWindow->TranslateFileCaption(text, QString(), true) : text);
        } else if (tag == QLatin1String("parameters")) {
            ProblemXml::ReadSolutionParameters(*data, child);
        }
    }
    return true;
}

void Paper::ForgetStepStateForUserStep()
{
    // The user's own step starts the solving afresh from his line, as it
    // did when "Check your work" made it.
    data->SetResultTree(nullptr, true);
    data->ResetState(false);
}

bool Paper::ReadTransformedLine(const QDomElement &element, int position, QString &error)
{
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *saved = ReadNodeTreeXml(data, &scratch, element, error, mainWindow);
    if (!saved)
        return false;
    const auto matches = [saved](Node_Object *tree) {
        return ProblemXml::ReadsBackAs(tree, saved);
    };
    bool remade = false;
    // The command the file names, else the one a search finds.
    TransformationSearch::Found found = RecordedTransformation(element);
    if (found.kind == TransformationSearch::Kind::None ||
        !TransformationSearch::Makes(*data, found, matches))
        found = TransformationSearch::Find(*data, saved, matches);
    if (found.kind != TransformationSearch::Kind::None) {
        Tree_Object *last = data->LastLine();
        const int before = data->LastIndex();
        if (Node_Object *part = TransformationSearch::NodeAt(last->root, found.target)) {
            if (!found.target.isEmpty())
                last->selectionStart = last->selectionEnd = part;
            replayAnswers.scaleFactor = found.factor;
            ApplyTransformation(found.kind == TransformationSearch::Kind::Conversion, found.code);
            replayAnswers.scaleFactor = 0;
            remade = data->LastIndex() == before + 1 && matches(data->LastRoot());
            if (!remade && data->LastIndex() > before)
                data->RemoveLinesFrom(before + 1);
        }
    }
    Node_Object::DeleteSubtree(saved);
    if (remade)
        return true;
    // No command makes the line again: it stays as the file holds it.
    ++unreplayedSteps;
    if (!ProblemXml::ReadLine(*data, element, position, error))
        return false;
    data->LastLine()->transformed = true;
    return true;
}

TransformationSearch::Found Paper::RecordedTransformation(const QDomElement &element)
{
    TransformationSearch::Found found;
    bool number = false;
    if (element.hasAttribute(QStringLiteral("manipulation"))) {
        found.kind = TransformationSearch::Kind::Manipulation;
        found.code = element.attribute(QStringLiteral("manipulation")).toInt(&number);
    } else if (element.hasAttribute(QStringLiteral("conversion"))) {
        found.kind = TransformationSearch::Kind::Conversion;
        found.code = element.attribute(QStringLiteral("conversion")).toInt(&number);
    }
    if (!number)
        return TransformationSearch::Found();
    const QString part = element.attribute(QStringLiteral("part"));
    for (const QString &position : part.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        found.target << position.toInt();
    found.factor = element.attribute(QStringLiteral("factor")).toInt();
    return found;
}

void Paper::ReplayStepCommands(const QString &steps)
{
    for (int i = 0; i < steps.size(); ++i) {
        const LineOrigin::Command command = ProblemXml::StepCommand(steps.at(i));
        const bool madeLines = steps.at(i).isLower();
        const int before = data->LastIndex();
        const Tree_Object *lastBefore = data->LastLine();
        switch (command) {
        case LineOrigin::Command::Simplify:
            Simplify();
            break;
        case LineOrigin::Command::SimplifyAll:
            SimplifyAll();
            break;
        case LineOrigin::Command::Check:
            CheckSolution();
            break;
        case LineOrigin::Command::Graph:
            Graph();
            break;
        default:
            ++unreplayedSteps;
            return;
        }
        const bool made = data->LastIndex() != before || data->LastLine() != lastBefore;
        if (made != madeLines) {
            // The commands no longer make what they made: the rest would
            // only go further astray.
            for (const QChar letter : steps.mid(i))
                unreplayedSteps += letter.isLower() ? 1 : 0;
            return;
        }
    }
}

bool Paper::ReplayStep()
{
    const int before = data->LastIndex();
    // The command that made the step in the mode it was made: graphing
    // steps on a graphed page, the check of a finished solution once the
    // solving steps are back (unless the solution went on to its graph),
    // and solving steps before that. A file that names its commands does
    // not come here; this is how every earlier file was read.
    if (!solveMode)
        Graph();
    else if ((data->CheckMode() || data->CheckDone()) && !data->graphAfterSolution)
        CheckSolution();
    else
        Simplify();
    return data->LastIndex() != before;
}

void Paper::ExportMathML(QDomDocument &document)
{
    if (wizard)
        return;
    ProblemXml::MathMLDocument(*data, document);
}
