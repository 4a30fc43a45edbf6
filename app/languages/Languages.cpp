#include "Languages.h"

const std::vector<const ProgramTexts*>& languages()
{
    static const std::vector<const ProgramTexts*> all{&czechTexts(), &englishTexts()};
    return all;
}

std::vector<std::string> languageCodes()
{
    std::vector<std::string> codes;
    for (const ProgramTexts* texts : languages())
        codes.push_back(texts->language.code);
    return codes;
}
