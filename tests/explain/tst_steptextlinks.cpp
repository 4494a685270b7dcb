// Every glossary link that a step text of conversions, logarithms, inequalities, systems and
// equations writes opens a definition.
#include "explain/Explanation.h"
#include "explain/glossary/DefinitionTexts.h"
#include "explain/texts/ExplanationAbsoluteValue.h"
#include "explain/texts/ExplanationConvert.h"
#include "explain/texts/ExplanationEquation.h"
#include "explain/texts/ExplanationInequality.h"
#include "explain/texts/ExplanationLCMGCF.h"
#include "explain/texts/ExplanationLog.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using PictureText::Parsed;

// Lets a test column carry a std::function. The macro must stand at global scope and before the
// type is first used as a column, so the type is spelled out here and not taken from the Builder
// alias.
Q_DECLARE_METATYPE(std::function<void(Explanation &)>)

namespace {

using Builder = std::function<void(Explanation &)>;

// The href values of the text, with every '#' removed as the link handler
// does before it looks the key up.
QStringList Links(const QString &html)
{
    QStringList keys;
    // Matches only the spelling with a space on each side of the equals sign. A link written
    // without those spaces would be passed over and never looked up.
    static const QRegularExpression href(QStringLiteral("href = \"([^\"]*)\""));
    // Keys keep their order and duplicates, "#TERM" becomes TERM, and a text without links gives
    // an empty list.
    for (auto it = href.globalMatch(html); it.hasNext();)
        keys << it.next().captured(1).remove(QLatin1Char('#'));
    return keys;
}

} // namespace

class TestStepTextLinks : public QObject
{
    Q_OBJECT

private slots:
    void linksAreGlossaryKeys_data();
    void linksAreGlossaryKeys();
};

void TestStepTextLinks::linksAreGlossaryKeys_data()
{
    // clang-format off
    QTest::addColumn<QString>("target");
    // Rows wrap each lambda in Builder explicitly, because a bare lambda has a type of its own
    // that would not match the column.
    QTest::addColumn<Builder>("builder");
    // Keys that must be among the links. A row need not list every link, since the test looks up
    // all of those written.
    QTest::addColumn<QStringList>("keys");

    // The numbers fit 0.125 = 125/1000 = 1/8: the target is the reduced fraction, and the 1000 is
    // passed as text.
    QTest::newRow("decimal to fraction") << "1/8" << Builder([](Explanation &s) {
        ExplanationConvert::DecimalToFraction(s, "1000");
    }) << QStringList{"RATIONAL", "FRACTION", "NUMERATOR", "DENOMINATOR"};
    // (2*3+1)/3 is 7/3, the mixed number 2 1/3 before its numerator is worked out.
    QTest::newRow("mixed number") << "(2*3+1)/3" << Builder([](Explanation &s) {
        ExplanationConvert::MixedNumber(s);
    }) << QStringList{"MIXED_NUMBER"};
    QTest::newRow("least common multiple")
        << "12" << Builder([](Explanation &s) { ExplanationLCMGCF::LeastCommonMultiple(s); })
        << QStringList{"LCD", "FACTOR_NOUN", "EXPRESSION", "EXPONENTIATE", "POWER"};
    QTest::newRow("greatest common factor")
        << "2" << Builder([](Explanation &s) { ExplanationLCMGCF::GreatestCommonFactor(s); })
        << QStringList{"GCF", "FACTOR_NOUN", "EXPRESSION", "EXPONENTIATE", "POWER"};
    QTest::newRow("complex modulus")
        << "5" << Builder([](Explanation &s) { ExplanationAbsoluteValue::ComplexModulus(s); })
        << QStringList{"COMPLEX_NUMBER"};
    QTest::newRow("absolute value definition")
        << "5" << Builder([](Explanation &s) { ExplanationAbsoluteValue::Definition(s); })
        << QStringList{"ABSOLUTE"};
    // The two cases of |x| = 1, parted by a semicolon: x = 1 and -(x) = 1, which means x = -1.
    QTest::newRow("two cases") << "x=1;-(x)=1" << Builder([](Explanation &s) {
        ExplanationAbsoluteValue::TwoCases(s);
    }) << QStringList{"SOLVE", "EQUATION"};
    QTest::newRow("product rule") << "x"
                                  << Builder([](Explanation &s) { ExplanationLog::ProductRule(s); })
                                  << QStringList{"PRODUCT"};
    QTest::newRow("exponential equation")
        << "x" << Builder([](Explanation &s) { ExplanationLog::ExponentialEquation(s); })
        << QStringList{"EXPONENTIAL_EQUATION"};
    QTest::newRow("logarithmic equation")
        << "x" << Builder([](Explanation &s) { ExplanationLog::LogarithmicEquation(s); })
        << QStringList{"EQUATION"};
    QTest::newRow("even power")
        << "x=0" << Builder([](Explanation &s) { ExplanationInequality::EvenPowerAllReals(s); })
        << QStringList{"EXPONENTIATE", "EXPONENT", "INEQUALITY", "REAL"};
    QTest::newRow("odd power")
        << "x>0" << Builder([](Explanation &s) { ExplanationInequality::OddPower(s); })
        << QStringList{"EXPONENTIATE", "EXPONENT", "INEQUALITY", "REAL"};
    // The second argument is the step's own target, so the relation handed over is the same 1 < x
    // < 5 that the step was built on.
    QTest::newRow("order double-sided")
        << "1<x<5"
        << Builder([](Explanation &s) { ExplanationInequality::OrderDoubleSided(s, s.target); })
        << QStringList{"INEQUALITY"};
    QTest::newRow("drop denominator")
        << "x=0" << Builder([](Explanation &s) { ExplanationEquation::DropDenominator(s); })
        << QStringList{"EQUATION", "DENOMINATOR"};
    // clang-format on
}

void TestStepTextLinks::linksAreGlossaryKeys()
{
    QFETCH(QString, target);
    QFETCH(Builder, builder);
    QFETCH(QStringList, keys);
    auto line = Parsed(target);
    Explanation step(line->root);
    builder(step);
    const QStringList links = Links(step.html);
    // Guards the loop below, which would pass with nothing looked up if the text had no links.
    // Each row names at least one key, so such a text fails here.
    for (const QString &key : keys)
        QVERIFY2(links.contains(key), qPrintable(key));
    DefinitionTexts glossary;
    // Covers every link written, including those the row does not list. A number of 0 or less
    // counts as not found, and the first miss ends the row with its key as the message.
    for (const QString &key : links)
        QVERIFY2(glossary.KeyNumber(key) > 0, qPrintable(key));
}

// This file has its own main, so it must be built as a program separate from the other test.
QTEST_MAIN(TestStepTextLinks)
#include "tst_steptextlinks.moc"
