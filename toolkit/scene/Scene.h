// The compositor of a scene panel: a white background and picture frames
// drawn bottom to top in creation order. The panel's content is a pure
// function of the frames' state, so any rectangle of it can be rendered to a
// raster without a display. Frames report what they change; the scene
// collects those dirty rectangles until they are repainted.
#pragma once

#include "FrameBuffer.h"
#include "PictureFrame.h"
#include "Raster.h"
#include "Rect.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class Scene {
public:
    Scene(int width, int height, Rgb background = White);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] Rect bounds() const { return {0, 0, m_width, m_height}; }

    // Creates a frame on top of all earlier ones; the scene owns it.
    PictureFrame* addFrame(const FrameLayout& layout, std::shared_ptr<const Picture> picture);
    [[nodiscard]] const std::vector<std::unique_ptr<PictureFrame>>& frames() const { return m_frames; }

    // Draws `area` of the scene into `target`, whose pixel (0, 0) stands for
    // scene point `origin` (the whole scene by default).
    void compose(const Rect& area, const PixelView& target, int originX = 0, int originY = 0) const;
    void compose(const Rect& area, FrameBuffer& target, int originX = 0, int originY = 0) const
    {
        compose(area, target.view(), originX, originY);
    }
    // Draws `area` into `band` a strip of at most BandRows rows at a time,
    // reshaping the buffer for each, and hands each strip's rectangle to
    // `show`: a front end's buffer stays small and in the processor's cache.
    template <typename Show>
    void composeInBands(const Rect& area, FrameBuffer& band, Show&& show) const
    {
        for (int top = area.top; top < area.bottom(); top += BandRows) {
            const Rect strip{area.left, top, area.width, std::min(BandRows, area.bottom() - top)};
            band.reshape(strip.width, strip.height);
            compose(strip, band, strip.left, strip.top);
            show(strip);
        }
    }
    static constexpr int BandRows = 64;
    // The picture pixels of an area, for comparisons.
    [[nodiscard]] Raster render(const Rect& area) const;
    [[nodiscard]] Raster render() const { return render(bounds()); }

    void invalidate(const Rect& area);
    [[nodiscard]] const std::vector<Rect>& dirtyAreas() const { return m_dirty; }
    // The areas changed since the last call, for a windowing layer to draw
    // again; the scene forgets them.
    [[nodiscard]] std::vector<Rect> takeDirtyAreas();

    // Told of every dirty area as it arises, e.g. to schedule a paint.
    std::function<void(const Rect&)> onInvalidate;

private:
    int m_width;
    int m_height;
    Rgb m_background;
    std::vector<std::unique_ptr<PictureFrame>> m_frames;
    std::vector<Rect> m_dirty;
};
