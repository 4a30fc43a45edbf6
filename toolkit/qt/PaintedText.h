// The text the core places (TextLayout), drawn by Qt's text renderer at the
// zoomed size, so that it stays sharp where pixels are enlarged: each run in
// its face and colour, clipped to its room, and each disc filled. A view
// keeps its text prepared here, glyphs laid out once rather than at each
// paint (a tick can redraw a name a dozen times a second); the picture taken
// out of the window draws the same runs the same way.
#pragma once

#include "TextLayout.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <vector>

class QPainter;

class PaintedText {
public:
    struct Run {
        QString text;
        QFont font;
        QColor colour;
        QPointF baseline;  // the left end of its baseline
        QRect clip;
        int from = 0;  // where it starts in its control's text, in UTF-16 units
        std::size_t piece = 0;
        QStaticText glyphs;
        QPointF topLeft;  // where the glyphs go, for that baseline
    };
    struct Disc {
        QRect box;
        QColor colour;
        std::size_t piece = 0;
    };

    PaintedText() = default;
    explicit PaintedText(const PlacedText& placed) { set(placed); }
    // The text as placed now; it replaces any before. `whole`: the control's
    // text, for the runs' places in it.
    void set(const PlacedText& placed, const std::string& whole = {});

    [[nodiscard]] bool isEmpty() const { return m_runs.empty() && m_discs.empty(); }
    [[nodiscard]] const std::vector<Run>& runs() const { return m_runs; }
    [[nodiscard]] const std::vector<Disc>& discs() const { return m_discs; }
    // Every room and disc: all that drawing them can change.
    [[nodiscard]] QRegion area() const;

    // Draws what reaches into `region`, in the painter's coordinates.
    void paint(QPainter& painter, const QRegion& region) const;

private:
    std::vector<Run> m_runs;
    std::vector<Disc> m_discs;
};
