// Walking the tour's stops and counting the answers right at the first try.
#include "Tour.h"

#include "Commands.h"

bool Tour::canGoOn() const
{
    const TourStop* now = currentStop();
    // An empty m_chosen equals no index, so this is false before the first answer, and the null
    // stop makes it false at the summary and while the tour is closed.
    return now && m_chosen == now->right;
}

void Tour::open()
{
    m_shown = true;
    m_at = 0;
    m_chosen.reset();
    m_triedAtThisStop = false;
    m_rightAtFirstTry = 0;
}

bool Tour::choose(std::size_t answer)
{
    const TourStop* now = currentStop();
    if (!now || answer >= now->answers.size() || m_chosen == answer)
        return false;
    // Tested before the flag below is set, so only a stop's first answer can count. With right =
    // 1, choosing 0 and then 1 adds nothing, while choosing 1 at once adds one, and going 1, 0, 1
    // does not add a second.
    if (!m_triedAtThisStop && answer == now->right)
        ++m_rightAtFirstTry;
    m_triedAtThisStop = true;
    m_chosen = answer;
    return true;
}

bool Tour::nextStop()
{
    if (!canGoOn())
        return false;
    // May step to Stops.size(), which is the summary. canGoOn is false there, so the index goes no
    // further.
    ++m_at;
    m_chosen.reset();
    m_triedAtThisStop = false;
    return true;
}

std::string Tour::score() const
{
    return fillIn(fillIn(Words.score, "right", std::to_string(m_rightAtFirstTry)), "count",
                  std::to_string(Stops.size()));
}

TourPanelContent Tour::panel() const
{
    TourPanelContent content;
    if (!m_shown)
        return content;
    // Must return before Stops[m_at] is read, as the index is one past the last stop here.
    if (atSummary()) {
        content.heading = Words.summaryHeading;
        content.text = Words.summary;
        content.feedback = score();
        content.leave = Words.close;
        return content;
    }
    const TourStop& now = Stops[m_at];
    content.heading = fillIn(fillIn(fillIn(Words.stopHeading, "number", std::to_string(m_at + 1)), "count",
                                    std::to_string(Stops.size())),
                             "title", now.title);
    content.text = now.look;
    content.question = now.question;
    for (const TourAnswer& answer : now.answers)
        content.answers.push_back(answer.text);
    content.chosen = m_chosen;
    if (m_chosen) {
        content.feedback = now.answers[*m_chosen].feedback;
        content.right = *m_chosen == now.right;
    }
    // With three stops, m_at = 1 gives 2 < 3 and so Next; m_at = 2 gives the words for the
    // summary.
    content.next = m_at + 1 < Stops.size() ? Words.next : Words.toSummary;
    content.nextEnabled = canGoOn();
    content.leave = Words.leave;
    return content;
}

std::string Tour::arrival() const
{
    if (atSummary())
        return Words.summary + " " + score();
    const TourStop* now = currentStop();
    return now ? now->look + " " + now->question : std::string();
}
