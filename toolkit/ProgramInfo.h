// What a front end needs to know of the program before its window exists:
// to answer --help and --version, and to check a language asked for.
#pragma once

#include <string>
#include <vector>

struct ProgramInfo {
    std::string name;                    // "Skrzevid"
    std::string id;                      // reverse-DNS, after its desktop entry
    std::string version;
    std::vector<std::string> languages;  // their codes, the default first
};
