// Setting the annotations' text in their boxes, and drawing them.
#include "qt/AnnotationLayer.h"

#include "qt/Convert.h"
#include "qt/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

QFont faceAt(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

// The text's line is centred on the box's middle, its ascent and descent
// alike, and each run starts on a whole pixel, its baseline too, so that
// the glyphs are hinted alike in every box. A subscript sits lower by half
// the difference of the two sizes, which keeps it inside a box that holds
// the line. Right-aligned text ends where its ink ends, which may lie a
// little past its advance.
void AnnotationLayer::layOut(const std::vector<Annotation>& annotations, const AnnotationFont& face,
                             int zoom)
{
    m_placed.clear();
    if (annotations.empty())
        return;
    const QString family = installedFamily(face.families);
    const QFont line = faceAt(family, face.pixelSize * zoom);
    const QFont subscript = faceAt(family, face.subscriptPixelSize * zoom);
    const QFontMetricsF lineMetrics(line);
    const QFontMetricsF subscriptMetrics(subscript);
    const qreal lowered = (face.pixelSize - face.subscriptPixelSize) * zoom / 2;

    for (const Annotation& annotation : annotations) {
        Placed placed{toQRect(annotation.box.scaled(zoom)), {}, std::nullopt};
        if (annotation.disc) {
            placed.disc = toQColor(*annotation.disc);
            m_placed.push_back(std::move(placed));
            continue;
        }
        // The runs from x = 0, each on a whole pixel.
        const qreal middle = placed.box.top() + placed.box.height() / 2.0;
        const qreal baseline = std::round(middle + (lineMetrics.ascent() - lineMetrics.descent()) / 2);
        qreal x = 0;
        qreal inkEnd = 0;
        for (const TextRun& run : annotation.runs) {
            const QString text = QString::fromStdString(run.text);
            const QFontMetricsF& metrics = run.subscript ? subscriptMetrics : lineMetrics;
            placed.runs.push_back({text, run.subscript ? subscript : line,
                                   {x, run.subscript ? baseline + lowered : baseline}});
            inkEnd = std::max(inkEnd, x + metrics.tightBoundingRect(text).right());
            x = std::ceil(x + metrics.horizontalAdvance(text));
        }
        const qreal anchor = annotation.anchorX() * zoom;
        const qreal shift = annotation.align == TextAlign::Left ? anchor
            : annotation.align == TextAlign::Centre             ? std::round(anchor - x / 2)
                                                                : std::floor(anchor - inkEnd);
        for (Run& run : placed.runs) {
            run.baseline.rx() += shift;
            run.glyphs.setText(run.text);
            run.glyphs.setTextFormat(Qt::PlainText);
            run.glyphs.prepare(QTransform(), run.font);
            run.topLeft = run.baseline - QPointF(0, QFontMetricsF(run.font).ascent());
        }
        m_placed.push_back(std::move(placed));
    }
}

QRegion AnnotationLayer::area() const
{
    QRegion area;
    for (const Placed& placed : m_placed)
        area += placed.box;
    return area;
}

void AnnotationLayer::paint(QPainter& painter, const QRegion& region) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect bounds = region.boundingRect();
    for (const Placed& placed : m_placed) {
        if (!bounds.intersects(placed.box))
            continue;
        const QRegion inside = region.intersected(placed.box);
        if (inside.isEmpty())
            continue;
        painter.setClipRegion(inside);
        if (placed.disc) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*placed.disc);
            painter.drawEllipse(QRectF(placed.box));
            continue;
        }
        painter.setPen(Qt::black);
        for (const Run& run : placed.runs) {
            painter.setFont(run.font);
            painter.drawStaticText(run.topLeft, run.glyphs);
        }
    }
    painter.restore();
}
