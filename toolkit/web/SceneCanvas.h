// A scene panel in the page: a canvas of the scene's size, each of whose
// pixels the form's box shows as zoom x zoom device pixels. What the frames
// change is drawn again, and only that, as the scene hands it over
// (SceneRepaint). For screen readers the canvas is a picture with a name and
// the scene's description. Over it lie the names the panel gives its picture.
#pragma once

#include "FrameBuffer.h"
#include "Panel.h"
#include "SceneRepaint.h"
#include "web/AnnotationLayer.h"

class SceneCanvas {
public:
    SceneCanvas(Panel& panel, int parent);
    ~SceneCanvas();
    SceneCanvas(const SceneCanvas&) = delete;
    SceneCanvas& operator=(const SceneCanvas&) = delete;

private:
    void draw(const Rect& area);
    void drawChanged();
    void followWords();

    Panel& m_panel;
    Scene& m_scene;
    int m_canvas;
    int m_description;
    AnnotationLayer m_names;
    FrameBuffer m_band;  // one band of an area at a time, reused
    SceneRepaint m_repaint;
};
