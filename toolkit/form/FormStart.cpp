// A start as asked for, the view on show as a start would ask for it, and
// the line under the form that says what a start could not use.
#include "Form.h"

#include "ScrollBar.h"

#include <algorithm>
#include <cassert>

void Form::start(const StartOptions& asked, const Remembered& remembered)
{
    startLanguage(asked.language, remembered.language);
    for (std::size_t i = 0; i < std::size(Aids); ++i) {
        const Command aid = Aids[i].command;
        const bool askedFor = std::find(asked.aids.begin(), asked.aids.end(), aid) != asked.aids.end();
        startAid(aid, askedFor, i < remembered.aids.size() ? remembered.aids[i] : std::nullopt);
    }
    if (asked.value && ValueSelector)
        ValueSelector->Position = ValueSelector->Min + static_cast<int>(*asked.value);
    if (asked.slow)
        m_clock.setSlow(true);
    if (asked.paused)
        m_clock.setPaused(true);
    if (asked.zoom > 0)
        setZoom(asked.zoom);
    if (asked.fullScreen)
        setFullScreen(true);
}

StartOptions Form::view() const
{
    StartOptions view;
    view.language = language().code;
    if (ValueSelector)
        view.value = static_cast<std::size_t>(ValueSelector->Position - ValueSelector->Min);
    view.paused = m_clock.paused();
    view.slow = m_clock.slow();
    view.zoom = m_zoom;
    for (const Aid& aid : Aids) {
        if (aidOn(aid.command))
            view.aids.push_back(aid.command);
    }
    return view;
}

void Form::noticeBadParameters(const std::vector<std::string>& given)
{
    if (given.empty())
        return;
    m_badParameters = given;
    notifyChanged();
}

void Form::noticePictureNotCopied()
{
    m_pictureNotCopied = true;
    notifyChanged();
}

// The newest first: a picture kept from the clipboard, then what a start
// could not use.
Notice Form::notice() const
{
    if (m_pictureNotCopied)
        return {Texts.pictureNotCopiedNotice, Command::SavePicture};
    if (m_badParameters.empty())
        return {};
    std::string list;
    for (const std::string& parameter : m_badParameters)
        list += (list.empty() ? "" : ", ") + parameter;
    std::string text = Texts.badParameterNotice;
    constexpr std::string_view Parameter = "{parameter}";
    if (const auto at = text.find(Parameter); at != std::string::npos)
        text.replace(at, Parameter.size(), list);
    return {text, std::nullopt};
}
