// Qt's keys in the core's words: the one place where a Qt key and its
// modifiers become a KeyPress, for the form's table of keys to decide what
// it does. Keypad keys count as the keys they stand for, and the main 0 key
// counts as 0 whatever the layout gives there.
#pragma once

#include "Keys.h"

#include <QKeyEvent>
#include <optional>

// Nothing where the key is none the core knows (Tab, a letter it has no use
// for). `repeat`: sent again by a key held down.
[[nodiscard]] std::optional<KeyPress> keyPressOf(int key, Qt::KeyboardModifiers modifiers,
                                                 bool repeat = false);
[[nodiscard]] std::optional<KeyPress> keyPressOf(const QKeyEvent& event);
