// The names laid over the picture when a person asks for them: beside the
// outer end of each line of the band diagram on show, its symbol; above the
// junction line, its name; and above both, a legend of the particles, the
// operating point and the symbols. Every place follows from the lines of
// the diagram that draws them, so the names move with the bias.
#pragma once

#include "Annotation.h"
#include "BandDiagrams.h"
#include "ProgramTexts.h"

#include <vector>

// The names for the diagram whose lines are `lines`, shown by a frame whose
// top-left corner is at scene (left, top).
[[nodiscard]] std::vector<Annotation> pictureNames(const BandLines& lines, int left, int top,
                                                   const PictureNameTexts& words);
