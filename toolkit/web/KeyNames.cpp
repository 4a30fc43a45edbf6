// The one table of the page's key names.
#include "web/KeyNames.h"

namespace {

struct Name {
    std::string_view name;
    Key key;
};

// Keys by where they sit. The keypad: Ctrl with these zooms the browser, so
// the program takes them as it takes the main keys' "+", "-" and "0". The
// main 0 too, which a Czech layout gives as "é" unless Shift is held, where
// the browser's Ctrl+0 still resets its zoom.
constexpr Name KeypadCodes[] = {
    {"NumpadAdd", Key::Plus},
    {"NumpadSubtract", Key::Minus},
    {"Numpad0", Key::Zero},
    {"Digit0", Key::Zero},
    {"NumpadDecimal", Key::KeypadDecimal},  // "," or "." as the layout has it
};

constexpr Name KeyNames[] = {
    {"ArrowLeft", Key::Left},     {"ArrowRight", Key::Right},   {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},     {"PageUp", Key::PageUp},      {"PageDown", Key::PageDown},
    {"Home", Key::Home},          {"End", Key::End},            {" ", Key::Space},
    {".", Key::Period},           {"+", Key::Plus},             {"-", Key::Minus},
    {"=", Key::Equals},           {"0", Key::Zero},             {"?", Key::Question},
    {"F1", Key::F1},              {"F10", Key::F10},
    {"Escape", Key::Escape},      {"ContextMenu", Key::Menu},
};

template <std::size_t N>
std::optional<Key> find(const Name (&names)[N], std::string_view name)
{
    for (const Name& entry : names) {
        if (entry.name == name)
            return entry.key;
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyPress> keyPressOf(const DomKey& key)
{
    std::optional<Key> known = find(KeypadCodes, key.code);
    if (!known)
        known = find(KeyNames, key.key);
    if (!known)
        known = letterKey(key.key, key.code);  // on any layout (Keys.h)
    if (!known)
        return std::nullopt;
    return KeyPress{*known, key.shift, key.ctrl, key.alt, key.meta, key.repeat};
}
