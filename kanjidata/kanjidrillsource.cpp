/*
 * Builds one drill entry for a character: its strokes from the built-in stroke table, then
 * readings, example words and meanings when the kanji table has the character, then any kana words
 * listed for it.
 */
#include "kanjidrillsource.h"

#include "drillkana.h"
#include "drillkanji.h"
#include "strokeorder.h"

std::optional<DrillEntry> KanjiDrillSource::entry(char32_t character)
{
    // The missing-character check runs only when stroke data exists; without data it is skipped,
    // so that strokes() below throws its message instead of the entry quietly being absent.
    if (StrokeOrder::available() && !StrokeOrder::has(character)) {
        return std::nullopt;
    }
    // Throws, saying so, in a program built without stroke data.
    const QList<StrokeOrder::Stroke> strokes = StrokeOrder::strokes(character);
    DrillEntry entry;
    entry.character = QString::fromUcs4(&character, 1);
    for (const StrokeOrder::Stroke &stroke : strokes) {
        entry.strokes.append({stroke.points, stroke.numberAt});
    }
    // The count starts from the strokes and is replaced by the kanji table's own count when the
    // character is in that table.
    entry.strokeCount = qint32(entry.strokes.size());
    if (const std::optional<DrillKanji> kanji = DrillKanji::find(character)) {
        entry.strokeCount = kanji->strokes;
        entry.onReadings = kanji->onReadings;
        entry.kunReadings = kanji->kunReadings;
        entry.laterReadings = kanji->laterOnReadings + kanji->laterKunReadings;
        for (const DrillKanji::Word &word : kanji->words) {
            QList<DrillEntry::WordPiece> pieces;
            for (const DrillKanji::Piece &piece : word.pieces) {
                pieces.append({piece.text, piece.reading});
            }
            entry.words.append(pieces);
        }
        entry.meanings = kanji->meanings;
    }
    // Each kana word becomes a one-piece word with an empty reading.
    for (const QString &word : DrillKana::words(character)) {
        entry.words.append({{word, QString()}});
    }
    return entry;
}
