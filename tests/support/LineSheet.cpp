// A worksheet page of one line-wizard topic, as the tab widget makes it, for the line wizard tests.
#include "support/LineSheet.h"

#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/PictureText.h"
#include "wizard/InputBox.h"
#include "wizard/WizardPage.h"

#include <QtTest>

LineSheet::LineSheet(int topic, int visibility) : factory(WizardType(topic))
{
    window.kind = 0;
    page.reset(PaperForWizard(&factory, nullptr, &window));
    wizard = dynamic_cast<WizardLine *>(page->wizard);
    // The level belongs to the page's problem, so it can be set only once the page exists.
    page->data->EditSettings().visibilityLevel = visibility;
}

// No visibility level is set here; the problem keeps the one it has after the page is made.
LineSheet::LineSheet(int topic, WizardData *data) : factory(WizardType(topic))
{
    window.kind = 0;
    page.reset(PaperForWizardData(&factory, data, nullptr, &window));
    wizard = dynamic_cast<WizardLine *>(page->wizard);
}

LineSheet::~LineSheet()
{
    // This body runs before the members are destroyed, so the page goes while the window and
    // factory it was given are still there.
    page.reset();
}

void LineSheet::Fill(const QStringList &texts)
{
    LineSheetView::FillBoxes(wizard, texts);
}

void LineSheet::Type(const QString &text)
{
    page->SetFirstLineText(text);
}

void LineSheet::Show()
{
    page->resize(900, 700);
    page->show();
    page->activateWindow();
    // Key focus needs an active window. A timeout only logs a warning, and the test goes on.
    if (!QTest::qWaitForWindowActive(page.get()))
        qWarning("LineSheet: the page did not become active; the focus tests may fail");
}

QWidget *LineSheet::Focused() const
{
    return QApplication::focusWidget();
}

void LineSheet::Press()
{
    page->Simplify();
}

void LineSheet::PressAll()
{
    page->SimplifyAll();
}

void LineSheet::PressToGraph(int limit)
{
    // The count is taken before the first press, and any change of it ends the loop. Reaching the
    // limit is not reported, so the caller has to check for the window.
    const int windows = wizard->GraphWindows().size();
    for (int press = 0; press < limit && wizard->GraphWindows().size() == windows; ++press)
        Press();
}

QStringList LineSheet::Shown() const
{
    return LineSheetView::ShownLines(page->data);
}

QStringList LineSheet::All() const
{
    return LineSheetView::AllLines(page->data);
}

QString LineSheet::Last() const
{
    return LineSheetView::LastLine(page->data);
}

int LineSheet::Lines() const
{
    return static_cast<int>(page->data->lines.size());
}

Tree_Object *LineSheet::Line(int index) const
{
    // The index is not checked and must lie between 0 and Lines() - 1.
    return page->data->lines[static_cast<size_t>(index)].get();
}

QStringList LineSheet::Steps(int index) const
{
    return LineSheetView::StepTexts(Line(index));
}

namespace LineSheetView {

void FillBoxes(const WizardLine *wizard, const QStringList &texts)
{
    int index = 0;
    for (const QPointer<QWidget> &widget : wizard->focusChain) {
        // The chain may hold other widgets or ones already deleted. Both give null here and use up
        // no text: for box, button, box the second text goes to the third entry.
        auto *box = qobject_cast<InputBox *>(widget.data());
        if (!box)
            continue;
        if (index >= texts.size())
            break;
        // An empty text still takes its place, so "" and "5" leave the first box alone and fill
        // the second. Clearing comes first because the key clicks add to what the box holds.
        if (!texts.at(index).isEmpty()) {
            box->clear();
            QTest::keyClicks(box, texts.at(index));
        }
        ++index;
    }
}

QStringList ShownLines(const Data *problem)
{
    QStringList shown;
    for (const auto &line : problem->lines)
        if (line->visible)
            shown << AnswerText::Write(line->root);
    return shown;
}

QStringList AllLines(const Data *problem)
{
    QStringList all;
    for (const auto &line : problem->lines)
        all << AnswerText::Write(line->root);
    return all;
}

QString LastLine(const Data *problem)
{
    const Tree_Object *line = problem->LastLine();
    return line ? AnswerText::Write(line->root) : QString();
}

QStringList StepTexts(const Tree_Object *line)
{
    QStringList texts;
    for (size_t k = 0; k < line->explanations.size(); ++k)
        texts << Explanation::Of(line, k)->html;
    return texts;
}

QString JoinedSteps(const Tree_Object *line)
{
    return StepTexts(line).join(QLatin1Char('\n'));
}

QStringList LastStepPictures(const Tree_Object *line)
{
    QStringList pictures;
    // Without this test the unsigned size() - 1 below would wrap round for a line with no steps.
    if (line->explanations.empty())
        return pictures;
    const Explanation *step = Explanation::Of(line, line->explanations.size() - 1);
    // Pictures are numbered from 1, so a count of 2 asks for 1 and 2.
    for (int k = 1; k <= step->pictureCount; ++k)
        pictures << PictureText::Picture(*step, k);
    return pictures;
}

} // namespace LineSheetView
