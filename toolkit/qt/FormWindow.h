// A form on screen: a top-level window whose client area holds the form's
// controls at their layout positions, unscaled. When the client area is
// smaller than the content the window shows scroll bars; the content is
// never rescaled or moved.
#pragma once

#include "Form.h"

#include <QScrollArea>
#include <unordered_map>

class FormWindow : public QScrollArea {
public:
    explicit FormWindow(Form& form);

    // The on-screen widget of a control, for tests and tools.
    [[nodiscard]] QWidget* viewOf(const Control* control) const;

private:
    void realise(Control& control, QWidget* content);

    std::unordered_map<const Control*, QWidget*> m_views;
};
