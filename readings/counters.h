#pragma once

#include "readingsource.h"

#include <QStringView>
#include <optional>

/// Numbers written in kanji and the counters after them, read as they are said: 一本
/// いっぽん, 三本 さんぼん, 六百 ろっぴゃく, 四人 よにん, 九時 くじ, 何曜日 なんようび.
/// MeCab (IPA dictionary) reads the number and its counter apart, without their
/// sound changes (一 いち, 本 ほん). After digits, which take no reading, the counter
/// still sounds as the number is said (3本: ぼん; 10本: ぽん), and so does a day
/// (3日: か, for みっか). The days of the month in kanji are FixedReadings'.
namespace Counters {

/// A number and its counter (or a number alone, written with more than one kanji)
/// read kanji by kanji.
struct Counted {
    qsizetype length = 0;                   ///< of the number and its counter in the text
    QList<ReadingSource::Reading> readings; ///< one a kanji, from the text's start
};

/// The number with its counter that `text` begins with, if any; `afterMonth` where
/// the text follows a month (4月1日: the first, ついたち).
std::optional<Counted> read(QStringView text, bool afterMonth);

} // namespace Counters
