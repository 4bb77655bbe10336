/*
 * Records each drawing call as one line of text instead of painting it: the call's name, its
 * coordinates, and the pen, brush and font state it draws with. Text is quoted, with quotes,
 * backslashes and control characters escaped, so that each record stays on one line. Face names
 * are held as CP932 bytes and are decoded one character at a time to UTF-8, with any byte that
 * does not decode escaped. takeLines hands over the records and leaves the list empty.
 */
#include "recordingsurface.h"

#include "cp932.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

QByteArray colorText(Color color)
{
    // Lowercase hex padded to six digits, so a toRgb value of 0xFF is written "#0000ff".
    return '#' + QByteArray::number(toRgb(color), 16).rightJustified(6, '0');
}

QByteArray number(int value)
{
    return QByteArray::number(value);
}

// The characters written as a backslash and a second character; every other
// control byte is written as \xHH, as a byte that forms no character is.
constexpr std::array<std::pair<char, char>, 5> NamedEscapes{{
    {'"', '"'},
    {'\\', '\\'},
    {'\n', 'n'},
    {'\r', 'r'},
    {'\t', 't'},
}};

QByteArray byteEscape(char byte)
{
    // The byte is cast to unsigned so that a high byte is written as two digits, not as a negative
    // number; 0x1B gives "\x1B".
    return "\\x" + QByteArray::number(static_cast<unsigned char>(byte), 16)
                       .toUpper()
                       .rightJustified(2, '0');
}

// An ASCII character as the log writes it.
void appendAscii(QByteArray &out, char byte)
{
    // The named escapes are checked first, so a newline is written as \n rather than \x0A.
    const auto named = std::ranges::find(NamedEscapes, byte, &std::pair<char, char>::first);
    if (named != NamedEscapes.end()) {
        out += '\\';
        out += named->second;
    } else if (byte < ' ' || byte == '\x7F') {
        out += byteEscape(byte);
    } else {
        out += byte;
    }
}

// Text as the log writes it, quotes included, on one line whatever it holds.
QByteArray quoted(QStringView text)
{
    QByteArray out = "\"";
    qsizetype done = 0;
    // Non-ASCII units are converted to UTF-8 a stretch at a time, so a surrogate pair is never
    // split. Each ASCII unit ends the stretch and is written through appendAscii.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            out += text.sliced(done, i - done).toUtf8();
            appendAscii(out, char(text[i].unicode()));
            done = i + 1;
        }
    }
    return out + text.sliced(done).toUtf8() + '"';
}

// A face's CP932 name as the log writes it, quotes included.
QByteArray quotedFace(const QByteArray &text)
{
    QByteArray out = "\"";
    for (qsizetype i = 0; i < text.size();) {
        const char byte = text[i];
        if (static_cast<unsigned char>(byte) < 0x80) {
            appendAscii(out, byte);
            ++i;
            continue;
        }
        // How many bytes the character starting at i takes, as Cp932 reckons it.
        const qsizetype length = Cp932::characterLength(text, i);
        const std::optional<QString> character =
            Cp932::decodeCharacter(QByteArrayView(text).sliced(i, length));
        if (!character) {
            // Only the first byte is spent: the next may begin a character.
            out += byteEscape(byte);
            ++i;
            continue;
        }
        out += character->toUtf8();
        i += length;
    }
    return out + '"';
}

} // namespace

void RecordingSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    const QByteArray brush =
        state().brushStyle == BrushStyle::Solid ? colorText(state().brushColor) : "none";
    m_lines.append("rect " + number(x1) + ' ' + number(y1) + ' ' + number(x2) + ' ' + number(y2) +
                   ' ' + pen() + " brush=" + brush);
}

void RecordingSurface::drawLine(int x1, int y1, int x2, int y2)
{
    m_lines.append("line " + number(x1) + ' ' + number(y1) + ' ' + number(x2) + ' ' + number(y2) +
                   ' ' + pen());
}

void RecordingSurface::TextOut(int x, int y, QStringView text)
{
    if (text.isEmpty()) {
        return;
    }
    const QByteArray background =
        state().brushStyle == BrushStyle::Solid ? colorText(state().brushColor) : "none";
    // Fallback, outline and ruby are written only when set, so plain text records carry none of
    // them.
    const QByteArray fallback = state().fallbackFace.isEmpty()
                                    ? QByteArray()
                                    : " fallback=" + quotedFace(state().fallbackFace);
    const QByteArray outline =
        state().textOutline > 0 ? " outline=" + number(state().textOutline) : QByteArray();
    const QByteArray ruby = state().rubyForms ? " ruby" : QByteArray();
    m_lines.append("text " + number(x) + ' ' + number(y) + " font=" + quotedFace(state().fontFace) +
                   '/' + number(state().fontHeight) + fallback +
                   " color=" + colorText(state().fontColor) + outline + ruby + " bg=" + background +
                   ' ' + quoted(text));
}

void RecordingSurface::Curve(const QList<QPointF> &points, qreal width)
{
    // A curve with no points leaves no record. Widths and points are written with one decimal: the
    // point (2.5, 3) gives "2.5,3.0".
    if (points.isEmpty()) {
        return;
    }
    QByteArray line =
        "curve " + QByteArray::number(width, 'f', 1) + " color=" + colorText(state().penColor);
    for (const QPointF &point : points) {
        line += ' ' + QByteArray::number(point.x(), 'f', 1) + ',' +
                QByteArray::number(point.y(), 'f', 1);
    }
    m_lines.append(line);
}

QByteArrayList RecordingSurface::takeLines()
{
    // The list is swapped for an empty one, so the next records start a fresh list.
    return std::exchange(m_lines, {});
}

QByteArray RecordingSurface::pen() const
{
    const QByteArray style = state().penStyle == PenStyle::Dot ? "dot" : "solid";
    return "pen=" + colorText(state().penColor) + '/' + number(state().penWidth) + '/' + style;
}
