// Builds one view per control, in creation order, so that later siblings
// lie on top, and gives the form's clock its driver; then follows the form's
// state of the whole window and hands it every key.
#include "qt/FormWindow.h"

#include "ControlVisitor.h"
#include "Label.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "qt/ClockDriver.h"
#include "qt/CommandMenu.h"
#include "qt/ControlView.h"
#include "qt/Convert.h"
#include "qt/HelpDialog.h"
#include "qt/KeyTranslation.h"
#include "qt/LabelView.h"
#include "qt/PanelView.h"
#include "qt/ReportingApplication.h"
#include "qt/SceneView.h"
#include "qt/ScrollBarView.h"
#include "qt/TourView.h"
#include "qt/WrappedLabelView.h"
#include "qt/accessibility/Accessibility.h"
#include "qt/accessibility/ShownChildrenAccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLocale>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cassert>

namespace {

// The client area, which holds the form's controls: a screen reader finds
// those on show.
class ClientArea : public QWidget, public AccessibleView {
public:
    QAccessibleInterface* accessibleFace() override { return new ShownChildrenAccessible(this); }
};

} // namespace

FormWindow::FormWindow(Form& form, Voice::Engine voices, PictureOutput::AskFile askFile)
    : m_form(form)
    , m_lesson(form.lesson())
    , m_geometry(form, *this, [this](int zoom) { showZoom(zoom); })
    , m_content(new ClientArea)
    , m_menu(new CommandMenu(form.lesson(), this))
    , m_pictures(form, *this, [this] { return m_geometry.zoomShown(); }, std::move(askFile))
{
    installAccessibleFaces();
    followLanguage();
    setWindowTitle(QString::fromStdString(m_lesson.title()));
    setFrameShape(QFrame::NoFrame);
    // The keyboard belongs to the form's own controls: a click that brings
    // the window to the front, on the content or on a scroll bar of a small
    // window, must not take it from them.
    setFocusPolicy(Qt::NoFocus);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setContextMenuPolicy(Qt::NoContextMenu);  // the window's menu, not Qt's
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(form.Color));
    setPalette(colours);
    setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    m_content->setAutoFillBackground(true);
    for (Control* control : form.controls())
        realise(*control);
    new ClockDriver(form.clock(), this);
    m_geometry.showFirstZoom();
    setWidget(m_content);

    focusActiveControl();
    followTour();  // a start with the tour begins at its first question
    connect(m_menu, &QMenu::aboutToHide, this, [this] { focusActiveControl(); });
    m_lesson.OnMenu = [this] { openMenuAtSelector(); };
    m_lesson.OnCopyPicture = [this] { m_pictures.copy(); };
    m_lesson.OnSavePicture = [this] {
        m_pictures.save();
        activateWindow();
        focusActiveControl();
    };

    m_geometry.placeFirst();
    // A desktop without a window manager neither frames nor activates a
    // window: full screen does not wait for that for long.
    if (m_lesson.fullScreen())
        QTimer::singleShot(1000, this, [this] {
            if (isVisible() && m_geometry.fitWhenFramed(true))
                follow();
        });

    m_lesson.Changed = [this] { follow(); };
    m_lesson.voice().connect(std::move(voices), ReportingApplication::afterEvent);
}

FormWindow::~FormWindow()
{
    m_lesson.Changed = nullptr;
    m_lesson.OnMenu = nullptr;
    m_lesson.OnCopyPicture = nullptr;
    m_lesson.OnSavePicture = nullptr;
}

QWidget* FormWindow::viewOf(const Control* control) const
{
    const auto it = m_views.find(control);
    return it == m_views.end() ? nullptr : it->second->widget();
}

QAccessibleInterface* FormWindow::accessibleFace()
{
    // Named by its title, so a screen reader hears the clock's state.
    return new QAccessibleWidget(this, QAccessible::Window);
}

namespace {

// One view per kind of control, in its parent's view.
class ViewMaker : public ControlVisitor {
public:
    explicit ViewMaker(QWidget* parent)
        : m_parent(parent)
    {
    }
    ControlView* made = nullptr;

    void visit(::Panel& panel) override
    {
        if (panel.scene())
            made = new SceneView(panel, m_parent);
        else
            made = new PanelView(panel, m_parent);
    }
    void visit(Label& label) override
    {
        if (label.WordWrap)
            made = new WrappedLabelView(label, m_parent);
        else
            made = new LabelView(label, m_parent);
    }
    void visit(ScrollBar& scrollBar) override { made = new ScrollBarView(scrollBar, m_parent); }

private:
    QWidget* m_parent;
};

} // namespace

void FormWindow::realise(Control& control)
{
    QWidget* parent = control.Parent ? viewOf(control.Parent) : m_content;
    assert(parent && "a parent is created before its children");
    ViewMaker maker(parent);
    control.accept(maker);
    m_views[&control] = maker.made;
}

// Whatever changed, the window shows the form's state as it is now.
void FormWindow::follow()
{
    followLanguage();
    setWindowTitle(QString::fromStdString(m_lesson.title()));
    m_geometry.follow();
    followTour();
    followHelp();
}

// Qt's default locale is the language the accessibility bus reports for
// the program's objects.
void FormWindow::followLanguage()
{
    const std::string& code = m_lesson.language().code;
    if (code == m_language)
        return;
    m_language = code;
    QLocale::setDefault(code.empty() ? QLocale::system() : QLocale(QString::fromStdString(code)));
}

// Parents first, as the controls were made, so each child is placed in its
// parent's new size.
void FormWindow::showZoom(int zoom)
{
    const Rect size = m_form.contentBounds();
    m_content->setFixedSize(size.right() * zoom, size.bottom() * zoom);
    for (Control* control : m_form.controls())
        m_views.at(control)->setZoom(zoom);
    if (m_tour)
        m_tour->setZoom(zoom);
}

// The panel is made when the tour is first asked for: a window without it
// costs nothing more. The keyboard goes into the panel as the tour begins,
// and back to the form's own control as it ends, where it was in the panel.
void FormWindow::followTour()
{
    const bool touring = m_lesson.tour().shown();
    if (!m_tour) {
        if (!touring)
            return;
        m_tour = new TourView(m_lesson, m_content);
        m_tour->setZoom(m_geometry.zoomShown());
    }
    const bool focusInPanel = m_tour->isAncestorOf(QApplication::focusWidget());
    m_tour->follow();
    if (touring == m_touring)
        return;
    m_touring = touring;
    if (touring)
        m_tour->focusFirst();
    else if (focusInPanel || !QApplication::focusWidget())
        focusActiveControl();
}

void FormWindow::followHelp()
{
    if (m_lesson.helpShown() == !m_help.isNull())
        return;
    if (!m_lesson.helpShown()) {
        m_help->reject();
        return;
    }
    auto* dialog = new HelpDialog(m_lesson.help(), this);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        m_help = nullptr;
        dialog->deleteLater();
        m_lesson.closeHelp();
        activateWindow();
        focusActiveControl();
    });
    m_help = dialog;
    dialog->show();
}

// Opened from the keyboard, the menu stands below the selector, kept inside
// the visible part of the window.
void FormWindow::openMenuAtSelector()
{
    QPoint at;
    if (QWidget* selector = viewOf(m_form.ActiveControl))
        at = selector->mapTo(viewport(), QPoint(0, selector->height()));
    const QRect visible = viewport()->rect();
    at = {std::clamp(at.x(), visible.left(), visible.right()),
          std::clamp(at.y(), visible.top(), visible.bottom())};
    m_menu->openAt(viewport()->mapToGlobal(at));
    // Opened from the keyboard, its first item is chosen at once, so that a
    // screen reader says where the keys are rather than nothing.
    m_menu->setActiveAction(m_menu->actions().value(0));
}

// The window's own focus; a menu closed by a click on another program's
// window leaves that window active.
void FormWindow::focusActiveControl()
{
    if (QWidget* focus = viewOf(m_form.ActiveControl))
        focus->setFocus();
}

// A right click anywhere, also on the window's own scroll bars, whose
// events come here rather than to contextMenuEvent.
bool FormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::ScreenChangeInternal)
        m_geometry.screenChanged();
    const bool handled = QScrollArea::event(event);
    if (m_geometry.fitAfter(event->type()))
        follow();
    return handled;
}

// The menu key comes as a key as well, which the form's table handles; its
// context menu event is left alone, so the menu opens once.
void FormWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    m_menu->openAt(event->globalPos());
}

// A key the form takes is its own; any other goes on to the scroll area.
void FormWindow::keyPressEvent(QKeyEvent* event)
{
    const auto press = keyPressOf(*event);
    if (press && m_form.keyPress(*press)) {
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void FormWindow::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_geometry.stateChanged();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    m_geometry.resized();
}
