// A worksheet page read back from its element: the saved lines read in order and the steps between
// them made again by the commands that made them.
#include "document/PageReplay.h"

#include "document/NodeXml.h"
#include "document/PageWindow.h"
#include "document/PageWizard.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

bool PageReplay::Apply(const PageContents &contents, QString &why)
{
    position = 0;
    for (const PageItem &item : contents.items) {
        switch (item.kind) {
        case PageItem::Kind::Line:
            if (!ApplyLine(item.line, why))
                return false;
            break;
        case PageItem::Kind::Count:
            ApplyCount(item.count);
            break;
        case PageItem::Kind::Visibility:
            page.data->EditSettings().visibilityLevel = item.visibility;
            if (page.mainWindow)
                page.mainWindow->SetVisibilityLevel(page.data->UserSettings().visibilityLevel);
            break;
        case PageItem::Kind::Solved:
            ApplySolved(item.solved);
            break;
        case PageItem::Kind::Name:
            if (!item.name.isEmpty())
                page.SetWorksheetName(page.mainWindow ? page.mainWindow->TranslateFileCaption(
                                                            item.name, QString(), true)
                                                      : item.name);
            break;
        case PageItem::Kind::Parameters:
            ProblemXml::ApplyParameters(*page.data, item.parameters);
            break;
        }
    }
    return true;
}

bool PageReplay::ApplyLine(const PageLine &line, QString &why)
{
    if (line.transformed && position > 0 && !page.wizard) {
        if (!ReadTransformedLine(line, why))
            return false;
    } else {
        if (!ProblemXml::ReadLine(*page.data, line.tree, position, why))
            return false;
        Tree_Object *read = page.data->LastLine();
        if (line.transformed) {
            read->transformed = true;
        } else if (position > 0) {
            read->typed = true;
            if (page.wizard)
                page.wizard->StepLoaded(read);
            else
                ForgetStepStateForUserStep();
        }
    }
    ++position;
    return true;
}

void PageReplay::ApplyCount(const PageCount &count)
{
    // A count of 0 can still hold a command that made nothing.
    if (count.steps == 0 && (page.wizard || !count.namesCommands))
        return;
    position += count.steps;
    if (!page.wizard && count.namesCommands) {
        ReplayStepCommands(count.commands);
        return;
    }
    if (page.wizard) {
        // Each saved step is one solving run of the wizard again.
        for (int step = 0; step < count.steps; ++step) {
            if (page.solveMode)
                page.RunWizardStep(true);
            else
                page.Graph();
        }
        return;
    }
    for (int step = 0; step < count.steps; ++step) {
        if (!ReplayStep()) {
            // A step that makes nothing now makes nothing the next time either.
            page.unreplayedSteps += count.steps - step;
            break;
        }
    }
}

void PageReplay::ApplySolved(const PageSolved &solved)
{
    page.solveMode = !solved.graphing;
    page.data->SetGraphMode(solved.graphing);
    // The variables solved for and the list mode were chosen by the first
    // step, some by a question: the replay chooses them again as that step
    // did, and answers the question as the file says the user did.
    if (solved.listMode != 0)
        page.replayAnswers.listMode = solved.listMode;
    else if (page.solveMode)
        page.replayAnswers.solveFor = solved.solveFor;
}

void PageReplay::ForgetStepStateForUserStep()
{
    // The user's own step starts the solving afresh from his line, as it
    // did when "Check your work" made it.
    page.data->SetResultTree(nullptr, true);
    page.data->ResetState(false);
}

bool PageReplay::ReadTransformedLine(const PageLine &line, QString &error)
{
    Data *data = page.data;
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *saved = ReadNodeTreeXml(&scratch, line.tree, error, page.mainWindow);
    if (!saved)
        return false;
    const auto matches = [saved](Node_Object *tree) {
        return ProblemXml::ReadsBackAs(tree, saved);
    };
    bool remade = false;
    // The command the file names, else the one a search finds.
    TransformationSearch::Found found = line.made;
    if (found.kind == TransformationSearch::Kind::None ||
        !TransformationSearch::Makes(*data, found, matches))
        found = TransformationSearch::Find(*data, saved, matches);
    if (found.kind != TransformationSearch::Kind::None) {
        Tree_Object *last = data->LastLine();
        const int before = data->LastIndex();
        if (Node_Object *part = TransformationSearch::NodeAt(last->root, found.target)) {
            if (!found.target.isEmpty())
                last->selectionStart = last->selectionEnd = part;
            page.replayAnswers.scaleFactor = found.factor;
            page.ApplyTransformation(found.kind == TransformationSearch::Kind::Conversion,
                                     found.code);
            page.replayAnswers.scaleFactor = 0;
            remade = data->LastIndex() == before + 1 && matches(data->LastRoot());
            if (!remade && data->LastIndex() > before)
                data->RemoveLinesFrom(before + 1);
        }
    }
    Node_Object::DeleteSubtree(saved);
    if (remade)
        return true;
    // No command makes the line again: it stays as the file holds it.
    ++page.unreplayedSteps;
    if (!ProblemXml::ReadLine(*data, line.tree, position, error))
        return false;
    data->LastLine()->transformed = true;
    return true;
}

void PageReplay::ReplayStepCommands(const QString &steps)
{
    Data *data = page.data;
    for (int i = 0; i < steps.size(); ++i) {
        const LineOrigin::Command command = ProblemXml::StepCommand(steps.at(i));
        const bool madeLines = steps.at(i).isLower();
        const int before = data->LastIndex();
        const Tree_Object *lastBefore = data->LastLine();
        switch (command) {
        case LineOrigin::Command::Simplify:
            page.Simplify();
            break;
        case LineOrigin::Command::SimplifyAll:
            page.SimplifyAll();
            break;
        case LineOrigin::Command::Check:
            page.CheckSolution();
            break;
        case LineOrigin::Command::Graph:
            page.Graph();
            break;
        default:
            ++page.unreplayedSteps;
            return;
        }
        const bool made = data->LastIndex() != before || data->LastLine() != lastBefore;
        if (made != madeLines) {
            // The commands no longer make what they made: the rest would
            // only go further astray.
            for (const QChar letter : steps.mid(i))
                page.unreplayedSteps += letter.isLower() ? 1 : 0;
            return;
        }
    }
}

bool PageReplay::ReplayStep()
{
    Data *data = page.data;
    const int before = data->LastIndex();
    // The command that made the step in the mode it was made: graphing
    // steps on a graphed page, the check of a finished solution once the
    // solving steps are back (unless the solution went on to its graph),
    // and solving steps before that. A file that names its commands does
    // not come here; this is how every earlier file was read.
    if (!page.solveMode)
        page.Graph();
    else if ((data->CheckMode() || data->CheckDone()) && !data->GraphAfterSolution())
        page.CheckSolution();
    else
        page.Simplify();
    return data->LastIndex() != before;
}
