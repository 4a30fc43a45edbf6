// Dirty-rectangle repainting of a scene panel.
#include "SceneView.h"

#include "Convert.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <cassert>

SceneView::SceneView(const Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_scene(*panel.scene())
    , m_buffer(m_scene.width(), m_scene.height())
{
    assert(panel.scene());
    setGeometry(toQRect(panel.bounds()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scene.invalidate(m_scene.bounds());
    m_scene.onInvalidate = [this](const Rect& area) { update(toQRect(area)); };
}

SceneView::~SceneView()
{
    m_scene.onInvalidate = nullptr;
}

void SceneView::paintEvent(QPaintEvent* event)
{
    m_scene.repaint(m_buffer);
    const QImage image(reinterpret_cast<const uchar*>(m_buffer.data()), m_buffer.width(),
                       m_buffer.height(), static_cast<qsizetype>(m_buffer.width()) * 3,
                       QImage::Format_RGB888);
    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), image, r);
}
