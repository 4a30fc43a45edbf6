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
#include "ClockDriver.h"
#include "ControlVisitor.h"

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
    for (Control* control : form.controls())
        realise(*control, content);
    new ClockDriver(form.clock(), this);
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

namespace {

// One view per kind of control, in its parent's view.
class ViewMaker : public ControlVisitor {
public:
    explicit ViewMaker(QWidget* parent)
        : m_parent(parent)
    {
    }
    QWidget* made = nullptr;

    void visit(::Panel& panel) override
    {
        made = panel.scene() ? static_cast<QWidget*>(new SceneView(panel, m_parent))
                             : new PanelView(panel, m_parent);
    }
    void visit(Label& label) override { made = new LabelView(label, m_parent); }
    void visit(ScrollBar& scrollBar) override { made = new ScrollBarView(scrollBar, m_parent); }

private:
    QWidget* m_parent;
};

} // namespace

void FormWindow::realise(Control& control, QWidget* content)
{
    QWidget* parent = control.Parent ? viewOf(control.Parent) : content;
    assert(parent && "a parent is created before its children");
    ViewMaker maker(parent);
    control.accept(maker);
    m_views[&control] = maker.made;
}
