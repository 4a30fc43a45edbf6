// The system's speech for tests: a speaker with voices for the languages
// it is given, which writes down what it is asked, and the events it is
// said at the end of. A test brackets what a front end would deliver as one
// event with event(); what the voice hands over for after it runs as the
// event ends.
#pragma once

#include "AfterEvent.h"
#include "Speaker.h"
#include "Voice.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct SpeechLog {
    std::vector<std::pair<std::string, std::string>> said;  // language, text
    // Every call, in order: "in cs" (a voice chosen), "say ...", "stop".
    std::vector<std::string> calls;
    int stops = 0;
    int starts = 0;  // engines started
};

class FakeSpeaker : public Speaker {
public:
    FakeSpeaker(SpeechLog& log, const std::set<std::string>& voices, Answer unknown)
        : m_log(log)
        , m_voices(voices)
        , m_unknown(unknown)
    {
    }
    Answer speakIn(const std::string& language) override
    {
        m_log.calls.push_back("in " + language);
        m_language = language;
        if (m_voices.count(language))
            return Answer::Yes;
        return m_unknown;
    }
    void say(const std::string& text) override
    {
        m_log.calls.push_back("say " + text);
        m_log.said.emplace_back(m_language, text);
    }
    void stop() override
    {
        m_log.calls.push_back("stop");
        ++m_log.stops;
    }

private:
    SpeechLog& m_log;
    const std::set<std::string>& m_voices;
    Answer m_unknown;
    std::string m_language;
};

class FakeSpeech {
public:
    // Voices for `voices`; any other language is answered with `unknown`.
    explicit FakeSpeech(std::set<std::string> voices = {"cs", "en"},
                        Speaker::Answer unknown = Speaker::Answer::No)
        : voices(std::move(voices))
        , m_unknown(unknown)
    {
    }

    // What starts this speech, for a front end to connect.
    [[nodiscard]] Voice::Engine engine()
    {
        return [this]() -> std::unique_ptr<Speaker> {
            ++log.starts;
            if (!available)
                return nullptr;
            auto speaker = std::make_unique<FakeSpeaker>(log, voices, m_unknown);
            current = speaker.get();
            return speaker;
        };
    }
    // Gives the voice this speech, with event() for the front end's events.
    void connect(Voice& voice)
    {
        voice.connect(engine(), [this](std::function<void()> work) { m_events.run(std::move(work)); });
    }
    // Runs `what` as one event of a front end.
    void event(const std::function<void()>& what)
    {
        m_events.enter();
        what();
        m_events.leave();
    }

    SpeechLog log;
    std::set<std::string> voices;  // the languages it has a voice for; more may come
    bool available = true;         // false: the system has no speech at all
    FakeSpeaker* current = nullptr;

private:
    Speaker::Answer m_unknown;
    AfterEvent m_events;
};
