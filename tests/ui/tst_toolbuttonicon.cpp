// Tool-button icons: caption fallbacks, the blend and opacity arithmetic, the composed sizes and
// modes.
#include "ui/EmbeddedImages.h"
#include "ui/IconImages.h"

#include <QPainter>
#include <QtTest>

// Exercises tool-button icons from caption choice and blending up to the pixels an icon paints.
// Each slot ending in _data fills rows, and the slot named without that ending runs once per row,
// reading the columns by name with QFETCH. The arithmetic is checked on images of one to four
// pixels, the composition on whole button pictures. The later slots hold icons made from a name
// alone against icons built from ready pictures, and the project's own image reading and masks
// against what Qt produces for the same data.
class TestToolButtonIcon : public QObject
{
    Q_OBJECT

private slots:
    void captionFallback_data();
    void captionFallback();
    void everyButtonHasPictureAndCaptions();
    void blendPixel_data();
    void blendPixel();
    void blendWithoutAlphaCopiesAtTopLeft();
    void scaleOpacity_data();
    void scaleOpacity();
    void composeAddsSmallSizeOnlyFor48By64();
    void composeBarePicture();
    void iconModes();
    void unknownImage();
    void deferredIconsDrawTheSamePixels_data();
    void deferredIconsDrawTheSamePixels();
    void deferredIconIsNullOnlyWithoutPictures();
    void pixmapsReadAsQtReadsThem_data();
    void pixmapsReadAsQtReadsThem();
    void pictureMaskIsQtsMask_data();
    void pictureMaskIsQtsMask();
};

namespace {

// Every pixmap a toolbar, a menu or a large button asks of an icon.
QList<QImage> Drawn(const QIcon &icon)
{
    // Five sizes, four modes and two states make 40 combinations, and each adds two images: the
    // pixmap handed out, then the icon painted by a painter. The order is fixed, so two lists can
    // be compared image by image.
    QList<QImage> drawn;
    for (const QSize size :
         {QSize(48, 64), QSize(24, 24), QSize(16, 16), QSize(32, 32), QSize(48, 48)})
        for (const QIcon::Mode mode :
             {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                drawn << icon.pixmap(size, mode, state).toImage();
                QImage painted(size, QImage::Format_ARGB32_Premultiplied);
                // A new QImage holds uninitialised memory. Without this fill the pixels the icon
                // leaves untouched would differ at random between two calls.
                painted.fill(Qt::transparent);
                QPainter painter(&painted);
                icon.paint(&painter, painted.rect(), Qt::AlignCenter, mode, state);
                // Painting is ended before the image joins the list, so the stored image holds the
                // finished result.
                painter.end();
                drawn << painted;
            }
    return drawn;
}

} // namespace

void TestToolButtonIcon::captionFallback_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::newRow("own language") << "graph" << "ko" << "graph-text.ko.png";
    // zoomIn has captions in English and Spanish only, as everyButtonHasPictureAndCaptions lists
    // them, so Korean ends at English.
    QTest::newRow("ko falls back to en") << "zoomIn" << "ko" << "zoomIn-text.en.png";
    QTest::newRow("es_MX falls back to es") << "graph" << "es_MX" << "graph-text.es.png";
    QTest::newRow("manual has no es") << "manual" << "es" << "manual-text.en.png";
    // Neither de_AT nor de has a caption here, so the search goes on to English.
    QTest::newRow("unknown language") << "save" << "de_AT" << "save-text.en.png";
    // An empty name, not an English file name that does not exist, reports that there is no
    // caption.
    QTest::newRow("no caption at all") << "nosuchbutton" << "en" << "";
    // clang-format on
}

void TestToolButtonIcon::captionFallback()
{
    QFETCH(QString, name);
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    // The third argument is the language without its country: es_MX gives es, while ko has no
    // underscore and stays whole.
    QCOMPARE(ToolButtonCaptionName(name, locale, locale.section('_', 0, 0)), caption);
}

void TestToolButtonIcon::everyButtonHasPictureAndCaptions()
{
    const QStringList threeLanguages{"chksolution",    "chkwork",
                                     "explain",        "graphAll",
                                     "graph",          "new",
                                     "open",           "print",
                                     "save",           "simplifyAll",
                                     "simplify",       "support",
                                     "visibilityAll",  "visibilityHigh",
                                     "visibilityLow",  "visibilityMedium",
                                     "visibilityNone", "wizard"};
    // Maps each button to the languages it has captions in. The gaps matter to captionFallback:
    // manual has no Spanish caption, and zoomIn has no Korean one.
    QMap<QString, QStringList> languages;
    for (const QString &name : threeLanguages)
        languages[name] = QStringList{"en", "es", "ko"};
    languages["manual"] = QStringList{"en", "ko"};
    for (const char *name : {"tutor", "zoomIn", "zoomOut"})
        languages[name] = QStringList{"en", "es"};
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        const QImage picture = EmbeddedImage(it.key() + "-icon.png");
        QCOMPARE(picture.size(), QSize(48, 64));
        // Blending needs alpha in the picture and equal sizes. BlendImageOver otherwise copies the
        // caption over the picture, as blendWithoutAlphaCopiesAtTopLeft shows, so size and alpha
        // are both checked here.
        QVERIFY(picture.hasAlphaChannel());
        for (const QString &language : it.value()) {
            const QImage caption = EmbeddedImage(it.key() + "-text." + language + ".png");
            // The message names the button and the language, since the loop would otherwise not
            // tell which of the captions failed.
            QVERIFY2(caption.size() == QSize(48, 64) && caption.hasAlphaChannel(),
                     qPrintable(it.key() + " " + language));
        }
    }
    QCOMPARE(EmbeddedImage("SplashScreen.png").size(), QSize(540, 379));
    QCOMPARE(EmbeddedImage("AboutBox.png").size(), QSize(350, 350));
}

// Covers the cases of blending one pixel by the alpha of both sides. Over an opaque picture, red
// is 0 + 255 * 128 / 255 = 128 and blue is 255 - 255 * 128 / 255 = 127, and alpha stays 255. With
// both half transparent the exact values are about 170.2, 84.8 and 191.7, so the expected 84 and
// 191 hold only if the division truncates; rounding would give 85 and 192.
void TestToolButtonIcon::blendPixel_data()
{
    // clang-format off
    QTest::addColumn<QRgb>("destination");
    QTest::addColumn<QRgb>("source");
    QTest::addColumn<QRgb>("result");
    // A source alpha of 0 leaves all four channels alone, although the caption's colour is white.
    QTest::newRow("transparent caption keeps picture") << qRgba(10, 20, 30, 200) << qRgba(255, 255, 255, 0)
                                                       << qRgba(10, 20, 30, 200);
    QTest::newRow("opaque caption replaces") << qRgba(10, 20, 30, 200) << qRgba(1, 2, 3, 255) << qRgba(1, 2, 3, 255);
    // With nothing underneath, the caption's colour and its alpha of 100 are both taken over
    // unchanged.
    QTest::newRow("transparent picture takes caption") << qRgba(10, 20, 30, 0) << qRgba(1, 2, 3, 100)
                                                       << qRgba(1, 2, 3, 100);
    // dc + (sc - dc) * sa / 255, truncated toward zero.
    QTest::newRow("over opaque picture") << qRgba(0, 0, 255, 255) << qRgba(255, 0, 0, 128) << qRgba(128, 0, 127, 255);
    // n = 255*128 + 128*127 = 48896; red 255*128*255/n = 170, blue 128*255*127/n = 84, alpha n/255 = 191.
    QTest::newRow("both half transparent") << qRgba(0, 0, 255, 128) << qRgba(255, 0, 0, 128) << qRgba(170, 0, 84, 191);
    // clang-format on
}

void TestToolButtonIcon::blendPixel()
{
    QFETCH(QRgb, destination);
    QFETCH(QRgb, source);
    QFETCH(QRgb, result);
    // ARGB32 stores colour and alpha independently, so the row's values go in and come out
    // exactly. A premultiplied format would scale the colours by alpha and lose low bits.
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, destination);
    QImage caption(1, 1, QImage::Format_ARGB32);
    caption.setPixel(0, 0, source);
    BlendImageOver(picture, caption);
    QCOMPARE(picture.format(), QImage::Format_ARGB32);
    QCOMPARE(picture.pixel(0, 0), result);
}

void TestToolButtonIcon::blendWithoutAlphaCopiesAtTopLeft()
{
    // RGB32 has no alpha channel, which rules out blending. The one-pixel caption lands at the top
    // left corner, and the other pixels of the picture keep their red.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    QImage caption(1, 1, QImage::Format_ARGB32);
    caption.setPixel(0, 0, qRgba(0, 0, 255, 255));
    BlendImageOver(picture, caption);
    QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(picture.pixel(1, 1), qRgb(255, 0, 0));

    // Different sizes are copied too, even with alpha on both sides.
    QImage large(2, 2, QImage::Format_ARGB32);
    large.fill(qRgba(255, 0, 0, 255));
    // Both images have alpha now, so the difference in size alone is what leads to the copy.
    BlendImageOver(large, caption);
    QCOMPARE(large.pixel(0, 0), qRgba(0, 0, 255, 255));
    QCOMPARE(large.pixel(1, 0), qRgba(255, 0, 0, 255));
}

void TestToolButtonIcon::scaleOpacity_data()
{
    // clang-format off
    QTest::addColumn<int>("percent");
    // The channels are already multiplied by alpha, so one factor applied to all four gives the
    // new opacity.
    QTest::addColumn<QRgb>("premultiplied");
    QTest::addColumn<QRgb>("result");
    QTest::newRow("100 keeps") << 100 << qRgba(100, 50, 25, 200) << qRgba(100, 50, 25, 200);
    QTest::newRow("0 clears") << 0 << qRgba(100, 50, 25, 200) << qRgba(0, 0, 0, 0);
    // Each channel is cut, not rounded: 101 * 80 / 100 = 80.8 becomes 80, 51 gives 40, 26 gives 20
    // and 201 gives 160.
    QTest::newRow("80 truncates") << 80 << qRgba(101, 51, 26, 201) << qRgba(80, 40, 20, 160);
    // 255 * 35 / 100 = 89.25, cut to 89. This is the percentage iconModes expects of disabled
    // icons.
    QTest::newRow("35") << 35 << qRgba(255, 255, 255, 255) << qRgba(89, 89, 89, 89);
    // Each channel is limited by itself: 200 would become 300 and stops at 255, while 100 reaches
    // 150 and is left there.
    QTest::newRow("above 100 limited") << 150 << qRgba(200, 100, 0, 200) << qRgba(255, 150, 0, 255);
    // clang-format on
}

void TestToolButtonIcon::scaleOpacity()
{
    QFETCH(int, percent);
    QFETCH(QRgb, premultiplied);
    QFETCH(QRgb, result);
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    // In this format setPixel stores the value as given and pixel reads it back the same way, so
    // the row's premultiplied numbers are compared without any conversion.
    image.setPixel(0, 0, premultiplied);
    // A clear neighbour has to stay clear at any percentage, including those above 100.
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QImage scaled = ScaleImageOpacity(image, percent);
    QCOMPARE(scaled.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(scaled.pixel(0, 0), result);
    QCOMPARE(scaled.pixel(1, 0), qRgba(0, 0, 0, 0));
    // The source is left alone.
    QCOMPARE(image.pixel(0, 0), premultiplied);
}

void TestToolButtonIcon::composeAddsSmallSizeOnlyFor48By64()
{
    const ToolButtonImages graph = ComposeToolButtonImages("graph", "en", "en");
    QCOMPARE(graph.captionName, QString("graph-text.en.png"));
    QCOMPARE(graph.composite.size(), QSize(48, 64));
    QCOMPARE(graph.small.size(), QSize(24, 24));
    // The caption lies on the bottom band only: the top is the picture.
    QCOMPARE(graph.composite.pixel(24, 20), graph.picture.pixel(24, 20));
    // The band is rows 48 to 63. Any difference there is enough to show that the caption was drawn
    // on it.
    QVERIFY(graph.composite.copy(0, 48, 48, 16) != graph.picture.copy(0, 48, 48, 16));

    // Only the width differs from a button picture, which is enough to get no small image. The
    // null caption leaves the composite equal to the picture.
    QImage wide(64, 64, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    const ToolButtonImages other = ComposeToolButtonImages(wide, QImage());
    QVERIFY(other.small.isNull());
    QCOMPARE(other.composite, wide);
}

void TestToolButtonIcon::composeBarePicture()
{
    // A single solid colour makes the check of the small image independent of which part of the
    // picture it shows and of how that is scaled.
    QImage picture(48, 64, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 128, 0, 255));
    const ToolButtonImages images = ComposeToolButtonImages(picture, QImage());
    QCOMPARE(images.composite, picture);
    // The small image depends on the 48 by 64 size alone and is made without a caption as well.
    QCOMPARE(images.small.size(), QSize(24, 24));
    QCOMPARE(images.small.pixel(12, 12), qRgba(0, 128, 0, 255));
}

void TestToolButtonIcon::iconModes()
{
    // There is no es_MX caption for this button, so the icon is composed with the Spanish one.
    const QIcon icon = ToolButtonIconFor("simplify", "es_MX", "es");
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes(QIcon::Active);
    QVERIFY(sizes.contains(QSize(48, 64)));
    QVERIFY(sizes.contains(QSize(24, 24)));
    QVERIFY(icon.availableSizes(QIcon::Disabled).contains(QSize(24, 24)));
    // Disabled is the same picture at 35 % opacity.
    const QImage active = icon.pixmap(QSize(48, 64), QIcon::Active)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both images are brought to the premultiplied format, because ScaleImageOpacity returns that
    // format and a QImage comparison should not depend on what format the platform's pixmaps use.
    const QImage disabled = icon.pixmap(QSize(48, 64), QIcon::Disabled)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = ScaleImageOpacity(active, 35);
    QCOMPARE(disabled, expected);
}

void TestToolButtonIcon::unknownImage()
{
    QVERIFY(EmbeddedImage("nosuch.png").isNull());
    // Joined to the folder :/images/, this path would lead back to a picture that exists. It must
    // still not count as a name, so only plain names within the folder are found.
    QVERIFY(!HasEmbeddedImage("../images/graph-icon.png"));
    QVERIFY(qPixmapFromMimeSource("nosuch.png").isNull());
    QVERIFY(!qPixmapFromMimeSource("appIcon.png").isNull());
    // An unknown button yields null images and an empty caption name rather than an error, and
    // callers can test for that.
    const ToolButtonImages none = ComposeToolButtonImages("nosuch", "en", "en");
    QVERIFY(none.composite.isNull());
    QVERIFY(none.captionName.isEmpty());
}

void TestToolButtonIcon::deferredIconsDrawTheSamePixels_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("button"); // a large tool button, else a triple
    QTest::newRow("simplify in Spanish") << "simplify" << true;
    QTest::newRow("zoomIn") << "zoomIn" << true;
    // No Spanish caption exists for this one, so the deferred icon has to go through the fallback
    // to English too.
    QTest::newRow("manual") << "manual" << true;
    QTest::newRow("undo triple") << "undo" << false;
    QTest::newRow("newFraction triple") << "newFraction" << false;
    QTest::newRow("color triple") << "color" << false;
    // clang-format on
}

void TestToolButtonIcon::deferredIconsDrawTheSamePixels()
{
    QFETCH(QString, name);
    QFETCH(bool, button);
    const QIcon deferred = button ? ToolButtonIconFor(name, "es_MX", "es") : IconTriple(name);
    // The counterpart is built from pictures composed beforehand, while the deferred icon was
    // given only the name and the language.
    const QIcon made = button ? ToolButtonIconFor(ComposeToolButtonImages(name, "es_MX", "es"))
                              : MadeIconTriple(name);
    // Checked first because two null icons would agree in everything that follows.
    QVERIFY(!deferred.isNull());
    QCOMPARE(deferred.isNull(), made.isNull());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
        QCOMPARE(deferred.availableSizes(mode), made.availableSizes(mode));
    // The first size is one the button has, the second is smaller than its 24 by 24 picture, so
    // the choice of a size is compared as well.
    QCOMPARE(deferred.actualSize(QSize(48, 64)), made.actualSize(QSize(48, 64)));
    QCOMPARE(deferred.actualSize(QSize(20, 20)), made.actualSize(QSize(20, 20)));
    // Compares all 80 images from Drawn, those handed out as pixmaps and those painted.
    QCOMPARE(Drawn(deferred), Drawn(made));
}

void TestToolButtonIcon::deferredIconIsNullOnlyWithoutPictures()
{
    QVERIFY(ToolButtonIconFor("nosuch", "en", "en").isNull());
    QVERIFY(IconTriple("nosuch").isNull());
    QVERIFY(ToolButtonIconFor("nosuch", "en", "en").pixmap(QSize(48, 64)).isNull());
    // A copy drawn after the original keeps the same pictures.
    const QIcon original = IconTriple("undo");
    // QIcon copies share their data until one of them is changed. Adding a pixmap makes the copy
    // detach, so the deferred icon has to survive being cloned before it has drawn anything.
    QIcon copy = original;
    copy.addPixmap(qPixmapFromMimeSource("redoN.png"), QIcon::Selected);
    // The original must still show its own pictures, untouched by the pixmap added to the copy.
    QCOMPARE(original.pixmap(QSize(24, 24)).toImage(),
             MadeIconTriple("undo").pixmap(QSize(24, 24)).toImage());
    QVERIFY(!copy.pixmap(QSize(24, 24), QIcon::Selected).isNull());
}

void TestToolButtonIcon::pixmapsReadAsQtReadsThem_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    for (const char *name : {"SplashScreen.png", "StartPage.png", "AboutBox.png", "appIcon.png", "undoN.png",
                             "simplify-icon.png", "simplify-text.es.png"})
        QTest::newRow(name) << name;
    // clang-format on
}

void TestToolButtonIcon::pixmapsReadAsQtReadsThem()
{
    QFETCH(QString, name);
    QVERIFY(HasEmbeddedImage(name));
    // Qt left to find the format itself, from the resource path.
    const QImage guessed(QStringLiteral(":/images/") + name);
    // A null image on both sides would make the comparisons below pass without reading anything.
    QVERIFY(!guessed.isNull());
    QCOMPARE(EmbeddedImage(name), guessed);
    // Both sides pass through QPixmap, so any change of format on the way is the same for both.
    // The cache keys compared next are stricter than equal pixels: they match only when the
    // pixmaps share the same data.
    QCOMPARE(qPixmapFromMimeSource(name).toImage(), QPixmap::fromImage(guessed).toImage());
    // Asked again, the same picture.
    QCOMPARE(qPixmapFromMimeSource(name).cacheKey(), qPixmapFromMimeSource(name).cacheKey());
    // Its shape, as the splash screen and the start page take it.
    const QPixmap pixmap = qPixmapFromMimeSource(name);
    QCOMPARE(PictureMask(pixmap).toImage(), pixmap.mask().toImage());
}

void TestToolButtonIcon::pictureMaskIsQtsMask_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QImage::Format>("format");
    // Runs: the pattern changes every eight pixels rather than every pixel.
    QTest::addColumn<bool>("runs");
    // A mask has one bit per pixel, so 13 pixels fill one byte and five bits of the next.
    QTest::newRow("13 wide, a partial byte") << 13 << QImage::Format_ARGB32 << false;
    QTest::newRow("8 wide, whole bytes") << 8 << QImage::Format_ARGB32_Premultiplied << false;
    // Column 0 is clear in each row of the pattern, so this mask has no bit set at all.
    QTest::newRow("1 wide") << 1 << QImage::Format_ARGB32 << false;
    QTest::newRow("indexed with alpha") << 11 << QImage::Format_Indexed8 << false;
    // Without an alpha channel QPixmap::mask returns a null bitmap, not one with all bits set, and
    // PictureMask has to do the same.
    QTest::newRow("no alpha channel: no mask") << 9 << QImage::Format_RGB32 << false;
    // 61 pixels are seven runs of eight and a last one of five, so whole bytes of equal bits occur
    // along with a partial byte.
    QTest::newRow("runs of eight clear, faint and opaque pixels")
        << 61 << QImage::Format_ARGB32_Premultiplied << true;
}

void TestToolButtonIcon::pictureMaskIsQtsMask()
{
    QFETCH(int, width);
    QFETCH(QImage::Format, format);
    QFETCH(bool, runs);
    // Clear, barely visible and opaque pixels in a pattern that differs
    // from row to row.
    QImage image(width, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x) {
            const int step = runs ? x / 8 : x;
            // Steps divisible by three are clear. In row 0 without runs, x = 0 is clear, x = 1
            // gets alpha 1, x = 2 gets 255 and x = 3 is clear again; in row 1 the faint and opaque
            // pixels change places. Alpha 1 tells a test for any opacity from a threshold. Above x
            // = 25 the red value passes 255 and qRgba keeps its low eight bits, which does not
            // affect a mask.
            image.setPixel(x, y,
                           qRgba(10 * x, 20 * y, 30,
                                 (step * 7 + y * 3) % 3 == 0 ? 0
                                 : (step + y) % 2            ? 1
                                                             : 255));
        }
    const QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(format));
    QCOMPARE(PictureMask(pixmap).isNull(), pixmap.mask().isNull());
    QCOMPARE(PictureMask(pixmap).toImage(), pixmap.mask().toImage());
}

// Pixmaps and icons need a GUI application object, which this main creates before the slots run.
QTEST_MAIN(TestToolButtonIcon)
#include "tst_toolbuttonicon.moc"
