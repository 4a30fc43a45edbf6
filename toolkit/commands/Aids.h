// The aids that explain the picture: toggles that a person turns on, each
// off until asked for. One row each, in the order a menu lists them; a row's
// name is how a start asks for the aid (--labels, ?labels) and how a
// choice of it is kept.
#pragma once

#include "Commands.h"

#include <string_view>

struct Aid {
    Command command;
    std::string_view name;
    std::string_view help;  // for --help, in English
};

inline constexpr Aid Aids[] = {
    {Command::Labels, "labels", "Names what the picture shows, with a legend."},
    {Command::Caption, "caption", "Writes below the picture what it shows."},
    {Command::Voice, "voice", "Reads out each new state and what the picture shows, where the system has a voice "
                              "for the language."},
};

// The row of an aid's command; null for a command that is no aid.
[[nodiscard]] constexpr const Aid* aidOf(Command command)
{
    for (const Aid& aid : Aids) {
        if (aid.command == command)
            return &aid;
    }
    return nullptr;
}
