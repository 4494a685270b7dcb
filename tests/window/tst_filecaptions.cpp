// Words in files that come with the program: a literal that a file marks "tr" is shown in the
// user's language, translated in the context the file was opened with and noted with the name of
// the page it stands on.
#include "app/PackageValues.h"
#include "app/Translators.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestSupport.h"
#include "support/TreeText.h"
#include "support/WindowState.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

const char kContext[] = "Example problems";

// Translates the words of the example files as a language file would, and
// keeps the translator notes it was asked with.
class GermanWords : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *note, int) const override
    {
        if (QLatin1String(context) != QLatin1String(kContext))
            return QString();
        notes << QString::fromUtf8(note ? note : "");
        if (QLatin1String(source) == QLatin1String("apples"))
            return QStringLiteral("Aepfel");
        if (QLatin1String(source) == QLatin1String("pears"))
            return QStringLiteral("Birnen");
        return QString();
    }
    bool isEmpty() const override { return false; }

    mutable QStringList notes;
};

QString Literal(const QString &text, bool marked)
{
    return QStringLiteral("<node string=\"%1\"%2><type>Literal</type><sign>+</sign></node>")
        .arg(text, marked ? QStringLiteral(" tr=\"1\"") : QString());
}

// apples = 3 pears, each word marked or not.
QString Equation(bool marked)
{
    return QStringLiteral("<node><type>Equal</type><sign>+</sign>") +
           Literal(QStringLiteral("apples"), marked) +
           QStringLiteral("<node><type>Multiply</type><sign>+</sign>"
                          "<node string=\"3\"><type>Value</type><sign>+</sign></node>") +
           Literal(QStringLiteral("pears"), marked) + QStringLiteral("</node></node>");
}

} // namespace

class FileCaptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void markedLiteralsAreTranslated_data();
    void markedLiteralsAreTranslated();

private:
    QTemporaryDir folder_;
    GermanWords german_;
};

void FileCaptionsTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    TestSupport::IsolateUserSettings(folder_.filePath(QStringLiteral("home")));
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("exam")] = true;
    Translators::Install(&german_);
}

void FileCaptionsTest::cleanupTestCase()
{
    Translators::Remove(&german_);
}

void FileCaptionsTest::markedLiteralsAreTranslated_data()
{
    // clang-format off
    QTest::addColumn<QString>("page");    // the page element, %1 the equation
    QTest::addColumn<bool>("marked");     // the literals carry "tr"
    QTest::addColumn<QString>("context"); // the file's translation context
    QTest::addColumn<QString>("shown");   // the first line as read

    const QString worksheet =
        QStringLiteral("<Problem><name>Fruit</name>"
                       "<visibility>2</visibility>%1<count>0</count></Problem>");
    const QString problemSet =
        QStringLiteral("<EProblem><name>Fruit</name><description/>%1</EProblem>");
    const QString translated =
        QStringLiteral("+Equal(+Literal Aepfel, +Multiply(+Value 3, +Literal Birnen))");
    const QString original =
        QStringLiteral("+Equal(+Literal apples, +Multiply(+Value 3, +Literal pears))");
    QTest::newRow("worksheet") << worksheet << true << kContext << translated;
    QTest::newRow("exam problem") << problemSet << true << kContext << translated;
    QTest::newRow("not marked") << worksheet << false << kContext << original;
    QTest::newRow("opened without a context") << worksheet << true << QString() << original;
    // clang-format on
}

void FileCaptionsTest::markedLiteralsAreTranslated()
{
    QFETCH(QString, page);
    QFETCH(bool, marked);
    QFETCH(QString, context);
    QFETCH(QString, shown);
    const bool problemSet = page.startsWith(QLatin1String("<EProblem"));
    const QString file =
        folder_.filePath(problemSet ? QStringLiteral("fruit.qps") : QStringLiteral("fruit.qvw"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((QStringLiteral("<!DOCTYPE Quelvar5.1>\n<workspace%1>")
                       .arg(problemSet ? QStringLiteral(" type=\"problems\"") : QString()) +
                   page.arg(Equation(marked)) + QStringLiteral("</workspace>"))
                      .toUtf8());
    }
    TestSupport::MessageBoxRecorder boxes;
    german_.notes.clear();
    ApplicationWindow window;
    TestSupport::WindowState::Teacher(window);
    window.OpenFile(file, QString(), context, true);
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    Paper *opened = window.PageAt(problemSet ? 1 : 0);
    QVERIFY(opened);
    QCOMPARE(TreeText::Write(opened->data->FirstLine()->root), shown);
    // The translator learns which page the word stands on.
    if (marked && !context.isEmpty())
        QVERIFY2(german_.notes.contains(QStringLiteral("Fruit")),
                 qPrintable(german_.notes.join(QLatin1Char('|'))));
}

QTEST_MAIN(FileCaptionsTest)
#include "tst_filecaptions.moc"
