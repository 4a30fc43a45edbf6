// The browser's speech synthesis behind the voice's port.
#include "web/BrowserSpeaker.h"

#include "web/Listener.h"
#include "web/Speech.h"

#include <string>
#include <vector>

namespace {

class BrowserSpeaker : public Speaker {
public:
    BrowserSpeaker()
    {
        // With a negative result no listener is added, and a NotYet answer is then settled only by
        // Voice's own timer.
        if (const int events = speech_events(); events >= 0)
            m_listeners.emplace_back(events, "voiceschanged", [this] {
                // Voice sets this callback only after construction, and calling an empty
                // std::function would throw.
                if (OnVoicesChanged)
                    OnVoicesChanged();
                return false;
            });
    }

    Answer speakIn(const std::string& language) override
    {
        // Kept whatever the answer, because say() passes it along with each text; speakIn()
        // therefore comes first.
        m_language = language;
        const int found = speech_choose_voice(language.c_str());
        // A count above 0 is Yes, 0 is No, and a negative one, say -1, is NotYet, on which Voice
        // holds the utterance back.
        return found > 0 ? Answer::Yes : found == 0 ? Answer::No : Answer::NotYet;
    }
    void say(const std::string& text) override { speech_say(text.c_str(), m_language.c_str()); }
    void stop() override { speech_stop(); }

private:
    std::string m_language;
    std::vector<Listener> m_listeners;
};

} // namespace

std::unique_ptr<Speaker> browserSpeaker()
{
    return std::make_unique<BrowserSpeaker>();
}
