// A label on screen: text on an opaque background, in its own font, at the
// zoom's multiple of its size and place. Its left edge stays where the
// layout put it and its size follows the text. It is on screen only while
// its control is visible.
#pragma once

#include "qt/ControlView.h"
#include "Label.h"
#include "qt/accessibility/LabelAccessible.h"

#include <QLabel>

class LabelView : public QLabel, public ControlView, public ShownText {
public:
    LabelView(Label& label, QWidget* parent);
    ~LabelView() override;

    QWidget* widget() override { return this; }
    void setZoom(int zoom) override;
    QAccessibleInterface* accessibleFace() override;

    [[nodiscard]] QString shownText() const override { return text(); }
    [[nodiscard]] QRect characterRect(int offset) const override;

private:
    void follow();

    Label& m_label;
    QFont m_font;  // at the design size
};
