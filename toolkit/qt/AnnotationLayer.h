// The words and discs that the core lays over a scene (Panel::Annotations),
// drawn with Qt's own text renderer at the zoomed size, so that they stay
// sharp where the scene's pixels are enlarged. The core decides every
// text, box and alignment; here each is only set in its box and drawn,
// clipped to the box.
#pragma once

#include "Annotation.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

class AnnotationLayer {
public:
    // A piece of text as drawn: its face at the zoomed size, and the left end
    // of its baseline, in device pixels. Its glyphs are laid out once, here,
    // rather than at each paint: a tick can redraw a name a dozen times a
    // second.
    struct Run {
        QString text;
        QFont font;
        QPointF baseline;
        QStaticText glyphs;
        QPointF topLeft;  // where the glyphs go, for that baseline
    };
    // One annotation as drawn: its box in device pixels, and its text or disc.
    struct Placed {
        QRect box;
        std::vector<Run> runs;
        std::optional<QColor> disc;
    };

    // Lays the annotations out at `zoom`; they replace any before.
    void layOut(const std::vector<Annotation>& annotations, const AnnotationFont& face, int zoom);

    [[nodiscard]] bool isEmpty() const { return m_placed.empty(); }
    [[nodiscard]] const std::vector<Placed>& placed() const { return m_placed; }
    // Every box: all that drawing them can change.
    [[nodiscard]] QRegion area() const;

    // Draws those that reach into `region`, each only inside its box.
    void paint(QPainter& painter, const QRegion& region) const;

private:
    std::vector<Placed> m_placed;
};
