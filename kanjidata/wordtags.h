#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/// What EDICT's tags say of a word, for the drill's choice of words a child reads.
namespace WordTags {

/// The first sense of an entry's glosses: up to "(2)", or all of them.
QStringView firstSense(const QString &glosses);
/// The parts of speech the first sense opens with: "(adj-na,n) …" gives adj-na and n.
QStringList partsOfSpeech(QStringView sense);
/// Whether the first sense is a noun or a verb ((n), (v5k), (vs) …).
bool nounOrVerb(QStringView sense);
/// Whether any sense is marked vulgar, rude, sensitive or X-rated: never on a sheet.
bool rude(const QString &glosses);
/// Whether the entry's spelling or reading is irregular, outdated or ateji (iK ik oK ok
/// io ateji): not the form a school teaches.
bool unusualForm(const QString &glosses);
/// Whether the first sense belongs to a field or register a child does not read in:
/// old, shortened, spoken, polite or humble, a sound word, or a science's, law's,
/// religion's or sport's own (arch, abbr, col, hon, on-mim, chem, law, Buddh, baseb …).
bool special(QStringView sense);
/// Whether the word is one of the few (P) words that pass the tags yet do not belong
/// on a child's sheet (売春, いじめ, エイズ).
bool leftOut(QStringView word);

} // namespace WordTags
