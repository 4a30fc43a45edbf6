// A scene panel on screen. It keeps a scene-sized buffer that the compositor
// brings up to date only where frames changed, and copies the exposed part
// of that buffer to the screen at one picture pixel per screen pixel.
#pragma once

#include "FrameBuffer.h"
#include "Panel.h"

#include <QImage>

#include <QWidget>

class SceneView : public QWidget {
public:
    SceneView(Panel& panel, QWidget* parent);
    ~SceneView() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleUpdate();
    void followDescription();

    Panel& m_panel;
    Scene& m_scene;
    FrameBuffer m_buffer;
    QImage m_image;  // the buffer as Qt sees it, in the screen's own format
    bool m_updateScheduled = false;
};
