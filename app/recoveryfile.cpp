/*
 * Keeps, reads and removes a recovery copy at a path, acting only while this instance holds the
 * lock file beside it.
 */
#include "recoveryfile.h"

#include "outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RecoveryFile::RecoveryFile(const QString &path)
    : m_path(path), m_lock(path + QLatin1StringView(".lock"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // With a timeout of 0 the lock is tried once without waiting, and it is then held for the
    // object's life.
    m_kept = m_lock.tryLock(0);
}

std::optional<QByteArray> RecoveryFile::left() const
{
    QFile file(m_path);
    if (!m_kept || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

void RecoveryFile::keep(QByteArrayView bytes)
{
    if (!m_kept) {
        return;
    }
    OutputFile file(m_path);
    file.open();
    file.write(bytes);
    file.commit();
}

void RecoveryFile::remove()
{
    if (m_kept) {
        QFile::remove(m_path);
    }
}
