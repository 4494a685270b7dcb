// Composition of the large tool-button icons: picture, caption in the user's language, three modes.
#include "app/IconImages.h"

#include "app/EmbeddedImages.h"

#include <QPainter>
#include <QPixmap>

// Builds the tool-button icons from a picture and a caption in the user's language. The name,
// locale and code select the caption, which is blended over the picture to give the composite; a
// reduced image is cut from the picture without its caption when the size allows. The icon then
// holds both in three strengths: full for Active, 80 percent for Normal and 35 percent for
// Disabled. The functions share no state, and missing images are skipped on the way.
QImage ScaleImageOpacity(const QImage &image, int percent)
{
    // In premultiplied form one factor on all four channels changes the opacity and leaves the hue
    // alone. At 80 percent an opaque white pixel goes from 255 to 204 in each channel.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The division truncates (255 * 35 / 100 = 89); the bounds keep percentages outside 0 to 100
    // within a byte.
    const auto scale = [percent](int channel) { return qBound(0, channel * percent / 100, 255); };
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p)), scale(qAlpha(p)));
        }
    }
    return result;
}

void BlendImageOver(QImage &destination, const QImage &source)
{
    const bool blendable = destination.hasAlphaChannel() && source.hasAlphaChannel()
        && destination.depth() == 32 && source.depth() == 32 && destination.size() == source.size();
    // Without matching sizes and 32-bit alpha on both sides, source replaces the pixels from the
    // top left corner unmixed. A null image on either side leaves destination as it was.
    if (!blendable) {
        if (destination.isNull() || source.isNull())
            return;
        // QPainter cannot paint on indexed or mono images; they become 32-bit.
        if (destination.depth() < 32)
            destination = destination.convertToFormat(QImage::Format_ARGB32);
        QPainter painter(&destination);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, source);
        return;
    }
    // The formulas work on straight (not premultiplied) colour; pixel() and
    // setPixel() hand out raw words, so both sides are made straight first.
    const QImage::Format format = destination.format();
    const QImage straightSource = source.convertToFormat(QImage::Format_ARGB32);
    destination = destination.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < destination.height(); ++y) {
        for (int x = 0; x < destination.width(); ++x) {
            const QRgb s = straightSource.pixel(x, y);
            const QRgb d = destination.pixel(x, y);
            const int sa = qAlpha(s);
            const int da = qAlpha(d);
            if (sa == 0)
                continue;
            // A clear destination or an opaque source needs no mixing. This also keeps n below
            // from being zero.
            if (da == 0 || sa == 255) {
                destination.setPixel(x, y, s);
                continue;
            }
            // Over an opaque pixel the result stays opaque: 200 at alpha 128 over 100 gives 100 +
            // 100 * 128 / 255 = 150.
            if (da == 255) {
                const auto mix = [sa](int sc, int dc) { return dc + (sc - dc) * sa / 255; };
                destination.setPixel(x, y, qRgba(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)), 255));
                continue;
            }
            // n is 255 times the resulting alpha. With both alphas 128 it is 48896, so the alpha
            // is 191, and 200 over 100 mixes to 166.
            const int n = 255 * da + sa * (255 - da);
            const auto mix = [sa, da, n](int sc, int dc) { return (255 * sa * sc + da * dc * (255 - sa)) / n; };
            destination.setPixel(x, y, qRgba(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)), n / 255));
        }
    }
    if (format != QImage::Format_ARGB32)
        destination = destination.convertToFormat(format);
}

// Tries the exact locale, then the code, then English: es_MX, es, en. An empty name is passed
// over, and a null string means no caption exists.
QString ToolButtonCaptionName(const QString &name, const QString &locale, const QString &code)
{
    for (const QString &language : {locale, code, QStringLiteral("en")}) {
        const QString caption = name + QStringLiteral("-text.") + language + QStringLiteral(".png");
        if (!language.isEmpty() && HasEmbeddedImage(caption))
            return caption;
    }
    return QString();
}

ToolButtonImages ComposeToolButtonImages(const QImage &picture, const QImage &caption)
{
    ToolButtonImages images;
    images.picture = picture;
    images.composite = picture;
    if (!caption.isNull())
        BlendImageOver(images.composite, caption);
    // Keeps the top 48 rows, dropping the 16 below, and halves them to 24 x 24.
    if (picture.width() == 48 && picture.height() == 64)
        images.small = picture.copy(0, 0, 48, 48).scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return images;
}

ToolButtonImages ComposeToolButtonImages(const QString &name, const QString &locale, const QString &code)
{
    const QString captionName = ToolButtonCaptionName(name, locale, code);
    ToolButtonImages images = ComposeToolButtonImages(EmbeddedImage(name + QStringLiteral("-icon.png")),
                                                      captionName.isEmpty() ? QImage() : EmbeddedImage(captionName));
    images.captionName = captionName;
    return images;
}

// QIcon chooses between the composite and the small image by the requested size, so both need the
// same three modes.
QIcon ToolButtonIconFor(const ToolButtonImages &images)
{
    QIcon icon;
    const auto addModes = [&icon](const QImage &image) {
        if (image.isNull())
            return;
        icon.addPixmap(QPixmap::fromImage(image), QIcon::Active, QIcon::Off);
        icon.addPixmap(QPixmap::fromImage(ScaleImageOpacity(image, 80)), QIcon::Normal, QIcon::Off);
        icon.addPixmap(QPixmap::fromImage(ScaleImageOpacity(image, 35)), QIcon::Disabled, QIcon::Off);
    };
    addModes(images.composite);
    addModes(images.small);
    return icon;
}

QIcon ToolButtonIconFor(const QString &name, const QString &locale, const QString &code)
{
    return ToolButtonIconFor(ComposeToolButtonImages(name, locale, code));
}

QIcon IconTriple(const QString &base)
{
    QIcon icon;
    icon.addPixmap(qPixmapFromMimeSource(base + QStringLiteral("N.png")), QIcon::Normal, QIcon::Off);
    icon.addPixmap(qPixmapFromMimeSource(base + QStringLiteral("D.png")), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(qPixmapFromMimeSource(base + QStringLiteral("A.png")), QIcon::Active, QIcon::Off);
    return icon;
}
