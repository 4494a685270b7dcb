// The About box: the level caption by audience, and a fresh box per opening.
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "window/AboutBox.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// Checks the text of the About box for different audiences and the life and looks of the box
// itself. The text comes from the package values, which are shared by the whole program, so they
// are set first, the product identity is built from them, and only then is the text read. The
// other slots open real boxes and look at their deletion, the places of their widgets and the
// background picture.
class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void mainTextByAudience_data();
    void mainTextByAudience();
    void closingDeletesTheBox();
    void textAndButtonKeepTheirPlaces();
};

void TestAboutBox::mainTextByAudience_data()
{
    // clang-format off
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<QString>("title");
    const QString name = QStringLiteral("<font size=+4 color=#c71818>Quelvar</font>");
    QTest::newRow("high school teacher") << "level-high-school" << true
                                         << "High School<br>" + name + "<br>for Teachers";
    QTest::newRow("high school student") << "level-high-school" << false
                                         << "High School<br>" + name + "<br>for Students";
    // With the full program the title starts at the product name, with no level and no line break
    // before it.
    QTest::newRow("full program, no level line") << "level-full" << true << name + "<br>for Teachers";
    // clang-format on
}

void TestAboutBox::mainTextByAudience()
{
    QFETCH(QString, level);
    QFETCH(bool, teacher);
    QFETCH(QString, title);
    // The package values outlast a row, so all four levels are switched off first. Otherwise the
    // level of an earlier row would still be on beside the new one.
    for (const char *key :
         {"level-middle-school", "level-high-school", "level-college", "level-full"})
        PackageValues()[QString::fromLatin1(key)] = false;
    PackageValues()[level] = true;
    PackageValues()[QStringLiteral("teacher")] = teacher;
    // Has to follow the changes to the values and precede MainText, so that the text reflects this
    // row.
    BuildProductIdentity(ProductIdentityOptions());

    const QString text = AboutBox::MainText();
    QVERIFY2(text.contains("<p><font size=+2>" + title + "</font></p>"), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("version 5.1 rc1<br>")));
    // A leftover %1 would mean that a placeholder of the text was never filled in.
    QVERIFY(!text.contains(QStringLiteral("%1")));
}

void TestAboutBox::closingDeletesTheBox()
{
    // The box deletes itself when closed, so it lives on the heap, and the QPointer turns null
    // once it is gone.
    QPointer<AboutBox> first = new AboutBox(nullptr);
    QCOMPARE(first->size(), QSize(350, 350));
    QCOMPARE(first->windowTitle(), QStringLiteral("About Quelvar"));
    auto *close = first->findChild<QPushButton *>();
    QVERIFY(close);
    first->show();
    QTest::mouseClick(close, Qt::LeftButton);
    // Deferred deletion waits for an event loop, which is not running here, so the pending delete
    // events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    QPointer<AboutBox> second = new AboutBox(nullptr);
    QVERIFY(!second.isNull());
    delete second;
}

void TestAboutBox::textAndButtonKeepTheirPlaces()
{
    AboutBox box(nullptr);
    box.show();
    // The layout settles the geometry when the window is shown, so the places are read only after
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *label = box.findChild<QLabel *>(QStringLiteral("mainLabel"));
    auto *close = box.findChild<QPushButton *>(QStringLiteral("closeButton"));
    QVERIFY(label && close);
    // A layout places them, so the button stays below the text whatever
    // the fonts make of it.
    QVERIFY(box.layout());
    // The label covers rows 130 to 309 and the button starts at row 320, which leaves ten rows
    // between them. Both end at the same right edge, 100 + 240 = 265 + 75 = 340.
    QCOMPARE(label->geometry(), QRect(100, 130, 240, 180));
    QCOMPARE(close->geometry(), QRect(265, 320, 75, 25));
    QVERIFY(close->geometry().top() > label->geometry().bottom());
    QVERIFY(box.rect().contains(close->geometry()));

    // No see-through corners: without a compositor they come out black.
    const QPixmap background = box.palette().brush(QPalette::Window).texture();
    // The background is the texture of the palette's window brush and fits the 350 by 350 box
    // exactly, so it is not tiled.
    QCOMPARE(background.size(), QSize(350, 350));
    const QImage picture = background.toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(349, 0), QPoint(0, 349), QPoint(349, 349)})
        QCOMPARE(qAlpha(picture.pixel(corner)), 255);
    // They take the colour of any dialog.
    QCOMPARE(picture.pixelColor(0, 0), QApplication::palette(&box).color(QPalette::Window));
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
