// Which language the program speaks: the choice at start, the command that
// changes it, and what is remembered of it. Front ends only store the code
// and tell the page or the desktop which language the words are in.
#include "Form.h"

#include <cassert>

std::size_t Form::languageIndex(std::string_view code) const
{
    for (std::size_t index = 0; index < Languages.size(); ++index) {
        if (Languages[index].code == code)
            return index;
    }
    return Languages.size();
}

bool Form::speaks(std::string_view code) const
{
    return !code.empty() && languageIndex(code) < Languages.size();
}

// A form that names no languages speaks one without a name.
const LanguageName& Form::language() const
{
    static const LanguageName unnamed;
    return Languages.empty() ? unnamed : Languages.at(m_language);
}

const LanguageName& Form::nextLanguage() const
{
    static const LanguageName unnamed;
    return Languages.empty() ? unnamed : Languages[(m_language + 1) % Languages.size()];
}

bool Form::setLanguage(std::size_t index)
{
    assert(index < Languages.size());
    if (index == m_language)
        return false;
    m_language = index;
    // Whether the system has a voice for the new language is for the front
    // end to find out again; until then the voice may speak.
    m_voiceMissing = false;
    if (OnLanguage)
        OnLanguage(index);
    notifyChanged();
    return true;
}

bool Form::chooseLanguage(std::string_view code)
{
    if (!speaks(code) || !setLanguage(languageIndex(code)))
        return false;
    if (OnLanguageChosen)
        OnLanguageChosen(language().code);
    say(language().name);  // in the new language's voice
    return true;
}

void Form::startLanguage(std::string_view asked, std::string_view stored)
{
    const std::size_t remembered = speaks(stored) ? languageIndex(stored) : 0;
    const std::size_t chosen = speaks(asked) ? languageIndex(asked) : remembered;
    setLanguage(chosen);
    if (chosen != remembered && OnLanguageChosen)
        OnLanguageChosen(Languages[chosen].code);
}
