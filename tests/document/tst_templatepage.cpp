// The template page: the range table follows the expression's variables, texts are checked and
// underlined, rows are saved by their rules, and the page reads its element back.
#include "app/PackageValues.h"
#include "document/exam/DefaultTextEdit.h"
#include "document/template/ProblemTemplate.h"
#include "document/template/ProblemTemplatePaper.h"
#include "document/template/ProblemTemplateXml.h"
#include "document/template/RangeTable.h"
#include "document/template/RangeText.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/CountingPageWindow.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// A shown page with the focus on its expression.
struct ShownPage
{
    // The page receives the address of window, which is why window is declared first: it is built
    // before the page and destroyed after it.
    ShownPage() : page(nullptr, &window)
    {
        page.resize(900, 700);
        page.show();
        QApplication::setActiveWindow(&page);
        // Keyboard focus needs an active window, and activation arrives through the event loop, so
        // the page waits for it before the expression takes the focus.
        QVERIFY2(QTest::qWaitForWindowActive(&page), "the page never became active");
        page.FocusExpression();
    }

    // Keys go to the viewport, the child widget that receives the input events of a scroll area.
    void Type(const QString &keys) { QTest::keyClicks(page.viewport(), keys); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(page.viewport(), key, modifiers);
    }

    CountingPageWindow window;
    ProblemTemplatePaper page;
};

// Joins each row as variable|range|exclusion, so a row for x with the range 1:3 and no exclusion
// reads "x|1:3|". SavedRanges() uses the same form, which lets the table and the saved element be
// compared alike.
QStringList Rows(const RangeTable &table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows << table.Variable(row) + QLatin1Char('|') + table.Text(row, RangeTable::RangeColumn) +
                    QLatin1Char('|') + table.Text(row, RangeTable::ExcludeColumn);
    return rows;
}

// Needs an empty document, because a DOM document takes only one root element. The result refers
// to a node in that document's tree and is not a copy.
QDomElement Saved(ProblemTemplatePaper &page, QDomDocument &document)
{
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    page.SaveXml(document, root);
    return root.firstChildElement(QStringLiteral("ProblemTemplate"));
}

QStringList SavedRanges(const QDomElement &element)
{
    QStringList ranges;
    // If there is no "ranges" element, the null element returned has no children either, so the
    // loop ends at once and the list is empty.
    for (QDomElement range =
             element.firstChildElement(QStringLiteral("ranges")).firstChildElement();
         !range.isNull(); range = range.nextSiblingElement())
        ranges << range.attribute(QStringLiteral("var")) + QLatin1Char('|') +
                      range.attribute(QStringLiteral("r")) + QLatin1Char('|') +
                      range.attribute(QStringLiteral("exclude"));
    return ranges;
}

// The element of a template of the typed expression with these variables.
QDomElement TemplateElement(QDomDocument &document, const QString &expression,
                            std::vector<VariableRange> variables)
{
    ProblemTemplate record;
    // The record is written without a page, so tests can set the order of the variables freely and
    // add names that the expression does not contain.
    record.SetExpression(AnswerLines::Parsed(expression));
    record.variables = std::move(variables);
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    ProblemTemplateXml::WriteProblemTemplate(record, document, root);
    return root.firstChildElement();
}

// The number of clearly red pixels of a table cell as the table paints it.
int RedPixels(RangeTable &table, int row, int column)
{
    // The cell is painted into an image, so the test sees the underline itself and not just the
    // stored error index.
    const QImage image =
        table.viewport()->grab(table.visualItemRect(table.item(row, column))).toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // White also has a high red value, so green and blue must be low as well for a pixel
            // to count.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
        }
    return red;
}

} // namespace

// Most tests type into a ShownPage and compare the table through Rows(). Saving goes through
// Saved() and SavedRanges(), while loading takes an element from another page, from
// TemplateElement() or from plain XML. The range table is derived from the expression, so the
// order matters throughout: type first, then fill in the rows that appeared.
class TemplatePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void typingGivesOneRowPerVariable();
    void replacingAVariableReplacesItsRow();
    void noVariablesLeaveOnlyTheHeader();
    void rowsAreSavedByTheirRules_data();
    void rowsAreSavedByTheirRules();
    void invalidRowsAreKeptAndTheUserIsTold();
    void offendingCharactersAreUnderlinedInRed();
    void descriptionMarksChangesAndMovesTheTable();
    void tabMovesThroughTheCells();
    void elementRoundTripsThroughThePage();
    void rowsSavedOutOfOrderReadBackToTheirVariables();
    void extraRecordsGetRowsOfTheirOwn();
    void unreadableElementLeavesThePageAsItWas();
    void undoBringsTheRowsBack();

private:
    // Renewed before each test, so that a test sees only its own message boxes.
    std::unique_ptr<TestSupport::MessageBoxRecorder> recorder_;
};

void TemplatePageTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void TemplatePageTest::init()
{
    // The old recorder must be gone before the new one is made. A plain assignment would build the
    // new one first, and two would exist for a moment.
    recorder_.reset();
    recorder_ = std::make_unique<TestSupport::MessageBoxRecorder>();
}

void TemplatePageTest::typingGivesOneRowPerVariable()
{
    ShownPage shown;
    QCOMPARE(shown.page.table->rowCount(), 0);
    // The same start position is expected again after a page has been loaded from an element.
    QCOMPARE(shown.page.data->FirstLine()->originX, 150);
    shown.Type(QStringLiteral("x+y"));
    QCOMPARE(AnswerText::Write(shown.page.data->FirstLine()->root), QStringLiteral("x + y"));
    QCOMPARE(Rows(*shown.page.table), (QStringList{"x||", "y||"}));
    // Each combo offers the empty entry and the names.
    QComboBox *combo = shown.page.table->Combo(1);
    // The empty entry, x and y make three.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QString());
    QCOMPARE(combo->itemText(2), QStringLiteral("y"));
    QVERIFY(!combo->isEditable());
    // The table sits below the expression.
    QVERIFY(shown.page.ChildPos(shown.page.table).y() >
            shown.page.data->FirstLine()->rect.bottom());
}

void TemplatePageTest::replacingAVariableReplacesItsRow()
{
    ShownPage shown;
    shown.Type(QStringLiteral("x+y"));
    // Gives the row of x a text, so that the comparison at the end shows whether the row survives
    // the edit or is built anew.
    shown.page.table->SetText(0, RangeTable::RangeColumn, QStringLiteral("1:3"));
    // Shift+Left selects the y, and the z typed next replaces it in one step.
    shown.Key(Qt::Key_Left, Qt::ShiftModifier);
    shown.Type(QStringLiteral("z"));
    QCOMPARE(AnswerText::Write(shown.page.data->FirstLine()->root), QStringLiteral("x + z"));
    // The row of x keeps its range, while z starts empty and takes over nothing from y.
    QCOMPARE(Rows(*shown.page.table), (QStringList{"x|1:3|", "z||"}));
}

void TemplatePageTest::noVariablesLeaveOnlyTheHeader()
{
    ShownPage shown;
    shown.Type(QStringLiteral("a"));
    QCOMPARE(shown.page.table->rowCount(), 1);
    // Removing the a and typing a number leaves an expression without variables, so the one row
    // has to go.
    shown.Key(Qt::Key_Backspace);
    shown.Type(QStringLiteral("5"));
    QCOMPARE(shown.page.table->rowCount(), 0);
    // The height is the header plus 2 pixels; each row adds its own height to that.
    QCOMPARE(shown.page.table->height(), shown.page.table->horizontalHeader()->height() + 2);
}

void TemplatePageTest::rowsAreSavedByTheirRules_data()
{
    // clang-format off
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("exclude");
    // The format is that of SavedRanges(). Only the row of a varies, so the column does not
    // mention the other rows.
    QTest::addColumn<QString>("saved"); // the "range" element of a, empty for none
    QTest::addColumn<bool>("told");

    QTest::newRow("range and exclusion") << "1:5" << "b" << "a|1:5|b" << false;
    // A row without texts is neither saved nor refused; it simply says nothing about its variable.
    QTest::newRow("only a variable") << "" << "" << "" << false;
    // The parts are sorted when saved: the single value 5 moves behind the range 1:3.
    QTest::newRow("normal form") << "5,1:3" << "" << "a|1:3,5|" << false;
    // An exclusion is enough to have the row saved, with an empty range.
    QTest::newRow("only an exclusion") << "" << "b" << "a||b" << false;
    // A variable cannot exclude itself, and one bad cell refuses the whole row although its range
    // is valid.
    QTest::newRow("own variable excluded") << "1:5" << "a" << "" << true;
    QTest::newRow("digit in exclusion") << "1:5" << "b2" << "" << true;
    QTest::newRow("range ending in a colon") << "1:" << "" << "" << true;
    // clang-format on
}

void TemplatePageTest::rowsAreSavedByTheirRules()
{
    QFETCH(QString, range);
    QFETCH(QString, exclude);
    QFETCH(QString, saved);
    QFETCH(bool, told);

    ShownPage shown;
    shown.Type(QStringLiteral("a*x+b"));
    // New variables get rows at the end, in the order typed.
    QCOMPARE(Rows(*shown.page.table), (QStringList{"a||", "x||", "b||"}));
    shown.page.table->SetText(0, RangeTable::RangeColumn, range);
    shown.page.table->SetText(0, RangeTable::ExcludeColumn, exclude);
    // The row of b is valid in every case, which shows that a refused row does not keep the others
    // from being saved.
    shown.page.table->SetText(2, RangeTable::RangeColumn, QStringLiteral("-3:3"));
    QDomDocument document;
    const QDomElement element = Saved(shown.page, document);
    QStringList expected;
    // For the range "1:" nothing is expected of a, so b|-3:3| is the only saved entry. The row of
    // x stays empty throughout and never appears.
    if (!saved.isEmpty())
        expected << saved;
    expected << QStringLiteral("b|-3:3|");
    QCOMPARE(SavedRanges(element), expected);
    // Refused rows are reported through this list, and the check below makes sure that the page
    // opens no message box of its own.
    QCOMPARE(shown.page.RefusedRows().size(), told ? 1 : 0);
    QCOMPARE(recorder_->texts(), QStringList());
}

void TemplatePageTest::invalidRowsAreKeptAndTheUserIsTold()
{
    ShownPage shown;
    shown.Type(QStringLiteral("a+b"));
    // The colon at the end makes the range invalid.
    shown.page.table->SetText(0, RangeTable::RangeColumn, QStringLiteral("1:5:"));
    const QString text = shown.page.RefusedRowsText();
    QVERIFY2(text.contains(QLatin1String("cannot be saved")), qPrintable(text));
    // Below the general message and a blank line, the refused row is named with both of its texts,
    // the empty one included.
    QVERIFY2(text.endsWith(QLatin1String("\n\na: ranges \"1:5:\", excluded \"\"")),
             qPrintable(text));
    QDomDocument document;
    // Row a is refused and row b is empty, so no range is saved at all.
    QCOMPARE(SavedRanges(Saved(shown.page, document)), QStringList());
    // The text stays for the user to mend, and the page itself says nothing.
    QCOMPARE(Rows(*shown.page.table), (QStringList{"a|1:5:|", "b||"}));
    QCOMPARE(recorder_->texts(), QStringList());
    // The refusal is worked out from the current texts, so mending the cell is enough to clear the
    // message.
    shown.page.table->SetText(0, RangeTable::RangeColumn, QStringLiteral("1:5"));
    QCOMPARE(shown.page.RefusedRowsText(), QString());
}

void TemplatePageTest::offendingCharactersAreUnderlinedInRed()
{
    ShownPage shown;
    shown.Type(QStringLiteral("a+b"));
    RangeTable &table = *shown.page.table;
    table.SetText(0, RangeTable::RangeColumn, QStringLiteral("1:5"));
    // The same exclusion b stands in both rows: it is valid for a, but in the row of b it names
    // the variable itself.
    table.SetText(0, RangeTable::ExcludeColumn, QStringLiteral("b"));
    table.SetText(1, RangeTable::RangeColumn, QStringLiteral("1 5"));
    table.SetText(1, RangeTable::ExcludeColumn, QStringLiteral("b"));
    // ErrorIndex() gives the position of the first offending character, or -1 if there is none. In
    // "1 5" that is the space at 1, and in "b" the letter at 0.
    QCOMPARE(table.ErrorIndex(0, RangeTable::RangeColumn), -1);
    QCOMPARE(table.ErrorIndex(1, RangeTable::RangeColumn), 1);
    QCOMPARE(table.ErrorIndex(1, RangeTable::ExcludeColumn), 0);
    // Valid cells must have no red pixel at all, which also shows that nothing else in a cell is
    // painted red and makes the counts below meaningful.
    QCOMPARE(RedPixels(table, 0, RangeTable::RangeColumn), 0);
    QCOMPARE(RedPixels(table, 0, RangeTable::ExcludeColumn), 0);
    QVERIFY(RedPixels(table, 1, RangeTable::RangeColumn) > 0);
    QVERIFY(RedPixels(table, 1, RangeTable::ExcludeColumn) > 0);
}

void TemplatePageTest::descriptionMarksChangesAndMovesTheTable()
{
    ShownPage shown;
    shown.Type(QStringLiteral("x"));
    // The positions are taken before the description grows, as both are compared with their values
    // after the layout has moved.
    const int lineTop = shown.page.data->FirstLine()->rect.top();
    const int tableTop = shown.page.ChildPos(shown.page.table).y();
    const int before = shown.window.changes;
    shown.page.description->setPlainText(QStringLiteral("One\nTwo\nThree\nFour"));
    // Only growth is checked, so it does not matter how many changes the page reports for one new
    // text.
    QVERIFY(shown.window.changes > before);
    QVERIFY(shown.page.data->FirstLine()->rect.top() > lineTop);
    QVERIFY(shown.page.ChildPos(shown.page.table).y() > tableTop);
}

void TemplatePageTest::tabMovesThroughTheCells()
{
    ShownPage shown;
    shown.Type(QStringLiteral("a+b"));
    RangeTable &table = *shown.page.table;
    const auto focus = []() { return QApplication::focusWidget(); };

    // From the expression the Tab key goes into the table.
    shown.Key(Qt::Key_Tab);
    // The focus may be on the table itself or on a widget inside it, such as a cell's combo box or
    // editor.
    QVERIFY(table.isAncestorOf(focus()) || focus() == &table);
    table.setCurrentCell(0, 0);
    // The argument gives the direction, true for forward. Moving onto a text cell also opens its
    // editor, which the following lines type into.
    table.MoveFromCell(true);
    QCOMPARE(table.currentRow(), 0);
    QCOMPARE(table.currentColumn(), 1);
    QVERIFY(table.OpenEditor());
    // Typing in the editor and Tab: the text is kept and the next cell edited.
    QTest::keyClicks(table.OpenEditor(), QStringLiteral("2:4"));
    // OpenEditor() is asked again for each key, because after a Tab another cell is being edited
    // and the earlier editor no longer counts.
    QTest::keyClick(table.OpenEditor(), Qt::Key_Tab);
    QCOMPARE(table.Text(0, RangeTable::RangeColumn), QStringLiteral("2:4"));
    QCOMPARE(table.currentColumn(), 2);
    // Column 2 is the last, so Tab goes on to column 0 of the next row.
    QTest::keyClick(table.OpenEditor(), Qt::Key_Tab);
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.currentColumn(), 0);
    // Shift+Tab goes back across the row end.
    table.MoveFromCell(false);
    QCOMPARE(table.currentRow(), 0);
    QCOMPARE(table.currentColumn(), 2);
    // From the last cell the focus leaves the table.
    table.setCurrentCell(1, 2);
    table.MoveFromCell(true);
    QVERIFY(focus() != &table && !table.isAncestorOf(focus()));
    // Shift+Tab in the first cell: the page, with its expression current.
    table.setFocus();
    table.setCurrentCell(0, 0);
    // Clears the current line first, so that the index 0 found below can only come from leaving
    // the table backwards.
    shown.page.data->SetCurrentIndex(-1);
    table.MoveFromCell(false);
    QVERIFY(focus() == &shown.page || focus() == shown.page.viewport());
    QCOMPARE(shown.page.data->currentIndex, 0);
}

void TemplatePageTest::elementRoundTripsThroughThePage()
{
    QDomDocument document;
    QDomElement element;
    {
        // The writer lives only in this block, so its window is gone before the reader asks for
        // activation. The document and the element are declared outside and outlast it.
        ShownPage writer;
        writer.Type(QStringLiteral("a*x=b"));
        writer.page.SetWorksheetName(QStringLiteral("Linear"));
        writer.page.description->setPlainText(QStringLiteral("Solve it."));
        // The bounds are reversed on purpose; the reader shows 1:9, so they were put in order on
        // the way.
        writer.page.table->SetText(0, RangeTable::RangeColumn, QStringLiteral("9:1"));
        writer.page.table->SetText(0, RangeTable::ExcludeColumn, QStringLiteral("b"));
        // With a comma these are two single values and not a range, and they come back unchanged.
        writer.page.table->SetText(1, RangeTable::RangeColumn, QStringLiteral("-5,5"));
        element = Saved(writer.page, document);
    }
    // A new page has no rows or texts, so everything compared below must come from the element.
    ShownPage reader;
    QString error;
    QVERIFY(reader.page.LoadXml(element, &error));
    QCOMPARE(reader.page.WorksheetName(), QStringLiteral("Linear"));
    QCOMPARE(reader.page.description->toPlainText(), QStringLiteral("Solve it."));
    QCOMPARE(AnswerText::Write(reader.page.data->FirstLine()->root), QStringLiteral("a·x = b"));
    QCOMPARE(reader.page.data->FirstLine()->originX, 150);
    // The rows were saved as a, x, b; each record finds its variable's row.
    QCOMPARE(Rows(*reader.page.table), (QStringList{"a|1:9|b", "b||", "x|-5,5|"}));
}

void TemplatePageTest::rowsSavedOutOfOrderReadBackToTheirVariables()
{
    QDomDocument document;
    // The records stand in the order x, a, b, while the loaded table lists a, b, x. Matching them
    // by position would give the ranges to the wrong variables. The pair 3, 3 is a single value
    // and is shown as "3".
    const QDomElement element =
        TemplateElement(document, QStringLiteral("a*x+b"),
                        {{QStringLiteral("x"), {{1, 2}}, QString()},
                         {QStringLiteral("a"), {{3, 3}}, QStringLiteral("b")},
                         {QStringLiteral("b"), {{4, 5}}, QString()}});
    ShownPage shown;
    QString error;
    QVERIFY(shown.page.LoadXml(element, &error));
    QCOMPARE(Rows(*shown.page.table), (QStringList{"a|3|b", "b|4:5|", "x|1:2|"}));
    // Saved again, nothing is lost.
    QDomDocument again;
    // A second document is needed, since the first one already has its root element.
    QCOMPARE(SavedRanges(Saved(shown.page, again)), (QStringList{"a|3|b", "b|4:5|", "x|1:2|"}));
}

void TemplatePageTest::extraRecordsGetRowsOfTheirOwn()
{
    QDomDocument document;
    // The expression has no w, so the third record matches none of its variables. It must still
    // get a row, or its range would be lost on loading.
    const QDomElement element =
        TemplateElement(document, QStringLiteral("y+x"),
                        {{QStringLiteral("x"), {{1, 2}}, QString()},
                         {QStringLiteral("y"), {{3, 3}}, QString()},
                         {QStringLiteral("w"), {{7, 8}}, QStringLiteral("x")}});
    ShownPage shown;
    QString error;
    QVERIFY(shown.page.LoadXml(element, &error));
    RangeTable &table = *shown.page.table;
    QCOMPARE(table.rowCount(), 3);
    // After loading, the rows are sorted by name, x before y, although the expression has y first.
    QCOMPARE(Rows(table).mid(0, 2), (QStringList{"x|1:2|", "y|3|"}));
    // The extra row lists the expression's names in their order, without
    // the empty entry, and keeps its texts unchecked.
    QComboBox *combo = table.Combo(2);
    // An ordinary row would offer three entries here: the empty one and both names.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("y"));
    QCOMPARE(table.Text(2, RangeTable::RangeColumn), QStringLiteral("7:8"));
    QCOMPARE(table.ErrorIndex(2, RangeTable::ExcludeColumn), -1);
    // The same height rule as for the empty table, now with three rows added.
    QCOMPARE(table.height(), table.horizontalHeader()->height() + 2 + 3 * table.rowHeight(0));
}

void TemplatePageTest::unreadableElementLeavesThePageAsItWas()
{
    ShownPage shown;
    shown.Type(QStringLiteral("a+1"));
    shown.page.SetWorksheetName(QStringLiteral("Kept"));
    QDomDocument document;
    // The XML itself is well formed, but the node type is unknown. The name comes before the bad
    // node, so a page that took over values while still reading would already be called "Other".
    QVERIFY(document.setContent(QStringLiteral(
        "<ProblemTemplate><name>Other</name><node><type>Bogus</type></node></ProblemTemplate>")));
    QString error;
    QVERIFY(!shown.page.LoadXml(document.documentElement(), &error));
    QVERIFY(!error.isEmpty());
    // Name and expression are both compared, because a failed load must change neither.
    QCOMPARE(shown.page.WorksheetName(), QStringLiteral("Kept"));
    QCOMPARE(AnswerText::Write(shown.page.data->FirstLine()->root), QStringLiteral("a + 1"));
    // The counter must be back at zero after the early way out too, not just after a successful
    // load.
    QCOMPARE(shown.page.busy, 0);
}

void TemplatePageTest::undoBringsTheRowsBack()
{
    ShownPage shown;
    shown.Type(QStringLiteral("a+b"));
    // Backspace removes the b, and its row goes with it although the plus sign was typed before.
    shown.Key(Qt::Key_Backspace);
    QCOMPARE(Rows(*shown.page.table), QStringList{"a||"});
    // Undo restores the expression, and the table has to follow it just as it follows typing; the
    // same holds for Redo() below.
    shown.page.Undo();
    QCOMPARE(Rows(*shown.page.table), (QStringList{"a||", "b||"}));
    shown.page.Redo();
    QCOMPARE(Rows(*shown.page.table), QStringList{"a||"});
}

QTEST_MAIN(TemplatePageTest)
#include "tst_templatepage.moc"
