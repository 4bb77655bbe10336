#pragma once

#include "outputfile.h"
#include "pageoutput.h"

#include <memory>

class DeferredSurface;
class FontFaces;

/// One page as a PNG file, upright or turned clockwise as the preview box shows
/// it. The page is drawn once its calls are all known: into an 8-bit grey image
/// when it has no colour, a quarter of the memory of a colour one and quicker to
/// encode. The file replaces an older one only once the image is written whole.
class PngOutput : public PageOutput {
public:
    enum class Turn { None, Clockwise };

    /// Draws with a font cache that must outlive this output.
    PngOutput(const QString &path, QSize size, FontFaces &faces, Turn turn = Turn::None);
    ~PngOutput() override;

    void begin() override;
    QSize pageSize() const override { return m_size; }
    /// The one page; asking for a second throws.
    DrawingSurface &nextPage() override;
    void finish() override;
    void abort() override;

private:
    OutputFile m_file;
    QSize m_size;
    FontFaces &m_faces;
    Turn m_turn;
    std::unique_ptr<DeferredSurface> m_page;
    bool m_pageGiven = false;
};
