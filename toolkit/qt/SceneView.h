// A scene panel on screen. It keeps a scene-sized buffer that the compositor
// brings up to date only where frames changed, and copies the exposed part
// of that buffer to the screen at one picture pixel per screen pixel.
#pragma once

#include "Panel.h"
#include "Raster.h"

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
    Raster m_buffer;
    bool m_updateScheduled = false;
};
