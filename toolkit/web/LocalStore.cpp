// Choices in the browser's local storage.
#include "web/LocalStore.h"

#include "web/Dom.h"

#include <utility>

LocalStore::LocalStore(std::string name)
    : m_prefix(std::move(name) + ".")
{
}

std::optional<std::string> LocalStore::read(const std::string& name) const
{
    // The text has to fit in 63 bytes and its ending zero. An empty value reads as nothing, the
    // same as a choice never made.
    char text[64];
    dom_stored((m_prefix + name).c_str(), text, sizeof text);
    if (text[0] == '\0')
        return std::nullopt;
    return std::string(text);
}

void LocalStore::write(const std::string& name, const std::string& value)
{
    dom_store((m_prefix + name).c_str(), value.c_str());
}
