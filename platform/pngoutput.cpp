#include "pngoutput.h"

#include "deferredsurface.h"
#include "hekiraerror.h"
#include "rastersurface.h"
#include "rotater90.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

using namespace Qt::StringLiterals;

namespace {

// Qt's PNG quality 80 is zlib level 1: on the densest 600-dpi A4 sheet in grey,
// 222 ms and 1.56 MB against the default level's 308 ms and 1.23 MB; levels
// below it stop compressing (quality 90: 35 MB).
constexpr int PngQuality = 80;

} // namespace

PngOutput::PngOutput(const QString &path, QSize size, FontFaces &faces, Turn turn)
    : m_file(path), m_size(size), m_faces(faces), m_turn(turn)
{
}

PngOutput::~PngOutput() = default;

void PngOutput::begin()
{
    m_page = std::make_unique<DeferredSurface>();
    m_pageGiven = false;
    m_file.open();
}

DrawingSurface &PngOutput::nextPage()
{
    if (!m_page || m_pageGiven) {
        throw HekiraError(
            QCoreApplication::translate("PngOutput", "画像には一ページしか描けません。"));
    }
    m_pageGiven = true;
    return *m_page;
}

void PngOutput::finish()
{
    if (!m_page) {
        throw HekiraError(QCoreApplication::translate("PngOutput", "画像が開かれていません。"));
    }
    const bool grey = m_page->colourless() && m_turn == Turn::None;
    QImage image;
    try {
        RasterSurface surface(m_size.width(), m_size.height(), m_faces,
                              grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        m_page->replay(surface);
        image = surface.image();
    } catch (const HekiraError &error) {
        m_file.fail(error.message());
    }
    m_page.reset();
    if (m_turn == Turn::Clockwise) {
        QImage turned(image.height(), image.width(), QImage::Format_RGB32);
        if (turned.isNull()) {
            m_file.fail(QCoreApplication::translate("PngOutput", "画像を回すメモリがありません。"));
        }
        RotateR90(image, turned);
        image = turned;
    }
    // Encoded in memory first: a PNG is small beside its image, and the file's own
    // error then says why a write failed.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(PngQuality);
    if (!writer.write(image)) {
        m_file.fail(writer.errorString());
    }
    m_file.write(png);
    m_file.commit();
}

void PngOutput::abort()
{
    m_page.reset();
    m_file.cancel();
}
