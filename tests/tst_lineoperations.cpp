/*
 * Table-driven Qt tests for LineOperations on CP932 line lists. Each row is written as Unicode and
 * encoded to CP932 by sjis, then wrapped in a LineList and passed through LineOperations. The
 * result is read back by index with linesOf and compared byte for byte with the expected list.
 * apply covers repeating, blank-line insertion, rewrapping and kana conversion through the single
 * apply entry point. kanaRoundTrip checks that toKatakana followed by toHiragana restores the
 * input, and rewrapKeepsMarks checks that rewrap keeps a 《》 mark together with its base.
 */
#include "cp932.h"
#include "lineoperations.h"

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using Operation = LineOperations::Operation;

// Registers the enum with the meta-type system, which QTest::addColumn<Operation> and QFETCH need
// to store and read it in each row.
Q_DECLARE_METATYPE(LineOperations::Operation)

namespace {

// Lines written as Unicode; "\r" stands for a blank line.
QByteArrayList sjis(const QStringList &lines)
{
    // One byte line is appended per string, in order, so empty strings still give a line.
    QByteArrayList bytes;
    for (const QString &line : lines) {
        bytes << Cp932::encode(line);
    }
    return bytes;
}

QByteArrayList linesOf(const LineList &list)
{
    QByteArrayList lines;
    // Reads lines by index from 0 to count() - 1, so the result has exactly count() entries in
    // LineList order.
    for (qsizetype i = 0; i < list.count(); ++i) {
        lines << list.wholeLine(i);
    }
    return lines;
}

} // namespace

class TestLineOperations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void apply_data();
    void apply();
    void kanaRoundTrip_data();
    void kanaRoundTrip();
    void rewrapKeepsMarks_data();
    void rewrapKeepsMarks();
};

void TestLineOperations::apply_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArrayList>("expected");

    const QByteArrayList ab = sjis({u"あい"_s, u"かき"_s});
    const QString a = u"あい"_s;
    const QString b = u"かき"_s;
    // Amount 5 gives the line plus five copies, six in all, and every copy of one line comes
    // before the next line's copies: 2 lines × 6 = 12.
    QTest::newRow("repeat 5: six copies")
        << Operation::Repeat << 5 << ab << sjis({a, a, a, a, a, a, b, b, b, b, b, b});
    // An empty line is repeated like any other, so amount 2 gives three a lines and then three
    // empty lines.
    QTest::newRow("repeat 2: order kept, empty lines too")
        << Operation::Repeat << 2 << sjis({a, {}}) << sjis({a, a, a, {}, {}, {}});
    QTest::newRow("repeat: no lines")
        << Operation::Repeat << 3 << QByteArrayList() << QByteArrayList();

    // Each original line is followed by amount blank lines, written as "\r", including the last
    // one: 2 lines become 4.
    QTest::newRow("blank 1: after the last line too")
        << Operation::InsertBlankLines << 1 << ab << sjis({a, u"\r"_s, b, u"\r"_s});
    // The empty line stays as "" and still gets its two "\r" lines, so 2 lines become 6.
    QTest::newRow("blank 2: after an empty line too")
        << Operation::InsertBlankLines << 2 << sjis({a, {}})
        << QByteArrayList{Cp932::encode(a), "\r", "\r", "", "\r", "\r"};

    // Width 4 cuts lines into runs of four characters: 6 becomes 4+2, 3 stays, 8 becomes 4+4 and
    // 10 becomes 4+4+2; the empty line is dropped, giving 8 lines.
    QTest::newRow("wrap 4") << Operation::Rewrap << 4
                            << sjis({u"一二三四五六"_s,
                                     u"一二三"_s,
                                     u"一二三四五六七八"_s,
                                     {},
                                     u"一二三四五六七八九十"_s})
                            << sjis({u"一二三四"_s, u"五六"_s, u"一二三"_s, u"一二三四"_s,
                                     u"五六七八"_s, u"一二三四"_s, u"五六七八"_s, u"九十"_s});
    // The 20-character first line fits width 20 exactly and is not cut; the empty line is removed
    // while the "\r" blank line is kept.
    QTest::newRow("wrap 20: short lines stay, empty lines go")
        << Operation::Rewrap << 20
        << sjis({u"あいうえおかきくけこさしすせそたちつてと"_s, {}, u"漢字"_s, u"\r"_s})
        << sjis({u"あいうえおかきくけこさしすせそたちつてと"_s, u"漢字"_s, u"\r"_s});
    // Width 0 returns the input unchanged, so here the empty line survives.
    QTest::newRow("wrap without a width keeps the lines")
        << Operation::Rewrap << 0 << sjis({u"一二三四五六"_s, {}}) << sjis({u"一二三四五六"_s, {}});
    // Single-byte characters take one byte of the 2n; no double-byte character is split.
    QTest::newRow("wrap 4: a half-width character is one cell")
        << Operation::Rewrap << 4 << sjis({u"ab一二三四"_s, u"abcdefghij"_s})
        << sjis({u"ab一二"_s, u"三四"_s, u"abcd"_s, u"efgh"_s, u"ij"_s});
    // A half-width katakana with its voiced mark counts as one cell, so ｶﾞｷﾞｸﾞｹﾞ is four cells; a,
    // like each kanji, is one cell, so a一二三 fills the first line.
    QTest::newRow("wrap 4: half-width katakana, voiced marks joined")
        << Operation::Rewrap << 4 << sjis({u"a一二三四五"_s, u"ｶﾞｷﾞｸﾞｹﾞｺﾞ漢字"_s})
        << sjis({u"a一二三"_s, u"四五"_s, u"ｶﾞｷﾞｸﾞｹﾞ"_s, u"ｺﾞ漢字"_s});
    // As the row name says, the last byte has no byte after it and still counts as one cell, so
    // the seven letters plus that byte split 4+4, with the byte left unchanged at the end of the
    // second line.
    QTest::newRow("wrap 4: a lone lead byte is a cell")
        << Operation::Rewrap << 4 << QByteArrayList{"abcdefg\x82"}
        << QByteArrayList{"abcd", "efg\x82"};

    // Only kana change: punctuation, kanji, ASCII and the empty line pass through, while small
    // kana, voiced kana, ゐ, ゑ and を map to their katakana forms.
    QTest::newRow("katakana")
        << Operation::ToKatakana << 0
        << sjis({u"ひらがなとカタカナ、漢字。ABC 123"_s, u"ぁぃゃっがぱゐゑをん"_s, {}})
        << sjis({u"ヒラガナトカタカナ、漢字。ABC 123"_s, u"ァィャッガパヰヱヲン"_s, {}});
    // The reverse direction leaves ・, ー and the brackets alone.
    QTest::newRow("hiragana") << Operation::ToHiragana << 0
                              << sjis({u"カタカナとひらがな・ー「」"_s, u"ァッヮヰヱヲン"_s})
                              << sjis({u"かたかなとひらがな・ー「」"_s, u"ぁっゎゐゑをん"_s});
    // Katakana with no hiragana counterpart, such as ヴ, ヵ, ヶ, ヽ and ヾ, stay as they are, while
    // half-width katakana become full-width hiragana with ﾞ folded into the base: ｶﾞｯｺｳ becomes
    // がっこう.
    QTest::newRow("hiragana: no counterpart kept, half-width as drawn")
        << Operation::ToHiragana << 0 << sjis({u"ヴヵヶヽヾ"_s, u"ｶﾞｯｺｳ ｶﾀｶﾅ"_s})
        << sjis({u"ヴヵヶヽヾ"_s, u"がっこう かたかな"_s});
    // Each あ is two bytes in CP932, so 150 of them make a 300-byte line that must come out fully
    // converted.
    QTest::newRow("katakana: 300-byte line converted whole")
        << Operation::ToKatakana << 0 << sjis({u"あ"_s.repeated(150)})
        << sjis({u"ア"_s.repeated(150)});
    // 3000 characters are 6000 bytes, past the 4096 named in the row, and the line must still be
    // converted to its end.
    QTest::newRow("katakana: a line past 4096 bytes converted whole")
        << Operation::ToKatakana << 0 << sjis({u"あ"_s.repeated(3000)})
        << sjis({u"ア"_s.repeated(3000)});
    // Repeat must also copy the 6000-byte line whole.
    QTest::newRow("repeat: a line past 4096 bytes kept whole")
        << Operation::Repeat << 1 << sjis({u"あ"_s.repeated(3000)})
        << sjis({u"あ"_s.repeated(3000), u"あ"_s.repeated(3000)});
    // Bytes that form no character are copied unchanged and do not stop conversion of the rest of
    // the line.
    QTest::newRow("katakana: bytes forming no character kept")
        << Operation::ToKatakana << 0 << QByteArrayList{"\xA0\x82\xA0\x82"}
        << QByteArrayList{"\xA0\x83\x41\x82"};
}

void TestLineOperations::apply()
{
    QFETCH(Operation, operation);
    QFETCH(int, amount);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArrayList, expected);

    // The operation and the amount go in as one braced argument; the kana rows pass 0 as the
    // amount.
    const LineList result = LineOperations::apply(LineList(lines), {operation, amount});
    QCOMPARE(linesOf(result), expected);
}

void TestLineOperations::kanaRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    QString hiragana;
    // Collects every code point from ぁ through ん, which includes the small and voiced kana that
    // lie between them.
    for (char16_t c = u'ぁ'; c <= u'ん'; ++c) {
        hiragana += QChar(c);
    }
    QTest::newRow("every hiragana") << hiragana;
    // Mixing ◆, kanji and punctuation with hiragana checks that non-kana characters survive the
    // round trip.
    QTest::newRow("sentence") << u"◆よく見て、れんしゅうしましょう。"_s;
}

void TestLineOperations::kanaRoundTrip()
{
    QFETCH(QString, text);

    // The empty middle line checks that both directions keep the line count and keep empty lines.
    const LineList lines(sjis({text, {}, text}));
    const LineList katakana = LineOperations::toKatakana(lines);
    const QString converted = Cp932::decode(katakana.line(0));
    // After toKatakana no character from ぁ to ゖ may remain on the first line; the converted text
    // is printed on failure.
    QVERIFY2(std::none_of(converted.begin(), converted.end(),
                          [](QChar c) { return c >= u'ぁ' && c <= u'ゖ'; }),
             qPrintable(converted));
    // Converting back must reproduce the original bytes of all three lines.
    QCOMPARE(linesOf(LineOperations::toHiragana(katakana)), linesOf(lines));
}

// Widths in characters; a mark counts the cells of its base alone.
void TestLineOperations::rewrapKeepsMarks_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");

    // The bases あいうえお, 漢字 and です fill 9 cells and the ｜ and 《かんじ》 add none, so width 9 leaves the
    // line whole.
    QTest::newRow("a marked line fits the cells its bases fill")
        << 9 << QStringList{u"あいうえお｜漢字《かんじ》です"_s}
        << QStringList{u"あいうえお｜漢字《かんじ》です"_s};
    // At width 6, あいうえお takes 5 cells and 漢字 would need 2 more, so the cut goes before ｜ and the
    // whole mark moves down.
    QTest::newRow("｜ mark moves to the next line")
        << 6 << QStringList{u"あいうえお｜漢字《かんじ》です"_s}
        << QStringList{u"あいうえお"_s, u"｜漢字《かんじ》です"_s};
    // Without ｜ the base is the run of kanji before 《, and it moves together with its reading.
    QTest::newRow("kanji《》 mark moves with its whole base")
        << 6 << QStringList{u"あいうえお漢字《かんじ》です"_s}
        << QStringList{u"あいうえお"_s, u"漢字《かんじ》です"_s};
    // At width 1 each base fills a line, so the cut falls between the two marks.
    QTest::newRow("the cut falls between two marks")
        << 1 << QStringList{u"｜山《やま》｜川《かわ》"_s}
        << QStringList{u"｜山《やま》"_s, u"｜川《かわ》"_s};
    // ab takes 2 cells and 漢字 2 more, which is over 3, so the mark starts the next line.
    QTest::newRow("half-width characters before a mark")
        << 3 << QStringList{u"ab漢字《かんじ》"_s} << QStringList{u"ab"_s, u"漢字《かんじ》"_s};
    // A 2-cell base exceeds width 1 but is still kept on one line, and あ follows on a line of its
    // own.
    QTest::newRow("a mark longer than a line stays whole")
        << 1 << QStringList{u"｜漢字《かんじ》あ"_s} << QStringList{u"｜漢字《かんじ》"_s, u"あ"_s};
    // With no kanji or ｜ before 《, the brackets count as ordinary characters, so あいう《 fills the
    // four cells.
    QTest::newRow("no base: 《》 is text")
        << 4 << QStringList{u"あいう《かな》"_s} << QStringList{u"あいう《"_s, u"かな》"_s};
}

void TestLineOperations::rewrapKeepsMarks()
{
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    // Both sides are encoded with sjis, so the comparison is made on CP932 bytes.
    QCOMPARE(linesOf(LineOperations::rewrap(LineList(sjis(lines)), width)), sjis(expected));
}

QTEST_GUILESS_MAIN(TestLineOperations)
#include "tst_lineoperations.moc"
