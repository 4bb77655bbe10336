/*
 * Rebuilds a DrillKanji from the compiled-in KanjiRecords and WordRecords tables. find()
 * binary-searches KanjiRecords by code point, turns each "、"-joined view into a list, and takes
 * the kanji's words as the wordCount WordRecords starting at firstWord. all() lists the record
 * kanji in table order, which the static assert below proves is code point order.
 */
#include "drillkanji.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

struct KanjiRecord {
    char32_t kanji;
    std::uint8_t grade;
    std::uint8_t strokes;
    std::u16string_view onReadings;
    std::u16string_view kunReadings;
    std::u16string_view laterOnReadings;
    std::u16string_view laterKunReadings;
    std::u16string_view noteWords;
    std::u16string_view firstMeaning;
    std::u16string_view secondMeaning;
    // Index of the kanji's first word in WordRecords; its words lie there in one contiguous run.
    std::uint16_t firstWord;
    std::uint8_t wordCount;
};

struct WordRecord {
    std::u16string_view spelling;
    std::u16string_view reading;
    std::u16string_view pieces; ///< "学|がっ|校|こう": each piece, then its reading
    bool common;
};

#include "drilltable.inc"

static_assert(std::ranges::is_sorted(KanjiRecords, {}, &KanjiRecord::kanji));

QString text(std::u16string_view view)
{
    return QStringView(view).toString();
}

QStringList list(std::u16string_view view)
{
    return text(view).split(u'、', Qt::SkipEmptyParts);
}

} // namespace

std::optional<DrillKanji> DrillKanji::find(char32_t kanji)
{
    const auto found = std::ranges::lower_bound(KanjiRecords, kanji, {}, &KanjiRecord::kanji);
    if (found == KanjiRecords.end() || found->kanji != kanji) {
        return std::nullopt;
    }
    DrillKanji result;
    result.kanji = kanji;
    result.grade = found->grade;
    result.strokes = found->strokes;
    result.onReadings = list(found->onReadings);
    result.kunReadings = list(found->kunReadings);
    result.laterOnReadings = list(found->laterOnReadings);
    result.laterKunReadings = list(found->laterKunReadings);
    result.noteWords = list(found->noteWords);
    // An empty view adds nothing, so a kanji can end up with zero, one or two meanings.
    for (const std::u16string_view meaning : {found->firstMeaning, found->secondMeaning}) {
        if (!meaning.empty()) {
            result.meanings << text(meaning);
        }
    }
    for (std::size_t i = found->firstWord; i < found->firstWord + found->wordCount; ++i) {
        const WordRecord &record = WordRecords[i];
        Word word{text(record.spelling), text(record.reading), {}, record.common};
        // Parts alternate text and reading, so "学|がっ|校|こう" gives the pieces 学 がっ and 校 こう;
        // stepping by two drops a trailing part that has no reading.
        const QStringList parts = text(record.pieces).split(u'|');
        for (qsizetype part = 0; part + 1 < parts.size(); part += 2) {
            word.pieces << Piece{parts[part], parts[part + 1]};
        }
        result.words << word;
    }
    return result;
}

QList<char32_t> DrillKanji::all()
{
    QList<char32_t> kanji;
    for (const KanjiRecord &record : KanjiRecords) {
        kanji << record.kanji;
    }
    return kanji;
}
