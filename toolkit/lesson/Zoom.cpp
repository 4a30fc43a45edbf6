// The window's zoom, and full screen's, which fits the screen.
#include "Zoom.h"

#include <algorithm>
#include <utility>

Zoom::Zoom(std::function<Rect()> content)
    : m_content(std::move(content))
{
}

bool Zoom::setInWindow(int zoom)
{
    zoom = std::clamp(zoom, 1, MaxZoom);
    if (zoom == m_zoom)
        return false;
    m_zoom = zoom;
    return true;
}

bool Zoom::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return false;
    m_fullScreen = on;
    m_fullScreenZoom = fitting();
    return true;
}

bool Zoom::setScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
    return contentChanged();
}

bool Zoom::contentChanged()
{
    if (!m_fullScreen || fitting() == m_fullScreenZoom)
        return false;
    m_fullScreenZoom = fitting();
    return true;
}

int Zoom::fitting() const
{
    const Rect content = m_content();
    if (content.isEmpty() || m_screenWidth <= 0 || m_screenHeight <= 0)
        return 1;
    return std::max(1, std::min(m_screenWidth / content.right(), m_screenHeight / content.bottom()));
}
