// What the form does with a key or a command: the clock, the zoom, full
// screen, the help, the language and the aids. Every front end shows the
// outcome, and decides none of it; the voice says it, where it is on.
#include "Form.h"

#include <algorithm>
#include <cassert>

const std::vector<CommandRule>& Form::commandRules()
{
    // Zoom belongs to the window: in full screen the screen decides it.
    static const std::vector<CommandRule> rules{
        {.command = Command::Pause, .name = "pause", .carryOut = &Form::pauseOrResume, .on = &Form::paused},
        {.command = Command::Step, .name = "step", .carryOut = &Form::step, .repeats = true},
        {.command = Command::Slow, .name = "slow", .carryOut = &Form::slowOrNormal, .on = &Form::slow},
        {.command = Command::ZoomIn, .name = "zoom-in", .carryOut = &Form::zoomIn, .enabled = &Form::canZoomIn,
         .repeats = true},
        {.command = Command::ZoomOut, .name = "zoom-out", .carryOut = &Form::zoomOut, .enabled = &Form::canZoomOut,
         .repeats = true},
        {.command = Command::ZoomReset, .name = "zoom-reset", .carryOut = &Form::zoomReset,
         .enabled = &Form::inWindow},
        {.command = Command::FullScreen, .name = "full-screen", .carryOut = &Form::fullScreenOrWindow,
         .on = &Form::fullScreen},
        {.command = Command::Labels, .name = "labels", .carryOut = &Form::labelsOnOrOff, .on = &Form::labelsOn},
        {.command = Command::Caption, .name = "caption", .carryOut = &Form::captionOnOrOff, .on = &Form::captionOn},
        {.command = Command::Voice, .name = "voice", .carryOut = &Form::voiceOnOrOff, .on = &Form::voiceOn},
        {.command = Command::CopyPicture, .name = "copy-picture", .carryOut = &Form::copyPicture,
         .frontEnd = &Form::OnCopyPicture},
        {.command = Command::SavePicture, .name = "save-picture", .carryOut = &Form::savePicture,
         .frontEnd = &Form::OnSavePicture},
        {.command = Command::CopyLink, .name = "copy-link", .carryOut = &Form::copyLink,
         .frontEnd = &Form::OnCopyLink},
        {.command = Command::Help, .name = "help", .carryOut = &Form::showHelp},
        {.command = Command::Language, .name = "language", .carryOut = &Form::speakNextLanguage,
         .enabled = &Form::speaksMoreThanOne},
        {.command = Command::Menu, .name = "menu", .carryOut = &Form::openMenu, .frontEnd = &Form::OnMenu,
         .listed = false},
        {.command = Command::LeaveFullScreen, .name = "leave-full-screen", .carryOut = &Form::leaveFullScreen,
         .enabled = &Form::fullScreen, .listed = false},
    };
    return rules;
}

const CommandRule& Form::rule(Command command)
{
    for (const CommandRule& rule : commandRules()) {
        if (rule.command == command)
            return rule;
    }
    assert(false && "every command has a rule");
    return commandRules().front();
}

bool Form::keyPress(const KeyPress& press)
{
    const auto action = actionFor(press);
    if (!action)
        return false;
    if (const auto* key = std::get_if<NavigationKey>(&*action)) {
        if (!ActiveControl)
            return false;
        ActiveControl->navigate(*key);
        return true;  // also at an end, where it changes nothing
    }
    // A zoom key at the end of the range is still the program's, so that a
    // browser does not zoom the page instead; only Escape, and what this
    // front end cannot do, pass on where they have nothing to do.
    const Command command = std::get<Command>(*action);
    // A toggle, the help and the menu happen once, or a held Space would flicker.
    if (press.repeat && !rule(command).repeats)
        return true;
    return perform(command) || (isOffered(command) && command != Command::LeaveFullScreen);
}

bool Form::perform(Command command)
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

void Form::pauseOrResume()
{
    m_clock.setPaused(!m_clock.paused());
    notifyChanged();
}

void Form::step()
{
    if (m_clock.paused())
        m_clock.step();
    else
        m_clock.setPaused(true);
    notifyChanged();
}

void Form::slowOrNormal()
{
    m_clock.setSlow(!m_clock.slow());
    notifyChanged();
}

void Form::showHelp()
{
    m_helpShown = true;
    notifyChanged();
}

void Form::speakNextLanguage()
{
    chooseLanguage(nextLanguage().code);
}

void Form::chooseAid(Command aid)
{
    setAid(aid, !aidOn(aid));
    if (OnAidChosen)
        OnAidChosen(std::string(aidOf(aid)->name), aidOn(aid));
}

void Form::copyPicture()
{
    m_pictureNotCopied = false;  // asked again: a new answer will come
    OnCopyPicture();
    notifyChanged();
}

void Form::savePicture()
{
    m_pictureNotCopied = false;
    OnSavePicture();
    notifyChanged();
}

bool Form::isOn(Command command) const
{
    const auto on = rule(command).on;
    return on && (this->*on)();
}

bool Form::isToggle(Command command)
{
    return rule(command).on != nullptr;
}

bool Form::isOffered(Command command) const
{
    const auto frontEnd = rule(command).frontEnd;
    return !frontEnd || static_cast<bool>(this->*frontEnd);
}

bool Form::isEnabled(Command command) const
{
    const auto enabled = rule(command).enabled;
    return isOffered(command) && (!enabled || (this->*enabled)());
}

const std::string& Form::label(const CommandText& text) const
{
    return isOn(text.command) && !text.activeLabel.empty() ? text.activeLabel : text.label;
}

// Paused says more than slowed; a missing voice is said beside either.
std::string Form::title() const
{
    std::string title = Caption;
    if (m_clock.paused() && !Texts.pausedTitle.empty())
        title += " – " + Texts.pausedTitle;
    else if (m_clock.slow() && !Texts.slowTitle.empty())
        title += " – " + Texts.slowTitle;
    if (m_voice && m_voiceMissing && !Texts.noVoiceTitle.empty())
        title += " – " + Texts.noVoiceTitle;
    return title;
}

void Form::setZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, MaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    notifyChanged();
}

int Form::fittingZoom() const
{
    const Rect content = contentBounds();
    if (content.isEmpty() || m_screenWidth <= 0 || m_screenHeight <= 0)
        return 1;
    return std::max(1, std::min(m_screenWidth / content.right(), m_screenHeight / content.bottom()));
}

void Form::setScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
    if (!m_fullScreen || fittingZoom() == m_fullScreenZoom)
        return;
    m_fullScreenZoom = fittingZoom();
    notifyChanged();
}

void Form::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    m_fullScreenZoom = fittingZoom();
    notifyChanged();
}

HelpContent Form::help() const
{
    HelpContent content{Texts.helpTitle, Texts.helpKeysHeading, Texts.selectorKeys,
                        m_voice && m_voiceMissing ? Texts.noVoiceNotice : "", Texts.helpNowHeading,
                        Described ? Described->AccessibleDescription.get() : "", Texts.closeLabel};
    for (const CommandText& text : Texts.commands) {
        // The help lists keys; the menu and the toolbar have the rest.
        if (!text.keys.empty() && isOffered(text.command))
            content.keys.emplace_back(text.keys, text.help);
    }
    if (OnMenu)
        content.keys.push_back(Texts.menuKeys);
    return content;
}

void Form::closeHelp()
{
    if (!m_helpShown)
        return;
    m_helpShown = false;
    notifyChanged();
}
