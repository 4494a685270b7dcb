// A paint device that keeps the texts and lines drawn on it, for tests of forms and tables.
#include "support/TextRecorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QTextItem>

namespace {

// Receives what QPainter draws on a TextRecorder and appends it to the device's items and lines,
// mapped through the painter's transform at that moment. The recorder owns the engine and hands it
// out from paintEngine, while the engine keeps a bare pointer back. Nothing here empties the
// lists, so a second painting adds to the first.
class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(TextRecorder *device) : QPaintEngine(AllFeatures), device(device) {}

    // QPainter::begin fails unless this answers true.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // No state is kept, because each draw call asks the painter for the current transform.
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // Closed shapes are left out. An open line of four points gives three segments, a single
        // point none.
        if (mode != PolylineMode)
            return;
        for (int i = 1; i < count; ++i)
            device->lines.append(painter()->transform().map(QLineF(points[i - 1], points[i])));
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            device->lines.append(painter()->transform().map(lines[i]));
    }
    // A frame drawn as a rectangle leaves nothing in lines.
    void drawRects(const QRectF *, int) override {}
    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        // The position is rounded to whole pixels. A font sized in pixels reports a point size of
        // -1.
        const QPointF mapped = painter()->transform().map(point);
        device->items.append(
            {item.text(), mapped.toPoint(), item.font().pointSize(), item.font().bold()});
    }
    Type type() const override { return User; }

private:
    TextRecorder *device;
};

} // namespace

TextRecorder::TextRecorder() : engine(std::make_unique<RecordingEngine>(this)) {}

TextRecorder::~TextRecorder() = default;

QPaintEngine *TextRecorder::paintEngine() const
{
    return engine.get();
}

const TextRecorder::Item *TextRecorder::Find(const QString &text) const
{
    // The pointer leads into items, so painting more text may invalidate it.
    for (const Item &item : items)
        if (item.text == text)
            return &item;
    return nullptr;
}

QStringList TextRecorder::Texts() const
{
    QStringList texts;
    for (const Item &item : items)
        texts << item.text;
    return texts;
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    // Fixed metrics keep layouts independent of the screen: at 96 dots per inch, 12 points are 16
    // pixels.
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 2000;
    case PdmWidthMM:
    case PdmHeightMM:
        return 500;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 256;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt divides this value by the same scale, so the fractional pixel ratio is also 1.
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return 0;
    }
}
