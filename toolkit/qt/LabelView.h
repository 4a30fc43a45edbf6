// A label on screen: text on an opaque background, in its own font. Its left
// edge stays where the layout put it and its size follows the text.
#pragma once

#include "Label.h"

#include <QLabel>

class LabelView : public QLabel {
public:
    LabelView(Label& label, QWidget* parent);
    ~LabelView() override;

private:
    void follow();

    Label& m_label;
};
