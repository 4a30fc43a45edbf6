// The test circuit and the reversed-battery overlay: black line drawings on
// white, 2-px wires and solid plates, without anti-aliasing.
//
// The circuit is one rectangular loop of wire with the tunnel diode in its top
// side and the battery, positive plate on the left, in its bottom side; current
// from that battery runs clockwise and through the diode in its forward
// direction. The overlay is the same battery mirrored left to right with its
// piece of wire; laid over the circuit it reverses the bias.
#include "CircuitPictures.h"

#include "FillRect.h"

#include <span>
#include <string_view>

namespace {

struct Element {
    std::string_view name;
    Span columns;
    Span rows;
};

constexpr int CircuitWidth = 190;
constexpr int CircuitHeight = 176;

// The bottom wire stops at each plate, so the battery breaks the loop and
// columns 94–97 between the plates stay white. The plates are centred on the
// bottom wire, reaching as far above row 150 as below row 151.
constexpr Element CircuitElements[] = {
    {"top wire", {12, 178}, {27, 28}},
    {"left wire", {12, 13}, {27, 151}},
    {"right wire", {177, 178}, {27, 151}},
    {"bottom wire, left piece", {12, 93}, {150, 151}},
    {"bottom wire, right piece", {98, 178}, {150, 151}},
    {"battery, long plate", {91, 93}, {131, 170}},
    {"battery, long plate's top end", {92, 92}, {130, 130}},
    {"battery, long plate's bottom end", {92, 92}, {171, 171}},
    {"battery, short plate", {98, 101}, {142, 159}},
    {"battery, short plate's top end", {99, 100}, {141, 141}},
    {"battery, short plate's bottom end", {99, 100}, {160, 160}},
    {"battery, plus mark's vertical arm", {85, 86}, {128, 133}},
    {"battery, plus mark's horizontal arm", {83, 88}, {130, 131}},
};

// The tunnel diode, drawn over the top wire: a hollow triangle pointing right
// (anode left, cathode right) and a cathode bar whose ends bend back towards
// the anode. Its black runs of the upper half, row by row; the triangle's
// slanting sides climb about two columns a row until they meet the bar.

constexpr RowRun DiodeUpperHalf[] = {
    {14, {98, 105}},
    {15, {98, 105}},
    {16, {83, 85}}, {16, {98, 105}},
    {17, {83, 87}}, {17, {103, 105}},
    {18, {83, 89}}, {18, {103, 105}},
    {19, {83, 91}}, {19, {103, 105}},
    {20, {83, 85}}, {20, {87, 93}}, {20, {103, 105}},
    {21, {83, 85}}, {21, {89, 94}}, {21, {103, 105}},
    {22, {83, 85}}, {22, {91, 96}}, {22, {103, 105}},
    {23, {83, 85}}, {23, {93, 98}}, {23, {103, 105}},
    {24, {83, 85}}, {24, {94, 100}}, {24, {103, 105}},
    {25, {83, 85}}, {25, {96, 105}},
    {26, {83, 85}}, {26, {98, 105}},
};

// The lower half mirrors the upper about the top wire (rows 27–28): row
// 55 − r is row r.
constexpr int DiodeMirrorRowSum = 27 + 28;
constexpr int mirroredRow(int row) { return DiodeMirrorRowSum - row; }

constexpr int OverlayWidth = 47;
constexpr int OverlayHeight = 52;

// The circuit's battery mirrored left to right: its overlay column x matches
// circuit column 112 − x, overlay row y circuit row 121 + y. The frame shows
// only columns 0–32, whose edges meet the circuit's wire; the rest is wire.
constexpr Element ReversedBatteryElements[] = {
    {"wire, left piece", {0, 14}, {29, 30}},
    {"wire, right piece", {19, 46}, {29, 30}},
    {"short plate", {11, 14}, {21, 38}},
    {"short plate's top end", {12, 13}, {20, 20}},
    {"short plate's bottom end", {12, 13}, {39, 39}},
    {"long plate", {19, 21}, {10, 49}},
    {"long plate's top end", {20, 20}, {9, 9}},
    {"long plate's bottom end", {20, 20}, {50, 50}},
    {"plus mark's vertical arm", {26, 27}, {7, 12}},
    {"plus mark's horizontal arm", {24, 29}, {9, 10}},
};

void drawElements(Raster& picture, std::span<const Element> elements)
{
    for (const Element& element : elements)
        fillRect(picture, element.columns, element.rows, Black);
}

void drawDiode(Raster& picture)
{
    for (const RowRun& run : DiodeUpperHalf) {
        fillRun(picture, run, Black);
        fillRun(picture, {mirroredRow(run.row), run.columns}, Black);
    }
}

} // namespace

Raster CircuitPicture()
{
    Raster circuit(CircuitWidth, CircuitHeight);
    drawElements(circuit, CircuitElements);
    drawDiode(circuit);
    return circuit;
}

Raster ReversedBattery()
{
    Raster overlay(OverlayWidth, OverlayHeight);
    drawElements(overlay, ReversedBatteryElements);
    return overlay;
}
