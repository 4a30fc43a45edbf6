// The languages the program speaks, the designed one, Czech, first: it is
// the default, whatever the system's or the browser's language. Each is a
// catalogue in po/, listed in po/LINGUAS.
#pragma once

#include "ProgramTexts.h"

#include <string>
#include <string_view>
#include <vector>

// Every table, the default first.
[[nodiscard]] const std::vector<const ProgramTexts*>& languages();
[[nodiscard]] std::vector<std::string> languageCodes();
// The table of a language the program speaks.
[[nodiscard]] const ProgramTexts& languageTexts(std::string_view code);
inline const ProgramTexts& czechTexts() { return languageTexts("cs"); }
inline const ProgramTexts& englishTexts() { return languageTexts("en"); }
