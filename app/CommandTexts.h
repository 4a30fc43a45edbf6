// The words of the teaching commands: menu and toolbar labels, keys, the
// title's state words and the help.
#pragma once

#include "Commands.h"

[[nodiscard]] CommandTexts commandTexts();
