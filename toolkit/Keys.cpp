// The one table of keys.
#include "Keys.h"

namespace {

struct Row {
    Key key;
    bool ctrl;   // Ctrl must be held (else it must not be)
    bool shift;  // Shift must be held; ignored where the key is a character
    KeyAction action;
};

// Characters ("+", "?", "." ...) come with or without Shift depending on the
// keyboard's layout, so Shift is ignored for them; the named keys mean
// something else with Shift (Shift+F10 opens the menu).
constexpr bool IsCharacter(Key key)
{
    switch (key) {
    case Key::Space: case Key::Period: case Key::Plus: case Key::Minus: case Key::Equals:
    case Key::Zero: case Key::Question: case Key::S: case Key::F: case Key::L: case Key::D:
    case Key::V: case Key::C:
        return true;
    default:
        return false;
    }
}

const Row Rows[] = {
    {Key::Left, false, false, NavigationKey::Left},
    {Key::Right, false, false, NavigationKey::Right},
    {Key::Up, false, false, NavigationKey::Up},
    {Key::Down, false, false, NavigationKey::Down},
    {Key::PageUp, false, false, NavigationKey::PageUp},
    {Key::PageDown, false, false, NavigationKey::PageDown},
    {Key::Home, false, false, NavigationKey::Home},
    {Key::End, false, false, NavigationKey::End},
    {Key::Space, false, false, Command::Pause},
    {Key::Period, false, false, Command::Step},
    {Key::S, false, false, Command::Slow},
    {Key::S, true, false, Command::SavePicture},
    {Key::C, true, false, Command::CopyPicture},
    {Key::Plus, true, false, Command::ZoomIn},
    {Key::Equals, true, false, Command::ZoomIn},
    {Key::Minus, true, false, Command::ZoomOut},
    {Key::Zero, true, false, Command::ZoomReset},
    {Key::F1, false, false, Command::Help},
    {Key::Question, false, false, Command::Help},
    {Key::F11, false, false, Command::FullScreen},
    {Key::F, false, false, Command::FullScreen},
    {Key::Menu, false, false, Command::Menu},
    {Key::F10, false, true, Command::Menu},
    {Key::Escape, false, false, Command::LeaveFullScreen},
    {Key::L, false, false, Command::Labels},
    {Key::D, false, false, Command::Caption},
    {Key::V, false, false, Command::Voice},
};

} // namespace

std::optional<KeyAction> actionFor(const KeyPress& press)
{
    if (press.alt || press.meta)
        return std::nullopt;
    for (const Row& row : Rows) {
        if (row.key != press.key || row.ctrl != press.ctrl)
            continue;
        // Shift with an arrow still steps, as it always has; only a named key
        // that needs Shift asks for it.
        if (row.shift && !press.shift)
            continue;
        if (!row.shift && press.shift && !IsCharacter(press.key)
            && !std::holds_alternative<NavigationKey>(row.action))
            continue;
        return row.action;
    }
    return std::nullopt;
}
