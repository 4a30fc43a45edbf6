// Dirty-rectangle repainting of a scene panel.
#include "qt/SceneView.h"

#include "Enlarge.h"
#include "qt/Convert.h"
#include "qt/Fonts.h"
#include "qt/ReportingApplication.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <tuple>
#include <vector>

SceneView::SceneView(Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
    , m_scene(*panel.scene())
    , m_small(1, 1, PixelFormat::Xrgb32)
    , m_band(1, 1, PixelFormat::Xrgb32)
    , m_repaint(m_scene, [this] { updateWhenTheEventEnds(); })
{
    assert(panel.scene());
    setGeometry(toQRect(panel.bounds()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    followWords();
    m_panel.Changed = [this] { followWords(); };
}

SceneView::~SceneView()
{
    m_panel.Changed = nullptr;
}

void SceneView::setZoom(int zoom)
{
    assert(zoom >= 1);
    m_zoom = zoom;
    setGeometry(toQRect(m_panel.bounds().scaled(zoom)));
    followAnnotations();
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
    followAnnotations();
    update(before + m_annotations.area());
}

void SceneView::followAnnotations()
{
    m_annotationsShown = m_panel.Annotations.get();
    m_annotations.set(layOutAnnotations(m_annotationsShown, m_panel.AnnotationFace, m_zoom, qtTextMeasure()));
}

// The view may be gone by the end of the event.
void SceneView::updateWhenTheEventEnds()
{
    ReportingApplication::afterEvent([view = QPointer<SceneView>(this)] {
        if (view)
            view->updateChanged();
    });
}

// Asking Qt for each area on its own costs more than the drawing: they go
// to it as one region. Taken top first, an area mostly lies below those
// before it, which a region appends as it is; in any other order each is
// merged into the bands of the others, at several times the cost.
void SceneView::updateChanged()
{
    std::vector<Rect>& areas = m_repaint.handOver();
    std::sort(areas.begin(), areas.end(), [](const Rect& a, const Rect& b) {
        return std::tie(a.top, a.left) < std::tie(b.top, b.left);
    });
    QRegion region;
    for (const Rect& area : areas)
        region += toQRect(area.scaled(m_zoom));
    update(region);
}

// Where Qt paints the window into an image of the screen's own format, pixel
// for pixel (its raster back buffer, unscaled), the scene's pixels are put
// straight into that image: an image of each band handed to Qt, which Qt
// copies behind a clip of its own, cost a tick more than the copy itself.
// The pixels put there are exactly those of the paint event's region, which
// is all that Qt lets a painter reach.
void SceneView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QPoint offset;
    if (const auto target = backBuffer(painter, offset)) {
        const QRect reachable = QRect(QPoint(0, 0), QSize(target->width(), target->height())).translated(-offset);
        for (const QRect& r : event->region())
            drawInto(*target, offset, r & reachable);
    } else {
        for (const QRect& r : event->region())
            drawThrough(painter, r);
    }
    if (!m_annotations.isEmpty())
        m_annotations.paint(painter, event->region());
}

// The image the painter paints into, where the scene's pixels can go into
// it as they are; `offset` is where the view's (0, 0) lies in it.
std::optional<PixelView> SceneView::backBuffer(QPainter& painter, QPoint& offset)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    // The const view: the painter paints into the image's memory as it is,
    // which a detaching, writable access could move away from it.
    const QImage& image = *static_cast<const QImage*>(device);
    // Opaque pixels are the same words in either format.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || image.devicePixelRatio() != 1.0)
        return std::nullopt;
    offset = QPoint(qRound(transform.dx()), qRound(transform.dy()));
    if (QPointF(offset) != QPointF(transform.dx(), transform.dy()) || image.bytesPerLine() % 4 != 0)
        return std::nullopt;
    return PixelView(const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(image.constBits())),
                     image.width(), image.height(), image.bytesPerLine() / 4, PixelFormat::Xrgb32);
}

// The scene's pixels of view area `r` into the back buffer. They are drawn
// a band at a time into a small buffer that stays in the processor's cache,
// and each band's rows are copied whole: the back buffer was last read by
// the display server, and filling it run by run, a few pixels here and a
// few there, would wait on its memory at each. A zoomed area is drawn from
// the scene pixels that cover it, and only the band's part inside `r` is
// copied.
void SceneView::drawInto(const PixelView& target, QPoint offset, const QRect& r)
{
    const Rect area = Rect{r.left(), r.top(), r.width(), r.height()}.intersected(m_scene.bounds().scaled(m_zoom));
    if (area.isEmpty())
        return;
    composeZoomed(m_scene, area.unscaledCover(m_zoom), m_zoom, m_small, m_band, [&](const Rect& band) {
        const Rect shown = band.intersected(area);
        for (int y = shown.top; y < shown.bottom(); ++y)
            std::copy_n(m_band.scanline(y - band.top) + (shown.left - band.left), shown.width,
                        target.scanline(y + offset.y()) + shown.left + offset.x());
    });
}

// Elsewhere each area goes in bands of a few dozen rows: Qt copies an image
// of that height row by row, where a taller one, or part of a larger one,
// would be blended in its thread pool at the cost of waking those threads.
// Clipped to itself, the band is a plain copy.
void SceneView::drawThrough(QPainter& painter, const QRect& r)
{
    const Rect area = Rect{r.left(), r.top(), r.width(), r.height()}
                          .unscaledCover(m_zoom)
                          .intersected(m_scene.bounds());
    composeZoomed(m_scene, area, m_zoom, m_small, m_band, [&](const Rect& band) {
        const QImage image(reinterpret_cast<const uchar*>(m_band.data()), band.width, band.height,
                           static_cast<qsizetype>(band.width) * 4, QImage::Format_RGB32);
        painter.setClipRect(toQRect(band));
        painter.drawImage(band.left, band.top, image);
    });
}
