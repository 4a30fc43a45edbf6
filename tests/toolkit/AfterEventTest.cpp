// Work handed over during an event waits for the outermost event to end,
// and runs in the order it came; outside any event, even from waiting work,
// work runs at once.
#include "AfterEvent.h"

#include <gtest/gtest.h>

#include <string>

TEST(AfterEventTest, WorkWaitsForTheOutermostEvent)
{
    AfterEvent events;
    std::string log;
    events.enter();
    events.run([&] {
        log += "a";
        events.run([&] { log += "b"; });  // asked for by waiting work
    });
    events.enter();  // an event inside the first, such as a paint
    events.run([&] { log += "c"; });
    events.leave();
    EXPECT_EQ(log, "") << "the inner event's end runs nothing";
    events.leave();
    EXPECT_EQ(log, "abc");

    events.run([&] { log += "d"; });
    EXPECT_EQ(log, "abcd") << "outside any event, work runs at once";
}
