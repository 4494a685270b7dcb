// Problem templates: the range grammar, the normal form, excluded-variables texts, random draws,
// exclusions, substitution and instantiation into checked problems.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "document/exam/ExamProblem.h"
#include "document/template/ProblemTemplate.h"
#include "document/template/RangeText.h"
#include "document/template/TemplateInstantiation.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/RandomDraws.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <set>

using TestSupport::ScriptedDraws;
using TestSupport::SeededDraws;

namespace {

// Turns a fixture text into ranges and stops the whole test run if it does not read, so a typing
// slip in a fixture can not pass as a result. The bounds stay in the order written.
std::vector<ValueRange> Parsed(const QString &text)
{
    std::vector<ValueRange> ranges;
    const int error = ParseRangeList(text, ranges);
    // -1 means the text was read to its end; any other value is the position where reading
    // stopped.
    if (error != -1)
        qFatal("fixture range text %s is not valid", qPrintable(text));
    return ranges;
}

// The exclude text is stored as given, without CheckExcludeText, so a test can also build a
// variable that excludes itself.
VariableRange Variable(const QString &name, const QString &ranges, const QString &exclude = {})
{
    return VariableRange{name, Parsed(ranges), exclude};
}

// A template of the typed expression with the variables given.
void Fill(ProblemTemplate &record, const QString &expression, std::vector<VariableRange> variables)
{
    // Only the expression and the variables are replaced; a name or description set before the
    // call is kept.
    record.SetExpression(AnswerLines::Parsed(expression));
    record.variables = std::move(variables);
}

// A letter that occurs several times is listed once: an equation with x on both sides is expected
// to give just "x".
QStringList Names(const Node_Object *tree)
{
    QStringList names;
    Node_Object::CollectLiteralNames(tree, names);
    return names;
}

// The numbers of the tree with their signs, in pre-order.
void CollectNumbers(const Node_Object *node, QList<double> &numbers)
{
    // The node is read without a null check, so the tree passed in must exist.
    if (node->type == NodeType::Value)
        numbers << Node_Object::NumericValue(node);
    // Children form a linked list from firstChild over next, and a leaf ends the recursion because
    // it has no first child.
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectNumbers(child, numbers);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name then runs once for each row, fetching the columns by name.
class TemplateRangesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rangeTextsReadOrGiveTheErrorPosition_data();
    void rangeTextsReadOrGiveTheErrorPosition();
    void normalFormSortsAndMergesOverlaps_data();
    void normalFormSortsAndMergesOverlaps();
    void excludedVariablesAreOtherLetters_data();
    void excludedVariablesAreOtherLetters();
    void drawsSpreadOverAllRangesByTheirSize_data();
    void drawsSpreadOverAllRangesByTheirSize();
    void seededDrawsReachEveryValueAndNoOther();
    void exclusionsAreKeptInEveryProblem();
    void impossibleExclusionsGiveNothingAfterAHundredTries();
    void substitutionCarriesTheSignOfTheValue_data();
    void substitutionCarriesTheSignOfTheValue();
    void instantiationCopiesTextsAndFoldsNumbers();
    void templateWithoutExpressionGivesNothing();
    void unreadRangesAreNeverDrawnFrom_data();
    void unreadRangesAreNeverDrawnFrom();
    void instantiatedEquationsSolveAndTheirAnswersSubstitute();
};

void TemplateRangesTest::initTestCase()
{
    // Qt Test calls this slot once before all others, so the setup is in place before any
    // expression is parsed.
    AnswerLines::EnableAllTypes();
}

// The error column is the zero-based position of the first character that can not be read, or -1.
// The ranges column shows that items finished before the error are kept, while the item in which
// it occurs is dropped.
void TemplateRangesTest::rangeTextsReadOrGiveTheErrorPosition_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("ranges"); // as read, before the normal form

    // An empty text is a valid list without ranges, not an error.
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("leading comma") << ",5" << 0 << "";
    // Empty items are passed over once a first item was read, but a list may not begin with a
    // comma.
    QTest::newRow("trailing comma") << "5," << -1 << "5";
    QTest::newRow("double comma") << "5,,6" << -1 << "5,6";
    QTest::newRow("space") << "5 6" << 1 << "5";
    QTest::newRow("lone minus") << "-" << 1 << "";
    // The position can equal the text length: "5:" has two characters and fails at 2, where the
    // upper bound should begin. The 5 is not kept as a single value.
    QTest::newRow("colon without bound") << "5:" << 2 << "";
    QTest::newRow("second colon") << "1:2:3" << 3 << "1:2";
    // A number has at most four digits, so the fifth one, at position 4, is the error. A minus
    // does not count as a digit, which moves the error in "-12345" to 5.
    QTest::newRow("five digits") << "12345" << 4 << "";
    QTest::newRow("five digits negative") << "-12345" << 5 << "";
    QTest::newRow("four digits") << "1234" << -1 << "1234";
    QTest::newRow("widest range") << "-9999:9999" << -1 << "-9999:9999";
    // A minus after a finished item opens the next one without a comma, so "5-3" is the two values
    // 5 and -3 and not a subtraction.
    QTest::newRow("minus starts an item") << "5-3" << -1 << "5,-3";
    QTest::newRow("range then value") << "1:5-2" << -1 << "1:5,-2";
    // Reading does not swap the bounds; that is left to NormalizeRanges and to the draw.
    QTest::newRow("written high first") << "3:1" << -1 << "3:1";
    QTest::newRow("letter after range") << "1:5,x" << 4 << "1:5";
    QTest::newRow("negative upper bound") << "-5:-1" << -1 << "-5:-1";
    QTest::newRow("minus after colon only") << "2:-" << 3 << "";
    // clang-format on
}

void TemplateRangesTest::rangeTextsReadOrGiveTheErrorPosition()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(QString, ranges);

    // The list starts with a marker entry, so a parser that cleared or overwrote it would be
    // noticed.
    std::vector<ValueRange> read{{7, 7}};
    QCOMPARE(ParseRangeList(text, read), error);
    // The list is appended to, never cleared.
    QCOMPARE(read.front(), (ValueRange{7, 7}));
    // The marker goes before the comparison, leaving only what was read from the text.
    read.erase(read.begin());
    QCOMPARE(RangeListText(read), ranges);
}

// In the normal form each range has its low bound first, the ranges are sorted, and those that
// share a value are joined.
void TemplateRangesTest::normalFormSortsAndMergesOverlaps_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normal");

    // 9:1 becomes 1:9 and takes in the 3. 10:11 shares no value with it and stays separate, and 12
    // likewise stays apart from 10:11.
    QTest::newRow("example") << "9:1,3,12,10:11" << "1:9,10:11,12";
    // 1:3 and 2:5 share 2 and 3 and become 1:5, while 7 and 8 are only neighbours and are not
    // joined.
    QTest::newRow("overlap") << "1:3,2:5,7,8" << "1:5,7,8";
    QTest::newRow("repeated value") << "4,4" << "4";
    QTest::newRow("swapped bounds") << "3:1" << "1:3";
    QTest::newRow("sorted") << "5,1:3" << "1:3,5";
    QTest::newRow("adjoining stay apart") << "3:4,1:2" << "1:2,3:4";
    QTest::newRow("contained") << "1:10,2:3" << "1:10";
    QTest::newRow("negative") << "-1,-5:-2" << "-5:-2,-1";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TemplateRangesTest::normalFormSortsAndMergesOverlaps()
{
    QFETCH(QString, text);
    QFETCH(QString, normal);

    std::vector<ValueRange> ranges = Parsed(text);
    NormalizeRanges(ranges);
    QCOMPARE(RangeListText(ranges), normal);
    // Checks the stored bounds themselves, since code that works on normalized ranges may rely on
    // low not exceeding high.
    for (const ValueRange &range : ranges)
        QVERIFY(range.low <= range.high);
}

// The exclude text is a plain run of letters without separators. The error column gives the
// position of the first character that is no letter or is the variable itself, and -1 accepts the
// text.
void TemplateRangesTest::excludedVariablesAreOtherLetters_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("error");

    QTest::newRow("empty") << "" << "a" << -1;
    QTest::newRow("other letters") << "bc" << "a" << -1;
    // Naming a letter twice is accepted.
    QTest::newRow("repeated letter") << "bb" << "a" << -1;
    QTest::newRow("own variable") << "a" << "a" << 0;
    QTest::newRow("own variable later") << "bca" << "a" << 2;
    QTest::newRow("digit") << "b1" << "a" << 1;
    QTest::newRow("space") << "b c" << "a" << 1;
    QTest::newRow("comma") << ",b" << "a" << 0;
    // clang-format on
}

void TemplateRangesTest::excludedVariablesAreOtherLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, variable);
    QFETCH(int, error);

    QCOMPARE(CheckExcludeText(text, variable), error);
}

// The draw column is the raw random number, from 0 to 32767. It is scaled to the count of values
// in all ranges together, so a wide range is hit more often than a single value.
void TemplateRangesTest::drawsSpreadOverAllRangesByTheirSize_data()
{
    // clang-format off
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("value");

    QTest::newRow("one value, low draw") << "7" << 0 << 7;
    QTest::newRow("one value, top draw") << "7" << 32767 << 7;
    QTest::newRow("two values, low draw") << "1:2" << 0 << 1;
    // 16383 lies just below half of 32767 and 16384 just above, so the two values split the draws
    // between them.
    QTest::newRow("two values, below half") << "1:2" << 16383 << 1;
    QTest::newRow("two values, above half") << "1:2" << 16384 << 2;
    QTest::newRow("two values, top draw") << "1:2" << 32767 << 2;
    // The list holds the three values 1, 2 and 5. 21845 is just over two thirds of 32767, so the
    // third value is taken.
    QTest::newRow("second range") << "1:2,5" << 21845 << 5;
    // The highest draw must stay on the last of the six values, 12, and not step past the end of
    // the list.
    QTest::newRow("top draw takes the last range's top") << "1:3,10:12" << 32767 << 12;
    // Drawing copes with swapped bounds by itself, so ranges need not be normalized first.
    QTest::newRow("range written high first") << "3:1" << 0 << 1;
    // Without ranges the value is 0 and no random number is used up, which the call count in the
    // test confirms.
    QTest::newRow("no ranges") << "" << 12345 << 0;
    // The widest range has 19999 values, fewer than the 32768 possible draws, so both of its ends
    // can be reached.
    QTest::newRow("widest range, top draw") << "-9999:9999" << 32767 << 9999;
    QTest::newRow("widest range, low draw") << "-9999:9999" << 0 << -9999;
    // clang-format on
}

void TemplateRangesTest::drawsSpreadOverAllRangesByTheirSize()
{
    QFETCH(QString, ranges);
    QFETCH(int, draw);
    QFETCH(int, value);

    // DrawRangeValue takes no random source as an argument, so the scripted one must exist before
    // the call and stay alive during it.
    ScriptedDraws draws({draw});
    QCOMPARE(DrawRangeValue(Parsed(ranges)), value);
    QCOMPARE(draws.Calls(), ranges.isEmpty() ? 0 : 1);
}

void TemplateRangesTest::seededDrawsReachEveryValueAndNoOther()
{
    SeededDraws draws(4312);
    // Three values, three values and one value make seven in all.
    const std::vector<ValueRange> ranges = Parsed(QStringLiteral("1:3,10:12,-4"));
    std::map<int, int> seen;
    for (int i = 0; i < 3500; ++i)
        ++seen[DrawRangeValue(ranges)];
    // Seven different results, together with the check below that none lies outside the ranges,
    // mean that every value was reached. With 3500 draws each is expected about 500 times.
    QCOMPARE(int(seen.size()), 7);
    for (const auto &[value, count] : seen) {
        QVERIFY2((value >= 1 && value <= 3) || (value >= 10 && value <= 12) || value == -4,
                 qPrintable(QString::number(value)));
        // Each of the seven values takes about a seventh of the draws.
        QVERIFY2(count > 350 && count < 650, qPrintable(QString::number(count)));
    }
}

void TemplateRangesTest::exclusionsAreKeptInEveryProblem()
{
    // The exclude text "b" demands that a and b have different values: 1 and 2 pass, 2 and 2 do
    // not.
    QVERIFY(CheckExclusions({{"a", 1}, {"b", 2}}, {Variable("a", "1:2", "b")}));
    QVERIFY(!CheckExclusions({{"a", 2}, {"b", 2}}, {Variable("a", "1:2", "b")}));
    // A letter that names no variable stands for 0.
    QVERIFY(!CheckExclusions({{"a", 0}}, {Variable("a", "-1:1", "z")}));

    SeededDraws draws(77);
    ProblemTemplate record;
    // c is not in the expression but still has to differ from 0 through its unknown letter z. Two
    // of the four pairs of a and b and two of the three values of c are allowed, so about one
    // attempt in three succeeds and a hundred failures in a row are practically impossible.
    Fill(record, QStringLiteral("a+b*x"),
         {Variable("a", "1:2", "b"), Variable("b", "1:2"), Variable("c", "-1:1", "z")});
    std::set<QString> shapes;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<ExamProblem> problem = InstantiateTemplate(record);
        QVERIFY(problem);
        QList<double> numbers;
        CollectNumbers(problem->question, numbers);
        // The tree keeps a factor 1 as a Value node, so both shapes have the same structure and
        // differ only in their numbers.
        shapes.insert(TreeText::Write(problem->question));
        // a + b·x with a ≠ b: 1 + 2x or 2 + x (the factor 1 is written away).
        QVERIFY2(TreeText::Write(problem->question) ==
                         QLatin1String("+Plus(+Value 1, +Multiply(+Value 2, +Literal x))") ||
                     TreeText::Write(problem->question) ==
                         QLatin1String("+Plus(+Value 2, +Multiply(+Value 1, +Literal x))"),
                 qPrintable(TreeText::Write(problem->question)));
    }
    // Both allowed pairs have to turn up among the 40 problems; a draw stuck on one pair would
    // leave a single shape.
    QCOMPARE(int(shapes.size()), 2);
}

void TemplateRangesTest::impossibleExclusionsGiveNothingAfterAHundredTries()
{
    // The three scripted values serve all 200 calls. Which of them comes does not matter, because
    // a is compared with itself.
    ScriptedDraws draws({0, 1000, 32767});
    ProblemTemplate record;
    Fill(record, QStringLiteral("a*x+b"), {Variable("a", "1:5", "a"), Variable("b", "1:5")});
    QVERIFY(!InstantiateTemplate(record));
    // Every attempt draws every variable afresh: two draws for each of the 100.
    QCOMPARE(draws.Calls(), 2 * TemplateInstantiation::kMaxAttempts);
}

// The drawn value is stored as a magnitude with a sign on the node, and that sign is combined with
// the one the literal already had.
void TemplateRangesTest::substitutionCarriesTheSignOfTheValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("result");

    QTest::newRow("x with a negative value")
        << "+Plus(+Literal x, +Value 1)" << -3 << "+Plus(-Value 3, +Value 1)";
    // The minus of the literal and the minus of -3 cancel, leaving +3.
    QTest::newRow("-x with a negative value")
        << "+Plus(+Value 1, -Literal x)" << -3 << "+Plus(+Value 1, +Value 3)";
    QTest::newRow("x with a positive value")
        << "+Plus(+Value 1, -Literal x)" << 4 << "+Plus(+Value 1, -Value 4)";
    QTest::newRow("literal without a value stays")
        << "+Plus(+Literal y, +Literal x)" << 2 << "+Plus(+Literal y, +Value 2)";
    // The literal is the root itself, so the result must be visible through the line's root after
    // the call.
    QTest::newRow("root literal") << "-Literal x" << -5 << "+Value 5";
    // Every occurrence of the name is replaced, not just the first.
    QTest::newRow("inside a power")
        << "+Power(+Literal x, +Literal x)" << 2 << "+Power(+Value 2, +Value 2)";
    // clang-format on
}

void TemplateRangesTest::substitutionCarriesTheSignOfTheValue()
{
    QFETCH(QString, tree);
    QFETCH(int, value);
    QFETCH(QString, result);

    std::unique_ptr<Tree_Object> line = TreeText::Line(tree);
    QVERIFY(line && line->root);
    SubstituteTemplateValues(line->root, {{QStringLiteral("x"), value}});
    QCOMPARE(TreeText::Write(line->root), result);
    // The replaced nodes must still be linked correctly and belong to the same line as the rest of
    // the tree.
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    QVERIFY(TreeText::OwnedBy(line->root, line.get()));
}

void TemplateRangesTest::instantiationCopiesTextsAndFoldsNumbers()
{
    ScriptedDraws draws({0}); // every variable takes the bottom of its range
    ProblemTemplate record;
    record.name = QStringLiteral("Linear 1");
    record.description = QStringLiteral("Solve for x.");
    // x is not among the variables and so stays a letter, while a becomes 1, b 3 and c 0.
    Fill(record, QStringLiteral("a*x+2*b=c+1"),
         {Variable("a", "1:9"), Variable("b", "3"), Variable("c", "0")});
    std::unique_ptr<ExamProblem> problem = InstantiateTemplate(record);
    QVERIFY(problem);
    QCOMPARE(problem->name, QStringLiteral("Linear 1"));
    QCOMPARE(problem->description, QStringLiteral("Solve for x."));
    QVERIFY(problem->answers.empty());
    // 1·x + 2·3 = 0 + 1 folds to 1·x + 6 = 1.
    QCOMPARE(TreeText::Write(problem->question),
             QStringLiteral("+Equal(+Plus(+Multiply(+Value 1, +Literal x), +Value 6), +Value 1)"));
    QCOMPARE(TreeText::LinkErrors(problem->question), QString());
    // The question belongs to no line; the new problem holds a tree of its own.
    QVERIFY(TreeText::OwnedBy(problem->question, nullptr));
    // The template is left as it was, for the next problem.
    QCOMPARE(Names(record.expression), (QStringList{"a", "x", "b", "c"}));
}

void TemplateRangesTest::templateWithoutExpressionGivesNothing()
{
    ScriptedDraws draws({0});
    ProblemTemplate record;
    record.name = QStringLiteral("Empty");
    // The variable has a range that can be drawn from, so the missing expression alone is what
    // prevents a problem.
    record.variables.push_back(Variable("a", "1:3"));
    QVERIFY(!InstantiateTemplate(record));
}

void TemplateRangesTest::unreadRangesAreNeverDrawnFrom_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // the catalogue's reason
    // A digit is expected at the start of a number, after a minus and after a colon, also where
    // the text has already ended, as in "5:".
    QTest::newRow("letters") << "a:b" << int(kDigitExpected);
    QTest::newRow("letter as high bound") << "1:x" << int(kDigitExpected);
    QTest::newRow("lone minus") << "-" << int(kDigitExpected);
    QTest::newRow("colon at the end") << "5:" << int(kDigitExpected);
    QTest::newRow("five digits") << "12345" << int(kNumberTooLong);
    QTest::newRow("five digits after a minus") << "-12345" << int(kNumberTooLong);
    // Here a number is complete, and the character after it can neither continue the range nor
    // start a new item.
    QTest::newRow("second colon") << "1:2:3" << int(kSymbolNotAllowed);
    QTest::newRow("space") << "5 6" << int(kSymbolNotAllowed);
    // clang-format on
}

// Every draw of a variable whose range did not read gave 0.
void TemplateRangesTest::unreadRangesAreNeverDrawnFrom()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    std::vector<ValueRange> ranges;
    const int index = ParseRangeList(text, ranges);
    // Each row must really fail to read, as RangeErrorCode is given the position of an error.
    QVERIFY(index >= 0);
    QCOMPARE(RangeErrorCode(text, index), code);
    ScriptedDraws draws({0, 0, 0});
    ProblemTemplate record;
    // First the control case: both ranges read, so the template gives a problem and nothing is
    // reported.
    Fill(record, QStringLiteral("a*x+b"), {Variable("a", "2"), Variable("b", "3")});
    QVERIFY(InstantiateTemplate(record));
    QVERIFY(UnreadableRanges(record).isEmpty());
    // The range 3 of b remains in place, so the unread text by itself is enough to block the
    // template.
    record.variables[1].unreadText = text;
    QVERIFY(!InstantiateTemplate(record));
    // The message counts from one: variables[1] is row 2, and position 0 in "a:b" is character 1.
    QCOMPARE(UnreadableRanges(record),
             QStringList{QStringLiteral("Row 2 (b): the numeric range \"%1\" can not be read "
                                        "from its character %2 on: %3")
                             .arg(text)
                             .arg(index + 1)
                             .arg(MessageText(code))});
}

void TemplateRangesTest::instantiatedEquationsSolveAndTheirAnswersSubstitute()
{
    SeededDraws draws(20261214);
    ProblemTemplate record;
    // a lies in 1 to 9 and c is negative or 10, so a - c is never 0 and each equation has exactly
    // one solution. d differs from b, so that solution is not 0. With a = 3, b = 5, c = -2 and d =
    // 0 it is 5x = -5, so x = -1.
    Fill(record, QStringLiteral("a*x+b=c*x+d"),
         {Variable("a", "1:9"), Variable("b", "-20:20"), Variable("c", "-9:-1,10"),
          Variable("d", "-20:20", "b")});
    for (int i = 0; i < 12; ++i) {
        std::unique_ptr<ExamProblem> problem = InstantiateTemplate(record);
        QVERIFY(problem);
        // All template letters must be replaced by numbers, leaving x as the only unknown to solve
        // for.
        QCOMPARE(Names(problem->question), QStringList{QStringLiteral("x")});
        // The harness gets the question as text and builds its own tree, so the original stays
        // available for the substitution below.
        StepHarness harness(TreeText::Write(problem->question), false, 2, StepHarness::Tree);
        harness.problem.SetSolveFor(QStringLiteral("x"));
        harness.RunToAnswer();
        QCOMPARE(harness.Faults(), QString());
        QVERIFY(harness.check.failures.isEmpty());
        // The pointer leads into the harness's problem and is valid only while the harness of this
        // round lives.
        const Node_Object *answer = harness.problem.LastLine()->root;
        // A finished answer has x alone on the left and a number or a fraction on the right, since
        // the solution need not be whole.
        QVERIFY2(answer->type == NodeType::Equal && answer->firstChild->type == NodeType::Literal &&
                     (answer->lastChild->type == NodeType::Value ||
                      answer->lastChild->type == NodeType::Dive),
                 qPrintable(TreeText::Write(answer)));
        // Putting the answer back into the original question checks the result independently of
        // the solving steps.
        QCOMPARE(SubstitutionFailures(problem->question, answer), QStringList());
    }
}

// Supplies main(). The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be
// included after it.
QTEST_MAIN(TemplateRangesTest)
#include "tst_templateranges.moc"
