#pragma once

#include <QImage>
#include <QObject>

class FontFaces;
class PreviewBox;
class QPushButton;
class QSpinBox;
class QWidget;
class Worksheet;

/// The preview of the main window: a page of the worksheet drawn into the preview
/// box, turned, and where it stands among the pages: the page box, 前頁 and 次頁.
class PreviewPane : public QObject {
    Q_OBJECT

public:
    /// Over the controls `window` holds, found by their object names.
    PreviewPane(QWidget *window, FontFaces &faces);

    /// Draws page `page` of `sheet` and shows where it stands; the paging buttons
    /// allow the pages before and after it. Throws as Worksheet::write does, the
    /// page box and the buttons as they were.
    void show(Worksheet &sheet, qint32 page);
    /// The page box with no page in it, the paging buttons off.
    void clear();
    /// The box is about to paint: `showing` copies the last page into it again.
    void repaint(bool showing);

    qint32 page() const { return m_page; }
    /// The worksheet's pages when a page was last shown: a reading test's answers too.
    qint32 pageCount() const { return m_pageCount; }
    /// The page last drawn, portrait, in the screen's pixels.
    const QImage &image() const { return m_image; }

private:
    void showPosition();

    FontFaces &m_faces;
    PreviewBox *m_box;
    QSpinBox *m_pageBox;
    QPushButton *m_previous;
    QPushButton *m_next;
    QImage m_image;
    qint32 m_page = 0;
    qint32 m_pageCount = 1;
};
