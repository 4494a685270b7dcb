// The worksheet export as a browser reads it: each formula a block of its own, rows of tables in
// cells, operators as operators, the symbol font's codes as Unicode characters, and a page valid
// against its own document type.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "document/files/XhtmlExport.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "support/AnswerLines.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProgramPackages.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/TreeText.h"
#include "support/WindowState.h"
#include "support/WindowWorksheet.h"
#include "support/WizardBoxes.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"
#include "window/WindowActions.h"
#include "wizard/WizardObject.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Used both to check the formulas of exported pages and to wrap a single literal's markup so that
// it can be parsed alone.
const QString kMathNamespace = QStringLiteral("http://www.w3.org/1998/Math/MathML");

// An unreadable file and an empty one give the same empty result, so callers test for emptiness
// before they look at the contents.
QByteArray ReadAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Latin-1 letters at whose places the symbol font keeps its set and
// logic signs (198 the empty set, 206 element-of, 200 union ...): none may
// reach a page. The Latin-1 times and division signs are what they show.
bool IsSymbolFontCode(QChar character)
{
    const ushort code = character.unicode();
    // 206 is 0xCE and counts as a font code, while the real element-of sign, 0x2208, lies above
    // the range. Accented Latin-1 letters fall inside it as well, so the formulas checked here
    // must not contain any.
    return code >= 0xC0 && code <= 0xFF && code != 0xD7 && code != 0xF7;
}

// What the page breaks of the rules a browser relies on, read as a stream;
// empty when it keeps them all.
struct PageReport
{
    QStringList faults;
    // Grows together with texts, one entry for each math element, so the two always agree in
    // number.
    int formulas = 0;
    QStringList texts;  // the text of every formula, tags left out
    QStringList tokens; // every token element with its text: "mo:=", "mi:x"
};

// Walks the page once. The list of open elements serves as a stack that tells an element's parent
// and whether text lies inside a formula; token collects the text of the current mi, mo or mn
// element until its end tag. Faults are gathered rather than ending the walk, so that a failing
// test can print them all.
PageReport CheckPage(const QByteArray &bytes)
{
    PageReport report;
    QXmlStreamReader reader(bytes);
    QStringList open;
    QString token;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = reader.name().toString();
            if (name == QLatin1String("math")) {
                ++report.formulas;
                // Starts an empty entry that the character data below is added to, so a formula
                // without text still has its place.
                report.texts << QString();
                if (reader.namespaceUri() != kMathNamespace)
                    report.faults << QStringLiteral("math outside the MathML namespace");
                if (reader.attributes().value(QStringLiteral("display")) != QLatin1String("block"))
                    report.faults << QStringLiteral("math without display=\"block\"");
            }
            // The new element is not yet on the stack, so the last entry is its parent. A row may
            // hold nothing but cells.
            if (!open.isEmpty() && open.last() == QLatin1String("mtr") &&
                name != QLatin1String("mtd"))
                report.faults << QStringLiteral("<%1> directly in <mtr>").arg(name);
            // Other elements leave token empty, so their text reaches texts but not tokens.
            if (name == QLatin1String("mi") || name == QLatin1String("mo") ||
                name == QLatin1String("mn"))
                token = name + QLatin1Char(':');
            open << name;
            break;
        }
        case QXmlStreamReader::EndElement:
            // The first two letters of the token are its element's name: "mo:=" gives "mo". End
            // tags of other elements therefore do not close it.
            if (!token.isEmpty() && reader.name() == token.left(2)) {
                report.tokens << token;
                token.clear();
            }
            // Cannot meet an empty list: the reader reports an end tag only for an element it has
            // opened, and stops with an error on a stray one.
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // The reader may deliver the text of one element in several pieces, so each is
            // appended. Spaces and line breaks around it are dropped, so that "mo:=" compares
            // equal however the page is laid out.
            if (!token.isEmpty())
                token += reader.text().toString().trimmed();
            // The whole stack is searched, since the text usually sits several elements below
            // math. An entry in texts is sure to exist here, as the start tag of math added one.
            if (open.contains(QStringLiteral("math"))) {
                report.texts.last() += reader.text().toString();
                for (const QChar character : reader.text())
                    if (IsSymbolFontCode(character))
                        report.faults << QStringLiteral("symbol font code %1 in a formula")
                                             .arg(character.unicode());
            }
            break;
        default:
            break;
        }
    }
    // An error also ends the loop, so the report then covers the page up to that point and this
    // fault says why it stops.
    if (reader.hasError())
        report.faults << QStringLiteral("not well-formed: ") + reader.errorString();
    return report;
}

// Relations, membership and separators must be operators.
QStringList OperatorsAsIdentifiers(const QStringList &tokens)
{
    // The code points are less-or-equal, greater-or-equal, element-of and union, in that order.
    static const QStringList operators{QStringLiteral("="),    QStringLiteral("<"),
                                       QStringLiteral(">"),    QString(QChar(0x2264)),
                                       QString(QChar(0x2265)), QString(QChar(0x2208)),
                                       QString(QChar(0x222A)), QStringLiteral(",")};
    QStringList wrong;
    // The text after the three characters "mi:" is looked up: "mi:=" is returned as wrong, while
    // "mi:x" and "mo:=" pass.
    for (const QString &token : tokens)
        if (token.startsWith(QLatin1String("mi:")) && operators.contains(token.mid(3)))
            wrong << token;
    return wrong;
}

} // namespace

class MathMLExportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void systemStandsAtTheLeft();
    void solvedProblemExportsAsBrowsersReadIt_data();
    void solvedProblemExportsAsBrowsersReadIt();
    void intervalEndsExportAsTheLineShowsThem_data();
    void intervalEndsExportAsTheLineShowsThem();
    void symbolLiteralsExportAsUnicode_data();
    void symbolLiteralsExportAsUnicode();
    void pageStyleAndTitle();
    void exportIsValidAgainstItsDocumentType();
    // Last: it loads the program's own packages.
    void wizardPageHasNoMathMLForm_data();
    void wizardPageHasNoMathMLForm();

private:
    // Exports the worksheet with the problem solved at visibility All.
    QByteArray ExportSolved(const QString &problem, const QString &name);

    // Made anew before each test and each data row and removed after it, so a file name can be
    // used again without meeting an earlier export.
    std::unique_ptr<QTemporaryDir> folder_;
};

void MathMLExportTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
    // Package values are global to the process. This one stays set for the tests that follow;
    // those that need further values set them themselves.
    PackageValues()[QStringLiteral("solve/quadratic")] = true;
}

void MathMLExportTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void MathMLExportTest::cleanup()
{
    folder_.reset();
}

// Puts the problem into a fresh worksheet in place of its first line, solves it, exports the page
// and returns its bytes. The problem is written as a tree in prefix form, each node with its sign:
// "+Plus(+Literal x, -Literal y)" is x - y. An empty result means that the problem could not be
// read or the export failed. The name becomes the file's name in folder_, so it must be fit for
// one.
QByteArray MathMLExportTest::ExportSolved(const QString &problem, const QString &name)
{
    WindowWorksheet sheet(QStringLiteral("1"));
    sheet.window.SetVisibilityLevel(4);
    // The visibility is set on the window and on the page's own settings, so that the intermediate
    // steps are part of the export and not only the answer.
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
    Tree_Object *line = sheet.page->data->FirstLine();
    Node_Object *tree = TreeText::Read(problem, line);
    if (!tree)
        return QByteArray();
    // The old root has to be remembered before the exchange, because afterwards the line leads to
    // the new tree. Only once it is replaced can it be released.
    Node_Object *typed = line->root;
    line->ReplaceNode(typed, tree, false);
    line->ReleaseSubtree(typed, tree);
    // The page must take in the exchanged tree before it is solved; otherwise it would still go by
    // the problem it was created with.
    sheet.page->UpdateProblem(line);
    sheet.window.SimplifyAll();
    const QString file = folder_->filePath(name + QStringLiteral(".xhtml"));
    if (!sheet.window.ExportMathML(file))
        return QByteArray();
    return ReadAll(file);
}

void MathMLExportTest::systemStandsAtTheLeft()
{
    const QByteArray bytes = ExportSolved(
        QStringLiteral(
            "+Forest(+Equal(+Plus(+Multiply(+Value 12, +Literal x), +Literal y), +Value 3), "
            "+Equal(+Plus(+Literal x, -Literal y), +Value 1))"),
        QStringLiteral("system-left"));
    QVERIFY(!bytes.isEmpty());
    // The equations' table says so, and the page tells browsers that leave
    // columnalign aside.
    QVERIFY(bytes.contains("<mtable columnalign=\"left\">"));
    // Inside the style element '>' may be written plainly or as an entity. An XML parser reads
    // both alike, so either spelling is accepted.
    QVERIFY(
        bytes.contains("mtable[columnalign=\"left\"] &gt; mtr &gt; mtd { text-align: left; }") ||
        bytes.contains("mtable[columnalign=\"left\"] > mtr > mtd { text-align: left; }"));
}

void MathMLExportTest::solvedProblemExportsAsBrowsersReadIt_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // A run of tokens the last formula (the answer) holds, in order.
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<int>("tables"); // rows of tables in the page, at least

    // The element-of token, shared by the rows whose answer is a set.
    const QString in = QStringLiteral("mo:") + QChar(0x2208);
    // 1/2 + 1/3 is 5/6. Only the numerator and denominator are listed; the fraction bar comes from
    // the markup and is no token.
    QTest::newRow("fraction sum") << "+Plus(+Dive(+Value 1, +Value 2), +Dive(+Value 1, +Value 3))"
                                  << QStringList{QStringLiteral("mn:5"), QStringLiteral("mn:6")}
                                  << 0;
    // The square root of 8 is 2 times the root of 2. The second 2 in the run is the number under
    // the root, whose sign is markup and not a token.
    QTest::newRow("root") << "+Root/hidden(+Value 8, +Value 2)"
                          << QStringList{QStringLiteral("mn:2"),
                                         QStringLiteral("mo:") + QChar(0xB7),
                                         QStringLiteral("mn:2")}
                          << 0;
    QTest::newRow("linear equation")
        << "+Equal(+Plus(+Multiply(+Value 2, +Literal x), +Value 4), +Value 10)"
        << QStringList{QStringLiteral("mi:x"), QStringLiteral("mo:="), QStringLiteral("mn:3")} << 0;
    // The equation factors into (x - 2)(x - 3) = 0. The larger root comes first in the answer, and
    // the order matters because the run is compared as it stands.
    QTest::newRow("quadratic with two roots")
        << "+Equal(+Plus(+Power(+Literal x, +Value 2), -Multiply(+Value 5, +Literal x), +Value 6), "
           "+Value 0)"
        << QStringList{QStringLiteral("mi:x"), in,
                       QStringLiteral("mo:{"), QStringLiteral("mn:3"),
                       QStringLiteral("mo:,"), QStringLiteral("mn:2"),
                       QStringLiteral("mo:}")}
        << 0;
    // Adding the equations gives 2x = 4, so x = 2 and y = 1. The line for y stands last, so it is
    // what the final formula is searched for.
    QTest::newRow("two-equation system")
        << "+Forest(+Equal(+Plus(+Literal x, +Literal y), +Value 3), "
           "+Equal(+Plus(+Literal x, -Literal y), +Value 1))"
        << QStringList{QStringLiteral("mi:y"), QStringLiteral("mo:="), QStringLiteral("mn:1")} << 2;
    // 1*4 - 2*3 is -2. The run names only the digit, since the minus sign is not part of the
    // number's token.
    QTest::newRow("determinant")
        << "+MatrixDet(+MatrixRow(+Value 1, +Value 2), +MatrixRow(+Value 3, +Value 4))"
        << QStringList{QStringLiteral("mn:2")} << 2;
    QTest::newRow("inequality")
        << "+LessThan(+Plus(+Multiply(+Value 2, +Literal x), +Value 1), +Value 7)"
        << QStringList{QStringLiteral("mi:x"), QStringLiteral("mo:<"), QStringLiteral("mn:3")} << 0;
    // Subtracting x leaves 1 <= 0, which no x satisfies, so the answer is the empty set. Its sign
    // is an identifier, not an operator.
    QTest::newRow("no solution") << "+LessThanOrEqual(+Plus(+Literal x, +Value 1), +Literal x)"
                                 << QStringList{QStringLiteral("mi:x"), in,
                                                QStringLiteral("mi:") + QChar(0x2205)}
                                 << 0;
    // clang-format on
}

void MathMLExportTest::solvedProblemExportsAsBrowsersReadIt()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, answer);
    QFETCH(int, tables);
    // The row's name serves as the file name, so names of new rows must not contain a slash.
    const QByteArray bytes = ExportSolved(problem, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(!bytes.isEmpty());
    const PageReport report = CheckPage(bytes);
    QVERIFY2(report.faults.isEmpty(), qPrintable(report.faults.join(QStringLiteral("; "))));
    // The problem and its steps, each a formula of its own.
    QVERIFY2(report.formulas >= 2, qPrintable(QString::number(report.formulas)));
    QVERIFY2(OperatorsAsIdentifiers(report.tokens).isEmpty(),
             qPrintable(OperatorsAsIdentifiers(report.tokens).join(QLatin1Char(' '))));
    // A lower bound, because the steps may repeat the table. Only row tags without attributes are
    // counted.
    QVERIFY(bytes.count("<mtr>") >= tables);
    QVERIFY(!bytes.contains("<mtr><mrow>"));

    // The answer, the last formula, holds its tokens in order.
    QXmlStreamReader reader(bytes);
    // Emptied at each math start tag, so after the loop it holds the tokens of the last formula
    // alone.
    QStringList last;
    QString token;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("math"))
            last.clear();
        else if (reader.isStartElement() && reader.name().length() == 2 &&
                 reader.name().startsWith(QLatin1Char('m')))
            token = reader.name().toString() + QLatin1Char(':');
        else if (reader.isCharacters() && !token.isEmpty())
            token += reader.text().toString().trimmed();
        else if (reader.isEndElement() && !token.isEmpty()) {
            // The first end tag after a token's start closes it, as these elements contain text
            // and no children.
            last << token;
            token.clear();
        }
    }
    const QString joined = last.join(QLatin1Char(' '));
    // Both lists are joined with spaces, so the expected run has to appear unbroken and in order,
    // while other tokens may stand before or after it.
    QVERIFY2(joined.contains(answer.join(QLatin1Char(' '))), qPrintable(joined));
}

void MathMLExportTest::intervalEndsExportAsTheLineShowsThem_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // typed
    QTest::addColumn<QString>("answer");  // the last formula's text, as the line shows it
    const QString in(QChar(0x2208));
    const QString minus(QChar(0x2212));
    const QString infinity(QChar(0x221E));
    const QString both(QChar(0x222A));
    // x + 2 < 0 means x < -2. The negative end must stand without brackets of its own inside the
    // interval.
    QTest::newRow("negative end of an interval in brackets")
        << "x+2<0" << "x" + in + "(" + minus + infinity + "," + minus + "2)";
    // 2x >= -6 gives x >= -3. The end belongs to the solution, hence the square bracket, while
    // infinity always takes a round one.
    QTest::newRow("closed negative end") << "2x+6>=0" << "x" + in + "[" + minus + "3," + infinity + ")";
    // The roots are -3 and -2, and the square is below zero only between them.
    QTest::newRow("both ends negative") << "x^2+5x+6<0" << "x" + in + "(" + minus + "3," + minus + "2)";
    // The expression factors into (x - 5)(x + 2), which is positive below -2 and above 5, so two
    // open intervals are joined.
    QTest::newRow("union of two intervals")
        << "x^2-3x-10>0" << "x" + in + "(" + minus + infinity + "," + minus + "2)" + both + "(5," + infinity + ")";
    QTest::newRow("positive ends") << "x-3>0" << "x" + in + "(3," + infinity + ")";
    // The same roots as a set, the larger one first. The text is compared exactly, so another
    // order would fail.
    QTest::newRow("set of two negative roots") << "x^2+5x+6=0" << "x" + in + "{" + minus + "2," + minus + "3}";
    // clang-format on
}

// The export wrote x ∈ (−∞, (−2)) for the line x ∈ (−∞, −2): an item after
// its comma is written as the line shows it.
void MathMLExportTest::intervalEndsExportAsTheLineShowsThem()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    // The setting is global. It is switched off again as soon as the line is solved, before the
    // checks on the page, which leave the function when they fail.
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    WindowWorksheet sheet(QStringLiteral("1"));
    sheet.window.SetInequalityNotation(1);
    Tree_Object *line = sheet.page->data->FirstLine();
    // The typed form is parsed into a tree of its own, written out as tree text and read back for
    // this worksheet's line. The first tree has then done its work and is deleted; the second goes
    // into the line.
    Node_Object *typedTree = AnswerLines::Parsed(problem);
    const QString typedText = TreeText::Write(typedTree);
    Node_Object::DeleteSubtree(typedTree);
    Node_Object *tree = TreeText::Read(typedText, line);
    QVERIFY(tree);
    Node_Object *typed = line->root;
    line->ReplaceNode(typed, tree, false);
    line->ReleaseSubtree(typed, tree);
    sheet.page->UpdateProblem(line);
    sheet.window.SimplifyAll();
    PackageValues()[QStringLiteral("settings/inequality")] = false;
    const QString file = folder_->filePath(QStringLiteral("interval.xhtml"));
    QVERIFY(sheet.window.ExportMathML(file));
    const PageReport report = CheckPage(ReadAll(file));
    QVERIFY2(report.faults.isEmpty(), qPrintable(report.faults.join(QStringLiteral("; "))));
    // Guards the next line, since last() must not be called on an empty list.
    QVERIFY(!report.texts.isEmpty());
    QString shown = report.texts.last();
    // U+2062 is the invisible times sign, which has no shape on the page. It and the white space
    // of the markup are taken out, leaving what a reader sees.
    shown.remove(QChar(0x2062)).remove(QRegularExpression(QStringLiteral("\\s")));
    QCOMPARE(shown, answer);
}

void MathMLExportTest::symbolLiteralsExportAsUnicode_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("character");
    // Signs that stand for a value are expected as identifiers, those that relate, join or
    // separate items as operators.
    QTest::newRow("empty set") << "null"
                               << "mi" << QString(QChar(0x2205));
    QTest::newRow("element of") << "belongsto"
                                << "mo" << QString(QChar(0x2208));
    QTest::newRow("union") << "union"
                           << "mo" << QString(QChar(0x222A));
    QTest::newRow("comma") << "comma"
                           << "mo"
                           << ",";
    QTest::newRow("infinity") << "infinity"
                              << "mi" << QString(QChar(0x221E));
    QTest::newRow("pi") << "pi"
                        << "mi" << QString(QChar(0x03C0));
    QTest::newRow("real numbers") << "real"
                                  << "mi"
                                  << "R";
    // U+2148, and U+2147 in the next row, are characters of their own for the imaginary unit and
    // Euler's number, so the plain letters i and e would fail the comparison.
    QTest::newRow("imaginary unit") << "img"
                                    << "mi" << QString(QChar(0x2148));
    QTest::newRow("euler") << "exp"
                           << "mi" << QString(QChar(0x2147));
    // clang-format on
}

void MathMLExportTest::symbolLiteralsExportAsUnicode()
{
    QFETCH(QString, name);
    QFETCH(QString, element);
    QFETCH(QString, character);
    PackageValues()[QStringLiteral("type/Literal/pi")] = true;
    WindowWorksheet sheet(QStringLiteral("1"));
    // The literal is created for the line but never placed in its tree, so it is deleted here by
    // hand once its markup has been taken.
    auto *literal = new Literal_Object(name, sheet.page->data->FirstLine(), true);
    // The literal yields only a fragment. The wrapper gives it the root element and namespace a
    // parser needs. No document type is declared, so a named entity such as the one for pi would
    // be a reading error.
    const QString math = QStringLiteral("<math xmlns=\"%1\">").arg(kMathNamespace) +
                         literal->ToMathML() + QStringLiteral("</math>");
    Node_Object::DeleteSubtree(literal);
    QXmlStreamReader reader(math);
    QString found;
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        // Any start tag overwrites the name while the text adds up, so exactly one element around
        // one character is what passes.
        if (reader.isStartElement() && reader.name() != QLatin1String("math"))
            found = reader.name().toString();
        else if (reader.isCharacters())
            text += reader.text();
    }
    QVERIFY2(!reader.hasError(), qPrintable(math));
    QCOMPARE(found, element);
    QCOMPARE(text, character);
}

void MathMLExportTest::pageStyleAndTitle()
{
    WindowWorksheet sheet(QStringLiteral("1+2"));
    // The rename dialog stores '&' doubled, so that the tab shows it.
    sheet.page->SetWorksheetName(QStringLiteral("Tom && Jerry <3>"));
    const QString file = folder_->filePath(QStringLiteral("title.xhtml"));
    QVERIFY(sheet.window.ExportMathML(file));
    const QByteArray bytes = ReadAll(file);
    QDomDocument page;
    // Parsing undoes the escapes, so the title below is compared as a reader sees it: the doubled
    // '&' must have become one, and '<' and '>' must have been escaped to get this far.
    QVERIFY(page.setContent(bytes));
    const QDomElement html = page.documentElement();
    QCOMPARE(html.attribute(QStringLiteral("xml:lang")), QStringLiteral("en"));
    QCOMPARE(page.elementsByTagName(QStringLiteral("title")).at(0).toElement().text(),
             QStringLiteral("Tom & Jerry <3>"));
    const QDomElement style = page.elementsByTagName(QStringLiteral("style")).at(0).toElement();
    QCOMPARE(style.attribute(QStringLiteral("type")), QStringLiteral("text/css"));
    const QString css = style.text();
    QVERIFY(css.contains(QStringLiteral("\"STIX Two Math\"")));
    // The generic math family with its semicolon closes the font list, so a browser without the
    // named font still takes a font made for formulas.
    QVERIFY(css.contains(QStringLiteral("math;")));
    // A CSS display of its own would make the formula an ordinary block.
    QVERIFY2(!css.contains(QStringLiteral("display")), qPrintable(css));
    // A pair of '&' becomes one, while a single '&' stays and is not dropped as a shortcut mark.
    QCOMPARE(XhtmlExport::ShownLabel(QStringLiteral("a && b & c")), QStringLiteral("a & b & c"));
}

void MathMLExportTest::exportIsValidAgainstItsDocumentType()
{
    const QByteArray bytes = ExportSolved(
        QStringLiteral(
            "+Equal(+Plus(+Power(+Literal x, +Value 2), -Multiply(+Value 5, +Literal x), "
            "+Value 6), +Value 0)"),
        QStringLiteral("valid"));
    QVERIFY(!bytes.isEmpty());
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        QSKIP("xmllint is not installed");
    // The document type is found through the system's XML catalogue only;
    // nothing is fetched.
    const QString catalog = QStandardPaths::findExecutable(QStringLiteral("xmlcatalog"));
    QProcess lookup;
    lookup.start(catalog.isEmpty() ? QStringLiteral("xmlcatalog") : catalog,
                 {QStringLiteral("/etc/xml/catalog"),
                  QStringLiteral("-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN")});
    // Three cases lead to a skip: the lookup tool cannot run, it finds no entry, or the entry
    // leads to something other than the expected document type. A start that failed makes
    // waitForFinished return false.
    if (!lookup.waitForFinished() || lookup.exitCode() != 0 ||
        !lookup.readAllStandardOutput().contains("xhtml-math11"))
        QSKIP("the XHTML 1.1 plus MathML 2.0 document type is not installed");
    // The same name as passed to ExportSolved above. The exported file is still there, since
    // folder_ is emptied only after the test.
    const QString file = folder_->filePath(QStringLiteral("valid.xhtml"));
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                         QStringLiteral("--valid"), file});
    QVERIFY(lint.waitForFinished(60000));
    const QByteArray errors = lint.readAllStandardError();
    QVERIFY2(lint.exitCode() == 0, errors.constData());
    // The exit status alone is not enough: the validator may print a warning and still succeed,
    // and that fails here as well.
    QCOMPARE(errors, QByteArray());
}

void MathMLExportTest::wizardPageHasNoMathMLForm_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("solve"); // Solve all pressed before the export
    QTest::newRow("multiply numbers 347 x 2.6, solved")
        << "Multiply numbers" << QStringList{"347", "2.6"} << true;
    QTest::newRow("add numbers 128 + 56, solved")
        << "Add numbers" << QStringList{"128", "56"} << true;
    // Boxes filled but not solved: the export has to be refused because of the kind of page, not
    // because of its results.
    QTest::newRow("solve right triangles, sides typed")
        << "Solve right triangles" << QStringList{"3", "4"} << false;
    // clang-format on
}

// A wizard's page holds boxes and tables, not formulas: the export wrote a
// page with the title and an empty body and said nothing.
void MathMLExportTest::wizardPageHasNoMathMLForm()
{
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(bool, solve);
    // Declared before the window so that it is destroyed after it. The settings are redirected
    // before the packages are loaded and the window starts, so neither works on the user's own.
    QTemporaryDir settings;
    TestSupport::IsolateUserSettings(settings.path());
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->Actions().newWorksheet->trigger();
    Paper *worksheet = window->CurrentPage();
    // An ordinary worksheet comes first, to show that the action is enabled there and goes off
    // only with the wizard's page.
    QVERIFY(worksheet && !worksheet->wizard);
    QAction *mathML = window->Actions().mathML;
    QVERIFY(mathML->isEnabled());

    QVERIFY(TestSupport::StartTopic(*window, title));
    Paper *page = window->CurrentPage();
    QVERIFY(page && page != worksheet && page->wizard);
    // The cast to a reference throws if the wizard is of another type. That there is one at all
    // was checked just above.
    TestSupport::FillWizardBoxes(*page, *dynamic_cast<WizardObject *>(page->wizard), boxes);
    if (solve)
        window->Actions().solveAll->trigger();
    QVERIFY(!mathML->isEnabled());
    // Nor do the menus bring it back after the start page.
    window->DisableAllActions();
    // Restoring must look at the current page again; enabling every action blindly would bring
    // this one back.
    window->RestoreActions();
    QVERIFY(!mathML->isEnabled());

    recorder.clear();
    const QString file = folder_->filePath(QStringLiteral("wizard.xhtml"));
    int asked = 0;
    // Stands in for the file dialog, counting its calls and answering with the prepared path. It
    // refers to the local variables, and the same function serves the successful save further
    // down.
    window->SetFileDialog([&](bool, const QString &, const QString &, const QString &) {
        ++asked;
        return file;
    });
    // The refusal has to come before the dialog: nobody should choose a file name for an export
    // that cannot happen.
    QVERIFY(!window->SaveAsMathML());
    QCOMPARE(asked, 0);
    QVERIFY(!window->ExportMathML(file));
    QVERIFY(!QFile::exists(file));
    // Both calls refuse and write nothing, yet together they give a single message.
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("This page has no formulas to export as MathML.")});

    // The worksheet beside it exports as before.
    window->Tabs()->setCurrentWidget(worksheet);
    QVERIFY(mathML->isEnabled());
    recorder.clear();
    // The same window and the same path now succeed, so the refusal depended on the current page
    // alone and left nothing behind that blocks later exports.
    QVERIFY(window->SaveAsMathML());
    QVERIFY(QFile::exists(file));
    QCOMPARE(recorder.texts(), QStringList());
    window->Tabs()->setCurrentWidget(page);
    // Going back to the wizard's tab switches the action off once more, so its state follows each
    // change of tab and is not settled once when a page opens.
    QVERIFY(!mathML->isEnabled());
    TestSupport::WindowState::Saved(*window);
}

// Creates the application object that the worksheets and windows need, then runs the slots. The
// moc file included below belongs to the test class defined in this source file.
QTEST_MAIN(MathMLExportTest)
#include "tst_mathmlexport.moc"
