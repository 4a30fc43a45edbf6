// Fitting a form's window to its content and to the screen, in and out of
// full screen.
#include "qt/WindowGeometry.h"

#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cassert>
#include <utility>

WindowGeometry::WindowGeometry(Form& form, QScrollArea& window, std::function<void(int zoom)> showZoom)
    : m_form(form)
    , m_window(window)
    , m_showZoom(std::move(showZoom))
{
}

void WindowGeometry::showFirstZoom()
{
    showZoom(m_form.lesson().fullScreen() ? m_form.lesson().windowZoom() : m_form.lesson().zoom());
}

// The client area is exactly the content, at the zoom the start asked for,
// as far as the screen allows; the desktop adds its frame.
void WindowGeometry::placeFirst()
{
    assert(m_window.widget() && "the content is in the window");
    m_window.move(m_form.ScreenBounds.left, m_form.ScreenBounds.top);
    m_window.resize(m_window.widget()->size().boundedTo(m_window.screen()->availableGeometry().size()));
}

// Telling the form the screen's size may change the zoom, and have the
// form's window follow that first. Content that grows or shrinks (a control
// shown or hidden) is fitted as a new zoom is: the window takes its size.
void WindowGeometry::follow()
{
    if (m_form.lesson().fullScreen() && !m_fullScreen)
        tellScreenSize();
    if (m_form.lesson().fullScreen() != m_fullScreen) {
        showFullScreenAsTheFormSays();
    } else if (m_form.lesson().zoom() != m_zoom || m_form.contentBounds() != m_shownContent) {
        showZoom(m_form.lesson().zoom());
        if (!m_fullScreen)
            fitWindow();
    }
}

void WindowGeometry::showZoom(int zoom)
{
    m_zoom = zoom;
    m_shownContent = m_form.contentBounds();
    m_showZoom(zoom);
}

// The client area grows or shrinks to the content, as far as the screen's
// free area allows, and the window moves back onto it where it grew past
// its edge. A maximized window keeps its size and scrolls.
void WindowGeometry::fitWindow()
{
    if (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect room = m_window.screen()->availableGeometry();
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
    const QSize client = m_window.widget()->size().boundedTo(room.size() - frame);
    m_window.resize(client);
    const QRect outer(m_window.frameGeometry().topLeft(), client + frame);
    const QPoint inside = insideRoom(outer, room);
    if (inside != outer.topLeft())
        m_window.move(inside);
}

// The same, just out of full screen, from the place and frame the window had
// before: the window manager may not have given them back yet, and a size
// set without its place would put the window where full screen had it.
void WindowGeometry::fitRestoredWindow()
{
    const QRect room = m_window.screen()->availableGeometry();
    const QSize frame = m_windowFrame.size() - m_windowClient.size();
    const QSize client = m_window.widget()->size().boundedTo(room.size() - frame);
    const QRect outer(m_windowFrame.topLeft(), client + frame);
    const QPoint shift = insideRoom(outer, room) - outer.topLeft();
    m_window.setGeometry(QRect(m_windowClient.topLeft() + shift, client));
}

// Where a window's frame goes so that it lies inside the room, moved as little as can be.
QPoint WindowGeometry::insideRoom(const QRect& outer, const QRect& room)
{
    return {std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width())),
            std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height()))};
}

// In full screen the content is centred on the form's own colour; back in
// the window it is at the top left again, and the window at its old zoom,
// size and place (maximized, if it was), fitted to the content where it
// changed meanwhile (resized()).
void WindowGeometry::showFullScreenAsTheFormSays()
{
    m_fullScreen = m_form.lesson().fullScreen();
    if (m_fullScreen) {
        m_windowContent = m_shownContent;
        m_windowClient = m_window.geometry();
        m_windowFrame = m_window.frameGeometry();
    }
    showZoom(m_form.lesson().zoom());
    m_fitWhenRestored = !m_fullScreen && m_shownContent != m_windowContent;
    m_window.setAlignment(m_fullScreen ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (m_fullScreen)
        m_window.showFullScreen();
    else
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowFullScreen);
}

// The window's pixels are device pixels: the program turns scaling off.
void WindowGeometry::tellScreenSize()
{
    const QSize size = m_window.screen()->geometry().size();
    m_form.lesson().setScreenSize(size.width(), size.height());
}

void WindowGeometry::screenChanged()
{
    if (m_fullScreen)
        tellScreenSize();
}

// The desktop may leave full screen by itself (a window manager's key).
void WindowGeometry::stateChanged()
{
    if (m_fullScreen && !(m_window.windowState() & Qt::WindowFullScreen))
        m_form.lesson().setFullScreen(false);
}

// Out of full screen, the desktop gives the window back its old size,
// which a window manager does in its own time: the window is fitted to the
// content once it has it, where the content changed meanwhile.
void WindowGeometry::resized()
{
    if (m_fitWhenRestored && !(m_window.windowState() & Qt::WindowFullScreen)
        && m_window.size() != m_window.screen()->size()) {
        m_fitWhenRestored = false;
        if (!(m_window.windowState() & Qt::WindowMaximized))
            fitRestoredWindow();
    }
}

// The desktop's frame is known once it has framed the shown window, or
// activated it where it draws none; a window manager says nothing of it
// after full screen. So a window is fitted then, as a new zoom fits it:
// one that started at a zoom the screen cannot hold stays inside it with
// its frame. A start in full screen goes there only now, as the form is
// followed, and comes back to this window.
bool WindowGeometry::fitWhenFramed(bool activated)
{
    if (!m_fitWhenFramed)
        return false;
    if (m_fullScreen) {  // asked for meanwhile: too late to learn the frame
        m_fitWhenFramed = false;
        return false;
    }
    if (!m_window.isVisible() || (m_window.frameGeometry() == m_window.geometry() && !activated))
        return false;
    m_fitWhenFramed = false;
    fitWindow();
    return true;
}

bool WindowGeometry::fitAfter(QEvent::Type type)
{
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::WindowActivate)
        return false;
    return fitWhenFramed(type == QEvent::WindowActivate);
}
