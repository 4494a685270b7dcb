// Composition of the large tool-button icons: picture, caption in the user's language, three modes.
#include "ui/IconImages.h"

#include "ui/EmbeddedImages.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <functional>
#include <utility>

namespace {

// An icon whose pictures are decoded and composed when it is first drawn
// or measured, not when it is made: most of the program's icons wait in
// menus, hidden toolbars and disabled states. Every question is answered by
// the icon made then, so it draws the same pixels as one made at once.
// Only whether it is null is answered before, from whether its pictures
// exist, so that laying out a toolbar does not make it.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(std::function<QIcon()> make, bool null) : make_(std::move(make)), null_(null)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().actualSize(size, mode, state);
    }
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        Made();
        icon_.addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                 QIcon::State state) override
    {
        Made();
        icon_.addFile(fileName, size, mode, state);
    }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return Made().availableSizes(mode, state);
    }
    QString iconName() const override { return Made().name(); }
    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data) = made_ ? icon_.isNull() : null_;
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon &Made() const
    {
        if (!made_) {
            icon_ = make_();
            made_ = true;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    bool null_;
    mutable QIcon icon_;
    mutable bool made_ = false;
};

} // namespace

// Where the screens scale (a device pixel ratio above 1) the icon asked for
// a size would ask its own pictures for that size scaled again, so it is
// made at once there.
QIcon DeferredIcon(std::function<QIcon()> make, bool null)
{
    if (qApp && qApp->devicePixelRatio() > 1.0)
        return make();
    return QIcon(new DeferredIconEngine(std::move(make), null));
}

QImage ScaleImageOpacity(const QImage &image, int percent)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Every toolbar button makes two of these when first drawn: one table
    // lookup per channel instead of a division.
    uchar scaled[256];
    for (int channel = 0; channel < 256; ++channel)
        scaled[channel] = uchar(qBound(0, channel * percent / 100, 255));
    const int width = result.width();
    const int height = result.height();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            line[x] =
                qRgba(scaled[qRed(p)], scaled[qGreen(p)], scaled[qBlue(p)], scaled[qAlpha(p)]);
        }
    }
    return result;
}

void BlendImageOver(QImage &destination, const QImage &source)
{
    const bool blendable = destination.hasAlphaChannel() && source.hasAlphaChannel() &&
                           destination.depth() == 32 && source.depth() == 32 &&
                           destination.size() == source.size();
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
    // The formulas work on straight (not premultiplied) colour, and the rows
    // hold raw words, so both sides are made straight first.
    const QImage::Format format = destination.format();
    const QImage straightSource = source.convertToFormat(QImage::Format_ARGB32);
    destination = destination.convertToFormat(QImage::Format_ARGB32);
    const int width = destination.width();
    const int height = destination.height();
    for (int y = 0; y < height; ++y) {
        const auto *sourceLine = reinterpret_cast<const QRgb *>(straightSource.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(destination.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb s = sourceLine[x];
            const QRgb d = line[x];
            const int sa = qAlpha(s);
            const int da = qAlpha(d);
            if (sa == 0)
                continue;
            if (da == 0 || sa == 255) {
                line[x] = s;
                continue;
            }
            if (da == 255) {
                const auto mix = [sa](int sc, int dc) { return dc + (sc - dc) * sa / 255; };
                line[x] = qRgba(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)),
                                mix(qBlue(s), qBlue(d)), 255);
                continue;
            }
            const int n = 255 * da + sa * (255 - da);
            const auto mix = [sa, da, n](int sc, int dc) {
                return (255 * sa * sc + da * dc * (255 - sa)) / n;
            };
            line[x] = qRgba(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)),
                            mix(qBlue(s), qBlue(d)), n / 255);
        }
    }
    if (format != QImage::Format_ARGB32)
        destination = destination.convertToFormat(format);
}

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
    if (picture.width() == 48 && picture.height() == 64)
        images.small = picture.copy(0, 0, 48, 48)
                           .scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return images;
}

ToolButtonImages ComposeToolButtonImages(const QString &name, const QString &locale,
                                         const QString &code)
{
    const QString captionName = ToolButtonCaptionName(name, locale, code);
    ToolButtonImages images =
        ComposeToolButtonImages(EmbeddedImage(name + QStringLiteral("-icon.png")),
                                captionName.isEmpty() ? QImage() : EmbeddedImage(captionName));
    images.captionName = captionName;
    return images;
}

QIcon ToolButtonIconFor(const ToolButtonImages &images)
{
    QIcon icon;
    const auto addModes = [&icon](const QImage &image) {
        if (image.isNull())
            return;
        icon.addPixmap(QPixmap::fromImage(image), QIcon::Active, QIcon::Off);
        icon.addPixmap(QPixmap::fromImage(ScaleImageOpacity(image, 80)), QIcon::Normal, QIcon::Off);
        icon.addPixmap(QPixmap::fromImage(ScaleImageOpacity(image, 35)), QIcon::Disabled,
                       QIcon::Off);
    };
    addModes(images.composite);
    addModes(images.small);
    return icon;
}

QIcon ToolButtonIconFor(const QString &name, const QString &locale, const QString &code)
{
    return DeferredIcon(
        [name, locale, code] {
            return ToolButtonIconFor(ComposeToolButtonImages(name, locale, code));
        },
        !HasEmbeddedImage(name + QStringLiteral("-icon.png")));
}

QIcon IconTriple(const QString &base)
{
    bool null = true;
    for (const char *mode : {"N.png", "D.png", "A.png"})
        null = null && !HasEmbeddedImage(base + QLatin1String(mode));
    return DeferredIcon([base] { return MadeIconTriple(base); }, null);
}

QIcon MadeIconTriple(const QString &base)
{
    QIcon icon;
    icon.addPixmap(qPixmapFromMimeSource(base + QStringLiteral("N.png")), QIcon::Normal,
                   QIcon::Off);
    icon.addPixmap(qPixmapFromMimeSource(base + QStringLiteral("D.png")), QIcon::Disabled,
                   QIcon::Off);
    icon.addPixmap(qPixmapFromMimeSource(base + QStringLiteral("A.png")), QIcon::Active,
                   QIcon::Off);
    return icon;
}
