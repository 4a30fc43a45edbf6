// How large the form shows: its scale, in device pixels per form pixel.
//
// In a window the person may choose a whole zoom, 1 (the design) to MaxZoom.
// Until they do, a front end that tells the room it has for the form (the
// page: its viewport less its toolbar) shows it at the largest size that
// fits there; one that does not (the desktop) shows it at 1. In full screen
// the screen is the room. A size that fits is a whole number of device
// pixels per form pixel, so that every form pixel is a block of even size,
// where the screen's pixels are large enough to see (a ratio of device to
// CSS pixels below 2); where they are not, any size that fits will do. It
// is never below one device pixel per form pixel: where even that does not
// fit, the form is larger than its room, and the front end scrolls.
#pragma once

#include "Commands.h"
#include "Rect.h"

#include <functional>
#include <optional>

class Zoom {
public:
    // `content`: the size the form's content needs now, at zoom 1.
    explicit Zoom(std::function<Rect()> content);

    // What shows: device pixels per form pixel.
    [[nodiscard]] double scale() const;
    // The whole zoom of what shows, for a picture of it and the words that
    // name it: the scale rounded, at least 1.
    [[nodiscard]] int value() const;
    // The zoom in a window: the one chosen, else the fitted one's whole, else 1.
    [[nodiscard]] int inWindow() const;
    // The zoom chosen in a window; none where it fits the room, or is the design.
    [[nodiscard]] std::optional<int> chosen() const { return m_chosen; }
    [[nodiscard]] bool fullScreen() const { return m_fullScreen; }

    // The size that a room would give the form, with what shows now.
    [[nodiscard]] double fittingRoom(double width, double height, double ratio) const;
    // The next whole zoom up or down from what shows, in a window; none at
    // the end of the range.
    [[nodiscard]] std::optional<int> larger() const;
    [[nodiscard]] std::optional<int> smaller() const;

    // Each true where it changed what shows.
    bool choose(std::optional<int> zoom);  // kept within 1..MaxZoom; none: back to the default
    bool setFullScreen(bool on);
    // The room a front end has for the form in a window, in CSS pixels, and
    // how many device pixels a CSS pixel is.
    bool setRoom(double width, double height, double ratio);
    bool setScreenSize(int width, int height);  // device pixels
    bool contentChanged();

private:
    // The largest size at which the content fits `width` x `height` device
    // pixels, `ratio` device pixels a CSS pixel.
    [[nodiscard]] double fitting(double width, double height, double ratio) const;
    [[nodiscard]] double compute() const;
    bool update();

    std::function<Rect()> m_content;
    std::optional<int> m_chosen;
    bool m_fullScreen = false;
    std::optional<double> m_roomWidth;  // device pixels; none until a front end tells
    double m_roomHeight = 0;
    double m_ratio = 1;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    double m_scale = 1;  // as computed last
};
