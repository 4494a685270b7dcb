// Every command a user gives a problem survives saving and reopening: the lines come back with
// their step levels and explanations, and Solve all goes on from them as it did before the file was
// written.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "document/StringVectorSelector.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "simplify/StepChecks.h"
#include "support/GraphWindows.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/NodePath.h"
#include "support/ProgramPackages.h"
#include "support/StepHarness.h"
#include "support/TestSupport.h"
#include "support/TreeText.h"
#include "support/WindowState.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"
#include "window/SolnSettingsWidget.h"
#include "window/TransformationMenu.h"
#include "window/WindowActions.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDomDocument>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray ReadAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One line as the comparison sees it: its tree, whether it shows, its step
// level, how it was made, and each explanation step (rule, target, text).
QString LineRecord(const Tree_Object &line)
{
    QStringList record{TreeText::Write(line.root),
                       line.visible ? QStringLiteral("shown") : QStringLiteral("hidden"),
                       QStringLiteral("level %1").arg(line.stepLevel)};
    if (line.transformed)
        record << QStringLiteral("transformed");
    if (line.typed)
        record << QStringLiteral("typed");
    for (size_t i = 0; i < line.explanations.size(); ++i) {
        const Explanation *step = Explanation::Of(&line, i);
        QStringList path;
        for (const int position : step->path)
            path << QString::number(position);
        record << QStringLiteral("step %1 at %2: %3")
                      .arg(QString::fromLatin1(step->rule ? step->rule : "-"),
                           path.join(QLatin1Char('.')), step->html);
    }
    return record.join(QStringLiteral(" | "));
}

QStringList Record(const Paper *page)
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        lines << LineRecord(*line);
    return lines;
}

// The lines a user sees: the shown trees.
QStringList Shown(const Paper *page)
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        if (line->visible)
            lines << TreeText::Write(line->root);
    return lines;
}

// The file as a version of the program wrote it that kept no commands:
// the attributes that name them are taken out.
bool WriteAsEarlierVersion(const QString &from, const QString &to)
{
    QFile in(from);
    QDomDocument document;
    if (!in.open(QIODevice::ReadOnly) || !document.setContent(&in))
        return false;
    for (const QString &tag : {QStringLiteral("node"), QStringLiteral("count")}) {
        const QDomNodeList elements = document.elementsByTagName(tag);
        for (int i = 0; i < elements.size(); ++i) {
            QDomElement element = elements.at(i).toElement();
            for (const char *name : {"steps", "manipulation", "conversion", "part", "factor"})
                element.removeAttribute(QLatin1String(name));
        }
    }
    QFile out(to);
    return out.open(QIODevice::WriteOnly) && out.write(document.toByteArray(1)) > 0;
}

// The line at which two records part, for the failure message.
QString FirstDifference(const QStringList &before, const QStringList &after)
{
    for (int i = 0; i < qMax(before.size(), after.size()); ++i) {
        if (before.value(i) != after.value(i))
            return QStringLiteral("line %1\n  before: %2\n  after:  %3")
                .arg(i)
                .arg(before.value(i, QStringLiteral("(none)")),
                     after.value(i, QStringLiteral("(none)")));
    }
    return QString();
}

// A worksheet window whose one page holds the problem, typed (the parser's
// text) or, when it starts with a sign and a type name, as a tree text.
std::unique_ptr<ApplicationWindow> WindowWithProblem(const QString &text)
{
    auto window = std::make_unique<ApplicationWindow>();
    window->NewWorkspace();
    Paper *page = window->CurrentPage();
    if (!TreeText::IsTreeText(text)) {
        page->SetFirstLineText(text);
        return window;
    }
    Tree_Object *line = page->data->FirstLine();
    Node_Object *tree = TreeText::Read(text, line);
    Node_Object::SetOwnerRecursive(line, tree);
    Node_Object *replaced = line->root;
    line->ReplaceNode(replaced, tree, false);
    line->ReleaseSubtree(replaced, tree);
    line->PlaceCursorIn(tree);
    page->UpdateProblem(line);
    return window;
}

// One command of a row, given as the window's menus and keys give it:
// "M<code>" a manipulation, "C<code>" a conversion (each with "@path" for a
// selection and "*factor" for the factor asked), "step" Solve step, "all"
// Solve all, "graph", "graph all" and "check" Check solution.
void Give(ApplicationWindow &window, const QString &command)
{
    const WindowActions &actions = window.Actions();
    if (command == QLatin1String("step"))
        return actions.solveStep->trigger();
    if (command == QLatin1String("all"))
        return actions.solveAll->trigger();
    if (command == QLatin1String("graph"))
        return actions.graph->trigger();
    if (command == QLatin1String("graph all"))
        return actions.graphAll->trigger();
    if (command == QLatin1String("check"))
        return actions.checkSolution->trigger();
    if (command == QLatin1String("real")) {
        // Settings, Real arithmetic, OK; a question whether the steps may go
        // is answered by its default.
        window.SolutionSettings();
        auto *settings = window.findChild<SolnSettingsWidget *>();
        QVERIFY(settings);
        settings->Choices(SolnSettingsWidget::Arithmetic)->button(1)->click();
        for (QPushButton *button : settings->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("OK"))
                return button->click();
        QFAIL("no OK button");
    }
    QString rest = command.mid(1);
    int factor = 0;
    if (rest.contains(QLatin1Char('*'))) {
        factor = rest.section(QLatin1Char('*'), 1).toInt();
        rest = rest.section(QLatin1Char('*'), 0, 0);
    }
    if (rest.contains(QLatin1Char('@'))) {
        NodePath::Select(window.CurrentPage()->data->LastLine(), rest.section(QLatin1Char('@'), 1));
        rest = rest.section(QLatin1Char('@'), 0, 0);
    }
    TestSupport::ModalDriver driver;
    if (factor != 0)
        driver.Then("QInputDialog", [factor](QWidget *dialog) {
            auto *input = static_cast<QInputDialog *>(dialog);
            input->setIntValue(factor);
            input->accept();
            return true;
        });
    // The handler that every entry of the Transformation menu calls.
    window.Transform(command.startsWith(QLatin1Char('M')) ? TransformationMenu::Manipulation
                                                          : TransformationMenu::Conversion,
                     rest.toInt());
    QVERIFY(driver.Finished());
}

// Solve all; a question which variable to solve for is answered with the
// chooser's first offer.
void SolveAll(ApplicationWindow &window)
{
    TestSupport::ModalDriver driver;
    driver.Then("StringVectorSelector", [](QWidget *dialog) {
        static_cast<QDialog *>(dialog)->accept();
        return true;
    });
    window.Actions().solveAll->trigger();
}

} // namespace

class SavedCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void factoredLineReopensAndSolvesOn();
    void factoredLineOfAnEarlierFileSolvesOn();
    void everyCommandSurvivesSavingAndReopening_data();
    void everyCommandSurvivesSavingAndReopening();
    void cancelledSolveForLeavesNothingToReplay_data();
    void cancelledSolveForLeavesNothingToReplay();
    void cancelledListQuestionLeavesNothingToReplay_data();
    void cancelledListQuestionLeavesNothingToReplay();

private:
    // Saves the window's workspace under name through Save and its dialog,
    // and opens the file in a new window.
    std::unique_ptr<ApplicationWindow> SaveAndReopen(ApplicationWindow &window,
                                                     const QString &name);

    QTemporaryDir home_;
    QTemporaryDir folder_;
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder_;
};

void SavedCommandsTest::initTestCase()
{
    QVERIFY(home_.isValid());
    QVERIFY(folder_.isValid());
    TestSupport::IsolateUserSettings(home_.path());
}

void SavedCommandsTest::init()
{
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    recorder_ = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void SavedCommandsTest::cleanup()
{
    TestSupport::CloseGraphWindows();
    recorder_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PackageValues().clear();
}

std::unique_ptr<ApplicationWindow> SavedCommandsTest::SaveAndReopen(ApplicationWindow &window,
                                                                    const QString &name)
{
    const QString file = folder_.filePath(name + QStringLiteral(".qvw"));
    QFile::remove(file);
    window.SetFileDialog([&](bool, const QString &, const QString &, const QString &) {
        return folder_.filePath(name);
    });
    if (!window.File().unnamed)
        TestSupport::WindowState::NamedFile(window, file);
    if (!window.Save() || !QFile::exists(file))
        return nullptr;
    auto reopened = std::make_unique<ApplicationWindow>();
    reopened->OpenFile(file, QString(), QString(), false);
    if (!reopened->CurrentPage())
        return nullptr;
    return reopened;
}

void SavedCommandsTest::factoredLineReopensAndSolvesOn()
{
    auto window = WindowWithProblem(QStringLiteral("x^2-9"));
    Paper *page = window->CurrentPage();
    StepCheckRecord record;
    page->data->checks = &record;
    // Transformation, Expressions, Factor; then Solve all (Shift+F3).
    QAction *factor = nullptr;
    for (QAction *entry : window->Actions().transformationMenu->findChildren<QAction *>())
        if (entry->objectName() == QLatin1String("Factor"))
            factor = entry;
    QVERIFY(factor);
    factor->trigger();
    window->Actions().solveAll->trigger();
    QStringList shown;
    for (const auto &line : page->data->lines)
        if (line->visible)
            shown << TreeText::Write(line->root);
    QCOMPARE(shown.size(), 3);
    const QStringList before = Record(page);
    QCOMPARE(recorder_->texts(), QStringList());

    auto reopened = SaveAndReopen(*window, QStringLiteral("factored"));
    QVERIFY(reopened);
    Paper *again = reopened->CurrentPage();
    again->data->checks = &record;
    QStringList reopenedShown;
    for (const auto &line : again->data->lines)
        if (line->visible)
            reopenedShown << TreeText::Write(line->root);
    QCOMPARE(reopenedShown, shown);
    QVERIFY2(Record(again) == before, qPrintable(FirstDifference(before, Record(again))));
    QCOMPARE(recorder_->texts(), QStringList());

    // Solving on from the reopened page goes where it goes from the first one.
    window->Actions().solveAll->trigger();
    const QStringList solvedOn = Record(page);
    const QStringList said = recorder_->texts();
    recorder_->clear();
    reopened->Actions().solveAll->trigger();
    QCOMPARE(recorder_->texts(), said);
    QVERIFY2(Record(again) == solvedOn, qPrintable(FirstDifference(solvedOn, Record(again))));
    QCOMPARE(record.cycles, 0);
    TestSupport::WindowState::Saved(*window);
    TestSupport::WindowState::Saved(*reopened);
}

void SavedCommandsTest::factoredLineOfAnEarlierFileSolvesOn()
{
    auto window = WindowWithProblem(QStringLiteral("x^2-9"));
    Paper *page = window->CurrentPage();
    window->Transform(TransformationMenu::Manipulation, kFactor);
    window->Actions().solveAll->trigger();
    QCOMPARE(Shown(page).size(), 3);
    auto saved = SaveAndReopen(*window, QStringLiteral("factored"));
    QVERIFY(saved);
    const QString earlier = folder_.filePath(QStringLiteral("earlier.qvw"));
    QVERIFY(WriteAsEarlierVersion(folder_.filePath(QStringLiteral("factored.qvw")), earlier));
    QVERIFY(!ReadAll(earlier).contains("manipulation="));
    recorder_->clear();

    ApplicationWindow reopened;
    reopened.OpenFile(earlier, QString(), QString(), false);
    QVERIFY(reopened.CurrentPage());
    // The factor line is made again by Factor, so the step after it is too.
    // Such a file does not say that Solve all ended there, which marked the
    // lines final; Solve all once more marks them on both pages.
    QCOMPARE(Shown(reopened.CurrentPage()), Shown(page));
    QCOMPARE(recorder_->texts(), QStringList());
    window->Actions().solveAll->trigger();
    const QStringList solvedOn = Record(page);
    reopened.Actions().solveAll->trigger();
    QVERIFY2(Record(reopened.CurrentPage()) == solvedOn,
             qPrintable(FirstDifference(solvedOn, Record(reopened.CurrentPage()))));
    TestSupport::WindowState::Saved(*window);
    TestSupport::WindowState::Saved(*saved);
    TestSupport::WindowState::Saved(reopened);
}

void SavedCommandsTest::everyCommandSurvivesSavingAndReopening_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("commands");

    struct Row {
        const char *name;
        const char *problem;
        QStringList commands;
    };
    const Row rows[] = {
        // The manipulations, each on a problem it changes.
        {"CombineTerms", "2x+3y+4x", {"M1"}},
        {"CombineTerms on a side of an equation", "3x+2x=10", {"M1@0"}},
        {"CombineFactors", "x*y*x", {"M2"}},
        {"CombinePowers", "(x^2)^3", {"M3"}},
        {"DistributePower over a product", "(2x)^3", {"M4"}},
        {"DistributePower over a quotient", "(x/y)^2", {"M4"}},
        {"FracAdd", "1/2+1/3", {"M5"}},
        {"FracMultiply", "(1/2)*(3/5)", {"M6"}},
        {"FracDivide", "(1/2)/(3/4)", {"M7"}},
        {"FracReduce", "6/8", {"M8"}},
        {"Rationalize", "+Dive(+Value 1, +Root/hidden(+Value 2, +Value 2))", {"M9"}},
        {"Factor", "2x+4", {"M10"}},
        {"Factor a difference of squares", "x^2-9", {"M10"}},
        {"Factor a number", "12", {"M10"}},
        {"Factor a trinomial", "x^2+5x+6", {"M10"}},
        {"FactorAll", "2x+4", {"M11"}},
        {"FactorAll a difference of squares", "x^2-9", {"M11"}},
        {"Expand", "2(x+3)", {"M12"}},
        {"Expand a square", "(x+1)^2", {"M12"}},
        {"Expand on a side of an equation", "2(x+3)=10", {"M12@0"}},
        {"RemoveParenthesis of a selection", "a-(b+c)", {"M13@1"}},
        {"RemoveSpecial", "x+0", {"M14"}},
        {"RemoveRadicals", "+Root/hidden(+Value 8, +Value 2)", {"M15"}},
        {"NegativePowers", "x^(-2)", {"M16"}},
        {"NegativeBaseSign", "(-x)^2", {"M17"}},
        {"NegativeNumDenSign", "(-x-1)/y", {"M18"}},
        {"CommonForm", "2+x", {"M19"}},
        {"Evaluate", "2x+y, x=3, y=1", {"M20"}},
        {"LCM", "12, 18", {"M21"}},
        {"GCF", "12, 18", {"M22"}},
        {"SubtractCommon", "x+3=2x+3", {"M23"}},
        {"MultiplyBDenom", "(x+1)/3=x/2", {"M24"}},
        {"DivideCommon", "2x=4", {"M25"}},
        {"DivideByCoeff", "2x=6", {"M26"}},
        {"RemoveRadicalLeft", "+Equal(+Root(+Literal x, +Value 3), +Value 2)", {"M27"}},
        {"RemoveRadicalRight", "+Equal(+Value 3, +Root/hidden(+Literal x, +Value 2))", {"M28"}},
        {"RemoveExponentLeft", "x^3=8", {"M29"}},
        {"RemoveExponentRight", "8=x^3", {"M30"}},
        {"MoveVariableRight", "2x+3=x", {"M31"}},
        {"MoveVariableLeft", "3=x+1", {"M32"}},
        {"MoveConstantRight", "x-3=5", {"M33"}},
        {"MoveConstantLeft", "2x=x+3", {"M34"}},
        {"MakeBaseEqual", "2^x=8", {"M35"}},
        {"QuadraticForm", "x^2-5x+6=0", {"M36"}},
        {"ZeroProductTheorem", "(x-1)(x+2)=0", {"M37"}},
        {"CramersRule", "x+y=5, x-y=1", {"M38"}},
        {"SwitchSides", "x<3", {"M39"}},
        {"SwitchSides of an equation", "2x=3", {"M39"}},
        {"SwitchEquations", "x+y=3, x-y=1", {"M40"}},
        {"AddEquations", "x+y=5, x-y=1", {"M41"}},
        {"SubstituteVariable", "y=2x, x+y=6", {"M42"}},
        {"MultiplyEquationBy", "x+y=3, x-y=1", {"M43*2"}},
        {"DivideEquationBy", "x+y=3, x-y=1", {"M44*-3"}},
        // A manipulation after solving steps, and one on a selected part.
        {"MoveConstantRight after a step", "2x+3=x+7", {"step", "M33"}},
        {"Expand a selected factor", "2(x+3)+3(x-1)", {"M12@0"}},
        // The conversions.
        {"DeciToFrac", "0.25", {"C1"}},
        {"FracToDeci", "1/4", {"C2"}},
        {"ImproperToMixed", "+Dive(+Value 7, +Value 2)", {"C3"}},
        {"MixedToImproper", "+Mixed(+Value 3, +Dive(+Value 1, +Value 2))", {"C4"}},
        {"ToScientific", "12000", {"C5"}},
        {"ToStandard", "1.2*10^4", {"C6"}},
        {"RadicalToPower", "+Root(+Literal x, +Value 3)", {"C7"}},
        {"PowerToRadical", "+Power(+Literal x, +Dive(+Value 2, +Value 3))", {"C8"}},
        {"ToExponential", "+Equal(+Log log(+Literal x, +Value 2), +Value 3)", {"C9"}},
        {"ToLog", "2^x=8", {"C10"}},
        {"ToInterval", "x>2", {"C11"}},
        {"ToInequality", "x>2", {"C11", "C12"}},
        // The step commands.
        {"Solve step", "2x+3=7", {"step"}},
        {"Solve step twice", "(2+3)*4-6/2", {"step", "step"}},
        {"Solve all of a linear equation", "2x+3=7", {"all"}},
        {"Solve all of a quadratic equation", "x^2-5x+6=0", {"all"}},
        {"Solve all of a system", "x+y=5, x-y=1", {"all"}},
        {"Solve all of an inequality", "2x+1<5", {"all"}},
        {"Solve all of an absolute value", "|x-1|=3", {"all"}},
        {"Solve all of an expression", "(x+1)^2-(x-1)^2", {"all"}},
        {"Graph", "2x+y=3", {"graph"}},
        {"Graph all", "2x+y=3", {"graph all"}},
        {"Graph all of a circle", "x^2+y^2-4=0", {"graph all"}},
        // A solved inequality is graphed in a window: the line stays last.
        {"Graph after Solve all", "2x+1<5", {"all", "graph?"}},
        {"Check", "2x+3=7", {"all", "check"}},
        {"Check to the end", "x^2-5x+6=0", {"all", "check", "check", "check", "check"}},
        {"Factor then Solve all", "x^2-9", {"M10", "all"}},
        // A step refused by an overflow of whole numbers made no line, yet
        // the file named it: given again in Real arithmetic, it made lines,
        // and the worksheet reopened with a warning on every open.
        {"Overflow, then Real arithmetic", "123456789*987654321",
         {"all?", "step?", "real?", "all?"}},
        {"Expand then Solve all", "2(x+3)=10", {"M12@0", "all"}},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.problem) << row.commands;
    // clang-format on
}

void SavedCommandsTest::everyCommandSurvivesSavingAndReopening()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, commands);
    auto window = WindowWithProblem(problem);
    Paper *page = window->CurrentPage();
    for (QString command : commands) {
        // A command marked '?' may make no line; the file still keeps it.
        const bool mayMakeNothing = command.endsWith(QLatin1Char('?'));
        command.remove(QLatin1Char('?'));
        const int before = page->data->LastIndex();
        Give(*window, command);
        QVERIFY2(mayMakeNothing || page->data->LastIndex() > before,
                 qPrintable(command + QStringLiteral(" made no line: ") +
                            recorder_->texts().join(QLatin1Char('|'))));
    }
    const QStringList made = Record(page);
    recorder_->clear();

    auto reopened = SaveAndReopen(*window, QStringLiteral("commands"));
    QVERIFY(reopened);
    QCOMPARE(recorder_->texts(), QStringList());
    Paper *again = reopened->CurrentPage();
    QVERIFY2(Record(again) == made, qPrintable(FirstDifference(made, Record(again))));

    // Solving on makes the same lines and says the same on both pages.
    SolveAll(*window);
    const QStringList solvedOn = Record(page);
    const QStringList saidOn = recorder_->texts();
    recorder_->clear();
    SolveAll(*reopened);
    QVERIFY2(Record(again) == solvedOn, qPrintable(FirstDifference(solvedOn, Record(again))));
    QCOMPARE(recorder_->texts(), saidOn);
    recorder_->clear();

    // And what was solved on is saved and reopened as well.
    auto third = SaveAndReopen(*window, QStringLiteral("solved on"));
    QVERIFY(third);
    QCOMPARE(recorder_->texts(), QStringList());
    QVERIFY2(Record(third->CurrentPage()) == solvedOn,
             qPrintable(FirstDifference(solvedOn, Record(third->CurrentPage()))));

    // A file of an earlier version, which names no commands, loses no line.
    const QString earlier = folder_.filePath(QStringLiteral("earlier.qvw"));
    QVERIFY(WriteAsEarlierVersion(folder_.filePath(QStringLiteral("solved on.qvw")), earlier));
    ApplicationWindow fourth;
    fourth.OpenFile(earlier, QString(), QString(), false);
    QVERIFY(fourth.CurrentPage());
    // Such a file tells only how many steps followed a line, not which
    // commands made them: where Check solution stopped short of the end, the
    // reader's own choice of command goes on checking. No line is lost.
    const QStringList earlierShown = Shown(fourth.CurrentPage());
    QVERIFY2(earlierShown.mid(0, Shown(page).size()) == Shown(page),
             qPrintable(FirstDifference(Shown(page), earlierShown)));
    TestSupport::WindowState::Saved(*window);
    TestSupport::WindowState::Saved(*reopened);
    TestSupport::WindowState::Saved(*third);
    TestSupport::WindowState::Saved(fourth);
}

void SavedCommandsTest::cancelledSolveForLeavesNothingToReplay_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("escape");
    QTest::newRow("Solve step, Cancel") << "step" << false;
    QTest::newRow("Solve step, Escape") << "step" << true;
    QTest::newRow("Solve all, Cancel") << "all" << false;
    QTest::newRow("Solve all, Escape") << "all" << true;
}

// s q r t (x + 1) = x - 1 typed as letters holds five variables, so the
// command asks which one to solve for. A cancel changed nothing but said
// "Further simplification is not possible." and left the command in the
// page's record, so that the worksheet, solved later, reopened with the
// warning that some steps could not be made again.
void SavedCommandsTest::cancelledSolveForLeavesNothingToReplay()
{
    QFETCH(QString, command);
    QFETCH(bool, escape);
    WindowWorksheet sheet(QStringLiteral("sqrt(x+1)=x-1"));
    ApplicationWindow &window = sheet.window;
    Paper *page = sheet.page;
    TestSupport::ModalDriver user;
    user.Then("StringVectorSelector", [escape](QWidget *dialog) {
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        return true;
    });
    Give(window, command);
    QVERIFY(user.Finished());
    QCOMPARE(sheet.recorder.texts(), QStringList());
    QCOMPARE(sheet.LineCount(), 1);
    QVERIFY(page->data->SolveFor().isEmpty());
    // The line can be typed on as before.
    QVERIFY(page->editable);
    auto cancelled = SaveAndReopen(window, QStringLiteral("cancelled"));
    QVERIFY(cancelled);
    QVERIFY(!ReadAll(folder_.filePath(QStringLiteral("cancelled.qvw"))).contains("steps="));
    QCOMPARE(sheet.recorder.texts(), QStringList());

    // The user corrects the line, answers the question and solves.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(page->viewport(), Qt::Key_Backspace);
    QTest::keyClicks(page->viewport(), QStringLiteral("+1"));
    QCOMPARE(TreeText::Write(page->data->FirstLine()->root),
             QStringLiteral("+Equal(+Multiply(+Literal s, +Literal q, +Literal r, +Literal t, "
                            "+Parenthesis(+Plus(+Literal x, +Value 1))), "
                            "+Plus(+Literal x, +Value 1))"));
    TestSupport::ModalDriver chooser;
    chooser.Then("StringVectorSelector", [](QWidget *dialog) {
        auto *selector = static_cast<StringVectorSelector *>(dialog);
        QComboBox *box = selector->boxes.first();
        box->setCurrentIndex(box->findText(QStringLiteral("x")));
        emit box->textActivated(QStringLiteral("x"));
        selector->okButton->click();
        return true;
    });
    window.Actions().solveAll->trigger();
    QVERIFY(chooser.Finished());
    QCOMPARE(page->data->SolveFor(), QStringLiteral("x"));
    QVERIFY(sheet.LineCount() > 2);
    const QStringList made = Record(page);
    sheet.recorder.clear();

    auto reopened = SaveAndReopen(window, QStringLiteral("solved"));
    QVERIFY(reopened);
    QCOMPARE(sheet.recorder.texts(), QStringList());
    QVERIFY2(Record(reopened->CurrentPage()) == made,
             qPrintable(FirstDifference(made, Record(reopened->CurrentPage()))));
    TestSupport::WindowState::Saved(window);
    TestSupport::WindowState::Saved(*cancelled);
    TestSupport::WindowState::Saved(*reopened);
}

void SavedCommandsTest::cancelledListQuestionLeavesNothingToReplay_data()
{
    cancelledSolveForLeavesNothingToReplay_data();
}

// The list 12, 18 asks for its least common multiple or greatest common
// factor; a cancel is no command given, as for the variable to solve for.
void SavedCommandsTest::cancelledListQuestionLeavesNothingToReplay()
{
    QFETCH(QString, command);
    QFETCH(bool, escape);
    auto window = WindowWithProblem(QStringLiteral("12, 18"));
    Paper *page = window->CurrentPage();
    QCOMPARE(page->data->FirstLine()->root->type, NodeType::Forest);
    const bool editable = page->editable;
    TestSupport::ModalDriver user;
    user.Then("SelectLCMGCFDialog", [escape](QWidget *dialog) {
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->findChild<QPushButton *>(QStringLiteral("Cancel"))->click();
        return true;
    });
    Give(*window, command);
    QVERIFY(user.Finished());
    QCOMPARE(recorder_->texts(), QStringList());
    QCOMPARE(page->data->LastIndex(), 0);
    QVERIFY(!page->data->LcmMode() && !page->data->GcfMode());
    QCOMPARE(page->editable, editable);
    auto reopened = SaveAndReopen(*window, QStringLiteral("list"));
    QVERIFY(reopened);
    QVERIFY(!ReadAll(folder_.filePath(QStringLiteral("list.qvw"))).contains("steps="));
    QCOMPARE(recorder_->texts(), QStringList());
    TestSupport::WindowState::Saved(*window);
    TestSupport::WindowState::Saved(*reopened);
}

QTEST_MAIN(SavedCommandsTest)
#include "tst_savedcommands.moc"
