// The application object of the web page: creates the main form, starts it
// as the page's address asks (?voltage=0.2&paused&zoom=2&lang=en&labels...)
// and otherwise as the browser keeps a person's choices, puts it in the page
// and leaves the page's event loop to run it, for as long as the page is
// open. What the address asks for and cannot be had, the console and the
// line under the form say. Full screen, which a browser grants only to a
// key or a click, waits for the first of them.
#pragma once

#include "FormOwner.h"
#include "ProgramInfo.h"
#include "web/FormPage.h"
#include "web/Listener.h"
#include "web/LocalStore.h"

#include <memory>
#include <vector>

class Application : public FormOwner {
public:
    // The page has no command line; its address says what one would.
    Application(int& argc, char** argv, ProgramInfo program);

    // Shows the main form; events then come from the page. Never returns:
    // the form lives as long as the page.
    [[noreturn]] int run();

private:
    void start();
    void fullScreenAtFirstInput();

    const ProgramInfo m_program;
    LocalStore m_choices;
    std::unique_ptr<FormPage> m_page;
    std::vector<Listener> m_firstInput;  // until the first key or click
};
