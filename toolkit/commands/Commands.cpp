// Finding a command's words, and filling in a text's named blanks.
#include "Commands.h"

const CommandText* CommandTexts::of(Command command) const
{
    for (const CommandText& text : commands) {
        if (text.command == command)
            return &text;
    }
    return nullptr;
}

std::string fillIn(std::string text, std::string_view name, std::string_view value)
{
    const std::string blank = "{" + std::string(name) + "}";
    for (auto at = text.find(blank); at != std::string::npos; at = text.find(blank, at + value.size()))
        text.replace(at, blank.size(), value);
    return text;
}
