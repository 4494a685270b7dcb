// Counted sentences in English read as English: one thing in the singular, two in the plural,
// through the English translation the program installs.
#include "app/Translators.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationEquation.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/EnglishCatalogue.h"
#include "support/TestSupport.h"
#include "support/TreeText.h"

#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

// One counted entry of the English translation source.
using CountedText = EnglishCatalogue::Message;

// Filters the English catalogue down to the messages whose source holds "%n", in catalogue order.
// The list is built anew on each call, and countedTextsRender looks an entry up by the index that
// countedTextsRender_data stored, so two calls must give the same order.
QList<CountedText> CountedTexts()
{
    QList<CountedText> texts;
    for (const CountedText &message : EnglishCatalogue::Messages()) {
        if (message.source.contains(QLatin1String("%n")))
            texts << message;
    }
    return texts;
}

// Looks the text up through QCoreApplication::translate, so the result depends on the translation
// that initTestCase installed. The count n both selects the singular or plural form and replaces
// %n; other placeholders such as %2 stay in the result.
QString Translated(const CountedText &text, int n)
{
    // The UTF-8 bytes are held in named locals because translate() receives bare pointers into
    // them, which must stay valid until the call returns.
    const QByteArray context = text.context.toUtf8();
    const QByteArray source = text.source.toUtf8();
    const QByteArray comment = text.comment.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData(),
                                       text.comment.isEmpty() ? nullptr : comment.constData(), n);
}

// QTextDocument parses the HTML, which drops the tags, and simplified() turns each paragraph break
// into one space. "<p>a</p><p>b</p>" becomes "a b", which is why the expected sentences in
// singularForms_data are single running lines.
QString Plain(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

} // namespace

class PluralFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCountedTextHasTwoForms();
    void countedTextsRender_data();
    void countedTextsRender();
    void singularForms_data();
    void singularForms();
    void movedTermsAreCounted_data();
    void movedTermsAreCounted();

private:
    // A member and not a local of initTestCase, because its address is handed over for
    // installation and the test functions translate through it afterwards.
    QTranslator english;
};

// Qt Test runs this before the test functions. If the file cannot be loaded, QVERIFY leaves the
// function before the translation is installed, and the test functions are not run.
void PluralFormsTest::initTestCase()
{
    QVERIFY(Translators::Load(english, TestSupport::ProgramDir() +
                                           QStringLiteral("/Languages/Quelvar.en.qm")));
    Translators::Install(&english);
}

// A text with a count is a plural entry (written with a literal comment,
// so that the translation tools see its count), with a singular and a
// plural form.
void PluralFormsTest::everyCountedTextHasTwoForms()
{
    const QList<CountedText> texts = CountedTexts();
    // A lower limit on the number of entries: with an empty list the loop below would check
    // nothing and the test would still pass.
    QVERIFY(texts.size() >= 30);
    for (const CountedText &text : texts) {
        // The size is checked before at(1) is read, since at() needs a valid index and QVERIFY2
        // returns from the function on failure. The message names the context and source of the
        // entry at fault.
        QVERIFY2(text.forms.size() == 2,
                 qPrintable(text.context + QLatin1String(": ") + text.source));
        // Form 0 is the singular and form 1 the plural. The plural must repeat the source word for
        // word, and countedTextsRender relies on this when it takes the expected plural from the
        // source.
        QCOMPARE(text.forms.at(1), text.source);
    }
}

void PluralFormsTest::countedTextsRender_data()
{
    // clang-format off
    QTest::addColumn<int>("index");
    const QList<CountedText> texts = CountedTexts();
    // One row for each counted text. Several texts share a context, so the index in the row name
    // tells their rows apart.
    for (int i = 0; i < texts.size(); ++i)
        QTest::addRow("%s %d", qPrintable(texts.at(i).context), i) << i;
    // clang-format on
}

// Each counted sentence with 1 takes the singular form, with 2 the plural.
void PluralFormsTest::countedTextsRender()
{
    QFETCH(int, index);
    const CountedText text = CountedTexts().at(index);
    // The expected text comes from the catalogue itself, with %n replaced by hand. value(0) gives
    // an empty string when an entry has no forms, so a missing singular shows up as a failed
    // comparison and not as an index out of range.
    QCOMPARE(Translated(text, 1),
             QString(text.forms.value(0)).replace(QLatin1String("%n"), QLatin1String("1")));
    QCOMPARE(Translated(text, 2),
             QString(text.source).replace(QLatin1String("%n"), QLatin1String("2")));
}

// Unlike countedTextsRender_data, these rows spell out the expected sentences, so a wrong singular
// in the catalogue is noticed here. Context, source and comment are the lookup key and must match
// the entry letter for letter: when nothing is found, translate() returns the source with %n
// filled in, and the row for 1 would read as a plural.
void PluralFormsTest::singularForms_data()
{
    // clang-format off
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("one"); // the text a reader sees for a count of 1
    QTest::addColumn<QString>("two");
    QTest::newRow("such terms") << "ExplanationEquation"
                                << "<p>In our example, there are %n such terms:</p>"
                                << "NOTE: %n is the number of terms."
                                << "In our example, there is 1 such term:"
                                << "In our example, there are 2 such terms:";
    QTest::newRow("groups of like terms") << "ExplanationPlus"
                                          << "<p>There are %n groups of like terms:</p>"
                                          << "NOTE: %n is the number of groups."
                                          << "There is 1 group of like terms:"
                                          << "There are 2 groups of like terms:";
    // No arg() is applied to the translated text, so %2, %3 and %4 are still present in the
    // expected sentences; %n alone is filled in.
    QTest::newRow("variables of an equation")
        << "ExplanationSystemEquations"
        << "<p>In order to create an <a href = \"#EQUATION\">equation</a></p><p>containing only %n "
           "<a href = \"#VARIABLE\">variables</a>,</p><p>we need to substitute the right side of "
           "%2</p><p>for %3 in %4.</p>"
        << "NOTE: %n is the number of variables. %2 is a phrase like 'the first equation', that is "
           "translated in context 'ExplanationGeneral'. %3 is a variable.%4 is a phrase like 'the "
           "second equation', that is translated in context 'ExplanationGeneral'. "
        << "In order to create an equation containing only 1 variable, we need to substitute the "
           "right side of %2 for %3 in %4."
        << "In order to create an equation containing only 2 variables, we need to substitute the "
           "right side of %2 for %3 in %4.";
    QTest::newRow("points of the number line")
        << "ExplanationInequality"
        << "<p>These %n points determine %2 intervals on the number <a href = "
           "\"#LINE\">line</a>.</p>"
        << "NOTE: %n is the number of points and %2 is the number of intervals (points + 1)."
        << "This 1 point determines %2 intervals on the number line."
        << "These 2 points determine %2 intervals on the number line.";
    QTest::newRow("negative factors") << "ExplanationMultiply"
                                      << "<p>In our example, we have %n negative factors.</p>"
                                      << "NOTE: %n is the number of negative factors."
                                      << "In our example, we have 1 negative factor."
                                      << "In our example, we have 2 negative factors.";
    // The singular here drops the number altogether: 1 gives "the given equation" and 2 gives "the
    // given 2 equations". The second mention, at the end of the sentence, has to change with it.
    QTest::newRow("equations to check")
        << "ExplanationCheckSolution"
        << "<p>This is the preliminary solution</p><p>for the given %n <a href = "
           "\"#EQUATION\">equations</a>.</p><p>We still need to verify if it is the actual "
           "solution</p><p>of the given equations.</p>"
        << "NOTE: %n is the number of equations, you should remove the '%n' and use 'equations' "
           "or 'equation'."
        << "This is the preliminary solution for the given equation. We still need to verify if "
           "it is the actual solution of the given equation."
        << "This is the preliminary solution for the given 2 equations. We still need to verify if "
           "it is the actual solution of the given equations.";
    QTest::newRow("equations whose set is checked")
        << "ExplanationCheckSolution"
        << "<p>This is the preliminary solution set</p><p>for the given %n <a href = "
           "\"#EQUATION\">equations</a>.</p><p>We still need to verify if all of its "
           "elements</p><p>are actual solutions of the given equations.</p>"
        << "NOTE: %n is the number of equations, you should remove the '%n' and use 'equations' "
           "or 'equation'."
        << "This is the preliminary solution set for the given equation. We still need to verify "
           "if all of its elements are actual solutions of the given equation."
        << "This is the preliminary solution set for the given 2 equations. We still need to "
           "verify if all of its elements are actual solutions of the given equations.";
    // clang-format on
}

// The singular forms the English file was filled with read as English.
void PluralFormsTest::singularForms()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(QString, one);
    QFETCH(QString, two);
    // The forms are left empty because Translated reads just the context, source and comment.
    const CountedText text{context, source, comment, {}};
    QCOMPARE(Plain(Translated(text, 1)), one);
    QCOMPARE(Plain(Translated(text, 2)), two);
}

void PluralFormsTest::movedTermsAreCounted_data()
{
    // clang-format off
    QTest::addColumn<QString>("moved"); // the moved terms, signs turned, as a tree text
    // The count is stated beside the tree and has to agree with it: a single value is 1 term, a
    // Plus with two children is 2.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("said");
    QTest::newRow("one term") << "-Value 3" << 1 << "- 1 term";
    QTest::newRow("two terms") << "+Plus(-Value 3, -Literal y)" << 2 << "- 2 terms";
    // clang-format on
}

// The step that moves terms across an equation names how many, in English:
// "1 term will be moved", "2 terms will be moved".
void PluralFormsTest::movedTermsAreCounted()
{
    QFETCH(QString, moved);
    QFETCH(int, count);
    QFETCH(QString, said);
    // The equation is x + 3 + y = 5. Moving 3 to the right gives the tree -3, and moving 3 and y
    // gives -3 - y, as in the data rows.
    auto line =
        TreeText::Line(QStringLiteral("+Equal(+Plus(+Literal x, +Value 3, +Literal y), +Value 5)"));
    Node_Object *terms = TreeText::Read(moved, line.get());
    Explanation step(line->root);
    ExplanationEquation::MoveTerms(step, terms, count, count, false, false, false, false);
    // The moved terms are deleted here by hand, after MoveTerms has used them but before the first
    // check, because a failing QVERIFY2 returns at once and would skip the deletion.
    Node_Object::DeleteSubtree(terms);
    const QString text = Plain(step.html);
    // The space after the expected words matters: without it "- 1 term" would also be found inside
    // "- 1 terms".
    QVERIFY2(text.contains(said + QLatin1Char(' ')), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("will be moved to the right side.")), qPrintable(text));
    if (count == 1)
        QVERIFY2(!text.contains(QLatin1String("1 terms")), qPrintable(text));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below
// it.
QTEST_MAIN(PluralFormsTest)
#include "tst_pluralforms.moc"
