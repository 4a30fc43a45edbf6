// Start-up of the page.
#include "Application.h"

#include <emscripten/emscripten.h>

Application::Application(int&, char**, const char*) {}

int Application::run()
{
    m_page = std::make_unique<FormPage>(*m_form);
    // Leaves main without unwinding its stack, so the form stays alive.
    emscripten_exit_with_live_runtime();
}
