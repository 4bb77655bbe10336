/*
 * Writes drawn pages to a text file. begin opens the file, and each nextPage writes the lines
 * drawn since the last call, then a "page" line of width, height and scale, and hands back the one
 * surface. finish writes the last page's lines and commits; abort drops them and cancels.
 */
#include "traceoutput.h"

#include "drawscale.h"

#include <QCoreApplication>
#include <charconv>

using namespace Qt::StringLiterals;

namespace {

// to_chars with no format writes the shortest text that reads back as the same float: 0.5f gives
// 0.5.
QByteArray shortestDecimal(float value)
{
    char text[32];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return QByteArray(text, result.ptr - text);
}

} // namespace

TraceOutput::TraceOutput(const QString &path, QSize size) : m_file(path), m_size(size)
{
}

void TraceOutput::begin()
{
    m_file.open();
    // Discards lines drawn before begin, so none come before the first page line.
    m_surface.takeLines();
    m_open = true;
}

DrawingSurface &TraceOutput::nextPage()
{
    if (!m_open) {
        m_file.fail(QCoreApplication::translate("TraceOutput", "文書が開かれていません。"));
    }
    writeCalls();
    m_file.write(
        "page " + QByteArray::number(m_size.width()) + ' ' + QByteArray::number(m_size.height()) +
        ' ' + shortestDecimal(DrawScale::ForPage(m_size.width(), m_size.height()).value()) + '\n');
    return m_surface;
}

void TraceOutput::finish()
{
    if (!m_open) {
        m_file.fail(QCoreApplication::translate("TraceOutput", "文書が開かれていません。"));
    }
    writeCalls();
    m_open = false;
    m_file.commit();
}

void TraceOutput::abort()
{
    m_surface.takeLines();
    m_open = false;
    m_file.cancel();
}

void TraceOutput::writeCalls()
{
    QByteArray text;
    for (const QByteArray &line : m_surface.takeLines()) {
        text += line + '\n';
    }
    m_file.write(text);
}
