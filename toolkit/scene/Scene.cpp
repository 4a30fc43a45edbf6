// Painter's-algorithm compositing, row by row: each frame fills the runs of
// its picture's rows, in the target's pixel layout; a transparent frame
// skips the runs of its key colour.
#include "Scene.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Fills n pixels with one colour, four to a 16-byte store: the runs' fills
// are the compositor's inner loop, and most runs are short (a sprite's row
// is a handful of them). A run of four or more ends with one store that
// overlaps the one before, so no run takes a pixel-by-pixel tail; GCC makes
// each copy of the four one vector store at -O2, with no flags of our own.
inline void fillPixels(std::uint32_t* dst, std::ptrdiff_t n, std::uint32_t colour)
{
    const std::uint32_t four[4] = {colour, colour, colour, colour};
    if (n >= 4) {
        std::uint32_t* const last = dst + n - 4;
        for (; dst < last; dst += 4)
            std::memcpy(dst, four, sizeof four);
        std::memcpy(last, four, sizeof four);
        return;
    }
    if (n & 2) {
        std::memcpy(dst, four, 2 * sizeof colour);
        dst += 2;
    }
    if (n & 1)
        *dst = colour;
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

void Scene::compose(const Rect& area, const PixelView& target, int originX, int originY) const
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
    // The clip lies inside the target: its first and last rows are checked,
    // and each row is a stride after the one before.
    const std::ptrdiff_t stride = target.stride();
    (void)target.scanline(clip.bottom() - 1 - originY);
    if (covering == m_frames.rend()) {
        const std::uint32_t background = pack(m_background, format);
        std::uint32_t* dst = target.scanline(clip.top - originY) + (clip.left - originX);
        for (int y = clip.top; y < clip.bottom(); ++y, dst += stride)
            fillPixels(dst, clip.width, background);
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
        // The picture's columns [from, to) and rows [top, bottom) are the
        // part's, which lies inside the picture, as the frame's painted area
        // does; every row's runs end at the picture's width (Picture::check),
        // so the walk along a row always meets the part's right edge.
        const int from = part.left - frame->Left;
        const int to = from + part.width;
        const int top = part.top - frame->Top;
        assert(from >= 0 && to <= picture.width() && top >= 0 && top + part.height <= picture.height());
        const Picture::Data& data = picture.data();
        const std::uint32_t* rowStart = data.rowStarts.data() + top;
        std::uint32_t* dst = target.scanline(part.top - originY) + (part.left - originX);
        for (int y = 0; y < part.height; ++y, ++rowStart, dst += stride) {
            const Picture::Run* run = data.runs.data() + *rowStart;
            while (run->end <= from)
                ++run;
            for (int x = from;; ++run) {
                const int end = std::min<int>(run->end, to);
                if (run->colour != key)
                    fillPixels(dst + (x - from), end - x, colours[run->colour]);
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
