// The size the form shows at: in a window the person's whole zoom, else the
// largest that fits the room a front end has (whole device pixels where
// they can be seen, any size on a fine screen, never below one); full
// screen fits the screen alike; the next zoom up and down from there; and
// a person's zoom kept for the next start, but not one a start asks for.
#include "Form.h"
#include "MemoryStore.h"
#include "Panel.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A form of the program's size, 873 x 489.
class SizedForm : public Form {
public:
    explicit SizedForm(MemoryStore kept = {}, const StartOptions& asked = {})
        : Form("Skrzevid", {0, 0, 887, 523}, White)
        , store(std::move(kept))
    {
        make<Panel>(nullptr, Rect{0, 0, 873, 489}, White, Bevel::None);
        lesson().start(asked, &store);
    }
    MemoryStore store;
};

} // namespace

TEST(Zoom, AFittedFormTakesTheLargestSizeItsRoomHolds)
{
    const struct {
        const char* what;
        double width, height, ratio;  // the room, in CSS pixels
        double scale;                 // device pixels per form pixel
    } rooms[] = {
        {"a laptop's window, where the form fits once", 1280, 680, 1, 1},
        {"a projector's window holds it twice, not 2.2 times", 1920, 1040, 1, 2},
        {"at a ratio of 1.5, whole device pixels", 1280, 680, 1.5, 2},
        {"a phone in portrait: its width", 390, 800, 3, 390 * 3 / 873.0},
        {"a phone turned: its height", 844, 350, 3, 350 * 3 / 489.0},
        {"a tablet", 1024, 728, 2, 1024 * 2 / 873.0},
        {"a laptop at ratio 2", 1440, 860, 2, 1440 * 2 / 873.0},
        {"a small phone: never below one device pixel", 360, 700, 2, 1},
        {"a window narrower than the form", 500, 300, 1, 1},
    };
    for (const auto& room : rooms) {
        SizedForm form;
        EXPECT_EQ(form.lesson().scale(), 1) << room.what << ": the design until a room is known";
        form.lesson().setRoom(room.width, room.height, room.ratio);
        EXPECT_DOUBLE_EQ(form.lesson().scale(), room.scale) << room.what;
        EXPECT_GE(form.lesson().zoom(), 1) << room.what;
        EXPECT_EQ(form.lesson().view().zoom, 0) << room.what << ": a link opens fitted too";
    }
}

TEST(Zoom, TheKeysStepThroughWholeZoomsFromWhereverTheFormStandsAndCtrl0FitsAgain)
{
    SizedForm form;
    Lesson& lesson = form.lesson();
    lesson.setRoom(1024, 728, 2);  // fitted at 2.35
    const struct {
        Command command;
        double scale;
        bool done = true;
    } steps[] = {
        {Command::ZoomIn, 3},  {Command::ZoomIn, 4},          {Command::ZoomIn, 4, false},
        {Command::ZoomReset, 1024 * 2 / 873.0}, {Command::ZoomOut, 2}, {Command::ZoomOut, 1},
        {Command::ZoomOut, 1, false}, {Command::ZoomReset, 1024 * 2 / 873.0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(lesson.perform(step.command), step.done) << static_cast<int>(step.command);
        EXPECT_DOUBLE_EQ(lesson.scale(), step.scale) << static_cast<int>(step.command);
    }
    // A chosen zoom stays whatever the room.
    lesson.perform(Command::ZoomIn);
    lesson.setRoom(390, 800, 3);
    EXPECT_EQ(lesson.scale(), 3);
}

TEST(Zoom, FullScreenFitsTheScreenAsAWindowFitsItsRoom)
{
    SizedForm form;
    Lesson& lesson = form.lesson();
    lesson.setRoom(390, 800, 3);
    lesson.setScreenSize(1170, 2532);
    lesson.perform(Command::ZoomIn);
    lesson.perform(Command::FullScreen);
    EXPECT_DOUBLE_EQ(lesson.scale(), 1170 / 873.0);
    EXPECT_FALSE(lesson.isEnabled(Command::ZoomIn));
    lesson.perform(Command::FullScreen);
    EXPECT_EQ(lesson.scale(), 2) << "back to the window's zoom";

    SizedForm desk;  // a desktop: no room, a ratio of 1
    desk.lesson().setScreenSize(1920, 1080);
    desk.lesson().perform(Command::FullScreen);
    EXPECT_EQ(desk.lesson().scale(), 2);
}

TEST(Zoom, APersonsZoomIsKeptButNotOneAStartAsksFor)
{
    SizedForm fresh;
    EXPECT_TRUE(fresh.store.written.empty());
    fresh.lesson().perform(Command::ZoomIn);
    fresh.lesson().perform(Command::ZoomIn);
    EXPECT_EQ(fresh.store.kept.at("zoom"), "3");

    SizedForm next(MemoryStore(fresh.store.kept));
    EXPECT_EQ(next.lesson().scale(), 3);
    next.lesson().perform(Command::ZoomReset);
    EXPECT_EQ(next.store.kept.at("zoom"), "") << "the default keeps nothing";
    EXPECT_EQ(next.lesson().scale(), 1);

    StartOptions asked;
    asked.zoom = 2;
    SizedForm once(MemoryStore(fresh.store.kept), asked);
    EXPECT_EQ(once.lesson().scale(), 2);
    EXPECT_TRUE(once.store.written.empty()) << "--zoom is for one start";

    for (const char* stored : {"0", "9", "x", "22"}) {
        SizedForm odd(MemoryStore(std::map<std::string, std::string>{{"zoom", stored}}));
        EXPECT_EQ(odd.lesson().scale(), 1) << stored;
    }
}
