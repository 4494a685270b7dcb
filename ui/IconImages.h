// Composition of the large tool-button icons: picture, caption in the user's language, three modes.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <functional>

// A copy in premultiplied ARGB whose every channel is scaled to percent
// (integer division, limited to 0..255), so each pixel keeps its colour and
// gets percent of its opacity.
QImage ScaleImageOpacity(const QImage &image, int percent);

// Lays source over destination in place (both the same size). With alpha
// and 32 bits on both sides it is a per-pixel "over" on straight colours;
// otherwise source is copied over destination at the top-left corner.
void BlendImageOver(QImage &destination, const QImage &source);

// The icon that make gives, made when it is first drawn or measured; null
// tells whether it will be null, so that a toolbar can be laid out without
// making it.
QIcon DeferredIcon(std::function<QIcon()> make, bool null);

// The parts of one large tool button, before they become an icon.
struct ToolButtonImages
{
    QImage picture;      // name + "-icon.png"
    QString captionName; // the caption image used, empty when none exists
    QImage composite;    // picture with the caption laid over it
    QImage small;        // the top 48 x 48 of the picture at 24 x 24; null unless 48 x 64
};

// The caption image name for the language: locale first, then code, then
// English; empty when none of them exists.
QString ToolButtonCaptionName(const QString &name, const QString &locale, const QString &code);
// The composite of a picture and an optional caption image.
ToolButtonImages ComposeToolButtonImages(const QImage &picture, const QImage &caption);
// The same for the embedded images of a button name in a language.
ToolButtonImages ComposeToolButtonImages(const QString &name, const QString &locale,
                                         const QString &code);
QIcon ToolButtonIconFor(const ToolButtonImages &images);
// The icon: Active at full opacity, Normal at 80 %, Disabled at 35 %, in
// the large size and, for a 48 x 64 picture, also at 24 x 24. Its pictures
// are decoded and composed when it is first drawn.
QIcon ToolButtonIconFor(const QString &name, const QString &locale, const QString &code);
// The icon of the embedded triple base + "N.png", "D.png" and "A.png"
// (normal, disabled, active), decoded when it is first drawn.
QIcon IconTriple(const QString &base);
// The same icon with its pictures decoded at once.
QIcon MadeIconTriple(const QString &base);
