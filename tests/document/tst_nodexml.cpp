// The node element of expression trees: written and read back, and what the reader refuses.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/NodeXml.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "support/FakePage.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// The document of a tree read from a tree text.
QString Written(const QString &text, Tree_Object *line)
{
    // The tree lives only as long as it takes to fill the document. It is deleted before the text
    // is returned, so whatever a test reads back comes from the XML alone.
    Node_Object *tree = TreeText::Read(text, line);
    QDomDocument document(QStringLiteral("QuelvarProblem"));
    document.appendChild(TreeToXml(tree, document));
    Node_Object::DeleteSubtree(tree);
    return document.toString(1);
}

// A "node" element of the type text with the given children.
QString Element(const QString &type, const QString &children = QString(),
                const QString &attributes = QString())
{
    // The attributes follow the tag name directly, so a caller has to begin them with a space.
    // Type and sign come before the children because the reader depends on that order. The three
    // texts go in with one arg() call, so a percent sign inside the children is not taken for a
    // placeholder.
    return QStringLiteral("<node%3><type>%1</type><sign>+</sign>%2</node>")
        .arg(type, children, attributes);
}

} // namespace

// The tests share one page and the global package switches. A test that changes a switch therefore
// has to put it back, and each deletes the trees it has read.
class NodeXmlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void treesComeBackAsWritten_data();
    void treesComeBackAsWritten();
    void hiddenRadicalIndexStaysHidden();
    void intervalKeepsBothBrackets_data();
    void intervalKeepsBothBrackets();
    void naturalLogarithmKeepsItsName();
    void pointKeepsItsComma_data();
    void pointKeepsItsComma();
    void decimalTypeCodeIsRead();
    void signAfterAChildNodeIsNotRead();
    void imaginaryUnitOnlyWithItsSwitch();
    void numbersOfEveryFormAreRead_data();
    void numbersOfEveryFormAreRead();
    void refusals_data();
    void refusals();
    void switchedOffRelationsAreRefusedWithTheirMessage();

private:
    // Reads a document's node element for the page's line; the error text
    // through error.
    Node_Object *Read(const QString &xml, QString &error);

    FakePage page;
};

void NodeXmlTest::initTestCase()
{
    // Runs once before all tests. Every node type from code 1 up is switched on except Log, which
    // stays off so that there is a known type for the reader to refuse.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = code != NodeType::Log;
    // These switches are set to false explicitly, because the tests on systems, double
    // inequalities and the imaginary unit start from the off state.
    PackageValues()[QStringLiteral("type/system")] = false;
    PackageValues()[QStringLiteral("type/double-inequality")] = false;
    PackageValues()[QStringLiteral("type/Literal/Im")] = false;
}

Node_Object *NodeXmlTest::Read(const QString &xml, QString &error)
{
    QDomDocument document;
    // Malformed XML gives null with the error text left as it was. A test that expects a
    // particular refusal then fails on the empty text instead of passing on the null alone.
    if (!document.setContent(xml))
        return nullptr;
    return ReadNodeTreeXml(page.CurrentLine(), document.documentElement(), error);
}

void NodeXmlTest::treesComeBackAsWritten_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::newRow("sum and product") << "+Plus(+Multiply(+Value 2, -Literal x), +Value 3)";
    QTest::newRow("equation") << "+Equal(+Literal y, +Dive(+Value 1, +Literal x))";
    QTest::newRow("brackets of each kind")
        << "+Multiply(+Parenthesis(+Literal a), +Parenthesis/1(+Literal b), "
           "+Parenthesis/2(+Literal c))";
    QTest::newRow("absolute value") << "-Abs(+Plus(+Literal x, -Value 1))";
    QTest::newRow("power and radical")
        << "+Plus(+Power(+Literal x, +Value 2), +Root(+Value 3, +Literal x))";
    QTest::newRow("placeholder") << "+Dive(+Terminal, +Value 4)";
    QTest::newRow("inequality") << "+LessThan(+Literal x, +Value 5)";
    QTest::newRow("division sign of two brackets")
        << "+Divide(+Parenthesis(+Plus(+Literal x, -Value 1)), +Parenthesis(+Value 2))";
    // clang-format on
}

void NodeXmlTest::treesComeBackAsWritten()
{
    QFETCH(QString, tree);
    QString error;
    // The tree goes out as XML and comes back as new nodes. Equal tree text shows that types,
    // signs and order survived. The two checks after it cover what the text does not show: which
    // line the nodes belong to and how they are linked to each other.
    Node_Object *read = Read(Written(tree, page.CurrentLine()), error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(TreeText::Write(read), tree);
    QVERIFY(TreeText::OwnedBy(read, page.CurrentLine()));
    QCOMPARE(TreeText::LinkErrors(read), QString());
    Node_Object::DeleteSubtree(read);
}

void NodeXmlTest::hiddenRadicalIndexStaysHidden()
{
    QString error;
    Node_Object *read = Read(
        Written(QStringLiteral("+Root/hidden(+Value 2, +Literal x)"), page.CurrentLine()), error);
    QVERIFY(read);
    // The cast relies on the reader having made a Root_Object for this type.
    QVERIFY(!static_cast<Root_Object *>(read)->indexVisible);
    Node_Object::DeleteSubtree(read);
}

void NodeXmlTest::intervalKeepsBothBrackets_data()
{
    // clang-format off
    QTest::addColumn<char>("open");
    QTest::addColumn<char>("close");
    QTest::newRow("(a, b)") << '(' << ')';
    QTest::newRow("(a, b]") << '(' << ']';
    QTest::newRow("[a, b)") << '[' << ')';
    QTest::newRow("[a, b]") << '[' << ']';
    // clang-format on
}

void NodeXmlTest::intervalKeepsBothBrackets()
{
    QFETCH(char, open);
    QFETCH(char, close);
    const QString bounds = QStringLiteral("+Multiply(+Literal a, +Literal comma, +Literal b)");
    // The node is built by hand so that the two brackets can be chosen separately, as in (a, b].
    auto *interval = new Par_Object(open, close, page.CurrentLine());
    // The arguments are the new child, its parent and the sibling it goes after. A null sibling
    // makes it the first child.
    Node_Object::InsertChildAfter(TreeText::Read(bounds, page.CurrentLine()), interval, nullptr);
    QDomDocument document(QStringLiteral("QuelvarProblem"));
    document.appendChild(TreeToXml(interval, document));
    // Deleting the interval takes the bounds with it, since they now hang below it.
    Node_Object::DeleteSubtree(interval);

    QString error;
    Node_Object *read = Read(document.toString(1), error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->type, int(NodeType::Parenthesis));
    QCOMPARE(static_cast<Par_Object *>(read)->open, open);
    QCOMPARE(static_cast<Par_Object *>(read)->close, close);
    // The bounds are compared on their own, and the brackets through the two fields above, so a
    // lost bracket and a damaged content fail separately.
    QCOMPARE(TreeText::Write(read->firstChild), bounds);
    Node_Object::DeleteSubtree(read);
}

void NodeXmlTest::pointKeepsItsComma_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("(1, 1)") << "+Value 1"
                            << "+Value 1";
    QTest::newRow("(0.5, 3)") << "+Value 0.5"
                              << "+Value 3";
    QTest::newRow("(-1, 6)") << "-Value 1"
                             << "+Value 6";
}

// A point's coordinates are joined by a comma the tree holds as a product:
// read back without it, (1, 1) was drawn with the product's dot.
void NodeXmlTest::pointKeepsItsComma()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    Tree_Object *line = page.CurrentLine();
    auto *point = new Par_Object('(', ')', line);
    // By type this node is a Multiply; only its text tells the comma from a product sign.
    auto *comma = new Symbol_Object(QStringLiteral(","), NodeType::Multiply, line);
    Node_Object::InsertChildAfter(comma, point, nullptr);
    Node_Object *first = TreeText::Read(x, line);
    Node_Object::InsertChildAfter(first, comma, nullptr);
    // The second coordinate goes after the first, so that (0.5, 3) keeps its order.
    Node_Object::InsertChildAfter(TreeText::Read(y, line), comma, first);
    QDomDocument document(QStringLiteral("QuelvarProblem"));
    document.appendChild(TreeToXml(point, document));
    Node_Object::DeleteSubtree(point);

    QString error;
    Node_Object *read = Read(document.toString(1), error);
    QVERIFY2(read, qPrintable(error));
    // The tree text shows a plain Multiply here, with or without the comma, so the symbol's own
    // text has to be checked next.
    QCOMPARE(TreeText::Write(read), QStringLiteral("+Parenthesis(+Multiply(%1, %2))").arg(x, y));
    QCOMPARE(static_cast<Symbol_Object *>(read->firstChild)->text, QStringLiteral(","));
    // Copied as MathML it reads as a point too, not as a product.
    QVERIFY2(read->ToMathML().contains(QStringLiteral("<mo>,</mo>")), qPrintable(read->ToMathML()));
    Node_Object::DeleteSubtree(read);

    // A product keeps its dot.
    Node_Object *product =
        Read(Written(QStringLiteral("+Multiply(+Value 2, +Literal x)"), line), error);
    QVERIFY2(product, qPrintable(error));
    // The counterpart of the point: a reader that gave every Multiply a comma would pass the
    // checks above and fail here.
    QCOMPARE(static_cast<Symbol_Object *>(product)->text, QStringLiteral("*"));
    Node_Object::DeleteSubtree(product);
}

void NodeXmlTest::naturalLogarithmKeepsItsName()
{
    // Log is switched off in this package, so the element is only written.
    Node_Object *tree = TreeText::Read(
        QStringLiteral("+Log ln(+Parenthesis(+Literal x), +Terminal)"), page.CurrentLine());
    QDomDocument document;
    const QDomElement element = TreeToXml(tree, document);
    // The name is kept in the string attribute of the node element.
    QCOMPARE(element.attribute(QStringLiteral("string")), QStringLiteral("ln"));
    Node_Object::DeleteSubtree(tree);
}

void NodeXmlTest::decimalTypeCodeIsRead()
{
    QString error;
    // The outer type is a number instead of a name. Code 7 comes back as a Multiply, with its
    // children in the order written.
    Node_Object *read = Read(
        Element(QStringLiteral("7"),
                Element(QStringLiteral("Value"), QString(), QStringLiteral(" string=\"2\"")) +
                    Element(QStringLiteral("Literal"), QString(), QStringLiteral(" string=\"x\""))),
        error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(TreeText::Write(read), QStringLiteral("+Multiply(+Value 2, +Literal x)"));
    Node_Object::DeleteSubtree(read);
}

void NodeXmlTest::signAfterAChildNodeIsNotRead()
{
    QString error;
    // Written out by hand because Element() puts the sign directly after the type. Here the minus
    // follows a child node, where the reader passes over it without an error, so the outer node
    // keeps the plus it has when no sign is given.
    Node_Object *read =
        Read(QStringLiteral("<node><type>Parenthesis</type><node><type>Literal</type>"
                            "<sign>+</sign></node><sign>-</sign></node>"),
             error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->sign, '+');
    Node_Object::DeleteSubtree(read);
}

void NodeXmlTest::imaginaryUnitOnlyWithItsSwitch()
{
    QString error;
    // With the switch off, Im is a literal like any other and keeps its text. With it on, the same
    // element is read as the imaginary unit i.
    Node_Object *read = Read(
        Element(QStringLiteral("Literal"), QString(), QStringLiteral(" string=\"Im\"")), error);
    QVERIFY(read);
    QCOMPARE(static_cast<Literal_Object *>(read)->Text(), QStringLiteral("Im"));
    Node_Object::DeleteSubtree(read);
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
    read = Read(Element(QStringLiteral("Literal"), QString(), QStringLiteral(" string=\"Im\"")),
                error);
    // The switch goes back before the result is checked. A failing QVERIFY leaves the function at
    // once and would otherwise leave it on for the tests that follow.
    PackageValues()[QStringLiteral("type/Literal/Im")] = false;
    QVERIFY(read);
    QCOMPARE(static_cast<Literal_Object *>(read)->Text(), QStringLiteral("i"));
    Node_Object::DeleteSubtree(read);
}

void NodeXmlTest::numbersOfEveryFormAreRead_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << "12";
    QTest::newRow("decimal") << "2.5";
    QTest::newRow("small decimal") << "0.05";
    QTest::newRow("exponent") << "1e+20";
    QTest::newRow("negative exponent") << "1.5e-07";
    QTest::newRow("point last, as typed") << "3.";
    // Infinity is accepted as its own character only; the letters inf are among the refusals
    // below.
    QTest::newRow("infinity") << QString(QChar(0x221E));
    // An empty answer of an exam problem.
    QTest::newRow("none yet") << "";
    // clang-format on
}

void NodeXmlTest::numbersOfEveryFormAreRead()
{
    QFETCH(QString, text);
    QString error;
    Node_Object *read = Read(
        Element(QStringLiteral("Value"), QString(), QStringLiteral(" string=\"%1\"").arg(text)),
        error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->type, int(NodeType::Value));
    // The text comes back exactly as written, not reformatted from a numeric value: "3." keeps its
    // point and "1e+20" its exponent form.
    QCOMPARE(read->String(), text);
    Node_Object::DeleteSubtree(read);
}

void NodeXmlTest::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("error");
    const QString value =
        Element(QStringLiteral("Value"), QString(), QStringLiteral(" string=\"1\""));
    // Log is a real type that is switched off, while Sum in the next row is no type at all. Both
    // get the same kind of message.
    QTest::newRow("switched-off type")
        << Element(QStringLiteral("Log"), value + value) << QStringLiteral("Unknown type 'Log'");
    QTest::newRow("type without a name")
        << Element(QStringLiteral("Sum")) << QStringLiteral("Unknown type 'Sum'");
    // The message names the type the code stands for, Log, and not the 12 that the element holds.
    QTest::newRow("decimal code of a switched-off type")
        << Element(QStringLiteral("12")) << QStringLiteral("Unknown type 'Log'");
    // Read as 0 it made another problem than the file holds.
    const auto number = [](const QString &text) {
        // Only the number's text differs between the rows that use this, so each refusal comes
        // from that text.
        return Element(QStringLiteral("Value"), QString(),
                       QStringLiteral(" string=\"%1\"").arg(text));
    };
    QTest::newRow("number that is no number")
        << number("2x#") << QStringLiteral("Unreadable number '2x#'");
    QTest::newRow("letter for a number") << number("x") << QStringLiteral("Unreadable number 'x'");
    QTest::newRow("digits and letters") << number("12abc") << QStringLiteral("Unreadable number '12abc'");
    QTest::newRow("two points") << number("1.2.3") << QStringLiteral("Unreadable number '1.2.3'");
    QTest::newRow("decimal comma") << number("1,5") << QStringLiteral("Unreadable number '1,5'");
    QTest::newRow("not a number") << number("nan") << QStringLiteral("Unreadable number 'nan'");
    QTest::newRow("infinity in letters") << number("inf") << QStringLiteral("Unreadable number 'inf'");
    // The form is that of a valid number, but the value is beyond the range of a double, which
    // ends near 1.8e308.
    QTest::newRow("beyond every number") << number("1e999") << QStringLiteral("Unreadable number '1e999'");
    // The type has to be the first element in a node; a sign before it is refused.
    QTest::newRow("no type first")
        << QStringLiteral("<node><sign>+</sign><type>Value</type></node>")
        << QStringLiteral("Unexpected error");
    QTest::newRow("other tag") << QStringLiteral("<leaf><type>Value</type></leaf>")
                               << QStringLiteral("Unexpected error");
    QTest::newRow("fraction without parts")
        << Element(QStringLiteral("Dive")) << QStringLiteral("Unexpected error");
    // A Value takes its content from its attribute, so a child node below it is refused.
    QTest::newRow("leaf with a child")
        << Element(QStringLiteral("Value"), value) << QStringLiteral("Unexpected error");
    QTest::newRow("matrix row outside a matrix")
        << Element(QStringLiteral("MatrixRow"), value) << QStringLiteral("Unexpected error");
    // The element has no rows at all, so the refusal has to come from the size in the attributes.
    QTest::newRow("absurd matrix") << Element(QStringLiteral("Matrix"), QString(),
                                              QStringLiteral(" nrows=\"2000000000\" ncols=\"2\""))
                                   << QStringLiteral("The expression is too large.");
    QString deep = value;
    // Each round wraps the tree in one more Parenthesis. Five more than kMaxDepth puts the nesting
    // clearly past the limit, however the outermost levels are counted.
    for (int i = 0; i < NodeXml::kMaxDepth + 5; ++i)
        deep = Element(QStringLiteral("Parenthesis"), deep);
    QTest::newRow("deep nesting") << deep << QStringLiteral("The expression is too large.");
    QString wide;
    // There are kMaxNodes values side by side, and the Plus around them brings the total to one
    // more than the limit. The tree is only two levels deep, so the depth limit plays no part.
    for (int i = 0; i < NodeXml::kMaxNodes; ++i)
        wide += value;
    QTest::newRow("too many nodes")
        << Element(QStringLiteral("Plus"), wide) << QStringLiteral("The expression is too large.");
    // clang-format on
}

void NodeXmlTest::refusals()
{
    QFETCH(QString, xml);
    QFETCH(QString, error);
    QString said;
    Node_Object *read = Read(xml, said);
    // A refusal gives no partial tree: the result is null and the reason is in the error text.
    QVERIFY(!read);
    QCOMPARE(said, error);
}

// The read says why in its own result; the problem's step state, which
// carries what a pass reports, is not touched.
void NodeXmlTest::switchedOffRelationsAreRefusedWithTheirMessage()
{
    const QString x =
        Element(QStringLiteral("Literal"), QString(), QStringLiteral(" string=\"x\""));
    QString error;
    // Clears the pending message first, so that the -1 expected after each read means that the
    // read has left none.
    page.data->ClearMessage();
    // A Forest holding a single equation is already enough for the refusal while systems are
    // switched off.
    QVERIFY(
        !Read(Element(QStringLiteral("Forest"), Element(QStringLiteral("Equal"), x + x)), error));
    QCOMPARE(error, MessageText(kNoSystem));
    QCOMPARE(page.data->PendingMessage(), -1);
    // Emptied so that the second check cannot be met by the text left from the first read.
    error.clear();
    // A LessThan inside another, x < (x < x), is what the reader takes for a double inequality.
    // The relation type itself is switched on, so only the separate switch refuses it.
    const QString inner = Element(QStringLiteral("LessThan"), x + x);
    QVERIFY(!Read(Element(QStringLiteral("LessThan"), x + inner), error));
    QCOMPARE(error, MessageText(kNoDoubleInequality));
    QCOMPARE(page.data->PendingMessage(), -1);
}

QTEST_MAIN(NodeXmlTest)
#include "tst_nodexml.moc"
