// Every wizard topic through the main window: the time of each Solve step press and of one Solve
// all, with typical inputs.
#include "app/PackageValues.h"
#include "app/QuelvarSettings.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/ProgramPackages.h"
#include "support/WizardBoxes.h"
#include "ui/MessageBox.h"
#include "window/ApplicationWindow.h"
#include "window/ChapterView.h"
#include "window/WindowActions.h"
#include "window/Wizard.h"
#include "wizard/WizardObject.h"
#include "wizard/WizardOptionDialog.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

// Usage: bench_wizards [--compare OLD_BINARY | --dump] [repetitions] [title filter]
// Starts every topic of the chooser's catalogue in the main window as the
// program's start-up builds it (offscreen), fills its boxes with the values
// of the table below (and the line a pupil types, where the topic asks for
// one), then presses Solve step until the solution ends, timing each press
// from the action to the page painted; a second worksheet of the same
// topic, filled alike, times one Solve all. Each topic runs the given
// number of times (default 3); the report gives per topic the number of
// presses, the median and the slowest press and Solve all, each the median
// over the repetitions, and marks a press over 50 ms or a Solve all over
// 300 ms. With --compare another build of this benchmark runs the same
// topics in turns with this one and both reports are printed side by side.
// With --dump and SAVED_DUMP set in the environment, each topic's saved
// worksheet instead, after 1, 2 and 4 presses of Solve step and after
// Solve all, with the digests of its painted and printed form, and the
// worksheet read back from it (attribute order within an element varies
// from run to run unless QT_HASH_SEED is fixed).

namespace {

constexpr double kStepBound = 50.0; // ms for one press of Solve step
constexpr double kAllBound = 300.0; // ms for Solve all

// The inputs of one topic as a pupil gives them: the texts of the boxes in
// Tab order (an empty text leaves its box alone; boxes that are not there
// yet come with the topic's Add button), the line typed on the page, and
// the choice in the option dialog for the topics that ask. A typed line is
// in the text form of a paste: U+00DD stands between a radicand and its
// index.
struct TopicInputs
{
    const char *title;
    QStringList boxes;
    QString typed;
    int option = 0;
};

const std::vector<TopicInputs> &Inputs()
{
    static const std::vector<TopicInputs> inputs = {
        // Line
        {"Midpoint of a line joining two points", {"1", "2", "3", "6"}, {}},
        {"Distance between two points", {"1", "2", "4", "6"}, {}},
        {"Slope of the line joining two points", {"-1", "3", "2", "9"}, {}},
        {"Line equation - two points", {"1", "2", "3", "6"}, {}},
        {"Point-slope line equation", {"-1", "2", "3"}, {}},
        {"x-intercept of a line", {}, "2x+3y=6"},
        {"y-intercept of a line", {}, "2x+3y=6"},
        {"Find the slope of a line", {}, "2y-4x=2"},
        {"Determine if a line is horizontal", {}, "3y-6=0"},
        {"Determine if a line is vertical", {}, "2x+4=0"},
        {"Determine if two lines are parallel", {}, "2x-y=-1;4x-2y=6"},
        {"Determine if two lines are perpendicular", {}, "y=2x+1;y=-0.5x"},
        {"Parallel line passing through a point", {"1", "2"}, "y=3x-4"},
        {"Perpendicular line passing through a point", {"1", "2"}, "y=3x-4"},
        {"Evaluate a linear equation", {"2,", ",7", "0,"}, "y=2x+1"},
        // Parabola
        {"Equation of a parabola using its vertex and focus", {"2", "5", "2", "3"}, {}},
        {"Equation of a parabola using its vertex and directrix", {"0", "3"}, "y=1"},
        {"Equation of a parabola using its focus and directrix", {"0", "2"}, "y=-2"},
        {"Equation of a parabola using its vertex and a point", {"1", "2", "5", "4"}, {}, 1},
        {"Equation of a parabola passing through 3 points", {"0", "1", "1", "2", "2", "5"}, {}, 0},
        {"Vertex of a parabola", {}, "y=x^2-4x+1"},
        {"Focus of a parabola", {}, "y=x^2-4x+1"},
        {"Axis of symmetry of a parabola", {}, "y=2(x-1)^2+3"},
        {"Directrix of a parabola", {}, "y=x^2-4x+1"},
        {"x-intercept(s) of a parabola", {}, "y=x^2-4x+3"},
        {"y-intercept(s) of a parabola", {}, "y=x^2-4x+3"},
        {"Determine if a parabola opens up, down, left or right", {}, "x=-2y^2+3y-1"},
        // Circle
        {"Equation of a circle using its center and radius", {"-3", "2", "5"}, {}},
        {"Equation of a circle using its center and diameter", {"1", "2", "10"}, {}},
        {"Equation of a circle using its center and point on the circle", {"1", "1", "4", "5"}, {}},
        {"Equation of a circle using the endpoints of a diameter", {"-3", "1", "5", "1"}, {}},
        {"Equation of a circle passing through 3 points", {"0", "0", "4", "0", "0", "2"}, {}},
        {"Radius of a circle", {}, "x^2+y^2-4x+6y-3=0"},
        {"Center of a circle", {}, "x^2+y^2-4x+6y-3=0"},
        // Ellipse
        {"Equation of ellipse using foci and a point on the ellipse",
         {"-4", "0", "4", "0", "0", "3"},
         {}},
        {"Equation of ellipse using end points of major axis and length of minor axis",
         {"-5", "2", "5", "2", "6"},
         {}},
        {"Equation of ellipse using end points of minor axis and length of major axis",
         {"1", "-3", "1", "3", "10"},
         {}},
        {"Equation of ellipse using axes lengths and center", {"1", "-2", "10", "6"}, {}, 1},
        // Graphing
        {"Graph points and curves", {"1", "1", "2", "4", "-3", "9"}, "y=x^2"},
        // Basic operations with numbers
        {"Add numbers", {"45.7", "8.65"}, {}},
        {"Subtract numbers", {"503", "78"}, {}},
        {"Multiply numbers", {"456", "78"}, {}},
        {"Divide numbers", {"456", "78"}, {}},
        // Pre-algebra
        {"Calculate ratios", {"6", "4"}, {}},
        {"Calculate proportions", {"3", "4", "6", ""}, {}},
        {"Calculate percentages", {"20", "50", ""}, {}},
        {"Conversion of units", {"15.5"}, {}},
        // Polynomials
        {"Degree of a polynomial", {}, "(x+1)(x^2-1)"},
        {"Leading coefficient of a polynomial", {}, "5x^2+3x^3-x+7"},
        {"Type of polynomial (monomial, binomial, trinomial, etc.)", {}, "(x+1)(x-1)"},
        {"Completing the square", {}, "2x^2+6x"},
        {"Synthetic division", {}, "(x^3-7x+6)/(x-1)"},
        {"Long division", {}, "(x^3+2x^2-5x-6)/(x+1)"},
        // Functions
        {"Evaluate a function", {"2"}, "f(x)=3x^2+1"},
        {"Find the domain of a function", {}, QString::fromUtf8("f(x)=(x-2)\u00DD2/(x-5)")},
        {"Find the range of a function", {}, "f(x)=x^2+1"},
        {"Add functions", {}, "f(x)=x^2;g(x)=3x+1"},
        {"Subtract functions", {}, "f(x)=x^2;g(x)=x+1"},
        {"Multiply functions", {}, "f(x)=x+1;g(x)=x-1"},
        {"Divide functions", {}, "f(x)=2x;g(x)=x+1"},
        {"Compose functions", {}, "f(x)=2x+1;g(x)=x^2"},
        {"Find the inverse of a function", {}, "f(x)=2x+1"},
        {"Determine if a relation is a function", {"3", "1", "2", "2", "4", "3", "6"}, {}},
        // Sequences
        {"Determine if a progression is arithmetic, geometric or neither", {"2", "5", "8"}, {}},
        {"Find the nth term of an arithmetic progression", {"3", "-2", "10"}, {}},
        {"Find the nth term of an arithmetic progression using interpolation",
         {"5", "11", "2", "4", "10"},
         {}},
        {"Find the nth term of a geometric progression", {"2", "3", "4"}, {}},
        {"Find the nth term of a geometric progression using interpolation",
         {"2", "18", "1", "3", "4"},
         {}},
        // Geometry and trigonometry
        {"Find the supplement of an angle", {"30"}, {}},
        {"Find the complement of an angle", {"35"}, {}},
        {"Check the similarity of triangles", {"3", "4", "5", "6", "8", "10"}, {}, 3},
        {"Solve right triangles", {"30", "", "", "", "", "10"}, {}},
        // Statistics
        {"Mean of a data set", {"2", "4", "4", "4", "5", "5", "7", "9"}, {}},
        {"Median of a data set", {"5", "1", "2", "8", "3"}, {}},
        {"Mode of a data set", {"1", "2", "2", "3", "3", "3"}, {}},
        {"Range of a data set", {"-3", "5", "2", "9"}, {}},
        {"Standard Deviation of a data set", {"2", "4", "4", "4", "5", "5", "7", "9"}, {}},
        {"Variance of a data set", {"1", "2", "3", "4"}, {}},
        {"Variation of a data set", {"2", "4", "4", "4", "5", "5", "7", "9"}, {}},
    };
    return inputs;
}

const TopicInputs *InputsOf(const QString &title)
{
    for (const TopicInputs &inputs : Inputs())
        if (title == QLatin1String(inputs.title))
            return &inputs;
    return nullptr;
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Everything a press set off, up to the page painted anew.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The boxes shown to a user are answered at once with their default
// button; the texts are kept, the last one tells why a solution ended.
QStringList &Messages()
{
    static QStringList messages;
    return messages;
}

// One worksheet of a topic in a window as start-up builds it.
class Sheet
{
public:
    explicit Sheet(const QString &title)
    {
        WindowStart start;
        start.progress = [](const QString &) {};
        start.finish = [](QWidget *) {};
        window = std::make_unique<ApplicationWindow>(start);
        Settle();
        // The chooser as the Wizard button opens it; its own start of the
        // topic, as a double click on the topic's item starts it.
        window->Actions().wizard->trigger();
        Wizard *chooser = window->findChild<Wizard *>(QString(), Qt::FindDirectChildrenOnly);
        if (!chooser)
            return;
        WizardFactory *factory = chooser->FactoryOfTitle(title);
        if (!factory) {
            chooser->close();
            return;
        }
        chooser->StartWizard(factory);
        Settle();
        page = window->CurrentPage();
        wizard = page ? dynamic_cast<WizardObject *>(page->wizard) : nullptr;
    }
    ~Sheet()
    {
        window.reset();
        // Graph windows and dialogs the solution opened stand on their own.
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Sheet(const Sheet &) = delete;
    Sheet &operator=(const Sheet &) = delete;

    bool Ready() const { return wizard != nullptr; }

    // The texts typed into the boxes in Tab order, as keys.
    void Fill(const QStringList &texts)
    {
        TestSupport::FillWizardBoxes(*page, *wizard, texts, Settle);
        Settle();
    }

    void Prepare(const TopicInputs &inputs)
    {
        Fill(inputs.boxes);
        if (!inputs.typed.isEmpty())
            page->SetFirstLineText(inputs.typed);
        Settle();
    }

    // Answers an option dialog that a press opened; the time it took.
    double AnswerOption(int option)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<WizardOptionDialog *>(widget);
            if (dialog && dialog->isVisible()) {
                const Clock::time_point start = Clock::now();
                dialog->Select(option);
                dialog->okClicked();
                Settle();
                return Since(start);
            }
        }
        return -1.0;
    }

    // The time of one press of the action, the option answered after it.
    double Press(QAction *action, int option)
    {
        const Clock::time_point start = Clock::now();
        action->trigger();
        Settle();
        const double pressed = Since(start);
        const double answered = AnswerOption(option);
        return answered >= 0 ? pressed + answered : pressed;
    }

    // What a press can change: the lines and the painted form.
    QString State() const
    {
        QString state = QString::number(page->data->lines.size());
        for (const auto &line : page->data->lines)
            state += line->visible ? QLatin1Char('v') : QLatin1Char('h');
        return state;
    }

    // Everything a press shows, as text: each line with its visibility,
    // step level, place, size, expression and explanation texts, the
    // widgets on the page and the page's contents size and scroll place.
    QString Dump() const
    {
        QString out;
        const auto &lines = page->data->lines;
        out += QStringLiteral(" lines=%1 current=%2\n")
                   .arg(lines.size())
                   .arg(page->data->currentIndex);
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto &line = lines[i];
            out += QStringLiteral("  [%1] %2 lvl=%3 rect=%4,%5,%6x%7 %8\n")
                       .arg(i)
                       .arg(line->visible ? "v" : "h")
                       .arg(line->stepLevel)
                       .arg(line->rect.x())
                       .arg(line->rect.y())
                       .arg(line->rect.width())
                       .arg(line->rect.height())
                       .arg(AnswerText::Write(line->root));
            for (const auto &step : line->explanations)
                if (auto *ex = dynamic_cast<const Explanation *>(step.get()))
                    out += QStringLiteral("     ex: %1\n").arg(ex->html);
                else
                    out += QStringLiteral("     ex?\n");
        }
        for (QWidget *child :
             page->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                out += QStringLiteral("  w %1 %2,%3,%4x%5 '%6'\n")
                           .arg(QLatin1String(child->metaObject()->className()))
                           .arg(child->x())
                           .arg(child->y())
                           .arg(child->width())
                           .arg(child->height())
                           .arg(child->property("text").toString());
        out += QStringLiteral("  contents %1x%2 at %3,%4\n")
                   .arg(page->ContentsWidth())
                   .arg(page->ContentsHeight())
                   .arg(page->ContentsX())
                   .arg(page->ContentsY());
        return out;
    }

    std::unique_ptr<ApplicationWindow> window;
    Paper *page = nullptr;
    WizardObject *wizard = nullptr;
};

// The texts of Dump after the boxes are filled, after each Solve step
// press and after one Solve all on a second worksheet.
QString DumpTopic(const QString &title, const TopicInputs &inputs)
{
    QString out = QStringLiteral("== ") + title + QLatin1Char('\n');
    {
        Sheet sheet(title);
        if (!sheet.Ready())
            return out + QStringLiteral("not started\n");
        sheet.Prepare(inputs);
        out += QStringLiteral("filled\n") + sheet.Dump();
        QAction *step = sheet.window->Actions().solveStep;
        int unchanged = 0;
        for (int press = 0; press < 80 && unchanged < 2; ++press) {
            Messages().clear();
            const QString before = sheet.State();
            sheet.Press(step, inputs.option);
            out += QStringLiteral("press %1 msgs=%2\n")
                       .arg(press)
                       .arg(Messages().join(QLatin1Char('|')));
            out += sheet.Dump();
            if (!Messages().isEmpty())
                break;
            unchanged = sheet.State() == before ? unchanged + 1 : 0;
        }
    }
    {
        Sheet sheet(title);
        if (!sheet.Ready())
            return out;
        sheet.Prepare(inputs);
        Messages().clear();
        sheet.Press(sheet.window->Actions().solveAll, inputs.option);
        out += QStringLiteral("solve all msgs=%1\n").arg(Messages().join(QLatin1Char('|')));
        out += sheet.Dump();
    }
    return out;
}

// The form as painted and as printed (colour and grey scale), as the
// digests of the painter's commands.
QString Pictures(WizardObject *wizard)
{
    QString out;
    const auto digest = [](const QPicture &picture) {
        return QString::fromLatin1(
            QCryptographicHash::hash(QByteArray(picture.data(), int(picture.size())),
                                     QCryptographicHash::Md5)
                .toHex());
    };
    {
        QPicture picture;
        QPainter painter(&picture);
        wizard->PaintTexts(&painter);
        painter.end();
        out += QStringLiteral("painted %1\n").arg(digest(picture));
    }
    for (const auto mode : {QPrinter::Color, QPrinter::GrayScale}) {
        QPrinter printer;
        printer.setColorMode(mode);
        QPicture picture;
        QPainter painter(&picture);
        wizard->PrintWithoutExplanation(painter, printer, 700);
        painter.end();
        out += QStringLiteral("printed %1\n").arg(digest(picture));
    }
    return out;
}

// The saved worksheet after 1, 2 and 4 Solve step presses and after Solve
// all, and the worksheet read back from it.
QString SavedTopic(const QString &title, const TopicInputs &inputs)
{
    QString out = QStringLiteral("== ") + title + QLatin1Char('\n');
    for (int presses : {1, 2, 4, -1}) {
        QDomDocument document;
        {
            Sheet sheet(title);
            if (!sheet.Ready())
                return out + QStringLiteral("not started\n");
            sheet.Prepare(inputs);
            Messages().clear();
            if (presses < 0)
                sheet.Press(sheet.window->Actions().solveAll, inputs.option);
            else
                for (int press = 0; press < presses; ++press)
                    sheet.Press(sheet.window->Actions().solveStep, inputs.option);
            document = sheet.window->WorkspaceDocument(false);
            out += QStringLiteral("presses %1 msgs=%2\n").arg(presses).arg(Messages().join('|'));
            out += Pictures(sheet.wizard);
            out += document.toString(1);
        }
        Sheet again(QStringLiteral("no such topic"));
        Messages().clear();
        const bool read = again.window->LoadWorkspace(document.documentElement(), "saved.qvw");
        Settle();
        again.page = again.window->CurrentPage();
        out += QStringLiteral("read %1 msgs=%2\n").arg(read).arg(Messages().join('|'));
        if (again.page) {
            out += again.Dump();
            out += again.window->WorkspaceDocument(false).toString(1);
        }
    }
    return out;
}

struct TopicRun
{
    bool started = false;
    std::vector<double> steps; // ms per press
    double all = 0.0;          // ms
    int lines = 0;             // lines after Solve all
    QString end;               // the message that ended the presses
};

// Presses Solve step until a press changes nothing or shows a message that
// ends the solution (the last press is counted: the user makes it too).
TopicRun RunTopic(const QString &title, const TopicInputs &inputs)
{
    TopicRun run;
    {
        Sheet sheet(title);
        if (!sheet.Ready())
            return run;
        run.started = true;
        sheet.Prepare(inputs);
        QAction *step = sheet.window->Actions().solveStep;
        int unchanged = 0;
        for (int press = 0; press < 80 && unchanged < 2; ++press) {
            Messages().clear();
            const QString before = sheet.State();
            run.steps.push_back(sheet.Press(step, inputs.option));
            if (!Messages().isEmpty()) {
                run.end = Messages().last();
                break;
            }
            unchanged = sheet.State() == before ? unchanged + 1 : 0;
        }
    }
    {
        Sheet sheet(title);
        if (!sheet.Ready())
            return run;
        sheet.Prepare(inputs);
        Messages().clear();
        run.all = sheet.Press(sheet.window->Actions().solveAll, inputs.option);
        run.lines = static_cast<int>(sheet.page->data->lines.size());
    }
    return run;
}

// The topic titles as the chooser lists them, chapter by chapter.
QStringList ChooserTitles()
{
    WindowStart start;
    start.progress = [](const QString &) {};
    start.finish = [](QWidget *) {};
    ApplicationWindow window(start);
    window.Actions().wizard->trigger();
    QStringList titles;
    Wizard *chooser = window.findChild<Wizard *>(QString(), Qt::FindDirectChildrenOnly);
    if (!chooser)
        return titles;
    QTreeWidget *view = chooser->chapterView;
    for (int index = 0; index < view->topLevelItemCount(); ++index) {
        QTreeWidgetItem *chapter = view->topLevelItem(index);
        for (int child = 0; child < chapter->childCount(); ++child)
            titles << chapter->child(child)->text(0);
    }
    chooser->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return titles;
}

struct TopicReport
{
    QString title;
    int presses = -1; // -1: not run
    double medianStep = 0.0;
    double slowestStep = 0.0;
    double all = 0.0;
    QString note;
};

QList<TopicReport> Measure(const QStringList &titles, int repetitions)
{
    QList<TopicReport> reports;
    for (const QString &title : titles) {
        TopicReport report;
        report.title = title;
        const TopicInputs *inputs = InputsOf(title);
        if (!inputs) {
            report.note = QStringLiteral("no inputs in the table");
            reports << report;
            continue;
        }
        std::vector<double> medians, slowest, alls, presses;
        QString end;
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            const TopicRun run = RunTopic(title, *inputs);
            if (!run.started) {
                end = QStringLiteral("did not start");
                break;
            }
            medians.push_back(Median(run.steps));
            slowest.push_back(
                run.steps.empty() ? 0.0 : *std::max_element(run.steps.begin(), run.steps.end()));
            alls.push_back(run.all);
            presses.push_back(static_cast<double>(run.steps.size()));
            end = run.end;
        }
        if (!medians.empty()) {
            report.presses = static_cast<int>(Median(presses));
            report.medianStep = Median(medians);
            report.slowestStep = Median(slowest);
            report.all = Median(alls);
        }
        report.note = end.simplified();
        reports << report;
    }
    return reports;
}

QString Format(const TopicReport &report)
{
    if (report.presses < 0)
        return QStringLiteral("%1  -- %2").arg(report.title, report.note);
    const bool over = report.slowestStep > kStepBound || report.all > kAllBound;
    return QStringLiteral("%1 %2 presses  median %3 ms  slowest %4 ms  Solve all %5 ms%6  [%7]")
        .arg(report.title.left(58), -58)
        .arg(report.presses, 3)
        .arg(report.medianStep, 7, 'f', 1)
        .arg(report.slowestStep, 7, 'f', 1)
        .arg(report.all, 7, 'f', 1)
        .arg(over ? QStringLiteral("  OVER") : QString())
        .arg(report.note.left(60));
}

void Print(const QList<TopicReport> &reports, int repetitions)
{
    double slowest = 0.0;
    double slowestAll = 0.0;
    int over = 0;
    int run = 0;
    for (const TopicReport &report : reports) {
        std::printf("%s\n", qPrintable(Format(report)));
        if (report.presses < 0)
            continue;
        ++run;
        slowest = std::max(slowest, report.slowestStep);
        slowestAll = std::max(slowestAll, report.all);
        if (report.slowestStep > kStepBound || report.all > kAllBound)
            ++over;
    }
    std::printf("%d topics run, %d repetitions each; slowest press %.1f ms (bound %.0f), slowest "
                "Solve all %.1f ms "
                "(bound %.0f); %d topics over a bound\n",
                run, repetitions, slowest, kStepBound, slowestAll, kAllBound, over);
}

// The report lines of another build run with the same arguments.
QStringList RunOther(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return QStringList();
    return QString::fromLocal8Bit(process.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads and writes the user's settings: a folder of its own,
    // without the start page and the update check.
    QTemporaryDir settingsFolder;
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toUtf8());
    QApplication application(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    {
        QuelvarSettings settings;
        settings.setValue(QStringLiteral("Misc/StartPage"), false);
        settings.setValue(QStringLiteral("Misc/Updates"), false);
    }
    QStringList arguments = application.arguments().mid(1);
    QString other;
    // --dump: no timing, the text of every state instead, to compare two
    // builds byte for byte.
    const bool dump = !arguments.isEmpty() && arguments.first() == QLatin1String("--dump");
    if (dump)
        arguments = arguments.mid(1);
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--compare")) {
        other = arguments.at(1);
        arguments = arguments.mid(2);
    }
    const int repetitions = !arguments.isEmpty() ? std::max(1, arguments.at(0).toInt()) : 3;
    const QString filter = arguments.size() > 1 ? arguments.at(1) : QString();
    QString packageError;
    if (!TestSupport::LoadProgramPackages(&packageError)) {
        std::fprintf(stderr, "%s\n", qPrintable(packageError));
        return 1;
    }
    MessagePresenter::SetTestAnswerer([](const MessageBoxRecord &box, bool *) {
        Messages() << box.text;
        return box.defaultButton ? box.defaultButton
                                 : (box.buttons.isEmpty() ? 0 : box.buttons.first());
    });

    QStringList titles = ChooserTitles();
    if (!filter.isEmpty())
        titles =
            titles.filter(QRegularExpression(filter, QRegularExpression::CaseInsensitiveOption));
    if (titles.isEmpty()) {
        std::fprintf(stderr, "no topics to run\n");
        return 1;
    }
    if (qEnvironmentVariableIsSet("SAVED_DUMP")) {
        for (const QString &title : titles)
            if (const TopicInputs *inputs = InputsOf(title)) {
                std::fputs(SavedTopic(title, *inputs).toUtf8().constData(), stdout);
                std::fflush(stdout);
            }
        return 0;
    }
    if (dump) {
        for (const QString &title : titles) {
            const TopicInputs *inputs = InputsOf(title);
            const QString text =
                inputs ? DumpTopic(title, *inputs) : QStringLiteral("== %1 no inputs\n").arg(title);
            std::fputs(text.toUtf8().constData(), stdout);
            std::fflush(stdout);
        }
        return 0;
    }
    if (other.isEmpty()) {
        Print(Measure(titles, repetitions), repetitions);
        return 0;
    }
    // The other build first, then this one, so that both see the same load.
    QStringList otherArguments{QString::number(repetitions)};
    if (!filter.isEmpty())
        otherArguments << filter;
    const QStringList old = RunOther(other, otherArguments);
    if (old.isEmpty()) {
        std::fprintf(stderr, "%s gave no report\n", qPrintable(other));
        return 1;
    }
    const QList<TopicReport> own = Measure(titles, repetitions);
    std::printf("old build %s:\n", qPrintable(other));
    for (const QString &line : old)
        std::printf("%s\n", qPrintable(line));
    std::printf("this build:\n");
    Print(own, repetitions);
    return 0;
}
