#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QSize>
#include <QString>

class QMainWindow;
class QSpinBox;
class QWidget;

/// The main window's controls as data: every control's kind, object name, place
/// and texts, one row each in tab order. The handlers and the option panel find
/// the controls by their object names.
class WindowLayout {
    Q_DECLARE_TR_FUNCTIONS(WindowLayout)

public:
    /// The window is exactly its client: the layout is fixed.
    static constexpr QSize ClientSize{738, 474};
    /// The window's own face.
    static QString windowFace();

    /// Makes every control of the window, centres it on the screen and gives the
    /// text lines the focus.
    static void build(QMainWindow &window);
    /// `font`, smaller when `text` is wider than `width` in it, so that it shows whole.
    static QFont fitted(QFont font, const QString &text, int width);
    /// A box that shows where the preview is and takes a page to go to: a number
    /// and Enter, or the arrow keys; the large preview has one too.
    static QSpinBox *pageBox(QWidget *parent);
};
