// The faces the core asks for by family, as Qt has them installed.
#pragma once

#include <QString>
#include <string>
#include <vector>

// The first of the families that is installed; where none is, the first,
// for the system's font substitution; where the list is empty, the
// application's font. Picked here, a family that is missing costs Qt a
// query of every installed font for the nearest one.
[[nodiscard]] QString installedFamily(const std::vector<std::string>& families);
