#pragma once

#include "schoolkanji.h"
#include "textdocument.h"

#include <QStringView>

/// The kanji of each school grade, built into the program from KANJIDIC2 (the
/// Electronic Dictionary Research and Development Group, CC BY-SA 3.0), in the
/// order of the grade lists (see GradeOrder).
namespace GradeKanji {

/// The kanji of a grade (SchoolKanji::FirstGrade to LastGrade), one UTF-16 unit
/// each. Throws HekiraError for any other grade.
QStringView kanji(int grade);
/// A new document (Shift_JIS, CR LF) of the grade's kanji, one a line.
TextDocument document(int grade);

/// The kana a drill takes, in gojūon order: あ to ん, or ア to ン.
enum class KanaScript { Hiragana, Katakana };
/// A new document (Shift_JIS, CR LF) of the 46 kana, one a line.
TextDocument kanaDocument(KanaScript script);

} // namespace GradeKanji
