#include "gradeorder.h"

#include "kana.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct KunListed {
    char32_t kanji;
    std::u16string_view reading;
};

// Grade kanji that the Jōyō table reads by kun alone while KANJIDIC2 gives them an
// on-reading too; the lists place them by the kun-reading (埼 by さい, not KANJIDIC2's
// first kun さき).
constexpr std::array<KunListed, 13> KunListedKanji{{
    {U'貝', u"かい"},
    {U'皿', u"さら"},
    {U'箱', u"はこ"},
    {U'茨', u"いばら"},
    {U'岡', u"おか"},
    {U'潟', u"かた"},
    {U'熊', u"くま"},
    {U'埼', u"さい"},
    {U'崎', u"さき"},
    {U'鹿', u"しか"},
    {U'梨', u"なし"},
    {U'株', u"かぶ"},
    {U'届', u"とどける"},
}};

// Kanji that share reading and stroke count, in the order the published lists give
// them: nothing the dictionary holds decides these.
constexpr std::array<std::u16string_view, 6> ListedTies{{
    u"回会",
    u"記帰",
    u"研県",
    u"泉洗染",
    u"討党",
    u"背肺",
}};

// The order of the marks on a kana of the same sound.
enum class Mark : quint8 { Plain, Small, Voiced, SemiVoiced };

struct SmallKana {
    char16_t kana;
    char16_t base;
};

// The small kana of readings; the voiced and semi-voiced ones are Unicode's to take
// apart (Kana::withoutMark).
constexpr std::array<SmallKana, 10> SmallKanaForms{{
    {u'ぁ', u'あ'},
    {u'ぃ', u'い'},
    {u'ぅ', u'う'},
    {u'ぇ', u'え'},
    {u'ぉ', u'お'},
    {u'っ', u'つ'},
    {u'ゃ', u'や'},
    {u'ゅ', u'ゆ'},
    {u'ょ', u'よ'},
    {u'ゎ', u'わ'},
}};

const KunListed *kunListed(char32_t kanji)
{
    const auto found = std::ranges::find(KunListedKanji, kanji, &KunListed::kanji);
    return found == KunListedKanji.end() ? nullptr : &*found;
}

// Where a kanji stands among kanji of the same reading and strokes: one of a listed tie
// at the tie's lowest code point, in the tie's order; any other at its own code point.
// Each kanji has one place, so the order holds across grades too (島 lies between 党
// and 討 by code point and stands after both).
std::pair<char32_t, std::size_t> tiePlace(char32_t kanji)
{
    for (const std::u16string_view tie : ListedTies) {
        const std::size_t at = kanji > 0xFFFF ? tie.npos : tie.find(char16_t(kanji));
        if (at != tie.npos) {
            return {*std::ranges::min_element(tie), at};
        }
    }
    return {kanji, 0};
}

bool placedByKun(const SchoolKanji &kanji)
{
    return kunListed(kanji.literal) != nullptr || kanji.onReadings.isEmpty();
}

// A reading as the lists compare it: the sounds first, then their marks.
struct Spelling {
    QString bases;
    std::vector<Mark> marks;
};

Spelling spelling(const QString &reading)
{
    Spelling result;
    for (const QChar c : reading) {
        const auto small = std::ranges::find(SmallKanaForms, c.unicode(), &SmallKana::kana);
        if (small != SmallKanaForms.end()) {
            result.bases += QChar(small->base);
            result.marks.push_back(Mark::Small);
            continue;
        }
        const auto [base, mark] = Kana::withoutMark(c);
        result.bases += base;
        result.marks.push_back(mark == Kana::Mark::Voiced       ? Mark::Voiced
                               : mark == Kana::Mark::SemiVoiced ? Mark::SemiVoiced
                                                                : Mark::Plain);
    }
    return result;
}

} // namespace

QString GradeOrder::listReading(const SchoolKanji &kanji)
{
    if (const KunListed *listed = kunListed(kanji.literal)) {
        return QStringView(listed->reading).toString();
    }
    if (!kanji.onReadings.isEmpty()) {
        return Kana::hiragana(kanji.onReadings.first());
    }
    if (kanji.kunReadings.isEmpty()) {
        return QString();
    }
    QString reading = kanji.kunReadings.first().section(u'.', 0, 0);
    return reading.remove(u'-');
}

bool GradeOrder::before(const SchoolKanji &first, const SchoolKanji &second)
{
    const Spelling one = spelling(listReading(first));
    const Spelling other = spelling(listReading(second));
    if (one.bases != other.bases) {
        return one.bases < other.bases;
    }
    if (one.marks != other.marks) {
        return one.marks < other.marks;
    }
    if (placedByKun(first) != placedByKun(second)) {
        return !placedByKun(first);
    }
    if (first.strokes != second.strokes) {
        return first.strokes < second.strokes;
    }
    return tiePlace(first.literal) < tiePlace(second.literal);
}

void GradeOrder::sort(QList<SchoolKanji> &kanji)
{
    std::ranges::sort(kanji, before);
}
