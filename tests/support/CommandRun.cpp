// A problem stepped by the commands a user gives (Simplify, Simplify all, Factor) on a stand-in
// page, with the shared step check watching.
#include "support/CommandRun.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "problem/ProblemCommands.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

// Sets up a page whose data hold one problem line, runs user commands on it and reports the lines
// that result. The constructor accepts tree notation or typed text and ends the run if neither can
// be read. The commands work on the page's data, from which Last, Lines and ShownLines read, while
// Faults joins the step check's findings with its own search for repeated lines.
CommandRun::CommandRun(const QString &text, int visibility)
    : quadratic(QStringLiteral("solve/quadratic"), true)
{
    check.Watch(*page.data);
    AnswerLines::EnableAllTypes();
    page.solveMode = true;
    page.data->EditSettings().visibilityLevel = visibility;
    page.data->RemoveLinesFrom(0);
    page.data->currentIndex = -1;
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *root =
        TreeText::IsTreeText(text) ? TreeText::Read(text, &scratch) : ParseLine(text, &scratch);
    if (!root)
        qFatal("unreadable problem text: %s", qPrintable(text));
    auto *line = new Tree_Object(60, 100, nullptr, &page, root);
    // The nodes were read for the scratch line, which ends with this constructor, so they are
    // handed to the real line.
    Node_Object::SetOwnerRecursive(line, root);
    page.data->AppendLine(line, true);
}

void CommandRun::SimplifyAll()
{
    ProblemCommands(*page.data).SimplifyAll();
}

void CommandRun::Simplify()
{
    ProblemCommands(*page.data).Simplify();
}

bool CommandRun::Factor()
{
    const int before = page.data->LastIndex();
    ProblemCommands(*page.data).Manipulate(kFactor, true);
    // Success is judged by the last index alone: a command that adds no line counts as having done
    // nothing.
    return page.data->LastIndex() != before;
}

bool CommandRun::FactorFromMenu()
{
    const int before = page.data->LastIndex();
    // Differs from Factor only in the second argument to Manipulate.
    ProblemCommands(*page.data).Manipulate(kFactor, false);
    return page.data->LastIndex() != before;
}

QString CommandRun::Last() const
{
    return TreeText::Write(page.data->LastLine()->root);
}

QStringList CommandRun::Lines() const
{
    QStringList lines;
    // Starts at 1, leaving out the problem itself.
    for (int i = 1; i <= page.data->LastIndex(); ++i)
        lines << AnswerText::Write(page.data->lines[i]->root);
    return lines;
}

QStringList CommandRun::ShownLines() const
{
    QStringList lines;
    for (int i = 1; i <= page.data->LastIndex(); ++i) {
        if (page.data->lines[i]->visible)
            lines << AnswerText::Write(page.data->lines[i]->root);
    }
    return lines;
}

QStringList CommandRun::Messages() const
{
    return boxes.texts();
}

QString CommandRun::Faults() const
{
    // A copy, so repeated calls do not pile up faults in the check.
    QStringList faults = check.failures;
    const auto &lines = page.data->lines;
    for (size_t i = 1; i < lines.size(); ++i) {
        // Compares each line with all earlier ones, hidden lines and the problem included: for
        // three lines the pairs are 1-0, 2-0 and 2-1.
        for (size_t j = 0; j < i; ++j) {
            if (EqualTrees(lines[i]->root, lines[j]->root))
                faults << QStringLiteral("line %1 repeats line %2").arg(i).arg(j);
        }
    }
    if (check.record.cycles != 0)
        faults << QStringLiteral("the guard stopped a loop that went round in a circle or grew");
    if (check.record.boundHits != 0)
        faults << QStringLiteral("a loop reached its bound");
    return faults.join(QLatin1Char('\n'));
}
