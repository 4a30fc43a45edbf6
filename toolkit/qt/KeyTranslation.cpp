// Qt's key codes, by the core's key each stands for.
#include "qt/KeyTranslation.h"

namespace {

std::optional<Key> coreKey(int key, bool keypad)
{
    switch (key) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Space: return Key::Space;
    // The keypad's decimal key gives a comma where that is the decimal sign
    // (Czech), a full stop elsewhere.
    case Qt::Key_Period: return keypad ? Key::KeypadDecimal : Key::Period;
    case Qt::Key_Comma: return keypad ? std::optional(Key::KeypadDecimal) : std::nullopt;
    case Qt::Key_Plus: return Key::Plus;
    case Qt::Key_Minus: return Key::Minus;
    case Qt::Key_Equal: return Key::Equals;
    case Qt::Key_0: return Key::Zero;
    case Qt::Key_Question: return Key::Question;
    case Qt::Key_S: return Key::S;
    case Qt::Key_F: return Key::F;
    case Qt::Key_L: return Key::L;
    case Qt::Key_D: return Key::D;
    case Qt::Key_V: return Key::V;
    case Qt::Key_C: return Key::C;
    case Qt::Key_G: return Key::G;
    case Qt::Key_F1: return Key::F1;
    case Qt::Key_F10: return Key::F10;
    case Qt::Key_F11: return Key::F11;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Menu: return Key::Menu;
    default: return std::nullopt;
    }
}

KeyPress pressOf(Key key, Qt::KeyboardModifiers modifiers, bool repeat)
{
    return {key, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::MetaModifier), repeat};
}

} // namespace

std::optional<KeyPress> keyPressOf(int key, Qt::KeyboardModifiers modifiers, bool repeat)
{
    const auto known = coreKey(key, modifiers.testFlag(Qt::KeypadModifier));
    if (!known)
        return std::nullopt;
    return pressOf(*known, modifiers, repeat);
}

// Keys by where they sit as well. The main 0: a Czech layout gives "é"
// there unless Shift is held, and Ctrl+0 must still reset the zoom. The
// letters: a Cyrillic or Greek layout gives its own letter, which Qt names
// by the letter's code point, and the core's key table takes it by its
// place. X11 and Wayland both name the key by its xkb keycode; elsewhere the
// scan code means another key.
std::optional<KeyPress> keyPressOf(const QKeyEvent& event)
{
    if (auto press = keyPressOf(event.key(), event.modifiers(), event.isAutoRepeat()))
        return press;
#ifdef Q_OS_LINUX
    constexpr quint32 XkbKeycodeOfDigit0 = 19;  // evdev's KEY_0, plus 8
    if (event.nativeScanCode() == XkbKeycodeOfDigit0)
        return keyPressOf(Qt::Key_0, event.modifiers(), event.isAutoRepeat());
    const int key = event.key();
    if (key > 0 && key < 0x110000 && !QChar::requiresSurrogates(char32_t(key))) {
        const QString printed(QChar(static_cast<char16_t>(key)));
        if (const auto letter = letterKey(printed.toStdString(), placeOfKeycode(event.nativeScanCode())))
            return pressOf(*letter, event.modifiers(), event.isAutoRepeat());
    }
#endif
    return std::nullopt;
}
