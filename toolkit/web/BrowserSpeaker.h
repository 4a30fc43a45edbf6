// The page's speech: the browser's speech synthesis (Speech.h), as the
// voice's port. The browser's voices load lazily: until they have come,
// whether one speaks a language is not yet known, and the browser tells
// when its list changes.
#pragma once

#include "Speaker.h"

#include <memory>

// A new engine, for the voice to start when it is first asked for: only
// then does the page ask the browser for its voices.
[[nodiscard]] std::unique_ptr<Speaker> browserSpeaker();
