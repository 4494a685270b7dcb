// Finding the transformation that made a line: the command and the part it worked on, found again
// from the line before and the line made, with the problem left as it was.
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "problem/ProblemCommands.h"
#include "problem/TransformationSearch.h"
#include "support/AnswerLines.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/NodePath.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// Joins the positions with dots, so {1, 1} becomes "1.1" and an empty list gives an empty text,
// which lets a data row write its paths as plain strings.
QString PathText(const QList<int> &path)
{
    QStringList parts;
    for (const int position : path)
        parts << QString::number(position);
    return parts.join(QLatin1Char('.'));
}

} // namespace

// Tests the search in two halves. TargetPaths is given two parsed trees and must list the places
// where the change may lie. Find is given a problem and a finished line, and is judged by
// replaying its answer on that problem.
class TransformationSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void partsWhereTheTreesPart_data();
    void partsWhereTheTreesPart();
    void madeLineIsMadeAgain_data();
    void madeLineIsMadeAgain();
    void lineNoCommandMakesIsNotFound();
};

void TransformationSearchTest::initTestCase()
{
    // Qt runs this function once before the tests, so these settings hold for every data row.
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("solve/quadratic")] = true;
}

void TransformationSearchTest::partsWhereTheTreesPart_data()
{
    // clang-format off
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("a term changed") << "a+2(x+3)" << "a+2x+6" << QStringList{""};
    // The paths run from the whole line inwards, and their order is compared too. Positions count
    // from 0, so "1" is the middle term.
    QTest::newRow("inside one term") << "a+2(x+3)+b" << "a+(2x+6)+b" << QStringList{"", "1"};
    // Only the right side differs, at position 1. Within it the factor 2 is unchanged and (3+4)
    // became 7, again at position 1, which gives "1.1".
    QTest::newRow("deep in one side") << "x=2(3+4)" << "x=2*7" << QStringList{"", "1", "1.1"};
    // Both sides changed, so no single side holds the whole change and the paths stop at the
    // equation.
    QTest::newRow("two parts changed") << "2+3=4+5" << "5=9" << QStringList{""};
    QTest::newRow("the same tree") << "x+1" << "x+1" << QStringList{""};
    // clang-format on
}

void TransformationSearchTest::partsWhereTheTreesPart()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, paths);
    FakePage page;
    page.StartProblem(before);
    Node_Object *a = page.data->LastRoot();
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *b = ParseLine(after, &scratch);
    QStringList found;
    for (const QList<int> &path : TransformationSearch::TargetPaths(a, b))
        found << PathText(path);
    // Freed before the comparison, because a failing QCOMPARE returns at once. The paths are plain
    // numbers and don't need the tree.
    Node_Object::DeleteSubtree(b);
    QCOMPARE(found, paths);
}

void TransformationSearchTest::madeLineIsMadeAgain_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("conversion");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("selection"); // "-" for none

    QTest::newRow("Factor") << "x^2-9" << false << int(kFactor) << "-";
    QTest::newRow("FactorAll") << "x^2-9" << false << int(kFactorAll) << "-";
    QTest::newRow("Expand") << "2(x+3)" << false << int(kExpand) << "-";
    QTest::newRow("CombineTerms") << "2x+3y+4x" << false << int(kCombineTerms) << "-";
    // The selection "1" is the term holding (b+c). Only the page that makes the line gets it, so
    // the search has to find the part by itself.
    QTest::newRow("RemoveParenthesis of a part") << "a-(b+c)" << false << int(kRemoveParenthesis) << "1";
    QTest::newRow("MoveConstantRight") << "x-3=5" << false << int(kMoveConstantRight) << "-";
    QTest::newRow("FracToDeci") << "1/4" << true << int(kFracToDeci) << "-";
    QTest::newRow("DeciToFrac") << "0.25" << true << int(kDeciToFrac) << "-";
    // clang-format on
}

void TransformationSearchTest::madeLineIsMadeAgain()
{
    QFETCH(QString, problem);
    QFETCH(bool, conversion);
    QFETCH(int, code);
    QFETCH(QString, selection);
    TestSupport::MessageBoxRecorder boxes;
    // Two pages start from the same problem: this one makes the line, the other is searched.
    FakePage made;
    made.solveMode = true;
    made.StartProblem(problem);
    FakePage searched;
    searched.solveMode = true;
    searched.StartProblem(problem);
    if (selection != QLatin1String("-"))
        NodePath::Select(made.data->LastLine(), selection);
    const bool added = conversion ? ProblemCommands(*made.data).Convert(code)
                                  : ProblemCommands(*made.data).Manipulate(code, false);
    // Without a new line, the last root would still be the problem itself and the search would be
    // given the wrong goal.
    QVERIFY(added);
    Node_Object *wanted = made.data->LastRoot();
    // Kept as text, so the comparison after the search doesn't depend on nodes the search may have
    // touched.
    const QString before = TreeText::Write(searched.data->LastRoot());
    const TransformationSearch::Found found = TransformationSearch::Find(
        *searched.data, wanted, [wanted](Node_Object *tree) { return EqualTrees(tree, wanted); });
    QVERIFY(found.kind != TransformationSearch::Kind::None);
    // The search leaves the problem as it found it.
    QCOMPARE(searched.data->lines.size(), size_t(1));
    QCOMPARE(TreeText::Write(searched.data->LastRoot()), before);
    // What it found makes the same line.
    if (!found.target.isEmpty()) {
        Tree_Object *last = searched.data->LastLine();
        // Start and end on the same node select just that part. The path is resolved in the
        // searched page's own tree, since nodes of the other page don't belong to it.
        last->selectionStart = last->selectionEnd =
            TransformationSearch::NodeAt(last->root, found.target);
    }
    // The code found isn't compared with the row's code: another command is accepted if it makes
    // the same line.
    if (found.kind == TransformationSearch::Kind::Conversion)
        ProblemCommands(*searched.data).Convert(found.code);
    else
        ProblemCommands(*searched.data).Manipulate(found.code, false);
    QCOMPARE(TreeText::Write(searched.data->LastRoot()), TreeText::Write(wanted));
    QCOMPARE(boxes.texts(), QStringList());
}

void TransformationSearchTest::lineNoCommandMakesIsNotFound()
{
    FakePage page;
    page.solveMode = true;
    page.StartProblem(QStringLiteral("x+1"));
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    // The goal has a y and the problem has none.
    Node_Object *wanted = ParseLine(QStringLiteral("y^7-2"), &scratch);
    const TransformationSearch::Found found = TransformationSearch::Find(
        *page.data, wanted, [wanted](Node_Object *tree) { return EqualTrees(tree, wanted); });
    // The search was the last user of the tree, as its callback compares against it. Freeing it
    // here also covers a failing check below.
    Node_Object::DeleteSubtree(wanted);
    QVERIFY(found.kind == TransformationSearch::Kind::None);
    QCOMPARE(page.data->lines.size(), size_t(1));
}

QTEST_MAIN(TransformationSearchTest)
#include "tst_transformationsearch.moc"
