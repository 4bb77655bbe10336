/*
 * Scans a line once, left to right, for ｜base《reading》 and kanji《reading》 marks. withoutMarks
 * strips the marks by splicing each found mark's base between the text around it. append always
 * writes the ｜ form, so find takes the base from after the ｜ rather than from a kanji run.
 */
#include "rubymarks.h"

#include "characters.h"

namespace {

// Where the run of kanji ending at `end` starts, not before `limit`.
qsizetype kanjiRunStart(QStringView line, qsizetype limit, qsizetype end)
{
    qsizetype start = end;
    while (start > limit) {
        // qMax keeps the walk from stepping behind limit, which is the end of the previous mark.
        const qsizetype previous = qMax(limit, Characters::codePointBefore(line, start));
        if (!Characters::isKanji(Characters::codePoint(line, previous))) {
            break;
        }
        start = previous;
    }
    return start;
}

} // namespace

QList<RubyMarks::Mark> RubyMarks::find(QStringView line)
{
    QList<Mark> marks;
    qsizetype done = 0; // the end of the last mark: no base reaches back over it
    qsizetype bar = -1; // the ｜ that opens the next mark, if any
    for (qsizetype open = 0; open < line.size(); ++open) {
        const QChar c = line[open];
        if (c == Bar || c == Close) {
            // A 》 between a ｜ and the next 《 cancels that ｜.
            bar = c == Bar ? open : -1;
            continue;
        }
        if (c != Open) {
            continue;
        }
        qsizetype close = open + 1;
        while (close < line.size() && line[close] != Close && line[close] != Open &&
               line[close] != Bar) {
            ++close;
        }
        const qsizetype start = bar >= 0 ? bar : kanjiRunStart(line, done, open);
        const qsizetype baseStart = bar >= 0 ? bar + 1 : start;
        bar = -1;
        // When a mark fails, open moves on by only one, so the 《 or ｜ where the scan stopped is
        // examined next. Example: in あ｜本《ほん》, bar is 1, open 3 and close 6, giving a mark over
        // 1..7 with base 本.
        if (close == line.size() || line[close] != Close || baseStart == open) {
            continue;
        }
        marks.append({start, close + 1, line.sliced(baseStart, open - baseStart),
                      line.sliced(open + 1, close - open - 1)});
        done = close + 1;
        open = close;
    }
    return marks;
}

QString RubyMarks::withoutMarks(QStringView line)
{
    QString text;
    qsizetype done = 0;
    for (const Mark &mark : find(line)) {
        text += line.sliced(done, mark.start - done);
        text += mark.base;
        done = mark.end;
    }
    text += line.sliced(done);
    return text;
}

void RubyMarks::append(QString &text, QStringView base, QStringView reading)
{
    text += Bar;
    text += base;
    text += Open;
    text += reading;
    text += Close;
}
