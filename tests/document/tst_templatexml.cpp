// The "ProblemTemplate" element: writer order, round trip, damaged range texts and nodes, children
// in any order.
#include "document/template/ProblemTemplate.h"
#include "document/template/ProblemTemplateXml.h"
#include "document/template/RangeText.h"
#include "expr/Node_Object.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/TreeText.h"

#include <QDomDocument>
#include <QtTest>

namespace {

// "Linear" a·x + b = 0 with a 1:9 excluding b, b -5:-1,1:5.
void Sample(ProblemTemplate &record)
{
    // All four written parts get content, and the two variables differ on purpose: one has an
    // exclusion and a single range, the other two ranges and no exclusion.
    record.name = QStringLiteral("Linear");
    record.description = QStringLiteral("Solve for x.");
    record.SetExpression(AnswerLines::Parsed(QStringLiteral("a*x+b=0")));
    record.variables.push_back({QStringLiteral("a"), {{1, 9}}, QStringLiteral("b")});
    // The two ranges leave out 0, and their text "-5:-1,1:5" tests negative bounds as well as the
    // comma.
    record.variables.push_back({QStringLiteral("b"), {{-5, -1}, {1, 5}}, QString()});
}

// The document comes from the caller, so it outlives the returned element. It must be empty,
// because the root added here becomes its single document element.
QDomElement Written(const ProblemTemplate &record, QDomDocument &document)
{
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    ProblemTemplateXml::WriteProblemTemplate(record, document, root);
    // A QDomElement is a handle to shared data, so a test that changes the returned element
    // changes the document itself.
    return root.firstChildElement(QStringLiteral("ProblemTemplate"));
}

QDomElement FromText(QDomDocument &document, const QString &text)
{
    // Malformed XML is a mistake in the fixture and ends the run, which keeps it apart from a
    // failure of the reader under test.
    if (!document.setContent(text))
        qFatal("fixture is not well-formed XML");
    return document.documentElement();
}

// Lists the direct child elements in document order; text nodes and deeper levels are passed over.
QStringList ChildTags(const QDomElement &element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

} // namespace

// The tests either write a record and inspect or reread the element, or read a hand-written
// element that the writer would not produce, such as one with damaged or missing parts.
class TemplateXmlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writerPutsEveryChildInItsOrder();
    void emptyTemplateStillWritesEveryChild();
    void roundTripKeepsEverything();
    void rangeElementsReadWhatTheyCan_data();
    void rangeElementsReadWhatTheyCan();
    void unreadRangeTextIsKeptAndWrittenBack();
    void childrenMayComeInAnyOrder();
    void unreadableNodeFailsWithTheReadersMessage();
    void elementWithoutNodeHasNoExpression();
};

void TemplateXmlTest::initTestCase()
{
    // Runs once before the tests, ahead of the first expression that is parsed or read.
    AnswerLines::EnableAllTypes();
}

void TemplateXmlTest::writerPutsEveryChildInItsOrder()
{
    ProblemTemplate record;
    Sample(record);
    QDomDocument document;
    const QDomElement element = Written(record, document);
    // The list is compared as a whole, so a missing, extra or moved child fails the test.
    QCOMPARE(ChildTags(element), (QStringList{"name", "description", "node", "ranges"}));
    const QDomElement node = element.firstChildElement(QStringLiteral("node"));
    // The expression's node is written without a count child and without a transformed attribute.
    QVERIFY(node.firstChildElement(QStringLiteral("count")).isNull());
    QVERIFY(!node.hasAttribute(QStringLiteral("transformed")));
    // The range elements follow the order of the variables, so the first is a and its next sibling
    // is b.
    const QDomElement first =
        element.firstChildElement(QStringLiteral("ranges")).firstChildElement();
    QCOMPARE(first.tagName(), QStringLiteral("range"));
    QCOMPARE(first.attribute(QStringLiteral("var")), QStringLiteral("a"));
    QCOMPARE(first.attribute(QStringLiteral("r")), QStringLiteral("1:9"));
    QCOMPARE(first.attribute(QStringLiteral("exclude")), QStringLiteral("b"));
    const QDomElement second = first.nextSiblingElement();
    QCOMPARE(second.attribute(QStringLiteral("r")), QStringLiteral("-5:-1,1:5"));
    // b excludes nothing, yet the attribute has to be present. attribute() gives an empty string
    // for a missing attribute too, so only hasAttribute() can tell the two apart.
    QVERIFY(second.hasAttribute(QStringLiteral("exclude")));
}

void TemplateXmlTest::emptyTemplateStillWritesEveryChild()
{
    ProblemTemplate record;
    // Only the expression is set; the name, the description and the variables keep their empty
    // defaults.
    record.SetExpression(AnswerLines::Parsed(QStringLiteral("x+1")));
    QDomDocument document;
    const QDomElement element = Written(record, document);
    QCOMPARE(ChildTags(element), (QStringList{"name", "description", "node", "ranges"}));
    // The ranges element is there even without variables, but has no range inside.
    QVERIFY(element.firstChildElement(QStringLiteral("ranges")).firstChildElement().isNull());
}

void TemplateXmlTest::roundTripKeepsEverything()
{
    ProblemTemplate record;
    Sample(record);
    QDomDocument document;
    const QDomElement element = Written(record, document);
    // Reading goes into a fresh record, so nothing from the written one can hide a value that was
    // lost.
    ProblemTemplate read;
    QString error;
    QVERIFY(ProblemTemplateXml::ReadProblemTemplate(read, element, error));
    QCOMPARE(read.name, record.name);
    QCOMPARE(read.description, record.description);
    // The two records have separate trees, so they are compared by their written form and not by
    // pointer.
    QCOMPARE(TreeText::Write(read.expression), TreeText::Write(record.expression));
    // The tree that was read belongs to no line and has no parent, so the template can hold it as
    // a root of its own.
    QVERIFY(TreeText::OwnedBy(read.expression, nullptr));
    QCOMPARE(read.expression->parent, nullptr);
    // The count is checked before the loop because QCOMPARE leaves the test on failure; otherwise
    // the index could run past the variables of the record.
    QCOMPARE(int(read.variables.size()), 2);
    for (size_t i = 0; i < read.variables.size(); ++i) {
        QCOMPARE(read.variables[i].variable, record.variables[i].variable);
        QCOMPARE(RangeListText(read.variables[i].ranges),
                 RangeListText(record.variables[i].ranges));
        QCOMPARE(read.variables[i].exclude, record.variables[i].exclude);
    }
}

// Each expected entry joins the variable, its ranges and its exclude text with bars, so "a|2|" is
// variable a with the value 2 and no exclusion.
void TemplateXmlTest::rangeElementsReadWhatTheyCan_data()
{
    // clang-format off
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QStringList>("variables"); // variable|ranges|exclude

    // Reading stops at the x, keeps the finished range 1:5 and still takes over the exclude
    // attribute.
    QTest::newRow("damaged range text keeps its start")
        << "<range var='a' r='1:5,x' exclude='b'/>" << QStringList{"a|1:5|b"};
    // A range element without attributes is not dropped; it gives a variable with all three parts
    // empty.
    QTest::newRow("range without attributes")
        << "<range/>" << QStringList{"||"};
    // Elements with another tag are ignored, even one that carries an r attribute.
    QTest::newRow("other children are skipped")
        << "<note/><range var='a' r='2'/><junk r='9'/>" << QStringList{"a|2|"};
    QTest::newRow("high bound first is kept as written")
        << "<range var='a' r='5:1'/>" << QStringList{"a|5:1|"};
    // clang-format on
}

void TemplateXmlTest::rangeElementsReadWhatTheyCan()
{
    QFETCH(QString, ranges);
    QFETCH(QStringList, variables);

    QDomDocument document;
    // The element has no name, description or node, which shows that these may be missing too.
    const QDomElement element = FromText(
        document,
        QStringLiteral("<ProblemTemplate><ranges>%1</ranges></ProblemTemplate>").arg(ranges));
    ProblemTemplate read;
    QString error;
    // Damaged range text does not make the reading fail; the call returns true for every row.
    QVERIFY(ProblemTemplateXml::ReadProblemTemplate(read, element, error));
    QStringList seen;
    for (const VariableRange &variable : read.variables)
        seen << variable.variable + QLatin1Char('|') + RangeListText(variable.ranges) +
                    QLatin1Char('|') + variable.exclude;
    QCOMPARE(seen, variables);
}

// A range text that did not read was kept only by its readable start, and
// written back as that start.
void TemplateXmlTest::unreadRangeTextIsKeptAndWrittenBack()
{
    QDomDocument document;
    const QDomElement element = FromText(
        document, QStringLiteral("<ProblemTemplate><ranges><range var='a' r='1:5,x'/><range "
                                 "var='b' r='3'/></ranges></ProblemTemplate>"));
    ProblemTemplate read;
    QString error;
    QVERIFY(ProblemTemplateXml::ReadProblemTemplate(read, element, error));
    QCOMPARE(int(read.variables.size()), 2);
    QCOMPARE(RangeListText(read.variables[0].ranges), QStringLiteral("1:5"));
    // The full text is kept beside the readable start. A variable with such a text makes
    // InstantiateTemplate refuse the template, so the shortened range is not used by mistake.
    QCOMPARE(read.variables[0].unreadText, QStringLiteral("1:5,x"));
    // A range that reads completely leaves the unread text empty, which is how the two cases are
    // told apart.
    QCOMPARE(read.variables[1].unreadText, QString());
    QDomDocument written;
    QDomElement root = written.createElement(QStringLiteral("workspace"));
    written.appendChild(root);
    ProblemTemplateXml::WriteProblemTemplate(read, written, root);
    const QDomElement range = root.firstChildElement()
                                  .firstChildElement(QStringLiteral("ranges"))
                                  .firstChildElement(QStringLiteral("range"));
    // The writer prefers the unread text to the ranges, so saving the template does not lose the
    // ",x" the user may still want to correct.
    QCOMPARE(range.attribute(QStringLiteral("r")), QStringLiteral("1:5,x"));
    // Without an unread text the attribute is built from the ranges.
    QCOMPARE(range.nextSiblingElement().attribute(QStringLiteral("r")), QStringLiteral("3"));
}

void TemplateXmlTest::childrenMayComeInAnyOrder()
{
    ProblemTemplate record;
    Sample(record);
    QDomDocument document;
    QDomElement element = Written(record, document);
    // The name moves behind the node, and a second ranges child adds its variable.
    element.appendChild(element.firstChildElement(QStringLiteral("name")));
    // This range has only a var attribute, which is enough to add a variable.
    QDomElement more = document.createElement(QStringLiteral("ranges"));
    QDomElement range = document.createElement(QStringLiteral("range"));
    range.setAttribute(QStringLiteral("var"), QStringLiteral("c"));
    more.appendChild(range);
    element.appendChild(more);
    ProblemTemplate read;
    QString error;
    QVERIFY(ProblemTemplateXml::ReadProblemTemplate(read, element, error));
    QCOMPARE(read.name, QStringLiteral("Linear"));
    QCOMPARE(AnswerText::Write(read.expression), QStringLiteral("a·x + b = 0"));
    // Variables from several ranges children are collected in document order: two from the first,
    // then c from the second.
    QCOMPARE(int(read.variables.size()), 3);
    QCOMPARE(read.variables[2].variable, QStringLiteral("c"));
}

void TemplateXmlTest::unreadableNodeFailsWithTheReadersMessage()
{
    ProblemTemplate record;
    Sample(record);
    QDomDocument document;
    QDomElement element = Written(record, document);
    // A second node must read too, although only the first is used.
    QDomElement second = element.firstChildElement(QStringLiteral("node")).cloneNode().toElement();
    QDomElement type = second.firstChildElement(QStringLiteral("type"));
    // Replaces the text inside the type element with a name that is no node type.
    type.replaceChild(document.createTextNode(QStringLiteral("Bogus")), type.firstChild());
    element.appendChild(second);
    ProblemTemplate read;
    QString error;
    QVERIFY(!ProblemTemplateXml::ReadProblemTemplate(read, element, error));
    QVERIFY(!error.isEmpty());
    // The name comes before the bad node and stays in the record after the failure. A caller must
    // go by the return value, since a failed read can leave the record partly filled.
    QCOMPARE(read.name, QStringLiteral("Linear"));
}

void TemplateXmlTest::elementWithoutNodeHasNoExpression()
{
    QDomDocument document;
    const QDomElement element = FromText(
        document, QStringLiteral("<ProblemTemplate><name>N</name><ranges/></ProblemTemplate>"));
    ProblemTemplate read;
    QString error;
    QVERIFY(ProblemTemplateXml::ReadProblemTemplate(read, element, error));
    // A missing node is not an error and leaves the expression null, the state in which
    // InstantiateTemplate gives no problem.
    QCOMPARE(read.expression, nullptr);
    QCOMPARE(read.name, QStringLiteral("N"));
}

// Creates main() for this test program; the moc output below needs the complete class and
// therefore comes last.
QTEST_MAIN(TemplateXmlTest)
#include "tst_templatexml.moc"
