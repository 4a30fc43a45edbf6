// Every word the program shows, says or gives a screen reader, in one
// language: one table per language, read from its catalogue. The
// pictures carry no words, only symbols (P, N, I/mA, U/V), the same in
// every language; the names laid over them when a person asks are here.
#pragma once

#include "Commands.h"
#include "Keys.h"
#include "LanguageChoice.h"
#include "Tour.h"

#include <array>
#include <string>
#include <vector>

// The names laid over the picture: a symbol with its subscript for each
// line, as the language's school texts write it ("E" "C"), what it stands
// for, and the words of the junction and the legend.
struct PictureNameTexts {
    struct Symbol {
        std::string letter;
        std::string subscript;
        std::string meaning;  // "conduction-band edge"
    };
    Symbol conduction;
    Symbol valence;
    Symbol fermi;
    std::string junction;
    std::string electron;
    std::string hole;
    std::string operatingPoint;
};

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
    // The voltage as the voice says it before the description, -0.1 V
    // first: digits, which voices read well, and the unit as a word.
    std::array<std::string, 5> spokenVoltages;
    // The voltage in the name of a saved picture: "skrzevid-0,2V.png".
    std::array<std::string, 5> fileVoltages;
    PictureNameTexts names;
    KeyWords keyWords;      // the keys that are words, for the commands' key labels
    CommandTexts commands;  // the teaching commands, their help and the title's words
    // The guided tour: its stops in the order of TourPlan, each at its
    // state with its answers, and its own words.
    std::vector<TourStop> tourStops;
    TourWords tourWords;
};
