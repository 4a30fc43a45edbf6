// What the form does with a key or a command: the clock, the zoom, full
// screen, the help, the language and the aids. Every front end shows the
// outcome, and decides none of it; the voice says it, where it is on.
#include "Form.h"

#include <algorithm>
#include <cassert>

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
    // A held key steps and zooms on, like the selector's arrows; a toggle,
    // the help and the menu happen once, or a held Space would flicker.
    if (press.repeat && command != Command::Step && command != Command::ZoomIn
        && command != Command::ZoomOut)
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
    const bool done = carryOut(command);
    if (done && (!zooms || zoom() != zoomBefore))
        sayOutcome(command);
    return done;
}

bool Form::carryOut(Command command)
{
    switch (command) {
    case Command::Pause:
        m_clock.setPaused(!m_clock.paused());
        break;
    case Command::Step:
        if (m_clock.paused())
            m_clock.step();
        else
            m_clock.setPaused(true);
        break;
    case Command::Slow:
        m_clock.setSlow(!m_clock.slow());
        break;
    case Command::ZoomIn:
        setZoom(m_zoom + 1);
        return true;
    case Command::ZoomOut:
        setZoom(m_zoom - 1);
        return true;
    case Command::ZoomReset:
        setZoom(1);
        return true;
    case Command::FullScreen:
        setFullScreen(!m_fullScreen);
        return true;
    case Command::LeaveFullScreen:
        setFullScreen(false);
        return true;
    case Command::Help:
        m_helpShown = true;
        break;
    case Command::Language:
        setLanguage((m_language + 1) % Languages.size());
        if (OnLanguageChosen)
            OnLanguageChosen(language().code);
        return true;
    case Command::Labels:
    case Command::Caption:
    case Command::Voice:
        setAid(command, !aidOn(command));
        if (OnAidChosen)
            OnAidChosen(aidKey(command), aidOn(command));
        return true;
    case Command::CopyPicture:
    case Command::SavePicture:
        m_pictureNotCopied = false;  // asked again: a new answer will come
        (command == Command::CopyPicture ? OnCopyPicture : OnSavePicture)();
        break;
    case Command::CopyLink:
        OnCopyLink();
        return true;
    case Command::Menu:
        OnMenu();
        return true;
    }
    notifyChanged();
    return true;
}

bool Form::isOn(Command command) const
{
    switch (command) {
    case Command::Pause: return m_clock.paused();
    case Command::Slow: return m_clock.slow();
    case Command::FullScreen: return m_fullScreen;
    case Command::Labels:
    case Command::Caption:
    case Command::Voice:
        return aidOn(command);
    default: return false;
    }
}

bool Form::isToggle(Command command)
{
    switch (command) {
    case Command::Pause:
    case Command::Slow:
    case Command::FullScreen:
    case Command::Labels:
    case Command::Caption:
    case Command::Voice:
        return true;
    default:
        return false;
    }
}

// Zoom belongs to the window: in full screen the screen decides it.
bool Form::isEnabled(Command command) const
{
    switch (command) {
    case Command::ZoomIn: return !m_fullScreen && m_zoom < MaxZoom;
    case Command::ZoomOut: return !m_fullScreen && m_zoom > 1;
    case Command::ZoomReset: return !m_fullScreen;
    case Command::LeaveFullScreen: return m_fullScreen;
    case Command::Language: return Languages.size() > 1;
    default: return isOffered(command);
    }
}

const std::string& Form::label(const CommandText& text) const
{
    if (text.command == Command::Language && !Languages.empty())
        return nextLanguage().name;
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
