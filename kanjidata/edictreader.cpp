/*
 * Parses EDICT's EUC-JP text into Entry records. Each non-empty line after the header is decoded,
 * split at the first " /" into headword and glosses, and the headword split at " [" into spelling
 * and bracketed reading. A malformed line throws HekiraError with its 1-based number through
 * fail().
 */
#include "edictreader.h"

#include "hekiraerror.h"
#include "textfile.h"

#include <QStringDecoder>

namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void fail(qsizetype line, const QString &reason)
{
    throw HekiraError(u"EDICT の %1 行目: %2"_s.arg(line).arg(reason));
}

} // namespace

QList<EdictReader::Entry> EdictReader::read(const QByteArray &eucJp)
{
    QStringDecoder decoder("EUC-JP");
    if (!decoder.isValid()) {
        throw HekiraError(u"EUC-JP の文字コード変換がありません。"_s);
    }
    const QList<QByteArray> lines = eucJp.split('\n');
    QList<Entry> entries;
    // The first line names the file: "　？？？ /EDICT, …/".
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            continue;
        }
        const QString line = decoder.decode(lines[i]);
        if (decoder.hasError()) {
            fail(i + 1, u"EUC-JP ではありません。"_s);
        }
        // A slash index below 1 also rejects a line that starts with " /" and so has an empty
        // headword.
        const qsizetype slash = line.indexOf(u" /"_s);
        if (slash < 1 || !line.endsWith(u'/')) {
            fail(i + 1, u"\"見出し [読み] /意味/\" の形ではありません。"_s);
        }
        const QString head = line.first(slash);
        Entry entry;
        // A few entries have no gloss at all: "４° [しど] /".
        const QString glosses = line.sliced(slash + 2);
        // For "学校 [がっこう] /(n) school/(P)/" the slice is "(n) school/(P)/"; chopping the last "/"
        // leaves "(n) school/(P)", which ends in "/(P)" and so marks the entry common.
        entry.glosses = glosses.isEmpty() ? QString() : glosses.chopped(1);
        entry.common = entry.glosses.endsWith(u"/(P)"_s);
        const qsizetype bracket = head.indexOf(u" ["_s);
        if (bracket < 0) {
            entry.spelling = head;
            entry.reading = head;
        } else if (head.endsWith(u']') && bracket > 0) {
            entry.spelling = head.first(bracket);
            entry.reading = head.sliced(bracket + 2).chopped(1);
        } else {
            fail(i + 1, u"読みの括弧が閉じていません。"_s);
        }
        if (entry.spelling.contains(u' ') || entry.reading.isEmpty()) {
            fail(i + 1, u"見出しか読みが一語ではありません。"_s);
        }
        entries << entry;
    }
    return entries;
}

QList<EdictReader::Entry> EdictReader::readFile(const QString &path)
{
    return read(TextFile::read(path));
}
