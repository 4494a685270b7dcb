// The right-triangle wizard in a worksheet: its page element saved and read back (also damaged),
// printing, related wizards, clearing, the visibility and settings questions, and the wizard in
// the catalogue and the main window.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "startup/Startup.h"
#include "support/RightTriangleSheet.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/TreeText.h"
#include "window/ApplicationWindow.h"
#include "wizard/InputBox.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardData.h"
#include "wizard/trigonometry/TrigOptions.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using W = WizardGeometryTrigonometryRightTriangles;

namespace {

const QStringList kFileNames{"a",    "b",    "c",    "A",    "B",   "sinA",
                             "sinB", "cosA", "cosB", "tanA", "tanB"};

// A solved sheet: a = 3, b = 4 with side c wanted, solved to the end.
void SolveSideC(RightTriangleSheet &sheet)
{
    sheet.Enter(W::SideA, QStringLiteral("3"));
    sheet.Enter(W::SideB, QStringLiteral("4"));
    sheet.Solve();
    // A failed QVERIFY leaves only this helper. The calling test is marked as failed but runs on
    // with whatever the sheet holds.
    QVERIFY(sheet.Choose({W::SideC}));
    sheet.SolveToEnd();
}

// Gives the page's saved wizard element, or a null element if none was written. The element is a
// handle into the caller's document, so the tests that move, change or remove nodes through it
// edit that same tree.
QDomElement SavedPage(RightTriangleSheet &sheet, QDomDocument &document)
{
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    sheet.page->SaveXml(document, root);
    return root.firstChildElement(QStringLiteral("wizard"));
}

// Reads the element into the sheet's page as the file reader does.
void Load(RightTriangleSheet &sheet, const QDomElement &element)
{
    // LoadXml runs between the two SetBusy calls, so the page counts as busy for the whole
    // reading. The text it leaves in error becomes the failure message.
    sheet.page->SetBusy(true);
    QString error;
    QVERIFY2(sheet.page->LoadXml(element, &error), qPrintable(error));
    sheet.page->SetBusy(false);
}

// Lists the child elements as "tag=text" in document order, so one comparison checks names, order
// and contents together. An element without text still gives an entry, such as "c=".
QStringList ChildTexts(const QDomElement &parent)
{
    QStringList texts;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        texts << child.tagName() + QLatin1Char('=') + child.text();
    return texts;
}

// The texts follow the order of W::Quantity, so the lists of two sheets can be compared entry by
// entry, empty boxes included.
QStringList BoxTexts(const RightTriangleSheet &sheet)
{
    QStringList texts;
    for (int quantity = 0; quantity < W::QuantityCount; ++quantity)
        texts << sheet.wizard->boxes[quantity]->text();
    return texts;
}

// Whether some pixel of the rectangle has the colour (any dark one for black).
bool HasColour(const QImage &image, const QRect &area, const QColor &colour)
{
    // QRect's right and bottom are the last pixels inside, hence the <=: a rectangle 30 wide from
    // x = 500 covers 500 to 529.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // Black is matched loosely, because smoothed text is seldom pure black; other colours
            // must match exactly. The saturation limit keeps the red title from passing as black:
            // qGray of (200, 0, 0) is 2200 / 32 = 68, which is below 100, but its saturation is
            // 255.
            if (colour == QColor(Qt::black) ? qGray(pixel.rgb()) < 100 && pixel.saturation() < 40
                                            : pixel == colour)
                return true;
        }
    return false;
}

// Replaces the whole package table, which is global, so nothing from an earlier setup remains.
// Only "type/Trig" follows the argument; the other entries are always on. Call it before building
// a catalogue or a window.
void SetPackage(bool trig)
{
    PackageValues().clear();
    for (const char *name : {"toolbar/standard", "action/Wizard", "action/Save", "action/Solve",
                             "action/SolveAll", "wizard/geometry"})
        PackageValues()[QLatin1String(name)] = true;
    PackageValues()[QStringLiteral("type/Trig")] = trig;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// supplies the rows for the test of that name, initTestCase runs once at the start, and cleanup
// runs after each test and each row. The tests build their own sheets or windows, so only the
// settings directory and the global package table are shared.
class TestRightTriangleWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void savesBoxesAndWantedFlags();
    void readsBackAndReplays();
    void outputBeforeInputReadsTheSame();
    void damagedValues_data();
    void damagedValues();
    void printsTheForm_data();
    void printsTheForm();
    void firstStepAfterItsExplanation();
    void relatedWizardData();
    void clearWorksheetEmptiesEveryBox();
    void visibilityAndSettingsAsk_data();
    void visibilityAndSettingsAsk();
    void inTheCatalogue_data();
    void inTheCatalogue();
    void inTheWindow();
    void legByPythagorasIsADecimalInTheWindow();
    void openedFromTheCommandLine();

private:
    // Holds the user settings during the run. The directory is deleted together with the test
    // object, so it outlasts every test.
    QTemporaryDir home;
};

void TestRightTriangleWorksheet::initTestCase()
{
    // Checked first, because an invalid temporary directory has no usable path to hand on.
    QVERIFY(home.isValid());
    TestSupport::IsolateUserSettings(home.path());
}

void TestRightTriangleWorksheet::cleanup()
{
    // Objects given to deleteLater go only when their DeferredDelete event is delivered.
    // Delivering it here removes them before the next test and while the package table is still
    // filled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PackageValues().clear();
}

// Checks the element as written: which children it has, their order, and the difference between
// what was typed and what was asked for.
void TestRightTriangleWorksheet::savesBoxesAndWantedFlags()
{
    RightTriangleSheet sheet;
    SolveSideC(sheet);
    QDomDocument document;
    const QDomElement page = SavedPage(sheet, document);
    // This is the name under which a page is saved. The chooser shows the same topic as "Solve
    // right triangles", and the catalogue test finds it by either name.
    QCOMPARE(page.attribute(QStringLiteral("type")), QStringLiteral("Basic trigonometry"));
    QStringList tags;
    for (QDomElement child = page.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    QCOMPARE(tags, (QStringList{"name", "solved", "visibility", "parameters", "values", "count"}));
    const QDomElement values = page.firstChildElement(QStringLiteral("values"));
    QCOMPARE(values.attribute(QStringLiteral("count")), QStringLiteral("1"));
    // The input holds the typed texts. Side c stays empty although it has been solved, because the
    // result stands in the lines and not in its box.
    QCOMPARE(ChildTexts(values.firstChildElement(QStringLiteral("input"))),
             (QStringList{"a=3", "b=4",
                          "c=", "A=", "B=", "sinA=", "sinB=", "cosA=", "cosB=", "tanA=", "tanB="}));
    // The output holds no results but a flag for each quantity: 1 where it was wanted, here only
    // c, and 0 elsewhere.
    QCOMPARE(ChildTexts(values.firstChildElement(QStringLiteral("output"))),
             (QStringList{"a=0", "b=0", "c=1", "A=0", "B=0", "sinA=0", "sinB=0", "cosA=0", "cosB=0",
                          "tanA=0", "tanB=0"}));
    QCOMPARE(values.nextSiblingElement().tagName(), QStringLiteral("count"));
    // The page's own count element gives the number of solution lines. It is a different thing
    // from the count attribute on values.
    QCOMPARE(page.firstChildElement(QStringLiteral("count")).text().toInt(), sheet.LineCount());
}

// The saved element has no child for the solution lines, only their count. Equal lines after
// loading therefore show that the solution was worked out again from the boxes and the wanted
// flags.
void TestRightTriangleWorksheet::readsBackAndReplays()
{
    RightTriangleSheet saved;
    SolveSideC(saved);
    QDomDocument document;
    const QDomElement page = SavedPage(saved, document);

    RightTriangleSheet opened;
    Load(opened, page);
    QCOMPARE(BoxTexts(opened), BoxTexts(saved));
    QCOMPARE(opened.wizard->wanted, saved.wizard->wanted);
    QCOMPARE(opened.wizard->quantityCount, 1);
    QCOMPARE(opened.Lines(), saved.Lines());
    QVERIFY(opened.Messages().isEmpty());
    // A user's solve passes through the options panel; the replay must take its choice from the
    // saved flags and leave no panel open.
    QVERIFY(!opened.Panel());
}

void TestRightTriangleWorksheet::outputBeforeInputReadsTheSame()
{
    RightTriangleSheet saved;
    SolveSideC(saved);
    QDomDocument document;
    QDomElement page = SavedPage(saved, document);
    QDomElement values = page.firstChildElement(QStringLiteral("values"));
    // With a null reference node insertBefore puts the node first, and since output is already a
    // child of values it is moved there, not copied.
    values.insertBefore(values.firstChildElement(QStringLiteral("output")), QDomNode());
    // Makes sure the order really changed; otherwise the test would only repeat the plain reading
    // back.
    QCOMPARE(values.firstChildElement().tagName(), QStringLiteral("output"));

    RightTriangleSheet opened;
    Load(opened, page);
    QCOMPARE(BoxTexts(opened), BoxTexts(saved));
    QCOMPARE(opened.wizard->wanted, saved.wizard->wanted);
    QCOMPARE(opened.Lines(), saved.Lines());
}

void TestRightTriangleWorksheet::damagedValues_data()
{
    // clang-format off
    QTest::addColumn<QString>("damage");
    // The last two columns are what the sheet must show after loading: the text in the box of side
    // a and whether c is still wanted.
    QTest::addColumn<QString>("boxA");
    QTest::addColumn<bool>("wantedC");
    QTest::newRow("no values") << "values" << "" << false;
    // Nothing known: c has no route, and the wizard starts afresh.
    QTest::newRow("no input") << "input" << "" << false;
    // The input survives, so the box keeps its 3, but without the flags nothing is wanted and no
    // line is built.
    QTest::newRow("no output") << "output" << "3" << false;
    // The text goes into the box as it stands and c stays wanted, yet no line can be built from
    // it.
    QTest::newRow("a text that is no number") << "text" << "three" << true;
    // clang-format on
}

void TestRightTriangleWorksheet::damagedValues()
{
    QFETCH(QString, damage);
    QFETCH(QString, boxA);
    QFETCH(bool, wantedC);
    RightTriangleSheet saved;
    SolveSideC(saved);
    QDomDocument document;
    QDomElement page = SavedPage(saved, document);
    QDomElement values = page.firstChildElement(QStringLiteral("values"));
    // The damage is "values" for the whole element, "text" for a changed number, or else the tag
    // of the child of values to remove. A new row must fit one of these, since the last branch
    // uses its name directly as a tag.
    if (damage == QLatin1String("values"))
        page.removeChild(values);
    else if (damage == QLatin1String("text"))
        values.firstChildElement(QStringLiteral("input"))
            .firstChildElement(QStringLiteral("a"))
            .firstChild()
            .setNodeValue(QStringLiteral("three"));
    else
        values.removeChild(values.firstChildElement(damage));

    // Load itself requires LoadXml to succeed, so damage of these kinds must not make the page
    // unreadable.
    RightTriangleSheet opened;
    Load(opened, page);
    QCOMPARE(opened.wizard->boxes[W::SideA]->text(), boxA);
    QCOMPARE(opened.wizard->wanted[W::SideC], wantedC);
    // The replayed presses show nothing and build only what the file asks
    // for: here nothing that its values allow.
    QVERIFY(opened.Messages().isEmpty());
    QVERIFY(!opened.Panel());
    QCOMPARE(opened.LineCount(), 0);
    // The page works on: a press classifies the boxes there are.
    opened.Solve();
    // Either answer will do, because the rows leave different boxes: an empty form brings a
    // message, while 3 and 4 are enough to offer the options.
    QVERIFY(opened.Panel() || !opened.Messages().isEmpty());
}

void TestRightTriangleWorksheet::printsTheForm_data()
{
    // clang-format off
    QTest::addColumn<bool>("colour");
    QTest::newRow("colour printer") << true;
    QTest::newRow("grey scale printer") << false;
    // clang-format on
}

// Draws the form into an image and looks for pixels in the expected places. The printer is never
// painted on; it is handed over with its colour mode set.
void TestRightTriangleWorksheet::printsTheForm()
{
    QFETCH(bool, colour);
    RightTriangleSheet sheet;
    const QList<W::Quantity> ratios{W::SinA, W::SinB, W::CosA, W::CosB, W::TanA, W::TanB};
    for (const W::Quantity ratio : ratios)
        sheet.Enter(ratio, QStringLiteral("0.5"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
    QImage image(800, 600, QImage::Format_ARGB32);
    // The white ground matters: a new QImage has undefined contents, and stray dark pixels would
    // count as text.
    image.fill(Qt::white);
    QPainter painter(&image);
    sheet.wizard->PrintWithoutExplanation(painter, printer, 700);
    painter.end();
    // The title: red on a colour printer, black otherwise.
    const QRect title(100, 30, 250, 22);
    // The two checks mirror each other: the title has red and no black on a colour printer, and
    // black and no red on a grey one.
    QCOMPARE(HasColour(image, title, QColor(200, 0, 0)), colour);
    QCOMPARE(HasColour(image, title, Qt::black), !colour);
    // Each ratio's text beside its own label, below the one-line title.
    const int top = 100;
    // Two columns, at 500 and 650, and three rows 50 apart, measured from top.
    const QList<QPoint> places{{500, 50},  {650, 50},  {500, 100},
                               {650, 100}, {500, 150}, {650, 150}};
    // The rectangle reaches 12 pixels up from the text's base line. For the first place, y = 50,
    // it covers the rows 138 to 149 of the image.
    for (const QPoint &place : places)
        QVERIFY(HasColour(image, QRect(place.x(), top + place.y() - 12, 30, 12), Qt::black));
    // No text where the empty side boxes stand.
    QVERIFY(!HasColour(image, QRect(100, top + 190, 30, 10), Qt::black));
}

void TestRightTriangleWorksheet::firstStepAfterItsExplanation()
{
    RightTriangleSheet sheet;
    SolveSideC(sheet);
    Tree_Object *first = sheet.page->data->FirstLine();
    PrintSetup setup(nullptr, nullptr);
    setup.pageWidth = 700;
    QPrinter printer(QPrinter::ScreenResolution);
    QImage image(800, 1200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The count goes in as 1 and must still be 1 afterwards: the explanation and the first line
    // fit on the first page.
    int pages = 1;
    sheet.wizard->PrintFirstExplanation(pages, painter, printer, setup);
    painter.end();
    QCOMPARE(pages, 1);
    // The explanation's box stands from 500 on; the line goes below it.
    QVERIFY(first->originY > 600);
    QCOMPARE(first->originX, sheet.page->leftMargin);
    // Undoes the shift made for printing: the line returns to 500, the height where the
    // explanation's box had stood, and keeps its left margin.
    sheet.wizard->PlaceFirstStep();
    QCOMPARE(first->originX, sheet.page->leftMargin);
    QCOMPARE(first->originY, 500);
}

void TestRightTriangleWorksheet::relatedWizardData()
{
    RightTriangleSheet sheet;
    // Every quantity gets a different text, so a value that is swapped, missing or repeated shows
    // up in the list compared below.
    const QList<QPair<W::Quantity, QString>> texts{
        {W::SideA, "7"},   {W::SideB, "8"}, {W::SideC, "9"}, {W::AngleA, "10"},
        {W::AngleB, "11"}, {W::SinA, "1"},  {W::SinB, "2"},  {W::CosA, "3"},
        {W::CosB, "4"},    {W::TanA, "5"},  {W::TanB, "6"}};
    for (const auto &text : texts)
        sheet.Enter(text.first, text.second);
    // Topic 56 is this wizard's own; it does not count as a related wizard that could take over
    // the data.
    QVERIFY(!sheet.wizard->CanReuseData(WizardType(56)));
    std::unique_ptr<WizardData> data(sheet.wizard->CreateWizardData());
    QCOMPARE(static_cast<int>(data->topic), 56);
    // a, b, A, B, then the ratios; c stays behind.
    QCOMPARE(data->values, (QStringList{"7", "8", "10", "11", "1", "2", "3", "4", "5", "6"}));

    RightTriangleSheet seeded;
    // The constructor takes over the data, so release gives up the pointer to avoid deleting it
    // twice. After this line data is empty.
    W fromData(WizardType(56), data.release(), seeded.page.get(), seeded.page->data);
    QCOMPARE(fromData.boxes[W::SideA]->text(), QStringLiteral("7"));
    // Side c was left out of the handed-over values, so its box stays empty although the first
    // sheet had 9 in it.
    QCOMPARE(fromData.boxes[W::SideC]->text(), QString());
    QCOMPARE(fromData.boxes[W::TanB]->text(), QStringLiteral("6"));
    // Another topic's data is ignored (and still deleted).
    auto *other = new WizardData(WizardType(55));
    // Side a comes first in the order of values, so this 9 would appear in its box if the topic
    // were not checked.
    WizardData::AddValue(other, QStringLiteral("9"));
    W fromOther(WizardType(56), other, seeded.page.get(), seeded.page->data);
    QCOMPARE(fromOther.boxes[W::SideA]->text(), QString());
}

void TestRightTriangleWorksheet::clearWorksheetEmptiesEveryBox()
{
    RightTriangleSheet sheet;
    // A third box is filled besides the two legs, so clearing has to reach more than the boxes
    // that SolveSideC uses.
    sheet.Enter(W::AngleA, QStringLiteral("30"));
    SolveSideC(sheet);
    QVERIFY(sheet.LineCount() > 0);
    // Drops the messages from solving, so that the later checks see only what NewProblem and the
    // next Solve bring.
    sheet.Forget();
    sheet.page->NewProblem();
    QCOMPARE(sheet.LineCount(), 0);
    for (const QString &text : BoxTexts(sheet))
        QCOMPARE(text, QString());
    QVERIFY(!sheet.wizard->wanted[W::SideC]);
    QVERIFY(sheet.wizard->inputsEditable);
    QVERIFY(sheet.Messages().isEmpty());
    // Shows that the boxes are empty for the wizard too, and not just on screen: Solve reports 156
    // and nothing else.
    sheet.Solve();
    QCOMPARE(sheet.Messages(), QStringList{MessageText(156)});
}

void TestRightTriangleWorksheet::visibilityAndSettingsAsk_data()
{
    // clang-format off
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("lines");
    // An answer of 0 means that no question is expected, so none is queued for the recorder.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::newRow("visibility without lines") << "visibility" << false << 0 << true;
    QTest::newRow("visibility, Yes") << "visibility" << true << int(QMessageBox::Yes) << true;
    QTest::newRow("visibility, No") << "visibility" << true << int(QMessageBox::No) << false;
    QTest::newRow("settings without lines") << "settings" << false << 0 << true;
    QTest::newRow("settings, Yes") << "settings" << true << int(QMessageBox::Yes) << true;
    QTest::newRow("settings, No") << "settings" << true << int(QMessageBox::No) << false;
    // clang-format on
}

// Both operations follow one rule: without lines they agree silently; with lines they ask first,
// and only Yes lets the change go ahead.
void TestRightTriangleWorksheet::visibilityAndSettingsAsk()
{
    QFETCH(QString, operation);
    QFETCH(bool, lines);
    QFETCH(int, answer);
    QFETCH(bool, result);
    RightTriangleSheet sheet;
    if (lines)
        SolveSideC(sheet);
    // Taken before the question, since No must leave exactly this many lines.
    const int count = sheet.LineCount();
    sheet.Forget();
    if (answer)
        sheet.recorder.QueueAnswer(answer);
    const bool visibility = operation == QLatin1String("visibility");
    QCOMPARE(visibility ? sheet.wizard->ChangeVisibility() : sheet.wizard->AllowSolutionChange(),
             result);
    if (!lines) {
        QVERIFY(sheet.Messages().isEmpty());
        return;
    }
    QCOMPARE(sheet.Messages().size(), 1);
    // Only the beginning is compared, so the question may carry more after the stored text: 269
    // for visibility, 268 for settings.
    QVERIFY(sheet.Messages().first().startsWith(MessageText(visibility ? 269 : 268)));
    QCOMPARE(sheet.LineCount(), result ? 0 : count);
    // Yes removes the lines and the wanted flag together, and No keeps both. The typed 3 stays in
    // either case, so the user can solve again without entering it anew.
    QCOMPARE(sheet.wizard->wanted[W::SideC], !result);
    QCOMPARE(sheet.wizard->boxes[W::SideA]->text(), QStringLiteral("3"));
}

void TestRightTriangleWorksheet::inTheCatalogue_data()
{
    // clang-format off
    QTest::addColumn<bool>("trig");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("with trigonometry") << true << "Geometry and Trigonometry";
    // The empty chapter is never compared: without the package there is no factory, and the test
    // returns before using it.
    QTest::newRow("without trigonometry") << false << "";
    // clang-format on
}

void TestRightTriangleWorksheet::inTheCatalogue()
{
    QFETCH(bool, trig);
    QFETCH(QString, chapter);
    SetPackage(trig);
    // Built after SetPackage, because the package table decides whether this topic gets a factory.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    WizardFactory *factory = findWizardFactory(QStringLiteral("Basic trigonometry"), chapters);
    QCOMPARE(factory != nullptr, trig);
    if (!trig)
        return;
    QCOMPARE(static_cast<int>(factory->topic()), 56);
    QCOMPARE(factory->getTranslatedTopic(), QStringLiteral("Solve right triangles"));
    QCOMPARE(findWizardFactory(QStringLiteral("Solve right triangles"), chapters), factory);
    // The factory is recognised by its address, so listed becomes true only through the chapter
    // that holds this very object, and only if that chapter has the expected title.
    bool listed = false;
    for (const WizardChapter &each : chapters)
        for (const auto &entry : each.factories)
            if (entry.get() == factory)
                listed = each.title == chapter;
    QVERIFY(listed);
}

// Goes the whole way a user would: chooser, boxes, options panel, solution, explanation, then a
// file that is written and opened in a second window.
void TestRightTriangleWorksheet::inTheWindow()
{
    SetPackage(true);
    TestSupport::MessageBoxRecorder recorder;
    // The windows receive only a pointer to the chapters. Declared before them, the chapters are
    // destroyed after them; keep this order.
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    // The chooser's Geometry and Trigonometry chapter starts it.
    QVERIFY(TestSupport::StartTopic(*window, QStringLiteral("Solve right triangles")));
    // No event loop runs between these statements, so what was given to deleteLater while the
    // topic started is deleted here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<W *>(page->wizard);
    QVERIFY(wizard);
    wizard->boxes[W::SideA]->setText(QStringLiteral("3"));
    wizard->boxes[W::SideB]->setText(QStringLiteral("4"));
    wizard->Refresh();
    window->SimplifyAll();
    TrigOptions *panel = wizard->optionsPanel;
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    // A position in the panel's own list of check boxes, not a W::Quantity. It depends on which
    // quantities were entered.
    const int sideC = 6;
    panel->checkBoxes.at(sideC)->setChecked(true);
    QTest::mouseClick(panel->okButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int lines = static_cast<int>(page->data->lines.size());
    QVERIFY(lines >= 4);
    // The page took the window's visibility level, so its steps explain.
    QCOMPARE(page->data->UserSettings().visibilityLevel, window->VisibilityLevel());
    QVERIFY(page->data->UserSettings().visibilityLevel > kVisibilityNone);
    window->Explanation();
    QVERIFY(page->explainPanel);
    page->CloseExplanation();
    // Pythagoras gives 9 + 16 = 25, so the last line must read c = 5.
    QCOMPARE(TreeText::Write(page->data->LastLine()->root),
             QStringLiteral("+Equal(+Literal c, +Value 5)"));

    // Saved and opened again as a worksheet file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("triangle.qvw"));
    window->WriteWorkspaceFile(file);
    std::unique_ptr<ApplicationWindow> reopened = TestSupport::StartedWindow();
    reopened->SetWizardCatalogue(&chapters);
    reopened->OpenFile(file, QString(), QString(), false);
    Paper *again = reopened->CurrentPage();
    QVERIFY(again);
    auto *second = dynamic_cast<W *>(again->wizard);
    QVERIFY(second);
    QCOMPARE(second->boxes[W::SideB]->text(), QStringLiteral("4"));
    // Equal line counts and an equal last line show that the second window rebuilt the same
    // solution.
    QCOMPARE(static_cast<int>(again->data->lines.size()), lines);
    QCOMPARE(TreeText::Write(again->data->LastLine()->root),
             QStringLiteral("+Equal(+Literal c, +Value 5)"));
    // Simplify all ended the solution with 46; reading the file back showed nothing.
    QCOMPARE(recorder.texts(), QStringList{MessageText(46)});
}

// Follows a leg that needs two steps and ends in a decimal, and checks that solving it leaves the
// problem's arithmetic setting as it was.
void TestRightTriangleWorksheet::legByPythagorasIsADecimalInTheWindow()
{
    SetPackage(true);
    TestSupport::MessageBoxRecorder recorder;
    const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->SetWizardCatalogue(&chapters);
    QVERIFY(TestSupport::StartTopic(*window, QStringLiteral("Solve right triangles")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<W *>(page->wizard);
    QVERIFY(wizard);
    QTest::keyClicks(wizard->boxes[W::AngleA], QStringLiteral("30"));
    QTest::keyClicks(wizard->boxes[W::SideC], QStringLiteral("10"));
    // Read before solving and compared at the end, so the test holds for whichever setting the
    // page starts with.
    const bool ownArithmetic = page->data->UserSettings().realArithmetic;
    window->SimplifyAll();
    TrigOptions *panel = wizard->optionsPanel;
    QVERIFY(panel && panel->isVisible());
    // The six ratios, angle B, side a, side b: a first, then b from a and c.
    QCOMPARE(panel->checkBoxes.size(), 9);
    // Positions 7 and 8 are sides a and b in the order given above. Angle A and side c were
    // entered, which leaves nine of the eleven quantities to offer.
    panel->checkBoxes.at(7)->setChecked(true);
    panel->checkBoxes.at(8)->setChecked(true);
    QTest::mouseClick(panel->okButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Side a is 10 times sin 30, which is 5. Then b is the root of 100 - 25 = 75, or 8.66025404 to
    // eight places.
    QCOMPARE(TreeText::Write(page->data->LastLine()->root),
             QStringLiteral("+Equal(+Literal b, +Value 8.66025404)"));
    // The problem keeps its own arithmetic for what follows.
    QCOMPARE(page->data->UserSettings().realArithmetic, ownArithmetic);
    QCOMPARE(recorder.texts(), QStringList{MessageText(46)});
}

void TestRightTriangleWorksheet::openedFromTheCommandLine()
{
    // quelvar wzd "Basic trigonometry": the saved name finds the topic in
    // the catalogue of the installed packages, and the window opens its page.
    SetPackage(true);
    const StartupCommand command = ParseStartupCommand({"wzd", "Basic trigonometry"});
    QCOMPARE(command.kind, StartupCommand::Wizard);
    WizardFactory *factory = findWizardFactory(command.argument);
    QVERIFY(factory);
    QCOMPARE(static_cast<int>(factory->topic()), 56);
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    window->OpenWorkspaceTabs(factory);
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    auto *wizard = dynamic_cast<W *>(page->wizard);
    QVERIFY(wizard);
    // The window's own focusWidget names the box that has or would get the focus, so the check
    // does not need the window to be active.
    QCOMPARE(window->focusWidget(), static_cast<QWidget *>(wizard->boxes[W::SideA]));
    // The page answers its first Solve with the form's own check.
    TestSupport::MessageBoxRecorder recorder;
    window->Simplify();
    QCOMPARE(recorder.texts(), QStringList{MessageText(156)});
}

// Supplies main, which creates the application object and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRightTriangleWorksheet)
#include "tst_righttriangleworksheet.moc"
