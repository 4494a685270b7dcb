// A worksheet page holding a function wizard, driven through the page's commands as a user drives
// it, for the function wizard's tests.
#include "support/FunctionSheet.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/LineSheet.h"
#include "support/TreeText.h"
#include "wizard/WizardPage.h"

#include <QRegularExpression>
#include <QtTest>

// Builds a worksheet page around a function wizard and turns short texts into the key presses and
// commands a user would give. Type and SetTree fill the wizard's line and refresh the wizard,
// Press and PressAll run the page's simplification, and the remaining methods read back lines,
// steps and messages as text. A check watches the page's data from the start, and Failures returns
// what it has collected. Given wizard data, the page is built from it; otherwise it starts as a
// new wizard of the topic.
FunctionSheet::FunctionSheet(int topic, int visibility, WizardData *data)
    : factory(WizardType(topic))
{
    window.kind = 0;
    page.reset(data ? PaperForWizardData(&factory, data, nullptr, &window)
                    : PaperForWizard(&factory, nullptr, &window));
    check.Watch(*page->data);
    wizard = dynamic_cast<WizardFunctions *>(page->wizard);
    page->data->EditSettings().visibilityLevel = visibility;
}

FunctionSheet::~FunctionSheet()
{
    // The page was built with the addresses of factory and window, so it is destroyed first, while
    // both still exist.
    page.reset();
}

void FunctionSheet::Type(const QString &text)
{
    // A semicolon moves down to the next row: "x^2{Right}+1;3" types x^2, steps out of the
    // exponent, types +1, then presses Down and types 3.
    const QStringList rows = text.split(QLatin1Char(';'));
    for (int row = 0; row < rows.size(); ++row) {
        if (row > 0)
            QTest::keyClick(page.get(), Qt::Key_Down);
        // "{Right}" leaves an exponent or a bracket, as the arrow key does.
        const QStringList parts = rows.at(row).split(QStringLiteral("{Right}"));
        for (int part = 0; part < parts.size(); ++part) {
            if (part > 0)
                QTest::keyClick(page.get(), Qt::Key_Right);
            QTest::keyClicks(page.get(), parts.at(part));
        }
    }
    wizard->Refresh();
}

void FunctionSheet::SetTree(const QString &tree)
{
    Tree_Object *line = Line(0);
    Node_Object *root = TreeText::Read(tree, line);
    Node_Object *old = line->root;
    // The new root takes the old one's place before the old subtree is released, and the cursor is
    // then put into the new tree so that it does not stay on a released node.
    line->ReplaceNode(old, root, false);
    line->ReleaseSubtree(old, root);
    line->PlaceCursorIn(root);
    page->UpdateProblem(line);
    wizard->Refresh();
}

void FunctionSheet::TypeKeys(const QString &text)
{
    Type(text);
}

void FunctionSheet::Press()
{
    page->Simplify();
}

void FunctionSheet::PressAll()
{
    page->SimplifyAll();
}

QString FunctionSheet::Text(const Node_Object *root)
{
    // A function's name is written against its bracket, as the page shows it.
    static const QRegularExpression namedBracket(QStringLiteral("\\b([a-zA-Z])(\\^-1)?·\\("));
    // "f·(x)" becomes "f(x)" and "f^-1·(x)" becomes "f^-1(x)". The word boundary limits this to
    // single letters, so a longer name before a bracket keeps its dot.
    return AnswerText::Write(root).replace(namedBracket, QStringLiteral("\\1\\2("));
}

QStringList FunctionSheet::Lines(bool shownOnly) const
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        if (line->visible || !shownOnly)
            lines << Text(line->root);
    return lines;
}

QString FunctionSheet::Last() const
{
    const Tree_Object *line = page->data->LastLine();
    // A problem without lines gives an empty text.
    return line ? Text(line->root) : QString();
}

int FunctionSheet::LineCount() const
{
    return static_cast<int>(page->data->lines.size());
}

Tree_Object *FunctionSheet::Line(int index) const
{
    // The index is not checked, so it must lie between 0 and LineCount() − 1. The page keeps
    // ownership of the line.
    return page->data->lines[static_cast<size_t>(index)].get();
}

QString FunctionSheet::Steps(int index) const
{
    return LineSheetView::JoinedSteps(Line(index));
}

QStringList FunctionSheet::Messages() const
{
    return recorder.texts();
}

QString FunctionSheet::Failures() const
{
    return check.failures.join(QLatin1Char('\n'));
}
