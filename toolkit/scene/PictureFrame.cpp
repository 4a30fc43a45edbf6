// Frame properties and the dirty areas their changes leave behind.
#include "PictureFrame.h"

#include "Scene.h"

#include <algorithm>
#include <cassert>

// Marks nothing dirty itself; Scene::addFrame does so for a visible frame once it is in the list.
PictureFrame::PictureFrame(Scene& scene, const FrameLayout& layout,
                           std::shared_ptr<const Picture> picture)
    : Left(*this, &PictureFrame::setLeft, layout.left)
    , Top(*this, &PictureFrame::setTop, layout.top)
    , Visible(*this, &PictureFrame::setVisible, layout.visible)
    , Width(layout.width)
    , Height(layout.height)
    , Transparent(layout.transparent)
    , m_scene(scene)
    , m_picture(std::move(picture))
{
    assert(Width > 0 && Height > 0);
}

void PictureFrame::setLeft(int left) { moveTo(left, Top); }
void PictureFrame::setTop(int top) { moveTo(Left, top); }

void PictureFrame::moveTo(int left, int top)
{
    if (left == Left && top == Top)
        return;
    // Taken before the position changes, as paintedArea() reads Left and Top.
    const Rect before = paintedArea();
    Left.m_value = left;
    Top.m_value = top;
    // A hidden frame keeps its new position but has no pixels to repaint; setVisible marks the
    // area when it is shown there.
    if (!Visible)
        return;
    const Rect after = paintedArea();
    // A short move repaints one rectangle; a long one, the two it touches.
    if (before.intersects(after)) {
        m_scene.invalidate(before.united(after));
    } else {
        m_scene.invalidate(before);
        m_scene.invalidate(after);
    }
}

void PictureFrame::setVisible(bool visible)
{
    if (visible == Visible)
        return;
    Visible.m_value = visible;
    // One call serves both showing and hiding, since paintedArea() does not depend on Visible.
    m_scene.invalidate(paintedArea());
}
