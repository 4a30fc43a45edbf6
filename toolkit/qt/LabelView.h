// A label on screen: text on an opaque background, in its own face, at the
// zoom's multiple of its size and place, where the core's layout puts it.
// Its left edge stays where the layout put it and its size follows the
// text. It is on screen only while its control is visible.
#pragma once

#include "Label.h"
#include "qt/ControlView.h"
#include "qt/PaintedText.h"
#include "qt/accessibility/LabelAccessible.h"

#include <QWidget>

class LabelView : public QWidget, public ControlView, public ShownText {
public:
    LabelView(Label& label, QWidget* parent);
    ~LabelView() override;

    QWidget* widget() override { return this; }
    void setZoom(int zoom) override;
    QAccessibleInterface* accessibleFace() override;

    [[nodiscard]] QString shownText() const override { return m_text; }
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] const PaintedText& text() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void layOut();

    Label& m_label;
    int m_zoom = 1;
    QString m_text;
    PaintedText m_painted;
};
