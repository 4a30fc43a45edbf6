// A scroll bar on screen: it shows the component's own picture, enlarged
// pixel for pixel at a zoom, and hands it every click, drag and wheel turn
// in its own coordinates, so it looks and behaves the same at any zoom,
// display scale and desktop theme. A finger reaches it from a little above
// and below as well, as far as the bar says, within its parent's view. It is
// the one control of the window that takes the keyboard focus; its keys go
// to the form, whose table of keys moves it.
#pragma once

#include "ScrollBar.h"
#include "qt/ControlView.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class ScrollBarView : public QWidget, public ControlView {
public:
    ScrollBarView(ScrollBar& scrollBar, QWidget* parent);
    ~ScrollBarView() override;

    [[nodiscard]] ScrollBar& component() const { return m_scrollBar; }

    QWidget* widget() override { return this; }
    void setZoom(int zoom) override;
    QAccessibleInterface* accessibleFace() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    [[nodiscard]] QPoint formPoint(QPointF at) const;
    [[nodiscard]] double cssPerPixel() const;
    bool touch(QEvent& event, const QWidget& receiver);

    ScrollBar& m_scrollBar;
    QImage m_picture;
    int m_shownPosition;
    int m_zoom = 1;
    bool m_touching = false;
};
