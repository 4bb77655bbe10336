#pragma once

#include <QString>

/// Hiragana and katakana: the one table of their ranges.
namespace Kana {
/// Katakana ァ..ヶ as their hiragana ぁ..ゖ (0x60 below); every other character, ー
/// and half-width katakana included, is kept.
QString hiragana(QString text);
QChar hiragana(QChar c);
/// Hiragana ぁ..ゖ as their katakana ァ..ヶ; every other character is kept.
QChar katakana(QChar c);
/// Whether a character is a hiragana ぁ..ゖ.
bool isHiragana(QChar c);
} // namespace Kana
