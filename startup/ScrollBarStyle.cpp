// The program's style: the platform's own, with scroll-bar handles that stand out from their
// groove and the icons of hidden buttons read when first drawn.
#include "startup/ScrollBarStyle.h"

#include "ui/IconImages.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionSlider>
#include <QWidget>

ScrollBarStyle::ScrollBarStyle(QStyle *base) : QProxyStyle(base) {}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider) ||
        bar->minimum == bar->maximum)
        return;
    const QRect handle = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    if (handle.width() < 3 || handle.height() < 3)
        return;
    const bool pressed =
        (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(bar->palette.color(QPalette::Dark));
    painter->setBrush(bar->palette.color(pressed ? QPalette::Dark : QPalette::Mid));
    painter->drawRoundedRect(QRectF(handle).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    painter->restore();
}

QIcon ScrollBarStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                   const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The arrow points the way the button's text runs; the option and the
    // widget may be gone by the time it is drawn, so only that is kept.
    QStyleOption direction;
    direction.direction = option   ? option->direction
                          : widget ? widget->layoutDirection()
                                   : QGuiApplication::layoutDirection();
    const QPointer<QStyle> base = baseStyle();
    return DeferredIcon(
        [base, standardIcon, direction] {
            return base ? base->standardIcon(standardIcon, &direction, nullptr) : QIcon();
        },
        false);
}
