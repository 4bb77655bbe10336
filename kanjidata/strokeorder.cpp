/*
 * Looks characters up in the generated stroke table and expands their fixed-point records into
 * Stroke lists. StrokeCharacters is searched by code. Each record's strokes are a run in Strokes
 * starting at firstStroke, and each stroke's points are a run of x, y pairs in StrokePoints
 * starting at firstPoint.
 */
#include "strokeorder.h"

#include "hekiraerror.h"
#include "strokeunits.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct CharacterRecord {
    char32_t code;
    std::uint32_t firstStroke;
    std::uint8_t strokeCount;
};

struct StrokeRecord {
    std::uint32_t firstPoint;
    std::uint16_t cubicCount;
    std::int16_t numberX;
    std::int16_t numberY;
};

#include "stroketable.inc"

// record() relies on lower_bound, which needs the table sorted by code; an unsorted table stops
// the build here.
static_assert(std::ranges::is_sorted(StrokeCharacters, {}, &CharacterRecord::code));
static_assert(StrokeUnits::BoxSize == StrokeOrder::BoxSize);

const CharacterRecord *record(char32_t character)
{
    const auto found =
        std::ranges::lower_bound(StrokeCharacters, character, {}, &CharacterRecord::code);
    // lower_bound finds the first code not below the character, so the result is null unless that
    // code is the character itself.
    return found == StrokeCharacters.end() || found->code != character ? nullptr : &*found;
}

QPointF point(std::int16_t x, std::int16_t y)
{
    // Converts hundredths back to box units: 5450 becomes 54.5.
    return QPointF(x / StrokeUnits::PerBoxUnit, y / StrokeUnits::PerBoxUnit);
}

} // namespace

bool StrokeOrder::available()
{
    return HasStrokeData;
}

bool StrokeOrder::has(char32_t character)
{
    return record(character) != nullptr;
}

QList<StrokeOrder::Stroke> StrokeOrder::strokes(char32_t character)
{
    if (!available()) {
        throw HekiraError(QCoreApplication::translate(
            "StrokeOrder",
            "このプログラムは筆順のデータ (KanjiVG) なしで作られたので、筆順を描けません。"));
    }
    const CharacterRecord *found = record(character);
    if (found == nullptr) {
        throw HekiraError(
            QCoreApplication::translate("StrokeOrder", "「%1」(U+%2) の筆順のデータがありません。")
                .arg(QString::fromUcs4(&character, 1))
                .arg(QString::number(uint(character), 16).toUpper()));
    }
    QList<Stroke> strokes;
    for (std::uint32_t i = 0; i < found->strokeCount; ++i) {
        const StrokeRecord &entry = Strokes[found->firstStroke + i];
        Stroke stroke{{}, point(entry.numberX, entry.numberY)};
        // A stroke of n cubics holds 1 + 3n points, the start plus three for each cubic. Two
        // cubics give 7 points, or 14 int16 values starting at index 2 * firstPoint.
        for (std::uint32_t p = 0; p < 1 + 3 * std::uint32_t(entry.cubicCount); ++p) {
            const std::size_t at = 2 * (entry.firstPoint + p);
            stroke.points << point(StrokePoints[at], StrokePoints[at + 1]);
        }
        strokes << stroke;
    }
    return strokes;
}
