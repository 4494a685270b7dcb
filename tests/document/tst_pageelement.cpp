// The element of a worksheet page in a workspace file, read into what the page applies and written
// from what a problem saves, without a page or a window.
#include "document/NodeXml.h"
#include "document/ProblemXml.h"
#include "document/files/PageElement.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>

namespace {

// The page element of the text, a "Problem" unless the text names another.
QDomElement Element(const QString &text, QDomDocument &document)
{
    // The parse stands outside the assertion because Q_ASSERT does not evaluate its expression in
    // release builds, which would leave the document empty. The document belongs to the caller, so
    // that it stays alive as long as the returned element is used.
    const bool parsed = document.setContent(text);
    Q_ASSERT(parsed);
    return document.documentElement();
}

// The kinds of the items read, in order, one letter each: Name, Solved,
// Visibility, Parameters, Line (node), Count.
QString Kinds(const PageContents &contents)
{
    QString kinds;
    // The kind is used as an index into the letters, so their order must be that of the
    // enumeration's values: a kind of 4 gives 'L'. A kind added in the middle would shift the
    // letters after it.
    for (const PageItem &item : contents.items)
        kinds += QStringLiteral("NSVPLC").at(static_cast<int>(item.kind));
    return kinds;
}

// Reads a node element back into tree text, so that trees can be compared as strings. The scratch
// line serves as the owner of the nodes while they exist, and the tree is deleted before that line
// goes out of scope. When reading fails, the reason is returned in place of the tree and shows up
// in the failed comparison.
QString TreeOf(const QDomElement &node)
{
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    QString error;
    Node_Object *tree = ReadNodeTreeXml(&scratch, node, error);
    const QString text = tree ? TreeText::Write(tree) : QStringLiteral("error: ") + error;
    Node_Object::DeleteSubtree(tree);
    return text;
}

// One line of a problem, its tree from a tree text.
Tree_Object *Line(Data &problem, const QString &tree, bool visible = true)
{
    // Releasing the line takes it out of its smart pointer, since the problem holds it from here
    // on. The pointer returned below is for setting further fields, such as the origin.
    auto *line = TreeText::Line(tree).release();
    line->visible = visible;
    problem.AppendLine(line, true);
    return line;
}

const char *const kSum = "+Plus(+Value 2, +Value 3)";

} // namespace

class PageElementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void childrenComeInDocumentOrder();
    void wizardPageKeepsItsTopic();
    void solved_data();
    void solved();
    void visibilityStaysWithinTheLevels_data();
    void visibilityStaysWithinTheLevels();
    void parametersLeftOutStayOut();
    void counts_data();
    void counts();
    void lines_data();
    void lines();

    void writtenChildrenInPageOrder();
    void solvedWithoutTextHasNoText();
    void savedLineComesBack();
    void transformationComesBack_data();
    void transformationComesBack();
    void problemSavesItsTypedAndTransformedLines();
};

void PageElementTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

// --- Reading ---------------------------------------------------------------------------

void PageElementTest::childrenComeInDocumentOrder()
{
    QDomDocument document;
    // A "count" before "solved" replays in the mode in force then: the
    // order is kept as the file gives it. Elements of no meaning to the
    // page, and a count that is no number, are left out.
    const PageContents read = PageElement::Read(Element(
        QStringLiteral("<Problem><name>Sheet</name><node/><count>2</count><solved>x</solved>"
                       "<visibility>3</visibility><own>1</own><parameters/><count>two</count>"
                       "<node/><count>0</count></Problem>"),
        document));
    // The tag name alone decides this: "Problem" is an ordinary page and "wizard" a wizard's.
    QCOMPARE(read.wizard, false);
    // Ten children give eight items: "own" and the count "two" are dropped. A count of 0 is a
    // number and is kept, as the last letter shows.
    QCOMPARE(Kinds(read), QStringLiteral("NLCSVPLC"));
    QCOMPARE(read.items.front().name, QStringLiteral("Sheet"));
    // Item 2 is the first count, behind the name and the first line.
    QCOMPARE(read.items.at(2).count.steps, 2);
}

void PageElementTest::wizardPageKeepsItsTopic()
{
    QDomDocument document;
    const PageContents read = PageElement::Read(
        Element(QStringLiteral("<wizard type=\"Midpoint of a line joining two points\">"
                               "<name/><x1>3</x1><count>1</count></wizard>"),
                document));
    QCOMPARE(read.wizard, true);
    QCOMPARE(read.wizardType, QStringLiteral("Midpoint of a line joining two points"));
    // The wizard reads its own inputs; its count is the page's to replay.
    QCOMPARE(Kinds(read), QStringLiteral("NC"));
    // An empty name is still an item, so the page is told that the name is empty.
    QCOMPARE(read.items.front().name, QString());
}

void PageElementTest::solved_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("graphing");
    QTest::addColumn<int>("listMode");
    QTest::addColumn<QString>("solveFor");
    // This text and the two in brackets stand for a kind of work and name no variable, so they
    // leave solveFor empty. Each sets just one of the other two fields.
    QTest::newRow("graph work")        << "yg"    << true  << 0 << "";
    QTest::newRow("least multiple")    << "(LCM)" << false << 1 << "";
    QTest::newRow("greatest factor")   << "(GCF)" << false << 2 << "";
    QTest::newRow("one variable")      << "x"     << false << 0 << "x";
    // Several variables are passed on as one string, with the comma, and are not split here.
    QTest::newRow("a system's")        << "x,y"   << false << 0 << "x,y";
    QTest::newRow("none chosen")       << ""      << false << 0 << "";
    // clang-format on
}

void PageElementTest::solved()
{
    QFETCH(QString, text);
    QDomDocument document;
    const PageSolved read =
        PageElement::ReadSolved(Element(QStringLiteral("<solved>%1</solved>").arg(text), document));
    QTEST(read.graphing, "graphing");
    QTEST(read.listMode, "listMode");
    QTEST(read.solveFor, "solveFor");
}

void PageElementTest::visibilityStaysWithinTheLevels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    // The levels run from 0 to 4 and values outside are moved to the nearer end: 9 becomes 4 and
    // -2 becomes 0. Text that is no number counts as 0.
    QTest::newRow("a level") << "3" << 3;
    QTest::newRow("above All") << "9" << 4;
    QTest::newRow("below None") << "-2" << 0;
    QTest::newRow("no number") << "many" << 0;
}

void PageElementTest::visibilityStaysWithinTheLevels()
{
    QFETCH(QString, text);
    QDomDocument document;
    QTEST(PageElement::ReadVisibility(
              Element(QStringLiteral("<visibility>%1</visibility>").arg(text), document)),
          "level");
}

void PageElementTest::parametersLeftOutStayOut()
{
    QDomDocument document;
    const PageParameters read = PageElement::ReadParameters(
        Element(QStringLiteral("<parameters><quadratic>2</quadratic><colour>5</colour>"
                               "<reals>1</reals><reals>0</reals></parameters>"),
                document));
    // The fields are optional, so a parameter missing from the file can be told from one stored as
    // 0. The unknown colour child is passed over.
    QCOMPARE(read.quadratic, std::optional<int>(2));
    // A child given twice: the later one holds.
    QCOMPARE(read.reals, std::optional<int>(0));
    // These three are not in the element and hold no value, so the page has nothing to apply for
    // them.
    QVERIFY(!read.equations);
    QVERIFY(!read.notation);
    QVERIFY(!read.angle);
}

void PageElementTest::counts_data()
{
    // clang-format off
    QTest::addColumn<QString>("element");
    // Whether the element is accepted as a count. The columns after it also hold for a refused
    // element, whose count keeps its starting values.
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("namesCommands");
    QTest::addColumn<QString>("commands");
    // Without a steps attribute namesCommands is false, which is not the same as naming an empty
    // list of commands.
    QTest::newRow("steps of the reader's choice") << "<count>3</count>"               << true  << 3     << false << "";
    QTest::newRow("the commands named")           << "<count steps=\"ssc\">3</count>" << true  << 3     << true  << "ssc";
    // A count of 0 is accepted together with its command, although no line came of it.
    QTest::newRow("a command that made nothing")  << "<count steps=\"A\">0</count>"   << true  << 0     << true  << "A";
    QTest::newRow("no number")                    << "<count>three</count>"           << false << 0     << false << "";
    // A negative number is refused like text that is no number; it is not raised to 0.
    QTest::newRow("below 0")                      << "<count>-4</count>"              << false << 0     << false << "";
    // The number is valid but far too large to replay, so it is lowered to 10000 and the element
    // still counts as read.
    QTest::newRow("damaged count replays for hours") << "<count>2000000000</count>"   << true  << 10000 << false << "";
    // clang-format on
}

void PageElementTest::counts()
{
    QFETCH(QString, element);
    QDomDocument document;
    // A fresh count for each row, so a refused element shows the defaults and nothing left from an
    // earlier read.
    PageCount count;
    QTEST(PageElement::ReadCount(Element(element, document), count), "read");
    QTEST(count.steps, "steps");
    QTEST(count.namesCommands, "namesCommands");
    QTEST(count.commands, "commands");
}

void PageElementTest::lines_data()
{
    // clang-format off
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<bool>("transformed");
    QTest::addColumn<int>("kind"); // TransformationSearch::Kind
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("part");
    QTest::addColumn<int>("factor");
    QTest::newRow("typed by the user")       << ""                                          << false << 0 << 0  << QList<int>() << 0;
    QTest::newRow("transformed")             << "transformed=\"1\""                         << true  << 0 << 0  << QList<int>() << 0;
    // The attribute is compared with the text "1", so other spellings of true leave the line an
    // ordinary one.
    QTest::newRow("only 1 marks it")         << "transformed=\"true\""                      << false << 0 << 0  << QList<int>() << 0;
    // The part is a dotted path from the root of the tree: "0.1" becomes the list 0, 1, the second
    // child of the first child. An empty list stands for the whole line.
    QTest::newRow("a manipulation on a part") << "transformed=\"1\" manipulation=\"1\" part=\"0.1\"" << true << 1 << 1 << QList<int>{0, 1} << 0;
    QTest::newRow("a scaling with its factor") << "transformed=\"1\" manipulation=\"32\" factor=\"3\"" << true << 1 << 32 << QList<int>() << 3;
    // The attribute's name gives the kind and its value the code: a manipulation is kind 1, a
    // conversion kind 2.
    QTest::newRow("a conversion")            << "transformed=\"1\" conversion=\"4\""        << true  << 2 << 4  << QList<int>() << 0;
    // With an unreadable code the whole description is dropped: the part "1" is not kept either.
    // The line still counts as transformed, only how it was made is unknown.
    QTest::newRow("a code that is no number") << "transformed=\"1\" manipulation=\"x\" part=\"1\"" << true << 0 << 0 << QList<int>() << 0;
    // clang-format on
}

void PageElementTest::lines()
{
    QFETCH(QString, attributes);
    QDomDocument document;
    const PageLine line = PageElement::ReadLine(Element(
        QStringLiteral("<node %1><type>Literal</type><sign>+</sign></node>").arg(attributes),
        document));
    QTEST(line.transformed, "transformed");
    // The test data holds plain integers, and QTEST needs both sides to be of the same type.
    QTEST(static_cast<int>(line.made.kind), "kind");
    QTEST(line.made.code, "code");
    QTEST(line.made.target, "part");
    QTEST(line.made.factor, "factor");
    // The tree is the node reader's, when the page reads the line.
    QCOMPARE(line.tree.tagName(), QStringLiteral("node"));
}

// --- Writing ---------------------------------------------------------------------------

void PageElementTest::writtenChildrenInPageOrder()
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    // The flag false makes this a "Problem" element, and the empty topic leaves no type attribute
    // on it.
    QDomElement page = PageElement::Append(document, root, false, QString(), QStringLiteral("S"));
    PageElement::WriteSolved(document, page, QStringLiteral("x"));
    PageElement::WriteVisibility(document, page, 2);
    PageParameters parameters;
    // The fields are set in another order than they are written in, which shows that the order in
    // the file is the writer's own.
    parameters.angle = 1;
    parameters.reals = 0;
    parameters.equations = 3;
    parameters.notation = 1;
    parameters.quadratic = 0;
    PageElement::WriteParameters(document, page, parameters);
    // An indent of -1 puts the document on one line without added white space. Both parameters set
    // to 0 appear in it: what counts is whether a value is set, not whether it is zero.
    QCOMPARE(document.toString(-1),
             QStringLiteral("<workspace><Problem><name>S</name><solved>x</solved>"
                            "<visibility>2</visibility><parameters><reals>0</reals>"
                            "<equations>3</equations><quadratic>0</quadratic>"
                            "<notation>1</notation><angle>1</angle></parameters>"
                            "</Problem></workspace>"));

    // The second page goes under the same root, after the first page has been compared, so it does
    // not disturb the expected text above.
    QDomElement wizard =
        PageElement::Append(document, root, true, QStringLiteral("Circle"), QString());
    QCOMPARE(wizard.tagName(), QStringLiteral("wizard"));
    QCOMPARE(wizard.attribute(QStringLiteral("type")), QStringLiteral("Circle"));
    // The name is written even when it is empty.
    QCOMPARE(wizard.firstChildElement().tagName(), QStringLiteral("name"));
}

void PageElementTest::solvedWithoutTextHasNoText()
{
    QDomDocument document;
    QDomElement page = document.createElement(QStringLiteral("Problem"));
    PageElement::WriteSolved(document, page, QString());
    // This converts to a string that is empty but not null, unlike QString(). The null string
    // writes a bare element, while the empty one gives the element a text node of length zero,
    // hence 0 children in the first and 1 in the last.
    PageElement::WriteSolved(document, page, QLatin1String(""));
    QCOMPARE(page.firstChildElement().childNodes().size(), 0);
    QCOMPARE(page.lastChildElement().childNodes().size(), 1);
}

void PageElementTest::savedLineComesBack()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    PageSavedLine saved;
    saved.tree = TreeText::Read(QString::fromLatin1(kSum), &line);
    saved.count = 3;
    saved.commands = QStringLiteral("ssS");
    QDomDocument document;
    QDomElement page = document.createElement(QStringLiteral("Problem"));
    // A single call writes the node element and, behind it, its count, which is why one saved line
    // is read back as two items.
    PageElement::WriteLine(document, page, saved);
    // The element holds the tree as XML by now, so the nodes can go before the reading starts.
    // saved.tree is not used after this.
    Node_Object::DeleteSubtree(saved.tree);

    const PageContents read = PageElement::Read(page);
    QCOMPARE(Kinds(read), QStringLiteral("LC"));
    // The tree goes through both directions, from text to nodes to XML and back, and must come out
    // the same.
    QCOMPARE(TreeOf(read.items.at(0).line.tree), QString::fromLatin1(kSum));
    QCOMPARE(read.items.at(0).line.transformed, false);
    QCOMPARE(read.items.at(1).count.steps, 3);
    QCOMPARE(read.items.at(1).count.commands, QStringLiteral("ssS"));
}

void PageElementTest::transformationComesBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("part");
    QTest::addColumn<int>("factor");
    // A transformed line whose making is unknown: no code, part or factor goes with it.
    QTest::newRow("not known") << 0 << QList<int>() << 0;
    QTest::newRow("manipulation of the whole line") << 1 << QList<int>() << 0;
    QTest::newRow("manipulation of a part") << 1 << QList<int>{1, 0} << 0;
    // The negative factor checks that the sign survives the attribute text.
    QTest::newRow("scaling") << 1 << QList<int>() << -2;
    QTest::newRow("conversion") << 2 << QList<int>{0} << 0;
}

void PageElementTest::transformationComesBack()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, part);
    QFETCH(int, factor);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    PageSavedLine saved;
    saved.tree = TreeText::Read(QString::fromLatin1(kSum), &line);
    saved.transformed = true;
    saved.made.kind = static_cast<TransformationSearch::Kind>(kind);
    // For kind 0 the other fields keep their defaults, so the comparisons below also show that the
    // reader invents nothing for an unknown making.
    if (kind != 0) {
        saved.made.code = 7;
        saved.made.target = part;
        saved.made.factor = factor;
    }
    QDomDocument document;
    QDomElement page = document.createElement(QStringLiteral("Problem"));
    PageElement::WriteLine(document, page, saved);
    Node_Object::DeleteSubtree(saved.tree);

    // Item 0 is the line; the count written behind it does not matter here.
    const PageLine read = PageElement::Read(page).items.at(0).line;
    QCOMPARE(read.transformed, true);
    QCOMPARE(read.made.kind, saved.made.kind);
    QCOMPARE(read.made.code, saved.made.code);
    QCOMPARE(read.made.target, saved.made.target);
    QCOMPARE(read.made.factor, saved.made.factor);
}

void PageElementTest::problemSavesItsTypedAndTransformedLines()
{
    // 2+3 typed, two generated lines (the first hidden), a transformed line
    // and one generated line after it, and a line the user typed last.
    Data problem(nullptr);
    // This line is not marked as typed and still gets a node of its own, being the first of the
    // problem.
    Line(problem, QString::fromLatin1(kSum));
    Line(problem, QStringLiteral("+Value 5"), false)->origin.command =
        LineOrigin::Command::Simplify;
    Tree_Object *made = Line(problem, QStringLiteral("+Value 5"));
    made->origin.command = LineOrigin::Command::Simplify;
    // The mark says that the simplify command finished on this line. The letter written for the
    // step depends on it.
    made->origin.endsStep = true;
    Tree_Object *transformed = Line(problem, QStringLiteral("+Multiply(+Value 1, +Value 5)"));
    transformed->transformed = true;
    transformed->origin.command = LineOrigin::Command::Manipulation;
    // The origin holds how the transformed line was made. Its command and code must turn up as the
    // kind and code of the line read back.
    transformed->origin.code = 10;
    // No endsStep here, unlike on the simplified line before the transformed one, so where this
    // step ended is not known.
    Line(problem, QStringLiteral("+Value 5"))->origin.command = LineOrigin::Command::Simplify;
    Line(problem, QStringLiteral("+Value 6"))->typed = true;

    QDomDocument document;
    QDomElement page = document.createElement(QStringLiteral("Problem"));
    ProblemXml::WriteLines(problem, document, page);
    const PageContents read = PageElement::Read(page);
    // Six lines of the problem become three pairs. The two generated lines after the sum and the
    // one after the transformed line are not saved as nodes, only as the counts that follow.
    QCOMPARE(Kinds(read), QStringLiteral("LCLCLC"));
    // The first line shows, the hidden one is no step of its own.
    QCOMPARE(read.items.at(1).count.steps, 1);
    QCOMPARE(read.items.at(1).count.commands, QStringLiteral("s"));
    QCOMPARE(read.items.at(2).line.transformed, true);
    QCOMPARE(read.items.at(2).line.made.kind, TransformationSearch::Kind::Manipulation);
    QCOMPARE(read.items.at(2).line.made.code, 10);
    QCOMPARE(TreeOf(read.items.at(2).line.tree), QStringLiteral("+Multiply(+Value 1, +Value 5)"));
    // The generated line is still counted as a step, even though no command can be named for it.
    QCOMPARE(read.items.at(3).count.steps, 1);
    // A line of no known end leaves the commands to the reader's choice.
    QCOMPARE(read.items.at(3).count.commands, QString());
    QCOMPARE(read.items.at(4).line.transformed, false);
    // Nothing follows the line typed last, and its count of 0 is written all the same, so each
    // saved line keeps its pair.
    QCOMPARE(read.items.at(5).count.steps, 0);
}

// This runs with a QCoreApplication, without widgets or a display, so what is tested here must not
// come to need either.
QTEST_GUILESS_MAIN(PageElementTest)
#include "tst_pageelement.moc"
