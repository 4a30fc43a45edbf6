// The system's speech, through Qt's TextToSpeech: on Linux its plugin for
// speech-dispatcher, where it is installed. A voice is chosen by its
// language alone; with no engine, or no voice for the language, the
// speaker says it has none.
#pragma once

#include "qt/Speaker.h"

#include <QTextToSpeech>

class SystemSpeaker : public Speaker {
public:
    SystemSpeaker();
    ~SystemSpeaker() override;

    bool speakIn(const std::string& language) override;
    void say(const std::string& text) override;
    void stop() override;

private:
    QTextToSpeech m_engine;
};
