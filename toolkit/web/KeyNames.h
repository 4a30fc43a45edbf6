// The page's names of keys as the core's keys: KeyboardEvent's `key`, the
// meaning under the person's layout, its `code` on the keypad, whose keys
// mean the same with NumLock on or off, and the letters by both, as the
// core's key table decides. F11 is left out: a browser keeps it for its
// own full screen.
#pragma once

#include "Keys.h"

#include <optional>
#include <string_view>

struct DomKey {
    std::string_view key;   // KeyboardEvent.key: "ArrowLeft", " ", "+"
    std::string_view code;  // KeyboardEvent.code: "NumpadAdd"
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool repeat = false;
};

// The key as the core names it, or nothing for a key the program does not know.
[[nodiscard]] std::optional<KeyPress> keyPressOf(const DomKey& key);
