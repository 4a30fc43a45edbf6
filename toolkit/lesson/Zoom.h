// How large the form shows: every form pixel as zoom x zoom device pixels.
// In a window the person chooses the zoom, 1 (the design) to MaxZoom; in
// full screen it is the largest that fits the screen, worked out again
// whenever the screen or the form's content changes size.
#pragma once

#include "Commands.h"
#include "Rect.h"

#include <functional>

class Zoom {
public:
    // `content`: the size the form's content needs now, at zoom 1.
    explicit Zoom(std::function<Rect()> content);

    [[nodiscard]] int value() const { return m_fullScreen ? m_fullScreenZoom : m_zoom; }
    [[nodiscard]] int inWindow() const { return m_zoom; }
    [[nodiscard]] bool fullScreen() const { return m_fullScreen; }
    [[nodiscard]] bool canZoomIn() const { return !m_fullScreen && m_zoom < MaxZoom; }
    [[nodiscard]] bool canZoomOut() const { return !m_fullScreen && m_zoom > 1; }

    // Each true where it changed what shows.
    bool setInWindow(int zoom);  // kept within 1..MaxZoom
    bool setFullScreen(bool on);
    bool setScreenSize(int width, int height);  // device pixels
    bool contentChanged();

private:
    [[nodiscard]] int fitting() const;

    std::function<Rect()> m_content;
    int m_zoom = 1;
    bool m_fullScreen = false;
    int m_fullScreenZoom = 1;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
};
