// Two-way binding between a QScrollBar and its component.
#include "ScrollBarView.h"

#include "Convert.h"

#include <QSignalBlocker>

ScrollBarView::ScrollBarView(ScrollBar& scrollBar, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
    , m_scrollBar(scrollBar)
{
    setGeometry(toQRect(scrollBar.bounds()));
    setRange(scrollBar.Min, scrollBar.Max);
    setValue(scrollBar.Position);
    setSingleStep(1);
    setPageStep(1);
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);

    // Any move on screen goes through the component, which raises the event.
    connect(this, &QAbstractSlider::valueChanged, this,
            [this](int value) { m_scrollBar.Position = value; });
    m_scrollBar.Changed = [this] {
        const QSignalBlocker quiet(this);
        setValue(m_scrollBar.Position);
    };
}

ScrollBarView::~ScrollBarView()
{
    m_scrollBar.Changed = nullptr;
}
