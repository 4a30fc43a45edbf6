// A top-level window as a tree of components. The form owns every component
// it makes and keeps them in creation order, which is also the stacking order
// of siblings. A windowing layer realises it on screen; on its own it is
// plain data that handlers and tests can drive.
//
// The form also owns what a person may ask of the whole window: its clock
// (pause, single ticks, slow motion), its zoom and full screen, its help,
// and the aids that explain the picture (names on it, a caption, a voice).
// It decides all of that from keys and commands; a windowing layer shows
// the outcome and hears of every change through Changed.
#pragma once

#include "Aids.h"
#include "Clock.h"
#include "Commands.h"
#include "Component.h"
#include "Control.h"
#include "Keys.h"
#include "Raster.h"
#include "Rect.h"
#include "StartOptions.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// A language the program speaks.
struct LanguageName {
    std::string code;  // as a page's lang attribute has it: "cs"
    std::string name;  // in itself, as a menu offers it: "Čeština"
};

// What the voice is to say, in the language it is in. An empty text
// silences it.
struct Utterance {
    std::string text;
    std::string language;  // its code: "cs"

    friend bool operator==(const Utterance&, const Utterance&) = default;
};

// The help as a dialog shows it.
struct HelpContent {
    std::string title;
    std::string keysHeading;
    std::vector<std::pair<std::string, std::string>> keys;  // keys, then what they do
    std::string notice;  // what a person must know first, as the voice that is missing; often empty
    std::string nowHeading;
    std::string now;  // what the picture shows now
    std::string close;
};

class ScrollBar;

// What a person kept from one start for the next: the language's code, and
// each aid on or off, in the order of Aids; nothing where none was kept.
struct Remembered {
    std::string language;
    std::vector<std::optional<bool>> aids;
};

// A line under the form, and the command it offers, if any.
struct Notice {
    std::string text;
    std::optional<Command> offer;

    friend bool operator==(const Notice&, const Notice&) = default;
};

struct CommandRule;

class Form : public Component {
public:
    Form(std::string caption, const Rect& screenBounds, Rgb colour, Clock::Source now = {})
        : Caption(std::move(caption))
        , ScreenBounds(screenBounds)
        , Color(colour)
        , m_clock(std::move(now))
    {
    }

    const std::string Caption;
    const Rect ScreenBounds;  // outer size, frame and title bar included
    const Rgb Color;
    NotifyEvent OnCreate;
    Control* ActiveControl = nullptr;  // holds the keyboard focus from the start

    // Raises the create event: once, after the whole layout exists.
    void create();
    [[nodiscard]] bool created() const { return m_created; }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const
    {
        return m_components;
    }
    // The controls alone, in creation order.
    [[nodiscard]] const std::vector<Control*>& controls() const { return m_controls; }
    // The size the client area needs to show every visible control.
    [[nodiscard]] Rect contentBounds() const;

    // --- What a person may ask of the whole window ---
    CommandTexts Texts;                   // the program's words for its commands
    const Control* Described = nullptr;   // whose description the help gives as "now"
    // Set by a front end that has a menu of the commands, to open it.
    std::function<void()> OnMenu;

    [[nodiscard]] Clock& clock() { return m_clock; }
    [[nodiscard]] const Clock& clock() const { return m_clock; }

    // A key from the front end. True where it did something, so that the
    // front end keeps it from anything else.
    bool keyPress(const KeyPress& press);
    // Carries out a command; false where it does nothing now.
    bool perform(Command command);
    // Every command's rules, one row each, in menu and toolbar order; the
    // commands no menu lists last.
    [[nodiscard]] static const std::vector<CommandRule>& commandRules();
    [[nodiscard]] static const CommandRule& rule(Command command);
    [[nodiscard]] bool isOn(Command command) const;       // paused, slowed, full screen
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
    [[nodiscard]] bool isEnabled(Command command) const;  // zoom within its range
    [[nodiscard]] const std::string& label(const CommandText& text) const;

    // "Skrzevid", or with the clock's state: "Skrzevid – pozastaveno".
    [[nodiscard]] std::string title() const;

    // Zoom: every form pixel is zoom() x zoom() device pixels. 1 is the
    // design; in a window it goes up to MaxZoom, in full screen it is the
    // largest that fits the screen.
    [[nodiscard]] int zoom() const { return m_fullScreen ? m_fullScreenZoom : m_zoom; }
    [[nodiscard]] bool fullScreen() const { return m_fullScreen; }
    // The screen in device pixels, for full screen's zoom.
    void setScreenSize(int width, int height);
    // Full screen on or off, also where the screen itself left it (a
    // browser's own Escape).
    void setFullScreen(bool on);

    // --- The program's language ---
    // What the program speaks, its default first.
    std::vector<LanguageName> Languages;
    // Set by the program: puts every word it shows or says into Languages[i].
    std::function<void(std::size_t)> OnLanguage;
    // Set by a front end that remembers a person's choice for the next start.
    std::function<void(const std::string& code)> OnLanguageChosen;

    [[nodiscard]] const LanguageName& language() const;
    [[nodiscard]] const LanguageName& nextLanguage() const;  // what the Language command gives
    // A person's choice from the list of languages; false where the program
    // does not speak it or speaks it already.
    bool chooseLanguage(std::string_view code);
    [[nodiscard]] bool speaks(std::string_view code) const;
    // The language to start in: `asked` where the person asked for one for
    // this start (command line, address), else `stored`, else the default.
    // Codes the program does not speak, and empty ones, are passed over. A
    // choice asked for that differs from what would be used anyway is
    // remembered; nothing is remembered where nobody chose.
    void startLanguage(std::string_view asked, std::string_view stored);

    // --- Aids that explain the picture, each off until a person asks ---
    [[nodiscard]] bool aidOn(Command aid) const;
    // Set by the program: shows the names and the caption as the form now says.
    std::function<void()> OnAids;
    // Set by a front end that remembers a person's choices for the next start.
    std::function<void(const std::string& key, bool on)> OnAidChosen;
    // At start, as with the language: on where the person asked for it for
    // this start, else as stored, else off. What was asked for and differs
    // from what would be used anyway is remembered.
    void startAid(Command aid, bool asked, std::optional<bool> stored);

    // The voice: the present state whenever it changes, and the outcome of
    // each command. It says only the latest: what a front end has not taken
    // yet is replaced, and what it takes cancels whatever it is saying.
    void say(std::string text);
    // Set by a front end: called when there is something to take, which it
    // does once the event being handled is over.
    std::function<void()> OnUtterance;
    [[nodiscard]] std::optional<Utterance> takeUtterance();
    // Set by a front end once it knows: the system has no voice for the
    // program's language (or no speech at all). The voice then stays silent,
    // and the title and the help say why.
    void setVoiceMissing(bool missing);
    [[nodiscard]] bool voiceMissing() const { return m_voiceMissing; }

    // --- The start, and the view taken out for a lesson ---
    // The selector that a start may set (--voltage) and a link records.
    ScrollBar* ValueSelector = nullptr;
    // Starts as asked, else as remembered: the language and the aids, then
    // the selector's value, reached as the arrows would reach it, the clock
    // (paused on the new state's first picture), the zoom and full screen.
    void start(const StartOptions& asked, const Remembered& remembered);
    // The view on show, as a start would ask for it (full screen aside).
    [[nodiscard]] StartOptions view() const;

    // Set by a front end that can: takes the form as shown, at its zoom,
    // onto the clipboard or into a file, or the view's address onto the
    // clipboard. What a front end cannot do, its menu, toolbar and help
    // leave out.
    std::function<void()> OnCopyPicture;
    std::function<void()> OnSavePicture;
    std::function<void()> OnCopyLink;
    [[nodiscard]] bool isOffered(Command command) const;
    // The name a saved picture gets unless the person gives another:
    // "skrzevid-0,2V.png". Kept by the program.
    std::string PictureFile;

    // A line under the form, in the language spoken; empty where there is
    // nothing to say.
    [[nodiscard]] Notice notice() const;
    // Parameters of a start that could not be used, as given ("zoom=7").
    void noticeBadParameters(const std::vector<std::string>& given);
    // The picture did not reach the clipboard: the form offers the file.
    void noticePictureNotCopied();

    [[nodiscard]] bool helpShown() const { return m_helpShown; }
    [[nodiscard]] HelpContent help() const;
    void closeHelp();

protected:
    template <typename C, typename... Args>
    C* make(Args&&... args)
    {
        auto component = std::make_unique<C>(std::forward<Args>(args)...);
        C* raw = component.get();
        m_components.push_back(std::move(component));
        if constexpr (std::is_base_of_v<Control, C>)
            m_controls.push_back(raw);
        raw->attachTo(m_clock);
        return raw;
    }

private:
    void setZoom(int zoom);
    bool setLanguage(std::size_t index);
    [[nodiscard]] std::size_t languageIndex(std::string_view code) const;
    [[nodiscard]] int fittingZoom() const;
    // The commands' handlers, each named in its rule.
    void pauseOrResume();
    void step();
    void slowOrNormal();
    void zoomIn() { setZoom(m_zoom + 1); }
    void zoomOut() { setZoom(m_zoom - 1); }
    void zoomReset() { setZoom(1); }
    void fullScreenOrWindow() { setFullScreen(!m_fullScreen); }
    void leaveFullScreen() { setFullScreen(false); }
    void showHelp();
    void speakNextLanguage();
    void labelsOnOrOff() { chooseAid(Command::Labels); }
    void captionOnOrOff() { chooseAid(Command::Caption); }
    void voiceOnOrOff() { chooseAid(Command::Voice); }
    void copyPicture();
    void savePicture();
    void copyLink() { OnCopyLink(); }
    void openMenu() { OnMenu(); }
    // What the rules ask of the form.
    [[nodiscard]] bool paused() const { return m_clock.paused(); }
    [[nodiscard]] bool slow() const { return m_clock.slow(); }
    [[nodiscard]] bool labelsOn() const { return m_labels; }
    [[nodiscard]] bool captionOn() const { return m_caption; }
    [[nodiscard]] bool voiceOn() const { return m_voice; }
    [[nodiscard]] bool canZoomIn() const { return !m_fullScreen && m_zoom < MaxZoom; }
    [[nodiscard]] bool canZoomOut() const { return !m_fullScreen && m_zoom > 1; }
    [[nodiscard]] bool inWindow() const { return !m_fullScreen; }
    [[nodiscard]] bool speaksMoreThanOne() const { return Languages.size() > 1; }
    void chooseAid(Command aid);
    friend struct CommandRule;
    void setAid(Command aid, bool on);
    void sayOutcome(Command command);
    [[nodiscard]] bool& aidFlag(Command aid);

    Clock m_clock;  // outlives the timers, which leave it as they go
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<Control*> m_controls;
    bool m_created = false;
    int m_zoom = 1;  // in a window
    bool m_fullScreen = false;
    int m_fullScreenZoom = 1;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_helpShown = false;
    std::size_t m_language = 0;
    bool m_labels = false;
    bool m_caption = false;
    bool m_voice = false;
    bool m_voiceMissing = false;
    std::optional<Utterance> m_utterance;  // not yet taken
    std::vector<std::string> m_badParameters;  // as given
    bool m_pictureNotCopied = false;
};

// One command: its name, its rules and its handler. Adding a command is a
// row here, its handler and its words.
struct CommandRule {
    Command command;
    const char* name;  // its words' key in the catalogues: "zoom-in"
    void (Form::*carryOut)();
    bool (Form::*on)() const = nullptr;       // a toggle: whether it is on
    bool (Form::*enabled)() const = nullptr;  // null: whenever it is offered
    // The front end's part it needs; null: every front end offers it.
    std::function<void()> Form::*frontEnd = nullptr;
    bool repeats = false;  // a held key does it again, as a held arrow steps
    bool listed = true;    // a menu, a toolbar and the help list it
};
