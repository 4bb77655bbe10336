#pragma once

#include "outputfile.h"
#include "pageoutput.h"

#include <QPageSize>
#include <QString>
#include <memory>
#include <vector>

class FontFaces;
class PdfSurface;
class PdfWriter;

/// A PDF file of whole pages without margins, written by our own PdfWriter and
/// PdfSurface and streamed into the file as the pages are drawn; the file
/// replaces an older one only when the document ends. A page drawn in a
/// vertical face is shown turned a quarter turn clockwise (/Rotate 90), so that
/// its sheet, drawn on its side, reads upright; it prints on the same paper.
class PdfOutput : public PageOutput {
public:
    PdfOutput(const QString &path, const QString &title,
              QPageSize::PageSizeId paper = QPageSize::A4, int dpi = 600);
    ~PdfOutput() override;

    void begin() override;
    QSize pageSize() const override;
    DrawingSurface &nextPage() override;
    void finish() override;
    void abort() override;

private:
    void writePage();

    OutputFile m_file;
    QString m_title;
    QPageSize m_paper;
    int m_dpi;
    std::unique_ptr<FontFaces> m_faces;
    std::unique_ptr<PdfWriter> m_writer;
    std::unique_ptr<PdfSurface> m_surface;
    bool m_pageOpen = false;
    int m_pagesObject = 0;
    int m_resourcesObject = 0;
    std::vector<int> m_pageObjects;
};
