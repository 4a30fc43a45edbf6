// The five energy-band diagrams of the junction, one per bias state, 866 × 386.
#pragma once

#include "FillRect.h"
#include "Raster.h"

[[nodiscard]] Raster BandsM01();
[[nodiscard]] Raster Bands00();
[[nodiscard]] Raster Bands02();
[[nodiscard]] Raster Bands04();
[[nodiscard]] Raster Bands06();

// Where a diagram's lines lie, in picture coordinates, for whatever is laid
// beside them: the rows each line covers where it runs flat, and the column
// of its outer end (the left end on the P side, the right end on the N side).
struct FlatLine {
    Span rows;
    int outerColumn = 0;
};

struct BandLines {
    FlatLine pConduction;
    FlatLine pValence;
    FlatLine pFermi;
    FlatLine nFermi;
    FlatLine nConduction;
    FlatLine nValence;
    Span junctionColumns;
    Span junctionRows;
};

// The lines of BandsM01() and so on, from the same tables that draw them.
[[nodiscard]] BandLines BandsM01Lines();
[[nodiscard]] BandLines Bands00Lines();
[[nodiscard]] BandLines Bands02Lines();
[[nodiscard]] BandLines Bands04Lines();
[[nodiscard]] BandLines Bands06Lines();
