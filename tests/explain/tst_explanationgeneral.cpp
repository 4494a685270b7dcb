// The shared explanation phrases: openings, value lists, ordinals, columns, rule line, acronyms.
#include "explain/ExplainNode.h"
#include "explain/ExplainTree.h"
#include "explain/Explanation.h"
#include "explain/glossary/DefinitionTexts.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/TreeText.h"

#include <QtTest>

using EG = ExplanationGeneral;

// Checks the phrase builders of ExplanationGeneral, and two acronyms of DefinitionTexts, against
// exact text. Some builders return a string, while others append to a step's html and add pictures
// to it, so the tests of the latter look at the html and the picture count together. The tests of
// AppendArg and AppendArgs take their expectation from QString::arg at run time instead of from a
// written result. A slot ending in _data fills the rows for the slot of the same name, which Qt
// Test runs once per row; the column names must match those in QFETCH. The class has no members,
// so the tests share no step or line.
class TestExplanationGeneral : public QObject
{
    Q_OBJECT

private slots:
    void ordinals_data();
    void ordinals();
    void ordinalEquation_data();
    void ordinalEquation();
    void columns_data();
    void columns();
    void counts_data();
    void counts();
    void inOurExampleAndRule();
    void isEqualToShowsBracketContent();
    void isEqualToListsAppendAllOrNothing();
    void acronyms();
    void appendArgMatchesArg_data();
    void appendArgMatchesArg();
    void appendNumberArgMatchesArg_data();
    void appendNumberArgMatchesArg();
    void appendArgsMatchesArg_data();
    void appendArgsMatchesArg();
};

// The rows sit on both sides of the change from words to figures: 9 is still "ninth", while 10
// becomes "10th". Outside the words the number is followed by "th" whatever its last digit, so 21
// gives "21th", and 0 and -2 take the same form. A coefficient is introduced by "its" where the
// other kinds have "the".
void TestExplanationGeneral::ordinals_data()
{
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");

    QTest::newRow("term 4") << "term" << 4 << "the fourth term";
    QTest::newRow("term 10") << "term" << 10 << "the 10th term";
    QTest::newRow("term 0") << "term" << 0 << "the 0th term";
    QTest::newRow("term 21") << "term" << 21 << "the 21th term";
    QTest::newRow("solution 1") << "solution" << 1 << "the first solution";
    QTest::newRow("solution -2") << "solution" << -2 << "the -2th solution";
    QTest::newRow("row 9") << "row" << 9 << "the ninth row";
    QTest::newRow("column 2") << "column" << 2 << "the second column";
    QTest::newRow("column 12") << "column" << 12 << "the 12th column";
    QTest::newRow("element 8") << "element" << 8 << "the eighth element";
    QTest::newRow("place 5") << "place" << 5 << "the fifth place";
    QTest::newRow("coefficient 3") << "coefficient" << 3 << "its third coefficient";
    QTest::newRow("coefficient 11") << "coefficient" << 11 << "its 11th coefficient";
    // clang-format on
}

// The kind column picks the function to call. The last branch takes whatever the others did not
// match, so a new kind needs its own branch here, or its rows would be run against
// OrdinalCoefficient.
void TestExplanationGeneral::ordinals()
{
    QFETCH(QString, kind);
    QFETCH(int, n);
    QFETCH(QString, text);
    QString result;
    if (kind == QLatin1String("term"))
        result = EG::OrdinalTerm(n);
    else if (kind == QLatin1String("solution"))
        result = EG::OrdinalSolution(n);
    else if (kind == QLatin1String("row"))
        result = EG::OrdinalRow(n);
    else if (kind == QLatin1String("column"))
        result = EG::OrdinalColumn(n);
    else if (kind == QLatin1String("element"))
        result = EG::OrdinalElement(n);
    else if (kind == QLatin1String("place"))
        result = EG::OrdinalPlace(n);
    else
        result = EG::OrdinalCoefficient(n);
    QCOMPARE(result, text);
}

// Equations leave words earlier than the other ordinals: 3 is "third" but 4 is already "4th",
// where a term would be "fourth". Both 4 rows are needed to show that the link changes only the
// word "equation" and not the ordinal.
void TestExplanationGeneral::ordinalEquation_data()
{
    // clang-format off
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QString>("text");
    QTest::newRow("2 plain") << 2 << false << "the second equation";
    QTest::newRow("3 linked") << 3 << true << "the third <a href = \"#EQUATION\">equation</a>";
    QTest::newRow("4 linked") << 4 << true << "the 4th <a href = \"#EQUATION\">equation</a>";
    QTest::newRow("4 plain") << 4 << false << "the 4th equation";
    // clang-format on
}

void TestExplanationGeneral::ordinalEquation()
{
    QFETCH(int, n);
    QFETCH(bool, link);
    QFETCH(QString, text);
    QCOMPARE(EG::OrdinalEquation(n, link), text);
}

// The same n names different powers of ten on the two sides of the point. Before it, column n
// stands for 10^(n-1), so 1 is ones and 4 is thousands; after it, column n stands for 10^-n, so 1
// is tenths and 4 is ten thousandths. For 12 the text falls back to a number, and only there does
// the flag of PlaceValueColumn change the result, by adding "before decimal point".
void TestExplanationGeneral::columns_data()
{
    // clang-format off
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("beforeNoPoint");
    QTest::addColumn<QString>("after");
    QTest::newRow("1") << 1 << "the ones column" << "the ones column" << "the tenths column";
    QTest::newRow("4") << 4 << "the thousands column" << "the thousands column"
                       << "the ten thousandths column";
    QTest::newRow("9") << 9 << "the hundred millions column" << "the hundred millions column"
                       << "the thousands millionths column";
    QTest::newRow("12") << 12 << "the 12th column before decimal point" << "the 12th column"
                        << "the 12th column after decimal point";
    // clang-format on
}

void TestExplanationGeneral::columns()
{
    QFETCH(int, n);
    QFETCH(QString, before);
    QFETCH(QString, beforeNoPoint);
    QFETCH(QString, after);
    QCOMPARE(EG::PlaceValueColumn(n, true), before);
    QCOMPARE(EG::PlaceValueColumn(n, false), beforeNoPoint);
    QCOMPARE(EG::DecimalPlaceColumn(n), after);
}

// Counts use hyphenated place names without "the" and "column", so these strings cannot be shared
// with the rows of columns_data: n = 9 is "hundred-millions" here and "the hundred millions
// column" there. A digit of 0 is written out like the others. From the numeric fallback on, as for
// 11, the phrase becomes "in the 11th column".
void TestExplanationGeneral::counts_data()
{
    // clang-format off
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("beforeNoPoint");
    QTest::addColumn<QString>("after");
    // The digit alone is coloured and bold; the space after the closing tag belongs to the
    // pattern, so the place name is joined on directly.
    const QString red = QStringLiteral("<font color=#d10000><b>%1</b></font> ");
    QTest::newRow("tens, 7") << 2 << 7 << red.arg(7) + "tens" << red.arg(7) + "tens"
                             << red.arg(7) + "hundredths";
    QTest::newRow("ones, 1") << 1 << 1 << red.arg(1) + "ones" << red.arg(1) + "ones"
                             << red.arg(1) + "tenths";
    QTest::newRow("ninth, 3") << 9 << 3 << red.arg(3) + "hundred-millions"
                              << red.arg(3) + "hundred-millions"
                              << red.arg(3) + "thousand-millionths";
    QTest::newRow("5th, 0") << 5 << 0 << red.arg(0) + "ten-thousands"
                            << red.arg(0) + "ten-thousands" << red.arg(0) + "hundred-thousandths";
    QTest::newRow("11th, 4") << 11 << 4 << red.arg(4) + "in the 11th column before decimal point"
                             << red.arg(4) + "in the 11th column"
                             << red.arg(4) + "in the 11th column after decimal point";
    // clang-format on
}

void TestExplanationGeneral::counts()
{
    QFETCH(int, n);
    QFETCH(int, digit);
    QFETCH(QString, before);
    QFETCH(QString, beforeNoPoint);
    QFETCH(QString, after);
    QCOMPARE(EG::PlaceValueCount(n, digit, true), before);
    QCOMPARE(EG::PlaceValueCount(n, digit, false), beforeNoPoint);
    QCOMPARE(EG::DecimalPlaceCount(n, digit), after);
}

void TestExplanationGeneral::inOurExampleAndRule()
{
    // No target is needed, since only the html is used. It starts with "<center>" to show that
    // InOurExample appends to what is there, whereas RuleApplied returns its text and leaves the
    // step to the caller.
    Explanation step(nullptr);
    step.html = QStringLiteral("<center>");
    EG::InOurExample(&step);
    QCOMPARE(step.html, QStringLiteral("<center><p>In our example,</p>"));
    QCOMPARE(EG::RuleApplied(QStringLiteral("<img source=\"IMAGE1\">")),
             QStringLiteral("<p>The following rule is applied:</p><p><img source=\"IMAGE1\"></p>"));
}

// The value on the right is a sum in brackets, but the picture's root must be the sum itself: the
// phrase sets the value apart already, so the outer brackets are dropped.
void TestExplanationGeneral::isEqualToShowsBracketContent()
{
    auto line = TreeText::Line(
        QStringLiteral("+Equal(+Literal x, +Parenthesis(+Plus(+Value 2, +Literal y)))"));
    Explanation step(line->root);
    EG::IsEqualTo(&step, QStringLiteral("x"), line->root->lastChild);
    QCOMPARE(step.html, QStringLiteral("<p>&nbsp;&nbsp;&nbsp;&nbsp;x is equal to "
                                       "<img source=\"IMAGE1\">.</p>"));
    QCOMPARE(step.pictureCount, 1);
    QCOMPARE(step.pictures[0]->Root()->type, static_cast<int>(NodeType::Plus));

    // A null value adds neither words nor a picture. The html must still end with the sentence
    // about x, and the count must stay at 1.
    EG::IsEqualTo(&step, QStringLiteral("z"), nullptr);
    QCOMPARE(step.pictureCount, 1);
    QVERIFY(step.html.endsWith(QStringLiteral(".</p>")));
    QVERIFY(!step.html.contains(QStringLiteral("z is")));
}

// One missing value cancels the whole list, even when the values before it are present. The
// picture count is checked as well as the html, because a picture added for "a" before the null
// was noticed would shift the numbers of later tags.
void TestExplanationGeneral::isEqualToListsAppendAllOrNothing()
{
    auto line = TreeText::Line(QStringLiteral("+Plus(+Value 2, +Value 3, +Value 4)"));
    Node_Object *two = line->root->ChildAt(0);
    Node_Object *three = line->root->ChildAt(1);
    Node_Object *four = line->root->ChildAt(2);
    Explanation step(line->root);

    EG::IsEqualTo2(&step, QStringLiteral("a"), two, QStringLiteral("b"), nullptr);
    EG::IsEqualTo3(&step, QStringLiteral("a"), two, QStringLiteral("b"), nullptr,
                   QStringLiteral("c"), four);
    QVERIFY(step.html.isEmpty());
    QCOMPARE(step.pictureCount, 0);

    const QString indent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    EG::IsEqualTo2(&step, QStringLiteral("a"), two, QStringLiteral("b"), three);
    QCOMPARE(step.html, QStringLiteral("<p>%1a is equal to <img source=\"IMAGE1\"> and</p>"
                                       "<p>%1b is equal to <img source=\"IMAGE2\">.</p>")
                            .arg(indent));
    // Clearing the html does not reset the picture numbers, so the next list starts at IMAGE3 and
    // the count ends at 5.
    step.html.clear();
    EG::IsEqualTo3(&step, QStringLiteral("a"), two, QStringLiteral("b"), three, QStringLiteral("c"),
                   four);
    QCOMPARE(step.html, QStringLiteral("<p>%1a is equal to <img source=\"IMAGE3\">,</p>"
                                       "<p>%1b is equal to <img source=\"IMAGE4\"> and</p>"
                                       "<p>%1c is equal to <img source=\"IMAGE5\">.</p>")
                            .arg(indent));
    QCOMPARE(step.pictureCount, 5);
}

void TestExplanationGeneral::acronyms()
{
    QCOMPARE(DefinitionTexts::LcdAcronym(), QStringLiteral("LCD"));
    QCOMPARE(DefinitionTexts::LcmAcronym(), QStringLiteral("LCM"));
}

// QString::arg with one argument replaces every occurrence of the lowest-numbered escape and
// leaves the higher ones for later calls. The rows vary which escape is lowest and what merely
// looks like one.
void TestExplanationGeneral::appendArgMatchesArg_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("arg");

    QTest::newRow("one escape") << "<p>We divide by %1.</p>" << "<img source=\"IMAGE1\">";
    QTest::newRow("escape twice") << "%1 and %1" << "x";
    // The lowest number is 2, not 1, so the result is "%3 y y %4".
    QTest::newRow("lowest of several") << "%3 %2 %2 %4" << "y";
    QTest::newRow("locale escape") << "%L1 then %1" << "z";
    // Two digits are read as one number. Here %10 is ten and stays, giving "%10 %2 w"; in the next
    // row twelve is the lowest, giving "w %13".
    QTest::newRow("two digits") << "%10 %2 %1" << "w";
    QTest::newRow("two digits lowest") << "%12 %13" << "w";
    QTest::newRow("zero") << "%0 %1" << "v";
    // A doubled percent sign is not an escape for a percent sign: the first one stays as text and
    // the second begins %1, giving "%u 100%".
    QTest::newRow("double percent") << "%%1 100%" << "u";
    QTest::newRow("percent at end") << "50% %1 %" << "t";
    QTest::newRow("L at end") << "%1 %L" << "s";
    QTest::newRow("L without digit") << "%Lx %1" << "r";
    // The inserted "%1" must not be read again as an escape, so the result is "%1 %2".
    QTest::newRow("escape in argument") << "%1 %2" << "%1";
    QTest::newRow("empty argument") << "a %1 b" << "";
    // U+0662 is the Arabic-Indic digit two. Whether it counts as a digit is left to QString::arg,
    // which both sides of the comparison have to agree with.
    QTest::newRow("non-latin digit") << QString::fromUtf8("%\u0662 %3") << "q";
    QTest::newRow("non-latin second digit") << QString::fromUtf8("%1\u0663 %2") << "n";
    QTest::newRow("escape only") << "%1" << "p";
    // Twelve repeats of two escapes and a final one make 25, of which the twelve %1 are replaced.
    QTest::newRow("more escapes than kept at hand")
        << QString("%2 %1 ").repeated(12) + "%3" << "o";
    // clang-format on
}

void TestExplanationGeneral::appendArgMatchesArg()
{
    QFETCH(QString, text);
    QFETCH(QString, arg);
    // Text already in the output must survive, so the expected string carries the same start.
    QString out = QStringLiteral("<center>");
    EG::AppendArg(out, text, arg);
    QCOMPARE(out, QStringLiteral("<center>") + text.arg(arg));
}

// A number is written in two ways within one text: %1 gives plain digits and %L1 follows the
// default locale. Under the German locale set by the test, the row "locale escape" becomes
// "1.234.567 then 1234567".
void TestExplanationGeneral::appendNumberArgMatchesArg_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");

    QTest::newRow("plain") << "<p>will consist of %1 terms:</p>" << 12;
    QTest::newRow("negative") << "%1 and %1" << -3;
    QTest::newRow("lowest of several") << "%3 %2 %2" << 1234567;
    QTest::newRow("locale escape") << "%L1 then %1" << 1234567;
    QTest::newRow("locale escape only") << "%L2 %L3" << -98765;
    QTest::newRow("L without digit") << "%Lx %1" << 45678;
    // clang-format on
}

// The locale escapes are written with the group separators of a locale
// that has them, which a plain number would not show.
void TestExplanationGeneral::appendNumberArgMatchesArg()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    // The default locale belongs to the whole process, so it is saved here. Both AppendArg and
    // QString::arg have to run while the German one is set.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString out = QStringLiteral("<center>");
    EG::AppendArg(out, text, n);
    const QString expected = QStringLiteral("<center>") + text.arg(n);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the German locale to the tests that follow.
    QLocale::setDefault(before);
    QCOMPARE(out, expected);
}

// With several arguments QString::arg sorts the distinct escape numbers and hands out the
// arguments in that order, so a number is a rank and not an index. Escapes left over when the
// arguments run out stay as text.
void TestExplanationGeneral::appendArgsMatchesArg_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    QTest::newRow("in order") << "<p>%1 is equal to %2.</p>" << 2;
    QTest::newRow("out of order") << "%3 %1 %2" << 3;
    QTest::newRow("repeated") << "%2 %1 %2 %1" << 2;
    QTest::newRow("gap") << "%1 %3" << 2;
    // The numbers 1, 3 and 5 receive the three arguments in turn, and %7 stays.
    QTest::newRow("gap with extra") << "%1 %3 %5 %7" << 3;
    QTest::newRow("more escapes than arguments") << "%1 %2 %3 %4" << 2;
    QTest::newRow("fewer escapes than arguments") << "%1 %2" << 3;
    QTest::newRow("no escape") << "100% sure" << 2;
    // Ten ranks after one and two, so %10 receives the third argument although it comes first in
    // the text.
    QTest::newRow("ten against one") << "%10 %1 %2" << 3;
    QTest::newRow("ten then zero") << "%1 0 %10" << 2;
    QTest::newRow("three digits") << "%100 %999 %1000 %5" << 3;
    QTest::newRow("leading zeros") << "%01 %1 %002" << 2;
    // This is 2^32 + 1, which would become 1 if the digits were gathered in 32 bits. The next row
    // holds 2^31, one more than a 32-bit int can hold.
    QTest::newRow("wrapping number") << "%4294967297 %2" << 2;
    QTest::newRow("large number") << "%2147483648 %1 %3" << 2;
    QTest::newRow("locale escape") << "%L1 %L2 %1" << 2;
    QTest::newRow("L alone") << "%L %1 %2 %L" << 2;
    QTest::newRow("double percent") << "%%1 %2%" << 2;
    QTest::newRow("percent last") << "%1 %2 %" << 2;
    QTest::newRow("adjacent") << "%1%2%3%4%5%6" << 6;
    QTest::newRow("zero escape") << "%0 %1" << 2;
    QTest::newRow("non-latin digit") << QString::fromUtf8("%\u0662 %1 %2") << 2;
    QTest::newRow("escape only") << "%5%6" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("more escapes than kept at hand") << QString("%3 %1 %2 ").repeated(9) << 3;
    // clang-format on
}

// The arguments themselves hold escapes: they are not read again.
void TestExplanationGeneral::appendArgsMatchesArg()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    // Filling one argument after another would show up here: "%1 %2" would first become "<a %1>
    // %2", and the second argument would then land inside the first.
    const QString a = QStringLiteral("<a %1>");
    const QString b = QStringLiteral("[%2 b]");
    const QString c = QStringLiteral("%L1");
    const QString d;
    const QString e = QStringLiteral("e%");
    const QString f = QStringLiteral("%3");
    QString out = QStringLiteral("<center>");
    QString expected;
    // The argument count of QString::arg is fixed in the source, so each count used by the rows
    // needs its own call.
    switch (count) {
    case 2:
        EG::AppendArgs(out, text, {a, b});
        expected = text.arg(a, b);
        break;
    case 3:
        EG::AppendArgs(out, text, {a, b, c});
        expected = text.arg(a, b, c);
        break;
    default:
        // A row with a count that has no case fails here instead of being compared with six
        // arguments.
        QCOMPARE(count, 6);
        EG::AppendArgs(out, text, {a, b, c, d, e, f});
        expected = text.arg(a, b, c, d, e, f);
        break;
    }
    QCOMPARE(out, QStringLiteral("<center>") + expected);
}

// Supplies main and runs the private slots. The moc file is included after it because a class with
// Q_OBJECT declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestExplanationGeneral)
#include "tst_explanationgeneral.moc"
