// Start-up of the page: the start the address asks for, else the choices
// the browser keeps, then the form in the page.
#include "web/Application.h"

#include "web/Clipboard.h"
#include "web/Dom.h"
#include "web/Events.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

std::optional<std::string> addressText(int index, int part)
{
    const int length = dom_address_parameter_text(index, part, nullptr, 0);
    if (length < 0)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    dom_address_parameter_text(index, part, text.data(), length + 1);
    return text;
}

std::vector<AddressParameter> addressParameters()
{
    std::vector<AddressParameter> parameters;
    const int count = dom_address_parameter_count();
    for (int i = 0; i < count; ++i)
        parameters.emplace_back(*addressText(i, 0), addressText(i, 1));
    return parameters;
}

// Keys that come before another and ask for nothing by themselves.
bool modifier(std::string_view key)
{
    for (const std::string_view name : {"Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "NumLock"}) {
        if (key == name)
            return true;
    }
    return false;
}

} // namespace

Application::Application(int&, char**, ProgramInfo program)
    : m_program(std::move(program))
    , m_choices(m_program.settingsName)
{
}

int Application::run()
{
    start();
    // Leaves main without unwinding its stack, so the form stays alive.
    emscripten_exit_with_live_runtime();
}

void Application::start()
{
    const StartRequest request = readAddress(addressParameters(), m_program);
    std::vector<std::string> bad;
    for (const OptionProblem& problem : request.problems) {
        dom_warn((m_program.name + ": " + problem.message).c_str());
        bad.push_back(problem.given);
    }
    StartOptions asked = request.options;
    // Asked for at once, full screen would be refused.
    const bool fullScreen = std::exchange(asked.fullScreen, false);

    form().lesson().start(asked, &m_choices);
    form().lesson().noticeBadParameters(bad);

    // The page's own address, without what it was opened with.
    form().lesson().OnCopyLink = [this] {
        dom_copy_link(("?" + addressQuery(form().lesson().view(), m_program)).c_str());
    };
    m_page = std::make_unique<FormPage>(form());
    if (fullScreen)
        fullScreenAtFirstInput();
}

// After the form has had the key (F may have asked for full screen
// already). Escape, as the first key, says no.
void Application::fullScreenAtFirstInput()
{
    const auto take = [this](bool wanted) {
        if (m_firstInput.empty())
            return;  // a click that a key already answered, in the same turn
        if (wanted && !form().lesson().fullScreen())
            form().lesson().setFullScreen(true);
        afterEvent([this] { m_firstInput.clear(); });
    };
    m_firstInput.emplace_back(DomDocument, "keydown", [take] {
        char key[32];
        dom_event_text("key", key, sizeof key);
        if (!modifier(key))
            take(std::string_view(key) != "Escape");
        return false;
    });
    m_firstInput.emplace_back(DomDocument, "click", [take] {
        take(true);
        return false;
    });
}
