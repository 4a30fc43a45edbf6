// The application object: reads the command line, sets the process up for
// one picture pixel per screen pixel, creates the main form, starts it as
// the command line asks (else as the person's choices were kept), and runs
// the event loop until the main window closes. A language or an aid the
// person chooses is kept in their configuration, written only when they
// choose. An exception that escapes a handler is shown in a message box and
// the loop goes on.
#pragma once

#include "FormOwner.h"
#include "ProgramInfo.h"
#include "StartOptions.h"
#include "qt/FormWindow.h"
#include "qt/ReportingApplication.h"
#include "qt/SettingsStore.h"

#include <memory>

class Application : public FormOwner {
public:
    // Answers --help and --version, and refuses a wrong command line (see
    // CommandLine.h), before it looks for a display. Exits with a
    // one-sentence message if there is no display to open, or if no Qt
    // platform can open the one there is.
    // The program's id names its desktop entry, so that a desktop can match
    // the window with its menu entry and icon. The images the program
    // carries as resources under :/window-icon, if any, become the sizes of
    // its windows' icon.
    Application(int& argc, char** argv, const ProgramInfo& program);
    ~Application();

    // Shows the main form and dispatches events until its window is closed.
    int run();

    // Turns high-DPI scaling off; must run before any QApplication exists.
    static void useDevicePixels();

private:
    StartOptions m_asked;  // on the command line
    SettingsStore m_choices;
    std::unique_ptr<ReportingApplication> m_qapp;
    std::unique_ptr<FormWindow> m_window;  // destroyed before the form it shows
};
