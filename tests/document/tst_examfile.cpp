// The exam file: one CDATA section of enciphered hexadecimal text inside "exam".
#include "app/EncryptedBlob.h"
#include "document/files/ExamFile.h"

#include <QDomCDATASection>
#include <QDomElement>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString kWorkspace = QString::fromUtf8(
    "<!DOCTYPE Quelvar5.1>\n<workspace type=\"exam\" title=\"Fractions &amp; more\">\n"
    " <EProblem name=\"\xc3\xa9tape 1\"/>\n</workspace>\n");

} // namespace

class ExamFileTest : public QObject
{
    Q_OBJECT

private slots:
    void rootHoldsOneHexadecimalSection();
    void workspaceComesBackFromTheFileBytes();
    void unreadableExamsOpenNothing_data();
    void unreadableExamsOpenNothing();
};

void ExamFileTest::rootHoldsOneHexadecimalSection()
{
    const QDomDocument exam = ExamFile::Document(kWorkspace);
    QCOMPARE(exam.doctype().name(), QStringLiteral("Quelvar5.1"));
    const QDomElement root = exam.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("exam"));
    QVERIFY(!root.hasAttributes());
    QCOMPARE(root.childNodes().size(), 1);
    QVERIFY(root.firstChild().isCDATASection());
    const QString hex = root.firstChild().toCDATASection().data();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(hex).hasMatch());
    QCOMPARE(DecryptString(hex), kWorkspace);
}

void ExamFileTest::workspaceComesBackFromTheFileBytes()
{
    const QByteArray bytes = ExamFile::Bytes(ExamFile::Document(kWorkspace));
    QVERIFY(bytes.startsWith("<!DOCTYPE Quelvar5.1>\n<exam><![CDATA["));
    QDomDocument read;
    QVERIFY(read.setContent(bytes));
    const QDomDocument workspace = ExamFile::WorkspaceDocument(read.documentElement());
    QCOMPARE(workspace.documentElement().attribute(QStringLiteral("type")), QStringLiteral("exam"));
    QCOMPARE(workspace.documentElement().attribute(QStringLiteral("title")),
             QStringLiteral("Fractions & more"));
    QCOMPARE(workspace.documentElement().firstChildElement().attribute(QStringLiteral("name")),
             QString::fromUtf8("\xc3\xa9tape 1"));
}

void ExamFileTest::unreadableExamsOpenNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("xml");
    const QString hex = EncryptString(kWorkspace);
    QString altered = hex;
    altered[40] = altered[40] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    QTest::newRow("altered text") << "<exam><![CDATA[" + altered + "]]></exam>";
    QTest::newRow("plain text first") << "<exam>" + hex + "</exam>";
    QTest::newRow("element first") << "<exam><x/><![CDATA[" + hex + "]]></exam>";
    QTest::newRow("empty") << "<exam/>";
    QTest::newRow("deciphers to no XML") << "<exam><![CDATA[" + EncryptString("not <xml") + "]]></exam>";
    // clang-format on
}

void ExamFileTest::unreadableExamsOpenNothing()
{
    QFETCH(QString, xml);
    QDomDocument exam;
    QVERIFY(exam.setContent(xml));
    QVERIFY(ExamFile::WorkspaceDocument(exam.documentElement()).isNull());
}

QTEST_GUILESS_MAIN(ExamFileTest)
#include "tst_examfile.moc"
