// What a front end needs to know of the program before its window exists:
// to answer --help and --version, to check what a start asks for, and to
// name what it writes and keeps for the program. The program fills it in.
#pragma once

#include <string>
#include <vector>

struct ProgramInfo {
    std::string name;                    // "Skrzevid"
    std::string id;                      // reverse-DNS, after its desktop entry
    std::string version;
    std::vector<std::string> languages;  // their codes, the default first
    // What the form's selector stands for, lowest first, as a start may ask
    // for it: "--voltage 0.2", "?voltage=0.2".
    std::string valueName;               // "voltage"
    std::vector<double> values;          // -0.1, 0, 0.2, 0.4, 0.6
    std::string shows;                   // for --help: "a tunnel diode at five bias voltages"
    // Under which name the person's choices are kept: the desktop's
    // settings ("skrzevid/skrzevid.conf"), the page's storage ("skrzevid.zoom").
    std::string settingsName;
};
