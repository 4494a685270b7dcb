// A paint device that keeps the texts drawn on it, for tests of what a printout says.
#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <memory>

class QPaintEngine;

// A page of the given size at 96 dots per inch; every text drawn on it
// (directly, or by a text document's layout) is kept in the order drawn,
// with the left end of its baseline, the box its line fills and its pen
// colour, and every rectangle with whether it was filled. Nothing else is
// kept.
class PaintRecorder : public QPaintDevice
{
public:
    struct DrawnText
    {
        QPointF at;
        QString text;
        QColor colour;
        // From the ascent above the baseline to the descent below it.
        QRectF box;
    };

    struct DrawnRect
    {
        QRectF rect;
        bool filled;
    };

    explicit PaintRecorder(int width = 1000, int height = 1400);
    ~PaintRecorder() override;

    QPaintEngine *paintEngine() const override;

    // The texts in the order drawn.
    QStringList Texts() const;
    // All texts joined by blanks, for searching phrases that a layout
    // drew in pieces.
    QString Joined() const;
    // The pen colour of the first drawing of text; invalid when never drawn.
    QColor ColourOf(const QString &text) const;

    QList<DrawnText> drawn;
    QList<DrawnRect> rects;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int width;
    int height;
    std::unique_ptr<QPaintEngine> engine;
};
