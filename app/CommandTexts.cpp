// The teaching commands in Czech, in the order a menu and a toolbar list them.
#include "CommandTexts.h"

// Builds the whole set anew on each call and returns it by value, so a caller owns what it gets.
CommandTexts commandTexts()
{
    // The designated initialisers must keep the order in which the struct declares its members, or
    // this won't compile. Within a command the texts go by position, so swapping two would still
    // compile. Keys are given twice: first in Czech for reading, then as English key names with a
    // space between alternatives, as in "F1, ?" and "F1 ?". A changed key therefore needs both
    // texts looked at, and the help sentence too where it names a key, as Esc is.
    return {
        .commands = {
            {Command::Pause, "Pozastavit", "Pokračovat", "Mezerník", "Space",
             "zastaví animaci, nebo ji znovu rozběhne"},
            {Command::Step, "Krok", "", "Tečka (.)", ".",
             "zastaví animaci; zastavenou posune o jeden krok"},
            {Command::Slow, "Zpomalit", "", "S", "S",
             "zpomalí animaci čtyřikrát; podruhé vrátí běžnou rychlost"},
            {Command::ZoomIn, "Zvětšit", "", "Ctrl+plus", "Control+Plus Control+=",
             "zvětší obraz o celý násobek, nejvýš čtyřikrát"},
            {Command::ZoomOut, "Zmenšit", "", "Ctrl+minus", "Control+-",
             "zmenší obraz o celý násobek"},
            {Command::ZoomReset, "Původní velikost", "", "Ctrl+0", "Control+0",
             "vrátí obraz do původní velikosti"},
            {Command::FullScreen, "Celá obrazovka", "", "F11, F", "F",
             "ukáže obraz přes celou obrazovku; Esc ji opustí"},
            {Command::Help, "Nápověda", "", "F1, ?", "F1 ?",
             "otevře tuto nápovědu; Esc ji zavře"},
        },
        .pausedTitle = "pozastaveno",
        .slowTitle = "zpomaleno",
        .toolbarName = "Ovládání animace",
        .helpTitle = "Nápověda",
        .helpKeysHeading = "Klávesy",
        .helpNowHeading = "Co obrázek ukazuje teď",
        .closeLabel = "Zavřít",
        .selectorKeys = {
            {"šipka vpravo, šipka nahoru, Page Up", "zvýší napětí o jeden stupeň"},
            {"šipka vlevo, šipka dolů, Page Down", "sníží napětí o jeden stupeň"},
            {"Home, End", "nejnižší (-0,1 V) a nejvyšší (0,6 V) napětí"},
        },
        .menuKeys = {"klávesa nabídky, Shift+F10", "otevře nabídku těchto příkazů"},
    };
}
