// The languages the program speaks, the default first, and the one it
// speaks now. A form that names no languages speaks one without a name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A language the program speaks.
struct LanguageName {
    std::string code;  // as a page's lang attribute has it: "cs"
    std::string name;  // in itself, as a menu offers it: "Čeština"
};

class LanguageChoice {
public:
    std::vector<LanguageName> all;  // set by the program

    [[nodiscard]] const LanguageName& current() const;
    [[nodiscard]] const LanguageName& next() const;  // what the Language command gives
    [[nodiscard]] std::size_t index() const { return m_current; }
    [[nodiscard]] bool speaks(std::string_view code) const;
    // The index of a language spoken; all.size() for any other.
    [[nodiscard]] std::size_t indexOf(std::string_view code) const;
    // True where it changed.
    bool set(std::size_t index);

private:
    std::size_t m_current = 0;
};
