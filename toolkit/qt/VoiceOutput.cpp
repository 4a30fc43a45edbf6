// Starting the engine when the voice is asked for, choosing the voice by
// language, and saying what the form has to say.
#include "qt/VoiceOutput.h"

#include "qt/Application.h"
#include "qt/SystemSpeaker.h"

#include <QPointer>
#include <utility>

std::unique_ptr<Speaker> systemVoices()
{
    return std::make_unique<SystemSpeaker>();
}

VoiceOutput::VoiceOutput(Form& form, Engine engine)
    : m_form(form)
    , m_engine(std::move(engine))
{
    m_form.OnUtterance = [this] { takeWhenTheEventEnds(); };
}

VoiceOutput::~VoiceOutput()
{
    m_form.OnUtterance = nullptr;
}

// The engine is started only once the voice is asked for: a speech server
// that cannot be reached may hold each call up, and a program that nobody
// asked to speak need not talk to one at all.
void VoiceOutput::follow()
{
    if (!m_form.aidOn(Command::Voice))
        return;
    if (!m_started) {
        m_started = true;
        if (m_engine)
            m_speaker = m_engine();
        if (m_speaker) {
            // Tried again at the next change of language.
            m_speaker->OnFailure = [this] { m_form.setVoiceMissing(true); };
        }
    }
    if (m_form.language().code != m_language)
        chooseVoice();
}

void VoiceOutput::chooseVoice()
{
    m_language = m_form.language().code;
    m_form.setVoiceMissing(!m_speaker || !m_speaker->speakIn(m_language));
}

void VoiceOutput::takeWhenTheEventEnds()
{
    if (m_waiting)
        return;
    m_waiting = true;
    ReportingApplication::afterEvent([output = QPointer<VoiceOutput>(this)] {
        if (!output)
            return;
        output->m_waiting = false;
        output->take();
    });
}

// An engine without a voice is left alone: it says nothing, and each call
// would have it try its speech server again.
void VoiceOutput::take()
{
    const auto utterance = m_form.takeUtterance();
    if (!utterance || !m_speaker || m_form.voiceMissing())
        return;
    if (utterance->text.empty()) {
        m_speaker->stop();
        return;
    }
    if (utterance->language != m_language) {
        // Said in a language whose voice was not chosen yet: never read in another's.
        m_language = utterance->language;
        if (!m_speaker->speakIn(m_language)) {
            m_form.setVoiceMissing(true);
            return;
        }
    }
    m_speaker->say(utterance->text);
}
