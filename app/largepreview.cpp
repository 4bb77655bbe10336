/*
 * Shows the sheet's pages in a dialog built on QPrintPreviewWidget over the program's own printer.
 * The constructor records the printer's orientation, sets it for this sheet, and the destructor
 * puts it back, so later printing is unaffected. The widget asks for pages through paintRequested,
 * which paint answers by calling drawPages; drawing errors are reported after the preview is
 * built. The toolbar's page buttons and spin box go through goToPage, and showPosition keeps the
 * spin box in step with the view. Accepting the dialog means the user asked to print.
 */
#include "largepreview.h"

#include "dialogs.h"
#include "hekiraerror.h"
#include "windowlayout.h"

#include <QActionGroup>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Of the screen the window opens on: large, with the desktop still in view around it.
constexpr qreal ScreenShare = 0.85;

} // namespace

// m_orientation is read in the initializer list, before the body changes the orientation.
LargePreview::LargePreview(QPrinter &printer, bool turned, std::function<void()> drawPages,
                           Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_printer(printer), m_orientation(printer.pageLayout().orientation()),
      m_drawPages(std::move(drawPages)), m_dialogs(dialogs)
{
    setWindowTitle(tr("Hekira - 拡大プレビュー"));
    // The printer draws a portrait page turned onto landscape paper.
    m_printer.setPageOrientation(turned ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_view = new QPrintPreviewWidget(&m_printer, this);
    m_view->setObjectName(u"view"_s);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &LargePreview::paint);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &LargePreview::showPosition);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    addToolBar();
    layout->addWidget(m_view);
    m_view->fitToWidth();
    // The window takes 85% of the available screen area of the parent, or of itself without one:
    // 1920x1080 available gives 1632x918.
    if (const QScreen *screen = (parent ? parent : this)->screen()) {
        resize((QSizeF(screen->availableGeometry().size()) * ScreenShare).toSize());
    }
}

// Restores the orientation saved at construction, even when the dialog was rejected.
LargePreview::~LargePreview()
{
    m_printer.setPageOrientation(m_orientation);
}

int LargePreview::pageCount() const
{
    return m_view->pageCount();
}

// Needs the layout made in the constructor, since layout() is used here; being added before the
// view puts the bar above it.
void LargePreview::addToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(u"tools"_s);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout()->addWidget(bar);
    const auto add = [bar](const QString &text, const QString &name) {
        QAction *action = bar->addAction(text);
        action->setObjectName(name);
        return action;
    };
    // Previous and next go through goToPage, so the spin box is updated as well.
    connect(add(tr("前頁"), u"previous"_s), &QAction::triggered, this,
            [this] { goToPage(m_view->currentPage() - 1); });
    m_pageBox = WindowLayout::pageBox(bar);
    m_pageBox->setObjectName(u"page"_s);
    m_pageBox->setToolTip(tr("頁の番号を入れて Enter で、その頁に移ります"));
    bar->addWidget(m_pageBox);
    // showPosition blocks this box's signals while it sets the value, so this connection does not
    // fire again from there.
    connect(m_pageBox, &QSpinBox::valueChanged, this, &LargePreview::goToPage);
    connect(add(tr("次頁"), u"next"_s), &QAction::triggered, this,
            [this] { goToPage(m_view->currentPage() + 1); });
    bar->addSeparator();
    connect(add(tr("拡大"), u"zoomIn"_s), &QAction::triggered, this, [this] { m_view->zoomIn(); });
    connect(add(tr("縮小"), u"zoomOut"_s), &QAction::triggered, this,
            [this] { m_view->zoomOut(); });
    connect(add(tr("幅に合わせる"), u"fitWidth"_s), &QAction::triggered, m_view,
            &QPrintPreviewWidget::fitToWidth);
    connect(add(tr("頁全体"), u"fitPage"_s), &QAction::triggered, m_view,
            &QPrintPreviewWidget::fitInView);
    bar->addSeparator();
    auto *views = new QActionGroup(this);
    QAction *single = add(tr("1頁ずつ"), u"single"_s);
    QAction *facing = add(tr("2頁並べて"), u"facing"_s);
    QAction *all = add(tr("全頁"), u"all"_s);
    facing->setToolTip(tr("見開きのように、1頁目のあとは2頁ずつ並べます"));
    // The three view modes sit in one QActionGroup, which is exclusive by default, so only one
    // stays checked.
    for (QAction *view : {single, facing, all}) {
        view->setCheckable(true);
        views->addAction(view);
    }
    single->setChecked(true);
    connect(single, &QAction::triggered, m_view, &QPrintPreviewWidget::setSinglePageViewMode);
    connect(facing, &QAction::triggered, m_view, &QPrintPreviewWidget::setFacingPagesViewMode);
    connect(all, &QAction::triggered, m_view, &QPrintPreviewWidget::setAllPagesViewMode);
    bar->addSeparator();
    QAction *print = add(tr("印刷"), u"print"_s);
    print->setToolTip(tr("全印刷と同じく、すべての頁を印刷します"));
    // Printing is signalled by accepting the dialog; the caller reads the result and prints.
    connect(print, &QAction::triggered, this, &QDialog::accept);
    connect(add(tr("閉じる"), u"close"_s), &QAction::triggered, this, &QDialog::reject);
}

// Called by the view whenever it needs pages, with the printer in the middle of a paint.
void LargePreview::paint()
{
    try {
        m_drawPages();
    } catch (const HekiraError &error) {
        // Told once the preview is made: the printer is still in its hands here.
        QMetaObject::invokeMethod(
            this, [this, message = error.message()] { m_dialogs.showError(this, message); },
            Qt::QueuedConnection);
    }
}

void LargePreview::goToPage(int page)
{
    // The view tells of pages reached by scrolling, not of those it is sent to.
    m_view->setCurrentPage(page);
    showPosition();
}

void LargePreview::showPosition()
{
    const int pages = m_view->pageCount();
    const QSignalBlocker blocker(m_pageBox);
    // With no pages the range is 0..0; otherwise it is 1..pages, shown with a suffix such as " / 3
    // 頁".
    m_pageBox->setRange(pages > 0 ? 1 : 0, pages);
    m_pageBox->setSuffix(tr(" / %1 頁").arg(pages));
    m_pageBox->setValue(m_view->currentPage());
}
