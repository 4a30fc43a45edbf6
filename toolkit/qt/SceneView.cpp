// Dirty-rectangle repainting of a scene panel.
#include "SceneView.h"

#include "Application.h"
#include "Convert.h"
#include "Enlarge.h"

#include <QAccessibleWidget>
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
    , m_small(1, 1, PixelFormat::Xrgb32)
    , m_band(1, 1, PixelFormat::Xrgb32)
{
    assert(panel.scene());
    setGeometry(toQRect(panel.bounds()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    (void)m_scene.takeDirtyAreas();  // Qt paints the whole view when it is first shown
    m_scene.onInvalidate = [this](const Rect&) { scheduleUpdate(); };
    followWords();
    m_panel.Changed = [this] { followWords(); };
}

SceneView::~SceneView()
{
    m_scene.onInvalidate = nullptr;
    m_panel.Changed = nullptr;
}

void SceneView::setZoom(int zoom)
{
    assert(zoom >= 1);
    m_zoom = zoom;
    setGeometry(toQRect(m_panel.bounds().scaled(zoom)));
    layOutAnnotations();
    update();
}

QAccessibleInterface* SceneView::accessibleFace()
{
    return new QAccessibleWidget(this, QAccessible::Graphic);
}

// The description tells what the scene shows, so it follows the state; both
// follow the language, and so do the annotations, which also follow the
// state. Where they change, the boxes they leave and the boxes they take are
// drawn again.
void SceneView::followWords()
{
    showAccessibleText(*this, m_panel);
    if (m_panel.Annotations.get() == m_annotationsShown)
        return;
    const QRegion before = m_annotations.area();
    layOutAnnotations();
    update(before + m_annotations.area());
}

void SceneView::layOutAnnotations()
{
    m_annotationsShown = m_panel.Annotations.get();
    m_annotations.layOut(m_annotationsShown, m_panel.AnnotationFace, m_zoom);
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
        for (const Rect& area : view->m_scene.takeDirtyAreas())
            region += toQRect(area.scaled(view->m_zoom));
        view->update(region);
    });
}

// Each area goes in bands of a few dozen rows: Qt copies an image of that
// height row by row, where a taller one, or part of a larger one, would be
// blended in its thread pool at the cost of waking those threads. Clipped to
// itself, the band is a plain copy. A zoomed area is drawn from the scene
// pixels that cover it. The annotations go over the scene, inside the areas
// drawn.
void SceneView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        const Rect area = Rect{r.left(), r.top(), r.width(), r.height()}
                              .unscaledCover(m_zoom)
                              .intersected(m_scene.bounds());
        composeZoomed(m_scene, area, m_zoom, m_small, m_band, [&](const Rect& band) {
            const QImage image(reinterpret_cast<const uchar*>(m_band.data()), band.width,
                               band.height, static_cast<qsizetype>(band.width) * 4,
                               QImage::Format_RGB32);
            painter.setClipRect(toQRect(band));
            painter.drawImage(band.left, band.top, image);
        });
    }
    if (!m_annotations.isEmpty())
        m_annotations.paint(painter, event->region());
}
