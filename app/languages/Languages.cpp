/*
 * Turns the baked catalogues into text tables once, on first use, and finds them by language code;
 * catalogue order decides which language is the default.
 */
#include "Languages.h"

#include "Catalogue.h"

#include <cassert>

const std::vector<const ProgramTexts*>& languages()
{
    static const std::vector<ProgramTexts> tables = [] {
        std::vector<ProgramTexts> read;
        for (const Catalogue& catalogue : bakedCatalogues())
            read.push_back(programTexts(catalogue));
        return read;
    }();
    // Points into the tables above, which must be complete first: a growing vector would move its
    // elements and leave these pointers dangling.
    static const std::vector<const ProgramTexts*> all = [] {
        std::vector<const ProgramTexts*> each;
        for (const ProgramTexts& texts : tables)
            each.push_back(&texts);
        return each;
    }();
    return all;
}

std::vector<std::string> languageCodes()
{
    std::vector<std::string> codes;
    for (const ProgramTexts* texts : languages())
        codes.push_back(texts->language.code);
    return codes;
}

const ProgramTexts& languageTexts(std::string_view code)
{
    for (const ProgramTexts* texts : languages()) {
        if (texts->language.code == code)
            return *texts;
    }
    // With NDEBUG the assertion vanishes and an unknown code gets the first language.
    assert(false && "a language the program speaks");
    return *languages().front();
}
