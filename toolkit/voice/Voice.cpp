// Starting the system's speech when the voice is first asked for, choosing
// a voice per language, and saying the latest utterance once its event is
// over.
#include "Voice.h"

#include <utility>

Voice::Voice(Clock& clock, std::function<std::string()> language)
    : m_language(std::move(language))
    , m_voicesWait(VoicesWait, false, TimeBase::Real)
{
    m_voicesWait.attachTo(clock);
    // The voices did not come: no answer now means no voice.
    m_voicesWait.OnTimer = [this](Component*) {
        m_voicesWait.Enabled = false;
        m_waitedForVoices = true;
        voicesCame();
    };
}

Voice::~Voice() = default;

void Voice::connect(Engine engine, AfterEvent afterEvent)
{
    m_engine = std::move(engine);
    m_afterEvent = std::move(afterEvent);
    if (m_on)
        start();  // asked for at start, before the front end came
}

void Voice::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    if (!on) {
        m_next.reset();
        m_voicesWait.Enabled = false;
        if (m_speaker)
            m_speaker->stop();
        return;
    }
    if (!m_started)
        start();
    else if (m_chosen != m_language())
        choose(m_language());
}

// Whether the system has a voice for the new language is found out again;
// until then the voice may speak.
void Voice::languageChanged()
{
    setMissing(false);
    if (m_on && m_started)
        choose(m_language());
}

void Voice::start()
{
    if (!m_afterEvent)
        return;  // no front end yet: it starts the engine as it connects
    m_started = true;
    m_speaker = m_engine ? m_engine() : nullptr;
    if (m_speaker) {
        m_speaker->OnFailure = [this] { setMissing(true); };  // tried again at the next language
        m_speaker->OnVoicesChanged = [this] { voicesCame(); };
    }
    choose(m_language());
}

bool Voice::choose(const std::string& language)
{
    m_chosen = language;
    m_decided = false;
    if (!m_speaker) {
        setMissing(true);
        m_decided = true;
        return true;
    }
    switch (m_speaker->speakIn(language)) {
    case Speaker::Answer::Yes:
        m_voicesWait.Enabled = false;
        setMissing(false);
        break;
    case Speaker::Answer::No:
        setMissing(true);
        break;
    case Speaker::Answer::NotYet:
        if (!m_waitedForVoices) {
            m_voicesWait.Enabled = true;
            return false;
        }
        setMissing(true);
        break;
    }
    m_decided = true;
    return true;
}

void Voice::voicesCame()
{
    if (!m_on || !m_speaker || m_decided)
        return;
    if (choose(m_chosen))
        take();
}

void Voice::setMissing(bool missing)
{
    if (missing == m_missing)
        return;
    m_missing = missing;
    if (missing)
        m_next.reset();  // nobody would say it
    if (Changed)
        Changed();
}

void Voice::say(std::string text)
{
    if (!m_on || m_missing || text.empty())
        return;
    m_next = Utterance{std::move(text), m_language()};
    takeWhenTheEventEnds();
}

void Voice::takeWhenTheEventEnds()
{
    if (m_takeAsked || !m_afterEvent)
        return;
    m_takeAsked = true;
    m_afterEvent([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.expired())
            return;
        m_takeAsked = false;
        take();
    });
}

// A voice is chosen for the utterance's own language before it is said:
// never read in another language's voice.
void Voice::take()
{
    if (!m_next || !m_speaker)
        return;
    if ((m_next->language != m_chosen || !m_decided) && !choose(m_next->language))
        return;  // said once the voices have come
    if (m_missing) {
        m_next.reset();  // no voice for it
        return;
    }
    const std::string text = std::move(m_next->text);
    m_next.reset();
    m_speaker->say(text);
}
