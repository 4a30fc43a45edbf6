// Taking the form's utterances and saying them, and finding a voice.
#include "web/Speaker.h"

#include "web/Events.h"
#include "web/Speech.h"

#include <emscripten/eventloop.h>

namespace {

// How long an empty list of voices may still be loading. Firefox's come
// about a second after the first ask.
constexpr int VoicesWaitMilliseconds = 3000;

} // namespace

Speaker::Speaker(Form& form)
    : m_form(form)
{
    m_form.OnUtterance = [this] {
        if (m_takeScheduled)
            return;
        m_takeScheduled = true;
        afterEvent([this] { take(); });
    };
    follow();
}

Speaker::~Speaker()
{
    m_form.OnUtterance = nullptr;
    if (m_wait != 0)
        emscripten_clear_timeout(m_wait);
}

void Speaker::follow()
{
    if (!m_form.aidOn(Command::Voice))
        return;
    if (!m_asked) {
        m_asked = true;
        if (const int events = speech_events(); events >= 0)
            m_listeners.emplace_back(events, "voiceschanged", [this] {
                decide();
                return false;
            });
    }
    decide();
}

int Speaker::chooseVoice(const std::string& language) const
{
    const int found = speech_choose_voice(language.c_str());
    return found < 0 && m_waited ? 0 : found;
}

void Speaker::decide()
{
    const int found = chooseVoice(m_form.language().code);
    if (found < 0) {
        waitForVoices();
        return;
    }
    if (m_wait != 0) {  // the voices came before the wait was over
        emscripten_clear_timeout(m_wait);
        m_wait = 0;
    }
    m_form.setVoiceMissing(found == 0);
    if (found == 0) {
        m_waiting.reset();
        speech_stop();
    } else if (m_waiting) {
        if (m_waiting->language == m_form.language().code)
            speech_say(m_waiting->text.c_str(), m_waiting->language.c_str());
        m_waiting.reset();
    }
}

void Speaker::waitForVoices()
{
    if (m_wait != 0 || m_waited)
        return;
    m_wait = emscripten_set_timeout(
        [](void* speaker) {
            auto* self = static_cast<Speaker*>(speaker);
            self->m_wait = 0;
            self->m_waited = true;
            dispatch([self] { self->decide(); });
        },
        VoicesWaitMilliseconds, this);
}

// An empty text stops the voice; any other cuts off what is being said.
void Speaker::take()
{
    m_takeScheduled = false;
    const std::optional<Utterance> utterance = m_form.takeUtterance();
    if (!utterance)
        return;
    m_waiting.reset();
    if (utterance->text.empty()) {
        speech_stop();
        return;
    }
    const int found = chooseVoice(utterance->language);
    if (found > 0)
        speech_say(utterance->text.c_str(), utterance->language.c_str());
    else if (found < 0)
        m_waiting = utterance;
}
