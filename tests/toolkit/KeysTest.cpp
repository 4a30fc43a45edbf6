// The one table of keys: what each key does, with which modifiers.
#include "Keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string describe(const std::optional<KeyAction>& action)
{
    if (!action)
        return "nothing";
    if (const auto* key = std::get_if<NavigationKey>(&*action))
        return "selector " + std::to_string(static_cast<int>(*key));
    return "command " + std::to_string(static_cast<int>(std::get<Command>(*action)));
}

struct Case {
    KeyPress press;
    std::optional<KeyAction> action;
};

} // namespace

TEST(Keys, OneTableForEveryFrontEnd)
{
    const Case cases[] = {
        // The selector's keys, also with Shift, never with Ctrl, Alt or Meta.
        {{Key::Right}, NavigationKey::Right},
        {{Key::Left, true}, NavigationKey::Left},
        {{Key::Home}, NavigationKey::Home},
        {{Key::PageDown}, NavigationKey::PageDown},
        {{Key::Right, false, true}, std::nullopt},
        {{Key::Left, false, false, true}, std::nullopt},
        {{Key::End, false, false, false, true}, std::nullopt},
        // Time.
        {{Key::Space}, Command::Pause},
        {{Key::Period}, Command::Step},
        {{Key::KeypadDecimal}, Command::Step},  // a comma on a Czech keypad
        {{Key::S}, Command::Slow},
        {{Key::S, true}, Command::Slow},  // Caps or Shift: the same letter
        {{Key::Space, false, true}, std::nullopt},
        // Zoom needs Ctrl; "+" and "?" come with Shift on many layouts.
        {{Key::Plus, false, true}, Command::ZoomIn},
        {{Key::Plus, true, true}, Command::ZoomIn},
        {{Key::Equals, false, true}, Command::ZoomIn},
        {{Key::Minus, false, true}, Command::ZoomOut},
        {{Key::Zero, false, true}, Command::ZoomReset},
        {{Key::Plus}, std::nullopt},
        {{Key::Zero}, std::nullopt},
        {{Key::Plus, false, true, true}, std::nullopt},
        // Full screen, help and the menu.
        {{Key::F11}, Command::FullScreen},
        {{Key::F}, Command::FullScreen},
        {{Key::Escape}, Command::Leave},
        {{Key::G}, Command::Tour},
        {{Key::F1}, Command::Help},
        {{Key::Question, true}, Command::Help},
        {{Key::Menu}, Command::Menu},
        {{Key::F10, true}, Command::Menu},
        {{Key::F10}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(actionFor(c.press)), describe(c.action))
            << "key " << static_cast<int>(c.press.key) << " shift " << c.press.shift << " ctrl "
            << c.press.ctrl << " alt " << c.press.alt << " meta " << c.press.meta;
    }
}

// The labels and aria-keyshortcuts come from the same rows: a key added to
// the table shows in both, in each language's words.
TEST(Keys, LabelsAndShortcutsAreTheTablesRowsInTheLanguagesWords)
{
    const KeyWords german{"Strg", "Leertaste", "Punkt (.)", "Plus", "Minus"};
    const struct {
        Command command;
        std::string label;
        std::string aria;
    } cases[] = {
        {Command::Pause, "Leertaste", "Space"},
        {Command::Step, "Punkt (.)", "."},  // not the keypad's copy
        {Command::ZoomIn, "Strg+Plus", "Control+Plus Control+="},  // Ctrl+= an alias
        {Command::ZoomOut, "Strg+Minus", "Control+-"},
        {Command::ZoomReset, "Strg+0", "Control+0"},
        {Command::FullScreen, "F11, F", "F"},  // the browser keeps F11
        {Command::Help, "F1, ?", "F1 ?"},
        {Command::SavePicture, "Strg+S", "Control+S"},
        {Command::CopyLink, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyLabel(c.command, german), c.label) << static_cast<int>(c.command);
        EXPECT_EQ(ariaKeyShortcuts(c.command), c.aria) << static_cast<int>(c.command);
    }
}

// A letter on any layout: a Latin one as printed, whatever key it is on; one
// of another script by where a US layout has the program's letter.
TEST(Keys, LettersOfOtherScriptsCountByTheirPlaceAndLatinOnesAsPrinted)
{
    const struct {
        const char* printed;
        const char* place;
        std::optional<Key> key;
    } cases[] = {
        {"s", "KeyS", Key::S},
        {"S", "KeyS", Key::S},
        {"\u0456", "KeyS", Key::S},  // Ukrainian і
        {"\u044b", "KeyS", Key::S},  // Russian ы
        {"\u03c3", "KeyS", Key::S},  // Greek σ
        {"\u0441", "KeyC", Key::C},  // Cyrillic с, as Ctrl+C gives it
        {"\u0432", "KeyD", Key::D},
        {"\u0434", "KeyL", Key::L},
        {"\u043c", "KeyV", Key::V},
        {"\u0430", "KeyF", Key::F},
        {"\u043f", "KeyG", Key::G},  // the tour's key
        {"\u0430", "KeyA", std::nullopt},  // another script, but no letter of the program's there
        {"q", "KeyA", std::nullopt},       // AZERTY: q as printed
        {"d", "KeyE", Key::D},             // a letter as printed, wherever it sits
        {"z", "KeyY", std::nullopt},       // QWERTZ
        {"\u00f6", "KeyS", std::nullopt},  // a Latin letter with a mark is no other script
        {"ss", "KeyS", std::nullopt},
        {"", "KeyS", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(letterKey(c.printed, c.place), c.key) << c.printed << " at " << c.place;
    EXPECT_EQ(placeOfKeycode(39), "KeyS");
    EXPECT_EQ(placeOfKeycode(54), "KeyC");
    EXPECT_EQ(placeOfKeycode(19), "");
}
