// A scene panel on screen, each picture pixel as zoom x zoom screen pixels.
// What the frames change is drawn again, and only that, as the scene hands
// it over (SceneRepaint): the compositor draws each area Qt asks for into a
// small buffer, enlarged where the form is zoomed, whose rows are copied
// straight into the window's back buffer where Qt paints into one pixel for
// pixel, or else go to Qt as an image.
// The panel's annotations, where it has any, are drawn over it as text at
// the zoomed size.
#pragma once

#include "FrameBuffer.h"
#include "Panel.h"
#include "SceneRepaint.h"
#include "qt/ControlView.h"
#include "qt/PaintedText.h"

#include <QWidget>

#include <optional>

class SceneView : public QWidget, public ControlView {
public:
    SceneView(Panel& panel, QWidget* parent);
    ~SceneView() override;

    QWidget* widget() override { return this; }
    void setZoom(int zoom) override;
    QAccessibleInterface* accessibleFace() override;

    // The annotations as laid out now, for tests.
    [[nodiscard]] const PaintedText& annotations() const { return m_annotations; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] static std::optional<PixelView> backBuffer(QPainter& painter, QPoint& offset);
    void drawInto(const PixelView& target, QPoint offset, const QRect& r);
    void drawThrough(QPainter& painter, const QRect& r);
    void updateWhenTheEventEnds();
    void updateChanged();
    void followWords();
    void followAnnotations();

    Panel& m_panel;
    Scene& m_scene;
    int m_zoom = 1;
    FrameBuffer m_small;  // one band at the design size, while zoomed
    FrameBuffer m_band;   // one band of an area at a time, as shown; reused
    SceneRepaint m_repaint;
    std::vector<Annotation> m_annotationsShown;  // as laid out in m_annotations
    PaintedText m_annotations;
};
