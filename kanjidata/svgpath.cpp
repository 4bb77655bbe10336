/*
 * Parses SVG path data into subpaths made only of cubic curves in absolute coordinates. Reader
 * walks the string, skipping whitespace and commas, and reads command letters and numbers. parse
 * looks each letter up in CommandShapes to learn how many numbers it takes, and repeats the
 * command while numbers follow. Straight segments from M, L, H, V and Z become cubics with their
 * controls at one third and two thirds, so callers see only one kind of segment. Every error
 * throws HekiraError giving the path and the character position.
 */
#include "svgpath.h"

#include "hekiraerror.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace Qt::StringLiterals;

// The numbers each command takes, once or repeated.
struct CommandShape {
    char16_t command;
    int numbers;
};

// Only these commands are accepted, matched by lowercase letter; any other letter, such as q, t or
// a, is refused as not a path command.
constexpr std::array<CommandShape, 7> CommandShapes{{
    {u'm', 2},
    {u'l', 2},
    {u'h', 1},
    {u'v', 1},
    {u'c', 6},
    {u's', 4},
    {u'z', 0},
}};

class Reader {
public:
    explicit Reader(QStringView data) : m_data(data) {}

    [[noreturn]] void fail(const QString &reason) const
    {
        // The position is reported one-based, from wherever m_at stands at the failure.
        throw HekiraError(u"SVG のパス \"%1\" の %2 文字目: %3"_s.arg(m_data.toString())
                              .arg(m_at + 1)
                              .arg(reason));
    }

    void skipSeparators()
    {
        while (m_at < m_data.size() && (m_data[m_at].isSpace() || m_data[m_at] == u',')) {
            ++m_at;
        }
    }

    bool atEnd()
    {
        // atEnd skips separators as a side effect, so the next read starts at a meaningful
        // character.
        skipSeparators();
        return m_at >= m_data.size();
    }

    bool atNumber()
    {
        if (atEnd()) {
            return false;
        }
        const QChar c = m_data[m_at];
        // A sign or a point can start a number; this is how the next argument set of a repeated
        // command is recognised.
        return c.isDigit() || c == u'.' || c == u'-' || c == u'+';
    }

    /// The command at the reader, left there so that a failure names its place.
    QChar command()
    {
        skipSeparators();
        // This is only called after atEnd returned false, so m_at is within the data here.
        return m_data[m_at];
    }

    void skipCommand() { ++m_at; }

    // A number as SVG writes it: sign, digits, one point, exponent; it ends where
    // the next character cannot continue it ("1.5-2.3", ".5.5").
    double number()
    {
        skipSeparators();
        const qsizetype start = m_at;
        if (m_at < m_data.size() && (m_data[m_at] == u'-' || m_data[m_at] == u'+')) {
            ++m_at;
        }
        const qsizetype digits = digitRun();
        qsizetype fraction = 0;
        if (m_at < m_data.size() && m_data[m_at] == u'.') {
            ++m_at;
            fraction = digitRun();
        }
        // A sign alone or a lone point is not a number; the position is reset so that the error
        // points at where it started.
        if (digits == 0 && fraction == 0) {
            m_at = start;
            fail(u"数がありません。"_s);
        }
        if (m_at < m_data.size() && (m_data[m_at] == u'e' || m_data[m_at] == u'E')) {
            ++m_at;
            if (m_at < m_data.size() && (m_data[m_at] == u'-' || m_data[m_at] == u'+')) {
                ++m_at;
            }
            // An exponent marker must be followed by digits, so "1e" fails rather than reading as
            // 1.
            if (digitRun() == 0) {
                fail(u"指数がありません。"_s);
            }
        }
        bool ok = false;
        const double value = m_data.sliced(start, m_at - start).toDouble(&ok);
        // A value that overflows, such as 1e999, is refused as not finite.
        if (!ok || !std::isfinite(value)) {
            m_at = start;
            fail(u"数が読めません。"_s);
        }
        return value;
    }

private:
    qsizetype digitRun()
    {
        const qsizetype start = m_at;
        while (m_at < m_data.size() && m_data[m_at].isDigit()) {
            ++m_at;
        }
        return m_at - start;
    }

    QStringView m_data;
    qsizetype m_at = 0;
};

SvgPath::Cubic line(QPointF from, QPointF to)
{
    // Draws a straight line as a cubic, with its controls at one third and two thirds: from (0,0)
    // to (3,6) gives (1,2), (2,4), (3,6).
    return {from + (to - from) / 3, from + (to - from) * 2 / 3, to};
}

} // namespace

QList<SvgPath::Subpath> SvgPath::parse(QStringView data)
{
    Reader reader(data);
    QList<Subpath> subpaths;
    QPointF current;
    // The second control point of the cubic before, for S; the current point after
    // other commands, so that S then starts with its own start as first control.
    QPointF reflected;
    while (!reader.atEnd()) {
        const QChar letter = reader.command();
        const char16_t command = letter.toLower().unicode();
        const bool relative = letter.isLower();
        const auto shape = std::ranges::find(CommandShapes, command, &CommandShape::command);
        // An unknown letter, or a number where a command is due, fails here, and the position
        // still points at it because command() does not advance.
        if (shape == CommandShapes.end() || !letter.isLetter()) {
            reader.fail(u"\"%1\" はパスの命令ではありません。"_s.arg(letter));
        }
        if (subpaths.isEmpty() && command != u'm') {
            reader.fail(u"パスが移動 (M) で始まりません。"_s);
        }
        reader.skipCommand();
        if (command == u'z') {
            // Z adds a closing line only when the pen is not already at the subpath's start, so a
            // closed path gains no zero-length cubic.
            if (current != subpaths.last().start) {
                subpaths.last().cubics << line(current, subpaths.last().start);
            }
            current = subpaths.last().start;
            reflected = current;
            continue;
        }
        bool first = true;
        do {
            std::array<double, 6> n{};
            for (int i = 0; i < shape->numbers; ++i) {
                n[i] = reader.number();
            }
            // Relative coordinates are added to the current point; a leading m is therefore
            // absolute, since current is still (0,0).
            const QPointF origin = relative ? current : QPointF();
            const auto point = [&](int i) { return origin + QPointF(n[i], n[i + 1]); };
            switch (command) {
            case u'm':
                // Coordinate pairs after the first one of an M are drawn as lines; only the first
                // pair opens a subpath.
                if (first) {
                    current = point(0);
                    subpaths.append({current, {}});
                } else {
                    subpaths.last().cubics << line(current, point(0));
                    current = point(0);
                }
                reflected = current;
                break;
            case u'l':
                subpaths.last().cubics << line(current, point(0));
                current = point(0);
                reflected = current;
                break;
            case u'h': {
                const QPointF to(n[0] + (relative ? current.x() : 0), current.y());
                subpaths.last().cubics << line(current, to);
                current = to;
                reflected = current;
                break;
            }
            case u'v': {
                const QPointF to(current.x(), n[0] + (relative ? current.y() : 0));
                subpaths.last().cubics << line(current, to);
                current = to;
                reflected = current;
                break;
            }
            case u'c':
                subpaths.last().cubics << Cubic{point(0), point(2), point(4)};
                // The second control point is kept so that a following S can mirror it.
                reflected = point(2);
                current = point(4);
                break;
            case u's': {
                // Mirrors the last control point about the current point: current (10,10) and
                // reflected (8,6) give (12,14).
                const QPointF control1 = 2 * current - reflected;
                subpaths.last().cubics << Cubic{control1, point(0), point(2)};
                reflected = point(0);
                current = point(2);
                break;
            }
            }
            first = false;
        } while (reader.atNumber());
    }
    // An empty or separator-only string reaches this point with no subpaths.
    if (subpaths.isEmpty()) {
        reader.fail(u"パスが空です。"_s);
    }
    return subpaths;
}
