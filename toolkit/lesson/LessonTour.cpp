// The guided tour in the lesson: the selector moved to each stop as the
// arrows would move it, the names and the caption on while it lasts, its
// panel under the controls, and the voice reading what the panel says.
#include "Lesson.h"

#include "ScrollBar.h"

Rect Lesson::tourBounds() const
{
    if (!m_tour.shown())
        return {};
    const Rect controls = m_controls();
    return {0, controls.bottom(), controls.right(), TourPanelHeight};
}

Rect Lesson::contentBounds() const
{
    return m_controls().united(tourBounds());
}

void Lesson::tourOnOrOff()
{
    if (touring())
        leaveTour();
    else
        beginTour();
}

// The tour shows what it speaks of: the names and the caption, which it
// turns on where the person had them off.
void Lesson::beginTour()
{
    m_tour.open();
    for (const Command aid : {Command::Labels, Command::Caption}) {
        m_aidsOfTheTour[aidIndex(aid)] = !aidOn(aid);
        setAid(aid, true);
    }
    m_zoom.contentChanged();
    goToTourStop();
    changed();
}

// Where the tour ends, the aids are as the person had them, or as they
// chose them meanwhile.
void Lesson::leaveTour()
{
    if (!touring())
        return;
    m_tour.close();
    for (std::size_t i = 0; i < m_aidsOfTheTour.size(); ++i) {
        if (m_aidsOfTheTour[i])
            setAid(Aids[i].command, false);
        m_aidsOfTheTour[i] = false;
    }
    m_zoom.contentChanged();
    changed();
}

void Lesson::leaveFullScreenOrTour()
{
    m_left = fullScreen() ? Command::FullScreen : Command::Tour;
    if (fullScreen())
        setFullScreen(false);
    else
        leaveTour();
}

// One step at a time, so that every state between is shown as it is when
// a person steps through it.
void Lesson::goToTourStop()
{
    if (const TourStop* stop = m_tour.currentStop()) {
        while (ValueSelector->Position < stop->position)
            ValueSelector->Position = ValueSelector->Position + 1;
        while (ValueSelector->Position > stop->position)
            ValueSelector->Position = ValueSelector->Position - 1;
    }
    say(m_tour.arrival());  // after the new state's own words, so in their place
}

void Lesson::chooseTourAnswer(std::size_t answer)
{
    if (!m_tour.choose(answer))
        return;
    say(m_tour.panel().feedback);
    changed();
}

void Lesson::nextTourStop()
{
    if (!m_tour.nextStop())
        return;
    goToTourStop();
    changed();
}
