// A language's words as its gettext catalogue has them (po/xx.po), each
// under a key, its msgctxt: "read-out at 0.2 V". The build checks that every
// catalogue is complete and bakes them into the program (see BakeTexts.cpp),
// so neither the desktop nor the page reads a catalogue at run time.
#pragma once

#include "ProgramTexts.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Catalogue {
    std::string_view code;  // "cs", as po/LINGUAS lists it
    // Key, then text, sorted by key; constant data, built by no code.
    std::span<const std::pair<std::string_view, std::string_view>> texts;

    // The text under `key`; empty where the catalogue has none, which only
    // a text that no language has (a label no command shows) may be.
    [[nodiscard]] std::string_view text(std::string_view key) const;
};

// Every text of ProgramTexts by its key: the one place that says which key
// holds which text. A table built this way has its command rows in menu
// order, and the rest blank, ready to be filled.
[[nodiscard]] std::vector<std::pair<std::string, std::string*>> textsByKey(ProgramTexts& texts);

// A language's whole table: its words, and the keys' labels made from them.
[[nodiscard]] ProgramTexts programTexts(const Catalogue& catalogue);

// The catalogues the program was built with, in po/LINGUAS order; the first
// is the default.
[[nodiscard]] std::span<const Catalogue> bakedCatalogues();
