// The aids that explain the picture: names on it, a caption under it and a
// voice, each off until a person asks, and remembered like the language.
// The voice says only the latest: what a front end has not yet taken is
// replaced, and what it takes cancels what it is saying.
#include "Form.h"

#include <cassert>
#include <string>

bool& Form::aidFlag(Command aid)
{
    switch (aid) {
    case Command::Labels: return m_labels;
    case Command::Caption: return m_caption;
    case Command::Voice: return m_voice;
    default: break;
    }
    assert(false && "an aid");
    return m_labels;
}

bool Form::aidOn(Command aid) const
{
    return const_cast<Form*>(this)->aidFlag(aid);
}

void Form::setAid(Command aid, bool on)
{
    bool& flag = aidFlag(aid);
    if (flag == on)
        return;
    flag = on;
    if (aid == Command::Voice && !on) {
        m_utterance = Utterance{{}, language().code};  // stop at once
        if (OnUtterance)
            OnUtterance();
    }
    if (OnAids)
        OnAids();
    // The caption changes the content's size, and full screen's zoom with it.
    if (m_fullScreen)
        m_fullScreenZoom = fittingZoom();
    notifyChanged();
}

void Form::startAid(Command aid, bool asked, std::optional<bool> stored)
{
    const bool remembered = stored.value_or(false);
    const bool chosen = asked || remembered;
    setAid(aid, chosen);
    if (chosen != remembered && OnAidChosen)
        OnAidChosen(std::string(aidOf(aid)->name), chosen);
}

void Form::say(std::string text)
{
    if (!m_voice || m_voiceMissing || text.empty())
        return;
    m_utterance = Utterance{std::move(text), language().code};
    if (OnUtterance)
        OnUtterance();
}

std::optional<Utterance> Form::takeUtterance()
{
    auto taken = std::move(m_utterance);
    m_utterance.reset();
    return taken;
}

void Form::setVoiceMissing(bool missing)
{
    if (missing == m_voiceMissing)
        return;
    m_voiceMissing = missing;
    if (missing && m_utterance && !m_utterance->text.empty())
        m_utterance.reset();  // nobody would say it
    notifyChanged();
}

// What the voice says once a command is done: a toggle's new state, the
// zoom.
void Form::sayOutcome(Command command)
{
    if (command == Command::Language)
        return;  // the language chosen says its name
    const Command row = command == Command::LeaveFullScreen ? Command::FullScreen : command;
    for (const CommandText& text : Texts.commands) {
        if (text.command != row)
            continue;
        std::string said = isToggle(row) && !isOn(row) ? text.saidOff : text.said;
        constexpr std::string_view Zoom = "{zoom}";
        if (const auto at = said.find(Zoom); at != std::string::npos)
            said.replace(at, Zoom.size(), std::to_string(zoom()));
        say(std::move(said));
        return;
    }
}
