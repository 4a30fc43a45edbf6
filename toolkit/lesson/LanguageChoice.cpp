// Finding a language by its code, and the one after it.
#include "LanguageChoice.h"

#include <cassert>

// Finds languages by code and keeps the index of the one spoken. An unknown code gives an index
// past the end, which speaks turns into false and set must not be given.
std::size_t LanguageChoice::indexOf(std::string_view code) const
{
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index].code == code)
            return index;
    }
    return all.size();
}

bool LanguageChoice::speaks(std::string_view code) const
{
    return !code.empty() && indexOf(code) < all.size();
}

const LanguageName& LanguageChoice::current() const
{
    static const LanguageName unnamed;
    return all.empty() ? unnamed : all.at(m_current);
}

const LanguageName& LanguageChoice::next() const
{
    static const LanguageName unnamed;
    // Wraps round after the last: with three languages, index 2 gives 3 % 3 = 0.
    return all.empty() ? unnamed : all[(m_current + 1) % all.size()];
}

bool LanguageChoice::set(std::size_t index)
{
    assert(index < all.size() && "a language the program speaks");
    if (index == m_current)
        return false;
    m_current = index;
    return true;
}
