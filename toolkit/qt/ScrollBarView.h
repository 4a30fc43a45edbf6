// A scroll bar on screen: it shows the component's own picture and hands it
// every key, click, drag and wheel turn, so it looks and behaves the same at
// any display scale and under any desktop theme. It is the one control of
// the window that takes the keyboard focus.
#pragma once

#include "ScrollBar.h"

#include <QImage>
#include <QWidget>

class ScrollBarView : public QWidget {
public:
    ScrollBarView(ScrollBar& scrollBar, QWidget* parent);
    ~ScrollBarView() override;

    [[nodiscard]] ScrollBar& component() const { return m_scrollBar; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void follow();

    ScrollBar& m_scrollBar;
    QImage m_picture;
    int m_shownPosition;
    int m_wheelRemainder = 0;  // eighths of a degree not yet a whole notch
};
