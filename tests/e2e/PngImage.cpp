// Qt's PNG reader (libpng), without an application object.
#include "PngImage.h"

#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <cstring>

std::optional<Raster> loadPng(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage read = reader.read();
    if (read.isNull()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), reader.errorString().toLocal8Bit().constData());
        return std::nullopt;
    }
    // A picture that is partly see-through would look different on every
    // background: it is not the form as shown.
    if (read.hasAlphaChannel()) {
        for (int y = 0; y < read.height(); ++y)
            for (int x = 0; x < read.width(); ++x)
                if (qAlpha(read.pixel(x, y)) != 255) {
                    std::fprintf(stderr, "%s: not opaque at (%d, %d)\n", path.c_str(), x, y);
                    return std::nullopt;
                }
    }
    const QImage rgb = read.convertToFormat(QImage::Format_RGB888);
    Raster raster(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(raster.scanline(y), rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * 3);
    return raster;
}
