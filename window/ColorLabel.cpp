// One colour swatch of the preferences: a small raised frame that opens the colour dialog when
// pressed.
#include "window/ColorLabel.h"

#include <QColorDialog>
#include <QPalette>

ColorLabel::ColorLabel(const QColor &value, QWidget *parent) : QFrame(parent)
{
    setFixedSize(20, 20);
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setAutoFillBackground(true);
    SetColor(value);
}

ColorLabel::ColorLabel(QWidget *parent) : ColorLabel(Qt::black, parent) {}

void ColorLabel::SetColor(const QColor &value)
{
    color = value;
    QPalette fill = palette();
    fill.setColor(QPalette::Window, color);
    setPalette(fill);
}

void ColorLabel::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    const QColor chosen = QColorDialog::getColor(color, this);
    if (chosen.isValid())
        SetColor(chosen);
    update();
}
