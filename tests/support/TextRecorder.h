// A paint device that keeps the texts and lines drawn on it, for tests of forms and tables.
#pragma once

#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPoint>
#include <QString>

#include <memory>

class QPaintEngine;

// Draws nothing: every text item and every straight line painted on it
// (a polyline as its segments) is recorded in order.
class TextRecorder : public QPaintDevice
{
public:
    struct Item
    {
        QString text;
        QPoint baseline; // the left end of the text's baseline, in device pixels
        int pointSize;
        bool bold;
    };

    TextRecorder();
    ~TextRecorder() override;

    QPaintEngine *paintEngine() const override;
    // The first item showing text; null when none does.
    const Item *Find(const QString &text) const;
    // The texts in order.
    QStringList Texts() const;

    QList<Item> items;
    QList<QLineF> lines; // in device pixels

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> engine;
};
