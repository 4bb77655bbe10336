#include "previewpane.h"

#include "drawscale.h"
#include "imageoutput.h"
#include "previewbox.h"
#include "rotater90.h"
#include "windowlayout.h"
#include "worksheet.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize PreviewPage(DrawScale::ReferenceWidth, DrawScale::ReferenceHeight);
constexpr int SpinBoxFrame = 8; // what a spin box's frame and margins take of its width

} // namespace

PreviewPane::PreviewPane(QWidget *window, FontFaces &faces)
    : QObject(window), m_faces(faces), m_box(window->findChild<PreviewBox *>(u"PaintBox2"_s)),
      m_pageBox(window->findChild<QSpinBox *>(u"spnPage"_s)),
      m_previous(window->findChild<QPushButton *>(u"btnPrePage"_s)),
      m_next(window->findChild<QPushButton *>(u"btnNextPage"_s)),
      m_image(PreviewPage, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
    clear();
}

void PreviewPane::show(Worksheet &sheet, qint32 page)
{
    m_page = page;
    // The same page at more pixels on a screen that has more, so that it is as sharp
    // as the text beside it.
    const qreal ratio = m_box->devicePixelRatioF();
    ImageOutput output((QSizeF(PreviewPage) * ratio).toSize(), m_faces);
    sheet.write(output, page, 1);
    m_image = output.image();
    m_image.setDevicePixelRatio(ratio);
    m_box->fitCanvas(m_image);
    RotateR90(m_image, m_box->canvas());
    m_box->copied();
    m_pageCount = sheet.pageCount();
    showPosition();
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page + 1 < m_pageCount);
}

void PreviewPane::showPosition()
{
    const qint32 shown = m_page + 1;
    const QString total = tr(" / %1 頁").arg(m_pageCount);
    const QSignalBlocker blocker(m_pageBox);
    // A text cut short since the preview still shows where the page is.
    m_pageBox->setRange(1, qMax(m_pageCount, shown));
    m_pageBox->setSuffix(total);
    m_pageBox->setValue(shown);
    m_pageBox->setFont(WindowLayout::fitted(m_pageBox->parentWidget()->font(),
                                            QString::number(m_pageBox->maximum()) + total,
                                            m_pageBox->width() - SpinBoxFrame));
}

void PreviewPane::clear()
{
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
    const QSignalBlocker blocker(m_pageBox);
    m_pageBox->setEnabled(false);
    m_pageBox->setSuffix(QString());
    m_pageBox->setRange(0, 0);
    m_pageBox->clear();
}

void PreviewPane::repaint(bool showing)
{
    if (showing) {
        RotateR90(m_image, m_box->canvas());
    }
    m_box->setShowing(showing);
}
