// The port a front end gives the voice: the system's speech, as a desktop's
// speech server or a browser's speech synthesis offers it. It chooses a
// voice by language and says a text; everything else about the voice (when
// to start, what to say, what a missing voice means) is the core's (Voice).
#pragma once

#include <functional>
#include <string>

class Speaker {
public:
    // Whether a voice speaks a language: yes, no, or not yet known, while
    // the system's list of voices is still coming (a browser loads it
    // lazily).
    enum class Answer { Yes, No, NotYet };

    virtual ~Speaker() = default;

    // Chooses a voice whose language is `language` ("cs"), never one of
    // another language, for what is said next. No where none speaks it, or
    // where there is no speech at all.
    virtual Answer speakIn(const std::string& language) = 0;
    // Says `text` at once in the chosen voice, cutting off whatever it was saying.
    virtual void say(const std::string& text) = 0;
    virtual void stop() = 0;

    // Set by the voice. The engine failed after it started (a speech server
    // that went away), or its list of voices changed.
    std::function<void()> OnFailure;
    std::function<void()> OnVoicesChanged;
};
