// The tour's section: the core's columns (Tour.h) as a CSS grid in form
// pixels; at the summary its text takes the first two.
#include "web/TourElement.h"

#include "web/Dom.h"
#include "web/Style.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

// The keys that a radio button or a button uses itself.
bool ownKey(std::string_view key)
{
    // These are the names the browser gives in a key event's key, where the space bar is a single
    // space.
    return key == "ArrowUp" || key == "ArrowDown" || key == "ArrowLeft" || key == "ArrowRight" || key == " "
        || key == "Enter";
}

// Makes an id that is unique in the page by ending it in the element's number: "heading" and 12
// give "tour-heading-12".
std::string idOf(const char* what, int element)
{
    return std::string("tour-") + what + "-" + std::to_string(element);
}

} // namespace

// The elements are created in the order the header declares them, each parent before its children,
// so reordering the members there would hand dom_create a parent not yet set.
TourElement::TourElement(Lesson& lesson, int parent, int focus)
    : m_lesson(lesson)
    , m_focus(focus)
    , m_section(dom_create("section", parent, "tour"))
    , m_heading(dom_create("h2", m_section, "heading"))
    , m_look(dom_create("div", m_section, "look"))
    , m_text(dom_create("p", m_look, "text"))
    , m_question(dom_create("p", m_look, "question"))
    , m_answers(dom_create("div", m_section, "answers"))
    , m_outcome(dom_create("div", m_section, "outcome"))
    , m_feedback(dom_create("p", m_outcome, "feedback"))
    , m_buttons(dom_create("div", m_section, "buttons"))
    , m_next(dom_create("button", m_buttons, "next"))
    , m_leave(dom_create("button", m_buttons, "leave"))
{
    const FontSpec& face = lesson.TourFont;
    const std::string column = std::to_string(TourPanelColumns);
    // A click inside keeps what it lands on, where the form would keep the
    // focus on its own control.
    dom_set_attribute(m_section, "tabindex", "-1");
    // Shown and hidden by its display: a display of its own outdoes the
    // hidden attribute.
    dom_set_style(m_section, ("position:absolute;box-sizing:border-box;overflow:hidden;outline:none;display:none;"
                              "grid-template-columns:repeat(" + column + ",1fr);grid-template-rows:auto 1fr auto;"
                              "column-gap:" + std::to_string(TourPanelGap) + "px;row-gap:4px;padding:"
                              + std::to_string(TourPanelMargin) + "px;color:black;font:"
                              + cssFont(face, face.pixelSize) + ";")
                                 .c_str());
    const std::string headingId = idOf("heading", m_heading);
    dom_set_attribute(m_heading, "id", headingId.c_str());
    dom_set_attribute(m_section, "aria-labelledby", headingId.c_str());
    dom_set_style(m_heading, "grid-column:1/-1;margin:0;font:inherit;font-weight:bold;");
    // Rows 2/4 cover the second and third grid rows, beside the feedback in row 2 and the buttons
    // in row 3; the heading has row 1 to itself.
    dom_set_style(m_look, "grid-column:1;grid-row:2/4;");
    dom_set_style(m_text, "margin:0;");
    const std::string questionId = idOf("question", m_question);
    dom_set_attribute(m_question, "id", questionId.c_str());
    dom_set_style(m_question, "margin:6px 0 0;font-weight:bold;");
    dom_set_attribute(m_answers, "role", "radiogroup");
    dom_set_attribute(m_answers, "aria-labelledby", questionId.c_str());
    dom_set_style(m_answers, "grid-column:2;grid-row:2/4;display:flex;flex-direction:column;gap:4px;");
    dom_set_style(m_outcome, "grid-column:3;grid-row:2;");
    dom_set_attribute(m_feedback, "aria-live", "polite");
    dom_set_style(m_feedback, "margin:0;");
    dom_set_style(m_buttons, "grid-column:3;grid-row:3;display:flex;justify-content:flex-end;gap:4px;");
    for (const int button : {m_next, m_leave}) {
        dom_set_attribute(button, "type", "button");
        dom_set_style(button, "font:inherit;");
    }

    // A keydown on a radio button or a button bubbles up to the section, where the keys they use
    // are stopped before they reach anything further out. Others, such as Tab or Escape, travel
    // on.
    m_listeners.emplace_back(m_section, "keydown", [] {
        char key[16];
        dom_event_text("key", key, sizeof key);
        if (ownKey(key))
            dom_stop_propagation();
        return false;
    });
    // The click handlers only tell the lesson; the panel itself is redrawn in follow(), from the
    // lesson's state.
    m_listeners.emplace_back(m_next, "click", [this] {
        m_lesson.nextTourStop();
        return false;
    });
    m_listeners.emplace_back(m_leave, "click", [this] {
        m_lesson.perform(Command::Tour);
        return false;
    });
}

void TourElement::follow()
{
    // Asked before anything changes, because hiding the section or replacing the radio buttons
    // takes the focus away from an element inside, and the answer would then be lost.
    const bool focusInside = dom_contains_focus(m_section);
    const bool touring = m_lesson.tour().shown();
    // Comparing with m_touring, the state at the last call, finds the one call in which the tour
    // starts or ends.
    const bool begun = touring && !m_touring;
    const bool ended = !touring && m_touring;
    m_touring = touring;
    dom_set_style_property(m_section, "display", touring ? "grid" : "none");
    if (!touring) {
        // Forgetting the content makes the next tour compare against an empty panel rather than
        // the stop at which this one was left.
        m_shown = {};
        // The focus goes back only if it was in the panel; a user who had moved elsewhere is left
        // there.
        if (ended && focusInside)
            dom_focus(m_focus);
        return;
    }
    // The place is set on each call during a tour, even when the content is the same, since the
    // band can change by itself.
    const Rect band = m_lesson.tourBounds();
    for (const auto& [name, value] : {std::pair{"left", band.left}, std::pair{"top", band.top},
                                      std::pair{"width", band.width}, std::pair{"height", band.height}})
        dom_set_style_property(m_section, name, (std::to_string(value) + "px").c_str());
    const TourPanelContent content = m_lesson.tourPanel();
    // Has to be asked before showContent(), which overwrites m_shown with the new content.
    const bool newButtons = content.asksAnew(m_shown);
    if (content != m_shown)
        showContent(content);
    // Comes last, when the section is displayed and the new radio buttons exist. A change of
    // feedback alone leaves the focus where it is.
    if (begun || (newButtons && focusInside))
        focusFirst();
}

void TourElement::showContent(const TourPanelContent& content)
{
    // A stop without answers is the summary: question and answers are hidden, and the text spreads
    // from column 1 over column 2.
    const bool summary = content.answers.empty();
    dom_set_text(m_heading, content.heading.c_str());
    dom_set_text(m_text, content.text.c_str());
    dom_set_text(m_question, content.question.c_str());
    dom_set_flag(m_question, "hidden", summary);
    dom_set_style_property(m_look, "grid-column", summary ? "1/3" : "1");
    dom_set_style_property(m_answers, "display", summary ? "none" : "flex");
    // The radio buttons are rebuilt only when the question is asked anew; otherwise the one just
    // chosen would be destroyed under the user's focus.
    if (content.asksAnew(m_shown))
        setAnswers(content.answers);
    // Runs after a rebuild too, so a choice already made shows on the new buttons: with index 1
    // chosen, the second is checked and the others are cleared.
    for (std::size_t i = 0; i < m_radios.size(); ++i)
        dom_set_checked(m_radios[i], content.chosen == i);

    dom_set_text(m_feedback, content.feedback.c_str());
    dom_set_style_property(m_feedback, "color",
                           summary ? "black" : cssColour(content.right ? TourRightColour : TourHintColour).c_str());
    dom_set_text(m_next, content.next.c_str());
    dom_set_flag(m_next, "hidden", content.next.empty());
    dom_set_flag(m_next, "disabled", !content.nextEnabled);
    dom_set_text(m_leave, content.leave.c_str());
    // Stored last, as asksAnew() above still needs the previous content.
    m_shown = content;
}

// A new stop starts unanswered, with new buttons; a new language too, with
// the answer chosen checked again.
void TourElement::setAnswers(const std::vector<std::string>& answers)
{
    // The listeners go first, then the handles, then the elements, so that no listener outlasts
    // the radio button it was attached to.
    m_answerListeners.clear();
    m_radios.clear();
    dom_set_text(m_answers, "");
    // Radio buttons that share a name form one group in the browser, which lets only one be
    // checked and moves between them with the arrows.
    const std::string group = idOf("answers", m_answers);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The input sits inside its label, so a click on the answer's text chooses it as well.
        const int label = dom_create("label", m_answers, "answer");
        dom_set_style(label, "display:flex;gap:6px;align-items:flex-start;");
        const int radio = dom_create("input", label, "");
        dom_set_attribute(radio, "type", "radio");
        dom_set_attribute(radio, "name", group.c_str());
        dom_set_style(radio, "margin:2px 0 0;flex:none;");
        dom_append_text(label, answers[i].c_str(), "span", "");
        // The index is captured by value and is the answer's place in the list, the same numbering
        // that showContent() compares with the choice.
        m_answerListeners.emplace_back(radio, "change", [this, i] {
            m_lesson.chooseTourAnswer(i);
            return false;
        });
        m_radios.push_back(radio);
    }
}

void TourElement::focusFirst()
{
    // Both tests matter: m_radios may still hold an earlier stop's buttons while the content shown
    // has no answers, and then the leave button takes the focus.
    dom_focus(m_radios.empty() || m_shown.answers.empty() ? m_leave : m_radios.front());
}
