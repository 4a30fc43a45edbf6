// Every word the program shows or gives a screen reader, in one language:
// one table per language, each a file of this folder. The pictures carry
// no words, only symbols (P, N, I/mA, U/V), the same in every language.
#pragma once

#include "Commands.h"
#include "Form.h"

#include <array>
#include <string>

struct ProgramTexts {
    LanguageName language;
    // The read-out by selector position, -0.1 V first.
    std::array<std::string, 5> readOuts;
    std::string readOutDescription;  // what the read-out is
    std::string selectorName;
    std::string sceneName;  // the picture as a whole, whatever the bias
    // What the band diagram, the circuit and the characteristic show, by
    // selector position, -0.1 V first; as a physics teacher would say it.
    std::array<std::string, 5> sceneDescriptions;
    CommandTexts commands;  // the teaching commands, their help and the title's words
};
