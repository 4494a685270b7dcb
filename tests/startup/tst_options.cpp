// Command line: option parsing, level names, command words and the usage text.
#include "startup/CommandLineOptions.h"
#include "startup/Startup.h"

#include <QtTest>

#include <vector>

// Checks the way from a raw argv to a start-up decision in separate steps: the parser takes
// options out of argv and leaves the other words, LevelName turns short level names into full
// ones, and ParseStartupCommand reads the words that are left. Most cases are table rows, fed to a
// short test that compares the outcome with the row's expected columns. The metatype declarations
// let the command kind and the string map travel in those tables. The usage text is checked line
// by line for its layout.
Q_DECLARE_METATYPE(StartupCommand::Kind)

using StringMap = QMap<QString, QString>;
// The macro cannot take a type with a comma in it, so the map needs the alias.
Q_DECLARE_METATYPE(StringMap)

class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void lastValueWins();
    void langAndLevelCountAsSetOnceDefaulted();
    void levelName_data();
    void levelName();
    void command_data();
    void command();
    void usageLayout();
};

namespace {

// Runs the parser on a real argv and returns what is left after the program path.
QStringList ParseArguments(CommandLineOptions &options, const QStringList &arguments,
                           int *argcOut = nullptr, bool *terminated = nullptr)
{
    // Owns the bytes that argv points to, so it has to outlive the use of argv below. The pointers
    // are collected in a second loop, once this vector has stopped growing.
    std::vector<QByteArray> storage;
    storage.push_back("quelvar");
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &bytes : storage)
        argv.push_back(bytes.data());
    // A real argv ends with a null pointer that argc does not count: one argument gives argc 2 and
    // three entries here.
    argv.push_back(nullptr);
    int argc = int(storage.size());
    options.Parse(argc, argv.data());
    QStringList left;
    // Parse has changed argc and the array in place. Index 0, the program path, is skipped.
    for (int i = 1; i < argc; ++i)
        left << QString::fromLocal8Bit(argv[i]);
    if (argcOut)
        *argcOut = argc;
    // True only if the shortened array still ends in a null pointer at the new argc and the
    // program path has stayed in front.
    if (terminated)
        *terminated = argv[argc] == nullptr && QByteArray(argv[0]) == "quelvar";
    return left;
}

} // namespace

void TestOptions::parse_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<StringMap>("values");

    QTest::newRow("nothing") << QStringList() << QStringList() << QStringList() << StringMap();
    QTest::newRow("value option") << QStringList{"-lang=es_MX"} << QStringList() << QStringList()
                                  << StringMap{{"lang", "es_MX"}};
    QTest::newRow("value with equals inside") << QStringList{"-filecaption=a=b"} << QStringList() << QStringList()
                                              << StringMap{{"filecaption", "a=b"}};
    // An equals sign with nothing after it still makes a value entry, not a flag.
    QTest::newRow("empty value") << QStringList{"-filecontext="} << QStringList() << QStringList()
                                 << StringMap{{"filecontext", ""}};
    QTest::newRow("options anywhere") << QStringList{"a.qvw", "-readonly", "-lang=en", "b"} << QStringList{"a.qvw", "b"}
                                      << QStringList{"readonly"} << StringMap{{"lang", "en"}};
    QTest::newRow("double dash ends options") << QStringList{"a.qvw", "--", "-readonly"}
                                              << QStringList{"a.qvw", "-readonly"} << QStringList() << StringMap();
    // Only the first double dash is consumed. The second one and the -x after it stay as ordinary
    // words.
    QTest::newRow("second double dash stays") << QStringList{"--", "--", "-x"} << QStringList{"--", "-x"}
                                              << QStringList() << StringMap();
    // One dash is cut off and the other stays in the key, so this sets "-lang" and not "lang".
    QTest::newRow("only first dash is the mark") << QStringList{"--lang=en"} << QStringList() << QStringList()
                                                 << StringMap{{"-lang", "en"}};
    QTest::newRow("lone dash is the empty flag") << QStringList{"-"} << QStringList() << QStringList{""} << StringMap();
    // The parser keeps the short form as typed; its full name comes from LevelName, tested further
    // down.
    QTest::newRow("level short form") << QStringList{"-level=hs", "nws"} << QStringList{"nws"} << QStringList()
                                      << StringMap{{"level", "hs"}};
    // A command without its file is no matter for the parser, which leaves the word in place. The
    // command table below covers what becomes of it.
    QTest::newRow("ipt without a file") << QStringList{"-student", "ipt"} << QStringList{"ipt"}
                                        << QStringList{"student"} << StringMap();
    // The flags are expected in key order, demo before student, although the command line gives
    // them the other way round. A new row must list its flags sorted.
    QTest::newRow("flags and command") << QStringList{"-student", "wzd", "-demo", "Slope"} << QStringList{"wzd", "Slope"}
                                       << QStringList{"demo", "student"} << StringMap();
    // clang-format on
}

void TestOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, flags);
    QFETCH(StringMap, values);

    CommandLineOptions options;
    int argc = 0;
    bool terminated = false;
    QCOMPARE(ParseArguments(options, arguments, &argc, &terminated), remaining);
    // The program path counts too: two remaining words mean an argc of 3.
    QCOMPARE(argc, remaining.size() + 1);
    QVERIFY(terminated);
    QStringList parsedFlags = options.flags().keys();
    QCOMPARE(parsedFlags, flags);
    QCOMPARE(options.values(), values);
    // isOptionSet has to answer for plain flags and, in the loop below, for options with a value
    // alike.
    for (const QString &flag : flags)
        QVERIFY(options.isOptionSet(flag));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QVERIFY(options.isOptionSet(it.key()));
        QCOMPARE(options.optionValue(it.key()), it.value());
    }
}

// A repeated option overwrites its earlier value, so es followed by ko reads as ko. Asking for an
// option that was not given is allowed and yields an empty string.
void TestOptions::lastValueWins()
{
    CommandLineOptions options;
    ParseArguments(options, {"-lang=es", "-lang=ko"});
    QCOMPARE(options.optionValue("lang"), QString("ko"));
    QVERIFY(!options.isOptionSet("readonly"));
    QCOMPARE(options.optionValue("readonly"), QString());
}

// Defaults go in through SetValue before parsing, and Parse must add to them without clearing.
// Here lang keeps its default en and counts as set although the command line does not name it,
// while -level=2 replaces full.
void TestOptions::langAndLevelCountAsSetOnceDefaulted()
{
    CommandLineOptions options;
    options.SetValue("lang", "en");
    options.SetValue("level", "full");
    ParseArguments(options, {"-level=2"});
    QVERIFY(options.isOptionSet("lang"));
    QCOMPARE(options.optionValue("lang"), QString("en"));
    QCOMPARE(options.optionValue("level"), QString("2"));
}

void TestOptions::levelName_data()
{
    // clang-format off
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("level");
    QTest::newRow("ms") << "ms" << "middle-school";
    QTest::newRow("1") << "1" << "middle-school";
    QTest::newRow("hs") << "hs" << "high-school";
    QTest::newRow("2") << "2" << "high-school";
    QTest::newRow("co") << "co" << "college";
    QTest::newRow("3") << "3" << "college";
    QTest::newRow("xx") << "xx" << "full";
    QTest::newRow("9") << "9" << "full";
    // Input that is no short form comes back unchanged, be it a full name, another letter case or
    // an unknown number. LevelName therefore reports no error.
    QTest::newRow("full name stays") << "high-school" << "high-school";
    QTest::newRow("case matters") << "HS" << "HS";
    QTest::newRow("unknown stays") << "4" << "4";
    // clang-format on
}

void TestOptions::levelName()
{
    QFETCH(QString, option);
    QFETCH(QString, level);
    QCOMPARE(LevelName(option), level);
}

void TestOptions::command_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartupCommand::Kind>("kind");
    QTest::addColumn<QString>("argument");
    QTest::newRow("none") << QStringList() << StartupCommand::None << QString();
    QTest::newRow("nws") << QStringList{"nws"} << StartupCommand::NewWorksheet << QString();
    // Only words that take an argument look at the next one; here "other" is dropped.
    QTest::newRow("nws ignores the next word") << QStringList{"nws", "other"} << StartupCommand::NewWorksheet << QString();
    QTest::newRow("npr") << QStringList{"npr"} << StartupCommand::NewProblemSet << QString();
    QTest::newRow("npt") << QStringList{"npt"} << StartupCommand::NewTemplate << QString();
    QTest::newRow("ipt with file") << QStringList{"ipt", "t.qpt"} << StartupCommand::InstantiateTemplate << "t.qpt";
    // A word that needs an argument counts as a command only when one follows. Alone it falls
    // through to the last case and is opened as a file of that name.
    QTest::newRow("ipt without file opens ipt") << QStringList{"ipt"} << StartupCommand::OpenFile << "ipt";
    QTest::newRow("ipr with file") << QStringList{"ipr", "p.qps"} << StartupCommand::ImportProblems << "p.qps";
    QTest::newRow("ipr without file") << QStringList{"ipr"} << StartupCommand::OpenFile << "ipr";
    QTest::newRow("wzd with topic") << QStringList{"wzd", "Slope"} << StartupCommand::Wizard << "Slope";
    QTest::newRow("wzd without topic") << QStringList{"wzd"} << StartupCommand::OpenFile << "wzd";
    QTest::newRow("removeTemporaryFile") << QStringList{"removeTemporaryFile", "tmp.qve"}
                                         << StartupCommand::RemoveTemporaryFile << "tmp.qve";
    QTest::newRow("case matters") << QStringList{"NWS"} << StartupCommand::OpenFile << "NWS";
    // A first word that is no command is the file to open; further files are ignored.
    QTest::newRow("a file") << QStringList{"a.qvw", "b.qvw"} << StartupCommand::OpenFile << "a.qvw";
    // clang-format on
}

void TestOptions::command()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartupCommand::Kind, kind);
    QFETCH(QString, argument);
    const StartupCommand command = ParseStartupCommand(arguments);
    QCOMPARE(command.kind, kind);
    QCOMPARE(command.argument, argument);
}

void TestOptions::usageLayout()
{
    const QString text = UsageText();
    QVERIFY(text.startsWith(
        "Usage: quelvar [options ...] [command]\n\n Available options (can be combined) :\n"));
    QVERIFY(text.endsWith("\n\n\n"));
    // Searching the list compares whole lines, so leading spaces and the column of the colon are
    // part of each check below.
    const QStringList lines = text.split('\n');
    QVERIFY(lines.contains("       -help          : display this help message"));
    QVERIFY(lines.contains(
        "       -confirmation-list  : show the list of defaulted confirmation messages"));
    QVERIFY(lines.contains("       nws            : create a new worksheet"));
    // Descriptions start at column 24: seven spaces, the name padded to column 22, then a colon
    // and a space. A continuation line is indented to match.
    QVERIFY(lines.contains(QString(24, ' ') +
                           "also 'ms', 'hs', 'co', 'xx' or just '1', '2', '3', '9', respectively"));
    const int temporary = lines.indexOf("       removeTemporaryFile {file}");
    // indexOf gives -1 for a missing line, and this stops the test before that index is used. A
    // following line exists for certain, since the text was found to end in line breaks.
    QVERIFY(temporary > 0);
    // This name runs past column 22, so its description stands on the next line, with the colon in
    // its usual column.
    QCOMPARE(lines.at(temporary + 1),
             QString(22, ' ') + ": delete {file} when Quelvar closes (for exam preview)");
    QVERIFY(lines.contains(" Available commands (only first one is used) :"));
    QVERIFY(lines.contains(" Example:"));
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
