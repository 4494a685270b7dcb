// The program's style: the platform's own, with scroll-bar handles that stand out from their
// groove.
#pragma once

#include <QProxyStyle>

// Some styles draw a scroll bar's handle lighter than its groove, so that a
// list shown from its top seems to have its handle at the bottom, where the
// darker rest of the groove is. The handle is drawn over in the palette's
// mid colour (dark while pressed), framed in its dark colour: darker than
// any groove.
class ScrollBarStyle : public QProxyStyle
{
public:
    // base: the style to wrap (taken over); null wraps the default style.
    explicit ScrollBarStyle(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
};
