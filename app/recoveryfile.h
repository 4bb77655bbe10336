#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <optional>

/// A copy of the memo kept while it holds unsaved changes, so that a crash or a
/// kill loses nothing: the next start offers it back. The first window running
/// keeps it, under a lock that a dead process leaves stale; a second window at the
/// same time keeps none, so that it neither offers nor overwrites the first one's.
class RecoveryFile {
public:
    /// The copy at `path`, its lock beside it.
    explicit RecoveryFile(const QString &path);

    /// What a window that ended without saving left, if this window keeps the copy.
    std::optional<QByteArray> left() const;
    /// Replaces the copy; a failed write throws HekiraError.
    void keep(QByteArrayView bytes);
    /// Removes the copy: the text was saved or given up.
    void remove();

private:
    QString m_path;
    QLockFile m_lock;
    bool m_kept;
};
