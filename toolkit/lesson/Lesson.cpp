// What the lesson does with a command: the clock, the zoom, full screen,
// the help, the language and the aids (the tour's are in LessonTour.cpp).
// Every front end shows the outcome, and decides none of it; the voice says
// it, where it is on.
#include "Lesson.h"

#include <algorithm>
#include <cassert>

Lesson::Lesson(Clock& clock, std::string caption, std::function<Rect()> controls)
    : m_clock(clock)
    , m_caption(std::move(caption))
    , m_controls(std::move(controls))
    , m_zoom([this] { return contentBounds(); })
    , m_voice(clock, [this] { return language().code; })
{
    m_voice.Changed = [this] { changed(); };
}

const std::vector<CommandRule>& Lesson::commandRules()
{
    // Zoom belongs to the window: in full screen the screen decides it.
    static const std::vector<CommandRule> rules{
        {.command = Command::Pause, .name = "pause", .carryOut = &Lesson::pauseOrResume, .on = &Lesson::paused},
        {.command = Command::Step, .name = "step", .carryOut = &Lesson::step, .repeats = true},
        {.command = Command::Slow, .name = "slow", .carryOut = &Lesson::slowOrNormal, .on = &Lesson::slow},
        {.command = Command::ZoomIn, .name = "zoom-in", .carryOut = &Lesson::zoomIn, .enabled = &Lesson::canZoomIn,
         .repeats = true},
        {.command = Command::ZoomOut, .name = "zoom-out", .carryOut = &Lesson::zoomOut,
         .enabled = &Lesson::canZoomOut, .repeats = true},
        {.command = Command::ZoomReset, .name = "zoom-reset", .carryOut = &Lesson::zoomReset,
         .enabled = &Lesson::inWindow},
        {.command = Command::FullScreen, .name = "full-screen", .carryOut = &Lesson::fullScreenOrWindow,
         .on = &Lesson::fullScreen},
        {.command = Command::Labels, .name = "labels", .carryOut = &Lesson::labelsOnOrOff, .on = &Lesson::labelsOn},
        {.command = Command::Caption, .name = "caption", .carryOut = &Lesson::captionOnOrOff,
         .on = &Lesson::captionOn},
        {.command = Command::Voice, .name = "voice", .carryOut = &Lesson::voiceOnOrOff, .on = &Lesson::voiceOn},
        {.command = Command::Tour, .name = "tour", .carryOut = &Lesson::tourOnOrOff, .on = &Lesson::touring,
         .enabled = &Lesson::hasTour},
        {.command = Command::CopyPicture, .name = "copy-picture", .carryOut = &Lesson::copyPicture,
         .frontEnd = &Lesson::OnCopyPicture},
        {.command = Command::SavePicture, .name = "save-picture", .carryOut = &Lesson::savePicture,
         .frontEnd = &Lesson::OnSavePicture},
        {.command = Command::CopyLink, .name = "copy-link", .carryOut = &Lesson::copyLink,
         .frontEnd = &Lesson::OnCopyLink},
        {.command = Command::Help, .name = "help", .carryOut = &Lesson::showHelp},
        {.command = Command::Language, .name = "language", .carryOut = &Lesson::speakNextLanguage,
         .enabled = &Lesson::speaksMoreThanOne},
        {.command = Command::Menu, .name = "menu", .carryOut = &Lesson::openMenu, .frontEnd = &Lesson::OnMenu,
         .listed = false},
        {.command = Command::Leave, .name = "leave", .carryOut = &Lesson::leaveFullScreenOrTour,
         .enabled = &Lesson::canLeave, .listed = false},
    };
    return rules;
}

const CommandRule& Lesson::rule(Command command)
{
    for (const CommandRule& rule : commandRules()) {
        if (rule.command == command)
            return rule;
    }
    assert(false && "every command has a rule");
    return commandRules().front();
}

void Lesson::changed()
{
    if (Changed)
        Changed();
}

// A zoom key at the end of the range is still the program's, so that a
// browser does not zoom the page instead; only Escape, and what this front
// end cannot do, pass on where they have nothing to do. A toggle, the help
// and the menu happen once for a held key, or a held Space would flicker.
bool Lesson::commandKey(Command command, bool repeat)
{
    if (repeat && !rule(command).repeats)
        return true;
    return perform(command) || (isOffered(command) && command != Command::Leave);
}

bool Lesson::perform(Command command)
{
    if (!isEnabled(command))
        return false;
    // A zoom that changes nothing says nothing, so that a held key at the
    // end of the range does not repeat itself.
    const int zoomBefore = zoom();
    const bool zooms = command == Command::ZoomIn || command == Command::ZoomOut
        || command == Command::ZoomReset;
    (this->*rule(command).carryOut)();
    if (!zooms || zoom() != zoomBefore)
        sayOutcome(command);
    return true;
}

void Lesson::pauseOrResume()
{
    m_clock.setPaused(!m_clock.paused());
    changed();
}

void Lesson::step()
{
    if (m_clock.paused())
        m_clock.step();
    else
        m_clock.setPaused(true);
    changed();
}

void Lesson::slowOrNormal()
{
    m_clock.setSlow(!m_clock.slow());
    changed();
}

// A person's zoom is kept for the next start.
void Lesson::chooseZoom(std::optional<int> zoom)
{
    if (m_zoom.choose(zoom))
        changed();
    m_choices.keepZoom(m_zoom.chosen());
}

void Lesson::setScreenSize(int width, int height)
{
    if (m_zoom.setScreenSize(width, height))
        changed();
}

void Lesson::setRoom(double width, double height, double ratio)
{
    if (m_zoom.setRoom(width, height, ratio))
        changed();
}

void Lesson::setFullScreen(bool on)
{
    if (m_zoom.setFullScreen(on))
        changed();
}

void Lesson::showHelp()
{
    m_helpShown = true;
    changed();
}

void Lesson::closeHelp()
{
    if (!m_helpShown)
        return;
    m_helpShown = false;
    changed();
}

void Lesson::copyPicture()
{
    m_notices.pictureNotCopied(false);  // asked again: a new answer will come
    OnCopyPicture();
    changed();
}

void Lesson::savePicture()
{
    m_notices.pictureNotCopied(false);
    OnSavePicture();
    changed();
}

void Lesson::noticeBadParameters(const std::vector<std::string>& given)
{
    if (given.empty())
        return;
    m_notices.badParameters(given);
    changed();
}

void Lesson::noticePictureNotCopied()
{
    m_notices.pictureNotCopied(true);
    changed();
}

// --- The language ---

void Lesson::setLanguage(std::size_t index)
{
    if (!Languages.set(index))
        return;
    m_voice.languageChanged();
    if (OnLanguage)
        OnLanguage(index);
    changed();
}

bool Lesson::chooseLanguage(std::string_view code)
{
    if (!Languages.speaks(code) || Languages.indexOf(code) == Languages.index())
        return false;
    setLanguage(Languages.indexOf(code));
    m_choices.keepLanguage(language().code);
    say(language().name);  // in the new language's voice
    return true;
}

// --- The aids ---

std::size_t Lesson::aidIndex(Command aid)
{
    const Aid* row = aidOf(aid);
    assert(row && "an aid");
    return static_cast<std::size_t>(row - std::begin(Aids));
}

bool Lesson::aidOn(Command aid) const
{
    return m_aids[aidIndex(aid)];
}

void Lesson::setAid(Command aid, bool on)
{
    bool& flag = m_aids[aidIndex(aid)];
    if (flag == on)
        return;
    flag = on;
    if (aid == Command::Voice)
        m_voice.setOn(on);
    if (OnAids)
        OnAids();
    // The caption changes the content's size, and a fitted zoom with it.
    m_zoom.contentChanged();
    changed();
}

void Lesson::chooseAid(Command aid)
{
    m_aidsOfTheTour[aidIndex(aid)] = false;  // the person's now, whatever the tour did
    setAid(aid, !aidOn(aid));
    m_choices.keepAid(*aidOf(aid), aidOn(aid));
}

// --- What is said, shown and offered ---

// What the voice says once a command is done: a toggle's new state, the zoom.
void Lesson::sayOutcome(Command command)
{
    if (command == Command::Language || (command == Command::Tour && touring()))
        return;  // the language chosen says its name, the tour's first stop what to look at
    const Command row = command == Command::Leave ? m_left : command;
    if (const CommandText* text = Texts.of(row))
        say(fillIn(isToggle(row) && !isOn(row) ? text->saidOff : text->said, "zoom", std::to_string(zoom())));
}

bool Lesson::isOn(Command command) const
{
    const auto on = rule(command).on;
    return on && (this->*on)();
}

bool Lesson::isToggle(Command command)
{
    return rule(command).on != nullptr;
}

bool Lesson::isOffered(Command command) const
{
    const auto frontEnd = rule(command).frontEnd;
    return !frontEnd || static_cast<bool>(this->*frontEnd);
}

bool Lesson::isEnabled(Command command) const
{
    const auto enabled = rule(command).enabled;
    return isOffered(command) && (!enabled || (this->*enabled)());
}

const std::string& Lesson::label(const CommandText& text) const
{
    return isOn(text.command) && !text.activeLabel.empty() ? text.activeLabel : text.label;
}

// Paused says more than slowed; a missing voice is said beside either.
std::string Lesson::title() const
{
    std::string title = m_caption;
    if (m_clock.paused() && !Texts.pausedTitle.empty())
        title += " – " + Texts.pausedTitle;
    else if (m_clock.slow() && !Texts.slowTitle.empty())
        title += " – " + Texts.slowTitle;
    if (voiceMissing() && !Texts.noVoiceTitle.empty())
        title += " – " + Texts.noVoiceTitle;
    return title;
}

HelpContent Lesson::help() const
{
    HelpContent content{Texts.helpTitle,
                        Texts.helpKeysHeading,
                        Texts.selectorKeys,
                        voiceMissing() ? Texts.noVoiceNotice : "",
                        Texts.helpNowHeading,
                        Described ? Described->AccessibleDescription.get() : "",
                        Texts.helpAboutHeading,
                        Texts.helpAbout,
                        Texts.closeLabel};
    for (const CommandText& text : Texts.commands) {
        // The help lists keys; the menu and the toolbar have the rest.
        if (!text.keys.empty() && isOffered(text.command))
            content.keys.emplace_back(text.keys, text.help);
    }
    if (OnMenu)
        content.keys.push_back(Texts.menuKeys);
    return content;
}
