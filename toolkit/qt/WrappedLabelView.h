// A wrapped label on screen: text on an opaque background, wrapped at word
// boundaries to the label's width less its margins, in its own font at the
// zoom's multiple of its size, and shown only while its control is visible.
// The lines are laid out here, once per text and zoom, so that what is drawn
// and where a screen reader finds each character are the same.
#pragma once

#include "qt/ControlView.h"
#include "Label.h"
#include "qt/accessibility/LabelAccessible.h"

#include <QFont>
#include <QTextLayout>
#include <QWidget>

class WrappedLabelView : public QWidget, public ControlView, public ShownText {
public:
    WrappedLabelView(Label& label, QWidget* parent);
    ~WrappedLabelView() override;

    QWidget* widget() override { return this; }
    void setZoom(int zoom) override;
    QAccessibleInterface* accessibleFace() override;

    [[nodiscard]] QString shownText() const override { return m_layout.text(); }
    [[nodiscard]] QRect characterRect(int offset) const override;

    // The room inside the margins, and the lines as they fill it, in the
    // view's coordinates.
    [[nodiscard]] QRect textRoom() const;
    [[nodiscard]] QRectF linesBounds() const;
    [[nodiscard]] int lineCount() const { return m_layout.lineCount(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void layOut();

    Label& m_label;
    QFont m_font;  // at the design size
    int m_zoom = 1;
    QTextLayout m_layout;
};
