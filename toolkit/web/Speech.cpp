// The JavaScript side of the voice's port: which of the browser's voices
// speaks a language, and the browser handed one utterance at a time, as
// Firefox needs (below). When to speak, what, and what a missing voice
// means are the core's (Voice).
#include "web/Speech.h"

#include <emscripten/emscripten.h>

// A handle beside the elements' (Dom.cpp), taken once.
EM_JS(int, speech_events, (), {
    if (!window.speechSynthesis)
        return -1;
    if (!Module.elements)
        Module.elements = [document.body, document, window];
    if (Module.speechEvents === undefined) {
        Module.elements.push(speechSynthesis);
        Module.speechEvents = Module.elements.length - 1;
    }
    return Module.speechEvents;
});

// Voices name their language as "cs-CZ", "cs_CZ", "cs" or "CS".
EM_JS(int, speech_choose_voice, (const char* language), {
    Module.speechVoice = null;
    if (!window.speechSynthesis)
        return 0;
    const voices = speechSynthesis.getVoices();
    if (!voices.length)
        return -1;
    const wanted = UTF8ToString(language).toLowerCase();
    const speaking = voices.filter((voice) => (voice.lang || "").toLowerCase().split(/[-_]/)[0] === wanted);
    Module.speechVoice = speaking.find((voice) => voice.default) || speaking[0] || null;
    return Module.speechVoice ? 1 : 0;
});

// One utterance at a time is handed to the browser, the latest waiting
// until the one being said has ended: Firefox loses an utterance that is
// queued while the one before it is cancelled between two utterances. What
// was cancelled but is said all the same is cancelled again as it starts.
// The page keeps the utterances, which some engines otherwise collect, and
// their events with them, while they are being said. An engine that went
// quiet without a word of its own frees the way too.
//
// Firefox reads in the voice it is given and heeds no language; others the
// language too.
EM_JS(void, speech_say, (const char* text, const char* language), {
    const utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.lang = UTF8ToString(language);
    utterance.voice = Module.speechVoice;
    Module.speechNext = utterance;
    if (Module.speechNow && !speechSynthesis.speaking && !speechSynthesis.pending)
        Module.speechNow = null;
    if (Module.speechNow) {
        speechSynthesis.cancel();
        return;
    }
    const sayNext = () => {
        const next = Module.speechNext;
        Module.speechNext = null;
        Module.speechNow = next;
        if (!next)
            return;
        const ended = () => {
            if (Module.speechNow === next)
                sayNext();
        };
        next.onend = ended;
        next.onerror = ended;
        next.onstart = () => {
            if (Module.speechNext)
                speechSynthesis.cancel();
        };
        speechSynthesis.speak(next);
    };
    sayNext();
});

EM_JS(void, speech_stop, (), {
    Module.speechNext = null;
    if (window.speechSynthesis)
        speechSynthesis.cancel();
});
