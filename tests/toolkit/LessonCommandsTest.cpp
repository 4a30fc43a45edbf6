// What the form and its lesson do with keys and commands: the selector, the clock and
// the title, zoom and full screen, the help and the menu.
#include "Form.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A form of the program's size: a scene, a selector that has the focus, and
// a timer that runs.
class SmallForm : public Form {
public:
    SmallForm()
        : Form("Skrzevid", {0, 0, 887, 523}, White)
    {
        Scene = make<Panel>(nullptr, Rect{0, 0, 873, 489}, White, Bevel::None, true);
        Bar = make<ScrollBar>(nullptr, Rect{32, 440, 121, 17}, -1, 3, 0);
        Ticker = make<Timer>(100, true);
        ActiveControl = Bar;
        lesson().Described = Scene;
        Scene->AccessibleDescription = "at rest";
        CommandTexts& texts = lesson().Texts;
        texts.pausedTitle = "pozastaveno";
        texts.slowTitle = "zpomaleno";
        texts.commands = {{Command::Pause, "Pozastavit", "Pokračovat", "Mezerník", "Space", "pause"},
                          {Command::Help, "Nápověda", "", "F1", "F1", "help"}};
        texts.selectorKeys = {{"Home, End", "the ends"}};
        texts.menuKeys = {"Shift+F10", "the menu"};
        lesson().Changed = [this] { ++changes; };
    }

    Panel* Scene;
    ScrollBar* Bar;
    Timer* Ticker;
    int changes = 0;
};

} // namespace

TEST(FormCommands, KeysDriveTheSelectorOrTheCommands)
{
    SmallForm form;
    EXPECT_TRUE(form.keyPress({Key::Right}));
    EXPECT_EQ(form.Bar->Position, 1);
    EXPECT_TRUE(form.keyPress({Key::End}));
    EXPECT_TRUE(form.keyPress({Key::Right}));  // at the end: still the selector's key
    EXPECT_EQ(form.Bar->Position, 3);
    EXPECT_FALSE(form.keyPress({Key::Left, false, true}));  // Ctrl+Left: not the selector's
    EXPECT_EQ(form.Bar->Position, 3);

    EXPECT_TRUE(form.keyPress({Key::Space}));
    EXPECT_TRUE(form.clock().paused());
    EXPECT_EQ(form.lesson().title(), "Skrzevid – pozastaveno");
    EXPECT_EQ(form.lesson().label(form.lesson().Texts.commands[0]), "Pokračovat");
    EXPECT_TRUE(form.keyPress({Key::S}));
    EXPECT_EQ(form.lesson().title(), "Skrzevid – pozastaveno");  // paused says more than slowed
    EXPECT_TRUE(form.keyPress({Key::Space}));
    EXPECT_EQ(form.lesson().title(), "Skrzevid – zpomaleno");
    EXPECT_EQ(form.lesson().label(form.lesson().Texts.commands[0]), "Pozastavit");
    EXPECT_TRUE(form.keyPress({Key::S}));
    EXPECT_EQ(form.lesson().title(), "Skrzevid");
    EXPECT_EQ(form.changes, 4);
}

// A held key: the toggles happen once, stepping and zooming go on.
TEST(FormCommands, AHeldKeyTogglesOnceButStepsAndZoomsOn)
{
    SmallForm form;
    KeyPress held{Key::Space};
    held.repeat = true;
    EXPECT_TRUE(form.keyPress({Key::Space}));
    EXPECT_TRUE(form.keyPress(held));  // still the program's, and nothing more
    EXPECT_TRUE(form.clock().paused());
    KeyPress zoom{Key::Plus, false, true};
    form.keyPress(zoom);
    zoom.repeat = true;
    form.keyPress(zoom);
    EXPECT_EQ(form.lesson().zoom(), 3);
    EXPECT_FALSE(Lesson::isCheckable(form.lesson().Texts.commands[1]));  // help: not a toggle
    EXPECT_FALSE(Lesson::isCheckable(form.lesson().Texts.commands[0]));  // pause says it by its label
    EXPECT_TRUE(Lesson::isCheckable({Command::Slow, "Zpomalit", "", "S", "S", "slow"}));
}

TEST(FormCommands, StepPausesARunningClockThenStepsIt)
{
    SmallForm form;
    int ticks = 0;
    form.Ticker->OnTimer = [&](Component*) { ++ticks; };
    EXPECT_TRUE(form.lesson().perform(Command::Step));
    EXPECT_TRUE(form.clock().paused());
    EXPECT_EQ(ticks, 0);
    form.lesson().perform(Command::Step);
    form.lesson().perform(Command::Step);
    EXPECT_EQ(ticks, 2);
}

TEST(FormCommands, ZoomStaysWholeAndWithinItsRange)
{
    SmallForm form;
    const struct {
        Command command;
        int zoom;
        bool changed;
    } steps[] = {
        {Command::ZoomOut, 1, false}, {Command::ZoomIn, 2, true}, {Command::ZoomIn, 3, true},
        {Command::ZoomIn, 4, true},   {Command::ZoomIn, 4, false}, {Command::ZoomOut, 3, true},
        {Command::ZoomReset, 1, true},
    };
    for (const auto& step : steps) {
        const int before = form.changes;
        form.lesson().perform(step.command);
        EXPECT_EQ(form.lesson().zoom(), step.zoom);
        EXPECT_EQ(form.changes > before, step.changed);
    }
    // A zoom key at the end of the range is still taken, so that a browser
    // does not zoom the page instead.
    EXPECT_TRUE(form.keyPress({Key::Minus, false, true}));
}

TEST(FormCommands, FullScreenTakesTheLargestWholeZoomThatFitsAndGivesTheWindowItsOwnBack)
{
    const struct {
        int width, height, zoom;
    } screens[] = {
        {1920, 1080, 2}, {1280, 1024, 1}, {3840, 2160, 4}, {2560, 1440, 2}, {800, 600, 1}, {5120, 2880, 5},
    };
    for (const auto& screen : screens) {
        SmallForm form;
        form.lesson().perform(Command::ZoomIn);
        form.lesson().setScreenSize(screen.width, screen.height);
        EXPECT_TRUE(form.keyPress({Key::F11}));
        EXPECT_TRUE(form.lesson().fullScreen());
        EXPECT_EQ(form.lesson().zoom(), screen.zoom) << screen.width << " x " << screen.height;
        EXPECT_FALSE(form.lesson().isEnabled(Command::ZoomIn));  // the screen decides the zoom now
        EXPECT_TRUE(form.keyPress({Key::Escape}));
        EXPECT_FALSE(form.lesson().fullScreen());
        EXPECT_EQ(form.lesson().zoom(), 2);
        EXPECT_FALSE(form.keyPress({Key::Escape}));  // nothing to leave: not the program's
    }
}

TEST(FormCommands, HelpListsEveryKeyAndWhatThePictureShowsNow)
{
    SmallForm form;
    EXPECT_TRUE(form.keyPress({Key::Question, true}));
    EXPECT_TRUE(form.lesson().helpShown());
    form.Scene->AccessibleDescription = "moving";
    HelpContent help = form.lesson().help();
    EXPECT_EQ(help.now, "moving");
    ASSERT_EQ(help.keys.size(), 3u);  // the selector's and the two commands'; no menu here
    EXPECT_EQ(help.keys[0].first, "Home, End");
    EXPECT_EQ(help.keys[2].first, "F1");
    form.lesson().closeHelp();
    EXPECT_FALSE(form.lesson().helpShown());

    // The menu's keys pass on where the front end has no menu, and are
    // listed where it has one.
    EXPECT_FALSE(form.keyPress({Key::Menu}));
    int menus = 0;
    form.lesson().OnMenu = [&] { ++menus; };
    EXPECT_TRUE(form.keyPress({Key::F10, true}));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(form.lesson().help().keys.back().first, "Shift+F10");
}
