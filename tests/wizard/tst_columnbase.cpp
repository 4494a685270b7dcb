// The common base of the column-arithmetic wizards, driven through its page by a test operation
// with a fixed list of steps: checking the operands, Solve step and Solve all, the worksheet
// element, the operand boxes, the arrow keys and the table's cells.
#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/ColumnTestWizard.h"
#include "support/CountingPageWindow.h"
#include "support/MessageBoxRecorder.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/WizardFactoryFor.h"
#include "wizard/WizardPage.h"
#include "wizard/basicops/CellPainting.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

#include <QDomDocument>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The tests compare these texts whole, as a list with one entry, so a reworded message, a second
// box or a missing box makes the test fail.
const QString kTwoNumbers = QStringLiteral("Please, enter two numbers.");
const QString kNegative = QStringLiteral("Negative numbers are not allowed.");
const QString kValid = QStringLiteral("Please, enter valid numbers.");
const QString kSolved = QStringLiteral("This problem has already been solved.");

// A window that records the actions and keeps the visibility level it is given.
class LevelWindow : public CountingPageWindow
{
public:
    // Both overrides work on the one member, so a level set by the page, as when a saved element
    // is loaded, can be read back by the page and by the test.
    int VisibilityLevel() const override { return level; }
    void SetVisibilityLevel(int newLevel) override { level = newLevel; }

    // Tests that leave this alone run at level 2, where each Solve step applies one step. The
    // level 0 test sets it before the first step.
    int level = 2;
};

// A worksheet page of the test operation in a window that records its
// actions; message boxes go to the recorder.
class ColumnSheet
{
public:
    ColumnSheet() : factory(WizardType(0))
    {
        // The window is set up before the page is made, because the page gets a pointer to it and
        // to the factory while it is being built.
        window.kind = 0;
        page.reset(PaperForWizard(&factory, nullptr, &window));
        page->resize(800, 600);
        // The cast gives null if the page holds another kind of wizard. formAndStartingState
        // checks for that; the other tests that use this class go straight on with the pointer.
        wizard = dynamic_cast<ColumnTestWizard *>(page->wizard);
    }

    // Sets the text directly instead of sending keys, so a test can put in values such as "1/2" or
    // "-5" without depending on what the boxes accept from the keyboard.
    void Type(const QString &first, const QString &second)
    {
        wizard->firstOperand->setText(first);
        wizard->secondOperand->setText(second);
    }
    // The number of steps the solution now stands at. It differs from the size of the wizard's
    // `applied` list, which is a log: after a replay of all 5 steps this is still 5 while the log
    // has 10 entries.
    int Applied() const { return wizard->AppliedSteps(); }
    int Lines() const { return static_cast<int>(page->data->lines.size()); }
    // The page element the page writes for its worksheet.
    QDomElement Saved(QDomDocument &document)
    {
        // The document comes from the caller so that the returned element can be used after this
        // sheet is gone, as the reload test does.
        QDomElement root = document.createElement(QStringLiteral("workspace"));
        document.appendChild(root);
        page->SaveXml(document, root);
        return root.firstChildElement(QStringLiteral("wizard"));
    }
    // Paints the page once, as the screen does.
    void Paint()
    {
        // Rendering the viewport into an image runs its paint code without a visible window. The
        // pixels are not looked at; what counts is what the painting sets off, such as clearing
        // the wizard's `loaded` flag.
        QImage image(page->viewport()->size(), QImage::Format_ARGB32);
        page->viewport()->render(&image);
    }

    TestSupport::MessageBoxRecorder recorder;
    LevelWindow window;
    WizardFactoryFor<ColumnTestWizard> factory;
    // Declared after the window and the factory, so it is destroyed before them: the page was
    // given pointers to both. Keep this order when adding members.
    std::unique_ptr<Paper> page;
    // Points at the wizard held by `page`, so it is valid only as long as the page is.
    ColumnTestWizard *wizard = nullptr;
};

// Builds by hand the smallest element that asks for a replay: the two operands and the number of
// steps. Unlike one written by SaveXml it has no visibility or solved child, and its operands need
// not be valid numbers.
QDomElement ValuesElement(QDomDocument &document, const QString &first, const QString &second,
                          int count)
{
    QDomElement element = document.createElement(QStringLiteral("wizard"));
    document.appendChild(element);
    QDomElement values = document.createElement(QStringLiteral("values"));
    values.setAttribute(QStringLiteral("op1"), first);
    values.setAttribute(QStringLiteral("op2"), second);
    element.appendChild(values);
    QDomElement steps = document.createElement(QStringLiteral("count"));
    steps.appendChild(document.createTextNode(QString::number(count)));
    element.appendChild(steps);
    return element;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot with the same name plus "_data" first
// to get its rows. Each test builds its own page and window, so none depends on what an earlier
// one left behind.
class TestColumnBase : public QObject
{
    Q_OBJECT

private slots:
    void formAndStartingState();
    void solveStepChecksTheOperands_data();
    void solveStepChecksTheOperands();
    void operandsFromAFileMustBeDigits_data();
    void operandsFromAFileMustBeDigits();
    void solveStepAndSolveAll();
    void solveStepShowsOneVisibleStep();
    void solvedProblemAnswers221();
    void seededWizardStartsEmpty();

    void worksheetElementRoundTrips();
    void reloadReplaysExactlyTheSavedSteps_data();
    void reloadReplaysExactlyTheSavedSteps();
    void elementWithoutValuesLeavesTheBoxesEmpty();
    void countPastTheStepsStopsAtTheLast();
    void visibilityChangeReplaysTheShownSteps();

    void clickIntoABoxOfASolvedWizard_data();
    void clickIntoABoxOfASolvedWizard();
    void releaseWithoutPressIsOrdinary();
    void arrowKeysOnlyWhileThePopupIsOpen();
    void popupButtonsMoveThroughTheSteps();
    void deletedCellsMarkNothing();
    void cellLooksLeaveTheWindowAlone();
    void newProblemEmptiesEverything();
};

void TestColumnBase::formAndStartingState()
{
    ColumnSheet sheet;
    ColumnTestWizard *wizard = sheet.wizard;
    QVERIFY(wizard);
    QVERIFY(wizard->firstOperand && wizard->secondOperand);
    QCOMPARE(wizard->firstOperand->maxLength(), 50);
    // The boxes stand side by side: the first at (100, 126), the second at x = 100 + 225 + 30 =
    // 355 on the same height.
    QCOMPARE(sheet.page->ChildPos(wizard->firstOperand), QPoint(100, 150 - 24));
    QCOMPARE(sheet.page->ChildPos(wizard->secondOperand), QPoint(100 + 225 + 30, 150 - 24));
    QCOMPARE(wizard->focusChain.size(), 2);
    QCOMPARE(sheet.page->focusWidget(), wizard->firstOperand);
    QVERIFY(wizard->steps.empty());
    QVERIFY(!wizard->table);
    QVERIFY(wizard->PrintsItself());
    // Made with nothing typed: no step can start.
    QVERIFY(!sheet.window.ActionOn(WizardAction::SolveStep));
    // Explain needs a shown table, so it stays off here and also after typing. It comes on only
    // once a step is applied, as solveStepAndSolveAll checks.
    QVERIFY(!sheet.window.ActionOn(WizardAction::Explain));
    QVERIFY(!sheet.window.visibilityControl);
    // Typing both operands switches Solve step on, not Explain.
    QTest::keyClicks(wizard->firstOperand, QStringLiteral("12"));
    // One filled box is not enough. This check between the two entries shows that it is the second
    // operand that switches the action on.
    QVERIFY(!sheet.window.ActionOn(WizardAction::SolveStep));
    wizard->secondOperand->setFocus();
    QTest::keyClicks(wizard->secondOperand, QStringLiteral("3"));
    QVERIFY(sheet.window.ActionOn(WizardAction::SolveStep));
    QVERIFY(sheet.window.ActionOn(WizardAction::SolveAll));
    QVERIFY(!sheet.window.ActionOn(WizardAction::Explain));
    QVERIFY(!sheet.window.ActionOn(WizardAction::Graph));
    QVERIFY(!sheet.window.ActionOn(WizardAction::CheckWork));
}

void TestColumnBase::solveStepChecksTheOperands_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    // 1 stands for the first operand box and 2 for the second, the box that must have the focus
    // after the message.
    QTest::addColumn<int>("focusBox");
    // With a number missing, the focus goes to the first box whichever of the two is empty, so
    // this row and the next both expect 1.
    QTest::newRow("empty second box") << "12" << "" << kTwoNumbers << 1;
    QTest::newRow("empty first box") << "" << "12" << kTwoNumbers << 1;
    QTest::newRow("negative second") << "3" << "-5" << kNegative << 2;
    QTest::newRow("negative first") << "-3" << "5" << kNegative << 1;
    // The sign of both operands is checked before the form of either. "5." is malformed, yet the
    // message is about the "-5" in the second box.
    QTest::newRow("negative before malformed") << "5." << "-5" << kNegative << 2;
    QTest::newRow("trailing point") << "5." << "1" << kValid << 1;
    QTest::newRow("leading point") << "1" << ".5" << kValid << 2;
    // Expressions are refused even where they have a value: an operand has to be a plain decimal
    // number.
    QTest::newRow("fraction") << "1/2" << "1" << kValid << 1;
    QTest::newRow("sum") << "1+2" << "1" << kValid << 1;
    // With both operands malformed only the first is reported, so there is one message and the
    // focus is on box 1.
    QTest::newRow("first before second") << "1/2" << ".5" << kValid << 1;
    // clang-format on
}

void TestColumnBase::solveStepChecksTheOperands()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    QFETCH(int, focusBox);
    ColumnSheet sheet;
    sheet.Type(first, second);
    sheet.page->Simplify();
    // Comparing with a list of one text also proves that the check stops at the first fault and
    // does not show a second message.
    QCOMPARE(sheet.recorder.texts(), QStringList{message});
    // Nothing is computed, and the faulty box can be edited at once.
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(!sheet.wizard->table);
    QVERIFY(sheet.wizard->inputsEditable);
    QCOMPARE(sheet.page->focusWidget(),
             focusBox == 1 ? sheet.wizard->firstOperand : sheet.wizard->secondOperand);
    // Solve all checks the same way.
    sheet.recorder.clear();
    // The recorder was cleared just before, since its texts add up; without that the list would
    // hold the message twice.
    sheet.page->SimplifyAll();
    QCOMPARE(sheet.recorder.texts(), QStringList{message});
    QVERIFY(sheet.wizard->steps.empty());
}

void TestColumnBase::operandsFromAFileMustBeDigits_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("letter") << "12a" << "3";
    QTest::newRow("two points") << "1.2.3" << "3";
    // U+0663 is the Arabic-Indic digit three. QChar::isDigit accepts it, so a check built on that
    // call alone would let it through; only 0 to 9 may count here.
    QTest::newRow("another script's digit") << QString(QChar(0x0663)) << "3";
    // Only the point separates decimals; a comma is refused whatever the locale.
    QTest::newRow("comma") << "3" << "1,5";
    QTest::newRow("blank") << "3" << "1 5";
    // clang-format on
}

void TestColumnBase::operandsFromAFileMustBeDigits()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    ColumnSheet sheet;
    QDomDocument document;
    // The element asks for 3 steps, but the load itself still succeeds: bad operands stop the
    // replay, not the reading.
    QVERIFY(sheet.page->LoadXml(ValuesElement(document, first, second, 3), nullptr));
    // Read while busy: nothing shown, nothing computed.
    QVERIFY(sheet.recorder.texts().isEmpty());
    QVERIFY(sheet.wizard->steps.empty());
    // The bad text is kept in the box as it was read, so the user can see and correct it.
    QCOMPARE(sheet.wizard->firstOperand->text(), first);
    sheet.page->Simplify();
    // The message held back during loading appears as soon as the user asks for a step.
    QCOMPARE(sheet.recorder.texts(), QStringList{kValid});
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(!sheet.wizard->table);
}

void TestColumnBase::solveStepAndSolveAll()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->Simplify();
    QCOMPARE(sheet.Applied(), 1);
    QVERIFY(sheet.wizard->ShowsTable());
    QVERIFY(sheet.window.ActionOn(WizardAction::Explain));
    // A shown table is a solution: the boxes wait for a click.
    QVERIFY(!sheet.wizard->inputsEditable);
    sheet.page->Simplify();
    // `applied` gets one entry for each step carried out, in order, and `withoutAnimation` gets a
    // matching flag. Two single steps give two entries, both animated.
    QCOMPARE(sheet.wizard->applied, (QList<int>{1, 4}));
    QCOMPARE(sheet.wizard->withoutAnimation, (QList<bool>{false, false}));
    sheet.page->SimplifyAll();
    // Solve all goes on from the third step instead of starting again: the first two entries stay
    // and the last three are added, these without animation.
    QCOMPARE(sheet.wizard->applied, (QList<int>{1, 4, 4, 4, 2}));
    QCOMPARE(sheet.wizard->withoutAnimation, (QList<bool>{false, false, true, true, true}));
    QVERIFY(!sheet.wizard->solvingAll);
    // However many steps are applied, the worksheet holds one line for the whole table.
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY(sheet.recorder.texts().isEmpty());
}

void TestColumnBase::solveStepShowsOneVisibleStep()
{
    ColumnSheet sheet;
    // Set before the first step. At this level some steps are not shown on their own, and Solve
    // step runs on until it has a visible one.
    sheet.window.level = 0;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->Simplify();
    QCOMPARE(sheet.Applied(), 1);
    sheet.page->Simplify();
    // The second press applies two steps, taking the count from 1 to 3; the third press applies
    // one, giving 4. At the default level the same presses would give 2 and 3.
    QCOMPARE(sheet.Applied(), 3);
    sheet.page->Simplify();
    QCOMPARE(sheet.Applied(), 4);
}

void TestColumnBase::solvedProblemAnswers221()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->SimplifyAll();
    QCOMPARE(sheet.Applied(), ColumnTestWizard::kStepCount);
    // Both commands must refuse in the same way. The recorder is cleared in each round so that
    // exactly one message is expected each time.
    for (const bool all : {false, true}) {
        sheet.recorder.clear();
        if (all)
            sheet.page->SimplifyAll();
        else
            sheet.page->Simplify();
        QCOMPARE(sheet.recorder.texts(), QStringList{kSolved});
        // The log has not grown, so the refused command did not run any step a second time.
        QCOMPARE(sheet.wizard->applied.size(), ColumnTestWizard::kStepCount);
        QCOMPARE(sheet.Lines(), 1);
    }
}

void TestColumnBase::seededWizardStartsEmpty()
{
    CountingPageWindow window;
    WizardFactoryFor<ColumnTestWizard> factory(WizardType(0));
    // The data is of another type than the factory's and carries an equation, which is no operand
    // for a column. The boxes must stay empty and no step may be made from it.
    auto *data = new WizardData(WizardType(13));
    WizardData::AddValue(data, QStringLiteral("y=3x-1"));
    std::unique_ptr<Paper> page(PaperForWizardData(&factory, data, nullptr, &window));
    auto *wizard = dynamic_cast<ColumnTestWizard *>(page->wizard);
    QVERIFY(wizard);
    QVERIFY(wizard->firstOperand->text().isEmpty());
    QVERIFY(wizard->steps.empty());
}

void TestColumnBase::worksheetElementRoundTrips()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("45.7"), QStringLiteral("8.65"));
    // Stops at 3 of the 5 steps, so that the saved count shows how far the solution got and not
    // how long it is.
    for (int step = 0; step < 3; ++step)
        sheet.page->Simplify();
    QDomDocument document;
    const QDomElement element = sheet.Saved(document);
    QCOMPARE(element.attribute(QStringLiteral("type")), QStringLiteral("Test columns"));
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    // The list is compared in order, so moving a child element within the saved page fails here
    // just as a missing one does.
    QCOMPARE(tags, (QStringList{"name", "solved", "visibility", "parameters", "values", "count"}));
    const QDomElement values = element.firstChildElement(QStringLiteral("values"));
    QCOMPARE(values.attribute(QStringLiteral("op1")), QStringLiteral("45.7"));
    QCOMPARE(values.attribute(QStringLiteral("op2")), QStringLiteral("8.65"));
    QCOMPARE(element.firstChildElement(QStringLiteral("count")).text(), QStringLiteral("3"));
}

void TestColumnBase::reloadReplaysExactlyTheSavedSteps_data()
{
    // clang-format off
    QTest::addColumn<QString>("solved");
    // As this page writes it, the page replays through the replay call;
    // "yg" (a graphed page) makes it replay through the step command.
    QTest::newRow("replayed step by step") << QString();
    QTest::newRow("replayed through the step command") << QStringLiteral("yg");
    // clang-format on
}

void TestColumnBase::reloadReplaysExactlyTheSavedSteps()
{
    QFETCH(QString, solved);
    // Declared outside the inner block, with the element, so that both outlive the sheet that
    // wrote them and can be read by a second one.
    QDomDocument document;
    QDomElement element;
    {
        ColumnSheet sheet;
        sheet.Type(QStringLiteral("45.7"), QStringLiteral("8.65"));
        for (int step = 0; step < 3; ++step)
            sheet.page->Simplify();
        element = sheet.Saved(document);
    }
    QDomElement visibility = element.firstChildElement(QStringLiteral("visibility"));
    // The saved level is already a text node, so its value is replaced. The solved element gets a
    // new text node instead.
    visibility.firstChild().setNodeValue(QStringLiteral("0"));
    if (!solved.isNull()) {
        QDomElement state = element.firstChildElement(QStringLiteral("solved"));
        state.appendChild(document.createTextNode(solved));
    }

    // At level None one Solve step shows two of these steps; the reload
    // still replays exactly the three steps that were applied.
    ColumnSheet reread;
    QVERIFY(reread.page->LoadXml(element, nullptr));
    QCOMPARE(reread.page->data->UserSettings().visibilityLevel, int(kVisibilityNone));
    // The loaded level reaches the window too, not just the page's own settings.
    QCOMPARE(reread.window.level, 0);
    QCOMPARE(reread.wizard->firstOperand->text(), QStringLiteral("45.7"));
    QCOMPARE(reread.wizard->secondOperand->text(), QStringLiteral("8.65"));
    QCOMPARE(reread.Applied(), 3);
    // Replaying by presses of Solve step would miss the mark at this level: three presses give 1,
    // 3 and 4 steps. The list shows that the first three steps ran, once each.
    QCOMPARE(reread.wizard->applied, (QList<int>{1, 4, 4}));
    QCOMPARE(reread.wizard->withoutAnimation, (QList<bool>{true, true, true}));
    QVERIFY(!reread.wizard->solvingAll);
    QVERIFY(reread.recorder.texts().isEmpty());
    // The first repaint switches the actions on.
    QVERIFY(reread.wizard->loaded);
    // Drops the actions recorded during loading, so that the checks below see only what the
    // repaint switched on.
    reread.window.wizardActions.clear();
    reread.Paint();
    QVERIFY(!reread.wizard->loaded);
    QVERIFY(reread.window.ActionOn(WizardAction::SolveStep));
    QVERIFY(reread.window.ActionOn(WizardAction::Explain));
    // And the next Solve step goes on from there.
    reread.page->Simplify();
    // One press takes the count from 3 to 4, and its step is animated again: the replay's way of
    // working must not stay on after the load.
    QCOMPARE(reread.Applied(), 4);
    QCOMPARE(reread.wizard->withoutAnimation.last(), false);
    QCOMPARE(reread.wizard->applied.size(), 4);
}

void TestColumnBase::elementWithoutValuesLeavesTheBoxesEmpty()
{
    ColumnSheet sheet;
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("wizard"));
    document.appendChild(element);
    QDomElement steps = document.createElement(QStringLiteral("count"));
    steps.appendChild(document.createTextNode(QStringLiteral("2")));
    element.appendChild(steps);
    // The count of 2 asks for steps, but without operands there is nothing to solve: the load
    // succeeds, no step is made and no message appears.
    QVERIFY(sheet.page->LoadXml(element, nullptr));
    QVERIFY(sheet.wizard->firstOperand->text().isEmpty());
    QVERIFY(sheet.wizard->secondOperand->text().isEmpty());
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(sheet.recorder.texts().isEmpty());

    // A "values" element without one attribute gives that box no text.
    ColumnSheet half;
    QDomDocument other;
    QDomElement partial = ValuesElement(other, QStringLiteral("7"), QString(), 0);
    // Removing the attribute differs from saving it empty. The operand that is present must still
    // be read.
    partial.firstChildElement(QStringLiteral("values")).removeAttribute(QStringLiteral("op2"));
    QVERIFY(half.page->LoadXml(partial, nullptr));
    QCOMPARE(half.wizard->firstOperand->text(), QStringLiteral("7"));
    QVERIFY(half.wizard->secondOperand->text().isEmpty());
}

void TestColumnBase::countPastTheStepsStopsAtTheLast()
{
    ColumnSheet sheet;
    QDomDocument document;
    // A count of 40 for a problem with 5 steps ends at the fifth, and the surplus does not bring
    // up the message that the problem is solved.
    QVERIFY(sheet.page->LoadXml(ValuesElement(document, "12", "30", 40), nullptr));
    QCOMPARE(sheet.Applied(), ColumnTestWizard::kStepCount);
    QCOMPARE(sheet.wizard->applied.size(), ColumnTestWizard::kStepCount);
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY(sheet.recorder.texts().isEmpty());
}

void TestColumnBase::visibilityChangeReplaysTheShownSteps()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->SimplifyAll();
    // Passed by reference: it starts at the old level, and the page writes the new one, 4, into
    // it.
    int stored = 2;
    sheet.page->SetVisibilityLevel(4, stored);
    QCOMPARE(stored, 4);
    QVERIFY(sheet.recorder.texts().isEmpty());
    // The solution is made again, without animation, up to where it was.
    QCOMPARE(sheet.Applied(), ColumnTestWizard::kStepCount);
    // The first 5 entries come from Solve all and the next 5 from the replay after the level
    // change.
    QCOMPARE(sheet.wizard->applied.size(), 2 * ColumnTestWizard::kStepCount);
    // mid() skips the entries of the first solution, leaving the 5 of the replay, which must all
    // be without animation.
    QCOMPARE(sheet.wizard->withoutAnimation.mid(ColumnTestWizard::kStepCount),
             QList<bool>(QVector<bool>(ColumnTestWizard::kStepCount, true).toList()));
    QCOMPARE(sheet.Lines(), 1);
    QCOMPARE(sheet.wizard->firstOperand->text(), QStringLiteral("12"));
}

void TestColumnBase::clickIntoABoxOfASolvedWizard_data()
{
    // clang-format off
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the table") << false;
    QTest::newRow("Yes goes back to the input") << true;
    // clang-format on
}

void TestColumnBase::clickIntoABoxOfASolvedWizard()
{
    QFETCH(bool, yes);
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->Simplify();
    sheet.page->Simplify();
    // An open popup had scrolled the page down.
    sheet.page->Explanation(false);
    // The contents are made higher than the 600 pixel page, as otherwise there would be no room to
    // scroll down to 400.
    sheet.page->ResizeContents(800, 3000);
    // Sets the remembered position by hand to the same 400 as the page. Going back to the form
    // must still end at the top and not at this value.
    sheet.wizard->savedScrollY = 400;
    sheet.page->SetContentsPos(0, 400);
    LongInputBox *box = sheet.wizard->secondOperand;
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    sheet.recorder.QueueAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(
        sheet.recorder.texts(),
        QStringList{QStringLiteral("You will lose the old problem.\nDo you wish to continue?")});
    // Neither answer touches the operands: Yes gives up the solution but lets the user edit the
    // old numbers.
    QCOMPARE(box->text(), QStringLiteral("30"));
    QCOMPARE(sheet.wizard->firstOperand->text(), QStringLiteral("12"));
    if (yes) {
        QVERIFY(sheet.wizard->steps.empty());
        QVERIFY(!sheet.wizard->table);
        QVERIFY(!sheet.wizard->ExplanationShown());
        QVERIFY(sheet.wizard->inputsEditable);
        // The focus goes to the box that was clicked, here the second, not to the first as on a
        // new page.
        QCOMPARE(sheet.page->focusWidget(), box);
        // Back at the form, seen from the top.
        QCOMPARE(sheet.page->ContentsY(), 0);
    } else {
        QCOMPARE(sheet.Applied(), 2);
        QVERIFY(sheet.wizard->ShowsTable());
        QVERIFY(sheet.wizard->ExplanationShown());
        QVERIFY(!sheet.wizard->inputsEditable);
        // After No the click must leave no trace, so the box may not take the focus although it
        // was clicked.
        QVERIFY(sheet.page->focusWidget() != box);
    }
}

void TestColumnBase::releaseWithoutPressIsOrdinary()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->Simplify();
    // A release alone can reach a box when the button went down elsewhere. Only a press and
    // release on the box count as a click that asks about the old problem.
    QTest::mouseRelease(sheet.wizard->firstOperand, Qt::LeftButton);
    QVERIFY(sheet.recorder.texts().isEmpty());
    QVERIFY(sheet.wizard->ShowsTable());
    QCOMPARE(sheet.Applied(), 1);
    QVERIFY(!sheet.wizard->firstOperand->pressed);
}

void TestColumnBase::arrowKeysOnlyWhileThePopupIsOpen()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->SimplifyAll();
    // Without the popup the keys are not the wizard's.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    // The result tells whether the wizard used the key. False leaves it to the page, and no step
    // gets marked.
    QVERIFY(!sheet.wizard->KeyPressed(&left));
    QCOMPARE(sheet.wizard->MarkedPosition(), -1);

    sheet.page->Explanation(false);
    QVERIFY(sheet.wizard->ExplanationShown());
    // Positions count from 0, so 4 is the last of the 5 steps: the popup opens on the step reached
    // last.
    QCOMPARE(sheet.wizard->MarkedPosition(), 4);
    QVERIFY(!sheet.window.ActionOn(WizardAction::SolveStep));
    // Sent to the viewport, so the key takes the page's own route to the wizard. Left and Up go
    // back one step, Right and Down go forward one.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Left);
    QCOMPARE(sheet.wizard->MarkedPosition(), 3);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Up);
    QCOMPARE(sheet.wizard->MarkedPosition(), 2);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.wizard->MarkedPosition(), 3);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Down);
    QCOMPARE(sheet.wizard->MarkedPosition(), 4);
    // Past the last step there is nothing to show.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.wizard->MarkedPosition(), 4);
    QVERIFY(sheet.wizard->KeyPressed(&left));
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Even with the popup open only the arrow keys are taken; a letter or Home is passed on.
    QVERIFY(!sheet.wizard->KeyPressed(&other));
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QVERIFY(!sheet.wizard->KeyPressed(&home));
}

void TestColumnBase::popupButtonsMoveThroughTheSteps()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->SimplifyAll();
    sheet.page->Explanation(false);
    // A QPointer turns null when its object is deleted, which lets the end of the test tell a
    // deleted popup from one that is merely hidden.
    QPointer<ExplanationWidget> popup = sheet.wizard->popup;
    QVERIFY(popup);
    QTest::mouseClick(popup->previousButton, Qt::LeftButton);
    QCOMPARE(sheet.wizard->MarkedPosition(), 3);
    QVERIFY(sheet.wizard->popup);
    // The popup is read from the wizard again after each move, so the test does not rely on the
    // same widget staying in use from step to step.
    QTest::mouseClick(sheet.wizard->popup->nextButton, Qt::LeftButton);
    QCOMPARE(sheet.wizard->MarkedPosition(), 4);
    QTest::mouseClick(sheet.wizard->popup->closeButton, Qt::LeftButton);
    QVERIFY(!sheet.wizard->ExplanationShown());
    QVERIFY(!sheet.wizard->marks);
    // Solve step is off while the popup is open and has to come back once it is closed.
    QVERIFY(sheet.window.ActionOn(WizardAction::SolveStep));
    // The popup is deleted through a posted event, not at once, since it is closed from its own
    // button's click. No event loop runs here, so the event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!popup);
}

void TestColumnBase::deletedCellsMarkNothing()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->SimplifyAll();
    WizardBasicOpsTable *table = sheet.wizard->table.get();
    QVERIFY(table->Cell(0, 1));
    // Puts the table by hand into the state of an open explanation, so that there is a mark for
    // DeleteCells to clear.
    table->markedRow = 0;
    table->explaining = true;
    table->DeleteCells();
    // A marked row equal to the number of rows means that none is marked. After the deletion one
    // row is left, index 0, so the mark stands at 1.
    QCOMPARE(table->markedRow, table->rows);
    QVERIFY(!table->explaining);
    QVERIFY(!table->Cell(0, 1));
    QCOMPARE(table->rows, 1);
}

void TestColumnBase::cellLooksLeaveTheWindowAlone()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->SimplifyAll();
    Tree_Object *cell = sheet.wizard->table->Cell(0, 2);
    QVERIFY(cell);
    // Colour and font are noted before painting. The cells draw with the window's style, so a
    // change left behind by a paint function would show in everything drawn later.
    const QColor normal = sheet.window.ColorEntry(0);
    const QFont font = sheet.window.Font(0);
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintCellGrey(cell, &painter);
        // A table position may have no cell, so the paint functions are called with null too and
        // must simply draw nothing.
        PaintCellGrey(nullptr, &painter);
        PaintCarry(cell, &painter);
        PaintSign(nullptr, &painter);
    }
    QCOMPARE(sheet.window.ColorEntry(0), normal);
    QCOMPARE(sheet.window.Font(0), font);
    // The cast gives both sides the same pointer type, which QCOMPARE needs. The cell must still
    // use the window's style after being painted in another look.
    QCOMPARE(cell->style, static_cast<LineStyle *>(&sheet.window));
    // The grey paint is grey.
    QImage grey(600, 400, QImage::Format_RGB32);
    // A fresh image, because the first one also has the carry painted on it and could not show
    // what the grey painting alone does.
    grey.fill(Qt::white);
    {
        QPainter painter(&grey);
        PaintCellGrey(cell, &painter);
    }
    bool greyPixel = false;
    // Looks through the cell's rectangle, edges included, and stops at the first pixel that is
    // exactly Qt::gray. One is enough, since smoothed edges of the characters may have other
    // shades.
    for (int y = cell->rect.top(); y <= cell->rect.bottom() && !greyPixel; ++y)
        for (int x = cell->rect.left(); x <= cell->rect.right() && !greyPixel; ++x)
            greyPixel = grey.pixelColor(x, y) == QColor(Qt::gray);
    QVERIFY(greyPixel);
}

void TestColumnBase::newProblemEmptiesEverything()
{
    ColumnSheet sheet;
    sheet.Type(QStringLiteral("12"), QStringLiteral("30"));
    sheet.page->SimplifyAll();
    sheet.page->NewProblem();
    QVERIFY(sheet.wizard->steps.empty());
    QVERIFY(!sheet.wizard->table);
    // The line that held the table is gone as well, so the worksheet is as empty as before the
    // first step.
    QCOMPARE(sheet.Lines(), 0);
    QVERIFY(sheet.wizard->firstOperand->text().isEmpty());
    // With both boxes empty again the action is off, as on a newly made page.
    QVERIFY(!sheet.window.ActionOn(WizardAction::SolveStep));
}

// Makes the main function with the application object that widgets need. The moc file is included
// below it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestColumnBase)
#include "tst_columnbase.moc"
