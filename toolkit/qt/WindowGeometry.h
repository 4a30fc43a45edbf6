// The size and place of a form's window, at the zoom and in the full screen
// the form decides. In a window the client area is the content at its zoom,
// as far as the screen's free area allows, and the window stays on that
// area with its frame; in full screen the content is centred at the largest
// zoom that fits the screen, and back in the window it is at its old zoom,
// size and place again. The desktop's frame is known only once it has
// framed the shown window, so the window is fitted again then.
#pragma once

#include "Form.h"
#include "Rect.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <functional>

class QScrollArea;

class WindowGeometry {
public:
    // `window` holds the content as its widget; `showZoom` lays the content
    // out at a zoom.
    WindowGeometry(Form& form, QScrollArea& window, std::function<void(int zoom)> showZoom);

    // The zoom the window shows now: the form's, but for the moment a start
    // in full screen waits for the window's frame.
    [[nodiscard]] int zoomShown() const { return m_zoom; }
    WindowGeometry(const WindowGeometry&) = delete;
    WindowGeometry& operator=(const WindowGeometry&) = delete;

    // The content at the start's zoom, before the window is shown: a start
    // in full screen shows the window it returns to first.
    void showFirstZoom();
    // The window's first size and place, once the content is its widget.
    void placeFirst();
    // The zoom and full screen as the form says now.
    void follow();

    // From the window's events, which may come while it is being built.
    void screenChanged();
    void stateChanged();
    void resized();
    // Once the desktop has framed the window, or activated it, the window is
    // fitted, once: true where that was now, and the form's state is then
    // followed. An event of the window may be the one that tells.
    [[nodiscard]] bool fitWhenFramed(bool activated);
    [[nodiscard]] bool fitAfter(QEvent::Type type);

private:
    void showZoom(int zoom);
    void fitWindow();
    void fitRestoredWindow();
    [[nodiscard]] static QPoint insideRoom(const QRect& outer, const QRect& room);
    void showFullScreenAsTheFormSays();
    void tellScreenSize();

    Form& m_form;
    QScrollArea& m_window;
    std::function<void(int zoom)> m_showZoom;
    int m_zoom = 1;            // as shown
    bool m_fullScreen = false; // as shown
    bool m_fitWhenRestored = false;
    bool m_fitWhenFramed = true;  // until the desktop has put its frame around the window
    Rect m_shownContent;       // the form's content as shown
    Rect m_windowContent;      // ... when full screen began
    QRect m_windowClient;      // the window's client area then,
    QRect m_windowFrame;       // ... and its frame
};
