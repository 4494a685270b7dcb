// The long-division wizard as a user meets it: opened from the chooser of the started window, the
// division typed into its line, solved group by group at each visibility level, refused input,
// explained step by step in its panel, copied, saved, reopened and printed.
#include "app/PackageValues.h"
#include "document/DefinitionWidget.h"
#include "document/ExplainBrowser.h"
#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"
#include "support/AnswerText.h"
#include "support/MessageBoxRecorder.h"
#include "support/PaintRecorder.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/TreeText.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/geometry/LineTrees.h"
#include "wizard/polynomial/WizardPolynomialLongDivision.h"
#include "wizard/polynomial/WizardPolynomialLongDivisionExplanation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QHash>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets TermList be a column of test data. The macro specializes a Qt template and so has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TermList)

namespace {

const QString kTitle = QStringLiteral("Long division");

// Runs again before each test through init(), so a change a test makes to the shared package table
// does not reach the next one.
void SetPackage()
{
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Save", "action/Solve", "action/SolveAll",
          "action/Explain", "action/Print", "action/Copy", "wizard/polynomials"})
        PackageValues()[QLatin1String(name)] = true;
    // The node types the input line and the saved worksheet hold.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

// The markup TermsToHtml puts around each piece of a term. A term may take several pieces, so
// expected texts are built by joining calls.
QString Red(const QString &text)
{
    return QStringLiteral("<font color=#d10000><b>") + text + QStringLiteral("</b></font>");
}

// The wizard on the page of the started window, at a visibility level.
struct LongDivisionSheet
{
    // Either adopts a window that is already loaded, in which case the level is ignored, or starts
    // one and picks the topic. A level of -1 leaves the started window's own level alone. If the
    // topic cannot be started, page and wizard stay null and Ready() is false.
    explicit LongDivisionSheet(int level = -1, std::unique_ptr<ApplicationWindow> opened = nullptr)
    {
        if (opened) {
            window = std::move(opened);
        } else {
            window = TestSupport::StartedWindow();
            // Set before the topic starts, while there is no solution that a change of level would
            // throw away.
            if (level >= 0)
                window->SetVisibilityLevel(level);
            if (!TestSupport::StartTopic(*window, kTitle))
                return;
        }
        page = window->CurrentPage();
        // Null for a page with no wizard or with one of another class, so Ready() also tells
        // whether a reopened file brought back the right topic.
        wizard = page ? dynamic_cast<WizardPolynomialLongDivision *>(page->wizard) : nullptr;
        if (page)
            page->resize(1200, 900);
    }

    bool Ready() const { return wizard != nullptr; }
    // The input is the first line of the page and the lines written by solving come after it, so
    // this stays valid while the division is worked out.
    Tree_Object *Input() const { return page->data->FirstLine(); }

    // Keys on the page: characters, and {Name} for Right, Left, Home, End,
    // Tab and Backtab.
    void Keys(const QString &keys)
    {
        // Shift goes along with Backtab, as on a keyboard. A name that is not in the table becomes
        // Key_unknown.
        static const QHash<QString, Qt::Key> named{
            {QStringLiteral("Right"), Qt::Key_Right}, {QStringLiteral("Left"), Qt::Key_Left},
            {QStringLiteral("Home"), Qt::Key_Home},   {QStringLiteral("End"), Qt::Key_End},
            {QStringLiteral("Tab"), Qt::Key_Tab},     {QStringLiteral("Backtab"), Qt::Key_Backtab}};
        QWidget *view = page->viewport();
        for (int i = 0; i < keys.size(); ++i) {
            // Looks for the closing brace from the current character on. A "{" with no "}" after
            // it is typed as an ordinary character.
            const int close = keys.indexOf(QLatin1Char('}'), i);
            if (keys.at(i) == QLatin1Char('{') && close > i) {
                const Qt::Key key = named.value(keys.mid(i + 1, close - i - 1), Qt::Key_unknown);
                QTest::keyClick(view, key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                // Jumps to the closing brace, and the loop's own increment then steps over it. For
                // "x^2{Right}-4" the page gets x, ^ and 2, one arrow key, then - and 4.
                i = close;
            } else {
                QTest::keyClicks(view, keys.mid(i, 1));
            }
        }
    }

    // The dividend typed into the first brackets, the arrow key to the
    // second, the divisor typed there.
    void Type(const QString &dividend, const QString &divisor)
    {
        Keys(dividend);
        // Right until the caret stands in the second brackets' empty box.
        Node_Object *second = Input()->root->lastChild;
        // The caret must be on a node below the brackets. Standing on the bracket node itself does
        // not count, since the divisor has to go into the box within.
        const auto inside = [&]() {
            const Node_Object *caret = Input()->cursorNode;
            return caret && caret != second && Input()->CursorWithin(second);
        };
        // The number of presses depends on where typing the dividend left the caret. The limit of
        // 8 ends the loop when the arrow key never gets there.
        for (int press = 0; press < 8 && !inside(); ++press)
            QTest::keyClick(page->viewport(), Qt::Key_Right);
        // On failure this returns from Type() and not from the calling test, so the divisor stays
        // untyped while the failure is recorded.
        QVERIFY(inside());
        Keys(divisor);
    }

    // The input line's tree from a typed text or a tree text (+...), as a
    // worksheet could hold it.
    void Seed(const QString &text)
    {
        // Puts a tree in place without the keyboard, so a test can hold input such as two lines in
        // one, which a worksheet might contain. A leading "+" selects the tree notation; other
        // text goes through the parser.
        Tree_Object *line = Input();
        Node_Object *root = nullptr;
        if (text.startsWith(QLatin1Char('+'))) {
            root = TreeText::Read(text, line);
        } else {
            TextParser parser(text, line);
            // The order matters: the text is normalized, then parsed, and the result is read last.
            parser.Normalize();
            parser.Parse();
            root = parser.Result();
        }
        QVERIFY(root);
        LineTrees::SetRoot(line, root);
        // The root was exchanged behind the page's back, so the page is told to take up the
        // changed line.
        page->UpdateProblem(line);
    }

    // These three go through the window's actions as a menu or toolbar would. Triggering a
    // disabled action does nothing, so they also depend on the action being enabled.
    void SolveStep() { window->Actions().solveStep->trigger(); }
    void SolveAll() { window->Actions().solveAll->trigger(); }
    void Explain() { window->Actions().explain->trigger(); }

    // The last line as the answer writer writes it (a fraction's parts
    // without brackets: a/b).
    QString LastLine() const { return AnswerText::Write(page->data->LastLine()->root); }

    // Takes a position in page contents and converts it, because mouse events on the viewport use
    // the viewport's own coordinates.
    void Click(QPoint contents)
    {
        QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page->ContentsToViewport(contents));
    }

    // The centre of a diagram cell on the page.
    QPoint OnPage(const Tree_Object *cell) const
    {
        // Cell rectangles are relative to the diagram, so its origin on the page is added. The
        // layout has to exist, which means after a solve.
        return cell->rect.center() + wizard->layout->origin;
    }

    int MarkedIndex() const
    {
        // No marks means that no step is being explained. Otherwise the result counts from 0, so
        // the third step has index 2.
        if (!wizard->marks)
            return -1;
        return static_cast<int>(
            std::distance(wizard->steps.cbegin(), LongDivisionStepIt(wizard->marks->step)));
    }

    // Needs marks to exist. Tests call it after the panel has been opened or a cell has been
    // clicked.
    LongDivisionStepKind MarkedKind() const { return wizard->marks->step->kind; }

    // The window is the owner. The page and wizard pointers below lead into it and are not to be
    // used after it is gone.
    std::unique_ptr<ApplicationWindow> window;
    Paper *page = nullptr;
    WizardPolynomialLongDivision *wizard = nullptr;
};

} // namespace

// The tests solve small divisions whose steps can be counted by hand, mostly (x^2 - 1)/(x - 1)
// with its 15 steps. They compare the wizard's state and the written lines after a known number of
// presses.
class TestWizardLongDivision : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openedFromTheChooser();
    void inputCodes_data();
    void inputCodes();
    void emptyDivisorBoxSaysNothing();
    void caretKeysKeepToTheBrackets_data();
    void caretKeysKeepToTheBrackets();
    void levelNoneReplaysEverything();
    void levelAllReplaysOneStepPerSolve();
    void groupsOfTheLevels_data();
    void groupsOfTheLevels();
    void zeroDivisorAfterItsSteps();
    void simplificationShownFirst();
    void solveAllEndsTheDivision();
    void explanationPanel();
    void panelAtMediumEndsAtTheResultAndKeepsTheKeys();
    void panelPicturesOfTheQuotientTerm();
    void termsToHtml_data();
    void termsToHtml();
    void explanationTextsOfEachKind();
    void copyMarkedTerm();
    void savedAfterThreeStepsReopens();
    void printingTheSolution();
    void firstRuleStandsBelowTheDivision();
    void visibilityChangeAsksAndClears();
    void clearWorksheetMakesANewInputLine();

private:
    QTemporaryDir home;
    // Made anew for every test and data row, so the texts a test compares are those of its own
    // message boxes.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder;
};

void TestWizardLongDivision::initTestCase()
{
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    SetPackage();
    // Checks that the topic is registered under this title. Without it the chooser could not start
    // it and the tests would fail further from the cause.
    QVERIFY(findWizardFactory(kTitle));
}

// Qt Test calls this before every test function and again before every data row.
void TestWizardLongDivision::init()
{
    SetPackage();
    recorder = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TestWizardLongDivision::cleanup()
{
    // Pages, panels and windows left to deleteLater() go now, while the recorder still exists to
    // take a message. The recorder goes last.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    recorder.reset();
}

void TestWizardLongDivision::openedFromTheChooser()
{
    LongDivisionSheet sheet;
    QVERIFY(sheet.Ready());
    QCOMPARE(sheet.page->data->lines.size(), size_t(1));
    QCOMPARE(TreeText::Write(sheet.Input()->root),
             QStringLiteral("+Divide(+Parenthesis(+Terminal), +Parenthesis(+Terminal))"));
    // The caret starts in the first brackets, which is why Type() can send the dividend without
    // moving it.
    QVERIFY(sheet.Input()->CursorWithin(sheet.Input()->root->firstChild));
    QCOMPARE(sheet.wizard->SavedTopicTitle(), kTitle);
    // A file's pre-filled data cannot seed it: it starts empty.
    QVERIFY(!sheet.wizard->CanReuseData(WizardNoTopic));
}

// The rows cover input that is complete but not allowed, each with its code and its one message.
// An unfinished input is a separate case, tested in emptyDivisorBoxSaysNothing.
void TestWizardLongDivision::inputCodes_data()
{
    // clang-format off
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no division") << "x^2+1" << 3 << "The main operator should be division.";
    // Given as a tree because one typed line would not produce a Forest holding two lines.
    QTest::newRow("two lines")
        << "+Forest(+Divide(+Parenthesis(+Literal x), +Parenthesis(+Value 2)), +Literal x)" << 2
        << "Please, input polynomials in only one line.";
    QTest::newRow("two variables") << "(x^2+y)/(x+1)" << 1
                                   << "Please, use only one variable in your polynomials.";
    QTest::newRow("exponent 1.5") << "x^1.5/x" << 8 << "Exponents must be integer numbers.";
    QTest::newRow("coefficient 0.5") << "(0.5x^2)/x" << 7 << "Coefficients must be integer numbers.";
    QTest::newRow("square root")
        << "+Divide(+Parenthesis(+Root/hidden(+Literal x, +Value 2)), +Parenthesis(+Literal x))" << 9
        << "The arguments contain forbidden operators.";
    // Shares code 7 and its message with the fractional coefficient above, although 6 and 3 are
    // whole numbers.
    QTest::newRow("whole numbers divided") << "6/3" << 7 << "Coefficients must be integer numbers.";
    // 99999999999 is above the limit of 2147483648 named in the message, so it is refused before
    // any step is made.
    QTest::newRow("coefficient too large")
        << "(99999999999x)/(x+1)" << 10
        << "The numbers are too large: coefficients must be below 2147483648 and exponents at "
           "most 100.";
    // clang-format on
}

void TestWizardLongDivision::inputCodes()
{
    QFETCH(QString, input);
    QFETCH(int, code);
    QFETCH(QString, message);
    LongDivisionSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Seed(input);
    sheet.SolveStep();
    QCOMPARE(sheet.wizard->inputErrorCode, code);
    QCOMPARE(recorder->texts(), QStringList{message});
    QCOMPARE(sheet.page->data->lines.size(), size_t(1));
    // Refused input must leave nothing behind: no second line and no diagram, with the page still
    // open for correction.
    QVERIFY(!sheet.wizard->layout);
    QVERIFY(sheet.page->editable);
}

void TestWizardLongDivision::emptyDivisorBoxSaysNothing()
{
    LongDivisionSheet sheet;
    QVERIFY(sheet.Ready());
    sheet.Keys(QStringLiteral("x+1"));
    sheet.SolveStep();
    // A box not filled in yet has its own code but no message. The line simply stays open for more
    // typing.
    QCOMPARE(sheet.wizard->inputErrorCode, 6);
    QVERIFY(recorder->texts().isEmpty());
    QVERIFY(sheet.page->editable);
    QCOMPARE(sheet.page->data->lines.size(), size_t(1));
    // The line still takes the divisor.
    sheet.Type(QString(), QStringLiteral("x"));
    // Type() got an empty dividend, so it only moved the caret across and typed the divisor. The x
    // + 1 from before must still be there.
    QCOMPARE(AnswerText::Write(sheet.Input()->root), QStringLiteral("(x + 1)/(x)"));
}

// Every row is another way to type the same division. The {Right} after "x^2" takes the caret out
// of the exponent, so that "-4" becomes a term of its own.
void TestWizardLongDivision::caretKeysKeepToTheBrackets_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::newRow("tab from the dividend to the divisor") << "x^2{Right}-4{Tab}x-2";
    QTest::newRow("right twice past the end of the dividend")
        << "x^2{Right}-4{Right}{Right}x-2";
    QTest::newRow("backtab from the divisor to the dividend") << "x^2{Tab}x-2{Backtab}{Right}-4";
    // More Left presses than the divisor has characters, so the caret has to cross from the second
    // brackets into the first.
    QTest::newRow("left from the divisor into the dividend")
        << "{Tab}x-2{Left}{Left}{Left}{Left}{Left}{Left}{Left}x^2{Right}-4";
    QTest::newRow("home and end stay in the brackets") << "{End}{Home}x^2{Right}-4{End}{End}x-2";
    // clang-format on
}

void TestWizardLongDivision::caretKeysKeepToTheBrackets()
{
    QFETCH(QString, keys);
    LongDivisionSheet sheet(0);
    QVERIFY(sheet.Ready());
    sheet.Keys(keys);
    // One expected line for all rows, whatever route the caret took.
    QCOMPARE(AnswerText::Write(sheet.Input()->root), QStringLiteral("(x^2 - 4)/(x - 2)"));
    sheet.SolveAll();
    QVERIFY2(recorder->texts().isEmpty(), qPrintable(recorder->texts().join('\n')));
    // The answer writer leaves out the brackets of a fraction's parts: this is (x^2 - 4)/(x - 2) =
    // x + 2.
    QCOMPARE(sheet.LastLine(), QStringLiteral("x^2 - 4/x - 2 = x + 2"));
}

// At level 0 a single press replays all the steps and writes the final line. A further press has
// nothing left and says so.
void TestWizardLongDivision::levelNoneReplaysEverything()
{
    LongDivisionSheet sheet(0);
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("x^2{Right}-1"), QStringLiteral("x-1"));
    QCOMPARE(AnswerText::Write(sheet.Input()->root), QStringLiteral("(x^2 - 1)/(x - 1)"));
    sheet.SolveStep();
    QVERIFY(recorder->texts().isEmpty());
    // nextStep at the end of the list is how the wizard shows a finished replay, and replayedCount
    // must then equal the number of steps.
    QCOMPARE(sheet.wizard->nextStep, sheet.wizard->steps.cend());
    QCOMPARE(sheet.wizard->replayedCount, int(sheet.wizard->steps.size()));
    QCOMPARE(sheet.LastLine(), QStringLiteral("x^2 - 1/x - 1 = x + 1"));
    // The quotient multiplied back gives the dividend.
    const LongDivisionStep &last = sheet.wizard->steps.back();
    // A term is a coefficient as numerator and denominator, followed by the exponent. {{1, 1}, 1}
    // is x and {{1, 1}, 0} is 1, so the quotient is x + 1.
    QCOMPARE(last.quotient, (TermList{{{1, 1}, 1}, {{1, 1}, 0}}));
    // A remainder of zero is a list with the one term 0, not an empty list.
    QCOMPARE(last.remainder, (TermList{{{0, 1}, 0}}));
    QVERIFY(sheet.wizard->diagramShown);
    sheet.SolveStep();
    QCOMPARE(recorder->texts(), QStringList{"This problem has already been solved."});
}

// At level 4 every press replays exactly one step, so the count of replayed steps follows the
// number of presses up to 15.
void TestWizardLongDivision::levelAllReplaysOneStepPerSolve()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    sheet.Type(QStringLiteral("x^2{Right}-1"), QStringLiteral("x-1"));
    sheet.SolveStep();
    const int total = static_cast<int>(sheet.wizard->steps.size());
    // The order of the 15 steps is spelled out by letters in groupsOfTheLevels_data. Indexes used
    // in the panel tests rest on it.
    QCOMPARE(total, 15);
    QCOMPARE(sheet.wizard->replayedCount, 1);
    // The zeros written in: a line (dividend)/(divisor) of their own.
    QCOMPARE(sheet.page->data->lines.size(), size_t(2));
    // The dividend has no x term, so 0x is written in. Each power then has its own column in the
    // diagram.
    QCOMPARE(sheet.LastLine(), QStringLiteral("(x^2 + 0x - 1)/(x - 1)"));
    for (int press = 2; press <= total; ++press) {
        sheet.SolveStep();
        QCOMPARE(sheet.wizard->replayedCount, press);
    }
    // The result and the result without its zero terms.
    QCOMPARE(sheet.page->data->lines.size(), size_t(4));
    // The four lines are the input, the input with its zeros, the result with its zero terms and
    // the result without them. The third still carries 0x and the remainder 0/(x - 1).
    QCOMPARE(AnswerText::Write(sheet.wizard->firstResultLine->root),
             QStringLiteral("x^2 + 0x - 1/x - 1 = (x + 1) + 0/x - 1"));
    QCOMPARE(sheet.LastLine(), QStringLiteral("x^2 - 1/x - 1 = x + 1"));
    QVERIFY(recorder->texts().isEmpty());
    sheet.SolveStep();
    QCOMPARE(recorder->texts(), QStringList{"This problem has already been solved."});
}

// Each count is the number of steps replayed after one more press, so the difference between
// neighbours is the size of a group.
void TestWizardLongDivision::groupsOfTheLevels_data()
{
    // clang-format off
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("counts");
    // (x^2 - 1)/(x - 1): Z U Q P P T D D Q P P T D R X.
    QTest::newRow("None") << 0 << QList<int>{15};
    // The groups are Z U, then Q, then P P T D D, then Q, then P P T D, then R X. Products, rule
    // and differences come in one press.
    QTest::newRow("Low") << 1 << QList<int>{2, 3, 8, 9, 13, 15};
    // As at Low, but the two products are a press of their own, so 3 to 8 is split at 5 and 9 to
    // 13 at 11.
    QTest::newRow("Medium") << 2 << QList<int>{2, 3, 5, 8, 9, 11, 13, 15};
    // Each product has its own press here, while T D D and the next Q come together, which takes
    // the count from 5 straight to 9.
    QTest::newRow("High") << 3 << QList<int>{2, 3, 4, 5, 9, 10, 11, 13, 15};
    // clang-format on
}

void TestWizardLongDivision::groupsOfTheLevels()
{
    QFETCH(int, level);
    QFETCH(QList<int>, counts);
    LongDivisionSheet sheet(level);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(x-1)"));
    QList<int> replayed;
    // Before the first press there are no steps, so nextStep says nothing yet; the empty list lets
    // that press through. The limit of 20 ends the loop if the replay never finishes.
    for (int press = 0;
         press < 20 && (replayed.isEmpty() || sheet.wizard->nextStep != sheet.wizard->steps.cend());
         ++press) {
        sheet.SolveStep();
        replayed << sheet.wizard->replayedCount;
    }
    QCOMPARE(replayed, counts);
    // Only the level All writes the lines of the zeros and the result
    // with them.
    QCOMPARE(sheet.page->data->lines.size(), size_t(2));
    QCOMPARE(sheet.LastLine(), QStringLiteral("x^2 - 1/x - 1 = x + 1"));
    QVERIFY(recorder->texts().isEmpty());
}

void TestWizardLongDivision::zeroDivisorAfterItsSteps()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(0)"));
    sheet.SolveStep();
    // The division stops after writing in the zeros: there is one step, its line is on the page,
    // and the message comes with it.
    QCOMPARE(sheet.wizard->steps.size(), size_t(1));
    QCOMPARE(recorder->texts(), QStringList{"Cannot divide by zero."});
    QCOMPARE(sheet.LastLine(), QStringLiteral("(x^2 + 0x - 1)/(0)"));
    // Cleared so that the next comparison sees the second press's message alone.
    recorder->clear();
    sheet.SolveStep();
    QCOMPARE(recorder->texts(), QStringList{"This problem has already been solved."});
}

void TestWizardLongDivision::simplificationShownFirst()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    // 2x divides both terms of the dividend and the divisor, leaving (x + 2)/1. This has to be the
    // first step, and the division goes on with the reduced polynomials.
    sheet.Seed(QStringLiteral("(2x^2+4x)/(2x)"));
    sheet.SolveStep();
    QCOMPARE(int(sheet.wizard->steps.front().kind), int(LongDivisionStepKind::Simplified));
    QCOMPARE(sheet.LastLine(), QStringLiteral("(x + 2)/(1)"));
    sheet.SolveAll();
    QCOMPARE(sheet.LastLine(), QStringLiteral("x + 2/1 = x + 2"));
    QVERIFY(recorder->texts().isEmpty());
}

void TestWizardLongDivision::solveAllEndsTheDivision()
{
    LongDivisionSheet sheet(2);
    QVERIFY(sheet.Ready());
    // 2x times the divisor leaves -5x^2 + 2x - 5, and -5 times the divisor leaves 7x. Its degree
    // is below 2, so the quotient is 2x - 5 and the remainder 7x.
    sheet.Seed(QStringLiteral("(2x^3-3x^2+4x-5)/(x^2+x+1)"));
    sheet.SolveAll();
    QCOMPARE(sheet.wizard->nextStep, sheet.wizard->steps.cend());
    QCOMPARE(sheet.LastLine(), QStringLiteral("2x^3 - 3x^2 + 4x - 5/x^2 + x + 1 = 2x - 5 + "
                                              "7x/x^2 + x + 1"));
    // Every row of the diagram is there.
    QCOMPARE(sheet.wizard->layout->Cell(4, 2) != nullptr, true);
    // Solve all on a finished division gives the same message as a single press and adds nothing.
    sheet.SolveAll();
    QCOMPARE(recorder->texts(), QStringList{"This problem has already been solved."});
}

// Walks through one panel from opening to closing. Later checks build on where the earlier ones
// left the marked step, so their order cannot be changed freely.
void TestWizardLongDivision::explanationPanel()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(x-1)"));
    // Z U Q: the first quotient term is the step shown.
    for (int press = 0; press < 3; ++press)
        sheet.SolveStep();
    sheet.Explain();
    QVERIFY(sheet.wizard->panel);
    // Three steps were replayed and the panel opens on the last of them, which has index 2.
    QCOMPARE(sheet.MarkedIndex(), 2);
    QCOMPARE(int(sheet.MarkedKind()), int(LongDivisionStepKind::QuotientTerm));
    ExplanationWidget *panel = sheet.wizard->panel;
    QVERIFY(panel->browser->toPlainText().contains(QStringLiteral("term of the resulting")));
    QVERIFY(!panel->browser->Image(QStringLiteral("IMAGE1")).isNull());
    QVERIFY(!panel->browser->Image(QStringLiteral("IMAGE2")).isNull());
    QVERIFY(sheet.wizard->layout->partial);
    // The panel stands right of the diagram.
    QVERIFY(sheet.page->ChildPos(panel).x() >=
            sheet.wizard->layout->origin.x() + LayoutWidth(*sheet.wizard->layout));

    sheet.SolveAll();
    QVERIFY(!sheet.wizard->panel || !sheet.wizard->panel->isVisible() ||
            sheet.wizard->nextStep == sheet.wizard->steps.cend());
    // The panel may or may not still be there after Solve all, so it is opened again only if it is
    // gone.
    if (!sheet.wizard->panel)
        sheet.Explain();
    QVERIFY(sheet.wizard->panel);
    // A click on the quotient term 1 moves the panel to its step.
    const Tree_Object *one = sheet.wizard->layout->quotientCells.at(1).get();
    // The clicked 1 is the second quotient term, the ninth step. Clicking a cell marks the step
    // that produced it.
    sheet.Click(sheet.OnPage(one));
    QVERIFY(sheet.wizard->panel);
    QCOMPARE(int(sheet.MarkedKind()), int(LongDivisionStepKind::QuotientTerm));
    // {{1, 1}, 0} is the constant 1, which tells this quotient term from the first one, x.
    QCOMPARE(sheet.wizard->marks->step->term, (PolyTerm{{1, 1}, 0}));
    // What comes after the step is grey: the second products and the last line.
    QVERIFY(sheet.wizard->layout->partial);
    QCOMPARE(sheet.wizard->layout->shownRows, 3);
    // The arrow keys page through the steps, one at a time at this level.
    const int at = sheet.MarkedIndex();
    // From index 8, Right goes to the product at 9 and Left comes back. Another Left lands on a
    // difference, since the rule has no stop of its own between them.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Right);
    QCOMPARE(sheet.MarkedIndex(), at + 1);
    QCOMPARE(int(sheet.MarkedKind()), int(LongDivisionStepKind::Product));
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Left);
    QCOMPARE(sheet.MarkedIndex(), at);
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Left);
    // The rule is shown with its differences: back to the last difference.
    QCOMPARE(int(sheet.MarkedKind()), int(LongDivisionStepKind::Difference));
    // The buttons do what the keys do.
    sheet.wizard->panel->nextButton->click();
    QCOMPARE(sheet.MarkedIndex(), at);

    // The dividend's link opens its definition beside the panel.
    emit sheet.wizard->panel->browser->linkClicked(QStringLiteral("#DIVIDEND"));
    // The definition is opened through the panel's link and shown by the page, so it is looked up
    // there and not in the panel.
    QVERIFY(sheet.page->definitionView);
    QVERIFY(sheet.page->definitionView->isVisible());

    // Close: no panel, no marks, no greying.
    sheet.wizard->panel->closeButton->click();
    // The panel is deleted through the event loop. The pending deletes are sent first, so that the
    // checks below see the state after closing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sheet.wizard->panel);
    QVERIFY(!sheet.wizard->marks);
    QVERIFY(!sheet.wizard->layout->partial);
}

void TestWizardLongDivision::panelAtMediumEndsAtTheResultAndKeepsTheKeys()
{
    LongDivisionSheet sheet(2);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(x-1)"));
    sheet.SolveAll();
    // QApplication::focusWidget() is null unless a window of the program is active, and the keys
    // further down are sent to that widget.
    QApplication::setActiveWindow(sheet.window.get());
    QVERIFY(QTest::qWaitForWindowActive(sheet.window.get()));
    sheet.Explain();
    QVERIFY(sheet.wizard->panel);
    // The last step shown at Medium is the result: nothing comes after it.
    QCOMPARE(int(sheet.MarkedKind()), int(LongDivisionStepKind::Result));
    // The list still holds the removal of the zero terms after the result, but the panel does not
    // offer it as a step at this level.
    QVERIFY(!sheet.wizard->panel->nextButton->isEnabled());
    QVERIFY(sheet.wizard->panel->previousButton->isEnabled());
    // Previous clicked with the mouse: the arrow keys step on from there.
    const int result = sheet.MarkedIndex();
    // A real mouse click, unlike click(), can move the keyboard focus to the button. The arrow
    // keys must keep working from wherever the focus then is.
    QTest::mouseClick(sheet.wizard->panel->previousButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int before = sheet.MarkedIndex();
    QVERIFY(before < result);
    QVERIFY(QApplication::focusWidget());
    // Sent to the widget that has the focus and not to the page, which is what a user's key press
    // would do.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QVERIFY(sheet.MarkedIndex() < before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(sheet.MarkedIndex(), before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(sheet.MarkedIndex(), result);
    QVERIFY(!sheet.wizard->panel->nextButton->isEnabled());
}

// Builds the explanation directly from the list of steps, without opening a panel, and compares
// the pictures it would show.
void TestWizardLongDivision::panelPicturesOfTheQuotientTerm()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(x-1)"));
    sheet.SolveAll();
    const LongDivisionSteps &steps = sheet.wizard->steps;
    // Searches forward from the start, so this is the first of the two quotient terms.
    const LongDivisionStepIt first =
        FindStepForward(steps.begin(), steps.end(), LongDivisionStepKind::QuotientTerm);
    LongDivisionExplanationText text;
    WizardPolynomialLongDivisionExplanation::StepExplanationText(
        steps, first, QStringLiteral("x"), QStringLiteral("x"), 4, sheet.page, text);
    QCOMPARE(text.pictures.size(), size_t(3));
    // The new term x, found by dividing x^2 by x.
    QCOMPARE(TreeText::Write(text.pictures[0]->root), QStringLiteral("+Literal x"));
    QCOMPARE(TreeText::Write(text.pictures[1]->root),
             QStringLiteral("+Power(+Literal x, +Value 2)"));
    QCOMPARE(TreeText::Write(text.pictures[2]->root), QStringLiteral("+Literal x"));
    // The text refers to its pictures by numbered names. IMAGE1 belongs to pictures[0].
    QVERIFY(text.text.contains(QStringLiteral("<img source=\"IMAGE1\">")));
}

void TestWizardLongDivision::termsToHtml_data()
{
    // clang-format off
    QTest::addColumn<TermList>("terms");
    QTest::addColumn<QString>("html");
    // The exponent is a piece of its own, and so is the variable when the coefficient is 1. A
    // constant keeps its sign in the same piece.
    QTest::newRow("x^2 - 1") << TermList{{{1, 1}, 2}, {{-1, 1}, 0}}
                             << Red("x") + Red("<sup>2</sup>") + Red("-1");
    // A coefficient of -1 shows as a bare minus sign. For 3x the plus sign is separate, while
    // number and variable stay together.
    QTest::newRow("-x^2 + 3x") << TermList{{{-1, 1}, 2}, {{3, 1}, 1}}
                               << Red("-") + Red("x") + Red("<sup>2</sup>") + Red("+") + Red("3x");
    // A lone zero term still gives a visible 0 and not an empty text.
    QTest::newRow("0") << TermList{{{0, 1}, 0}} << Red("0");
    // The terms come out in the order given; they are not sorted by exponent.
    QTest::newRow("x - x^3") << TermList{{{1, 1}, 1}, {{-1, 1}, 3}}
                             << Red("x") + Red("-") + Red("x") + Red("<sup>3</sup>");
    // A coefficient that is not whole keeps its denominator.
    QTest::newRow("1/2 x") << TermList{{{1, 2}, 1}} << Red("1/2x");
    QTest::newRow("x - 1/3") << TermList{{{1, 1}, 1}, {{-1, 3}, 0}} << Red("x") + Red("-1/3");
    // clang-format on
}

void TestWizardLongDivision::termsToHtml()
{
    QFETCH(TermList, terms);
    QFETCH(QString, html);
    QCOMPARE(WizardPolynomialLongDivisionExplanation::TermsToHtml(QStringLiteral("x"), terms),
             html);
}

void TestWizardLongDivision::explanationTextsOfEachKind()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    // x^2 divided by 2x gives 1/2 x and nothing is left but the 1. So there are nine steps with
    // one quotient term and a coefficient that is not whole.
    sheet.Seed(QStringLiteral("(x^2+1)/(2x)"));
    sheet.SolveAll();
    const LongDivisionSteps &steps = sheet.wizard->steps;
    // Holds the number of pictures of every step, in step order, and is compared as one list after
    // the loop.
    QStringList starts;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        LongDivisionExplanationText text;
        WizardPolynomialLongDivisionExplanation::StepExplanationText(
            steps, it, QStringLiteral("x"), QStringLiteral("x"), 4, sheet.page, text);
        QVERIFY(!text.text.isEmpty());
        QVERIFY(text.text.startsWith(QStringLiteral("<center>")));
        starts << QString::number(text.pictures.size());
        // This division has a single difference step: the 1 of the dividend with nothing below it,
        // shown as 1 and 0 giving 1.
        if (it->kind == LongDivisionStepKind::Difference) {
            // The 1 brought down: nothing is subtracted from it.
            QCOMPARE(TreeText::Write(text.pictures[2]->root), QStringLiteral("+Value 0"));
            QCOMPARE(TreeText::Write(text.pictures[3]->root), QStringLiteral("+Value 1"));
            QCOMPARE(TreeText::Write(text.pictures[4]->root), QStringLiteral("+Value 1"));
        }
    }
    // Z U Q P P T D R X.
    QCOMPARE(starts, QStringList({"0", "2", "3", "3", "3", "2", "5", "4", "0"}));
    // Below All the removal shares the final form.
    LongDivisionExplanationText removal;
    WizardPolynomialLongDivisionExplanation::StepExplanationText(
        steps, std::prev(steps.cend()), QStringLiteral("x"), QStringLiteral("x"), 3, sheet.page,
        removal);
    // The same step with level 3 in place of 4: four pictures instead of none, because its text
    // then covers the final form as well.
    QCOMPARE(removal.pictures.size(), size_t(4));
    QVERIFY(removal.text.contains(QStringLiteral("We finally write the quotient")));
    // The printed texts.
    const QString setUp = WizardPolynomialLongDivisionExplanation::PrintExplanationText(steps, 1);
    QVERIFY(setUp.contains(Red("x") + Red("<sup>2</sup>")));
    const QString final = WizardPolynomialLongDivisionExplanation::PrintExplanationText(steps, 2);
    QVERIFY(final.contains(QStringLiteral("<b>Q(x)</b> = ") + Red("1/2x")));
    QVERIFY(WizardPolynomialLongDivisionExplanation::PrintExplanationText(steps, 3).contains(
        QStringLiteral("Remove the 0 terms")));
    // The printed parts are numbered from 1. A number past the last part gives an empty text.
    QVERIFY(WizardPolynomialLongDivisionExplanation::PrintExplanationText(steps, 4).isEmpty());
}

void TestWizardLongDivision::copyMarkedTerm()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(x-1)"));
    sheet.SolveAll();
    // Emptied first, so that what is read afterwards can only come from this copy.
    QApplication::clipboard()->clear();
    const Tree_Object *x = sheet.wizard->layout->quotientCells.at(0).get();
    sheet.Click(sheet.OnPage(x));
    QVERIFY(sheet.wizard->marks);
    // The copy takes the term chosen by the click, which is why the mark has to record that it
    // came from one.
    QVERIFY(sheet.wizard->marks->chosenByClick);
    sheet.window->Actions().copy->trigger();
    QDomDocument document;
    // The clipboard text has to parse as XML. Its doctype and root element are then compared by
    // name.
    QVERIFY(document.setContent(QApplication::clipboard()->text()));
    QCOMPARE(document.doctype().name(), QStringLiteral("QuelvarProblem"));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("node"));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("x")));
}

void TestWizardLongDivision::savedAfterThreeStepsReopens()
{
    // Filled inside the block and used after the first window is gone, so the reopened division
    // cannot lean on anything left in memory.
    QDomDocument document;
    QString input;
    {
        LongDivisionSheet sheet(4);
        QVERIFY(sheet.Ready());
        sheet.Type(QStringLiteral("x^2{Right}-1"), QStringLiteral("x-1"));
        for (int press = 0; press < 3; ++press)
            sheet.SolveStep();
        input = AnswerText::Write(sheet.Input()->root);
        document = sheet.window->WorkspaceDocument(false);
    }
    const QDomElement element =
        document.documentElement().firstChildElement(QStringLiteral("wizard"));
    QCOMPARE(element.attribute(QStringLiteral("type")), kTitle);
    // The number of replayed steps is stored with the input. Loading has to bring the replay back
    // to that point.
    QCOMPARE(element.firstChildElement(QStringLiteral("count")).text(), QStringLiteral("3"));
    QVERIFY(!element.firstChildElement(QStringLiteral("node")).isNull());

    auto window = TestSupport::StartedWindow();
    QVERIFY2(window->LoadWorkspace(document.documentElement(), QStringLiteral("division.qvw")),
             qPrintable(recorder->texts().join('\n')));
    LongDivisionSheet reopened(-1, std::move(window));
    QVERIFY(reopened.Ready());
    QCOMPARE(AnswerText::Write(reopened.Input()->root), input);
    QCOMPARE(reopened.wizard->replayedCount, 3);
    // The third of the three steps writes the first quotient term, so the rebuilt diagram holds
    // exactly one quotient cell.
    QCOMPARE(reopened.wizard->layout->quotientCells.size(), size_t(1));
    QVERIFY(recorder->texts().isEmpty());
    // Solving goes on from the restored step and must end in the same line as a division that was
    // never saved.
    reopened.SolveAll();
    QCOMPARE(reopened.LastLine(), QStringLiteral("x^2 - 1/x - 1 = x + 1"));
}

void TestWizardLongDivision::printingTheSolution()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(x-1)"));
    // Stops in the middle of the division, so the first print shows an unfinished solution with
    // two headings. The full one further down has three.
    for (int press = 0; press < 3; ++press)
        sheet.SolveStep();
    QTemporaryDir folder;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("division.pdf")));
    PrintSetup setup(nullptr, nullptr);
    setup.pageWidth = 1000;
    PaintRecorder paper;
    {
        QPainter painter(&paper);
        // The painter lives in its own block, so painting has ended before the recorded texts are
        // read.
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    const QStringList texts = paper.Texts();
    for (const char *heading : {"STEP 1", "STEP 2"})
        QVERIFY2(texts.contains(QLatin1String(heading)), heading);
    QVERIFY(paper.Joined().contains(QStringLiteral("In order to divide the given polynomials")));
    sheet.SolveAll();
    {
        // Ending this painter completes the PDF file, which has to happen before its text is
        // extracted.
        QPainter painter(&printer);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    const QString pdf = TestSupport::PdfText(folder.filePath(QStringLiteral("division.pdf")));
    for (const char *heading : {"STEP 1", "STEP 2", "STEP 3"})
        QVERIFY2(pdf.contains(QLatin1String(heading)), qPrintable(pdf));
    QVERIFY(pdf.contains(QStringLiteral("Remove the 0 terms from the result.")));
    // The lines are back where the page shows them.
    QCOMPARE(sheet.wizard->firstResultLine->rect.left(), sheet.wizard->layout->origin.x());
}

// Prints onto an image and looks at the pixels, because the overlap of a rule with the division
// cannot be seen in a list of painted texts.
void TestWizardLongDivision::firstRuleStandsBelowTheDivision()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(x-1)"));
    sheet.SolveAll();
    PrintSetup setup(nullptr, nullptr);
    setup.pageWidth = 1000;
    QPrinter printer(QPrinter::ScreenResolution);
    // As wide as the page width set above, so a rule drawn across the page fills nearly a whole
    // pixel row.
    QImage paper(1000, 1400, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        sheet.page->PrintWithExplanations(painter, printer, setup);
    }
    // The division as typed stands 60 below the title (its lines are the
    // first ink below it); STEP 1's rule, a row dark from edge to edge,
    // comes after its last row.
    const auto darkRow = [&paper](int y) {
        // Counts the dark pixels of a row. On the 1000 pixels of this image a row needs more than
        // 900 of them, which lines of text or a fraction bar do not reach.
        int dark = 0;
        for (int x = 0; x < paper.width(); ++x)
            dark += qGray(paper.pixel(x, y)) < 128;
        return dark > paper.width() * 9 / 10;
    };
    int rule = -1;
    for (int y = 0; y < paper.height() && rule < 0; ++y)
        if (darkRow(y))
            rule = y;
    QVERIFY(rule > 0);
    const Tree_Object *input = sheet.Input();
    // Keeps the lowest row with ink in the strip where the division stands, from y = 60 down to
    // the rule. It stays -1 if nothing was painted there.
    int inkBottom = -1;
    for (int y = 60; y < rule; ++y)
        for (int x = 40; x < 40 + input->rect.width() + 40; ++x)
            if (qGray(paper.pixel(x, y)) < 128)
                inkBottom = y;
    // Asks for clear space as well as the right order: with a rule at 200 the ink may reach 194 at
    // most.
    QVERIFY2(inkBottom >= 0 && inkBottom < rule - 5,
             qPrintable(QStringLiteral("ink to %1, rule at %2").arg(inkBottom).arg(rule)));
}

void TestWizardLongDivision::visibilityChangeAsksAndClears()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(x-1)"));
    sheet.SolveStep();
    recorder->QueueAnswer(QMessageBox::No);
    // Answering No returns false and keeps the replayed step. Yes returns true but the clearing
    // itself is done by VisibilityChanged(), which is called after it.
    QVERIFY(!sheet.wizard->ChangeVisibility());
    QCOMPARE(sheet.wizard->replayedCount, 1);
    recorder->QueueAnswer(QMessageBox::Yes);
    QVERIFY(sheet.wizard->ChangeVisibility());
    sheet.wizard->VisibilityChanged();
    QCOMPARE(sheet.wizard->replayedCount, 0);
    QVERIFY(!sheet.wizard->layout);
    QCOMPARE(sheet.page->data->lines.size(), size_t(1));
    // The input stays and solves again.
    sheet.SolveAll();
    QCOMPARE(sheet.LastLine(), QStringLiteral("x^2 - 1/x - 1 = x + 1"));
}

void TestWizardLongDivision::clearWorksheetMakesANewInputLine()
{
    LongDivisionSheet sheet(4);
    QVERIFY(sheet.Ready());
    sheet.Seed(QStringLiteral("(x^2-1)/(x-1)"));
    sheet.SolveAll();
    // Unlike a change of visibility, which keeps the input, this also replaces the input line by
    // an empty division with two boxes.
    sheet.wizard->ClearWorksheet();
    QCOMPARE(sheet.page->data->lines.size(), size_t(1));
    QCOMPARE(TreeText::Write(sheet.Input()->root),
             QStringLiteral("+Divide(+Parenthesis(+Terminal), +Parenthesis(+Terminal))"));
    QVERIFY(!sheet.wizard->layout);
    // The list of steps has to go along with the diagram, since it was worked out from the input
    // that has just been removed.
    QVERIFY(sheet.wizard->steps.empty());
}

QTEST_MAIN(TestWizardLongDivision)
#include "tst_wizardlongdivision.moc"
