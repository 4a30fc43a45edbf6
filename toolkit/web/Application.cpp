// Start-up of the page: the language and the aids from the address or the
// browser's storage, then the form in the page.
#include "Application.h"

#include "Dom.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// Where the page keeps a person's choices, for this address's origin:
// "skrzevid.language", "skrzevid.labels".
std::string storageKey(std::string_view name)
{
    return "skrzevid." + std::string(name);
}

// An aid as stored: "1" on, "0" off; anything else, or nothing, is no choice.
std::optional<bool> storedAid(const char* key)
{
    char stored[8];
    dom_stored(storageKey(key).c_str(), stored, sizeof stored);
    const std::string_view value = stored;
    if (value == "1" || value == "0")
        return value == "1";
    return std::nullopt;
}

} // namespace

Application::Application(int&, char**, const ProgramInfo&) {}

int Application::run()
{
    char asked[16];
    char stored[16];
    dom_address_parameter("lang", asked, sizeof asked);
    dom_stored(storageKey("language").c_str(), stored, sizeof stored);
    m_form->OnLanguageChosen = [](const std::string& code) {
        dom_store(storageKey("language").c_str(), code.c_str());
    };
    m_form->startLanguage(asked, stored);
    // ?labels, ?caption, ?voice: with a value or none, each asks for its aid.
    m_form->OnAidChosen = [](const std::string& key, bool on) {
        dom_store(storageKey(key).c_str(), on ? "1" : "0");
    };
    for (const Command aid : Form::Aids) {
        const char* key = Form::aidKey(aid);
        m_form->startAid(aid, dom_has_address_parameter(key) != 0, storedAid(key));
    }
    m_page = std::make_unique<FormPage>(*m_form);
    // Leaves main without unwinding its stack, so the form stays alive.
    emscripten_exit_with_live_runtime();
}
