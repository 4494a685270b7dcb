// What a teacher reads at the default level (Medium) on the lines Simplify all shows: each shown
// line's explanation, the one of the highest step level among the hidden lines it stands for,
// names the terms, points and values of the step from the shown line above it.
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/PictureText.h"
#include "support/RelationCheck.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

namespace {

const QString kRadicalSign(QChar(0x00DD));

QString Sqrt(const QString &radicand)
{
    return QStringLiteral("(%1)").arg(radicand) + kRadicalSign + QStringLiteral("2");
}

// The text a reader sees of a step, each picture written in place as
// [its tree].
QString Plain(const Explanation &step)
{
    static const QRegularExpression picture(QStringLiteral("<img[^>]*IMAGE(\\d+)[^>]*>"));
    QString html = step.html;
    for (QRegularExpressionMatch match = picture.match(html); match.hasMatch();
         match = picture.match(html)) {
        const QString tree = PictureText::Picture(step, match.captured(1).toInt());
        html.replace(match.capturedStart(), match.capturedLength(),
                     QLatin1Char('[') + tree.toHtmlEscaped() + QLatin1Char(']'));
    }
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// The explanation of the first shown line after the shown line that reads
// after, as the page explains and prints it; empty when there is none.
QString ExplanationAfter(const Data &problem, const QString &after, QString &shown)
{
    bool found = false;
    for (int i = 0; i <= problem.LastIndex(); ++i) {
        const Tree_Object *line = problem.lines[static_cast<size_t>(i)].get();
        if (!line->visible)
            continue;
        if (!found) {
            found = AnswerText::Write(line->root) == after;
            continue;
        }
        shown = AnswerText::Write(line->root);
        const Tree_Object *stepLine = problem.ExplanationLine(i);
        QStringList texts;
        for (size_t k = 0; stepLine && k < stepLine->explanations.size(); ++k)
            texts << Plain(*Explanation::Of(stepLine, k));
        return texts.join(QStringLiteral(" | "));
    }
    return QString();
}

// Every line, for a failure's message.
QString Listing(const Data &problem)
{
    QStringList rows;
    for (const auto &line : problem.lines)
        rows << QStringLiteral("%1 L%2 %3")
                    .arg(line->visible ? QStringLiteral("shown ") : QStringLiteral("hidden"))
                    .arg(line->stepLevel)
                    .arg(AnswerText::Write(line->root));
    return rows.join(QLatin1Char('\n'));
}

} // namespace

class ShownLineTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void explanationFitsItsShownLine_data();
    void explanationFitsItsShownLine();
    void highlightOfTheShownStep_data();
    void highlightOfTheShownStep();
    void highlightOfALaterStep_data();
    void highlightOfALaterStep();
};

void ShownLineTextsTest::explanationFitsItsShownLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");     // typed
    QTest::addColumn<QString>("after");       // the shown line above the explained one
    QTest::addColumn<QStringList>("says");    // what its explanation says, in order
    QTest::addColumn<QStringList>("never");   // what it must not say
    QTest::addColumn<QString>("fault");       // an open fault: the row is expected to fail

    const QString terms = QStringLiteral("This example involves %1 terms.");
    // Fractions added over their LCD: the terms of the sum the step adds.
    QTest::newRow("three fractions counted as 2 terms")
        << "3/4-5/6+1/3" << "3/4 - 5/6 + 1/3"
        << QStringList{"We need to add fractions.", terms.arg(3),
                       "The LCD is equal to: [+Multiply *(+Power(+Value 2, +Value 2), +Value 3)]"}
        << QStringList{terms.arg(2)} << QString();
    QTest::newRow("four fractions")
        << "1/2+1/3+1/5+1/7" << "1/2 + 1/3 + 1/5 + 1/7"
        << QStringList{terms.arg(4), "The LCD is equal to: [+Value 210]"}
        << QStringList{terms.arg(2)} << QString();
    QTest::newRow("two fractions and a whole number")
        << "1/2+3+1/3" << "1/2 + 3 + 1/3"
        << QStringList{terms.arg(3), "Note that 1 non-fractional terms are treated",
                       "The LCD is equal to: [+Value 6]"}
        << QStringList{terms.arg(2)} << QString();
    QTest::newRow("two fractions")
        << "1/2+1/3" << "1/2 + 1/3"
        << QStringList{terms.arg(2), "The LCD is equal to: [+Value 6]"}
        << QStringList{"non-fractional"} << QString();
    QTest::newRow("fractions of a letter in an equation")
        << "x/2+x/3+x/4=13" << "x/2 + x/3 + x/4 = 13"
        << QStringList{"We need to add fractions.", terms.arg(3), "The LCD is equal to:"}
        << QStringList{terms.arg(2)} << QString();
    // A whole number of the common denominator beside a power of a prime
    // keeps only what the power lacks: 6 and 2^2 give 3·2^2 = 12.
    const QString sixByFour = QStringLiteral("[+Multiply *(+Value 6, +Power(+Value 2, +Value 2))]");
    QTest::newRow("LCD of 2, 3 and 4 given as 6·2^2")
        << "x/2+x/3+x/4=13" << "x/2 + x/3 + x/4 = 13"
        << QStringList{"The LCD is equal to: [+Multiply *(+Value 3, +Power(+Value 2, +Value 2))]"}
        << QStringList{sixByFour} << QString();
    QTest::newRow("LCD of 2, 3 and 4 in an expression")
        << "1/2+1/3+1/4" << "1/2 + 1/3 + 1/4"
        << QStringList{terms.arg(3),
                       "The LCD is equal to: [+Multiply *(+Value 3, +Power(+Value 2, +Value 2))]"}
        << QStringList{sixByFour} << QString();
    QTest::newRow("LCD of 3, 2 and 4")
        << "x/3+x/2+x/4=13" << "x/3 + x/2 + x/4 = 13"
        << QStringList{"The LCD is equal to: [+Multiply *(+Value 3, +Power(+Value 2, +Value 2))]"}
        << QStringList{sixByFour} << QString();
    QTest::newRow("LCD of 2, 3 and 8")
        << "1/2+1/3+1/8" << "1/2 + 1/3 + 1/8"
        << QStringList{"The LCD is equal to: [+Multiply *(+Value 3, +Power(+Value 2, +Value 3))]"}
        << QStringList{"+Value 6"} << QString();
    QTest::newRow("LCD of 3, 2 and 9")
        << "1/3+1/2+1/9" << "1/3 + 1/2 + 1/9"
        << QStringList{"The LCD is equal to: [+Multiply *(+Value 2, +Power(+Value 3, +Value 2))]"}
        << QStringList{"+Value 6"} << QString();
    QTest::newRow("LCD of 2, 3 and 12")
        << "1/2+1/3+1/12" << "1/2 + 1/3 + 1/12"
        << QStringList{"The LCD is equal to: [+Multiply *(+Value 3, +Power(+Value 2, +Value 2))]"}
        << QStringList{sixByFour} << QString();
    QTest::newRow("LCD of 2, 3, 4, 6, 8, 9 and 12")
        << "1/2+1/3+1/4+1/6+1/8+1/9+1/12" << "1/2 + 1/3 + 1/4 + 1/6 + 1/8 + 1/9 + 1/12"
        << QStringList{terms.arg(7), "The LCD is equal to: [+Multiply *(+Power(+Value 3, +Value 2), "
                                     "+Power(+Value 2, +Value 3))]"}
        << QStringList{"+Value 6"} << QString();
    QTest::newRow("LCD of 2, -3, 4 and -6 in an equation")
        << "x/2-x/3+x/4-x/6=1" << "x/2 - x/3 + x/4 - x/6 = 1"
        << QStringList{terms.arg(4),
                       "The LCD is equal to: [+Multiply *(+Value 3, +Power(+Value 2, +Value 2))]"}
        << QStringList{sixByFour} << QString();
    QTest::newRow("LCD of 2x, 3x and 4x")
        << "1/(2x)+1/(3x)+1/(4x)" << "1/2x + 1/3x + 1/4x"
        << QStringList{"The LCD is equal to: [+Multiply *(+Value 3, +Literal x, "
                       "+Power(+Value 2, +Value 2))]"}
        << QStringList{"+Value 6"} << QString();
    QTest::newRow("LCD of 2, 3 and 4y")
        << "1/2+1/3+1/(4y)" << "1/2 + 1/3 + 1/4y"
        << QStringList{"The LCD is equal to: [+Multiply *(+Value 3, +Power(+Value 2, +Value 2), "
                       "+Literal y)]"}
        << QStringList{"+Value 6"} << QString();

    // The zero-product step of an equation counts its factors.
    QTest::newRow("zero product of two factors")
        << "x^2-5x+6=0" << "(x - 3)·(x - 2) = 0"
        << QStringList{"In order to solve this non-linear equation, we will apply the zero product theorem.",
                       "These 2 points determine 3 intervals on the number line."}
        << QStringList{"inequality"} << QString();
    QTest::newRow("zero product of three factors")
        << "x(x-1)(x+2)=0" << "x·(x - 1)·(x + 2) = 0"
        << QStringList{"These 3 points determine 4 intervals on the number line."}
        << QStringList{"inequality"} << QString();

    // The points are the values the factors are zero at: x^2 - 4 gives two,
    // so 2x(x^2 - 4) = 0 has three; a factor without real zeros gives none.
    const QString points = QStringLiteral("These %1 points determine %2 intervals on the number line.");
    QTest::newRow("zero product with a quadratic factor")
        << "2x^3-8x=0" << "2x·(x^2 - 4) = 0"
        << QStringList{"In order to solve this non-linear equation, we will apply the zero product theorem.",
                       points.arg(3).arg(4)}
        << QStringList{points.arg(2).arg(3), "inequality"} << QString();
    QTest::newRow("zero product of an inequality with a quadratic factor")
        << "x^3-x>0" << "x·(x^2 - 1) > 0"
        << QStringList{"In order to solve this non-linear inequality, we will apply the zero product theorem.",
                       points.arg(3).arg(4)}
        << QStringList{points.arg(2).arg(3)} << QString();
    QTest::newRow("zero product with a factor that is never zero")
        << "(x^2+1)(x-2)=0" << "(x^2 + 1)·(x - 2) = 0"
        << QStringList{"This point determines 2 intervals on the number line."}
        << QStringList{points.arg(2).arg(3)} << QString();
    QTest::newRow("zero product with a squared factor")
        << "x^2(x-1)(x+3)=0" << "x^2·(x - 1)·(x + 3) = 0"
        << QStringList{points.arg(3).arg(4)} << QStringList{points.arg(4).arg(5)} << QString();
    // x^2 - 4 = 0 keeps x^2 on the left and takes -4 to the right: the text
    // says so instead of telling to move every term to the left.
    const QString group = QStringLiteral("we need to group the variable terms on the left side and the other terms on the right side.");
    QTest::newRow("power term kept on the left of x^2 = 4")
        << "2x^3-8x=0" << "2x·(x^2 - 4) = 0"
        << QStringList{"In order to solve this non-linear equation, " + group,
                       "- 1 terms [-Value 4] will be moved to the right side."}
        << QStringList{"move all the terms to the left side"} << QString();
    QTest::newRow("power term kept on the left of x^2 = 1 in an inequality's factor")
        << "x^3-x>0" << "x = 0; x^2 - 1 = 0"
        << QStringList{group, "- 1 terms [-Value 1] will be moved to the right side."}
        << QStringList{"move all the terms to the left side"} << QString();
    QTest::newRow("constant taken right in x^2 - 9 = 0")
        << "x^2-9=0" << "x^2 - 9 = 0"
        << QStringList{group, "[-Value 9] will be moved to the right side."}
        << QStringList{"move all the terms to the left side"} << QString();

    // A fraction over zero in an inequality loses its denominator because
    // the denominator's sign is known; the text is an inequality's.
    const QString dropped = QStringLiteral("Since the right side of this inequality is equal to zero and the denominator on the left side is positive, we can get rid of the denominator.");
    // Regression: the test value's fraction, whose denominator is -5, lost
    // it in a step that called it positive. The value is worked out and
    // judged as it stands.
    QTest::newRow("regression: test value of (x + 3)/(x - 1) <= 0")
        << "(x+3)/(x-1)<=0" << "(-4) + 3/(-4) - 1 <= 0" << QStringList{}
        << QStringList{dropped, "denominator"} << QString();
    QTest::newRow("-x/2 <= 0") << "-x/2<=0" << "-x/2 <= 0" << QStringList{dropped}
                               << QStringList{"equation"} << QString();
    QTest::newRow("x/3 > 0") << "x/3>0" << "x/3 > 0" << QStringList{dropped}
                             << QStringList{"equation"} << QString();
    // The zero on the left: the denominator goes on the right.
    QTest::newRow("0 < (x - 1)/2")
        << "0<(x-1)/2" << "0 < x - 1/2"
        << QStringList{"Since the left side of this inequality is equal to zero and the "
                       "denominator on the right side is positive, we can get rid of the "
                       "denominator."}
        << QStringList{"equation", "right side of this"} << QString();
    QTest::newRow("0 = (x - 1)/2")
        << "0=(x-1)/2" << "0 = x - 1/2"
        << QStringList{"Since the left side of this equation is equal to zero, we can get rid of "
                       "the denominator on the right side."}
        << QStringList{"inequality", "right side of this"} << QString();
    QTest::newRow("(x - 1)/2 = 0 keeps the equation's text")
        << "(x-1)/2=0" << "x - 1/2 = 0"
        << QStringList{"Since the right side of this equation is equal to zero, we can get rid of "
                       "the denominator on the left side."}
        << QStringList{"inequality"} << QString();

    // The quadratic formula names the letter the formula's x stands for.
    QTest::newRow("quadratic formula in x")
        << "x^2+x-1=0" << "x^2 + x - 1 = 0"
        << QStringList{"In our example, x is equal to [+Literal x].",
                       "A is equal to [+Value 1], B is equal to [+Value 1] and C is equal to [-Value 1]."}
        << QStringList{} << QString();
    QTest::newRow("quadratic formula in y")
        << "y^2+3y-1=0" << "y^2 + 3y - 1 = 0"
        << QStringList{"In our example, x is equal to [+Literal y].",
                       "A is equal to [+Value 1], B is equal to [+Value 3] and C is equal to [-Value 1]."}
        << QStringList{} << QString();

    // A number written as its prime factors so that a factor cancels: the
    // primes stand among the factors of the product, and the shown line
    // after it is the reduction, explained with the factor it divides out.
    const QString reduce = QStringLiteral("We need to reduce this fraction to the lowest terms.");
    const QString common = QStringLiteral("In our example, this is the common factor: [%1].");
    const QString brackets = QStringLiteral("We need to get rid of parentheses in this term.");
    QTest::newRow("6 written as 2·3 explained as parentheses removed")
        << "6/" + Sqrt("3") << "6Root(3, 2)/3"
        << QStringList{reduce, common.arg("+Value 3")} << QStringList{brackets} << QString();
    QTest::newRow("10/√5 reduced by 5")
        << "10/" + Sqrt("5") << "10Root(5, 2)/5"
        << QStringList{reduce, common.arg("+Value 5")} << QStringList{brackets} << QString();
    QTest::newRow("6/√2 reduced by 2")
        << "6/" + Sqrt("2") << "6Root(2, 2)/2"
        << QStringList{reduce, common.arg("+Value 2")} << QStringList{brackets} << QString();
    QTest::newRow("15/√3 reduced by 3")
        << "15/" + Sqrt("3") << "15Root(3, 2)/3"
        << QStringList{reduce, common.arg("+Value 3")} << QStringList{brackets} << QString();
    QTest::newRow("12/√6 reduced by 6")
        << "12/" + Sqrt("6") << "12Root(6, 2)/6"
        << QStringList{reduce, common.arg("+Multiply *(+Value 2, +Value 3)")} << QStringList{brackets} << QString();
    // Beside a letter the primes are bracketed only where their line is
    // shown; at this level a bracket on a hidden line made the shown line
    // after it a bracket removal.
    QTest::newRow("6x/√3: 6 written as (2·3) beside x explained as parentheses removed")
        << "6x/" + Sqrt("3") << "6x·Root(3, 2)/3"
        << QStringList{reduce, common.arg("+Value 3")} << QStringList{brackets} << QString();
    QTest::newRow("10y/√5 reduced by 5")
        << "10y/" + Sqrt("5") << "10y·Root(5, 2)/5"
        << QStringList{reduce, common.arg("+Value 5")} << QStringList{brackets} << QString();
    QTest::newRow("12x/18 reduced by 2·3")
        << "12x/18" << "12x/18"
        << QStringList{reduce, common.arg("+Multiply *(+Value 2, +Value 3)")}
        << QStringList{brackets} << QString();
    QTest::newRow("6x/(4y) reduced by 2")
        << "(6x)/(4y)" << "6x/4y"
        << QStringList{reduce, common.arg("+Value 2")} << QStringList{brackets} << QString();
    QTest::newRow("x·6/√3 reduced by 3")
        << "x*6/" + Sqrt("3") << "6x·Root(3, 2)/3"
        << QStringList{reduce, common.arg("+Value 3")} << QStringList{brackets} << QString();
    // clang-format on
}

void ShownLineTextsTest::explanationFitsItsShownLine()
{
    QFETCH(QString, problem);
    QFETCH(QString, after);
    QFETCH(QStringList, says);
    QFETCH(QStringList, never);
    QFETCH(QString, fault);

    RelationRun solved(problem);
    solved.SimplifyAll();
    const Data &data = *solved.run.page.data;
    QVERIFY2(solved.Failures().isEmpty(), qPrintable(solved.Failures().join(QLatin1Char('\n'))));

    QString shown;
    const QString text = ExplanationAfter(data, after, shown);
    const QString report =
        QStringLiteral("%1\nexplained line %2: %3").arg(Listing(data), shown, text);
    QVERIFY2(!text.isEmpty(), qPrintable(report));
    int from = 0;
    for (const QString &part : says) {
        const int at = text.indexOf(part, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("no \"%1\" in\n%2").arg(part, report)));
        from = at + part.size();
    }
    if (!fault.isEmpty())
        QEXPECT_FAIL("", qPrintable(fault), Continue);
    bool clean = true;
    for (const QString &part : never)
        clean = clean && !text.contains(part);
    QVERIFY2(clean, qPrintable(report));
}

namespace {

// The inverse of the 2 by 2 matrix of the four entries, as a tree text.
QString Inverse(const QString &a, const QString &b, const QString &c, const QString &d)
{
    return QStringLiteral("+Power(+Matrix(+MatrixRow(%1, %2), +MatrixRow(%3, %4)), -Value 1)")
        .arg(a, b, c, d);
}

} // namespace

void ShownLineTextsTest::highlightOfTheShownStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("shown"); // the explained shown line
    QTest::addColumn<QString>("here");  // what its step highlights there; empty for nothing
    QTest::addColumn<QString>("above"); // and on the shown line above it
    // The determinant of a 2 by 2 inverse is worked out and its 1/1 dropped
    // on hidden lines: the number worked out is no entry of the matrix.
    QTest::newRow("inverse of [2 1; 5 3]")
        << Inverse("+Value 2", "+Value 1", "+Value 5", "+Value 3")
        << "Matrix(MatrixRow(3, -1), MatrixRow(-5, 2))" << "" << "2·3";
    QTest::newRow("inverse of [3 1; 2 1]")
        << Inverse("+Value 3", "+Value 1", "+Value 2", "+Value 1")
        << "Matrix(MatrixRow(1, -1), MatrixRow(-2, 3))" << "" << "3 - 2";
    // Steps whose part is still there keep their highlight.
    QTest::newRow("inverse of [1 2; 3 4], an entry reduced")
        << Inverse("+Value 1", "+Value 2", "+Value 3", "+Value 4")
        << "Matrix(MatrixRow(-2, 1), MatrixRow(3/2, -1/2))" << "-2" << "-2^2/2";
    QTest::newRow("inverse of [4 3; 3 2], the opposite taken")
        << Inverse("+Value 4", "+Value 3", "+Value 3", "+Value 2")
        << "Matrix(MatrixRow(-2, 3), MatrixRow(3, -4))" << "-2" << "2";
    // clang-format on
}

namespace {

// What step index of the shown line highlights there and on the shown
// line above it.
void CompareHighlights(const QString &problem, const QString &shown, int index, const QString &here,
                       const QString &above)
{
    RelationRun solved(problem);
    solved.SimplifyAll();
    const Data &data = *solved.run.page.data;
    Tree_Object *previous = nullptr;
    for (int i = 0; i <= data.LastIndex(); ++i) {
        Tree_Object *line = data.lines[static_cast<size_t>(i)].get();
        if (!line->visible)
            continue;
        if (AnswerText::Write(line->root) != shown) {
            previous = line;
            continue;
        }
        Tree_Object *stepLine = data.ExplanationLine(i);
        QVERIFY2(stepLine && !stepLine->explanations.empty() && previous,
                 qPrintable(Listing(data)));
        QVERIFY2(index < int(stepLine->explanations.size()), qPrintable(Listing(data)));
        Explanation *step = Explanation::Of(stepLine, size_t(index));
        const auto write = [](Node_Object *node) {
            return node ? AnswerText::Write(node) : QString();
        };
        QCOMPARE(write(step->FindTarget(line, PanelPlacement::Beside)), here);
        QCOMPARE(write(step->FindTarget(previous, PanelPlacement::Beside)), above);
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no shown line %1 in\n%2").arg(shown, Listing(data))));
}

} // namespace

void ShownLineTextsTest::highlightOfTheShownStep()
{
    QFETCH(QString, problem);
    QFETCH(QString, shown);
    QFETCH(QString, here);
    QFETCH(QString, above);
    CompareHighlights(problem, shown, 0, here, above);
}

void ShownLineTextsTest::highlightOfALaterStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("shown"); // the explained shown line
    QTest::addColumn<int>("step");      // the index of the step among its steps
    QTest::addColumn<QString>("here");  // what the step highlights there; empty for nothing
    QTest::addColumn<QString>("above"); // and on the shown line above it
    // Regression: the factor's equation was split off and its number moved
    // in one step: on the line above, which has no such equation, the path
    // of the equation stood on the 0 of the right side.
    QTest::newRow("regression: 2x^3 - 8x = 0, the -4 of x^2 - 4 moves")
        << "2x^3-8x=0" << "x = 0; x^2 = 4" << 1 << "x^2 = 4" << "-4";
    QTest::newRow("x^3 - 9x = 0, the -9 of x^2 - 9 moves")
        << "x^3-9x=0" << "x = 0; x^2 = 9" << 1 << "x^2 = 9" << "-9";
    // clang-format on
}

void ShownLineTextsTest::highlightOfALaterStep()
{
    QFETCH(QString, problem);
    QFETCH(QString, shown);
    QFETCH(int, step);
    QFETCH(QString, here);
    QFETCH(QString, above);
    CompareHighlights(problem, shown, step, here, above);
}

QTEST_MAIN(ShownLineTextsTest)
#include "tst_shownlinetexts.moc"
