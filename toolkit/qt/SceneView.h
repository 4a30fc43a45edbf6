// A scene panel on screen, at one picture pixel per screen pixel. What the
// frames change is drawn again, and only that: the compositor draws each
// area Qt asks for into a small buffer, which goes to the screen as it is.
#pragma once

#include "FrameBuffer.h"
#include "Panel.h"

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
    FrameBuffer m_band;  // one band of an area at a time, reused
    bool m_updateScheduled = false;
};
