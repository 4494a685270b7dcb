// The program's style: the platform's own, with scroll-bar handles that stand out from their
// groove and the icons of hidden buttons read when first drawn.
#pragma once

#include <QProxyStyle>

// Some styles draw a scroll bar's handle lighter than its groove, so that a
// list shown from its top seems to have its handle at the bottom, where the
// darker rest of the groove is. The handle is drawn over in the palette's
// mid colour (dark while pressed), framed in its dark colour: darker than
// any groove.
// The menu bar and every toolbar make an extension button at once, hidden
// until they overflow; its icon, read from a PNG file by name, would have
// Qt load every image format plugin installed (and the TIFF, WebP, MNG ...
// libraries behind them) to ask each whether it reads PNG. The icon is
// made when first drawn.
class ScrollBarStyle : public QProxyStyle
{
public:
    // base: the style to wrap (taken over); null wraps the default style.
    explicit ScrollBarStyle(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};
