// Explanation steps: target paths recorded and followed, picture tags, ordered pairs, formulas.
#include "explain/ExplainNode.h"
#include "explain/ExplainPar.h"
#include "explain/ExplainSymbol.h"
#include "explain/ExplainTree.h"
#include "explain/Explanation.h"
#include "expr/BracketLayout.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/PictureText.h"
#include "support/TreeText.h"

#include <QFontMetrics>
#include <QtTest>

namespace {

// R(A, S(t)) where S is a sum holding only t, or brackets around t.
QString TwoLevels(const QString &middle)
{
    return QStringLiteral("+Multiply(+Literal a, +%1(+Literal t))").arg(middle);
}

Node_Object *InnerTarget(Tree_Object *line)
{
    return line->root->lastChild->firstChild;
}

QList<int> AsList(const StepPath &path)
{
    return QList<int>(path.begin(), path.end());
}

// levels sums, each the second term of the one above it: a + (a + (... + (a + t))).
QString NestedSums(int levels)
{
    QString tree = QStringLiteral("+Literal t");
    for (int i = 0; i < levels; ++i)
        tree = QStringLiteral("+Plus(+Literal a, +Parenthesis(%1))").arg(tree);
    return tree;
}

} // namespace

class TestExplanation : public QObject
{
    Q_OBJECT

private slots:
    void pathIsRecordedAndFollowed_data();
    void pathIsRecordedAndFollowed();
    void nullTargetHasEmptyPathAndFindsRoot();
    void deepPathIsRecordedAndFollowed();
    void pathOfDetachedSubtree_data();
    void pathOfDetachedSubtree();
    void pathBeyondLineStops_data();
    void pathBeyondLineStops();
    void pictureTagsAreNumbered();
    void pictureTagsCountOnPastTheFirstFew();
    void orderedPairTypesetsWithComma();
    void formulaIsParsedOnTargetLine();
    void formulaPictureIsReadWhenShown_data();
    void formulaPictureIsReadWhenShown();
};

void TestExplanation::pathIsRecordedAndFollowed_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("onRoot");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<bool>("findsTarget"); // else the target's single-child parent

    QTest::newRow("root") << TwoLevels(QStringLiteral("Plus")) << true << QList<int>{1} << true;
    QTest::newRow("only child of a sum") << TwoLevels(QStringLiteral("Plus")) << false
                                         << QList<int>{2, 1} << false;
    QTest::newRow("only child of brackets") << TwoLevels(QStringLiteral("Parenthesis")) << false
                                            << QList<int>{1, 2, 1} << true;
    QTest::newRow("only child of an absolute value")
        << TwoLevels(QStringLiteral("Abs")) << false << QList<int>{2, 1} << false;
    // clang-format on
}

void TestExplanation::pathIsRecordedAndFollowed()
{
    QFETCH(QString, tree);
    QFETCH(bool, onRoot);
    QFETCH(QList<int>, path);
    QFETCH(bool, findsTarget);

    auto line = TreeText::Line(tree);
    QVERIFY(line);
    Node_Object *target = onRoot ? line->root : InnerTarget(line.get());
    Explanation step(target);
    QCOMPARE(AsList(step.path), path);

    // Found again on another line of the same shape.
    auto other = TreeText::Line(tree);
    Node_Object *expected = onRoot ? other->root : InnerTarget(other.get());
    if (!findsTarget)
        expected = expected->parent;
    QCOMPARE(step.FindTarget(other.get(), PanelPlacement::Beside), expected);
}

void TestExplanation::nullTargetHasEmptyPathAndFindsRoot()
{
    Explanation step(nullptr);
    QVERIFY(step.path.isEmpty());
    auto line = TreeText::Line(QStringLiteral("+Plus(+Value 1, +Value 2)"));
    QCOMPARE(step.FindTarget(line.get(), PanelPlacement::Beside), line->root);
    QCOMPARE(step.FindTarget(nullptr, PanelPlacement::Beside), static_cast<Node_Object *>(nullptr));
}

// Deeper than a path holds in its step: it goes on in memory of its own.
void TestExplanation::deepPathIsRecordedAndFollowed()
{
    constexpr int levels = 12;
    auto line = TreeText::Line(NestedSums(levels));
    Node_Object *target = line->root;
    while (target->lastChild)
        target = target->lastChild;
    Explanation step(target);
    // The letter alone in its bracket, then each bracket as a second term
    // and each sum alone in the bracket above it, up to the root sum.
    QList<int> expected{1};
    for (int i = 0; i < levels; ++i)
        expected << 2 << 1;
    QCOMPARE(AsList(step.path), expected);

    auto other = TreeText::Line(NestedSums(levels));
    Node_Object *same = other->root;
    while (same->lastChild)
        same = same->lastChild;
    QCOMPARE(step.FindTarget(other.get(), PanelPlacement::Beside), same);
}

void TestExplanation::pathOfDetachedSubtree_data()
{
    // clang-format off
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("sum") << QStringLiteral("Plus") << QList<int>{2, 1};
    QTest::newRow("brackets") << QStringLiteral("Parenthesis") << QList<int>{1, 2, 1};
    // clang-format on
}

void TestExplanation::pathOfDetachedSubtree()
{
    QFETCH(QString, middle);
    QFETCH(QList<int>, path);

    auto line = TreeText::Line(TwoLevels(middle));
    Node_Object *root = line->root;
    Node_Object *subtree = root->lastChild;
    Node_Object *previous = subtree->previous;
    Node_Object *target = subtree->firstChild;

    // Cut out as a pass on a subtree does, with its place kept on the line.
    Node_Object::Unlink(subtree, false);
    subtree->parent = subtree->next = subtree->previous = nullptr;
    line->detachedParent = root;
    line->detachedPrevious = previous;
    const int count = root->childCount;

    Explanation step(target);
    QCOMPARE(AsList(step.path), path);
    QCOMPARE(root->childCount, count);
    QVERIFY(!subtree->parent);
    QVERIFY(!subtree->previous);
    QCOMPARE(root->lastChild, previous);

    // A step on the line itself during such a pass keeps its own place.
    Explanation onLine(previous);
    QCOMPARE(AsList(onLine.path), QList<int>({1})); // the root now has one child left
    QVERIFY(!root->parent);
    QCOMPARE(root->childCount, count);

    line->detachedParent = line->detachedPrevious = nullptr;
    Node_Object::DeleteSubtree(subtree);
}

void TestExplanation::pathBeyondLineStops_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QString>("found");
    QTest::newRow("position beyond the siblings")
        << QList<int>{5, 1} << QStringLiteral("+Value 3");
    QTest::newRow("deeper than the line") << QList<int>{1, 1, 1, 1}
                                          << QStringLiteral("+Value 2");
    // clang-format on
}

void TestExplanation::pathBeyondLineStops()
{
    QFETCH(QList<int>, path);
    QFETCH(QString, found);
    auto line = TreeText::Line(QStringLiteral("+Plus(+Value 2, +Value 3)"));
    Explanation step(nullptr);
    step.path = StepPath(path.begin(), path.end());
    QCOMPARE(TreeText::Write(step.FindTarget(line.get(), PanelPlacement::Beside)), found);
}

void TestExplanation::pictureTagsAreNumbered()
{
    auto line = TreeText::Line(QStringLiteral("+Plus(+Value 2, +Literal x, -Value 3)"));
    Explanation step(line->root);
    Node_Object *x = line->root->ChildAt(1);
    QCOMPARE(step.AddNodeImage(line->root), QStringLiteral("<img source=\"IMAGE1\">"));
    QCOMPARE(step.AddNodeImage(x), QStringLiteral("<img source=\"IMAGE2\">"));
    QCOMPARE(step.AddNodeImage(x), QStringLiteral("<img source=\"IMAGE3\">"));
    QCOMPARE(step.pictureCount, 3);
    QCOMPARE(static_cast<int>(step.pictures.size()), 3);
    // A picture of a node leaves out the node's following siblings.
    QCOMPARE(step.pictures[1]->Root()->type, static_cast<int>(NodeType::Literal));
    QVERIFY(!step.pictures[1]->Root()->next);
    QCOMPARE(step.pictures[0]->Root()->childCount, 3);
    // The pictures keep nothing of the line: they are measured when first
    // asked for, here after the line has gone.
    line.reset();
    QVERIFY(!step.pictures[0]->laidOut);
    step.pictures[0]->EnsureLaidOut();
    QVERIFY(step.pictures[0]->bounds.width() > 0);
}

// The first tags are constant strings and the later ones are written out:
// both read alike and count on across the boundary.
void TestExplanation::pictureTagsCountOnPastTheFirstFew()
{
    auto line = TreeText::Line(QStringLiteral("+Value 7"));
    Explanation step(line->root);
    for (int k = 1; k <= 12; ++k)
        QCOMPARE(step.AddNodeImage(line->root), QStringLiteral("<img source=\"IMAGE%1\">").arg(k));
    QCOMPARE(step.pictureCount, 12);
}

void TestExplanation::orderedPairTypesetsWithComma()
{
    auto line = TreeText::Line(QStringLiteral("+Value 1"));
    Explanation step(line->root);
    Node_Object *pair = step.MakeOrderedPair(new Value_Object(QStringLiteral("2"), line.get()),
                                             new Value_Object(QStringLiteral("5"), line.get()));
    QCOMPARE(TreeText::Write(pair), QStringLiteral("+Parenthesis(+Multiply(+Value 2, +Value 5))"));
    QVERIFY(TreeText::LinkErrors(pair).isEmpty());
    QVERIFY(pair->owner != line.get());
    step.AddNodeImage(pair);
    Explanation::ReleaseOrderedPair(pair);

    step.pictures[0]->EnsureLaidOut();
    auto *brackets = dynamic_cast<ExplainPar *>(step.pictures[0]->Root());
    QVERIFY(brackets);
    QCOMPARE(brackets->open, '(');
    QCOMPARE(brackets->close, ')');
    auto *comma = dynamic_cast<ExplainSymbol *>(brackets->firstChild);
    QVERIFY(comma);
    QCOMPARE(comma->text, QStringLiteral(","));
    // Between two numbers the comma is drawn.
    QVERIFY(ExplainNode::NeedsDot(comma->firstChild, comma->lastChild));

    // (2, 5): the numbers and the comma in a row, a margin round it, brackets round that.
    const QFont font(QStringLiteral("Arial"), 12, 75);
    const QFontMetrics metrics(font);
    const int row = metrics.horizontalAdvance(QStringLiteral("2")) + 5 +
                    metrics.horizontalAdvance(QStringLiteral(",")) + 5 +
                    metrics.horizontalAdvance(QStringLiteral("5")) + 5 + 2;
    BracketLayout layout;
    layout.part[0].width = row + 2;
    layout.part[0].ascent = metrics.ascent() + 1;
    // The comma goes as deep as the font; the numbers one pixel less.
    layout.part[0].descent = metrics.descent() + 1;
    const SizeRecord expected = MeasureBrackets(layout, 0, '(', ')');
    QCOMPARE(brackets->width, expected.width);
    QCOMPARE(brackets->ascent, expected.ascent);
    QCOMPARE(brackets->descent, expected.descent);
    QCOMPARE(step.pictures[0]->size.width, expected.width + 2);
}

void TestExplanation::formulaIsParsedOnTargetLine()
{
    auto line = TreeText::Line(QStringLiteral("+Value 1"));
    Explanation step(line->root);
    Node_Object *parsed = step.ParseFormula(QStringLiteral("A^2+2*A*B+B^2"));
    QVERIFY(parsed);
    QCOMPARE(parsed->owner, line.get());
    QCOMPARE(parsed->type, static_cast<int>(NodeType::Plus));
    QCOMPARE(parsed->childCount, 3);
    Node_Object::DeleteSubtree(parsed);

    const QStringList formulas = {QStringLiteral("A^2 + 2*A*B + B^2 = (A + B)^2"),
                                  QStringLiteral("A^2 + -B^2"), QStringLiteral("'img'*x")};
    for (int k = 1; k <= formulas.size(); ++k)
        QCOMPARE(step.AddFormulaImage(formulas.at(k - 1)),
                 QStringLiteral("<img source=\"IMAGE%1\">").arg(k));
    QCOMPARE(step.pictureCount, 3);
    QCOMPARE(step.pictures[0]->Root()->type, static_cast<int>(NodeType::Equal));
    QCOMPARE(step.pictures[1]->Root()->lastChild->sign, '-');
    // The parsed trees are released once pictured: the line holds only its root.
    QCOMPARE(line->root->type, static_cast<int>(NodeType::Value));

    Explanation noTarget(nullptr);
    QVERIFY(!noTarget.ParseFormula(QStringLiteral("x")));
}

void TestExplanation::formulaPictureIsReadWhenShown_data()
{
    // clang-format off
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("onLine");

    QTest::newRow("sum") << QStringLiteral("A^2 + 2*A*B + B^2 = (A + B)^2") << true;
    QTest::newRow("brackets tidied on a line") << QStringLiteral("((a + b))") << true;
    QTest::newRow("brackets kept without a line") << QStringLiteral("((a + b))") << false;
    QTest::newRow("minus of a bracket") << QStringLiteral("-(-(x + 1))*y") << true;
    QTest::newRow("named letters") << QStringLiteral("('LCD'/B * A)/'LCD'") << true;
    // A list has no box of its own: the picture stays empty, as it did.
    QTest::newRow("list of lines") << QStringLiteral("x + y = 2; x - y = 0") << true;
    // clang-format on
}

// A formula picture is read only when first shown, long after its line has
// gone: it must show what reading it on the line when the step was made
// showed, brackets tidied as there.
void TestExplanation::formulaPictureIsReadWhenShown()
{
    QFETCH(QString, formula);
    QFETCH(bool, onLine);
    auto line = TreeText::Line(QStringLiteral("+Value 1"));

    Tree_Object *readOn = onLine ? line.get() : nullptr;
    Node_Object *parsed = ExplainTree::ParseFormula(formula, readOn);
    ExplainTree atOnce(0, 0);
    atOnce.SetRoot(atOnce.BuildNode(parsed, false));
    Node_Object::DeleteSubtree(parsed);
    const QString expected = PictureText::Write(atOnce.Root());

    Explanation step(onLine ? line->root : nullptr);
    QCOMPARE(step.AddFormulaImage(formula), QStringLiteral("<img source=\"IMAGE1\">"));
    QCOMPARE(step.pictureCount, 1);
    line.reset();
    QCOMPARE(PictureText::Picture(step, 1), expected);
    step.pictures[0]->EnsureLaidOut();
    QCOMPARE(step.pictures[0]->bounds.width() > 2, expected != QLatin1String("null"));
}

QTEST_MAIN(TestExplanation)
#include "tst_explanation.moc"
