// The program's words in Czech, as it was designed.
#include "Languages.h"

// The lists of five run by state, -0.1 V first, and TForm1 reads them at selector position + 1.
// When this table is the one spoken, position 1 gives index 2: the read-out "Napětí: 0,2V", the
// picture file "skrzevid-0,2V.png", and for the voice "napětí 0,2 voltu", a full stop and the
// third description. An entry therefore has to keep the same place in every list. The file
// voltages must hold only characters a file name allows. One description serves the caption, the
// screen reader and the voice, so it has to make sense when heard, and a longer one must still fit
// CaptionHeight in TForm1.cpp.
const ProgramTexts& czechTexts()
{
    // Designated members must stand in the order ProgramTexts declares them. Command rows go by
    // position instead: command, label, label while on, keys, keys in ARIA form, help, what is
    // said, what is said when off. Pause thus reads "Pozastavit", or "Pokračovat" while on. All
    // but the first are strings, so two swapped ones still compile, and an empty one holds a
    // place: CopyLink has three in a row, for the second label and both forms of the keys. The
    // compiler joins the pieces of a long description with nothing between them, so each piece but
    // the last ends in a space.
    static const ProgramTexts texts{
        .language = {"cs", "Čeština"},
        .readOuts = {"Napětí: -0,1V", "Napětí:  0V", "Napětí: 0,2V", "Napětí: 0,4V", "Napětí: 0,6V"},
        .readOutDescription = "Napětí přiložené na tunelovou diodu",
        .selectorName = "Volba napětí",
        .sceneName = "Tunelová dioda: pásový diagram, obvod a voltampérová charakteristika",
        .sceneDescriptions = {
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
        },
        .spokenVoltages = {"napětí minus 0,1 voltu", "napětí 0 voltů", "napětí 0,2 voltu",
                           "napětí 0,4 voltu", "napětí 0,6 voltu"},
        .fileVoltages = {"-0,1V", "0V", "0,2V", "0,4V", "0,6V"},
        // W, as Czech secondary-school texts write energies.
        .names = {
            .conduction = {"W", "C", "hrana vodivostního pásu"},
            .valence = {"W", "V", "hrana valenčního pásu"},
            .fermi = {"W", "F", "Fermiho hladina"},
            .junction = "přechod PN",
            .electron = "elektron",
            .hole = "díra",
            .operatingPoint = "pracovní bod",
        },
        .commands = {
            .commands = {
                {Command::Pause, "Pozastavit", "Pokračovat", "Mezerník", "Space",
                 "zastaví animaci, nebo ji znovu rozběhne", "pozastaveno", "pokračuje"},
                {Command::Step, "Krok", "", "Tečka (.)", ".",
                 "zastaví animaci; zastavenou posune o jeden krok", "krok", ""},
                {Command::Slow, "Zpomalit", "", "S", "S",
                 "zpomalí animaci čtyřikrát; podruhé vrátí běžnou rychlost", "zpomaleno",
                 "běžná rychlost"},
                {Command::ZoomIn, "Zvětšit", "", "Ctrl+plus", "Control+Plus Control+=",
                 "zvětší obraz o celý násobek, nejvýš čtyřikrát", "zvětšení {}", ""},
                {Command::ZoomOut, "Zmenšit", "", "Ctrl+minus", "Control+-",
                 "zmenší obraz o celý násobek", "zvětšení {}", ""},
                {Command::ZoomReset, "Původní velikost", "", "Ctrl+0", "Control+0",
                 "vrátí obraz do původní velikosti", "zvětšení {}", ""},
                {Command::FullScreen, "Celá obrazovka", "", "F11, F", "F",
                 "ukáže obraz přes celou obrazovku; Esc ji opustí", "celá obrazovka", "okno"},
                {Command::Labels, "Popisky", "", "L", "L",
                 "popíše v obrázku čáry a přechod a přidá legendu; podruhé popisky skryje",
                 "popisky zobrazeny", "popisky skryty"},
                {Command::Caption, "Popis stavu", "", "D", "D",
                 "vypíše pod obrázek, co právě ukazuje; podruhé popis skryje", "popis zobrazen",
                 "popis skryt"},
                {Command::Voice, "Hlas", "", "V", "V",
                 "čte nahlas napětí a co obrázek ukazuje; se čtečkou obrazovky jej nepotřebujete",
                 "hlas zapnut", ""},
                {Command::CopyPicture, "Kopírovat obrázek", "", "Ctrl+C", "Control+C",
                 "zkopíruje obrázek, jak je vidět, do schránky", "obrázek zkopírován", ""},
                {Command::SavePicture, "Uložit obrázek", "", "Ctrl+S", "Control+S",
                 "uloží obrázek, jak je vidět, do souboru PNG", "", ""},
                {Command::CopyLink, "Kopírovat odkaz na tento pohled", "", "", "",
                 "zkopíruje odkaz, který program otevře přesně takto", "odkaz zkopírován", ""},
                {Command::Help, "Nápověda", "", "F1, ?", "F1 ?",
                 "otevře tuto nápovědu; Esc ji zavře", "nápověda", ""},
                {Command::Language, "", "", "", "", "přepne program do dalšího jazyka", "", ""},
            },
            .pausedTitle = "pozastaveno",
            .slowTitle = "zpomaleno",
            .noVoiceTitle = "bez hlasu",
            .noVoiceNotice = "Systém nemá hlas, který by mluvil česky, a tak program mlčí.",
            .badParameterNotice = "Adresa stránky žádá {}, to ale nejde, a tak se program otevřel bez toho.",
            .pictureNotCopiedNotice = "Prohlížeč nedovolil vložit obrázek do schránky. Můžete ho uložit do souboru.",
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
        },
    };
    // The table is built on the first call, and later calls return the same object. Being static,
    // it lives until the program's exit, so a caller may keep its address, as TForm1 keeps that of
    // the table it speaks; a local table would leave such a pointer dangling. The {} in the zoom
    // rows and in badParameterNotice goes out as it stands, since nothing here fills it in, and a
    // reworded text has to keep it. The key names are written out by hand, unlike those
    // programTexts makes with keyLabel, so a changed shortcut means editing both forms in its row.
    return texts;
}
