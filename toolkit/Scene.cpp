// Painter's-algorithm compositing, row by row: opaque frames copy whole
// runs, transparent ones skip their key colour pixel by pixel.
#include "Scene.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>

namespace {

// Filling 3-byte pixels one by one is several times slower than copying
// bytes, so one row is filled and then copied to the others.
void fill(Raster& target, const Rect& area, int originX, int originY, Rgb colour)
{
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * sizeof(Rgb);
    Rgb* firstRow = target.scanline(area.top - originY) + (area.left - originX);
    std::fill(firstRow, firstRow + area.width, colour);
    for (int y = area.top + 1; y < area.bottom(); ++y)
        std::memcpy(target.scanline(y - originY) + (area.left - originX), firstRow, rowBytes);
}

} // namespace

Scene::Scene(int width, int height, Rgb background)
    : m_width(width)
    , m_height(height)
    , m_background(background)
{
}

PictureFrame* Scene::addFrame(const FrameLayout& layout, std::shared_ptr<const Raster> picture)
{
    m_frames.push_back(std::make_unique<PictureFrame>(*this, layout, std::move(picture)));
    PictureFrame* frame = m_frames.back().get();
    if (frame->Visible)
        invalidate(frame->paintedArea());
    return frame;
}

void Scene::compose(const Rect& area, Raster& target, int originX, int originY) const
{
    const Rect clip = area.intersected(bounds()).intersected(
        {originX, originY, target.width(), target.height()});
    if (clip.isEmpty())
        return;

    // Everything under an opaque frame that covers the whole area is hidden,
    // so drawing starts at the topmost such frame, or else at the background.
    const auto covering = std::find_if(m_frames.rbegin(), m_frames.rend(), [&](const auto& frame) {
        return frame->Visible && !frame->Transparent && frame->paintedArea().contains(clip);
    });
    if (covering == m_frames.rend())
        fill(target, clip, originX, originY, m_background);
    const auto first = covering == m_frames.rend() ? m_frames.begin() : std::prev(covering.base());

    for (auto it = first; it != m_frames.end(); ++it) {
        const PictureFrame* frame = it->get();
        if (!frame->Visible)
            continue;
        const Rect part = frame->paintedArea().intersected(clip);
        if (part.isEmpty())
            continue;
        const Raster& picture = frame->picture();
        const int pictureX = part.left - frame->Left;
        const Rgb key = frame->keyColour();
        for (int y = part.top; y < part.bottom(); ++y) {
            const Rgb* src = picture.scanline(y - frame->Top) + pictureX;
            Rgb* dst = target.scanline(y - originY) + (part.left - originX);
            if (!frame->Transparent) {
                std::memcpy(dst, src, static_cast<std::size_t>(part.width) * sizeof(Rgb));
                continue;
            }
            for (int i = 0; i < part.width; ++i) {
                if (!(src[i] == key))
                    dst[i] = src[i];
            }
        }
    }
}

Raster Scene::render(const Rect& area) const
{
    assert(!area.isEmpty());
    Raster out(area.width, area.height, m_background);
    compose(area, out, area.left, area.top);
    return out;
}

void Scene::invalidate(const Rect& area)
{
    Rect merged = area.intersected(bounds());
    if (merged.isEmpty())
        return;
    if (std::any_of(m_dirty.begin(), m_dirty.end(),
                    [&](const Rect& d) { return d.contains(merged); }))
        return;
    // A pending area close to the new one joins it: one area at most twice
    // their size costs less to compose and to put on screen than two. A row
    // of sprites, each a sprite apart, becomes one strip.
    for (auto near = m_dirty.begin(); near != m_dirty.end();) {
        const Rect united = merged.united(*near);
        if (united.area() <= 2 * (merged.area() + near->area())) {
            merged = united;
            m_dirty.erase(near);
            near = m_dirty.begin();  // the larger area may reach others now
        } else {
            ++near;
        }
    }
    m_dirty.push_back(merged);
    if (onInvalidate)
        onInvalidate(merged);
}

std::vector<Rect> Scene::repaint(Raster& buffer)
{
    assert(buffer.width() == m_width && buffer.height() == m_height);
    std::vector<Rect> redrawn;
    redrawn.swap(m_dirty);
    for (const Rect& area : redrawn)
        compose(area, buffer);
    return redrawn;
}
