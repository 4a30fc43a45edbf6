// Choosing the system's voice by language, and speaking with it.
#include "qt/SystemSpeaker.h"

#include <QTextToSpeech>
#include <QVoice>

namespace {

class SystemSpeaker : public Speaker {
public:
    SystemSpeaker();
    ~SystemSpeaker() override;

    Answer speakIn(const std::string& language) override;
    void say(const std::string& text) override;
    void stop() override;

private:
    QTextToSpeech m_engine;
};

SystemSpeaker::SystemSpeaker()
{
    QObject::connect(&m_engine, &QTextToSpeech::errorOccurred, &m_engine, [this] {
        if (OnFailure)
            OnFailure();
    });
}

// What is being said ends with the program.
SystemSpeaker::~SystemSpeaker()
{
    if (m_engine.state() == QTextToSpeech::Speaking)
        m_engine.stop();
}

// Only a locale the engine offers is set: asked for one it lacks, the
// engine keeps its locale but may pass the wrong language on to the
// speech server, which then reads the next text in that language's voice.
Speaker::Answer SystemSpeaker::speakIn(const std::string& language)
{
    const QLocale::Language wanted = QLocale(QString::fromStdString(language)).language();
    if (wanted == QLocale::C || wanted == QLocale::AnyLanguage)
        return Answer::No;
    for (const QLocale& locale : m_engine.availableLocales()) {
        if (locale.language() != wanted)
            continue;
        if (m_engine.locale() != locale)
            m_engine.setLocale(locale);
        if (m_engine.voice().locale().language() == wanted)
            return Answer::Yes;
        for (const QVoice& voice : m_engine.availableVoices()) {
            if (voice.locale().language() == wanted) {
                m_engine.setVoice(voice);
                return Answer::Yes;
            }
        }
        return Answer::No;
    }
    return Answer::No;
}

// The engine cuts off what it says for a new text.
void SystemSpeaker::say(const std::string& text)
{
    m_engine.say(QString::fromStdString(text));
}

void SystemSpeaker::stop()
{
    m_engine.stop();
}

} // namespace

std::unique_ptr<Speaker> systemSpeaker()
{
    return std::make_unique<SystemSpeaker>();
}
