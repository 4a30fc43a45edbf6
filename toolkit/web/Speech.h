// The page's speech synthesis (the Web Speech API), as plain C functions
// written in JavaScript (Speech.cpp), in the manner of Dom.h. Voices are
// chosen by language, never read in another's.
#pragma once

extern "C" {

// speechSynthesis as a handle that dom_listen takes (its voiceschanged), or
// -1 where the browser has no speech synthesis.
[[nodiscard]] int speech_events();
// Chooses a voice for `language` ("cs": any voice whose language's primary
// subtag it is, the browser's default for it first): 1 where one speaks it,
// 0 where none does or the browser has no speech synthesis, -1 while the
// browser's list of voices is still empty, as it is until it has loaded.
[[nodiscard]] int speech_choose_voice(const char* language);
// Cuts off whatever is being said, then says `text` in the voice that
// speech_choose_voice chose last.
void speech_say(const char* text, const char* language);
// Stops whatever is being said.
void speech_stop();

}
