// One colour swatch of the preferences: a small raised frame that opens the colour dialog when
// pressed.
#pragma once

#include <QColor>
#include <QFrame>

class ColorLabel : public QFrame
{
    Q_OBJECT
public:
    ColorLabel(const QColor &color, QWidget *parent);
    // A black swatch, for the forms that set its colour afterwards.
    explicit ColorLabel(QWidget *parent = nullptr);

    QColor Color() const { return color; }
    void SetColor(const QColor &value);

protected:
    // Offers the standard colour dialog at the current colour; a cancelled
    // dialog keeps it.
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor color;
};
