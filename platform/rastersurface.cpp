/*
 * Gives a PageSurface its own white image to paint. RasterTarget makes the image and starts the
 * painter before the PageSurface base is built on that painter, and it throws when either step
 * fails. image() ends painting so that the image it returns is complete. aboutToPaint starts
 * painting again on a detached buffer when drawing goes on.
 */
#include "rastersurface.h"

#include "hekiraerror.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

RasterTarget::RasterTarget(int width, int height, QImage::Format format)
    : pixels(width, height, format)
{
    // A page that cannot be painted must fail, never come out blank.
    if (pixels.isNull()) {
        throw HekiraError(QCoreApplication::translate(
                              "RasterSurface", "%1x%2 ピクセルの画像を作るメモリがありません。")
                              .arg(width)
                              .arg(height));
    }
    // Filled before painting begins, so every pixel that is not drawn stays white.
    pixels.fill(Qt::white);
    if (!painter.begin(&pixels)) {
        throw HekiraError(
            QCoreApplication::translate("RasterSurface", "%1x%2 ピクセルの画像に描けません。")
                .arg(width)
                .arg(height));
    }
}

RasterSurface::RasterSurface(int width, int height)
    : RasterTarget(width, height, QImage::Format_RGB32), PageSurface(painter)
{
}

RasterSurface::RasterSurface(int width, int height, FontFaces &faces, QImage::Format format)
    : RasterTarget(width, height, format), PageSurface(painter, faces)
{
}

QImage RasterSurface::image()
{
    if (painter.isActive()) {
        painter.end();
    }
    return pixels;
}

void RasterSurface::aboutToPaint()
{
    // Painting is only restarted after image() has ended it.
    if (!painter.isActive()) {
        // Detach first, so that painting resumes in a buffer no copy shares.
        pixels.detach();
        painter.begin(&pixels);
    }
}
