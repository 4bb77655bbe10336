#pragma once

#include <QDialog>
#include <QPageLayout>
#include <functional>

class Dialogs;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;

/// The large preview: every page of the sheet in a window of its own, drawn onto
/// the printer the program prints on as it previews them, to be read at any size:
/// zoom, the page's width or the whole page, one page or two side by side, and
/// paging. A sheet that is read turned lies on landscape paper there, as it is
/// read; printing from it is asked of the window, which prints as "全印刷" does.
class LargePreview : public QDialog {
    Q_OBJECT

public:
    /// `drawPages` draws every page onto `printer` (it throws HekiraError, shown
    /// through `dialogs`). The printer keeps its orientation while it shows.
    LargePreview(QPrinter &printer, bool turned, std::function<void()> drawPages, Dialogs &dialogs,
                 QWidget *parent = nullptr);
    ~LargePreview() override;

    /// The pages as drawn.
    int pageCount() const;

private:
    void paint();
    void goToPage(int page);
    void showPosition();
    void addToolBar();

    QPrinter &m_printer;
    QPageLayout::Orientation m_orientation; ///< the printer's, given back at the end
    std::function<void()> m_drawPages;
    Dialogs &m_dialogs;
    QPrintPreviewWidget *m_view;
    QSpinBox *m_pageBox = nullptr;
};
