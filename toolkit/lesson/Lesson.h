// What a person may ask of the whole window, beyond what its controls do:
// the teaching commands (pause, single ticks, slow motion, zoom, full
// screen, help), the program's language, the aids that explain the picture
// (names on it, a caption, a voice), the guided tour, the start a lesson
// opens at, and the line under the form. The lesson decides all of that
// from its one table of commands; a front end shows the outcome, and hears
// of every change through Changed.
#pragma once

#include "Aids.h"
#include "ChoiceStore.h"
#include "Clock.h"
#include "Commands.h"
#include "Control.h"
#include "FontSpec.h"
#include "LanguageChoice.h"
#include "Notices.h"
#include "StartOptions.h"
#include "Tour.h"
#include "Voice.h"
#include "Zoom.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ScrollBar;

// The help as a dialog shows it.
struct HelpContent {
    std::string title;
    std::string keysHeading;
    std::vector<std::pair<std::string, std::string>> keys;  // keys, then what they do
    std::string notice;  // what a person must know first, as the voice that is missing; often empty
    std::string nowHeading;
    std::string now;  // what the picture shows now
    std::string aboutHeading;
    std::string about;  // what the pictures simplify
    std::string close;
};

struct CommandRule;

class Lesson {
public:
    // `caption`: the window's own title; `controls`: the size the form's
    // shown controls need now, under which the tour's panel goes.
    Lesson(Clock& clock, std::string caption, std::function<Rect()> controls);
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    // Told after every change that a front end shows.
    std::function<void()> Changed;

    // --- Set by the program ---
    CommandTexts Texts;                  // the words of the commands, in the language spoken
    const Control* Described = nullptr;  // whose description the help gives as "now"
    ScrollBar* ValueSelector = nullptr;  // what a start may set (--voltage) and a link records
    // The name a saved picture gets unless the person gives another:
    // "skrzevid-0,2V.png".
    std::string PictureFile;
    // Puts every word the program shows or says into a language, by its
    // index in Languages.all.
    std::function<void(std::size_t)> OnLanguage;
    // Shows the names and the caption as the lesson now says.
    std::function<void()> OnAids;

    // --- Set by a front end, for the commands it can carry out; what it
    // cannot, its menu, toolbar and help leave out ---
    std::function<void()> OnMenu;         // opens its menu of the commands
    std::function<void()> OnCopyPicture;  // the form as shown, at its zoom, onto the clipboard
    std::function<void()> OnSavePicture;  // ... into a file
    std::function<void()> OnCopyLink;     // the view's address onto the clipboard

    // --- Commands ---
    // Carries out a command; false where it does nothing now.
    bool perform(Command command);
    // A command's key; `repeat` where a held key sends it again. True where
    // the key is the program's, so that a front end keeps it from anything else.
    bool commandKey(Command command, bool repeat);
    // Every command's rules, one row each, in menu and toolbar order; the
    // commands no menu lists last.
    [[nodiscard]] static const std::vector<CommandRule>& commandRules();
    [[nodiscard]] static const CommandRule& rule(Command command);
    [[nodiscard]] bool isOn(Command command) const;  // paused, slowed, full screen, an aid
    // Whether the command stays on until given again (isOn says whether it
    // is), so that a menu or a toolbar shows it as a toggle.
    [[nodiscard]] static bool isToggle(Command command);
    // A toggle whose label stays the same shows as checked or pressed; one
    // whose label changes ("Pozastavit", "Pokračovat") says it in words, and
    // saying it twice would confuse a screen reader.
    [[nodiscard]] static bool isCheckable(const CommandText& text)
    {
        return isToggle(text.command) && text.activeLabel.empty();
    }
    [[nodiscard]] bool isOffered(Command command) const;
    [[nodiscard]] bool isEnabled(Command command) const;  // offered, and zoom within its range
    [[nodiscard]] const std::string& label(const CommandText& text) const;

    // "Skrzevid", or with the clock's state: "Skrzevid – pozastaveno".
    [[nodiscard]] std::string title() const;

    // --- The guided tour (Tour.h, LessonTour.cpp) ---
    // Its stops and words are the program's, set in its language. While it
    // is shown, the names and the caption are on, and its panel lies under
    // the controls, as wide as they are, TourPanelHeight form pixels high.
    // The command Tour begins and ends it, Leave (Escape) ends it too.
    [[nodiscard]] Tour& tour() { return m_tour; }
    [[nodiscard]] const Tour& tour() const { return m_tour; }
    FontSpec TourFont;  // its panel's lettering, the program's
    [[nodiscard]] Rect tourBounds() const;  // empty while the tour is not shown
    [[nodiscard]] TourPanelContent tourPanel() const { return m_tour.panel(); }
    // From the tour's panel: an answer chosen, Next.
    void chooseTourAnswer(std::size_t answer);
    void nextTourStop();
    // The controls' size and, under them, the tour's panel while it is shown.
    [[nodiscard]] Rect contentBounds() const;

    // --- Zoom and full screen (Zoom.h) ---
    // What shows, in device pixels per form pixel: a whole number but where
    // a front end fits the form to its room on a fine screen.
    [[nodiscard]] double scale() const { return m_zoom.scale(); }
    // The whole zoom of what shows: a picture's, the voice's.
    [[nodiscard]] int zoom() const { return m_zoom.value(); }
    // The zoom in a window, also while full screen shows another.
    [[nodiscard]] int windowZoom() const { return m_zoom.inWindow(); }
    [[nodiscard]] bool fullScreen() const { return m_zoom.fullScreen(); }
    void setScreenSize(int width, int height);
    // Set by a front end that fits the form to the room it has in a window
    // (CSS pixels; device pixels per CSS pixel), until a person chooses a zoom.
    void setRoom(double width, double height, double ratio);
    // The size such a room would give the form, for a front end weighing
    // what else to show in it.
    [[nodiscard]] double fittingRoom(double width, double height, double ratio) const
    {
        return m_zoom.fittingRoom(width, height, ratio);
    }
    // Full screen on or off, also where the screen itself left it (a
    // browser's own Escape).
    void setFullScreen(bool on);

    // --- The language ---
    LanguageChoice Languages;  // set by the program; what it speaks, the default first
    [[nodiscard]] const LanguageName& language() const { return Languages.current(); }
    // A person's choice from the list of languages; false where the program
    // does not speak it or speaks it already.
    bool chooseLanguage(std::string_view code);

    // --- The aids, each off until a person asks ---
    [[nodiscard]] bool aidOn(Command aid) const;
    // The voice: the program says the present state whenever it changes, and
    // the outcome of each command. A front end that can speak connects it.
    [[nodiscard]] Voice& voice() { return m_voice; }
    void say(std::string text) { m_voice.say(std::move(text)); }
    [[nodiscard]] bool voiceMissing() const { return m_voice.on() && m_voice.missing(); }

    // --- The start, and the view taken out for a lesson ---
    // Starts as asked, else as the store keeps a person's choices: the
    // language and the aids, then the selector's value, reached as the
    // arrows would reach it, the clock (paused on the new state's first
    // picture), the zoom and full screen. A choice asked for that differs
    // from what would be used anyway is kept; nothing is kept where nobody
    // chose. The store takes the person's later choices too.
    void start(const StartOptions& asked, ChoiceStore* store);
    // The view on show, as a start would ask for it (full screen aside).
    [[nodiscard]] StartOptions view() const;

    // --- The line under the form, and the help ---
    [[nodiscard]] Notice notice() const { return m_notices.now(Texts); }
    void noticeBadParameters(const std::vector<std::string>& given);
    void noticePictureNotCopied();
    [[nodiscard]] bool helpShown() const { return m_helpShown; }
    [[nodiscard]] HelpContent help() const;
    void closeHelp();

private:
    friend struct CommandRule;
    void changed();
    void setLanguage(std::size_t index);
    [[nodiscard]] static std::size_t aidIndex(Command aid);  // in Aids
    void setAid(Command aid, bool on);
    void chooseAid(Command aid);
    void sayOutcome(Command command);
    void beginTour();
    void leaveTour();
    void goToTourStop();

    // The commands' handlers, each named in its rule.
    void pauseOrResume();
    void step();
    void slowOrNormal();
    void zoomIn() { chooseZoom(m_zoom.larger()); }
    void zoomOut() { chooseZoom(m_zoom.smaller()); }
    void zoomReset() { chooseZoom(std::nullopt); }
    void chooseZoom(std::optional<int> zoom);
    void fullScreenOrWindow() { setFullScreen(!fullScreen()); }
    void leaveFullScreenOrTour();
    void tourOnOrOff();
    void showHelp();
    void speakNextLanguage() { chooseLanguage(Languages.next().code); }
    void labelsOnOrOff() { chooseAid(Command::Labels); }
    void captionOnOrOff() { chooseAid(Command::Caption); }
    void voiceOnOrOff() { chooseAid(Command::Voice); }
    void copyPicture();
    void savePicture();
    void copyLink() { OnCopyLink(); }
    void openMenu() { OnMenu(); }
    // What the rules ask of the lesson.
    [[nodiscard]] bool paused() const { return m_clock.paused(); }
    [[nodiscard]] bool slow() const { return m_clock.slow(); }
    [[nodiscard]] bool labelsOn() const { return aidOn(Command::Labels); }
    [[nodiscard]] bool captionOn() const { return aidOn(Command::Caption); }
    [[nodiscard]] bool voiceOn() const { return aidOn(Command::Voice); }
    [[nodiscard]] bool canZoomIn() const { return m_zoom.larger().has_value(); }
    [[nodiscard]] bool canZoomOut() const { return m_zoom.smaller().has_value(); }
    [[nodiscard]] bool inWindow() const { return !fullScreen(); }
    [[nodiscard]] bool touring() const { return m_tour.shown(); }
    [[nodiscard]] bool hasTour() const { return !m_tour.Stops.empty() && ValueSelector; }
    [[nodiscard]] bool canLeave() const { return fullScreen() || touring(); }
    [[nodiscard]] bool speaksMoreThanOne() const { return Languages.all.size() > 1; }

    Clock& m_clock;
    const std::string m_caption;
    std::function<Rect()> m_controls;
    Zoom m_zoom;
    std::array<bool, std::size(Aids)> m_aids{};  // in the order of Aids
    Tour m_tour;
    // The aids that the tour turned on, and turns off as it ends unless the
    // person has chosen them meanwhile.
    std::array<bool, std::size(Aids)> m_aidsOfTheTour{};
    Command m_left = Command::FullScreen;  // what Escape left last, for the voice
    Voice m_voice;
    Choices m_choices;
    Notices m_notices;
    bool m_helpShown = false;
};

// One command: its name, its rules and its handler. Adding a command is a
// row here, its handler and its words.
struct CommandRule {
    Command command;
    const char* name;  // its words' key in the catalogues: "zoom-in"
    void (Lesson::*carryOut)();
    bool (Lesson::*on)() const = nullptr;       // a toggle: whether it is on
    bool (Lesson::*enabled)() const = nullptr;  // null: whenever it is offered
    // The front end's part it needs; null: every front end offers it.
    std::function<void()> Lesson::*frontEnd = nullptr;
    bool repeats = false;  // a held key does it again, as a held arrow steps
    bool listed = true;    // a menu, a toolbar and the help list it
};
