// The form's picture taken out of the page: copied to the clipboard
// (Ctrl+C) or saved as a PNG file (Ctrl+S), as the form's box shows it at
// its zoom, with the names and the caption where they show, and without
// the toolbar or the line under the form. A browser that keeps the picture
// from the clipboard makes the form offer the file instead.
#pragma once

#include "Form.h"
#include "web/Listener.h"

#include <vector>

class PictureCommands {
public:
    // `box`: the element of the form's box, which the picture is made of.
    PictureCommands(Form& form, int box);
    ~PictureCommands();
    PictureCommands(const PictureCommands&) = delete;
    PictureCommands& operator=(const PictureCommands&) = delete;

private:
    void compose();

    Form& m_form;
    int m_box;
    std::vector<Listener> m_listeners;
};
