// A start as asked for, else as the person's choices were kept, and the
// view on show as a start would ask for it.
#include "Lesson.h"

#include "ScrollBar.h"

#include <algorithm>

void Lesson::start(const StartOptions& asked, ChoiceStore* store)
{
    m_choices.use(store);

    // Asked for this start, else kept, else the default; what was asked for
    // and differs from what would be used anyway is kept for the next.
    const std::string kept = m_choices.language();
    const std::size_t remembered = Languages.speaks(kept) ? Languages.indexOf(kept) : 0;
    const std::size_t chosen = Languages.speaks(asked.language) ? Languages.indexOf(asked.language) : remembered;
    if (!Languages.all.empty())
        setLanguage(chosen);
    if (chosen != remembered)
        m_choices.keepLanguage(language().code);

    for (const Aid& aid : Aids) {
        const bool keptOn = m_choices.aid(aid).value_or(false);
        const bool on = std::find(asked.aids.begin(), asked.aids.end(), aid.command) != asked.aids.end() || keptOn;
        setAid(aid.command, on);
        if (on != keptOn)
            m_choices.keepAid(aid, on);
    }

    if (asked.value && ValueSelector)
        ValueSelector->Position = ValueSelector->Min + static_cast<int>(*asked.value);
    if (asked.slow)
        m_clock.setSlow(true);
    if (asked.paused)
        m_clock.setPaused(true);
    // A zoom asked for is for this start only.
    if (asked.zoom > 0)
        m_zoom.choose(asked.zoom);
    else if (const auto kept = m_choices.zoom())
        m_zoom.choose(*kept);
    if (asked.fullScreen)
        setFullScreen(true);
    if (asked.tour && hasTour())
        beginTour();
}

StartOptions Lesson::view() const
{
    StartOptions view;
    view.language = language().code;
    if (ValueSelector)
        view.value = static_cast<std::size_t>(ValueSelector->Position - ValueSelector->Min);
    view.paused = m_clock.paused();
    view.slow = m_clock.slow();
    view.zoom = m_zoom.chosen().value_or(0);
    for (const Aid& aid : Aids) {
        if (aidOn(aid.command))
            view.aids.push_back(aid.command);
    }
    return view;
}
