// One clickable line of text on the start page.
#include "window/StartPageTopics.h"

#include <QMouseEvent>
#include <QPainter>

StartPageTopics::StartPageTopics(const QString &value, QWidget *parent)
    : QWidget(parent), text(value)
{
}

StartPageTopics::StartPageTopics(QWidget *parent) : QWidget(parent) {}

void StartPageTopics::setText(const QString &value)
{
    text = value;
    update();
}

void StartPageTopics::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    setCursor(Qt::PointingHandCursor);
    // The lines are drawn in the page's quiet grey: underlined under the
    // pointer, they show that they are links and not a disabled text.
    hovered = true;
    update();
}

void StartPageTopics::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
    hovered = false;
    update();
}

void StartPageTopics::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QFont shown = font();
    shown.setUnderline(hovered);
    painter.setFont(shown);
    painter.drawText(0, height() - 5, text);
}

void StartPageTopics::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that slides off the line and is released elsewhere is no click.
    if (rect().contains(event->pos()))
        emit Clicked();
}
