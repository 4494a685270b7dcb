// Cut, copy, paste and delete on the page, through the system clipboard.
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/CanvasPage.h"

#include <QClipboard>
#include <QDomDocument>
#include <QtTest>

namespace {

// The numbers by which ClipboardOp tells its operations apart.
enum { kCut = 27, kCopy = 28, kPaste = 29, kDelete = 30 };

const QString kTwoXPlusThree = QStringLiteral("+Plus(+Multiply(+Value 2, +Literal x), +Value 3)");

QString ClipboardText()
{
    // The mode is named because some platforms also have a separate mouse selection, which these
    // tests neither clear nor read.
    return QApplication::clipboard()->text(QClipboard::Clipboard);
}

} // namespace

class PageClipboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void copyPutsTheQuelvarProblemDocument();
    void pastingTheDocumentInsertsTheCopy();
    void pastePlainTextThroughTheParser();
    void pastedOperandAfterAPowerMultipliesIt_data();
    void pastedOperandAfterAPowerMultipliesIt();
    void unreadCharactersOfPastedTextAreNamed_data();
    void unreadCharactersOfPastedTextAreNamed();
    void keyboardSelectionOfTheWholeLineCopiesItsMinus_data();
    void keyboardSelectionOfTheWholeLineCopiesItsMinus();
    void pasteIgnoresEmptyTextAndOtherDocuments();
    void pasteOfADamagedDocumentSaysWhy();
    void cutThenUndoRestoresTheLine();
    void deleteRemovesTheSelectionAsTheKeyDoes();
    void generatedStepCanBeCopiedNotCut();
};

void PageClipboardTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void PageClipboardTest::init()
{
    // The clipboard outlives each test's page, so a copy made by one test would still be there in
    // the next. Several tests rely on starting from an empty one, to paste nothing or to show that
    // an operation wrote nothing.
    QApplication::clipboard()->clear(QClipboard::Clipboard);
}

void PageClipboardTest::copyPutsTheQuelvarProblemDocument()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2x+3"));
    // A path gives child positions below the root. In Plus(Multiply(2, x), 3) the path 0.0 is the
    // 2 and 0.1 is the x, so the drag selects 2x and leaves out the +3.
    sheet.Drag(QStringLiteral("0.0"), QStringLiteral("0.1"));
    sheet.page.ClipboardOp(kCopy);
    const QString text = ClipboardText();
    QVERIFY2(text.startsWith(QStringLiteral("<!DOCTYPE QuelvarProblem>")), qPrintable(text));
    QDomDocument document;
    QVERIFY(document.setContent(text));
    QCOMPARE(document.doctype().name(), QStringLiteral("QuelvarProblem"));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("node"));
    // The outermost node is the Multiply and not the Plus: only the selected part is written, with
    // its own top node.
    QCOMPARE(root.firstChildElement(QStringLiteral("type")).text(), QStringLiteral("Multiply"));
    // One space per level.
    QVERIFY(text.contains(QStringLiteral("\n <type>Multiply</type>")));
    // Copying changes nothing: no undo state, the line's clip tree is gone.
    QCOMPARE(sheet.Tree(), kTwoXPlusThree);
    QVERIFY(!sheet.Line()->clipboard);
}

void PageClipboardTest::pastingTheDocumentInsertsTheCopy()
{
    {
        // The source page lives in an inner scope and is gone before the paste, so whatever
        // arrives can only have come through the clipboard.
        CanvasPage source;
        source.Type(QStringLiteral("2x+3"));
        source.Drag(QStringLiteral("0.0"), QStringLiteral("0.1"));
        source.page.ClipboardOp(kCopy);
    }
    CanvasPage target;
    target.page.ClipboardOp(kPaste);
    // Pasting into an empty line puts the product at the top, with no Undefined node left around
    // it.
    QCOMPARE(target.Tree(), QStringLiteral("+Multiply(+Value 2, +Literal x)"));
    QVERIFY(target.page.data->CanUndo());
    QVERIFY(target.recorder.texts().isEmpty());
    // Typing goes on after the pasted part.
    target.Type(QStringLiteral("+1"));
    // The caret must stand behind the whole product. Were it still inside, the +1 could not become
    // a second operand of a Plus above it.
    QCOMPARE(target.Tree(), QStringLiteral("+Plus(+Multiply(+Value 2, +Literal x), +Value 1)"));
}

void PageClipboardTest::pastePlainTextThroughTheParser()
{
    CanvasPage sheet;
    QApplication::clipboard()->setText(QStringLiteral("x^2-1"));
    sheet.page.ClipboardOp(kPaste);
    // The text is no problem document, so it is read as a typed expression would be. The
    // subtraction becomes a Plus whose second operand carries a minus sign.
    QCOMPARE(sheet.Tree(), QStringLiteral("+Plus(+Power(+Literal x, +Value 2), -Value 1)"));
}

// A product sign the parser does not read as an operator, or any character
// it skips, once left the power or fraction before it with three operands.
void PageClipboardTest::pastedOperandAfterAPowerMultipliesIt_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("value");

    // The expected reading of 2^3 times 3, shared by three rows. The second 3 has to stand beside
    // the power and not in its exponent, so the value is 8 * 3 = 24.
    const QString twoCubedTimesThree =
        QStringLiteral("+Multiply(+Power(+Value 2, +Value 3), +Value 3)");
    QTest::newRow("middle dot") << QString::fromUtf8("2^3\u00B73") << twoCubedTimesThree
                                << "+Value 24";
    QTest::newRow("dot operator") << QString::fromUtf8("2^3\u22C53") << twoCubedTimesThree
                                  << "+Value 24";
    // The product sign comes first here, so the power is the right operand: 3 * 4 = 12.
    QTest::newRow("middle dot before a power")
        << QString::fromUtf8("3\u00B72^2") << "+Multiply(+Value 3, +Power(+Value 2, +Value 2))"
        << "+Value 12";
    // The unknown character is left out but still parts its neighbours: the result is neither 2^33
    // nor a power with three operands.
    QTest::newRow("unknown character") << "2^3#3" << twoCubedTimesThree << "+Value 24";
    // What follows the skipped character multiplies the whole fraction and does not join the
    // denominator: 12 / 2 * 3 = 18, where 12 / (2 * 3) would give 2.
    QTest::newRow("unknown character after a denominator")
        << "12/2#3" << "+Multiply(+Dive(+Value 12, +Value 2), +Value 3)" << "+Value 18";
    // clang-format on
}

void PageClipboardTest::pastedOperandAfterAPowerMultipliesIt()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    QFETCH(QString, value);
    CanvasPage sheet;
    QApplication::clipboard()->setText(text);
    sheet.page.ClipboardOp(kPaste);
    // The tree is compared before SimplifyAll runs, because that call replaces it with the value.
    QCOMPARE(sheet.Tree(), tree);
    // A character left out of the line is named; the product signs are read.
    const QStringList told =
        text.contains(QLatin1Char('#'))
            ? QStringList{QStringLiteral("Error pasting expression.\n\nThe character '#' can not "
                                         "be read and has been left out.")}
            : QStringList();
    QCOMPARE(sheet.recorder.texts(), told);
    // Evaluating proves that the pasted tree is well formed as well as reading right, and it must
    // add no message of its own.
    sheet.page.SimplifyAll();
    QCOMPARE(sheet.Tree(), value);
    QCOMPARE(sheet.recorder.texts(), told);
}

// Pasted text with characters the program does not read: the line gets what
// is read, and the user is told what was left out; text the program reads
// whole pastes without a word.
void PageClipboardTest::unreadCharactersOfPastedTextAreNamed_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("told"); // the reason in the paste box; empty for none
    QTest::newRow("x/2#y") << "x/2#y" << "+Multiply(+Dive(+Literal x, +Value 2), +Literal y)"
                           << "The character '#' can not be read";
    // The '$' stands twice in the text and is listed once, in order of first appearance, and two
    // characters switch the sentence to the plural. With no operator in the text the three letters
    // stay side by side under an Undefined node.
    QTest::newRow("two characters, each named once")
        << "a$b&c$" << "+Undefined(+Literal a, +Literal b, +Literal c)"
        << "The characters '$', '&' can not be read and have been left out";
    QTest::newRow("question mark after a relation, which the repairs drop")
        << "x+1=?2" << "+Equal(+Plus(+Literal x, +Value 1), +Value 2)"
        << "The character '?' can not be read";
    // The skipped character stands between an operand and its operator, and the plus still finds
    // its left operand.
    QTest::newRow("character before an operator") << "x#+1" << "+Plus(+Literal x, +Value 1)"
                                                  << "The character '#' can not be read";
    // An empty tree column means that the tree is not compared. The row still requires that
    // something was read and that no message came up.
    QTest::newRow("quoted name read whole") << "2*'pi'" << "" << "";
    // U+2212 and U+2013 are both read as subtraction, giving two operands with a minus sign.
    QTest::newRow("minus sign and dashes") << QString::fromUtf8("5\u22123\u20132")
                                           << "+Plus(+Value 5, -Value 3, -Value 2)" << "";
    QTest::newRow("relations, brackets and a subscript")
        << "x_1<=(y+[2])" << "" << "";
    // clang-format on
}

void PageClipboardTest::unreadCharactersOfPastedTextAreNamed()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    QFETCH(QString, told);
    CanvasPage sheet;
    QApplication::clipboard()->setText(text);
    sheet.page.ClipboardOp(kPaste);
    if (!tree.isEmpty())
        QCOMPARE(sheet.Tree(), tree);
    // An empty Undefined node is an empty line. This check gives the rows without an expected tree
    // something to fail on when a paste is silently dropped.
    QVERIFY(sheet.Tree() != QStringLiteral("+Undefined()"));
    const QStringList texts = sheet.recorder.texts();
    if (told.isEmpty()) {
        QCOMPARE(texts, QStringList());
    } else {
        QCOMPARE(texts.size(), 1);
        // Only the beginning is compared, because the rows leave off the end of the sentence,
        // which differs between one character and several.
        QVERIFY2(texts.first().startsWith(QStringLiteral("Error pasting expression.\n\n") + told),
                 qPrintable(texts.first()));
    }
}

// Home, Shift+End (or End, Shift+Home) selects the whole line, the minus in
// front of its first operand too, as a drag over the line does: the copy
// pastes as the line reads.
void PageClipboardTest::keyboardSelectionOfTheWholeLineCopiesItsMinus_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted");
    // Names in braces are keys and S- stands for Shift. A lone operand sits under an Undefined
    // node, and its minus is the sign of the operand itself, which is what a selection starting
    // behind the minus would lose.
    QTest::newRow("-5, Home, Shift+End") << "-5" << "{Home}{S-End}" << "+Undefined(-Value 5)";
    QTest::newRow("-5, Shift+Home") << "-5" << "{S-Home}" << "+Undefined(-Value 5)";
    QTest::newRow("-x, Home, Shift+End") << "-x" << "{Home}{S-End}" << "+Undefined(-Literal x)";
    QTest::newRow("-5+x, Home, Shift+End")
        << "-5+x" << "{Home}{S-End}" << "+Plus(-Value 5, +Literal x)";
    // Here the minus is the sign of the whole product and not of the 2, so the copy must keep the
    // sign on the Multiply.
    QTest::newRow("-2x*3, Home, Shift+End")
        << "-2x*3" << "{Home}{S-End}" << "-Multiply(+Value 2, +Literal x, +Value 3)";
    QTest::newRow("x-5 keeps its signs") << "x-5" << "{Home}{S-End}" << "+Plus(+Literal x, -Value 5)";
    // From inside the line only the part up to the end is taken.
    QTest::newRow("-5+x from after the 5") << "-5+x" << "{Home}{Right}{S-End}" << "+Undefined(+Literal x)";
    // clang-format on
}

void PageClipboardTest::keyboardSelectionOfTheWholeLineCopiesItsMinus()
{
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    {
        CanvasPage source;
        source.Type(typed);
        // The same call takes text and key names, so the keys act on the line just typed, with the
        // caret where typing left it.
        source.Type(keys);
        source.page.ClipboardOp(kCopy);
    }
    CanvasPage target;
    target.page.ClipboardOp(kPaste);
    QCOMPARE(target.Tree(), pasted);
}

void PageClipboardTest::pasteIgnoresEmptyTextAndOtherDocuments()
{
    CanvasPage sheet;
    // The clipboard was emptied before the test, so this first paste has no text to read.
    sheet.page.ClipboardOp(kPaste);
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined()"));
    // This is well-formed XML with another root. It is neither read as an expression, which would
    // fill the line or complain about characters, nor reported as damaged.
    QApplication::clipboard()->setText(QStringLiteral("<other><type>Value</type></other>"));
    sheet.page.ClipboardOp(kPaste);
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined()"));
    QVERIFY(sheet.recorder.texts().isEmpty());
    // A paste that changes nothing must not leave an undo step that would appear to do nothing.
    QVERIFY(!sheet.page.data->CanUndo());
}

void PageClipboardTest::pasteOfADamagedDocumentSaysWhy()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("7"));
    // The doctype marks the text as a problem document, so unlike foreign XML it is read as one,
    // and the unknown type is reported.
    QApplication::clipboard()->setText(
        QStringLiteral("<!DOCTYPE QuelvarProblem><node><type>Nothing</type><sign>+</sign></node>"));
    sheet.page.ClipboardOp(kPaste);
    QCOMPARE(sheet.recorder.texts(),
             QStringList{QStringLiteral("Error pasting expression.\n\nUnknown type 'Nothing'.")});
    // The typed 7 is still there: a failed paste leaves the line as it was.
    QCOMPARE(sheet.Tree(), QStringLiteral("+Undefined(+Value 7)"));
}

void PageClipboardTest::cutThenUndoRestoresTheLine()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2x+3"));
    sheet.Drag(QStringLiteral("0.0"), QStringLiteral("0.1"));
    sheet.page.ClipboardOp(kCut);
    QVERIFY(sheet.Tree() != kTwoXPlusThree);
    // Cut writes the same kind of document as copy does, besides removing the selection.
    QVERIFY(ClipboardText().startsWith(QStringLiteral("<!DOCTYPE QuelvarProblem>")));
    sheet.page.Undo();
    QCOMPARE(sheet.Tree(), kTwoXPlusThree);
    // And Redo cuts again.
    sheet.page.Redo();
    QVERIFY(sheet.Tree() != kTwoXPlusThree);
}

void PageClipboardTest::deleteRemovesTheSelectionAsTheKeyDoes()
{
    // Two pages get the same typing and the same selection, so the results can differ only by the
    // way the delete was triggered.
    CanvasPage byCommand;
    byCommand.Type(QStringLiteral("2x+3"));
    byCommand.Drag(QStringLiteral("0.0"), QStringLiteral("0.1"));
    byCommand.page.ClipboardOp(kDelete);
    CanvasPage byKey;
    byKey.Type(QStringLiteral("2x+3"));
    byKey.Drag(QStringLiteral("0.0"), QStringLiteral("0.1"));
    byKey.Key(Qt::Key_Delete);
    QCOMPARE(byCommand.Tree(), byKey.Tree());
    QVERIFY(byCommand.Tree() != kTwoXPlusThree);
    // Deleting is no cut: the clipboard, empty since the start of the test, has received nothing.
    QVERIFY(ClipboardText().isEmpty());
    byCommand.page.Undo();
    QCOMPARE(byCommand.Tree(), kTwoXPlusThree);
}

void PageClipboardTest::generatedStepCanBeCopiedNotCut()
{
    CanvasPage sheet;
    sheet.Type(QStringLiteral("2x+3"));
    sheet.Drag(QStringLiteral("0.0"), QStringLiteral("0.1"));
    // The page is locked only after typing and selecting, so there is a real selection that the
    // cut could have taken.
    sheet.page.editable = false;
    sheet.page.ClipboardOp(kCut);
    QCOMPARE(sheet.Tree(), kTwoXPlusThree);
    // The refused cut does nothing at all; it does not fall back to a copy.
    QVERIFY(ClipboardText().isEmpty());
    // The selection has survived the refused cut, so the copy needs no second drag.
    sheet.page.ClipboardOp(kCopy);
    QVERIFY(ClipboardText().startsWith(QStringLiteral("<!DOCTYPE QuelvarProblem>")));
}

QTEST_MAIN(PageClipboardTest)
#include "tst_pageclipboard.moc"
