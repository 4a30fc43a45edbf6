// Conversions between the plain component types and Qt's.
#pragma once

#include "Raster.h"
#include "Rect.h"

#include <QColor>
#include <QRect>

inline QRect toQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }
inline QColor toQColor(Rgb c) { return {c.r, c.g, c.b}; }
