// Which areas of a scene a front end draws again, and when. The frames that
// one event's handlers move change dozens of areas: putting each on screen
// as it came would cost more than the drawing, and a call posted for them
// would wake the event loop once more per tick. So the first change of an
// event asks the front end, once, to take the areas as the event ends; they
// then go to it together. What changed before the first paint is never
// handed over: that paint shows the whole scene.
#pragma once

#include "Rect.h"
#include "Scene.h"

#include <functional>
#include <vector>

class SceneRepaint {
public:
    // `askForHandOver` has handOver() called once the event being handled
    // ends, or at once outside any event. It is asked at most once between
    // two hand-overs.
    SceneRepaint(Scene& scene, std::function<void()> askForHandOver);
    ~SceneRepaint();
    SceneRepaint(const SceneRepaint&) = delete;
    SceneRepaint& operator=(const SceneRepaint&) = delete;

    // The areas changed since the last hand-over, in scene pixels, for the
    // front end to draw, in any order it likes; its own until the next
    // hand-over.
    [[nodiscard]] std::vector<Rect>& handOver();

private:
    Scene& m_scene;
    std::function<void()> m_askForHandOver;
    bool m_asked = false;
    std::vector<Rect> m_areas;  // as last handed over
};
