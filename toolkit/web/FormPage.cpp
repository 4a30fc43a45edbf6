// Builds one element per control, in creation order, so that later siblings
// lie on top, then the tour's panel, the notice, the toolbar and the help; puts the focus
// where the form says it starts, and follows the form's title, zoom, full
// screen, notice and help.
#include "web/FormPage.h"

#include "ControlVisitor.h"
#include "web/BrowserSpeaker.h"
#include "web/Dom.h"
#include "web/Events.h"
#include "web/KeyNames.h"
#include "web/Style.h"

#include <cassert>
#include <string>
#include <string_view>

namespace {

// A text field of the event being handled, kept in `buffer`.
template <std::size_t N>
std::string_view eventText(const char* field, char (&buffer)[N])
{
    dom_event_text(field, buffer, N);
    return buffer;
}

} // namespace

FormPage::FormPage(Form& form)
    : m_form(form)
    , m_lesson(form.lesson())
    , m_stage(dom_create("div", 0, "stage"))
    , m_frame(dom_create("div", m_stage, "frame"))
    , m_page(dom_create("div", m_frame, "form"))
    , m_clock(form.clock())
{
    // Shrunk to the form at the top left of the page, and scrolled there
    // where the form is wider than the page; over the whole screen in full
    // screen, where the form lies in its middle, or at its top left where it
    // is larger. The frame is the scaled form's size, unscaled.
    dom_set_style(m_stage, "display:flex;width:max-content;max-width:100%;overflow-x:auto;background:#fff;");
    dom_set_style(m_frame, "flex:none;margin:auto;");
    m_size = form.contentBounds();
    // Whatever the zoom, a canvas shows each of its pixels as a square.
    dom_set_style(m_page, ("position:relative;overflow:hidden;width:"
                           + std::to_string(m_size.right()) + "px;height:" + std::to_string(m_size.bottom())
                           + "px;background:" + cssColour(form.Color) + ";image-rendering:pixelated;")
                              .c_str());
    dom_set_scale(m_page, m_lesson.scale());
    dom_keep_focus(m_page);
    for (Control* control : form.controls())
        realise(*control);
    if (const auto it = m_elements.find(form.ActiveControl); it != m_elements.end())
        m_focus = it->second;
    m_tour = std::make_unique<TourElement>(m_lesson, m_page, m_focus);
    // Offered before the toolbar and the help list what is offered.
    m_picture = std::make_unique<PictureCommands>(form, m_page);
    m_notice = std::make_unique<NoticeElement>(m_lesson, 0, m_focus);
    m_toolbar = std::make_unique<ToolbarElement>(m_lesson, 0, m_focus);
    m_help = std::make_unique<HelpDialog>(m_lesson, 0, m_focus);

    m_listeners.emplace_back(m_page, "keydown", [this] { return onKey(); });
    // A window resized, a device turned, a screen of another ratio: the form
    // fits its new room.
    m_listeners.emplace_back(DomWindow, "resize", [this] {
        measure();
        return false;
    });
    // The browser leaves full screen by itself too (its own Escape), or
    // refuses it. A request that the form took back before the browser
    // granted it is left again once granted.
    m_listeners.emplace_back(DomDocument, "fullscreenchange", [this] {
        measure();
        if (!dom_is_full_screen(m_stage))
            m_lesson.setFullScreen(false);
        scheduleFollow();
        return false;
    });
    m_listeners.emplace_back(DomDocument, "fullscreenerror", [this] {
        m_lesson.setFullScreen(false);
        return false;
    });
    m_lesson.Changed = [this] { scheduleFollow(); };
    m_lesson.voice().connect(browserSpeaker, afterEvent);
    follow();
    // A start with the tour begins at its first question.
    if (m_lesson.tour().shown())
        m_tour->focusFirst();
    else if (m_focus != DomBody)
        dom_focus(m_focus);
}

FormPage::~FormPage()
{
    m_lesson.Changed = nullptr;
}

bool FormPage::onKey()
{
    char key[32];
    char code[32];
    const DomKey pressed{eventText("key", key), eventText("code", code),
                         dom_event_number("shiftKey") != 0, dom_event_number("ctrlKey") != 0,
                         dom_event_number("altKey") != 0, dom_event_number("metaKey") != 0,
                         dom_event_number("repeat") != 0};
    const auto press = keyPressOf(pressed);
    return press && m_form.keyPress(*press);
}

// The form's room in a window is the page's, less the lines under it. The
// toolbar folds where its buttons would take more than two rows, or where
// the form would be smaller with them shown.
void FormPage::measure()
{
    int screenWidth = 0;
    int screenHeight = 0;
    dom_screen_size(&screenWidth, &screenHeight);
    m_lesson.setScreenSize(screenWidth, screenHeight);
    double width = 0;
    double height = 0;
    dom_viewport(&width, &height, &m_ratio);
    constexpr int MostRows = 2;
    height -= dom_height(m_notice->element());
    const bool many = m_toolbar->rows() > MostRows;
    const double unfolded = height - dom_height(m_toolbar->element());
    m_toolbar->setFolded(true);
    const double folded = height - dom_height(m_toolbar->element());
    const bool fold = many
        || m_lesson.fittingRoom(width, unfolded, m_ratio) < m_lesson.fittingRoom(width, folded, m_ratio);
    m_toolbar->setFolded(fold);
    m_lesson.setRoom(width, fold ? folded : unfolded, m_ratio);
    for (const auto& bar : m_scrollBars)
        bar->setScale(m_lesson.scale() / m_ratio);
}

// Once an event's changes are all in: a full-screen request still comes
// from inside the key's or the click's own handler, as a browser wants it.
void FormPage::scheduleFollow()
{
    if (m_followScheduled)
        return;
    m_followScheduled = true;
    afterEvent([this] { follow(); });
}

void FormPage::follow()
{
    m_followScheduled = false;
    followSize();
    dom_set_title(m_lesson.title().c_str());
    if (!m_lesson.language().code.empty())
        dom_set_language(m_lesson.language().code.c_str());
    dom_set_scale(m_page, m_lesson.scale());
    if (!m_lesson.fullScreen())
        dom_exit_full_screen(m_stage);
    else if (!dom_request_full_screen(m_stage))
        m_lesson.setFullScreen(false);
    m_tour->follow();
    m_notice->follow();
    m_toolbar->follow();
    m_help->follow();
    measure();  // the lines under the form may have grown or shrunk
}

// The box takes the form's new content size.
void FormPage::followSize()
{
    const Rect size = m_form.contentBounds();
    if (size == m_size)
        return;
    m_size = size;
    dom_set_style_property(m_page, "width", (std::to_string(size.right()) + "px").c_str());
    dom_set_style_property(m_page, "height", (std::to_string(size.bottom()) + "px").c_str());
}

// One element per kind of control, in its parent's element.
class FormPage::ElementMaker : public ControlVisitor {
public:
    ElementMaker(FormPage& page, int parent)
        : m_page(page)
        , m_parent(parent)
    {
    }
    int childrenGoTo = -1;  // where the control's children go, if it has any

    void visit(::Panel& panel) override
    {
        if (panel.scene()) {
            m_page.m_scenes.push_back(std::make_unique<SceneCanvas>(panel, m_parent));
            childrenGoTo = m_parent;  // a scene panel has frames, not children
        } else {
            m_page.m_panels.push_back(std::make_unique<PanelElement>(panel, m_parent));
            childrenGoTo = m_page.m_panels.back()->element();
        }
    }
    void visit(Label& label) override
    {
        m_page.m_labels.push_back(std::make_unique<LabelElement>(label, m_parent));
    }
    void visit(ScrollBar& scrollBar) override
    {
        m_page.m_scrollBars.push_back(std::make_unique<ScrollBarElement>(scrollBar, m_parent));
        childrenGoTo = m_page.m_scrollBars.back()->element();
    }

private:
    FormPage& m_page;
    int m_parent;
};

void FormPage::realise(Control& control)
{
    const auto parent = control.Parent ? m_elements.find(control.Parent) : m_elements.end();
    assert((!control.Parent || parent != m_elements.end()) && "a parent is created before its children");
    ElementMaker maker(*this, control.Parent ? parent->second : m_page);
    control.accept(maker);
    if (maker.childrenGoTo >= 0)
        m_elements[&control] = maker.childrenGoTo;
}
