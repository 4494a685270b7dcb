// A paint device that keeps the texts drawn on it, for tests of what a printout says.
#include "support/PaintRecorder.h"

#include <QPaintEngine>

namespace {

// Claims every feature, so that the painter hands texts over as text
// items instead of painting them as paths or images.
class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(PaintRecorder *device)
        : QPaintEngine(QPaintEngine::AllFeatures), device(device)
    {
    }

    // QPainter refuses to start on a device whose engine returns false here.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override
    {
        // p is the left end of the baseline and y grows downwards, so the top lies one ascent
        // above it: y 100, ascent 12 and descent 3 give a box from 88 to 103.
        const QRectF box(p.x(), p.y() - textItem.ascent(), textItem.width(),
                         textItem.ascent() + textItem.descent());
        // The engine claims to handle transformations itself, so the painter hands over
        // untransformed coordinates. Mapping them here stores positions on the page; under a
        // rotation the box becomes the upright rectangle around the turned one.
        device->drawn.append({painter()->transform().map(p), textItem.text(),
                              painter()->pen().color(), painter()->transform().mapRect(box)});
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *rects, int count) override
    {
        // The brush is read at the time of drawing and holds for all rectangles of this call.
        const bool filled = painter()->brush().style() != Qt::NoBrush;
        for (int i = 0; i < count; ++i)
            device->rects.append({painter()->transform().mapRect(rects[i]), filled});
    }
    // Converts each rectangle and passes it to the overload above, so both kinds are recorded
    // alike.
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
    }
    Type type() const override { return QPaintEngine::User; }

private:
    // Not owned: the recorder owns this engine and so outlives it.
    PaintRecorder *device;
};

} // namespace

PaintRecorder::PaintRecorder(int width, int height)
    : width(width), height(height), engine(std::make_unique<RecordingEngine>(this))
{
}

// Defined here, where QPaintEngine is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete the engine.
PaintRecorder::~PaintRecorder() = default;

QPaintEngine *PaintRecorder::paintEngine() const
{
    return engine.get();
}

QStringList PaintRecorder::Texts() const
{
    QStringList texts;
    for (const DrawnText &each : drawn)
        texts << each.text;
    return texts;
}

QString PaintRecorder::Joined() const
{
    return Texts().join(QLatin1Char(' '));
}

// Compares with each whole drawn piece, so a phrase that the layout split into several pieces is
// not found.
QColor PaintRecorder::ColourOf(const QString &text) const
{
    for (const DrawnText &each : drawn)
        if (each.text == text)
            return each.colour;
    return QColor();
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return width;
    case PdmHeight:
        return height;
    case PdmWidthMM:
        // 96 dots per inch are 960 dots per 254 mm. The default width of 1000 gives 254000 / 960 =
        // 264 mm, rounded down; multiplying first keeps the precision in whole numbers.
        return width * 254 / 960;
    case PdmHeightMM:
        return height * 254 / 960;
    case PdmNumColors:
        return 256;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio as a whole number multiplied by its fixed scale, so a ratio of 1
        // is the scale itself.
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
