// Reads a PNG file into an RGB raster, as the program puts its picture on
// the clipboard or into a file, for the checks that hold it to the core's.
#pragma once

#include "Raster.h"

#include <optional>
#include <string>

// Nothing, and stderr says why, if the file is missing or no PNG; an alpha
// channel must be opaque throughout.
[[nodiscard]] std::optional<Raster> loadPng(const std::string& path);
