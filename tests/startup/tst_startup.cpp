// Start-up of the real program: language refusal, exam lock, damaged packages, commands.
#include "platform/ExamLockFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the built program as a child process and judges it by its exit code and by what it writes
// to standard error. Before a test or data row, init makes a fresh home folder; Environment points
// the child to it, Start launches the child, and Run waits for its end and collects the result.
// Tests that need damaged program files work on a copy of the program folder. With the start-up
// trace switched on, the "support email" line marks a start that got past the early refusals.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unlistedLanguageIsRefused();
    void englishStartsAndEnds_data();
    void englishStartsAndEnds();
    void exclusiveExamLockRefusesStart();
    void runningInstanceBlocksExclusiveLock();
    void unopenableLockFileHasItsOwnMessage();
    void brokenStartupPackage_data();
    void brokenStartupPackage();
    void missingTranslation();
    void startupTraceIsOffByDefault();
    void fileThatOpensNothingLeavesNoWindow_data();
    void fileThatOpensNothingLeavesNoWindow();

private:
    struct Result
    {
        // Both defaults stand for a run that did not end in time. Such a run does not count as
        // crashed, but -1 matches no exit code expected here, so the exit code check is what
        // catches a hang.
        int exitCode = -1;
        bool crashed = false;
        QString errors;
    };

    // A private home for settings, data and runtime files.
    QProcessEnvironment Environment() const;
    // The caller owns the returned process and holds it in a unique_ptr. Deleting it early is fine
    // although it has a parent, because a QObject leaves its parent when destroyed.
    QProcess *Start(const QStringList &arguments, const QString &program, bool quitAfterStart);
    Result Run(const QStringList &arguments, bool quitAfterStart = false,
               const QString &program = QString());
    // A copy of the program folder that a test may damage.
    QString CopyProgramFolder(QTemporaryDir &into, const QStringList &leaveOut = QStringList());
    // Has to name the same file that the child uses, so it follows the data folder set as
    // XDG_DATA_HOME in Environment.
    QString LockPath() const { return home->filePath("data/Quelvar/.exam.lock"); }

    std::unique_ptr<QTemporaryDir> home;
    bool startupTrace = true;
};

void TestStartup::init()
{
    // One object serves all the tests, so a test that switches the trace off must not affect the
    // next one.
    startupTrace = true;
    // Replacing the pointer deletes the previous home with its contents, so no lock file or
    // setting is carried over.
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    for (const char *folder : {"config", "data", "cache", "runtime"})
        QVERIFY(QDir(home->path()).mkpath(folder));
    // A runtime folder must be open to its owner alone. Qt otherwise prints a warning to standard
    // error, the stream these tests read.
    QFile::setPermissions(home->filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment TestStartup::Environment() const
{
    // The inherited variables stay, such as those the loader needs to find libraries; only the
    // ones below are replaced or removed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home->path());
    environment.insert("XDG_CONFIG_HOME", home->filePath("config"));
    environment.insert("XDG_DATA_HOME", home->filePath("data"));
    environment.insert("XDG_CACHE_HOME", home->filePath("cache"));
    environment.insert("XDG_RUNTIME_DIR", home->filePath("runtime"));
    environment.insert("QUELVAR_AUTOANSWER", "1");
    // The start-up trace, off by default, shows how far a start got.
    if (startupTrace)
        environment.insert("QT_LOGGING_RULES", "quelvar.startup.debug=true");
    // A value inherited from the shell would make every child quit. Start puts it back only for
    // runs that ask for it.
    environment.remove("QUELVAR_QUIT_AFTER_START");
    environment.remove("DISPLAY");
    return environment;
}

QProcess *TestStartup::Start(const QStringList &arguments, const QString &program,
                             bool quitAfterStart)
{
    auto *process = new QProcess(this);
    QProcessEnvironment environment = Environment();
    if (quitAfterStart)
        environment.insert("QUELVAR_QUIT_AFTER_START", "1");
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(home->path());
    // An empty program means the built one; tests with a copied folder pass their own path. The
    // offscreen platform lets the program run without a display, which is why DISPLAY can be
    // removed above.
    process->start(program.isEmpty() ? TestSupport::ProgramDir() + QStringLiteral("/quelvar")
                                     : program,
                   QStringList{"-platform", "offscreen"} + arguments);
    return process;
}

TestStartup::Result TestStartup::Run(const QStringList &arguments, bool quitAfterStart,
                                     const QString &program)
{
    std::unique_ptr<QProcess> process(Start(arguments, program, quitAfterStart));
    Result result;
    // Allows two minutes. After that the child is killed and waited for, so that it is gone before
    // its QProcess is destroyed, and the untouched defaults are returned.
    if (!process->waitForFinished(120000)) {
        process->kill();
        process->waitForFinished();
        return result;
    }
    // The exit code means something only after a normal exit, so a crash is recorded separately.
    result.crashed = process->exitStatus() != QProcess::NormalExit;
    result.exitCode = process->exitCode();
    result.errors = QString::fromLocal8Bit(process->readAllStandardError());
    return result;
}

// Returns the path of the copied program, or an empty string as soon as one file cannot be copied,
// which callers must check. The caller keeps the folder alive while the copy runs, since
// QTemporaryDir deletes it when destroyed.
QString TestStartup::CopyProgramFolder(QTemporaryDir &into, const QStringList &leaveOut)
{
    const QDir source(TestSupport::ProgramDir());
    // Lists files only, so empty folders do not appear in the copy; the others are made as their
    // files turn up.
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = source.relativeFilePath(file);
        // Entries must match the path relative to the program folder exactly, such as
        // Languages/Quelvar.qm.
        if (leaveOut.contains(relative))
            continue;
        const QString target = into.filePath(relative);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            return QString();
        // The copied program must keep its execute permission, or it could not be started.
        QFile::setPermissions(target, QFile(file).permissions());
    }
    return into.filePath("quelvar");
}

void TestStartup::unlistedLanguageIsRefused()
{
    // Not told to quit, so exit code 1 also shows that the program ended by itself.
    const Result result = Run({"-lang=zz"});
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains("Quelvar: [NA] The English translation is not available"),
             qPrintable(result.errors));
    // The trace is on, so the missing line shows that the refusal came before that point of the
    // start.
    QVERIFY(!result.errors.contains("support email"));
}

void TestStartup::englishStartsAndEnds_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList{"-lang=en"};
    QTest::newRow("new worksheet") << QStringList{"-lang=en", "nws"};
    QTest::newRow("unknown wizard topic") << QStringList{"wzd", "No such topic"};
    // A locale is accepted when its language is listed, so en_GB starts like en, unlike zz above.
    QTest::newRow("locale of a listed language") << QStringList{"-lang=en_GB", "-student"};
    // clang-format on
}

void TestStartup::englishStartsAndEnds()
{
    QFETCH(QStringList, arguments);
    const Result result = Run(arguments, true);
    QVERIFY2(!result.crashed, qPrintable(result.errors));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.errors.contains("support email :"), qPrintable(result.errors));
    // The program's messages to the user carry this prefix, so a good start must show none.
    QVERIFY2(!result.errors.contains("Quelvar:"), qPrintable(result.errors));
    // A debugging line of the language look-up stays out of every start.
    QVERIFY2(!result.errors.contains("default lang"), qPrintable(result.errors));
}

void TestStartup::exclusiveExamLockRefusesStart()
{
    // The home is new and no program has run in it, so the folder of the lock file does not exist
    // yet.
    QVERIFY(QDir().mkpath(QFileInfo(LockPath()).path()));
    ExamLockFile student(LockPath());
    // The test process itself plays the part of the exam and keeps the lock while the child tries
    // to start.
    QVERIFY(student.TryLockExclusive());
    const Result result = Run({"-lang=en"}, true);
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(
                 "Quelvar: Cannot open other instances of Quelvar\nwhile a test is being taken."),
             qPrintable(result.errors));

    // Once the exam is closed, instances start again.
    student.ReopenShared();
    QCOMPARE(Run({"-lang=en"}, true).exitCode, 0);
}

void TestStartup::runningInstanceBlocksExclusiveLock()
{
    // Started without the quit request, because it has to stay alive and keep its hold while the
    // lock is tried.
    std::unique_ptr<QProcess> instance(Start({"-lang=en"}, QString(), false));
    QVERIFY(instance->waitForStarted());
    // The shared hold is taken before the splash screen; the window follows.
    QByteArray errors;
    // Reading empties the process's buffer, so the pieces are added up; a line split over two
    // polls is still found. The second condition ends the wait early if the program dies, and the
    // state check that follows then fails.
    QTRY_VERIFY_WITH_TIMEOUT(
        (errors += instance->readAllStandardError()).contains("support email :") ||
            instance->state() != QProcess::Running,
        60000);
    QCOMPARE(instance->state(), QProcess::Running);
    ExamLockFile student(LockPath());
    QVERIFY(!student.TryLockExclusive());
    // The reason matters too: a lock file that could not be opened would also make the attempt
    // fail.
    QCOMPARE(student.lastFailure(), ExamLockFile::Failure::HeldByOther);
    // A second instance may start beside the first.
    QCOMPARE(Run({"-lang=en"}, true).exitCode, 0);
    instance->kill();
    // The system drops a process's lock when it ends, so the wait must come before the next
    // attempt.
    instance->waitForFinished();
    QVERIFY(student.TryLockExclusive());
}

void TestStartup::unopenableLockFileHasItsOwnMessage()
{
    // A folder where the lock file should be cannot be opened as a file.
    QVERIFY(QDir().mkpath(LockPath()));
    const Result result = Run({"-lang=en"}, true);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains("Cannot open the lock file " + LockPath()),
             qPrintable(result.errors));
    // The failure to open must not be reported as an exam in progress.
    QVERIFY(!result.errors.contains("while a test is being taken"));
}

void TestStartup::brokenStartupPackage_data()
{
    // clang-format off
    QTest::addColumn<QString>("package");
    // Empty content means that the package is left out of the copy; other content overwrites it.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("quelvar.qvp missing") << "quelvar.qvp" << QByteArray();
    QTest::newRow("quelvar.qvp damaged") << "quelvar.qvp" << QByteArray("QVP1 this is not a sealed package");
    QTest::newRow("main.qvp damaged") << "main.qvp" << QByteArray("garbage");
    QTest::newRow("level.qvp missing") << "level.qvp" << QByteArray();
    // clang-format on
}

void TestStartup::brokenStartupPackage()
{
    QFETCH(QString, package);
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    // For "level.qvp missing" the copy is made without that file. For a damaged package everything
    // is copied first and the file is overwritten below.
    const QString program =
        CopyProgramFolder(folder, content.isEmpty() ? QStringList{package} : QStringList());
    QVERIFY(!program.isEmpty());
    if (!content.isEmpty()) {
        // The file lives in this block so that it is flushed and closed before the program starts.
        QFile file(folder.filePath(package));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    const Result result = Run({"-lang=en"}, true, program);
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 1);
    const int at = result.errors.indexOf("Quelvar: Error loading Quelvar\n");
    QVERIFY2(at >= 0, qPrintable(result.errors));
    // The loader's own error follows on the next line.
    const QString detail = result.errors.mid(at).section('\n', 1, 1);
    QVERIFY2(!detail.trimmed().isEmpty(), qPrintable(result.errors));
    QVERIFY(!result.errors.contains("support email"));
}

void TestStartup::missingTranslation()
{
    QTemporaryDir folder;
    const QString program = CopyProgramFolder(folder, {"Languages/Quelvar.qm"});
    QVERIFY(!program.isEmpty());
    const Result result = Run({"-lang=de"}, true, program);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains("Quelvar: Cannot find translation for language: german"),
             qPrintable(result.errors));

    // The same copy still starts in English, so the missing translation file matters only to
    // languages that need it.
    const Result english = Run({"-lang=en"}, true, program);
    QCOMPARE(english.exitCode, 0);
}

void TestStartup::startupTraceIsOffByDefault()
{
    startupTrace = false;
    const Result result = Run({"-lang=en"}, true);
    QVERIFY2(!result.crashed, qPrintable(result.errors));
    QCOMPARE(result.exitCode, 0);
    // This line and the next two look for trace output. The first is the very line that other
    // tests wait for with the trace on.
    QVERIFY2(!result.errors.contains("support email"), qPrintable(result.errors));
    QVERIFY2(!result.errors.contains("translation load"), qPrintable(result.errors));
    QVERIFY2(!result.errors.contains("level: "), qPrintable(result.errors));
}

void TestStartup::fileThatOpensNothingLeavesNoWindow_data()
{
    // clang-format off
    QTest::addColumn<QString>("command"); // empty: the file alone
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<QString>("message");
    const QByteArray page =
        "<!DOCTYPE Quelvar5.1>\n<workspace><Problem><node><type>%1</type><sign>+</sign>%2</node>"
        "<count>0</count></Problem></workspace>";
    // Fills a copy of the page, so the template can serve several rows. The attributes need their
    // own leading space: for "Value" with string="2x#" the node opens as <node string="2x#">,
    // followed by the type Value.
    const auto file = [&page](const char *type, const char *attributes) {
        QByteArray bytes = page;
        return bytes.replace("%1", type).replace("%2", "").replace("<node>",
                                                                   QByteArray("<node") + attributes + ">");
    };
    QTest::newRow("its only page of an unknown type")
        << QString() << file("Bogus", "")
        << "Quelvar: Error loading worksheet 'Problem 1'.\n\nUnknown type 'Bogus'";
    QTest::newRow("its only page with a number that is no number")
        << QString() << file("Value", " string=\"2x#\"")
        << "Quelvar: Error loading worksheet 'Problem 1'.\n\nUnreadable number '2x#'";
    QTest::newRow("an exam preview whose only page fails")
        << "removeTemporaryFile" << file("Bogus", "")
        << "Quelvar: Error loading worksheet 'Problem 1'.\n\nUnknown type 'Bogus'";
    // The message is matched only up to the colon, since the path lies in a temporary folder and
    // changes with each run.
    QTest::newRow("no such file") << QString() << QByteArray() << "Quelvar: Opening file failed: ";
    // clang-format on
}

// Started for a file, as a second file or an exam preview is opened, the
// program showed its message and stayed behind it with an empty window.
void TestStartup::fileThatOpensNothingLeavesNoWindow()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString file = home->filePath("damaged.qvw");
    // Without bytes nothing is written, and the program is given a path that does not exist.
    if (!bytes.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QStringList arguments{"-lang=en"};
    if (!command.isEmpty())
        arguments << command;
    arguments << file;
    // Not told to quit: it ends by itself, or the wait runs out.
    const Result result = Run(arguments, false);
    QVERIFY2(!result.crashed, qPrintable(result.errors));
    // A program left waiting behind its message would be killed at the time limit and give -1
    // here.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
    // Exactly one message: the failed page must not set off a second one.
    QCOMPARE(result.errors.count("Quelvar: "), 1);
    // A preview's file goes with the program that showed it.
    if (!command.isEmpty())
        QVERIFY(!QFile::exists(file));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
