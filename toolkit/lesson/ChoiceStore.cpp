// The names the choices are kept under, and how each is written: a
// language by its code, an aid as "true" or "false" (also read as "1" or
// "0", as the page once kept them), a zoom by its digit, and the default
// zoom as nothing.
#include "ChoiceStore.h"

namespace {

constexpr std::string_view LanguageName = "language";
constexpr std::string_view ZoomName = "zoom";

} // namespace

std::optional<std::string> Choices::read(std::string_view name) const
{
    return m_store ? m_store->read(std::string(name)) : std::nullopt;
}

void Choices::write(std::string_view name, const std::string& value)
{
    if (m_store)
        m_store->write(std::string(name), value);
}

std::string Choices::language() const
{
    return read(LanguageName).value_or("");
}

std::optional<bool> Choices::aid(const Aid& aid) const
{
    const auto value = read(aid.name);
    if (value == "true" || value == "1")
        return true;
    if (value == "false" || value == "0")
        return false;
    return std::nullopt;
}

std::optional<int> Choices::zoom() const
{
    const auto value = read(ZoomName);
    if (value && value->size() == 1 && (*value)[0] >= '1' && (*value)[0] < '1' + MaxZoom)
        return (*value)[0] - '0';
    return std::nullopt;
}

void Choices::keepZoom(std::optional<int> zoom)
{
    write(ZoomName, zoom ? std::to_string(*zoom) : "");
}

void Choices::keepLanguage(const std::string& code)
{
    write(LanguageName, code);
}

void Choices::keepAid(const Aid& aid, bool on)
{
    write(aid.name, on ? "true" : "false");
}
