// A problem of a problem set outside its page: the record, its emptiness, its copies and its
// "EProblem" element.
#include "document/exam/ExamProblem.h"
#include "document/exam/ExamProblemXml.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/StepHarness.h"

#include <QDomDocument>
#include <QtTest>

namespace {

// x+2=5 with the answers x = 3, x = 4, x = 7.
ExamProblem Sample()
{
    ExamProblem record;
    record.name = QStringLiteral("Linear");
    record.description = QStringLiteral("Solve for x.");
    record.question = AnswerLines::Parsed(QStringLiteral("x+2=5"));
    record.AppendAnswer(AnswerLines::Parsed(QStringLiteral("x=3")), false, false, false, true,
                        false, true);
    record.AppendAnswer(AnswerLines::Parsed(QStringLiteral("x=4")), true, true, true, false, true,
                        false);
    record.AppendAnswer(AnswerLines::Parsed(QStringLiteral("x=7")), false, false, false, false,
                        false, true);
    record.correct = 0;
    record.answered = 2;
    return record;
}

QDomElement Written(const ExamProblem &record, QDomDocument &document)
{
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    ExamProblemXml::WriteExamProblem(record, document, root);
    return root.firstChildElement(QStringLiteral("EProblem"));
}

QStringList Texts(const std::vector<Node_Object *> &trees)
{
    QStringList texts;
    for (const Node_Object *tree : trees)
        texts << AnswerText::Write(tree);
    return texts;
}

QList<bool> Flags(const std::vector<bool> &flags)
{
    return QList<bool>(flags.begin(), flags.end());
}

} // namespace

class ExamProblemTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void roundTripKeepsEverything();
    void childrenInWriterOrder();
    void noAnswersWritesOneNode();
    void chosenCorrectAnswerCarriesBothMarks();
    void attributesHoldOnlyWhenOne_data();
    void attributesHoldOnlyWhenOne();
    void graphAnswersComeLast();
    void unreadableAnswerKeepsWhatCameBefore();
    void emptiness_data();
    void emptiness();
    void copyOutlivesItsSource();
};

void ExamProblemTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void ExamProblemTest::roundTripKeepsEverything()
{
    const ExamProblem record = Sample();
    QDomDocument document;
    const QDomElement element = Written(record, document);
    ExamProblem read;
    QString error;
    QVERIFY(ExamProblemXml::ReadExamProblem(read, element, error));
    QCOMPARE(read.name, record.name);
    QCOMPARE(read.description, record.description);
    QCOMPARE(AnswerText::Write(read.question), QStringLiteral("x + 2 = 5"));
    QCOMPARE(Texts(read.answers), (QStringList{"x = 3", "x = 4", "x = 7"}));
    QCOMPARE(read.correct, 0);
    QCOMPARE(read.answered, 2);
    QCOMPARE(Flags(read.graphPicture), (QList<bool>{false, true, false}));
    QCOMPARE(Flags(read.graphChecked), (QList<bool>{false, true, false}));
    QCOMPARE(Flags(read.keepValueChecked), (QList<bool>{false, true, false}));
    QCOMPARE(Flags(read.numberLine), (QList<bool>{true, false, false}));
    QCOMPARE(Flags(read.numberLineChanged), (QList<bool>{false, true, false}));
    QCOMPARE(Flags(read.answerVisible), (QList<bool>{true, false, true}));
    for (const Node_Object *answer : read.answers)
        QCOMPARE(answer->owner, nullptr);
}

void ExamProblemTest::childrenInWriterOrder()
{
    QDomDocument document;
    const QDomElement element = Written(Sample(), document);
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    QCOMPARE(tags, (QStringList{"name", "description", "node", "node", "node", "node"}));
    const QDomElement second = element.firstChildElement(QStringLiteral("node"))
                                   .nextSiblingElement(QStringLiteral("node"))
                                   .nextSiblingElement(QStringLiteral("node"));
    QCOMPARE(second.attribute(QStringLiteral("graph")), QStringLiteral("0"));
    QCOMPARE(second.attribute(QStringLiteral("keepValueChecked")), QStringLiteral("1"));
    QVERIFY(!second.hasAttribute(QStringLiteral("numberLine")));
    QVERIFY(!second.hasAttribute(QStringLiteral("correct")));
}

void ExamProblemTest::noAnswersWritesOneNode()
{
    ExamProblem record;
    record.question = AnswerLines::Parsed(QStringLiteral("x+2=5"));
    QDomDocument document;
    const QDomElement element = Written(record, document);
    QCOMPARE(element.elementsByTagName(QStringLiteral("name")).size(), 1);
    QCOMPARE(element.firstChildElement(QStringLiteral("name")).text(), QString());
    int nodes = 0;
    for (QDomElement child = element.firstChildElement(QStringLiteral("node")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("node")))
        ++nodes;
    QCOMPARE(nodes, 1);
    ExamProblem read;
    QString error;
    QVERIFY(ExamProblemXml::ReadExamProblem(read, element, error));
    QVERIFY(read.answers.empty());
    QCOMPARE(read.correct, -1);
    QCOMPARE(read.answered, -1);
}

void ExamProblemTest::chosenCorrectAnswerCarriesBothMarks()
{
    ExamProblem record = Sample();
    record.answered = 0;
    QDomDocument document;
    const QDomElement element = Written(record, document);
    const QDomElement first = element.firstChildElement(QStringLiteral("node"))
                                  .nextSiblingElement(QStringLiteral("node"));
    QCOMPARE(first.attribute(QStringLiteral("correct")), QStringLiteral("1"));
    QCOMPARE(first.attribute(QStringLiteral("answered")), QStringLiteral("1"));
    ExamProblem read;
    QString error;
    QVERIFY(ExamProblemXml::ReadExamProblem(read, element, error));
    QCOMPARE(read.correct, 0);
    QCOMPARE(read.answered, 0);
}

void ExamProblemTest::attributesHoldOnlyWhenOne_data()
{
    // clang-format off
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("numberLine");
    QTest::addColumn<int>("answers");

    QTest::newRow("numberLine 1") << "numberLine"
                                  << "1" << true << 1;
    QTest::newRow("numberLine true is unset") << "numberLine"
                                              << "true" << false << 1;
    QTest::newRow("graph true is an answer") << "graph"
                                             << "true" << false << 1;
    QTest::newRow("graph 1 is a graph answer") << "graph"
                                               << "1" << false << 0;
    // clang-format on
}

void ExamProblemTest::attributesHoldOnlyWhenOne()
{
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    ExamProblem record;
    record.question = AnswerLines::Parsed(QStringLiteral("x+2=5"));
    record.AppendAnswer(AnswerLines::Parsed(QStringLiteral("x=3")), false, false, false, false,
                        false, false);
    QDomDocument document;
    const QDomElement element = Written(record, document);
    QDomElement answer = element.firstChildElement(QStringLiteral("node"))
                             .nextSiblingElement(QStringLiteral("node"));
    answer.removeAttribute(QStringLiteral("graph"));
    answer.setAttribute(attribute, value);
    ExamProblem read;
    QString error;
    QVERIFY(ExamProblemXml::ReadExamProblem(read, element, error));
    QFETCH(int, answers);
    QCOMPARE(int(read.answers.size()), answers);
    QCOMPARE(int(read.numberLine.size()), int(read.answers.size()));
    QCOMPARE(int(read.answerVisible.size()), int(read.answers.size()));
    if (!read.answers.empty()) {
        QFETCH(bool, numberLine);
        QCOMPARE(bool(read.numberLine[0]), numberLine);
        QVERIFY(!read.graphPicture[0] && !read.graphChecked[0] && !read.keepValueChecked[0]);
        QVERIFY(!read.numberLineChanged[0] && !read.answerVisible[0]);
    }
}

void ExamProblemTest::graphAnswersComeLast()
{
    ExamProblem record = Sample();
    record.graphAnswers.push_back(AnswerLines::Parsed(QStringLiteral("y=2x")));
    QDomDocument document;
    const QDomElement element = Written(record, document);
    ExamProblem read;
    QString error;
    QVERIFY(ExamProblemXml::ReadExamProblem(read, element, error));
    QCOMPARE(Texts(read.answers), (QStringList{"x = 3", "x = 4", "x = 7"}));
    QCOMPARE(Texts(read.graphAnswers), QStringList{"y = 2x"});
    QCOMPARE(read.correct, 0);
}

void ExamProblemTest::unreadableAnswerKeepsWhatCameBefore()
{
    QDomDocument document;
    const QDomElement element = Written(Sample(), document);
    QDomElement third = element.firstChildElement(QStringLiteral("node"))
                            .nextSiblingElement(QStringLiteral("node"))
                            .nextSiblingElement(QStringLiteral("node"));
    QDomElement type = third.firstChildElement(QStringLiteral("type"));
    type.replaceChild(document.createTextNode(QStringLiteral("Bogus")), type.firstChild());
    ExamProblem read;
    QString error;
    QVERIFY(!ExamProblemXml::ReadExamProblem(read, element, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(AnswerText::Write(read.question), QStringLiteral("x + 2 = 5"));
    QCOMPARE(Texts(read.answers), QStringList{"x = 3"});
}

void ExamProblemTest::emptiness_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("empty");

    QTest::newRow("nothing") << ""
                             << ""
                             << "" << true;
    QTest::newRow("a name") << "Linear"
                            << ""
                            << "" << false;
    QTest::newRow("a question") << ""
                                << "x+2=5"
                                << "" << false;
    QTest::newRow("an answer") << ""
                               << ""
                               << "x=3" << false;
    // clang-format on
}

void ExamProblemTest::emptiness()
{
    QFETCH(QString, question);
    QFETCH(QString, answer);
    ExamProblem record;
    QFETCH(QString, name);
    record.name = name;
    // An empty line's root is an undefined node without children.
    Tree_Object blank(0, 0, nullptr, nullptr, nullptr);
    record.question =
        question.isEmpty() ? blank.root->CloneSubtree() : AnswerLines::Parsed(question);
    record.AppendAnswer(answer.isEmpty() ? blank.root->CloneSubtree() : AnswerLines::Parsed(answer),
                        false, false, false, false, false, false);
    record.AppendAnswer(nullptr, false, false, false, false, false, false);
    QFETCH(bool, empty);
    QCOMPARE(record.IsEmpty(), empty);
}

void ExamProblemTest::copyOutlivesItsSource()
{
    auto source = std::make_unique<ExamProblem>(Sample());
    ExamProblem copy(*source);
    QVERIFY(copy.question != source->question);
    source.reset();
    QCOMPARE(AnswerText::Write(copy.question), QStringLiteral("x + 2 = 5"));
    QCOMPARE(Texts(copy.answers), (QStringList{"x = 3", "x = 4", "x = 7"}));
    ExamProblem assigned;
    assigned = copy;
    copy.Clear();
    QCOMPARE(Texts(assigned.answers), (QStringList{"x = 3", "x = 4", "x = 7"}));
    QCOMPARE(assigned.answered, 2);
}

QTEST_MAIN(ExamProblemTest)
#include "tst_examproblem.moc"
