// The size the form shows at: chosen, fitted to a room, or fitted to the screen.
#include "Zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A ratio at which one device pixel is too small to see on its own.
constexpr double FineRatio = 2;

bool whole(double scale)
{
    // A quotient of doubles may miss a whole number by a rounding error, which the tolerance
    // absorbs.
    return std::abs(scale - std::round(scale)) < 1e-9;
}

} // namespace

Zoom::Zoom(std::function<Rect()> content)
    : m_content(std::move(content))
{
}

double Zoom::scale() const
{
    return m_scale;
}

int Zoom::value() const
{
    return std::max(1, static_cast<int>(std::lround(m_scale)));
}

int Zoom::inWindow() const
{
    if (m_chosen)
        return *m_chosen;
    // Fitted afresh from the room, since m_scale holds the screen's size while full screen is on.
    return m_roomWidth ? std::max(1, static_cast<int>(std::lround(fitting(*m_roomWidth, m_roomHeight, m_ratio)))) : 1;
}

std::optional<int> Zoom::larger() const
{
    if (m_fullScreen)
        return std::nullopt;
    // From a fitted 1.5 the next zoom up is 2, by rounding up; from a whole 2 it is 3.
    const int next = whole(m_scale) ? static_cast<int>(std::lround(m_scale)) + 1
                                    : static_cast<int>(std::ceil(m_scale));
    return next <= MaxZoom ? std::optional(next) : std::nullopt;
}

std::optional<int> Zoom::smaller() const
{
    if (m_fullScreen)
        return std::nullopt;
    // A fitted scale has no upper limit, so one above MaxZoom steps down to MaxZoom at most; 1.5
    // steps to 1, and 1 gives 0, hence none.
    const int next = std::min(MaxZoom, whole(m_scale) ? static_cast<int>(std::lround(m_scale)) - 1
                                                      : static_cast<int>(std::floor(m_scale)));
    return next >= 1 ? std::optional(next) : std::nullopt;
}

bool Zoom::choose(std::optional<int> zoom)
{
    // Clamped before the comparison, so that asking beyond the range again at its end counts as no
    // change.
    if (zoom)
        zoom = std::clamp(*zoom, 1, MaxZoom);
    if (zoom == m_chosen)
        return false;
    m_chosen = zoom;
    update();
    return true;  // a link and the start after it take the choice, whatever shows
}

bool Zoom::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return false;
    m_fullScreen = on;
    update();
    return true;
}

bool Zoom::setRoom(double width, double height, double ratio)
{
    m_roomWidth = width * ratio;
    m_roomHeight = height * ratio;
    m_ratio = ratio;
    return update();
}

bool Zoom::setScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
    return update();
}

bool Zoom::contentChanged()
{
    return update();
}

double Zoom::fitting(double width, double height, double ratio) const
{
    const Rect content = m_content();
    // Avoids dividing by an empty size; a screen size not yet told is 0 and gives 1 too.
    if (content.isEmpty() || width <= 0 || height <= 0)
        return 1;
    // The tighter side decides: content 400 x 300 in 1000 x 700 gives min(2.5, 2.33) = 2.33, shown
    // as 2 at ratio 1 and as 2.33 at ratio 2.
    const double fits = std::min(width / content.right(), height / content.bottom());
    return std::max(1.0, ratio < FineRatio ? std::floor(fits) : fits);
}

double Zoom::fittingRoom(double width, double height, double ratio) const
{
    return fitting(width * ratio, height * ratio, ratio);
}

double Zoom::compute() const
{
    // Full screen outranks the chosen zoom, which outranks the room. m_chosen stays untouched
    // meanwhile, so leaving full screen brings the choice back.
    if (m_fullScreen)
        return fitting(m_screenWidth, m_screenHeight, m_ratio);
    if (m_chosen)
        return *m_chosen;
    return m_roomWidth ? fitting(*m_roomWidth, m_roomHeight, m_ratio) : 1;
}

bool Zoom::update()
{
    const double scale = compute();
    if (scale == m_scale)
        return false;
    m_scale = scale;
    return true;
}
