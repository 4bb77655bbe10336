#pragma once

#include <QStringList>

/// The words a kana drill shows beside a kana, built into the program from EDICT
/// (the Electronic Dictionary Research and Development Group, CC BY-SA 3.0) by the
/// rule KanaWords states: common words in kana that begin with it.
namespace DrillKana {

/// The kana's words, best first; none for a character without any (ん, を, a kanji).
QStringList words(char32_t kana);

} // namespace DrillKana
