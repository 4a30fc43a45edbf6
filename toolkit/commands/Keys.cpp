// The one table of keys.
#include "Keys.h"

#include <optional>

namespace {

// Which of a command's keys its label and aria-keyshortcuts name.
enum class Named {
    Both,
    AriaOnly,   // an alias: Ctrl+= zooms in as Ctrl+plus does
    LabelOnly,  // a key the browser keeps, which the page cannot offer
    Neither,    // the keypad's copy of a key
};

struct Row {
    Key key;
    bool ctrl;   // Ctrl must be held (else it must not be)
    bool shift;  // Shift must be held; ignored where the key is a character
    KeyAction action;
    Named named = Named::Both;
};

// Characters ("+", "?", "." ...) come with or without Shift depending on the
// keyboard's layout, so Shift is ignored for them; the named keys mean
// something else with Shift (Shift+F10 opens the menu).
constexpr bool IsCharacter(Key key)
{
    switch (key) {
    case Key::Space: case Key::Period: case Key::KeypadDecimal: case Key::Plus: case Key::Minus: case Key::Equals:
    case Key::Zero: case Key::Question: case Key::S: case Key::F: case Key::L: case Key::D:
    case Key::V: case Key::C: case Key::G:
        return true;
    default:
        return false;
    }
}

// A key as aria-keyshortcuts names it; also a key's label where it is no word.
std::string ariaNameOf(Key key)
{
    switch (key) {
    case Key::Space: return "Space";
    case Key::Period: return ".";
    case Key::Plus: return "Plus";
    case Key::Minus: return "-";
    case Key::Equals: return "=";
    case Key::Zero: return "0";
    case Key::Question: return "?";
    case Key::S: return "S";
    case Key::F: return "F";
    case Key::L: return "L";
    case Key::D: return "D";
    case Key::V: return "V";
    case Key::C: return "C";
    case Key::G: return "G";
    case Key::F1: return "F1";
    case Key::F10: return "F10";
    case Key::F11: return "F11";
    case Key::Escape: return "Escape";
    default: return "";  // not named: the selector's keys, the menu key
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
    // The keypad's decimal key, whichever sign it gives (a comma in Czech).
    {Key::KeypadDecimal, false, false, Command::Step, Named::Neither},
    {Key::S, false, false, Command::Slow},
    {Key::S, true, false, Command::SavePicture},
    {Key::C, true, false, Command::CopyPicture},
    {Key::Plus, true, false, Command::ZoomIn},
    {Key::Equals, true, false, Command::ZoomIn, Named::AriaOnly},
    {Key::Minus, true, false, Command::ZoomOut},
    {Key::Zero, true, false, Command::ZoomReset},
    {Key::F1, false, false, Command::Help},
    {Key::Question, false, false, Command::Help},
    {Key::F11, false, false, Command::FullScreen, Named::LabelOnly},
    {Key::F, false, false, Command::FullScreen},
    {Key::Menu, false, false, Command::Menu},
    {Key::F10, false, true, Command::Menu},
    {Key::Escape, false, false, Command::Leave},
    {Key::L, false, false, Command::Labels},
    {Key::D, false, false, Command::Caption},
    {Key::V, false, false, Command::Voice},
    {Key::G, false, false, Command::Tour},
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

namespace {

// A key as a person reads it, in the language of `words`.
std::string labelOf(Key key, const KeyWords& words)
{
    switch (key) {
    case Key::Space: return words.space;
    case Key::Period: return words.period;
    case Key::Plus: return words.plus;
    case Key::Minus: return words.minus;
    default: break;
    }
    return ariaNameOf(key);
}

} // namespace

std::string keyLabel(Command command, const KeyWords& words)
{
    std::string label;
    for (const Row& row : Rows) {
        if (row.action != KeyAction{command} || (row.named != Named::Both && row.named != Named::LabelOnly))
            continue;
        label += (label.empty() ? "" : ", ") + (row.ctrl ? words.ctrl + "+" : "")
            + (row.shift ? "Shift+" : "") + labelOf(row.key, words);
    }
    return label;
}

std::string ariaKeyShortcuts(Command command)
{
    std::string keys;
    for (const Row& row : Rows) {
        if (row.action != KeyAction{command} || (row.named != Named::Both && row.named != Named::AriaOnly))
            continue;
        keys += (keys.empty() ? "" : " ") + std::string(row.ctrl ? "Control+" : "")
            + (row.shift ? "Shift+" : "") + ariaNameOf(row.key);
    }
    return keys;
}

namespace {

// The program's letters by where they sit: a US layout's letter, the
// page's name of the place, and the X keycode (evdev's code plus 8).
struct LetterPlace {
    Key key;
    char letter;
    std::string_view place;
    unsigned keycode;
};

constexpr LetterPlace LetterPlaces[] = {
    {Key::S, 's', "KeyS", 39}, {Key::F, 'f', "KeyF", 41}, {Key::L, 'l', "KeyL", 46},
    {Key::D, 'd', "KeyD", 40}, {Key::V, 'v', "KeyV", 55}, {Key::C, 'c', "KeyC", 54},
    {Key::G, 'g', "KeyG", 42},
};

// The first character of UTF-8 text, or nothing where it is not one
// character alone.
std::optional<char32_t> onlyCharacter(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto byte = static_cast<unsigned char>(text[0]);
    const std::size_t length = byte < 0x80 ? 1 : byte >> 5 == 0x6 ? 2 : byte >> 4 == 0xe ? 3 : byte >> 3 == 0x1e ? 4 : 0;
    if (length == 0 || text.size() != length)
        return std::nullopt;
    char32_t c = length == 1 ? byte : byte & (0x3f >> (length - 1));
    for (std::size_t i = 1; i < length; ++i)
        c = c << 6 | (static_cast<unsigned char>(text[i]) & 0x3f);
    return c;
}

} // namespace

// Scripts other than Latin begin at Greek; below it are Latin's letters,
// accented ones included, and signs.
std::optional<Key> letterKey(std::string_view printed, std::string_view place)
{
    constexpr char32_t FirstOtherScript = 0x370;
    const auto c = onlyCharacter(printed);
    if (!c)
        return std::nullopt;
    for (const LetterPlace& letter : LetterPlaces) {
        const bool asPrinted = *c < 0x80 && (*c | 0x20) == static_cast<char32_t>(letter.letter);
        if (asPrinted || (*c >= FirstOtherScript && place == letter.place))
            return letter.key;
    }
    return std::nullopt;
}

std::string_view placeOfKeycode(unsigned keycode)
{
    for (const LetterPlace& letter : LetterPlaces) {
        if (letter.keycode == keycode)
            return letter.place;
    }
    return {};
}
