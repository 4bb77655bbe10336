#include "printprogress.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

constexpr int ShowAfterMilliseconds = 500;

} // namespace

PrintProgress::PrintProgress(QWidget *parent, const QString &label)
    : m_label(label), m_dialog(parent)
{
    m_dialog.setWindowTitle(u"Hekira"_s);
    m_dialog.setCancelButtonText(QCoreApplication::translate("PrintProgress", "キャンセル"));
    // Modal, so that no other command starts while the pages are drawn and the
    // dialog's own events are handled between them.
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setMinimumDuration(ShowAfterMilliseconds);
    m_dialog.setAutoReset(false);
    m_dialog.setAutoClose(false);
}

bool PrintProgress::carryOn(qint32 done, qint32 total)
{
    m_dialog.setMaximum(total);
    m_dialog.setLabelText(m_label.arg(done + 1).arg(total));
    m_dialog.setValue(done);
    return !m_dialog.wasCanceled();
}
