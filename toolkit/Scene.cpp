// Painter's-algorithm compositing, row by row: each frame fills the runs of
// its picture's rows, in the target's pixel layout; a transparent frame
// skips the runs of its key colour.
#include "Scene.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// Fills n pixels with one colour, eight to a step: the runs' fills are the
// compositor's inner loop. At -O2, GCC vectorises no loop of unknown length
// (its cheapest cost model takes no remainder loop), so std::fill would store
// one pixel at a time; the eight stores of one step it joins into two 16-byte
// stores at -O2 and -O3 alike, with no flags of our own.
void fillPixels(std::uint32_t* dst, std::ptrdiff_t n, std::uint32_t colour)
{
    for (; n >= 8; n -= 8, dst += 8) {
        dst[0] = colour;
        dst[1] = colour;
        dst[2] = colour;
        dst[3] = colour;
        dst[4] = colour;
        dst[5] = colour;
        dst[6] = colour;
        dst[7] = colour;
    }
    for (; n > 0; --n)
        *dst++ = colour;
}

} // namespace

Scene::Scene(int width, int height, Rgb background)
    : m_width(width)
    , m_height(height)
    , m_background(background)
{
}

PictureFrame* Scene::addFrame(const FrameLayout& layout, std::shared_ptr<const Picture> picture)
{
    m_frames.push_back(std::make_unique<PictureFrame>(*this, layout, std::move(picture)));
    PictureFrame* frame = m_frames.back().get();
    if (frame->Visible)
        invalidate(frame->paintedArea());
    return frame;
}

void Scene::compose(const Rect& area, FrameBuffer& target, int originX, int originY) const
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
    const PixelFormat format = target.format();
    if (covering == m_frames.rend()) {
        const std::uint32_t background = pack(m_background, format);
        for (int y = clip.top; y < clip.bottom(); ++y)
            fillPixels(target.scanline(y - originY) + (clip.left - originX), clip.width, background);
    }
    const auto first = covering == m_frames.rend() ? m_frames.begin() : std::prev(covering.base());

    for (auto it = first; it != m_frames.end(); ++it) {
        const PictureFrame* frame = it->get();
        if (!frame->Visible)
            continue;
        const Rect part = frame->paintedArea().intersected(clip);
        if (part.isEmpty())
            continue;
        const Picture& picture = frame->picture();
        // The palette in the target's layout, once per frame.
        std::array<std::uint32_t, 256> colours;
        for (std::size_t i = 0; i < picture.palette().size(); ++i)
            colours[i] = pack(picture.palette()[i], format);
        const int key = frame->Transparent ? picture.keyIndex() : -1;
        // The picture's columns [from, to) are the part's.
        const int from = part.left - frame->Left;
        const int to = from + part.width;
        for (int y = part.top; y < part.bottom(); ++y) {
            std::uint32_t* dst = target.scanline(y - originY) + (part.left - originX);
            int x = from;
            for (const Picture::Run& run : picture.rowFrom(y - frame->Top, from)) {
                const int end = std::min<int>(run.end, to);
                if (run.colour != key)
                    fillPixels(dst + (x - from), end - x, colours[run.colour]);
                if (end == to)
                    break;
                x = end;
            }
        }
    }
}

Raster Scene::render(const Rect& area) const
{
    assert(!area.isEmpty());
    FrameBuffer out(area.width, area.height, PixelFormat::Xrgb32);
    out.fill(m_background);
    compose(area, out, area.left, area.top);
    return out.toRaster();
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

std::vector<Rect> Scene::takeDirtyAreas()
{
    return std::exchange(m_dirty, {});
}
