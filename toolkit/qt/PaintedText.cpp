// Preparing the placed runs' glyphs, and drawing them and the discs.
#include "qt/PaintedText.h"

#include "qt/Convert.h"
#include "qt/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

// Does the costly work once, so that paint() only has to clip and draw.
void PaintedText::set(const PlacedText& placed, const std::string& whole)
{
    m_runs.clear();
    m_discs.clear();
    for (const PlacedRun& run : placed.runs) {
        Run& prepared = m_runs.emplace_back();
        prepared.text = QString::fromStdString(run.text);
        prepared.font = fontOf(*run.font, run.pixelSize);
        prepared.colour = toQColor(run.colour);
        prepared.baseline = {run.x, run.baseline};
        prepared.clip = toQRect(run.clip);
        // run.from counts UTF-8 bytes, while Qt counts UTF-16 units, so the text before the run is
        // decoded and measured: in "é a", byte 3 becomes unit 2. Without `whole` the result is 0.
        prepared.from = static_cast<int>(QString::fromUtf8(whole.data(), static_cast<qsizetype>(
                                                               std::min(run.from, whole.size())))
                                             .size());
        prepared.piece = run.piece;
        prepared.glyphs.setText(prepared.text);
        // Otherwise Qt would guess the format and could take a caption with tags for rich text.
        prepared.glyphs.setTextFormat(Qt::PlainText);
        prepared.glyphs.prepare(QTransform(), prepared.font);
        // drawStaticText places text by its top-left corner, not its baseline: a baseline at 20
        // with an ascent of 15 starts at 5.
        prepared.topLeft = prepared.baseline - QPointF(0, QFontMetricsF(prepared.font).ascent());
    }
    for (const PlacedDisc& disc : placed.discs)
        m_discs.push_back({toQRect(disc.box), toQColor(disc.colour), disc.piece});
}

QRegion PaintedText::area() const
{
    QRegion area;
    for (const Run& run : m_runs)
        area += run.clip;
    for (const Disc& disc : m_discs)
        area += disc.box;
    return area;
}

// Discs go first, so text lies over them. Each setClipRegion replaces the painter's clip, so
// `region` must already hold any limit the caller wants; restore() brings the old clip back.
void PaintedText::paint(QPainter& painter, const QRegion& region) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect bounds = region.boundingRect();
    for (const Disc& disc : m_discs) {
        if (!bounds.intersects(disc.box))
            continue;
        painter.setClipRegion(region.intersected(disc.box));
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc.colour);
        painter.drawEllipse(QRectF(disc.box));
    }
    for (const Run& run : m_runs) {
        if (!bounds.intersects(run.clip))
            continue;
        // The bounding rectangle also covers gaps between the region's parts, so a run that passed
        // the first test may still have nothing to draw.
        const QRegion inside = region.intersected(run.clip);
        if (inside.isEmpty())
            continue;
        painter.setClipRegion(inside);
        painter.setPen(run.colour);
        painter.setFont(run.font);
        painter.drawStaticText(run.topLeft, run.glyphs);
    }
    painter.restore();
}
