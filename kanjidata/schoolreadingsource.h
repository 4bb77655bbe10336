#pragma once

#include "readingsource.h"

/// Readings as a school sheet gives them: a kanji alone (a grade drill's row sheet)
/// reads as the school readings table first teaches it, its first on-reading in
/// katakana or, with none, its first kun-reading in hiragana, never as a word
/// dictionary reads it (明 あきら, 太 ふとし); any other text as `words` reads it.
class SchoolReadingSource : public ReadingSource {
public:
    /// `words` must outlive this source.
    explicit SchoolReadingSource(ReadingSource &words);

    QList<Reading> readings(QStringView text) override;

private:
    ReadingSource &m_words;
};
