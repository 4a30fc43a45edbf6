// The form's voice in the page: what the form has to say, taken once each
// event is over and said by the browser's speech synthesis in a voice of
// the form's language, cutting off what was being said. Where no voice
// speaks the language, the form hears that the voice is missing, and says
// nothing. The browser's voices load lazily, so that is decided once they
// have come, or once a short wait has passed with none; until then the
// latest utterance waits. The page asks for voices only once the voice is on.
#pragma once

#include "Form.h"
#include "web/Listener.h"

#include <optional>
#include <vector>

class Speaker {
public:
    explicit Speaker(Form& form);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Whether a voice speaks the form's language, where the voice is on.
    void follow();

private:
    void take();
    // 1, 0 or -1, as speech_choose_voice; -1 only while the voices may still come.
    int chooseVoice(const std::string& language) const;
    void decide();
    void waitForVoices();

    Form& m_form;
    bool m_asked = false;       // the browser was asked for its voices
    bool m_takeScheduled = false;
    int m_wait = 0;             // the page's id of the wait for voices, 0 when none
    bool m_waited = false;      // the wait is over: an empty list means no voices
    std::optional<Utterance> m_waiting;  // taken while the voices had not come
    std::vector<Listener> m_listeners;
};
