// Conversions between the plain component types and Qt's.
#pragma once

#include "Raster.h"
#include "Rect.h"

#include <QColor>
#include <QImage>
#include <QRect>

inline QRect toQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }
inline QColor toQColor(Rgb c) { return {c.r, c.g, c.b}; }

// A copy, so that the image outlives the raster.
inline QImage toQImage(const Raster& raster)
{
    return QImage(reinterpret_cast<const uchar*>(raster.data()), raster.width(), raster.height(),
                  static_cast<qsizetype>(raster.width()) * 3, QImage::Format_RGB888)
        .copy();
}
