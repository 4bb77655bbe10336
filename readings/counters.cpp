#include "counters.h"

#include "characters.h"
#include "kana.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The numerals and how each reads alone, before a counter that does not change it.
struct Numeral {
    char16_t kanji;
    std::u16string_view reading;
};

// The digits 1 to 9 first, in order.
constexpr std::array<Numeral, 14> Numerals{{
    {u'一', u"いち"},
    {u'二', u"に"},
    {u'三', u"さん"},
    {u'四', u"よん"},
    {u'五', u"ご"},
    {u'六', u"ろく"},
    {u'七', u"なな"},
    {u'八', u"はち"},
    {u'九', u"きゅう"},
    {u'十', u"じゅう"},
    {u'百', u"ひゃく"},
    {u'千', u"せん"},
    {u'万', u"まん"},
    {u'何', u"なん"},
}};

static_assert(Numerals[0].kanji == u'一' && Numerals[8].kanji == u'九');

// 何 asks for a number, and stands for all of it: 何本, not 二何本.
constexpr char16_t Which = u'何';

// A counter and what it does to the number before it and to itself. Its kanji read
// `reading`, one word each with spaces between (週間 "しゅう かん"); its kana read
// themselves (か月). After a number of `doubled` the number ends in a small っ (一
// いっ), and a counter's first kana of the は row is then semi-voiced (いっぽん); after
// one of `voiced` the counter's first kana is voiced (さんぼん), after one of
// `semiVoiced` semi-voiced (さんぷん). `numbers` reads numbers otherwise before it:
// each numeral, then its reading (四よ: 四人 よにん). A first kana that changes as
// another one does names it in `changesAs` (羽 わ as は: さんば, ろっぱ).
struct Counter {
    std::u16string_view text;
    std::u16string_view reading;
    std::u16string_view doubled = {};
    std::u16string_view voiced = {};
    std::u16string_view semiVoiced = {};
    std::u16string_view numbers = {};
    std::u16string_view changesAs = {};
};

// 百 and 千 count hundreds and thousands as the other counters count things.
constexpr Counter Table[] = {
    {u"百", u"ひゃく", u"六八", u"三何"},
    {u"千", u"せん", u"八", u"三何"},
    {u"本", u"ほん", u"一六八十百", u"三何千万"},
    {u"匹", u"ひき", u"一六八十百", u"三何千万"},
    {u"杯", u"はい", u"一六八十百", u"三何千万"},
    {u"羽", u"わ", u"六八十百", u"三何千", {}, {}, u"は"},
    {u"分", u"ふん", u"一六八十百", {}, u"三四何千万"},
    {u"分間", u"ふん かん", u"一六八十百", {}, u"三四何千万"},
    {u"回", u"かい", u"一六八十百"},
    {u"階", u"かい", u"一六八十百", u"三何"},
    {u"個", u"こ", u"一六八十百"},
    {u"曲", u"きょく", u"一六八十百"},
    {u"軒", u"けん", u"一六八十百", u"三何"},
    {u"か月", u"げつ", u"一六八十百"},
    {u"ヶ月", u"げつ", u"一六八十百"},
    {u"カ月", u"げつ", u"一六八十百"},
    {u"冊", u"さつ", u"一八十"},
    {u"歳", u"さい", u"一八十"},
    {u"才", u"さい", u"一八十"},
    {u"足", u"そく", u"一八十", u"三何"},
    {u"週", u"しゅう", u"一八十"},
    {u"週間", u"しゅう かん", u"一八十"},
    {u"点", u"てん", u"一八十"},
    {u"頭", u"とう", u"一八十"},
    {u"通", u"つう", u"一八十"},
    {u"着", u"ちゃく", u"一八十"},
    {u"丁目", u"ちょう め", u"一八十"},
    {u"人", u"にん", {}, {}, {}, u"四よ七しち"},
    {u"時", u"じ", {}, {}, {}, u"四よ七しち九く"},
    {u"時間", u"じ かん", {}, {}, {}, u"四よ七しち九く"},
    {u"月", u"がつ", {}, {}, {}, u"四し七しち九く"},
    {u"年", u"ねん", {}, {}, {}, u"四よ"},
    {u"年生", u"ねん せい", {}, {}, {}, u"四よ"},
    {u"円", u"えん", {}, {}, {}, u"四よ"},
    {u"番", u"ばん"},
    {u"枚", u"まい"},
    {u"度", u"ど"},
    {u"台", u"だい"},
    {u"曜日", u"よう び"},
    {u"つ", {}, {}, {}, {}, u"一ひと二ふた三みっ四よっ五いつ六むっ七なな八やっ九ここの"},
};

// The days of the month written in digits whose 日 reads otherwise than にち, and
// what it reads: what is left of the day's reading once the number has said its
// part (3日 みっか: か). The first reads ついたち only right after its month (4月1日),
// as 一日 does; alone it may be a day long (1日に3回 いちにち).
struct Day {
    int number;
    std::u16string_view reading;
    bool afterMonthOnly = false;
};

constexpr bool AfterMonthOnly = true;
constexpr char16_t DayKanji = u'日';
constexpr std::u16string_view OtherDays = u"にち";

constexpr Day Days[] = {
    {1, u"たち", AfterMonthOnly},
    {2, u"か"},
    {3, u"か"},
    {4, u"か"},
    {5, u"か"},
    {6, u"か"},
    {7, u"か"},
    {8, u"か"},
    {9, u"か"},
    {10, u"か"},
    {14, u"か"},
    {20, u"か"},
    {24, u"か"},
};

// Each counter has one reading a kanji: kana read themselves.
constexpr bool oneReadingAKanji()
{
    for (const Counter &counter : Table) {
        const auto kanji = std::ranges::count_if(
            counter.text, [](char16_t c) { return c < u'\u3040' || c > u'\u30FF'; });
        const auto readings =
            counter.reading.empty() ? 0 : std::ranges::count(counter.reading, u' ') + 1;
        if (kanji != readings) {
            return false;
        }
    }
    return true;
}
static_assert(oneReadingAKanji());

constexpr bool contains(std::u16string_view set, QChar c)
{
    return set.find(c.unicode()) != std::u16string_view::npos;
}

const Numeral *numeral(QChar c)
{
    const auto found = std::ranges::find(Numerals, c.unicode(), &Numeral::kanji);
    return found == Numerals.end() ? nullptr : &*found;
}

// The counter `text` begins with, the longest of those that fit.
const Counter *counterAt(QStringView text)
{
    const Counter *found = nullptr;
    for (const Counter &counter : Table) {
        if (text.startsWith(QStringView(counter.text)) &&
            (!found || counter.text.size() > found->text.size())) {
            found = &counter;
        }
    }
    return found;
}

// How a numeral that reads `reading` sounds before `counter`: as `numbers` says,
// or ending in a small っ where the counter doubles it.
QString numberBefore(QChar number, QString reading, const Counter &counter)
{
    const QStringView numbers(counter.numbers);
    const qsizetype at = numbers.indexOf(number);
    if (at >= 0) {
        qsizetype end = at + 1;
        while (end < numbers.size() && Kana::isHiragana(numbers[end])) {
            ++end;
        }
        return numbers.sliced(at + 1, end - at - 1).toString();
    }
    if (contains(counter.doubled, number)) {
        reading.back() = u'っ';
    }
    return reading;
}

// The counter's first reading after `number`: its first kana voiced, or semi-voiced
// (after a small っ, any kana that can be).
QString counterAfter(QChar number, const Counter &counter, QString reading)
{
    if (reading.isEmpty()) {
        return reading;
    }
    const QChar first = counter.changesAs.empty() ? reading.front() : counter.changesAs.front();
    QChar changed;
    if (contains(counter.voiced, number)) {
        changed = Kana::marked(first, Kana::Mark::Voiced);
    } else if (contains(counter.semiVoiced, number) || contains(counter.doubled, number)) {
        changed = Kana::marked(first, Kana::Mark::SemiVoiced);
    }
    if (!changed.isNull()) {
        reading.front() = changed;
    }
    return reading;
}

// Whether a character is a digit, ASCII or full-width.
bool isDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
}

// The numeral said last in a number written in digits, which changes the counter
// after it: 3 三 (さんぼん), 10 and 20 十 (じゅっぽん), 11 一, 300 百. None for 0 and for
// numbers past the 万s.
std::optional<QChar> lastSaid(QStringView digits)
{
    constexpr std::array<char16_t, 4> Powers{u'十', u'百', u'千', u'万'};
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[digits.size() - 1 - zeros].digitValue() == 0) {
        ++zeros;
    }
    if (zeros == digits.size() || zeros > 7) {
        return std::nullopt;
    }
    if (zeros > 0) {
        return QChar(Powers[size_t(std::min<qsizetype>(zeros, Powers.size()) - 1)]);
    }
    return QChar(Numerals[size_t(digits.back().digitValue() - 1)].kanji);
}

// How 日 reads after a day written in digits.
QStringView dayAfter(QStringView digits, bool afterMonth)
{
    int number = 0;
    for (const QChar digit : digits) {
        number = std::min(number * 10 + digit.digitValue(), 100);
    }
    const auto day = std::ranges::find(Days, number, &Day::number);
    if (day == std::end(Days) || (day->afterMonthOnly && !afterMonth)) {
        return QStringView(OtherDays);
    }
    return QStringView(day->reading);
}

// The counter at `at` of the text, after a number whose numeral said last is `said`,
// read kanji by kanji.
void readCounter(Counters::Counted &counted, qsizetype at, QChar said, const Counter &counter)
{
    const QList<QStringView> readings = QStringView(counter.reading).split(u' ');
    qsizetype word = 0;
    for (qsizetype i = 0; i < qsizetype(counter.text.size()); ++i) {
        if (Characters::isKanji(counter.text[size_t(i)])) {
            const QString reading = readings[word].toString();
            counted.readings.append(
                {at + i, 1, word == 0 ? counterAfter(said, counter, reading) : reading});
            ++word;
        }
    }
    counted.length = at + qsizetype(counter.text.size());
}

} // namespace

std::optional<Counters::Counted> Counters::read(QStringView text, bool afterMonth)
{
    qsizetype written = 0;
    while (written < text.size() && isDigit(text[written])) {
        ++written;
    }
    // Digits take no reading; what they say changes the counter.
    if (written > 0 && written < text.size() && text[written] == DayKanji) {
        Counted counted;
        counted.readings.append({written, 1, dayAfter(text.first(written), afterMonth).toString()});
        counted.length = written + 1;
        return counted;
    }
    if (written > 0) {
        const Counter *counter = counterAt(text.sliced(written));
        const std::optional<QChar> said = lastSaid(text.first(written));
        if (!counter || !said) {
            return std::nullopt;
        }
        Counted counted;
        readCounter(counted, written, *said, *counter);
        return counted;
    }
    qsizetype digits = 0;
    while (digits < text.size() && numeral(text[digits]) &&
           (digits == 0 || text[digits] != Which)) {
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    const Counter *counter = counterAt(text.sliced(digits));
    if (!counter && digits == 1) {
        return std::nullopt;
    }
    Counted counted;
    for (qsizetype i = 0; i < digits; ++i) {
        const QChar number = text[i];
        QString reading = QStringView(numeral(number)->reading).toString();
        // 百 and 千 change after the numeral before them, as counters do.
        if (const Counter *power = i > 0 ? counterAt(text.sliced(i, 1)) : nullptr) {
            reading = counterAfter(text[i - 1], *power, reading);
        }
        if (const Counter *after = i + 1 < digits ? counterAt(text.sliced(i + 1, 1)) : counter) {
            reading = numberBefore(number, reading, *after);
        }
        counted.readings.append({i, 1, reading});
    }
    counted.length = digits;
    if (counter) {
        readCounter(counted, digits, text[digits - 1], *counter);
    }
    return counted;
}
