// A scene's changed areas reach a front end once per event that changes
// them, all together; what changed before the first paint, and anything
// after the front end is gone, never does. The front end here
// is the core's own AfterEvent, as both real ones use it.
#include "AfterEvent.h"
#include "SceneRepaint.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What a front end does: asks for the hand-over as the event ends, and
// draws what it is handed.
struct Screen {
    Screen(Scene& scene, AfterEvent& events)
        : repaint(scene, [this, &events] {
            ++asked;
            events.run([this] { drawn.push_back(repaint.handOver()); });
        })
    {
    }
    int asked = 0;
    std::vector<std::vector<Rect>> drawn;  // one list per hand-over
    SceneRepaint repaint;
};

} // namespace

TEST(SceneRepaint, OneEventsChangesGoTogetherAsTheEventEnds)
{
    Scene scene(100, 100);
    AfterEvent events;
    Screen screen(scene, events);

    events.enter();
    // Far enough apart that the scene keeps each on its own.
    for (const Rect area : {Rect{60, 50, 2, 2}, Rect{10, 80, 2, 2}, Rect{80, 10, 2, 2}})
        scene.invalidate(area);
    const std::vector<Rect> changed = scene.dirtyAreas();
    EXPECT_TRUE(screen.drawn.empty()) << "nothing is drawn while the event lasts";
    events.leave();

    EXPECT_EQ(screen.asked, 1);
    EXPECT_EQ(changed.size(), 3U);
    EXPECT_EQ(screen.drawn, (std::vector<std::vector<Rect>>{changed}));
    EXPECT_TRUE(scene.dirtyAreas().empty());
}

TEST(SceneRepaint, EachEventThatChangesTheSceneAsksOnceAndOneThatDoesNotNever)
{
    Scene scene(100, 100);
    AfterEvent events;
    Screen screen(scene, events);
    struct Event {
        std::vector<Rect> changes;
        int askedAfter;
    };
    const std::vector<Event> cases = {
        {{{0, 0, 5, 5}, {1, 1, 2, 2}}, 1},  // the second lies inside the first
        {{}, 1},                            // a tick that moves nothing
        {{{50, 50, 5, 5}}, 2},
        {{{200, 200, 5, 5}}, 2},            // outside the scene: nothing changed
    };
    for (const Event& event : cases) {
        events.enter();
        for (const Rect& area : event.changes)
            scene.invalidate(area);
        events.leave();
        EXPECT_EQ(screen.asked, event.askedAfter);
    }
    EXPECT_EQ(screen.drawn, (std::vector<std::vector<Rect>>{{{0, 0, 5, 5}}, {{50, 50, 5, 5}}}));

    // Outside any event a change is drawn at once, and the next asks again.
    scene.invalidate({10, 10, 1, 1});
    scene.invalidate({90, 90, 1, 1});
    EXPECT_EQ(screen.asked, 4);
    EXPECT_EQ(screen.drawn.back(), (std::vector<Rect>{{90, 90, 1, 1}}));
}

TEST(SceneRepaint, WhatChangedBeforeTheFirstPaintOrAfterTheFrontEndIsGoneIsNeverHandedOver)
{
    Scene scene(100, 100);
    AfterEvent events;
    scene.invalidate({20, 20, 5, 5});  // the first paint shows it
    auto screen = std::make_unique<Screen>(scene, events);
    events.enter();
    scene.invalidate({70, 70, 5, 5});
    events.leave();
    EXPECT_EQ(screen->drawn, (std::vector<std::vector<Rect>>{{{70, 70, 5, 5}}}));

    screen.reset();
    EXPECT_FALSE(scene.onInvalidate) << "the scene tells no one that is gone";
    scene.invalidate({5, 5, 1, 1});
}
