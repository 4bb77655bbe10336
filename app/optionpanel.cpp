/*
 * Binds each option of SheetOption::all() to the window control named by its control field,
 * treating that control as a RadioGroup whose item index is the value or, failing that, as a
 * QCheckBox whose check is 0 or 1. Any control change runs settle(), which reads the controls over
 * the settings last shown, has settleOptions() settle them against those shown before, writes the
 * result back and emits changed(). m_shown holds what the controls last showed, and m_showing
 * brackets the writes so that the signals they raise start no second settle.
 */
#include "optionpanel.h"

#include "optionrules.h"
#include "radiogroup.h"
#include "sheetoption.h"

#include <QCheckBox>

OptionPanel::OptionPanel(QWidget *window) : QObject(window), m_window(window)
{
    for (const SheetOption &option : SheetOption::all()) {
        QWidget *widget = control(option);
        if (auto *group = qobject_cast<RadioGroup *>(widget)) {
            connect(group, &RadioGroup::itemIndexChanged, this, &OptionPanel::settle);
        } else {
            connect(static_cast<QCheckBox *>(widget), &QCheckBox::toggled, this,
                    &OptionPanel::settle);
        }
    }
}

SheetSettings OptionPanel::read(SheetSettings settings) const
{
    for (const SheetOption &option : SheetOption::all()) {
        settings.*option.field = value(option);
    }
    return settings;
}

void OptionPanel::show(const SheetSettings &settings)
{
    showSettled(settings, nullptr);
}

void OptionPanel::settle()
{
    if (m_showing) {
        return; // a control shown as settled: no new change for the rules
    }
    const SheetSettings before = m_shown;
    showSettled(read(m_shown), &before);
    Q_EMIT changed();
}

void OptionPanel::showSettled(const SheetSettings &settings, const SheetSettings *before)
{
    const SettledOptions settled =
        before ? settleOptions(settings, *before) : settleOptions(settings);
    m_shown = settled.settings;
    m_showing = true;
    for (const SheetOption &option : SheetOption::all()) {
        setValue(option, m_shown.*option.field);
        // Every control is rewritten even when its value is unchanged, so an idle control still
        // shows its settled value while greyed.
        control(option)->setEnabled(!settled.idle.contains(option.field));
    }
    m_showing = false;
}

int OptionPanel::value(const SheetOption &option) const
{
    QWidget *widget = control(option);
    if (auto *group = qobject_cast<RadioGroup *>(widget)) {
        return group->itemIndex();
    }
    return int(static_cast<QCheckBox *>(widget)->isChecked());
}

void OptionPanel::setValue(const SheetOption &option, int value)
{
    QWidget *widget = control(option);
    if (auto *group = qobject_cast<RadioGroup *>(widget)) {
        group->setItemIndex(value);
    } else {
        // Any value other than 1 leaves the box unchecked.
        static_cast<QCheckBox *>(widget)->setChecked(value == 1);
    }
}

QWidget *OptionPanel::control(const SheetOption &option) const
{
    return m_window->findChild<QWidget *>(option.control);
}
