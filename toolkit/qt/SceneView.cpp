// Dirty-rectangle repainting of a scene panel.
#include "SceneView.h"

#include "Application.h"
#include "Convert.h"

#include <QImage>
#include <QPointer>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cassert>

SceneView::SceneView(Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
    , m_scene(*panel.scene())
    , m_buffer(m_scene.width(), m_scene.height(), PixelFormat::Xrgb32)
    , m_image(reinterpret_cast<const uchar*>(m_buffer.data()), m_buffer.width(), m_buffer.height(),
              static_cast<qsizetype>(m_buffer.width()) * 4, QImage::Format_RGB32)
{
    assert(panel.scene());
    setGeometry(toQRect(panel.bounds()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scene.invalidate(m_scene.bounds());
    m_scene.onInvalidate = [this](const Rect&) { scheduleUpdate(); };
    setAccessibleName(QString::fromStdString(panel.AccessibleName));
    followDescription();
    m_panel.Changed = [this] { followDescription(); };
}

// The description tells what the scene shows, so it follows the state.
void SceneView::followDescription()
{
    setAccessibleDescription(QString::fromStdString(m_panel.AccessibleDescription.get()));
}

// A tick moves dozens of frames; asking Qt for each area on its own costs
// more than the drawing, and a posted call of our own would wake the event
// loop once more per tick. So the areas are handed over together, as the
// event whose handler changed them ends.
void SceneView::scheduleUpdate()
{
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    ReportingApplication::afterEvent([view = QPointer<SceneView>(this)] {
        if (!view)
            return;
        view->m_updateScheduled = false;
        QRegion region;
        for (const Rect& area : view->m_scene.dirtyAreas())
            region += toQRect(area);
        view->update(region);
    });
}

SceneView::~SceneView()
{
    m_scene.onInvalidate = nullptr;
    m_panel.Changed = nullptr;
}

void SceneView::paintEvent(QPaintEvent* event)
{
    // The buffer is brought up to date everywhere; what this paint does not
    // put on screen (it may expose less than changed) goes to a later one.
    const QRegion exposed = event->region();
    for (const Rect& area : m_scene.repaint(m_buffer)) {
        const QRegion missed = QRegion(toQRect(area)).subtracted(exposed);
        if (!missed.isEmpty())
            update(missed);
    }
    // Each area goes as an image of its own, clipped to itself: Qt copies
    // such an image row by row, where a part of a larger one is blended, in
    // its thread pool for anything taller than a few dozen rows, at the cost
    // of waking those threads every tick.
    QPainter painter(this);
    for (const QRect& r : exposed) {
        const QImage part(reinterpret_cast<const uchar*>(m_buffer.scanline(r.top()) + r.left()),
                          r.width(), r.height(), m_image.bytesPerLine(), QImage::Format_RGB32);
        painter.setClipRect(r);
        painter.drawImage(r.topLeft(), part);
    }
}
