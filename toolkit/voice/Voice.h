// The program's voice: what it says, in which language, and when. It says
// only the latest: an utterance waits for the end of the event that made
// it, so that an event says only its last word, and each one said cuts off
// the one before. Turning the voice off silences it at once.
//
// The system's speech is started only when the voice is first turned on: a
// speech server that cannot be reached may hold each call up, and a
// program nobody asked to speak need not talk to one at all. A voice is
// chosen for each language the program speaks in turn, and never another
// language's: where the system has none, the voice is missing and stays
// silent, and says so (missing()) until the language changes. Where the
// system's voices are still coming, the latest utterance waits for them,
// on the form's clock, for at most VoicesWait.
#pragma once

#include "Clock.h"
#include "Speaker.h"
#include "Timer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Voice {
public:
    // Starts a speech engine; none where the system has none.
    using Engine = std::function<std::unique_ptr<Speaker>()>;
    // Runs work once the event being handled is over.
    using AfterEvent = std::function<void(std::function<void()>)>;

    static constexpr int VoicesWait = 3000;  // ms: a browser's voices come about a second after the first ask

    // `language`: the program's language now ("cs").
    Voice(Clock& clock, std::function<std::string()> language);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Set by a front end: how it starts the system's speech (none where it
    // has none: the voice is then missing), and runs work after an event.
    void connect(Engine engine, AfterEvent afterEvent);

    [[nodiscard]] bool on() const { return m_on; }
    void setOn(bool on);
    // Told when the program's language changes.
    void languageChanged();
    // Something to say now, in the program's language, where the voice is on.
    void say(std::string text);

    // The voice is on, but the system has no voice for the language, or no
    // speech at all.
    [[nodiscard]] bool missing() const { return m_missing; }
    // Told whenever missing() changes.
    std::function<void()> Changed;

    // The engine, once started: for tests.
    [[nodiscard]] Speaker* speaker() const { return m_speaker.get(); }

private:
    struct Utterance {
        std::string text;
        std::string language;
    };

    void start();
    // Chooses a voice for the language; false while the answer is not yet known.
    bool choose(const std::string& language);
    void setMissing(bool missing);
    void takeWhenTheEventEnds();
    void take();
    void voicesCame();

    Engine m_engine;
    AfterEvent m_afterEvent;
    std::unique_ptr<Speaker> m_speaker;
    bool m_started = false;
    bool m_on = false;
    bool m_missing = false;
    std::function<std::string()> m_language;  // the program's
    std::string m_chosen;          // whose voice was chosen last; none yet
    std::optional<Utterance> m_next;  // not yet taken, or waiting for the voices
    bool m_decided = false;          // whether m_chosen has a voice is known
    bool m_takeAsked = false;
    bool m_waitedForVoices = false;  // the wait is over: no answer now means no voice
    Timer m_voicesWait;
    // Work handed to the front end for after the event must not outlive the voice.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
