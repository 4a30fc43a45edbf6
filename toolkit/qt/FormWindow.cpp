// Builds one widget per control, in creation order, so that later siblings
// lie on top; timers get a driver each.
#include "FormWindow.h"

#include "Accessibility.h"
#include "Convert.h"
#include "Label.h"
#include "LabelView.h"
#include "Panel.h"
#include "PanelView.h"
#include "SceneView.h"
#include "ScrollBar.h"
#include "ScrollBarView.h"
#include "Timer.h"
#include "TimerDriver.h"

#include <QScrollBar>
#include <cassert>

FormWindow::FormWindow(Form& form)
{
    installAccessibleFaces();
    setWindowTitle(QString::fromStdString(form.Caption));
    setFrameShape(QFrame::NoFrame);
    // The keyboard belongs to the form's own controls: a click that brings
    // the window to the front, on the content or on a scroll bar of a small
    // window, must not take it from them.
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(form.Color));
    setPalette(colours);
    setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    const Rect size = form.contentBounds();
    content->setFixedSize(size.right(), size.bottom());
    for (const auto& component : form.components())
        realise(*component, content);
    setWidget(content);

    if (QWidget* focus = viewOf(form.ActiveControl))
        focus->setFocus();

    // The client area is exactly the content; the desktop adds its frame.
    move(form.ScreenBounds.left, form.ScreenBounds.top);
    resize(content->size());
}

QWidget* FormWindow::viewOf(const Control* control) const
{
    const auto it = m_views.find(control);
    return it == m_views.end() ? nullptr : it->second;
}

void FormWindow::realise(Component& component, QWidget* content)
{
    if (auto* timer = dynamic_cast<Timer*>(&component)) {
        new TimerDriver(*timer, this);
        return;
    }
    auto* control = dynamic_cast<Control*>(&component);
    if (!control)
        return;
    QWidget* parent = control->Parent ? viewOf(control->Parent) : content;
    assert(parent && "a parent is created before its children");

    QWidget* view = nullptr;
    if (auto* panel = dynamic_cast<::Panel*>(control))
        view = panel->scene() ? static_cast<QWidget*>(new SceneView(*panel, parent))
                              : new PanelView(*panel, parent);
    else if (auto* label = dynamic_cast<Label*>(control))
        view = new LabelView(*label, parent);
    else if (auto* scrollBar = dynamic_cast<ScrollBar*>(control))
        view = new ScrollBarView(*scrollBar, parent);
    assert(view && "every kind of control has a view");
    m_views[control] = view;
}
