// The simplest drawing routine: an axis-aligned block of one colour.
// Ranges are inclusive, as the pictures' descriptions give them
// ("columns 6–32 × rows 17–22").
#pragma once

#include "Raster.h"

struct Span {
    int first = 0;
    int last = 0;
};

// One run of a row: how letters and symbols are given, row by row.
struct RowRun {
    int row = 0;
    Span columns;
};

void fillRect(Raster& raster, Span columns, Span rows, Rgb colour);
void fillRun(Raster& raster, const RowRun& run, Rgb colour);
