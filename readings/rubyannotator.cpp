#include "rubyannotator.h"

#include "characters.h"
#include "counters.h"
#include "fixedreadings.h"
#include "kana.h"
#include "readingsplitter.h"
#include "rubymarks.h"
#include "wordreader.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char16_t LongVowel = u'ー';

using Reading = ReadingSource::Reading;

// A dictionary reading in hiragana; nothing when it holds anything but kana (仝 reads
// 仝), so that no mark ever reads in katakana, half-width or not.
std::optional<QString> hiraganaReading(const QString &katakana)
{
    const QString reading = Kana::hiragana(katakana);
    const bool kana = std::all_of(reading.begin(), reading.end(), [](QChar c) {
        return Kana::isHiragana(c) || c.unicode() == LongVowel;
    });
    if (reading.isEmpty() || !kana) {
        return std::nullopt;
    }
    return reading;
}

// The readings of the word at `start` of the text, put on its kanji.
void readWord(QStringView text, qsizetype start, qsizetype end, QStringView reading,
              QList<Reading> &out)
{
    if (reading.isEmpty()) {
        return;
    }
    const QStringView word = text.sliced(start, end - start);
    for (const ReadingSplitter::Piece &piece : ReadingSplitter::split(word, reading)) {
        if (!piece.reading.isEmpty()) {
            out.append({start + (piece.text.data() - word.data()), piece.text.size(),
                        piece.reading.toString()});
        }
    }
}

bool kanjiBefore(QStringView text, qsizetype at)
{
    if (at == 0) {
        return false;
    }
    return Characters::isKanji(Characters::codePoint(text, Characters::codePointBefore(text, at)));
}

qsizetype kanjiRunEnd(QStringView text, qsizetype at)
{
    while (at < text.size() && Characters::isKanji(Characters::codePoint(text, at))) {
        at += Characters::codePointLength(text, at);
    }
    return at;
}

// The word from `first` on that ends at `end`, if one does.
std::optional<qsizetype> lastWordEndingAt(const QList<WordReader::Word> &words, qsizetype first,
                                          qsizetype end)
{
    for (qsizetype w = first; w < words.size() && words[w].end <= end; ++w) {
        if (words[w].end == end) {
            return w;
        }
    }
    return std::nullopt;
}

// A run of kanji that stands alone and always reads one way, from the word `first` on
// (MeCab reads 一人 as 一 いち and 人 にん), or a day of the month ending the run right
// after a word ending in 月 (五月|五日: 五 ご, 日 にち for いつか): the last word it takes
// up, and the reading. A word reaching out of the run is MeCab's to read (上手い うまい).
struct StandingRun {
    qsizetype last;
    QStringView reading;
};

std::optional<StandingRun> standingRun(QStringView text, const QList<WordReader::Word> &words,
                                       qsizetype first)
{
    const qsizetype start = words[first].start;
    const bool alone = !kanjiBefore(text, start);
    if (!alone && text[start - 1] != u'月') {
        return std::nullopt;
    }
    const qsizetype end = kanjiRunEnd(text, start);
    const QStringView run = text.sliced(start, end - start);
    const std::optional<QStringView> reading =
        alone ? FixedReadings::reading(run) : FixedReadings::dayReading(run);
    if (!reading) {
        return std::nullopt;
    }
    if (const std::optional<qsizetype> last = lastWordEndingAt(words, first, end)) {
        return StandingRun{*last, *reading};
    }
    return std::nullopt;
}

// A number with its counter from the word `first` on (一本: 一 いち, 本 ほん in MeCab's
// words), where it ends with a word: the last word it takes up, and its readings.
struct CountedRun {
    qsizetype last;
    Counters::Counted counted;
};

std::optional<CountedRun> countedRun(QStringView text, const QList<WordReader::Word> &words,
                                     qsizetype first)
{
    const qsizetype start = words[first].start;
    const bool afterMonth = start > 0 && text[start - 1] == u'月';
    std::optional<Counters::Counted> counted = Counters::read(text.sliced(start), afterMonth);
    if (!counted) {
        return std::nullopt;
    }
    // A number and counter that are one word keep the dictionary's reading.
    const std::optional<qsizetype> last = lastWordEndingAt(words, first, start + counted->length);
    if (!last || *last == first) {
        return std::nullopt;
    }
    return CountedRun{*last, std::move(*counted)};
}

// Text with nothing but text and its words: each word with kanji gets the dictionary's
// reading or the school one where they differ, a run of kanji that always reads one
// way that reading, and so a day after its month; a number and its counter read as
// they are said.
void readWords(QStringView text, const QList<WordReader::Word> &words, qsizetype offset,
               QList<Reading> &out)
{
    const qsizetype first = out.size();
    for (qsizetype w = 0; w < words.size(); ++w) {
        const qsizetype start = words[w].start;
        if (const std::optional<StandingRun> run = standingRun(text, words, w)) {
            w = run->last;
            readWord(text, start, words[w].end, run->reading, out);
        } else if (const std::optional<CountedRun> run = countedRun(text, words, w)) {
            w = run->last;
            for (const Reading &reading : run->counted.readings) {
                out.append({start + reading.start, reading.length, reading.reading});
            }
        } else {
            const QStringView word = text.sliced(start, words[w].end - start);
            // The words reader reads only words with kanji.
            const QString reading = hiraganaReading(words[w].reading).value_or(QString());
            readWord(text, start, words[w].end,
                     FixedReadings::wordReading(word, reading).value_or(reading), out);
        }
    }
    for (qsizetype i = first; i < out.size(); ++i) {
        out[i].start += offset;
    }
}

} // namespace

RubyAnnotator::RubyAnnotator(QString dictionary) : m_dictionary(std::move(dictionary))
{
}

RubyAnnotator::~RubyAnnotator() = default;

WordReader &RubyAnnotator::words()
{
    if (!m_words) {
        m_words = std::make_unique<WordReader>(m_dictionary);
    }
    return *m_words;
}

QList<Reading> RubyAnnotator::readings(QStringView text)
{
    if (!Characters::hasKanji(text)) {
        return {};
    }
    const QString line = text.toString();
    if (const QList<Reading> *kept = m_kept.object(line)) {
        return *kept;
    }
    QList<Reading> found = read(text);
    m_kept.insert(line, new QList<Reading>(found));
    return found;
}

QList<Reading> RubyAnnotator::read(QStringView text)
{
    // What is no text for MeCab (a control character, a lone surrogate) breaks the
    // text into stretches that MeCab reads.
    QList<Reading> found;
    const auto read = [&](qsizetype start, qsizetype end) {
        const QStringView stretch = text.sliced(start, end - start);
        if (Characters::hasKanji(stretch)) {
            readWords(stretch, words().words(stretch), start, found);
        }
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); i += Characters::codePointLength(text, i)) {
        const QChar c = text[i];
        const bool lone = c.isSurrogate() && Characters::codePointLength(text, i) == 1;
        if (c.unicode() < u' ' || c.unicode() == 0x7F || lone) {
            read(start, i);
            start = i + 1;
        }
    }
    read(start, text.size());
    return found;
}

QString RubyAnnotator::annotate(QStringView line)
{
    QString out;
    out.reserve(line.size() * 4);
    // Text between marks, with a mark on each reading found in it.
    const auto annotateText = [&](QStringView text) {
        qsizetype done = 0;
        for (const Reading &r : readings(text)) {
            out += text.sliced(done, r.start - done);
            RubyMarks::append(out, text.sliced(r.start, r.length), r.reading);
            done = r.start + r.length;
        }
        out += text.sliced(done);
    };
    qsizetype done = 0;
    for (const RubyMarks::Mark &mark : RubyMarks::find(line)) {
        annotateText(line.sliced(done, mark.start - done));
        RubyMarks::append(out, mark.base, mark.reading);
        done = mark.end;
    }
    annotateText(line.sliced(done));
    return out;
}
