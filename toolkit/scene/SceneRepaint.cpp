// One hand-over of a scene's changed areas per event that changes them.
#include "SceneRepaint.h"

#include <utility>

SceneRepaint::SceneRepaint(Scene& scene, std::function<void()> askForHandOver)
    : m_scene(scene)
    , m_askForHandOver(std::move(askForHandOver))
{
    (void)m_scene.takeDirtyAreas();
    m_scene.onInvalidate = [this](const Rect&) {
        if (std::exchange(m_asked, true))
            return;
        m_askForHandOver();
    };
}

SceneRepaint::~SceneRepaint()
{
    m_scene.onInvalidate = nullptr;
}

std::vector<Rect>& SceneRepaint::handOver()
{
    m_asked = false;
    m_areas = m_scene.takeDirtyAreas();
    return m_areas;
}
