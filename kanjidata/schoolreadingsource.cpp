/*
 * Gives a lone kanji the first reading the drill's kanji table lists for it, and passes any other
 * text on to the wrapped word source.
 */
#include "schoolreadingsource.h"

#include "characters.h"
#include "drillkanji.h"

SchoolReadingSource::SchoolReadingSource(ReadingSource &words) : m_words(words)
{
}

QList<ReadingSource::Reading> SchoolReadingSource::readings(QStringView text)
{
    const QStringView kanji = text.trimmed();
    // Alone means the trimmed text is exactly one code point and that code point is a kanji; a
    // surrogate pair counts as one.
    const bool alone = !kanji.isEmpty() && Characters::codePointLength(kanji, 0) == kanji.size() &&
                       Characters::isKanji(Characters::codePoint(kanji, 0));
    const std::optional<DrillKanji> taught =
        alone ? DrillKanji::find(Characters::codePoint(kanji, 0)) : std::nullopt;
    // A kanji outside the table, or one with neither on- nor kun-readings, falls back to the word
    // source.
    if (!taught || (taught->onReadings.isEmpty() && taught->kunReadings.isEmpty())) {
        return m_words.readings(text);
    }
    // A kun-reading without its okurigana, and without the brackets of one the
    // table prints indented.
    QString reading = taught->onReadings.isEmpty() ? taught->kunReadings.first().section(u'-', 0, 0)
                                                   : taught->onReadings.first();
    reading.remove(u'（').remove(u'）');
    // The range starts after any leading whitespace trimmed off, as an offset into the original
    // text, and covers just the kanji.
    return {{kanji.data() - text.data(), kanji.size(), reading}};
}
