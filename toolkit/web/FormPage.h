// A form in the page: a box of the form's content size at the top left,
// scaled so that one of its pixels is one device pixel, holding one element
// per control at its layout position; the form's clock gets its wake-ups from the page. Only the
// controls that take the keyboard focus take it from a click.
#pragma once

#include "Form.h"
#include "LabelElement.h"
#include "PanelElement.h"
#include "SceneCanvas.h"
#include "ScrollBarElement.h"
#include "ClockDriver.h"

#include <memory>
#include <unordered_map>
#include <vector>

class FormPage {
public:
    explicit FormPage(Form& form);

private:
    class ElementMaker;
    void realise(Control& control);

    int m_page;
    std::unordered_map<const Control*, int> m_elements;  // where each control's children go
    std::vector<std::unique_ptr<SceneCanvas>> m_scenes;
    std::vector<std::unique_ptr<PanelElement>> m_panels;
    std::vector<std::unique_ptr<LabelElement>> m_labels;
    std::vector<std::unique_ptr<ScrollBarElement>> m_scrollBars;
    ClockDriver m_clock;
};
