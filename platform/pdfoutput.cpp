/*
 * Drives one PdfWriter and PdfSurface through a document. begin opens the file and reserves the
 * numbers for the page tree and the shared resources. Each nextPage writes the page left open and
 * starts a new one on the same surface. finish writes the last page, the fonts, resources, page
 * tree, info and catalog, then commits the file. abort, which the destructor also runs, releases
 * the writer and surface and cancels the file.
 */
#include "pdfoutput.h"

#include "fontfaces.h"
#include "hekiraerror.h"
#include "pdfsurface.h"
#include "pdfwriter.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// A number as PDF writes it, to `decimals` places.
std::string number(qreal value, int decimals = 3)
{
    // Fixed notation keeps trailing zeros: for example, 842 is written as "842.000".
    return QByteArray::number(value, 'f', decimals).toStdString();
}

} // namespace

PdfOutput::PdfOutput(const QString &path, const QString &title, QPageSize::PageSizeId paper,
                     int dpi)
    : m_file(path), m_title(title), m_paper(paper), m_dpi(dpi)
{
}

PdfOutput::~PdfOutput()
{
    abort();
}

void PdfOutput::begin()
{
    // An open surface means a document is in progress, so a second begin is refused.
    if (m_surface) {
        throw HekiraError(QCoreApplication::translate("PdfOutput", "現在印刷中です"));
    }
    m_file.open();
    // The font faces are created once and kept for later documents.
    if (!m_faces) {
        m_faces = std::make_unique<FontFaces>();
    }
    m_writer = std::make_unique<PdfWriter>(m_file);
    m_surface = std::make_unique<PdfSurface>(*m_writer, *m_faces);
    // Reserved up front so that each page can name its parent and the shared resources before they
    // are written.
    m_pagesObject = m_writer->reserve();
    m_resourcesObject = m_writer->reserve();
    m_pageObjects.clear();
    m_pageOpen = false;
}

QSize PdfOutput::pageSize() const
{
    return m_paper.sizePixels(m_dpi);
}

DrawingSurface &PdfOutput::nextPage()
{
    if (!m_surface) {
        m_file.fail(QCoreApplication::translate("PdfOutput", "文書が開かれていません。"));
    }
    m_file.check();
    // A page's content is written only when the next page starts or the document finishes.
    if (m_pageOpen) {
        writePage();
    }
    m_surface->beginPage();
    m_pageOpen = true;
    return *m_surface;
}

void PdfOutput::writePage()
{
    m_pageOpen = false;
    PdfSurface::Page page = m_surface->endPage();
    const QSizeF paper = m_paper.size(QPageSize::Point);
    // Device pixels, y down, to points, y up.
    const qreal scale = 72.0 / m_dpi;
    // Six places: three would put the far edge of a page up to a millimetre out.
    const std::string content = number(scale, 6) + " 0 0 " + number(-scale, 6) + " 0 " +
                                number(paper.height()) + " cm\n" + page.content;
    const int contents = m_writer->reserve();
    m_writer->writeStream(contents, {}, QByteArrayView(content.data(), qsizetype(content.size())));
    const int object = m_writer->reserve();
    m_writer->writeObject(object, "<</Type/Page/Parent " + std::to_string(m_pagesObject) +
                                      " 0 R/MediaBox[0 0 " + number(paper.width()) + " " +
                                      number(paper.height()) + "]" +
                                      (page.turned ? "/Rotate 90" : "") + "/Resources " +
                                      std::to_string(m_resourcesObject) + " 0 R/Contents " +
                                      std::to_string(contents) + " 0 R>>");
    m_pageObjects.push_back(object);
    m_file.check();
}

void PdfOutput::finish()
{
    if (!m_surface) {
        m_file.fail(QCoreApplication::translate("PdfOutput", "文書が開かれていません。"));
    }
    // An open page is written. If no page was ever started, a blank one is begun and written, so
    // /Count is at least 1.
    if (m_pageOpen || m_pageObjects.empty()) {
        if (!m_pageOpen) {
            m_surface->beginPage(); // a document has a page, if a blank one
        }
        writePage();
    }
    // Fonts are written after every page, because their subsets and widths need all the glyphs the
    // pages used.
    m_surface->writeFonts();
    m_writer->writeObject(m_resourcesObject, m_surface->resources());
    std::string kids;
    for (const int page : m_pageObjects) {
        kids += std::to_string(page) + " 0 R ";
    }
    m_writer->writeObject(m_pagesObject, "<</Type/Pages/Count " +
                                             std::to_string(m_pageObjects.size()) + "/Kids[" +
                                             kids + "]>>");
    const int info = m_writer->reserve();
    // This is local time, written without a zone offset.
    const QString created = QDateTime::currentDateTime().toString(u"yyyyMMddHHmmss"_s);
    m_writer->writeObject(info, "<</Title" + PdfWriter::textString(m_title) + "/Creator" +
                                    PdfWriter::textString(u"Hekira"_s) +
                                    "/CreationDate(D:" + created.toStdString() + ")>>");
    const int catalog = m_writer->reserve();
    m_writer->writeObject(catalog,
                          "<</Type/Catalog/Pages " + std::to_string(m_pagesObject) + " 0 R>>");
    m_writer->finish(catalog, info);
    m_surface.reset();
    m_writer.reset();
    m_file.commit();
}

void PdfOutput::abort()
{
    m_surface.reset();
    m_writer.reset();
    m_pageOpen = false;
    m_file.cancel();
}
