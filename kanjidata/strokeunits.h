#pragma once

/// The fixed point of the stroke table: KanjiVG draws on a 109 x 109 box, and the
/// table keeps its coordinates in hundredths of a unit, as 16-bit integers.
namespace StrokeUnits {

constexpr double BoxSize = 109;
constexpr double PerBoxUnit = 100;

} // namespace StrokeUnits
