// Start-up of the page: the language from the address or the browser's
// storage, then the form in the page.
#include "Application.h"

#include "Dom.h"

#include <emscripten/emscripten.h>

namespace {

// Where the page keeps the person's language, for this address's origin.
constexpr const char* LanguageKey = "skrzevid.language";

} // namespace

Application::Application(int&, char**, const ProgramInfo&) {}

int Application::run()
{
    char asked[16];
    char stored[16];
    dom_address_parameter("lang", asked, sizeof asked);
    dom_stored(LanguageKey, stored, sizeof stored);
    m_form->OnLanguageChosen = [](const std::string& code) { dom_store(LanguageKey, code.c_str()); };
    m_form->startLanguage(asked, stored);
    m_page = std::make_unique<FormPage>(*m_form);
    // Leaves main without unwinding its stack, so the form stays alive.
    emscripten_exit_with_live_runtime();
}
