/*
 * Holds the lines as given, reads them clipped to MaxLineBytes and keeps them whole for saving.
 */
#include "linelist.h"

LineList::LineList(QByteArrayList lines) : m_lines(std::move(lines))
{
}

qsizetype LineList::count() const
{
    return m_lines.size();
}

QByteArray LineList::line(qsizetype index) const
{
    const QByteArray whole = wholeLine(index);
    // A 5000-byte line reads as its first 4096 bytes; a shorter one reads as itself.
    return whole.first(qMin(whole.size(), MaxLineBytes));
}

QByteArray LineList::wholeLine(qsizetype index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines.at(index) : QByteArray();
}

void LineList::replace(qsizetype index, const QByteArray &line)
{
    m_lines[index] = line;
}

void LineList::add(const QByteArray &line)
{
    m_lines.append(line);
}
