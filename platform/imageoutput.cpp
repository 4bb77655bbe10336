/*
 * Renders one page into an image. begin() makes a fresh raster surface of the set size over the
 * shared faces, and nextPage() hands it out once. finish() keeps what was drawn as the image and
 * drops the surface, and abort() drops the surface without keeping anything.
 */
#include "imageoutput.h"

#include "hekiraerror.h"
#include "rastersurface.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

ImageOutput::ImageOutput(QSize size, FontFaces &faces) : m_size(size), m_faces(faces)
{
}

ImageOutput::~ImageOutput() = default;

void ImageOutput::begin()
{
    m_image = QImage();
    m_surface = std::make_unique<RasterSurface>(m_size.width(), m_size.height(), m_faces);
    m_pageGiven = false;
}

DrawingSurface &ImageOutput::nextPage()
{
    // A second call, or one before begin() or after finish(), throws.
    if (!m_surface || m_pageGiven) {
        throw HekiraError(
            QCoreApplication::translate("ImageOutput", "画像には一ページしか描けません。"));
    }
    m_pageGiven = true;
    return *m_surface;
}

void ImageOutput::finish()
{
    if (!m_surface) {
        throw HekiraError(QCoreApplication::translate("ImageOutput", "画像が開かれていません。"));
    }
    m_image = m_surface->image();
    m_surface.reset();
}

void ImageOutput::abort()
{
    m_surface.reset();
}
