// A form in the page: a box of the form's content size at the top left,
// scaled so that one of its pixels is zoom x zoom device pixels, holding one
// element per control at its layout position and, under them while it is
// shown, the guided tour's panel; below it the form's notice,
// where it has one, the toolbar of the teaching commands, and the help as a
// dialog. The box's picture goes to the clipboard or into a file. The
// form's clock gets its wake-ups from the page, and its voice the page's
// speech. Only the controls that take the keyboard focus take it from a
// click.
//
// The page follows what the form says: its title, its size (a control
// shown or hidden), its zoom, full screen (the box centred on white over
// the whole screen), the help and the voice's language. Every key
// while the focus is in the form goes to the form, and so does the
// browser's own leaving of full screen.
#pragma once

#include "Form.h"
#include "web/ClockDriver.h"
#include "web/Dom.h"
#include "web/HelpDialog.h"
#include "web/LabelElement.h"
#include "web/Listener.h"
#include "web/NoticeElement.h"
#include "web/PanelElement.h"
#include "web/PictureCommands.h"
#include "web/SceneCanvas.h"
#include "web/ScrollBarElement.h"
#include "web/ToolbarElement.h"
#include "web/TourElement.h"

#include <memory>
#include <unordered_map>
#include <vector>

class FormPage {
public:
    explicit FormPage(Form& form);
    ~FormPage();
    FormPage(const FormPage&) = delete;
    FormPage& operator=(const FormPage&) = delete;

private:
    class ElementMaker;
    void realise(Control& control);
    bool onKey();
    void measure();
    void followSize();
    void scheduleFollow();
    void follow();

    Form& m_form;
    Lesson& m_lesson;
    int m_stage;  // holds the form's box; what fills the screen
    int m_frame;  // the form's box as large as it shows, around it
    int m_page;   // the form's box
    std::unordered_map<const Control*, int> m_elements;  // where each control's children go
    std::vector<std::unique_ptr<SceneCanvas>> m_scenes;
    std::vector<std::unique_ptr<PanelElement>> m_panels;
    std::vector<std::unique_ptr<LabelElement>> m_labels;
    std::vector<std::unique_ptr<ScrollBarElement>> m_scrollBars;
    int m_focus = DomBody;  // the element of the control that has the focus from the start, if any
    std::unique_ptr<PictureCommands> m_picture;
    std::unique_ptr<NoticeElement> m_notice;
    std::unique_ptr<ToolbarElement> m_toolbar;
    std::unique_ptr<HelpDialog> m_help;
    std::unique_ptr<TourElement> m_tour;
    Rect m_size;  // the form's content as the box has it now
    double m_ratio = 1;  // device pixels per CSS pixel
    bool m_followScheduled = false;
    std::vector<Listener> m_listeners;
    ClockDriver m_clock;
};
