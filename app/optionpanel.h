#pragma once

#include "sheetsettings.h"

#include <QObject>

class QWidget;
struct SheetOption;

/// The option tabs 枠設定 and 特殊: each control of SheetOption::all() shows its
/// option as settleOptions() leaves it, the controls of idle options greyed.
class OptionPanel : public QObject {
    Q_OBJECT

public:
    /// Over the controls `window` holds, found by the options' object names.
    explicit OptionPanel(QWidget *window);

    /// `settings` with the options as the controls hold them.
    SheetSettings read(SheetSettings settings) const;
    /// Shows the options of `settings` as the rules settle them. The controls
    /// still signal their changes, so that what follows them (the face's
    /// direction) follows.
    void show(const SheetSettings &settings);

Q_SIGNALS:
    /// The user changed an option; the controls show it settled.
    void changed();

private:
    /// A control changed: the rules settle the options from those last shown.
    void settle();
    void showSettled(const SheetSettings &settings, const SheetSettings *before);
    int value(const SheetOption &option) const;
    void setValue(const SheetOption &option, int value);
    QWidget *control(const SheetOption &option) const;

    QWidget *m_window;
    SheetSettings m_shown;
    bool m_showing = false; ///< while the controls take the settled options
};
