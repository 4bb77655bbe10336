#pragma once

#include "readingsource.h"

#include <QCache>
#include <QString>
#include <QStringView>
#include <memory>

class WordReader;

/// Readings of Japanese text from MeCab with the IPA dictionary: each word with kanji
/// takes MeCab's reading in hiragana, a run of kanji that stands alone and always reads
/// one way that reading (一人 ひとり, where MeCab reads 一 いち, 人 にん; see
/// FixedReadings), a day right after its month that reading too (五月五日: 五日
/// いつか, 一月一日: 一日 ついたち), a number and its counter as said (Counters: 一本
/// いっぽん, where MeCab reads いち, ほん), and a word MeCab reads otherwise than a
/// school text the school reading (木の下 きのした); each reading put on the word's
/// kanji by ReadingSplitter. The dictionary is loaded at the first text with kanji: MeCab takes
/// a while to load it. Throws HekiraError with a Japanese message when it cannot be.
/// The readings of the last lines read are kept: a sheet repeats its lines, and the
/// window reads its whole text again at every page turn and every change.
class RubyAnnotator : public ReadingSource {
public:
    /// Reads with MeCab's dictionary: the one its configuration names, or the one
    /// in `dictionary`, a folder.
    explicit RubyAnnotator(QString dictionary = {});
    ~RubyAnnotator() override;
    RubyAnnotator(const RubyAnnotator &) = delete;
    RubyAnnotator &operator=(const RubyAnnotator &) = delete;

    /// The readings of text without reading marks.
    QList<Reading> readings(QStringView text) override;

    /// The line with a reading mark ｜base《reading》 (U+FF5C, U+300A, U+300B) on every
    /// run of kanji that has a reading. Marks the teacher wrote are kept and win:
    /// ｜東京《とうきょう》タワー (base from ｜ to 《) and 日本《にっぽん》 (base = the run of
    /// kanji, 々 included, right before 《) both come out as ｜base《reading》.
    QString annotate(QStringView line);

private:
    // How many lines' readings are kept: twice what a 100-page sheet has.
    static constexpr qsizetype LinesKept = 4096;

    WordReader &words();
    QList<Reading> read(QStringView text);

    QString m_dictionary;
    std::unique_ptr<WordReader> m_words;
    QCache<QString, QList<Reading>> m_kept{LinesKept};
};
