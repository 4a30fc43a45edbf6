// The program's words in English. The read-out keeps the Czech pattern, with
// a decimal point.
#include "Languages.h"

// The four voltage arrays, read-outs, scene descriptions, spoken voltages and file voltages, are
// parallel: one index means the same bias in each. Index 2, for example, gives "Voltage: 0.2V",
// the description of the peak, "voltage 0.2 volts" and "0.2V". A change of order or value in one
// has to be made in the other three, and in the descriptions the figure is part of the prose. The
// selector's help also repeats the two ends of the range, -0.1 V and 0.6 V, as plain text, so it
// does not follow when the arrays change.
const ProgramTexts& englishTexts()
{
    // The table is built once, on the first call, and the language makes that safe when threads
    // race to it. Designated initialisers must keep the order in which ProgramTexts declares its
    // fields. Adjacent literals join with nothing between them, so each unfinished piece ends in
    // its own space and only a comma ends a text. Without the comma after the 0 V description, the
    // 0.2 V one would be glued to it at index 1, the 0.4 V one would move to index 2, and index 4
    // would be left empty, all without a compile error, since a std::array accepts too few values.
    static const ProgramTexts texts{
        .language = {"en", "English"},
        .readOuts = {"Voltage: -0.1V", "Voltage:  0V", "Voltage: 0.2V", "Voltage: 0.4V", "Voltage: 0.6V"},
        .readOutDescription = "The voltage across the tunnel diode",
        .selectorName = "Voltage selector",
        .sceneName = "Tunnel diode: band diagram, circuit and current–voltage characteristic",
        .sceneDescriptions = {
            // -0.1 V
            "-0.1 V, reverse bias: plus is on the N side, minus on the P side. Electrons tunnel "
            "from the valence band of the P side across the junction into the conduction band of "
            "the N side, and the holes they leave behind move away to the left; the current flows "
            "anticlockwise around the circuit. The operating point lies on the characteristic left "
            "of the origin, where the current is negative.",
            // 0 V
            "0 V: the Fermi level is equally high on both sides of the junction. The electrons on "
            "the N side and the holes on the P side stay where they are, nothing crosses the "
            "junction and no current flows in the circuit. The operating point is at the origin "
            "of the characteristic.",
            // 0.2 V
            "0.2 V, forward bias: plus is on the P side, minus on the N side. Filled states of the "
            "conduction band on the N side face empty states of the valence band on the P side, so "
            "electrons tunnel across the junction from the N side to the P side and fill the holes "
            "there; the current flows clockwise around the circuit. The operating point is at the "
            "peak of the characteristic, where the tunnelling current is largest.",
            // 0.4 V
            "0.4 V, forward bias: plus is on the P side, minus on the N side. The conduction band "
            "of the N side no longer faces empty states of the valence band on the P side, so "
            "electrons cannot tunnel; the electrons and the holes stay put and only a tiny current "
            "flows in the circuit. The operating point is in the valley of the characteristic.",
            // 0.6 V
            "0.6 V, forward bias: plus is on the P side, minus on the N side, and the bands are "
            "flat. Electrons from the N side and holes from the P side diffuse to the junction, "
            "where they meet and recombine; the current flows clockwise around the circuit. The "
            "operating point is on the steep diffusion branch of the characteristic, beyond the "
            "valley.",
        },
        .spokenVoltages = {"voltage minus 0.1 volts", "voltage 0 volts", "voltage 0.2 volts",
                           "voltage 0.4 volts", "voltage 0.6 volts"},
        .fileVoltages = {"-0.1V", "0V", "0.2V", "0.4V", "0.6V"},
        .names = {
            .conduction = {"E", "C", "conduction-band edge"},
            .valence = {"E", "V", "valence-band edge"},
            .fermi = {"E", "F", "Fermi level"},
            .junction = "PN junction",
            .electron = "electron",
            .hole = "hole",
            .operatingPoint = "operating point",
        },
        .commands = {
            .commands = {
                {Command::Pause, "Pause", "Resume", "Space", "Space",
                 "stops the animation, or starts it again", "paused", "running"},
                {Command::Step, "Step", "", "Full stop (.)", ".",
                 "stops the animation; once stopped, moves it on by one step", "step", ""},
                {Command::Slow, "Slow motion", "", "S", "S",
                 "runs the animation four times slower; again: normal speed", "slow motion",
                 "normal speed"},
                {Command::ZoomIn, "Zoom in", "", "Ctrl+plus", "Control+Plus Control+=",
                 "enlarges the picture by a whole factor, up to four times", "zoom {}", ""},
                {Command::ZoomOut, "Zoom out", "", "Ctrl+minus", "Control+-",
                 "shrinks the picture by a whole factor", "zoom {}", ""},
                {Command::ZoomReset, "Original size", "", "Ctrl+0", "Control+0",
                 "returns the picture to its original size", "zoom {}", ""},
                {Command::FullScreen, "Full screen", "", "F11, F", "F",
                 "shows the picture over the whole screen; Esc leaves it", "full screen", "window"},
                {Command::Labels, "Names", "", "L", "L",
                 "names the lines and the junction on the picture and adds a legend; again: hides them",
                 "names shown", "names hidden"},
                {Command::Caption, "Description", "", "D", "D",
                 "writes below the picture what it shows now; again: hides it", "description shown",
                 "description hidden"},
                {Command::Voice, "Voice", "", "V", "V",
                 "reads out the voltage and what the picture shows; with a screen reader you do not "
                 "need it",
                 "voice on", ""},
                {Command::CopyPicture, "Copy picture", "", "Ctrl+C", "Control+C",
                 "copies the picture as shown to the clipboard", "picture copied", ""},
                {Command::SavePicture, "Save picture", "", "Ctrl+S", "Control+S",
                 "saves the picture as shown in a PNG file", "", ""},
                {Command::CopyLink, "Copy a link to this view", "", "", "",
                 "copies a link that opens the program just as it is now", "link copied", ""},
                {Command::Help, "Help", "", "F1, ?", "F1 ?",
                 "opens this help; Esc closes it", "help", ""},
                {Command::Language, "", "", "", "", "switches the program to the next language", "", ""},
            },
            .pausedTitle = "paused",
            .slowTitle = "slow motion",
            .noVoiceTitle = "no voice",
            .noVoiceNotice = "The system has no voice that speaks English, so the program stays silent.",
            .badParameterNotice = "The page's address asks for {}, which cannot be, so the program opened without it.",
            .pictureNotCopiedNotice = "The browser did not let the picture onto the clipboard. You can save it in a file.",
            .toolbarName = "Animation controls",
            .helpTitle = "Help",
            .helpKeysHeading = "Keys",
            .helpNowHeading = "What the picture shows now",
            .closeLabel = "Close",
            .selectorKeys = {
                {"Right arrow, Up arrow, Page Up", "raises the voltage by one step"},
                {"Left arrow, Down arrow, Page Down", "lowers the voltage by one step"},
                {"Home, End", "the lowest (-0.1 V) and the highest (0.6 V) voltage"},
            },
            .menuKeys = {"Menu key, Shift+F10", "opens the menu of these commands"},
        },
    };
    // The caller gets a reference to the one static table, not a copy, so every call yields the
    // same address and the strings stay valid until static objects are destroyed at program exit.
    // A plain local here would leave the reference dangling. Because the table is const, its
    // wording cannot vary at run time: "four times slower" and "up to four times" in the command
    // texts are fixed words, to be edited by hand if those factors change. A key's readable label
    // and its key list are separate strings too, such as "Ctrl+plus" beside "Control+Plus
    // Control+=", and need changing together.
    return texts;
}
