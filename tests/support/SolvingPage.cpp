// A stand-in page in solving mode whose problem is one line read from a text, for the tests that
// give a problem its commands.
#include "support/SolvingPage.h"

#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/NodePath.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QRegularExpression>
#include <QtTest>

SolvingPage::SolvingPage(const QString &text, int visibility, bool realArithmetic)
{
    solveMode = true;
    data->EditSettings().visibilityLevel = visibility;
    data->EditSettings().realArithmetic = realArithmetic;
    data->RemoveLinesFrom(0);
    data->currentIndex = -1;
    auto *line = new Tree_Object(60, 100, nullptr, this, nullptr);
    Node_Object::DeleteSubtree(line->root);
    line->root = IsTreeText(text) ? TreeText::Read(text, line) : ParseLine(text, line);
    if (!line->root)
        qFatal("unreadable problem text: %s", qPrintable(text));
    Node_Object::SetOwnerRecursive(line, line->root);
    data->AppendLine(line, true);
}

void SolvingPage::Select(const QString &path)
{
    NodePath::Select(data->LastLine(), path);
}

bool SolvingPage::IsTreeText(const QString &text)
{
    // The capital letter after the sign separates tree texts from typed ones: "-x=2" goes to the
    // parser, while a sign followed by a capital is read as a tree.
    static const QRegularExpression kTree(QStringLiteral("^[+-][A-Z]"));
    return kTree.match(text).hasMatch();
}

QStringList SolvingPage::Lines() const
{
    QStringList lines;
    for (int i = 1; i <= data->LastIndex(); ++i)
        lines << TreeText::Write(data->lines[i]->root);
    return lines;
}

QString SolvingPage::Last() const
{
    return TreeText::Write(data->LastLine()->root);
}

QStringList SolvingPage::Rules() const
{
    QStringList rules;
    for (int i = 1; i <= data->LastIndex(); ++i) {
        for (const auto &step : data->lines[i]->explanations) {
            const auto *explanation = dynamic_cast<const Explanation *>(step.get());
            // A step without a named rule still adds "?", so the list keeps one entry per recorded
            // step.
            rules << QLatin1String(explanation && explanation->rule ? explanation->rule : "?");
        }
    }
    return rules;
}
