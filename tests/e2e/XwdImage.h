// Reads the screenshots that xwd writes (X Window Dump, ZPixmap, true
// colour) into an RGB raster, so that a window on a real X server can be
// compared with the compositor's own rendering.
#pragma once

#include "Raster.h"

#include <optional>
#include <string>

// Nothing if the file is missing or not a true-colour ZPixmap dump.
[[nodiscard]] std::optional<Raster> readXwd(const std::string& path, std::string* error = nullptr);
// The same, telling stderr why a file cannot be read.
[[nodiscard]] std::optional<Raster> loadXwd(const std::string& path);
