// The languages the program speaks, the designed one, Czech, first: it is
// the default, whatever the system's or the browser's language.
#pragma once

#include "ProgramTexts.h"

#include <string>
#include <vector>

const ProgramTexts& czechTexts();
const ProgramTexts& englishTexts();

// Every table, the default first. A new language is one more table here.
[[nodiscard]] const std::vector<const ProgramTexts*>& languages();
[[nodiscard]] std::vector<std::string> languageCodes();
