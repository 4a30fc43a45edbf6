// A form on screen: a top-level window whose client area holds the form's
// controls at their layout positions, every form pixel as zoom x zoom device
// pixels. When the client area is smaller than the content the window shows
// scroll bars; the content is never rescaled or moved but by the zoom.
//
// The window shows what the form's lesson decides of the whole window: its
// title, zoom, full screen (WindowGeometry), context menu, help and the
// guided tour's panel (TourView), as the
// start asked from its first show (full screen once the desktop has framed
// the window it returns to); it gives the lesson's voice the desktop's
// speech, and takes the picture out (PictureOutput). Every key goes to the
// form's table of keys.
#pragma once

#include "Form.h"
#include "Voice.h"
#include "qt/HelpDialog.h"
#include "qt/PictureOutput.h"
#include "qt/SystemSpeaker.h"
#include "qt/WindowGeometry.h"
#include "qt/accessibility/AccessibleView.h"

#include <QPointer>
#include <QScrollArea>
#include <string>
#include <unordered_map>

class CommandMenu;
class ControlView;
class TourView;

class FormWindow : public QScrollArea, public AccessibleView {
public:
    // `voices` starts a speech engine, once the voice is asked for;
    // `askFile` asks where a picture is saved.
    explicit FormWindow(Form& form, Voice::Engine voices = systemSpeaker,
                        PictureOutput::AskFile askFile = PictureOutput::askWithDialog);
    ~FormWindow() override;

    // The on-screen widget of a control, for tests and tools.
    [[nodiscard]] QWidget* viewOf(const Control* control) const;
    // The help while it is open, else nothing.
    [[nodiscard]] HelpDialog* help() const { return m_help; }
    // The guided tour's panel, once the tour has been asked for.
    [[nodiscard]] TourView* tour() const { return m_tour; }
    [[nodiscard]] const PictureOutput& pictures() const { return m_pictures; }

    QAccessibleInterface* accessibleFace() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void realise(Control& control);
    void follow();
    void followLanguage();
    void showZoom(int zoom);
    void followHelp();
    void followTour();
    void openMenuAtSelector();
    void focusActiveControl();

    Form& m_form;
    Lesson& m_lesson;
    // Read by event(), which Qt calls as soon as the first child is added,
    // still inside the constructor: so it comes before any child.
    WindowGeometry m_geometry;
    QWidget* m_content;
    CommandMenu* m_menu;
    PictureOutput m_pictures;
    QPointer<HelpDialog> m_help;
    std::unordered_map<const Control*, ControlView*> m_views;
    TourView* m_tour = nullptr;
    bool m_touring = false;  // as shown
    std::string m_language = "-";  // as told to Qt; none yet
};
