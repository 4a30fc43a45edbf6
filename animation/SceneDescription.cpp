// Each text gives the polarity, which carriers move and where, the direction
// of the current in the circuit, and the operating point on the curve.
#include "SceneDescription.h"

#include <cassert>
#include <iterator>

// The const pointer would be local to this file by default; the extern declaration in the included
// header is what lets other files link to it, so keep that include.
const char* const SceneName = "Tunelová dioda: pásový diagram, obvod a voltampérová charakteristika";

namespace {

// Ties the table to the selector: this is the position whose text stands first in Descriptions.
// Texts added, removed or reordered must still follow the positions one by one, since nothing but
// their order links the two.
constexpr int FirstPosition = -1;

// By selector position, -1 first.
const char* const Descriptions[] = {
    // -0.1 V
    "Napětí -0,1 V v závěrném směru: plus je na straně N, minus na straně P. "
    "Elektrony tunelují z valenčního pásu strany P přechodem do vodivostního pásu strany N "
    "a díry, které po nich zůstávají, se vzdalují doleva; obvodem teče proud proti směru "
    "hodinových ručiček. Pracovní bod leží na charakteristice vlevo od počátku, v oblasti "
    "záporného proudu.",
    // 0 V
    "Napětí 0 V: Fermiho hladina je na obou stranách přechodu stejně vysoko. Elektrony na "
    "straně N i díry na straně P stojí na svých místech, přechodem nic neprochází a obvodem "
    "neteče proud. Pracovní bod je v počátku charakteristiky.",
    // 0.2 V
    "Napětí 0,2 V v propustném směru: plus je na straně P, minus na straně N. Obsazené stavy "
    "vodivostního pásu strany N leží proti volným stavům valenčního pásu strany P, takže "
    "elektrony tunelují přechodem ze strany N na stranu P a zaplňují tam díry; obvodem teče "
    "proud ve směru hodinových ručiček. Pracovní bod je na vrcholu charakteristiky, kde je "
    "tunelový proud největší.",
    // 0.4 V
    "Napětí 0,4 V v propustném směru: plus je na straně P, minus na straně N. Vodivostní pás "
    "strany N už neleží proti volným stavům valenčního pásu strany P, elektrony nemohou "
    "tunelovat, elektrony i díry stojí a obvodem teče jen nepatrný proud. Pracovní bod je v "
    "údolí charakteristiky.",
    // 0.6 V
    "Napětí 0,6 V v propustném směru: plus je na straně P, minus na straně N a pásy jsou "
    "ploché. Elektrony ze strany N a díry ze strany P difundují k přechodu, kde se setkávají "
    "a rekombinují; obvodem teče proud ve směru hodinových ručiček. Pracovní bod je na "
    "strmé difuzní větvi charakteristiky za údolím.",
};

} // namespace

// Looks the text up by position alone and reads nothing from the scene. The result points at a
// string literal, which lasts as long as the program, so callers may keep it and must not free it.
const char* sceneDescription(int position)
{
    // Shifts positions to array indices: -1 gives 0 and 3 gives 4.
    const int index = position - FirstPosition;
    // The upper bound follows the table's own size.
    assert(index >= 0 && index < static_cast<int>(std::size(Descriptions)));
    return Descriptions[index];
}
