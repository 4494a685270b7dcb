// Combining solved inequality lines: the intersection answer, the union answer and the reversed
// double inequality, with their steps.
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/StepContext.h"
#include "solve/CombinedAnswers.h"
#include "solve/StepPass.h"
#include "support/AnswerLines.h"
#include "support/TreeText.h"

#include <QtTest>

using AnswerLines::Canonical;

namespace {

// "x < 5" style lines for a system: the relation's type name and its bound.
QString Rel(const char *type, const char *bound)
{
    // Tree texts carry the sign in front of the type name and not in the number, so a leading
    // minus is moved: the bound -1 becomes -Value 1, and the bound 5 becomes +Value 5.
    const QString value = QString::fromLatin1(bound);
    const QString number = value.startsWith(QLatin1Char('-'))
                               ? QStringLiteral("-Value ") + value.mid(1)
                               : QStringLiteral("+Value ") + value;
    return QStringLiteral("+%1(+Literal x, %2)").arg(QLatin1String(type), number);
}

QString System(const QStringList &lines)
{
    // The lines become sibling children of one Forest node in the order given; bounds() relies on
    // that order when it picks relations by index.
    return QStringLiteral("+Forest(%1)").arg(lines.join(QStringLiteral(", ")));
}

// Expected where no x meets all lines at once. It is a product of three literals and not a
// relation, so it has no bound to read.
const QString kEmpty = QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Literal null)");
const QString kReals = QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Literal real)");

// A line of the system with one earlier step, so that clearing shows.
std::unique_ptr<Tree_Object> Line(const QString &text)
{
    auto line = AnswerLines::Line(text);
    // With one step present beforehand, a count of 1 after a change means that the old step went
    // and a new one was stored, while 2 means that the new one was appended. An unchanged line
    // also counts 1, so the count says something only together with the changed flag or the tree
    // text.
    line->explanations.push_back(std::make_unique<Explanation>(line->root));
    return line;
}

} // namespace

// Apart from initTestCase and bounds, the slots come in pairs: the _data slot fills a table and Qt
// Test calls its partner once per row. The partner builds a fresh problem, context and line, calls
// one solver function on the line's root, and then checks the tree, its links and the recorded
// steps together. Only what initTestCase sets up carries over between rows.
class CombinedAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void bounds();

    void intervalAnswer_data();
    void intervalAnswer();

    void setAnswer_data();
    void setAnswer();

    void reverseDoubleInequality_data();
    void reverseDoubleInequality();
};

void CombinedAnswersTest::initTestCase()
{
    // Qt Test runs this slot once before the other tests, so both settings hold for each row.
    // Neither is put back afterwards.
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("settings/inequality")] = true;
}

void CombinedAnswersTest::bounds()
{
    // Indices 0 to 3 hold the bounds 3, 3, 7 and -1. The smallest is therefore -1 at index 3 and
    // the largest 7 at index 2, both from strict relations.
    auto line = Line(System({Rel("LessThan", "3"), Rel("LessThanOrEqual", "3"),
                             Rel("LessThan", "7"), Rel("LessThan", "-1")}));
    QList<Node_Object *> relations;
    for (Node_Object *l = line->root->firstChild; l; l = l->next)
        relations.append(l);

    bool inclusive = false;
    QCOMPARE(SmallestBound(relations, inclusive), relations[3]->lastChild);
    QVERIFY(!inclusive);
    QCOMPARE(LargestBound(relations, inclusive), relations[2]->lastChild);
    QVERIFY(!inclusive);

    // Ties go to the later relation.
    relations.removeLast();
    // The order of removal matters: once the -1 at the end is gone, index 2 is the 7, and x < 3
    // and x <= 3 are left as a tie.
    relations.removeAt(2);
    QCOMPARE(SmallestBound(relations, inclusive), relations[1]->lastChild);
    QVERIFY(inclusive);
    // The call before has set the flag to true, so it is cleared to show that LargestBound sets it
    // too.
    inclusive = false;
    QCOMPARE(LargestBound(relations, inclusive), relations[1]->lastChild);
    QVERIFY(inclusive);

    // Starting from true makes a stray write of false visible: an empty list gives null and leaves
    // the caller's flag as it was.
    bool untouched = true;
    QCOMPARE(SmallestBound({}, untouched), static_cast<Node_Object *>(nullptr));
    QVERIFY(untouched);
}

void CombinedAnswersTest::intervalAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("steps"); // 0: nothing changed; 1: steps cleared; 2: step appended

    // A double inequality is nested: the outer relation holds the lower bound, the inner one holds
    // x and the upper bound, which reads 1 < x < 5.
    QTest::newRow("x < 5, x > 1")
        << System({Rel("LessThan", "5"), Rel("GreaterThan", "1")})
        << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))" << 1;
    QTest::newRow("x <= 5, x >= 1")
        << System({Rel("LessThanOrEqual", "5"), Rel("GreaterThanOrEqual", "1")})
        << "+LessThanOrEqual(+Value 1, +LessThanOrEqual(+Literal x, +Value 5))" << 1;
    // Both bounds are 5 and both include it, so one value is left and the answer is an equation.
    // In this table an equation as answer keeps the earlier step, hence a count of 2.
    QTest::newRow("x <= 5, x >= 5")
        << System({Rel("LessThanOrEqual", "5"), Rel("GreaterThanOrEqual", "5")})
        << "+Equal(+Literal x, +Value 5)" << 2;
    // The bounds meet at 5 again, but x < 5 leaves it out, so no value remains.
    QTest::newRow("x < 5, x >= 5")
        << System({Rel("LessThan", "5"), Rel("GreaterThanOrEqual", "5")}) << kEmpty << 1;
    QTest::newRow("x < 1, x > 5")
        << System({Rel("LessThan", "1"), Rel("GreaterThan", "5")}) << kEmpty << 1;
    QTest::newRow("x < 5, x > 1, x = 3")
        << System({Rel("LessThan", "5"), Rel("GreaterThan", "1"), Rel("Equal", "3")})
        << "+Equal(+Literal x, +Value 3)" << 2;
    // The equation has to lie inside the interval of the other lines: 3 lies between 1 and 5 in
    // the row above, while 5 is cut off by the strict bound.
    QTest::newRow("x < 5, x > 1, x = 5")
        << System({Rel("LessThan", "5"), Rel("GreaterThan", "1"), Rel("Equal", "5")}) << kEmpty
        << 1;
    QTest::newRow("x <= 5, x >= 5, x = 4")
        << System({Rel("LessThanOrEqual", "5"), Rel("GreaterThanOrEqual", "5"), Rel("Equal", "4")})
        << kEmpty << 1;
    // Both values satisfy x < 5, but x cannot be 2 and 3 at once, so the equations alone decide
    // the result.
    QTest::newRow("x = 2, x = 3, x < 5")
        << System({Rel("Equal", "2"), Rel("Equal", "3"), Rel("LessThan", "5")}) << kEmpty << 1;
    QTest::newRow("x = 2, x = 3 alone")
        << System({Rel("Equal", "2"), Rel("Equal", "3")}) << kEmpty << 1;
    // A single equation, or the same one twice, has nothing to combine, so the line and its
    // earlier step stay as they are.
    QTest::newRow("x = 2 alone") << System({Rel("Equal", "2")}) << QString() << 0;
    QTest::newRow("x = 2, x = 2 alone")
        << System({Rel("Equal", "2"), Rel("Equal", "2")}) << QString() << 0;
    QTest::newRow("x < 3, x <= 3")
        << System({Rel("LessThan", "3"), Rel("LessThanOrEqual", "3")})
        << "+LessThanOrEqual(+Literal x, +Value 3)" << 1;
    QTest::newRow("x <= 3, x < 3")
        << System({Rel("LessThanOrEqual", "3"), Rel("LessThan", "3")})
        << "+LessThan(+Literal x, +Value 3)" << 1;
    QTest::newRow("x > 2, x > 4")
        << System({Rel("GreaterThan", "2"), Rel("GreaterThan", "4")})
        << "+GreaterThan(+Literal x, +Value 4)" << 1;
    QTest::newRow("x > 2, x >= 2")
        << System({Rel("GreaterThan", "2"), Rel("GreaterThanOrEqual", "2")})
        << "+GreaterThanOrEqual(+Literal x, +Value 2)" << 1;
    QTest::newRow("x < 3, x = 1")
        << System({Rel("LessThan", "3"), Rel("Equal", "1")}) << "+Equal(+Literal x, +Value 1)"
        << 2;
    // The value is tested with the strictness of the bound: 3 fails x < 3 here but passes x >= 3
    // in the next row.
    QTest::newRow("x < 3, x = 3")
        << System({Rel("LessThan", "3"), Rel("Equal", "3")}) << kEmpty << 1;
    QTest::newRow("x >= 3, x = 3")
        << System({Rel("GreaterThanOrEqual", "3"), Rel("Equal", "3")})
        << "+Equal(+Literal x, +Value 3)" << 2;
    QTest::newRow("x > 3, x = 1")
        << System({Rel("GreaterThan", "3"), Rel("Equal", "1")}) << kEmpty << 1;
    // The sign sits on the Value node and has to count in the comparison. By size alone these
    // would be x < 1 and x > 3, which share no value.
    QTest::newRow("negative bounds x < -1, x > -3")
        << System({Rel("LessThan", "-1"), Rel("GreaterThan", "-3")})
        << "+LessThan(-Value 3, +LessThan(+Literal x, -Value 1))" << 1;
    // The root is the relation itself and not a Forest, so there are no lines to combine.
    QTest::newRow("a single line, not a system") << Rel("LessThan", "5") << QString() << 0;
    // clang-format on
}

void CombinedAnswersTest::intervalAnswer()
{
    QFETCH(QString, tree);
    QFETCH(QString, answer);
    QFETCH(int, steps);
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    auto line = Line(tree);
    // This is a copy of the pointer. When the answer replaces the top node, both the copy and
    // line->root have to name the new one, which the first check after the call compares.
    Node_Object *root = line->root;
    bool changed = false;
    BuildIntervalAnswer(QStringLiteral("x"), &context, root, changed);

    QCOMPARE(root, line->root);
    QCOMPARE(TreeText::LinkErrors(root), QString());
    if (steps == 0) {
        QVERIFY(!changed);
        QCOMPARE(TreeText::Write(root), tree);
        QCOMPARE(line->explanations.size(), size_t(1));
        return;
    }
    QVERIFY(changed);
    QCOMPARE(TreeText::Write(root), Canonical(answer));
    // An answer taken out of the old Forest must not keep a link to it as its parent.
    QVERIFY(!root->parent);
    QCOMPARE(line->explanations.size(), size_t(steps));
    // The newest step is last: index 0 when the earlier step was cleared, index 1 when it was
    // kept.
    Explanation *step = Explanation::Of(line.get(), line->explanations.size() - 1);
    QCOMPARE(step->target, root);
    QCOMPARE(step->FindTarget(line.get(), PanelPlacement::Beside), root);
    QVERIFY(step->html.contains(QLatin1String("</center>")));
    // The pictures list the system's lines, and more for the answer.
    QVERIFY(step->pictureCount >= 2);
}

void CombinedAnswersTest::setAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("interval");
    QTest::addColumn<QString>("answer"); // empty: nothing changes
    QTest::addColumn<bool>("texted");

    // The union is asked for here, so a gap matters: nothing between 1 and 3 belongs to either
    // line, and the two cannot become one.
    const QString below1AndAbove3 = System({Rel("LessThan", "1"), Rel("GreaterThan", "3")});
    const QString below3AndFrom3 = System({Rel("LessThan", "3"), Rel("GreaterThanOrEqual", "3")});
    QTest::newRow("x < 1, x > 3, intervals") << below1AndAbove3 << true << QString() << false;
    QTest::newRow("x < 3, x >= 3, intervals") << below3AndFrom3 << true << kReals << true;
    // The lines overlap between 3 and 5 and together cover each real number. In the next row 3
    // itself is in neither line, so that system stays.
    QTest::newRow("x < 5, x > 3, intervals")
        << System({Rel("LessThan", "5"), Rel("GreaterThan", "3")}) << true << kReals << true;
    QTest::newRow("x < 3, x > 3, intervals")
        << System({Rel("LessThan", "3"), Rel("GreaterThan", "3")}) << true << QString() << false;
    QTest::newRow("x < 3, x >= 3, inequalities") << below3AndFrom3 << false << QString() << false;
    // In a union the wider line of each direction survives: x < 4 takes in x < 1, while x > 7
    // points the other way and is kept beside it.
    QTest::newRow("x < 1, x < 4, x > 7")
        << System({Rel("LessThan", "1"), Rel("LessThan", "4"), Rel("GreaterThan", "7")}) << false
        << System({Rel("LessThan", "4"), Rel("GreaterThan", "7")}) << false;
    QTest::newRow("x > 2, x >= 5")
        << System({Rel("GreaterThan", "2"), Rel("GreaterThanOrEqual", "5")}) << false
        << "+GreaterThan(+Literal x, +Value 2)" << false;
    QTest::newRow("x < 2, x <= 5")
        << System({Rel("LessThan", "2"), Rel("LessThanOrEqual", "5")}) << true
        << "+LessThanOrEqual(+Literal x, +Value 5)" << false;
    QTest::newRow("single line x > 2") << Rel("GreaterThan", "2") << true << QString() << false;
    QTest::newRow("equations only") << System({Rel("Equal", "2"), Rel("Equal", "3")}) << true
                                    << QString() << false;
    // clang-format on
}

void CombinedAnswersTest::setAnswer()
{
    QFETCH(QString, tree);
    QFETCH(bool, interval);
    QFETCH(QString, answer);
    QFETCH(bool, texted);
    Data problem(nullptr);
    // The same system can give different results by this setting: x < 3, x >= 3 becomes the real
    // numbers with intervals and stays as it is with inequalities.
    problem.EditSettings().intervalNotation = interval;
    StepContext context(&problem, false, false, &RunStepPass);
    auto line = Line(tree);
    Node_Object *root = line->root;
    bool changed = false;
    BuildSetAnswer(QStringLiteral("x"), &context, root, changed);

    QCOMPARE(root, line->root);
    QCOMPARE(TreeText::LinkErrors(root), QString());
    if (answer.isEmpty()) {
        QVERIFY(!changed);
        QCOMPARE(TreeText::Write(root), tree);
        QCOMPARE(line->explanations.size(), size_t(1));
        return;
    }
    QVERIFY(changed);
    QCOMPARE(TreeText::Write(root), Canonical(answer));
    QCOMPARE(line->explanations.size(), size_t(1));
    Explanation *step = Explanation::Of(line.get(), line->explanations.size() - 1);
    QCOMPARE(step->target, root);
    // In this table the step has text just for the rows that end in the real numbers; the merged
    // lines record a step with empty html.
    QCOMPARE(step->html.isEmpty(), !texted);
}

void CombinedAnswersTest::reverseDoubleInequality_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("after"); // empty: unchanged
    // Read from the right, 5 > x >= 1 is 1 <= x < 5. The two relations change places and
    // direction, and each bound keeps its own strictness: 1 stays included and 5 excluded.
    QTest::newRow("5 > x >= 1")
        << "+GreaterThan(+Value 5, +GreaterThanOrEqual(+Literal x, +Value 1))"
        << "+LessThanOrEqual(+Value 1, +LessThan(+Literal x, +Value 5))";
    QTest::newRow("5 >= x > -1")
        << "+GreaterThanOrEqual(+Value 5, +GreaterThan(+Literal x, -Value 1))"
        << "+LessThan(-Value 1, +LessThanOrEqual(+Literal x, +Value 5))";
    QTest::newRow("1 < x < 5") << "+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))"
                               << QString();
    // The relations point in different directions, so reading from the right gives no ascending
    // chain and the line is left.
    QTest::newRow("5 > x < 7") << "+GreaterThan(+Value 5, +LessThan(+Literal x, +Value 7))"
                               << QString();
    QTest::newRow("x > 5") << "+GreaterThan(+Literal x, +Value 5)" << QString();
    // clang-format on
}

void CombinedAnswersTest::reverseDoubleInequality()
{
    QFETCH(QString, tree);
    QFETCH(QString, after);
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    auto line = Line(tree);
    Node_Object *root = line->root;
    // The call reports no changed flag, so the tree text is the only sign of whether the line was
    // reversed.
    ReverseDoubleInequality(&context, root);
    QCOMPARE(root, line->root);
    QCOMPARE(TreeText::LinkErrors(root), QString());
    if (after.isEmpty()) {
        QCOMPARE(TreeText::Write(root), tree);
        QCOMPARE(line->explanations.size(), size_t(1));
        return;
    }
    QCOMPARE(TreeText::Write(root), after);
    QCOMPARE(line->explanations.size(), size_t(1));
    Explanation *step = Explanation::Of(line.get(), line->explanations.size() - 1);
    QCOMPARE(step->target, root);
    QVERIFY(!step->html.isEmpty());
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// here, after the declaration.
QTEST_MAIN(CombinedAnswersTest)
#include "tst_combinedanswers.moc"
