// The application object of the web page: creates the main form, starts it
// in the language of the address (?lang=en) or the one the browser keeps
// from a person's choice, with the aids the address asks for (?labels,
// ?caption, ?voice) or the browser keeps, puts it in the page and leaves the
// page's event loop to run it, for as long as the page is open.
#pragma once

#include "Form.h"
#include "FormPage.h"
#include "ProgramInfo.h"

#include <memory>

class Application {
public:
    // The page has no command line; its address says what one would.
    Application(int& argc, char** argv, const ProgramInfo& program);

    // Creates the main form, then raises its create event.
    template <typename F>
    void createForm(F*& reference)
    {
        reference = new F();
        m_form.reset(reference);
        reference->create();
    }

    // Shows the main form; events then come from the page. Never returns:
    // the form lives as long as the page.
    [[noreturn]] int run();

private:
    std::unique_ptr<Form> m_form;
    std::unique_ptr<FormPage> m_page;
};
