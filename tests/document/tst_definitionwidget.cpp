// The floating definition panel: pictures, text, size and closing.
#include "document/DefinitionWidget.h"
#include "document/ExplainBrowser.h"
#include "document/Paper.h"
#include "explain/ExplainTree.h"
#include "explain/glossary/DefinitionTexts.h"
#include "window/ApplicationWindow.h"

#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

namespace {

// The document ends with the horizontal rule that closes a definition.
bool EndsWithRule(ExplainBrowser *browser)
{
    for (QTextBlock block = browser->document()->lastBlock(); block.isValid();
         block = block.previous()) {
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return true;
        if (!block.text().trimmed().isEmpty())
            return false;
    }
    return false;
}

QStringList ImageNames(int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << QStringLiteral("IMAGE%1").arg(k);
    return names;
}

} // namespace

class TestDefinitionWidget : public QObject
{
    Q_OBJECT

private slots:
    void registersPicturesBeforeText_data();
    void registersPicturesBeforeText();
    void unknownKeyOpensEmptyPanel();
    void pictureOrigins_data();
    void pictureOrigins();
    void panelColourIsDefinitionWindow();
    void closeForgetsAndDeletesLater();

private:
    ApplicationWindow window;
};

void TestDefinitionWidget::registersPicturesBeforeText_data()
{
    // clang-format off
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("words");
    QTest::newRow("complete square") << QStringLiteral("#COMPLETE_SQUARE") << 3
                                     << QStringLiteral("Completing the square is the process");
    QTest::newRow("angle") << QStringLiteral("#ANGLE") << 0
                           << QStringLiteral("Angle is the figure formed by two lines");
    QTest::newRow("gcf") << QStringLiteral("#GCF") << 3
                         << QStringLiteral("The Greatest Common Factor (GCF)");
    QTest::newRow("greatest common factor") << QStringLiteral("#GREATEST_COMMON_FACTOR") << 3
                                            << QStringLiteral("The Greatest Common Factor (GCF)");
    QTest::newRow("lcd without hash") << QStringLiteral("LCD") << 3
                                      << QStringLiteral("The Least Common Multiple (LCM)");
    // clang-format on
}

void TestDefinitionWidget::registersPicturesBeforeText()
{
    QFETCH(QString, link);
    QFETCH(int, pictures);
    QFETCH(QString, words);
    Paper page(nullptr, &window);
    DefinitionWidget panel(&page, page.viewport());
    panel.ShowDefinition(link);
    QStringList names = panel.browser->ImageNames();
    names.sort();
    QCOMPARE(names, ImageNames(pictures));
    for (const QString &name : names) {
        const QImage image = panel.browser->Image(name);
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
    QVERIFY(panel.browser->toPlainText().contains(words));
    QVERIFY(EndsWithRule(panel.browser));
    // The whole definition shows without scrolling.
    QCOMPARE(panel.browser->width(), panel.browser->ContentsWidth());
    QCOMPARE(panel.browser->height(), panel.browser->ContentsHeight());
    // The document found every picture when it laid the text out.
    for (const QString &name : names)
        QVERIFY(!panel.browser->document()
                     ->resource(QTextDocument::ImageResource, QUrl(name))
                     .value<QImage>()
                     .isNull());
}

void TestDefinitionWidget::unknownKeyOpensEmptyPanel()
{
    Paper page(nullptr, &window);
    DefinitionWidget panel(&page, page.viewport());
    panel.ShowDefinition(QStringLiteral("#ACUTE"));
    panel.adjustSize();
    QVERIFY(panel.browser->ImageNames().isEmpty());
    QVERIFY(panel.browser->toPlainText().trimmed().isEmpty());
    QVERIFY(EndsWithRule(panel.browser));
    QVERIFY(panel.width() >= 300);
    QCOMPARE(panel.closeButton->text(), QStringLiteral("&Close"));
}

void TestDefinitionWidget::pictureOrigins_data()
{
    // clang-format off
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("lift");
    QTest::newRow("power of y") << QStringLiteral("#FACTOR_NOUN") << 2 << 4;
    QTest::newRow("power of x") << QStringLiteral("#CUBE") << 1 << 6;
    QTest::newRow("sum") << QStringLiteral("#COMPLETE_SQUARE") << 1 << 4;
    QTest::newRow("power of a bracket") << QStringLiteral("#COMPLETE_SQUARE") << 3 << 6;
    // clang-format on
}

void TestDefinitionWidget::pictureOrigins()
{
    QFETCH(QString, link);
    QFETCH(int, picture);
    QFETCH(int, lift);
    Paper page(nullptr, &window);
    DefinitionWidget panel(&page, page.viewport());
    panel.ShowDefinition(link);
    ExplainTree *shown = panel.texts->pictures[static_cast<size_t>(picture - 1)].get();
    QCOMPARE(shown->originX, 5);
    QCOMPARE(shown->originY, shown->size.ascent + lift);
    const QImage image = panel.browser->Image(QStringLiteral("IMAGE%1").arg(picture));
    QCOMPARE(image.width(), shown->size.width + 5);
    QCOMPARE(image.height(), shown->size.ascent + shown->size.descent);
}

void TestDefinitionWidget::panelColourIsDefinitionWindow()
{
    ApplicationWindow coloured;
    coloured.SetColor(9, QColor(10, 200, 30));
    Paper page(nullptr, &coloured);
    DefinitionWidget panel(&page, page.viewport());
    QCOMPARE(panel.palette().color(QPalette::Window), QColor(10, 200, 30));
    QCOMPARE(panel.browser->palette().color(QPalette::Base), QColor(10, 200, 30));
    QCOMPARE(panel.frameStyle(), int(QFrame::WinPanel | QFrame::Raised));
}

void TestDefinitionWidget::closeForgetsAndDeletesLater()
{
    Paper page(nullptr, &window);
    auto *panel = new DefinitionWidget(&page, page.viewport());
    page.definitionView = panel;
    panel->ShowDefinition(QStringLiteral("#BINOMIAL"));
    QPointer<DefinitionWidget> watch(panel);
    panel->closeButton->click();
    QVERIFY(page.definitionView == nullptr);
    QVERIFY(watch);
    QVERIFY(!watch->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

QTEST_MAIN(TestDefinitionWidget)
#include "tst_definitionwidget.moc"
