// A label in the page: text on an opaque background, in its own font. A
// single line keeps its left edge where the layout put it and its width
// follows the text; wrapped text fills the label's bounds, a margin in from
// every edge. A hidden label is not in the page's layout, nor read.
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
