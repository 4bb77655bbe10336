#pragma once

#include <QList>
#include <QPointF>

/// The stroke order of kanji and kana, built into the program from KanjiVG (Ulrich
/// Apel and contributors, CC BY-SA 3.0): each stroke as cubic curves on KanjiVG's
/// 109 x 109 box (y downwards), drawn with a round pen about 3 units wide, and the
/// point where its number goes. A build made without KanjiVG has none: available()
/// is false and strokes() throws, so that a sheet refuses with that message rather
/// than drawing empty panels.
namespace StrokeOrder {

constexpr double BoxSize = 109;
constexpr double PenWidth = 3;

struct Stroke {
    /// The start, then three points a cubic: two control points and its end.
    QList<QPointF> points;
    QPointF numberAt;

    bool operator==(const Stroke &) const = default;
};

/// Whether the program was built with stroke data.
bool available();
/// Whether there are strokes for the character.
bool has(char32_t character);
/// The character's strokes in order. Throws HekiraError when the program has no
/// stroke data or none for this character.
QList<Stroke> strokes(char32_t character);

} // namespace StrokeOrder
