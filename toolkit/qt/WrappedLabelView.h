// A wrapped label on screen: text on an opaque background, in lines that
// the core's layout fills to the label's width less its margins, in its own
// face at the zoom's multiple of its size, and shown only while its control
// is visible. What is drawn and where a screen reader finds each character
// are the same lines.
#pragma once

#include "Label.h"
#include "qt/ControlView.h"
#include "qt/PaintedText.h"
#include "qt/accessibility/LabelAccessible.h"

#include <QWidget>

class WrappedLabelView : public QWidget, public ControlView, public ShownText {
public:
    WrappedLabelView(Label& label, QWidget* parent);
    ~WrappedLabelView() override;

    QWidget* widget() override { return this; }
    void setZoom(int zoom) override;
    QAccessibleInterface* accessibleFace() override;

    [[nodiscard]] QString shownText() const override { return m_text; }
    [[nodiscard]] QRect characterRect(int offset) const override;

    // The room inside the margins, and the lines as they fill it, in the
    // view's coordinates.
    [[nodiscard]] QRect textRoom() const;
    [[nodiscard]] QRectF linesBounds() const;
    [[nodiscard]] int lineCount() const { return static_cast<int>(m_painted.runs().size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void layOut();
    // A line's box: its advance, and the face's ascent and descent.
    [[nodiscard]] QRectF lineBox(const PaintedText::Run& line) const;

    Label& m_label;
    int m_zoom = 1;
    QString m_text;
    bool m_laidOut = false;  // its lines are m_text's at m_zoom
    PaintedText m_painted;
};
