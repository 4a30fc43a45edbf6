// The form's voice on the desktop: once the voice is asked for, a speech
// engine is started, and a voice chosen for the language the program speaks,
// again at each change of language; the form learns where there is none.
// What the form has to say is taken once the event being handled is over,
// so that an event says only its last word, and said at once, cutting off
// the word before; an empty one only silences it.
#pragma once

#include "Form.h"
#include "qt/Speaker.h"

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class VoiceOutput : public QObject {
public:
    // Starts an engine; none where there is none to start.
    using Engine = std::function<std::unique_ptr<Speaker>()>;

    VoiceOutput(Form& form, Engine engine);
    ~VoiceOutput() override;

    // After any change of the form: the voice may have been asked for, or
    // the language changed.
    void follow();

    // The engine, once started.
    [[nodiscard]] Speaker* speaker() const { return m_speaker.get(); }

private:
    void chooseVoice();
    void takeWhenTheEventEnds();
    void take();

    Form& m_form;
    Engine m_engine;
    bool m_started = false;
    std::unique_ptr<Speaker> m_speaker;
    std::string m_language;  // whose voice was chosen last; none yet
    bool m_waiting = false;  // a take after the event is due
};

// The system's speech (SystemSpeaker).
[[nodiscard]] std::unique_ptr<Speaker> systemVoices();
