#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// Reads EDICT, the Japanese-English dictionary of the Electronic Dictionary Research
/// and Development Group (CC BY-SA 3.0) as Debian's `edict` ships it: EUC-JP, one line
/// a headword, `学校 [がっこう] /(n) school/(P)/`, a kana word without the brackets.
/// Only the build reads it, for the drill's example words.
namespace EdictReader {

struct Entry {
    QString spelling;
    QString reading;     ///< the spelling itself for a kana word
    QString glosses;     ///< between the first and the last "/", tags included
    bool common = false; ///< marked (P): among the common words

    bool operator==(const Entry &) const = default;
};

/// The entries of EDICT's text, the header line left out. Throws HekiraError naming
/// the line for one that is not EUC-JP or not in EDICT's form.
QList<Entry> read(const QByteArray &eucJp);
/// The same from a file.
QList<Entry> readFile(const QString &path);

} // namespace EdictReader
