// A scroll bar on screen, kept in step with its component both ways.
// Qt's horizontal scroll bar inverts its keys by default (Right lowers the
// value), pages by 10 and takes no focus; all three are set right here.
#pragma once

#include "ScrollBar.h"

#include <QScrollBar>

class ScrollBarView : public QScrollBar {
public:
    ScrollBarView(ScrollBar& scrollBar, QWidget* parent);
    ~ScrollBarView() override;

    // The value as assistive technology should speak it.
    [[nodiscard]] QString valueText() const;

private:
    void follow();

    ScrollBar& m_scrollBar;
};
