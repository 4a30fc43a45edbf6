// The desktop's speech, through Qt's TextToSpeech: on Linux its plugin for
// speech-dispatcher, where it is installed. A voice is chosen by its
// language alone; with no engine, or no voice for the language, the
// speaker says it has none.
#pragma once

#include "Speaker.h"

#include <memory>

// A new engine, for the voice to start when it is first asked for.
[[nodiscard]] std::unique_ptr<Speaker> systemSpeaker();
