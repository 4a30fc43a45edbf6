// The keyboard, once for every front end: a front end names the key that
// was pressed, with its modifiers, and the table here says what it does:
// step the selector or run one of the teaching commands. A key with Ctrl,
// Alt or Meta never moves the selector.
#pragma once

#include "Commands.h"
#include "NavigationKey.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The keys the program knows, by what they mean rather than where they sit:
// Plus is "+" from the main keys or the keypad, with or without Shift.
enum class Key {
    Left, Right, Up, Down, PageUp, PageDown, Home, End,  // the selector's
    Space, Period, KeypadDecimal, Plus, Minus, Equals, Zero, Question, S, F, L, D, V, C, G,
    F1, F10, F11, Escape, Menu,
};

struct KeyPress {
    Key key;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool repeat = false;  // sent again by a key held down
};

using KeyAction = std::variant<NavigationKey, Command>;

// What a key does, if anything. Full screen is F11 and F: a browser keeps
// F11 for itself, so the page offers F.
[[nodiscard]] std::optional<KeyAction> actionFor(const KeyPress& press);

// A letter key on any layout: `printed`, the character (UTF-8) that the
// person's layout gives the key, and `place`, where the key sits, named as
// on a US keyboard ("KeyS", as the page's KeyboardEvent.code names it). A
// Latin letter counts as printed, so that a QWERTZ or AZERTY layout keeps
// its letters; a letter of another script (Cyrillic, Greek, ...) counts by
// its place, where a US layout has the program's letter. Nothing for any
// other key.
[[nodiscard]] std::optional<Key> letterKey(std::string_view printed, std::string_view place);
// The place of a key by its X keycode, as the desktop reports it: "KeyS" for
// 39. Empty for a key where no letter of the program's sits.
[[nodiscard]] std::string_view placeOfKeycode(unsigned keycode);

// The words a language has for the keys that are words ("Mezerník");
// letters, digits and F keys are the same in every language.
struct KeyWords {
    std::string ctrl;    // "Ctrl", "Strg"
    std::string space;
    std::string period;  // "Tečka (.)"
    std::string plus;
    std::string minus;
};

// A command's keys as a person reads them, from the table: "Ctrl+plus",
// "F11, F"; empty where it has none. An alias (Ctrl+=) is left out.
[[nodiscard]] std::string keyLabel(Command command, const KeyWords& words);
// The same keys as aria-keyshortcuts writes them, aliases included; F11,
// which a browser keeps for itself, left out: "Control+Plus Control+=".
[[nodiscard]] std::string ariaKeyShortcuts(Command command);
