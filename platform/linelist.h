#pragma once

#include "cellline.h"

#include <QByteArray>
#include <QByteArrayList>

/// A list of text lines (CP932 bytes), as a memo box without word wrap holds them.
///
/// Reading a line past the end gives the empty line, and a line is read at most
/// MaxLineBytes long; the whole line is kept, so nothing is lost by reading.
class LineList {
public:
    static constexpr qsizetype MaxLineBytes = 4096;

    LineList() = default;
    explicit LineList(QByteArrayList lines);

    qsizetype count() const;
    /// The line as the page reads it: at most MaxLineBytes; empty past the end.
    QByteArray line(qsizetype index) const;
    /// The line as kept, however long, for rewriting and saving text.
    QByteArray wholeLine(qsizetype index) const;
    void replace(qsizetype index, const QByteArray &line);
    void add(const QByteArray &line);
    /// What the lines' user-defined characters stand for, where they stand for
    /// characters CP932 cannot hold.
    const StandIns &standIns() const { return m_standIns; }
    void setStandIns(StandIns standIns) { m_standIns = std::move(standIns); }

private:
    QByteArrayList m_lines;
    StandIns m_standIns;
};
