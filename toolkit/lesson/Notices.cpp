// The line under the form, from the newest notice.
#include "Notices.h"

// A picture kept from the clipboard offers the file instead.
Notice Notices::now(const CommandTexts& texts) const
{
    if (m_pictureNotCopied)
        return {texts.pictureNotCopiedNotice, Command::SavePicture};
    if (m_badParameters.empty())
        return {};
    std::string list;
    for (const std::string& parameter : m_badParameters)
        list += (list.empty() ? "" : ", ") + parameter;
    return {fillIn(texts.badParameterNotice, "parameter", list), std::nullopt};
}
