// A speech engine, as the voice output uses one: a voice for a language,
// and text said at once, cutting off whatever it was saying.
#pragma once

#include <functional>
#include <string>

class Speaker {
public:
    virtual ~Speaker() = default;

    // Takes a voice that speaks the language ("cs"), never one of another
    // language; false where the engine has none, or does not work at all.
    virtual bool speakIn(const std::string& language) = 0;
    virtual void say(const std::string& text) = 0;
    virtual void stop() = 0;

    // Called where the engine fails later on, as a speech server that goes away.
    std::function<void()> OnFailure;
};
