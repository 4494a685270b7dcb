// The variation operations of multiple-choice answers: the lists each part offers, numbers, terms
// and factors, intervals and sets.
#include "document/exam/AnswerRandom.h"
#include "document/exam/SetVariations.h"
#include "document/exam/VariationApply.h"
#include "document/exam/VariationRules.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/RandomDraws.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <deque>
#include <memory>

namespace {

using TestSupport::ScriptedDraws;
using TestSupport::SeededDraws;

// The raw draw that gives U = u exactly enough for the draws of a spread.
int RawFor(double u)
{
    // This reverses the scaling U = raw · 0.99 / 32767. Rounding up keeps U from falling just
    // below u, where cutting to a whole number would give the value before: u = 5/7 needs 23641.4,
    // taken as 23642.
    return int(std::ceil(u * 32767.0 / 0.99));
}

const char *KindName(VariationKind kind)
{
    // Without a default case a compiler can warn when a new kind is missing here. The ? is reached
    // for a value outside the listed kinds.
    switch (kind) {
    case VariationKind::AddTerm:
        return "AddTerm";
    case VariationKind::RemoveTerm:
        return "RemoveTerm";
    case VariationKind::MultiplyBy:
        return "MultiplyBy";
    case VariationKind::RemoveFactor:
        return "RemoveFactor";
    case VariationKind::FlipSign:
        return "FlipSign";
    case VariationKind::ChangeNumber:
        return "ChangeNumber";
    case VariationKind::AddElement:
        return "AddElement";
    case VariationKind::RemoveElement:
        return "RemoveElement";
    case VariationKind::AddInterval:
        return "AddInterval";
    case VariationKind::RemoveInterval:
        return "RemoveInterval";
    case VariationKind::ChangeBrackets:
        return "ChangeBrackets";
    case VariationKind::FillEmptySet:
        return "FillEmptySet";
    }
    return "?";
}

// "AddTerm x on 2x + 3", "RemoveTerm 0 on 2x + 3", "ChangeNumber on 3".
QStringList Written(const VariationList &list)
{
    // A negative index and a space as variable mean that the operation has none, and both are left
    // out. As text, operations can be compared without knowing the addresses of their targets.
    QStringList written;
    for (const VariationOp &op : list) {
        QString text = QString::fromLatin1(KindName(op.kind));
        if (op.index >= 0)
            text += QStringLiteral(" %1").arg(op.index);
        if (op.variable != QLatin1Char(' '))
            text += QStringLiteral(" ") + op.variable;
        text += QStringLiteral(" on ") + AnswerText::Write(op.target);
        written << text;
    }
    return written;
}

QString List(const QString &a, const QString &b)
{
    // The comma is a child of its own between the two items. Interval bounds and set elements both
    // take this form in the trees below.
    return QStringLiteral("+Multiply(%1, +Literal comma, %2)").arg(a, b);
}

} // namespace

// Where one exact result is expected, a test scripts the raw draws with ScriptedDraws. Where many
// results are checked against a rule, it uses SeededDraws. The object is not mentioned again, but
// has to stay in scope while the operations run.
class AnswerVariationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void variationLists_data();
    void variationLists();

    void changedNumberRounding_data();
    void changedNumberRounding();
    void changedNumbersAreWholeAndNeverZero();
    void operationOfAVanishedNodeDoesNothing();
    void addTermWithUnitMultiplierAddsTheBareVariable();
    void newSumBelowAPowerIsBracketed();

    void bracketChangeKeepsInfiniteSidesOpen_data();
    void bracketChangeKeepsInfiniteSidesOpen();
    void bracketChangeOfTheWholeLineStops();
    void addedIntervalLiesBetweenTwoDraws();
    void removedIntervalLeavesOne();
    void emptySetIsFilled();
    void elementIsAppended();
};

void AnswerVariationsTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void AnswerVariationsTest::variationLists_data()
{
    // clang-format off
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("grow");
    QTest::addColumn<QStringList>("remove");
    QTest::addColumn<QStringList>("change");

    QTest::newRow("number") << "3" << QStringList() << QStringList()
                            << QStringList{"ChangeNumber on 3"};
    // A sum can grow by a term in x or a number, and lose either term by its index. Changes reach
    // further down: first the sign of each term, then each number, including the 2 inside 2x.
    QTest::newRow("sum") << "2x+3" << QStringList{"AddTerm x on 2x + 3", "AddTerm on 2x + 3"}
                         << QStringList{"RemoveTerm 0 on 2x + 3", "RemoveTerm 1 on 2x + 3"}
                         << QStringList{"FlipSign on 2x", "FlipSign on 3", "ChangeNumber on 2",
                                        "ChangeNumber on 3"};
    QTest::newRow("product with a parameter")
        << "2a" << QStringList{"MultiplyBy a on 2a", "MultiplyBy on 2a"}
        << QStringList{"RemoveFactor 0 on 2a", "RemoveFactor 1 on 2a"}
        << QStringList{"ChangeNumber on 2"};
    // A power can grow as a whole, in its base and in its exponent, but offers nothing to remove
    // or change, so its 2 is not listed under ChangeNumber.
    QTest::newRow("power") << "x^2" << QStringList{"AddTerm x on x^2", "MultiplyBy x on x^2",
                                                   "AddTerm on x^2",   "AddTerm on x",
                                                   "AddTerm on 2",     "MultiplyBy on x",
                                                   "MultiplyBy on 2"}
                           << QStringList() << QStringList();
    // clang-format on
}

void AnswerVariationsTest::variationLists()
{
    QFETCH(QString, target);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *node = ParseLine(target, &line);
    QVERIFY(node);
    QFETCH(QStringList, grow);
    QFETCH(QStringList, remove);
    QFETCH(QStringList, change);
    VariationList growList;
    VariationList removeList;
    VariationList changeList;
    VariationRules::CollectGrowOps(node, growList);
    VariationRules::CollectRemoveOps(node, removeList);
    VariationRules::CollectChangeOps(node, changeList);
    // The operations point into the parsed tree, so they are written as text before it is deleted.
    // The comparison covers their order too.
    QCOMPARE(Written(growList), grow);
    QCOMPARE(Written(removeList), remove);
    QCOMPARE(Written(changeList), change);
    Node_Object::DeleteSubtree(node);
}

void AnswerVariationsTest::changedNumberRounding_data()
{
    // clang-format off
    QTest::addColumn<double>("scaled");
    QTest::addColumn<bool>("real");
    QTest::addColumn<double>("changed");

    // In the whole-number rows a rounded value from 0 up is raised by one: 2.4 becomes 2 and then
    // 3, 0.2 becomes 0 and then 1. A negative one stays, as -2.5 to -3. This keeps 0 out.
    QTest::newRow("2.4 rounds down, then up by one") << 2.4 << false << 3.0;
    QTest::newRow("-2.5 rounds away from zero") << -2.5 << false << -3.0;
    QTest::newRow("0.2 never gives 0") << 0.2 << false << 1.0;
    QTest::newRow("-0.4 gives 0, then 1") << -0.4 << false << 1.0;
    QTest::newRow("real: two decimals") << 2.456 << true << 2.46;
    // 2.125 is exact in binary, so this is a true half. A value such as 2.135 is not, and would
    // test its representation error instead.
    QTest::newRow("real: half away from zero") << -2.125 << true << -2.13;
    // clang-format on
}

void AnswerVariationsTest::changedNumberRounding()
{
    QFETCH(double, scaled);
    QFETCH(bool, real);
    QFETCH(double, changed);
    QCOMPARE(VariationApply::RoundChangedNumber(scaled, real), changed);
}

void AnswerVariationsTest::changedNumbersAreWholeAndNeverZero()
{
    SeededDraws draws(7);
    for (const QString &text : {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("-5")}) {
        Tree_Object line(0, 0, nullptr, nullptr, nullptr);
        Node_Object *target = ParseLine(text, &line);
        for (int round = 0; round < 50; ++round) {
            // Each round changes a fresh copy, so changes do not add up. The operation names a
            // node of target, and its counterpart in the copy is the one changed.
            Node_Object *variant = target->CloneSubtree();
            VariationApply::ApplyVariation(variant, target, {VariationKind::ChangeNumber, target},
                                           3, false);
            const double value = variant->EvaluateSigned(QString(), 0.0);
            // The limit is sized for -5, the largest of the three in magnitude: with spread 3 it
            // is (3 + 1) * 5 + 1 = 21. A start of 0 is included because scaling alone would leave
            // it at 0.
            QVERIFY2(value != 0 && value == std::trunc(value) &&
                         std::fabs(value) <= (3 + 1) * 5 + 1,
                     qPrintable(AnswerText::Write(variant)));
            Node_Object::DeleteSubtree(variant);
        }
        Node_Object::DeleteSubtree(target);
    }
}

void AnswerVariationsTest::operationOfAVanishedNodeDoesNothing()
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *target = ParseLine(QStringLiteral("2x+3"), &line);
    Node_Object *variant = target->CloneSubtree();
    // The first term goes; the number 2 inside it is then nowhere in the variant.
    VariationApply::ApplyVariation(variant, target, {VariationKind::RemoveTerm, target, 0}, 3,
                                   false);
    QCOMPARE(AnswerText::Write(variant), QStringLiteral("3"));
    // target is still whole, so this path leads to the 2 of 2x. The variant has no counterpart of
    // it any more, and the 3 that is left must not be changed in its place.
    VariationApply::ApplyVariation(
        variant, target, {VariationKind::ChangeNumber, target->firstChild->firstChild}, 3, false);
    QCOMPARE(AnswerText::Write(variant), QStringLiteral("3"));
    Node_Object::DeleteSubtree(variant);
    Node_Object::DeleteSubtree(target);
}

void AnswerVariationsTest::addTermWithUnitMultiplierAddsTheBareVariable()
{
    ScriptedDraws draws({0});
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *target = ParseLine(QStringLiteral("2x+3"), &line);
    Node_Object *variant = target->CloneSubtree();
    VariationApply::ApplyVariation(
        variant, target, {VariationKind::AddTerm, target, -1, QLatin1Char('x')}, 3, false);
    // The raw draw 0 gives the multiplier 1, which is not written: the new term is x and not 1x,
    // placed at the end of the sum.
    QCOMPARE(AnswerText::Write(variant), QStringLiteral("2x + 3 + x"));
    Node_Object::DeleteSubtree(variant);
    Node_Object::DeleteSubtree(target);
}

void AnswerVariationsTest::newSumBelowAPowerIsBracketed()
{
    // U = 0.5 with spread 3 gives k = 2.
    ScriptedDraws draws({RawFor(0.5)});
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *target = ParseLine(QStringLiteral("x^2"), &line);
    Node_Object *base = target->firstChild;
    Node_Object *variant = target->CloneSubtree();
    VariationApply::ApplyVariation(variant, target, {VariationKind::AddTerm, base}, 3, false);
    // Without brackets this would read x + 2^2, where the power belongs to the 2 alone. The
    // product x·2x below needs them for the same reason.
    QCOMPARE(AnswerText::Write(variant), QStringLiteral("(x + 2)^2"));
    // A second copy starts again from x^2. This operation names the letter x, so the 2 comes in as
    // 2x, while the one above has no letter and adds the plain 2.
    Node_Object *multiplied = target->CloneSubtree();
    VariationApply::ApplyVariation(
        multiplied, target, {VariationKind::MultiplyBy, base, -1, QLatin1Char('x')}, 3, false);
    QCOMPARE(AnswerText::Write(multiplied), QStringLiteral("(x·2x)^2"));
    Node_Object::DeleteSubtree(multiplied);
    Node_Object::DeleteSubtree(variant);
    Node_Object::DeleteSubtree(target);
}

void AnswerVariationsTest::bracketChangeKeepsInfiniteSidesOpen_data()
{
    // clang-format off
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QStringList>("allowed");

    // Infinity is no number an interval could contain, so its side stays open. That leaves a
    // half-line one other kind of brackets and a bounded interval three.
    QTest::newRow("(2, ∞) only closes below")
        << QStringLiteral("+Parenthesis(%1)").arg(List("+Value 2", "+Value ∞"))
        << QStringList{"[2, ∞)"};
    QTest::newRow("(-∞, 2) only closes above")
        << QStringLiteral("+Parenthesis(%1)").arg(List("-Value ∞", "+Value 2"))
        << QStringList{"(-∞, 2]"};
    QTest::newRow("(1, 4) takes any other kind")
        << QStringLiteral("+Parenthesis(%1)").arg(List("+Value 1", "+Value 4"))
        << QStringList{"[1, 4]", "(1, 4]", "[1, 4)"};
    // clang-format on
}

void AnswerVariationsTest::bracketChangeKeepsInfiniteSidesOpen()
{
    QFETCH(QString, interval);
    QFETCH(QStringList, allowed);
    SeededDraws draws(11);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *node = TreeText::Read(interval, &line);
    QVERIFY(node);
    QSet<QString> seen;
    for (int round = 0; round < 40; ++round) {
        Node_Object *changed = SetVariations::ChangeIntervalBrackets(node);
        seen << AnswerText::Write(changed);
        Node_Object::DeleteSubtree(changed);
    }
    // Equal sets test both directions: no forbidden kind turns up, and each allowed one appears
    // within the 40 rounds. The starting brackets are not in the list, so they have to change.
    QCOMPARE(seen, QSet<QString>(allowed.begin(), allowed.end()));
    Node_Object::DeleteSubtree(node);
}

// Regression: the whole real line has no other allowed bracket kind, and
// the draw for one never ended.
void AnswerVariationsTest::bracketChangeOfTheWholeLineStops()
{
    ScriptedDraws draws({0, 1, 2, 3});
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *node =
        TreeText::Read(QStringLiteral("+Parenthesis(%1)").arg(List("-Value ∞", "+Value ∞")), &line);
    // With both sides infinite the present brackets are the only ones allowed, so none of the
    // scripted values can lead to another kind. The result is a separate tree with the same text.
    Node_Object *changed = SetVariations::ChangeIntervalBrackets(node);
    QCOMPARE(AnswerText::Write(changed), QStringLiteral("(-∞, ∞)"));
    Node_Object::DeleteSubtree(changed);
    Node_Object::DeleteSubtree(node);
}

void AnswerVariationsTest::addedIntervalLiesBetweenTwoDraws()
{
    // Spread 3: U = 5/7 draws 2, U = 0 draws -3; kind 1 closes both sides.
    ScriptedDraws draws({RawFor(5.0 / 7), 0, 1});
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    // The set part is a Multiply node even with a single interval in it, so ∪ and another interval
    // can be added as further children.
    Node_Object *setPart = TreeText::Read(
        QStringLiteral("+Multiply(+Parenthesis(%1))").arg(List("+Value 1", "+Value 4")), &line);
    SetVariations::AddInterval(setPart, 3, false);
    // The bounds are drawn as 2 and then -3 and put in order, so the interval reads [-3, 2] and
    // not [2, -3].
    QCOMPARE(AnswerText::Write(setPart), QStringLiteral("(1, 4) ∪ [-3, 2]"));
    QVERIFY(setPart->lastChild->done);
    Node_Object::DeleteSubtree(setPart);
}

void AnswerVariationsTest::removedIntervalLeavesOne()
{
    const QString setPart = QStringLiteral("+Multiply(+Parenthesis(%1), +Literal union, "
                                           "+Parenthesis(%2))")
                                .arg(List("+Value 1", "+Value 2"), List("+Value 3", "+Value 4"));
    // The draw picks the interval that stays: 0 keeps (1, 2) and 1 keeps (3, 4). The union sign
    // has to go as well, having nothing left to join.
    for (int draw : {0, 1}) {
        ScriptedDraws draws({draw});
        Tree_Object line(0, 0, nullptr, nullptr, nullptr);
        Node_Object *node = TreeText::Read(setPart, &line);
        SetVariations::RemoveInterval(node);
        QCOMPARE(AnswerText::Write(node),
                 draw == 0 ? QStringLiteral("(1, 2)") : QStringLiteral("(3, 4)"));
        Node_Object::DeleteSubtree(node);
    }
}

void AnswerVariationsTest::emptySetIsFilled()
{
    // m = 2 draws two numbers; m = 0 one. U = 0 draws -3 and U = 6/7 draws 3.
    struct Case
    {
        // Used from the front: first the count m, then a raw draw for each number.
        std::deque<int> draws;
        const char *filled;
    };
    // m = 0 still gives one number, so the set does not stay empty. Spread 3 covers the seven
    // values from -3 to 3, and U = 6/7 falls on the last.
    const Case cases[] = {{{2, 0, RawFor(6.0 / 7)}, "{-3, 3}"}, {{0, RawFor(6.0 / 7)}, "{3}"}};
    for (const Case &c : cases) {
        ScriptedDraws draws(c.draws);
        Tree_Object line(0, 0, nullptr, nullptr, nullptr);
        Node_Object *node = TreeText::Read(QStringLiteral("+Literal null"), &line);
        // The node is filled in place, so the same pointer is read as a set and freed afterwards.
        SetVariations::FillEmptySet(node, node, 3, false);
        QCOMPARE(AnswerText::Write(node), QString::fromUtf8(c.filled));
        Node_Object::DeleteSubtree(node);
    }
}

void AnswerVariationsTest::elementIsAppended()
{
    // U = 2/7 draws -1.
    ScriptedDraws draws({RawFor(2.0 / 7)});
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *set = TreeText::Read(
        QStringLiteral("+Parenthesis/2(%1)").arg(List("+Value 1", "+Value 2")), &line);
    // The list inside the braces is passed, not the braces. The new element goes to the end with a
    // comma before it, and nothing is sorted, so -1 follows 2.
    SetVariations::AddElement(set->firstChild, 3, false);
    QCOMPARE(AnswerText::Write(set), QStringLiteral("{1, 2, -1}"));
    Node_Object::DeleteSubtree(set);
}

// Trees and their text need no widgets, so a core application without a display is enough here.
QTEST_GUILESS_MAIN(AnswerVariationsTest)
#include "tst_answervariations.moc"
