// Two-way binding between a QScrollBar and its component, and the
// accessibility announcements of a change.
#include "ScrollBarView.h"

#include "Convert.h"
#include "Label.h"
#include "ScrollBarAccessible.h"

#include <QAccessible>
#include <QSignalBlocker>

ScrollBarView::ScrollBarView(ScrollBar& scrollBar, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
    , m_scrollBar(scrollBar)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(scrollBarAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;

    setGeometry(toQRect(scrollBar.bounds()));
    setRange(scrollBar.Min, scrollBar.Max);
    setValue(scrollBar.Position);
    setSingleStep(1);
    setPageStep(1);
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromStdString(scrollBar.AccessibleName));
    setAccessibleDescription(QString::fromStdString(scrollBar.AccessibleDescription));

    // Any move on screen goes through the component, which raises the event.
    connect(this, &QAbstractSlider::valueChanged, this,
            [this](int value) { m_scrollBar.Position = value; });
    m_scrollBar.Changed = [this] { follow(); };
    follow();
}

ScrollBarView::~ScrollBarView()
{
    m_scrollBar.Changed = nullptr;
}

QString ScrollBarView::valueText() const
{
    if (const Label* label = m_scrollBar.ValueLabel)
        return QString::fromStdString(label->Caption.get());
    return QString::number(value());
}

void ScrollBarView::follow()
{
    {
        const QSignalBlocker quiet(this);
        setValue(m_scrollBar.Position);
    }
    if (!m_scrollBar.ValueLabel)
        return;
    // Screen readers speak a changed description only for the focused
    // control, so the description carries the read-out too.
    setAccessibleDescription(valueText());
    QAccessibleValueChangeEvent changed(this, value());
    QAccessible::updateAccessibility(&changed);
}
