// A label in the page: one line of text on an opaque background, in its own
// font. Its left edge stays where the layout put it and its width follows
// the text.
#pragma once

#include "Label.h"

class LabelElement {
public:
    LabelElement(Label& label, int parent);
    ~LabelElement();
    LabelElement(const LabelElement&) = delete;
    LabelElement& operator=(const LabelElement&) = delete;

private:
    void follow();

    Label& m_label;
    int m_element;
};
