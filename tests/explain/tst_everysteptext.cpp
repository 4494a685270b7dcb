// Every step the engine records carries a text: each rule family's examples run through Simplify
// all at visibility All, the Factor command, the manipulations and the conversions, and no line is
// left without a step or with a blank one.
#include "app/PackageValues.h"
#include "app/Translators.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "solve/Manipulations.h"
#include "solve/NotationConversions.h"
#include "support/AnswerLines.h"
#include "support/EnglishCatalogue.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "support/SolvingPage.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QSet>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

constexpr int kAll = 4;
const QString kRadicalSign(QChar(0x00DD));

// How a row's problem is worked.
enum Command {
    SimplifyAll,  // the problem's Simplify all
    FactorSteps,  // the Factor command, again until it changes nothing
    Manipulation, // one manipulation (code) on the selection (path)
    Conversion    // one conversion (code), as the rule is called
};

QString Sqrt(const QString &radicand)
{
    return QStringLiteral("(%1)").arg(radicand) + kRadicalSign + QStringLiteral("2");
}

// The text a reader sees of a step.
QString Plain(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// The faults of the lines after the first: a line without a step, a step
// without a text.
QStringList TextFaults(const Data &problem)
{
    QStringList faults;
    for (int i = 1; i <= problem.LastIndex(); ++i) {
        const Tree_Object *line = problem.lines[i].get();
        const QString tree = TreeText::Write(line->root);
        if (line->explanations.empty())
            faults << QStringLiteral("no step: %1").arg(tree);
        for (const auto &step : line->explanations) {
            const auto *explanation = dynamic_cast<const Explanation *>(step.get());
            if (explanation && Plain(explanation->html).isEmpty())
                faults << QStringLiteral("no text (%1): %2")
                              .arg(QLatin1String(explanation->rule ? explanation->rule : "?"),
                                   tree);
        }
    }
    return faults;
}

// A text as the translation files key it: context, source and comment.
QString TextKey(const QString &context, const QString &source, const QString &comment)
{
    return context + QLatin1Char('\n') + source + QLatin1Char('\n') + comment;
}

// Notes every text the steps ask to have translated and translates none,
// so that the steps read as written.
class AskedTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        // Qt's own classes (QObject, QShortcut, ...) bring their own files.
        if (context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z')
            return QString();
        asked.insert(TextKey(QString::fromUtf8(context), QString::fromUtf8(source),
                             QString::fromUtf8(disambiguation)));
        return QString();
    }
    mutable QSet<QString> asked;
};

// The texts of the English translation source, which every language's
// file is made from.
QSet<QString> CatalogueTexts()
{
    QSet<QString> texts;
    for (const EnglishCatalogue::Message &message : EnglishCatalogue::Messages())
        texts.insert(TextKey(message.context, message.source, message.comment));
    return texts;
}

} // namespace

class EveryStepTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyStepHasItsText_data();
    void everyStepHasItsText();
    void conversionsExplainThemselves_data();
    void conversionsExplainThemselves();
    // Last: the texts the rows above asked for.
    void everyTextIsInTheCatalogue();

private:
    AskedTexts asked;
};

void EveryStepTextTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("solve/quadratic")] = true;
    Translators::Install(&asked);
}

void EveryStepTextTest::everyStepHasItsText_data()
{
    // clang-format off
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("problem");   // typed, or a tree text
    QTest::addColumn<QString>("selection"); // the selected path; empty for none
    QTest::addColumn<QString>("solveFor");

    const auto all = [](const char *family, const QString &problem) {
        QTest::addRow("%s: %s", family, qPrintable(problem))
            << int(SimplifyAll) << 0 << problem << QString() << QString();
    };
    // Sums, like terms and products.
    all("sums", "3x+5+2x");
    all("sums", "a-(b-c)");
    all("sums", "x*y+3y*x");
    all("products", "x*y*x^2");
    all("products", "(x-1)(1-x)+1");
    all("products", "5y*" + Sqrt("9"));
    // Expansion and powers.
    all("expansion", "2(x+3)");
    all("expansion", "(x+1)^2");
    all("powers", "(x^2)^3");
    all("powers", "(2x)^3");
    all("powers", "x^(-2)");
    all("powers", "+Power(+Value 2, +Log log(+Parenthesis(+Literal x), +Value 2))");
    all("powers",
        "+Power(+Parenthesis(+Plus(+Value 3, +Multiply(+Value 4, +Literal img))), +Value 4)");
    // Radicals and fractions.
    all("radicals", Sqrt("12"));
    all("radicals", Sqrt("x^5"));
    all("fractions", "6/4");
    all("fractions", "(x^2-1)/(x-1)");
    all("fractions", "1/2+1/3");
    all("fractions", "1/" + Sqrt("2"));
    all("fractions", "1/(1+" + Sqrt("3") + ")");
    all("fractions", "1/(1+" + Sqrt("2") + "+" + Sqrt("3") + ")");
    // Numbers: factored whole numbers, and a zero's minus.
    all("numbers", "360");
    all("numbers", "9007199254740993");
    all("numbers", "x/(x-1)<2");
    // Logarithms.
    all("logarithms", "+Plus(+Log log(+Literal a, +Value 10), +Log log(+Literal b, +Value 10), "
                      "-Log log(+Literal c, +Value 10), -Log log(+Literal d, +Value 10))");
    all("logarithms", "+Log log(+Parenthesis(+Multiply(+Literal x, +Literal y)), +Value 10)");
    // Matrices.
    all("matrices", "+Power(+Matrix(+MatrixRow(+Value 1, +Value 2), +MatrixRow(+Value 3, +Value "
                    "4)), +Value 0)");
    all("matrices", "+Power(+Matrix(+MatrixRow(+Value 1, +Value 2), +MatrixRow(+Value 3, +Value "
                    "4)), +Value 2)");
    all("matrices", "-Matrix(+MatrixRow(+Value 1, +Value 0), +MatrixRow(-Value 2, +Value 3))");
    // Equations, inequalities and systems.
    all("equations", "2x+4=10");
    all("equations", "(x-1)(1-x)=-4");
    all("equations", Sqrt("x+3") + "=x-3");
    all("equations", "2^x=8");
    all("equations", "2^x=3^x");
    all("equations", "2^x=1");
    all("equations", "2^x*3^x=36");
    all("equations", "+Equal(+Abs(+Plus(+Literal x, -Value 1)), +Value 2)");
    all("inequalities", "2x+1>5");
    all("inequalities", "x/(x+1)<0");
    all("systems", "x+y=3, x-y=1");

    // The Factor command, step by step.
    const auto factor = [](const char *family, const QString &problem) {
        QTest::addRow("%s: %s", family, qPrintable(problem))
            << int(FactorSteps) << 0 << problem << QString() << QString();
    };
    factor("factoring", "12x+18");
    factor("factoring", "x^2-9");
    factor("factoring", "x^2+5x+6");
    factor("grouping 2+2", "a*x+b*y+a*y+b*x");
    factor("grouping 3+3", "a*x+b*x+a*y+b*y+a*z+b*z");
    factor("grouping 3+2+1", "x^2+2x+1+3x+3+2");

    // Manipulations the user picks, with explanations as Simplify asks.
    const auto manipulation = [](const char *name, int code, const QString &problem,
                                 const QString &selection, const QString &solveFor) {
        QTest::addRow("manipulation %s: %s", name, qPrintable(problem))
            << int(Manipulation) << code << problem << selection << solveFor;
    };
    manipulation("RemoveParenthesis", kRemoveParenthesis, "a-(b+c)", "1", "");
    manipulation("FactorAll", kFactorAll, "2x+4", "", "");
    manipulation("Evaluate", kEvaluate, "2x+y, x=3, y=1", "", "");
    manipulation("Evaluate", kEvaluate, "2+3*4", "", "");
    manipulation(
        "Expand", kExpand,
        "+Power(+Parenthesis(+Plus(+Value 3, +Multiply(+Value 4, +Literal img))), +Value 4)", "",
        "");
    manipulation("SwitchEquations", kSwitchEquations, "x+y=3, x-y=1", "", "x,y");
    manipulation("MakeBaseEqual", kMakeBaseEqual, "2^x=3^x", "", "x");
    // clang-format on
}

void EveryStepTextTest::everyStepHasItsText()
{
    QFETCH(int, command);
    QFETCH(int, code);
    QFETCH(QString, problem);
    QFETCH(QString, selection);
    QFETCH(QString, solveFor);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(problem, kAll);
    check.Watch(*page.data);
    switch (command) {
    case SimplifyAll:
        ProblemCommands(*page.data).SimplifyAll();
        break;
    case FactorSteps:
        for (int steps = 0; steps < 12 && ProblemCommands(*page.data).Manipulate(kFactor, true);
             ++steps) {
        }
        break;
    case Manipulation:
        page.data->SetSolveFor(solveFor);
        if (!selection.isEmpty())
            page.Select(selection);
        QVERIFY(ProblemCommands(*page.data).Manipulate(code, true));
        break;
    default:
        QFAIL("no such command");
    }
    QVERIFY2(page.data->LastIndex() > 0, qPrintable(boxes.texts().join('\n')));
    const QStringList faults = TextFaults(*page.data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.silentChanges, 0);
}

void EveryStepTextTest::conversionsExplainThemselves_data()
{
    // clang-format off
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("problem"); // typed, or a tree text
    QTest::addColumn<QString>("solveFor");
    QTest::newRow("DeciToFrac") << int(kDeciToFrac) << "0.25"
                                << "";
    QTest::newRow("FracToDeci") << int(kFracToDeci) << "1/4"
                                << "";
    QTest::newRow("ImproperToMixed") << int(kImproperToMixed) << "7/2"
                                     << "";
    QTest::newRow("MixedToImproper")
        << int(kMixedToImproper) << "+Mixed(+Value 3, +Dive(+Value 1, +Value 2))"
        << "";
    QTest::newRow("ToScientific") << int(kToScientific) << "12345"
                                  << "";
    QTest::newRow("ToStandard, a negative exponent") << int(kToStandard) << "4.5*10^(-3)"
                                                     << "";
    QTest::newRow("ToStandard, a positive exponent") << int(kToStandard) << "4.5*10^3"
                                                     << "";
    QTest::newRow("RadicalToPower") << int(kRadicalToPower) << "+Root(+Literal x, +Value 3)"
                                    << "";
    QTest::newRow("PowerToRadical")
        << int(kPowerToRadical) << "+Power(+Literal x, +Dive(+Value 2, +Value 3))"
        << "";
    QTest::newRow("ToExponential")
        << int(kToExponential) << "+Equal(+Log log(+Literal x, +Value 2), +Value 3)"
        << "x";
    QTest::newRow("ToLog") << int(kToLog) << "2^x=8"
                           << "x";
    QTest::newRow("ToInterval") << int(kToInterval) << "x<1"
                                << "x";
    // clang-format on
}

// A conversion asked for with explanations on writes its step's text (the
// page's own command asks for none).
void EveryStepTextTest::conversionsExplainThemselves()
{
    QFETCH(int, code);
    QFETCH(QString, problem);
    QFETCH(QString, solveFor);
    StepHarness harness(problem, false, kAll,
                        SolvingPage::IsTreeText(problem) ? StepHarness::Tree : StepHarness::Typed);
    harness.problem.SetSolveFor(solveFor);
    QVERIFY(harness.Transform([code](StepContext &context, Node_Object *&root) {
        return ApplyConversion(context, root, code);
    }));
    const QStringList faults = TextFaults(harness.problem);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// A text that the translation tools did not collect (its comment passed as a
// variable, say) stays English in every language.
void EveryStepTextTest::everyTextIsInTheCatalogue()
{
    const QSet<QString> catalogue = CatalogueTexts();
    QVERIFY(!catalogue.isEmpty());
    QVERIFY(asked.asked.size() > 50);
    QStringList missing;
    for (const QString &text : asked.asked) {
        if (!catalogue.contains(text))
            missing << text;
    }
    missing.sort();
    // One warning each: a long failure message is cut short.
    for (const QString &text : missing)
        qWarning().noquote() << "not in the catalogue:" << text;
    QVERIFY2(missing.isEmpty(), qPrintable(QString::number(missing.size())));
}

QTEST_MAIN(EveryStepTextTest)
#include "tst_everysteptext.moc"
