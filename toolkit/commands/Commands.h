// The teaching commands: pause, single ticks, slow motion, zoom, full screen,
// help, the program's language, the three aids a person may turn on (the
// names on the picture, the caption, the voice), the guided tour, and the
// picture and the link taken out for a lesson, with the texts that a menu, a
// toolbar, the help and the voice give of them.
// The form carries out a command (Form::perform); a front end only turns
// the rows into its own menu, toolbar or dialog.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Zoom: every form pixel is zoom x zoom device pixels, 1 the design; in a
// window it goes up to MaxZoom.
inline constexpr int MaxZoom = 4;

enum class Command {
    Pause,           // pauses, or resumes
    Step,            // one tick while paused; pauses while running
    Slow,            // slow motion on or off
    ZoomIn,
    ZoomOut,
    ZoomReset,
    FullScreen,      // on or off
    Help,
    Language,        // the next language the program speaks
    Labels,          // names on the picture and a legend, on or off
    Caption,         // the present state's description under the picture, on or off
    Voice,           // the program reads out what changes, on or off
    Tour,            // the guided tour through the states, with questions, on or off
    CopyPicture,     // the form as shown, onto the clipboard
    SavePicture,     // the same, into a PNG file the person names
    CopyLink,        // an address that opens this view, onto the clipboard (the page)
    Menu,            // the front end's menu of these commands, where it has one
    Leave,           // Escape: leaves full screen, else the tour
};

// One command as a menu, a toolbar and the help show it.
struct CommandText {
    Command command;
    std::string label;        // "Pozastavit"; for Language, the next language's own name
    std::string activeLabel;  // the label while the command is on ("Pokračovat"); empty: the same
    std::string keys;         // the keys as a person reads them; empty where none
    std::string ariaKeys;     // the same keys as aria-keyshortcuts writes them
    std::string help;         // what it does, for the help
    // What the voice says once it is done ("pozastaveno"); for a toggle,
    // once it is on, and `saidOff` once it is off. "{zoom}" stands for the
    // zoom. Empty: nothing.
    std::string said = {};
    std::string saidOff = {};
};

// Everything the teaching commands show, in the program's language.
struct CommandTexts {
    std::vector<CommandText> commands;  // in menu and toolbar order
    std::string pausedTitle;            // the window title's word while paused
    std::string slowTitle;              // ... and in slow motion
    // The voice is on, but the system has no voice for the language: the
    // title's word, and a sentence for the help.
    std::string noVoiceTitle;
    std::string noVoiceNotice;
    // A line under the form: a parameter of the page's address that could
    // not be used ("{parameter}" stands for it), and a picture the browser
    // kept from the clipboard.
    std::string badParameterNotice;
    std::string pictureNotCopiedNotice;
    std::string toolbarName;            // for screen readers
    std::string toolbarOpener;          // the one button of a folded toolbar
    std::string helpTitle;
    std::string helpKeysHeading;
    std::string helpNowHeading;         // above what the picture shows now
    std::string helpAboutHeading;       // above what the pictures simplify
    std::string helpAbout;
    std::string closeLabel;
    // The selector's keys for the help: keys, then what they do.
    std::vector<std::pair<std::string, std::string>> selectorKeys;
    // The keys that open the menu, where a front end has one.
    std::pair<std::string, std::string> menuKeys;

    // The row of a command that menus list; null for one they do not.
    [[nodiscard]] const CommandText* of(Command command) const;
};

// `text` with "{name}" filled in with `value`, wherever it stands, as the
// catalogues write their fill-ins ("Zvětšení {zoom}").
[[nodiscard]] std::string fillIn(std::string text, std::string_view name, std::string_view value);
