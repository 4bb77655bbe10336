/*
 * Checks that TextDocument reads file bytes in Shift_JIS (CP932) or UTF-8 into lines and writes
 * them back byte for byte. The lines may come back unchanged, through LineOperations edits as a
 * LineList, through the editor as TextLine values, or across a change of encoding. Each case
 * builds a document with fromBytes or the default constructor and passes it through setLines,
 * setTextLines or setEncoding. It then compares toBytes, textLines, lines, pageLines and
 * fitsEncoding with the expected values. The helpers build expected bytes with the program's own
 * CP932 encoder, turn editor strings into TextLine lists, and make seeded random byte mixes for a
 * round-trip sweep.
 */
#include "cellline.h"
#include "cp932.h"
#include "lineoperations.h"
#include "textdocument.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using Edit = LineOperations::Edit;
using Operation = LineOperations::Operation;
using TextLine = TextDocument::TextLine;

// Registers both types so QTest data columns and QFETCH can carry them.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineOperations::Edit)

namespace {

QByteArray sjis(QStringView text)
{
    // Expected Shift_JIS bytes come from the program's own encoder, so a row states the bytes the
    // program writes for that text rather than a hand-typed table.
    return Cp932::encode(text);
}

QByteArray utf8(QStringView text)
{
    return text.toUtf8();
}

// The UTF-8 byte-order mark, put in front of inputs that should read as UTF-8 files carrying one.
const QByteArray Bom("\xEF\xBB\xBF");

// Editor lines written as one string each; "\r" stands for a blank line.
QList<TextLine> textLines(const QStringList &lines)
{
    QList<TextLine> text;
    for (const QString &line : lines) {
        // Only the exact string "\r" becomes a blank line. An empty string is a non-blank line
        // with empty text, and the two must stay distinct through setTextLines and textLines.
        text.append(line == u"\r"_s ? TextLine{QString(), true} : TextLine{line, false});
    }
    return text;
}

// Bytes as files hold them and as they go wrong: CP932 pairs and lone lead bytes,
// line breaks, UTF-8 sequences valid and cut short, user-defined characters, zeros.
QByteArray randomBytes(QRandomGenerator &random)
{
    // The list mixes several kinds of character. Some have CP932 codes; others CP932 lacks, as the
    // UTF-8 rows show for the emoji and 𠮷. There are also private-use code points, the
    // byte-order-mark character and the replacement character, so whole and cut UTF-8 pieces reach
    // each way of reading.
    static const QStringList characters{u"あ"_s,     u"漢"_s, u"ｱ"_s,  u"é"_s,      u"μ"_s,
                                        u"😀"_s,      u"𠮷"_s, u"〜"_s, u"\uE000"_s, u"\uE001"_s,
                                        u"\uFEFF"_s, u"纊"_s, u"～"_s, u"\uFFFD"_s, u"ネコ"_s};
    QByteArray bytes;
    // bounded's upper bound is exclusive: 0 to 23 pieces, so an empty input also occurs.
    const int pieces = random.bounded(0, 24);
    for (int p = 0; p < pieces; ++p) {
        // A roll of 0 to 99 picks the piece. Out of 100: 20 two-byte pairs, 8 lone lead bytes, 17
        // line breaks, 20 whole UTF-8 characters, 5 cut ones, 3 zero bytes, 15 printable ASCII and
        // 12 single high bytes.
        const int kind = random.bounded(100);
        if (kind < 20) {
            // A lead byte from 0x81 to 0x9F or 0xE0 to 0xFC, then any second byte from 0x40 to
            // 0xFC; the pairs are not all valid codes.
            const int lead =
                random.bounded(2) ? random.bounded(0x81, 0xA0) : random.bounded(0xE0, 0xFD);
            bytes += char(lead);
            bytes += char(random.bounded(0x40, 0xFD));
        } else if (kind < 28) {
            // A lead byte with no second byte, as a file cut mid-character has.
            bytes += char(random.bounded(0x81, 0xA0));
        } else if (kind < 45) {
            static const QByteArrayList breaks{"\r\n", "\n", "\r"};
            bytes += breaks.at(random.bounded(breaks.size()));
        } else if (kind < 65) {
            bytes += characters.at(random.bounded(characters.size())).toUtf8();
        } else if (kind < 70) {
            const QByteArray character = characters.at(random.bounded(characters.size())).toUtf8();
            // Keeps the first 1 to size-1 bytes. qMax keeps the upper bound above 1, so a one-byte
            // entry would be taken whole instead of giving an empty range.
            bytes += character.first(random.bounded(1, qMax(2, int(character.size()))));
        } else if (kind < 73) {
            bytes += '\0';
        } else if (kind < 88) {
            bytes += char(random.bounded(0x20, 0x7F));
        } else {
            // A lone byte from 0x80 to 0xFF, which may or may not pair with whatever follows it.
            bytes += char(random.bounded(0x80, 0x100));
        }
    }
    return bytes;
}

} // namespace

class TestTextDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void read_data();
    void read();
    void detect_data();
    void detect();
    void setLines_data();
    void setLines();
    void setTextLines_data();
    void setTextLines();
    void setEncoding_data();
    void setEncoding();
    void newDocument();
    void standInsAvoidUserDefinedCharacters();
    void standInsRunOut();
    void randomBytesComeBack_data();
    void randomBytesComeBack();
};

// Each row gives the bytes, the encoding fromBytes is told, and the number of lines it must count.
// "a\n\rb" counts three, since LF then CR are two breaks around an empty line. "\r\n\r\n\n" counts
// three empty lines, and an empty file or a lone BOM counts none. Bytes from a zero byte on add no
// lines but must still come back from toBytes.
void TestTextDocument::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<int>("lineCount");

    const auto sj = TextEncoding::ShiftJis;
    const auto u8 = TextEncoding::Utf8;
    QTest::newRow("Shift_JIS, CR LF") << sjis(u"あい\r\nかき\r\n") << sj << 2;
    QTest::newRow("LF, no final break") << sjis(u"あい\nかき") << sj << 2;
    QTest::newRow("CR") << sjis(u"あい\rかき\r") << sj << 2;
    QTest::newRow("mixed breaks") << QByteArray("a\r\nb\nc\rd\n") << sj << 4;
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << sj << 3;
    QTest::newRow("only breaks") << QByteArray("\r\n\r\n\n") << sj << 3;
    QTest::newRow("empty file") << QByteArray() << sj << 0;
    QTest::newRow("ED 40 and FA 5C") << QByteArray("\xED\x40\r\n\xFA\x5C\xED\x40") << sj << 2;
    QTest::newRow("stray lead byte at the end") << QByteArray("\x82\xA0\x82") << sj << 1;
    QTest::newRow("stray bytes mid-line") << QByteArray("\x82 a\xA0\x85\x40\xFD"
                                                        "b\r\n")
                                          << sj << 1;
    QTest::newRow("user-defined character") << QByteArray("\xF0\x40\r\n") << sj << 1;
    // Told Shift_JIS, a leading BOM does not switch the document to UTF-8: the encoding and the
    // bytes both stay.
    QTest::newRow("Shift_JIS over a byte-order mark") << Bom + sjis(u"あ\r\n") << sj << 1;
    QTest::newRow("UTF-8 without BOM") << utf8(u"ねこ\nカフェ café\n") << u8 << 2;
    QTest::newRow("UTF-8 with BOM") << Bom + utf8(u"ねこ\r\n\r\nいぬ") << u8 << 3;
    // A BOM alone reads as a UTF-8 file with zero lines.
    QTest::newRow("only a BOM") << Bom << u8 << 0;
    QTest::newRow("UTF-8 outside CP932") << utf8(u"😀〜𠮷¥\r\n\uE000") << u8 << 2;
    QTest::newRow("invalid UTF-8") << QByteArray("\xE3\x81\r\n\xFF"
                                                 "a\xC0\xAF")
                                   << u8 << 2;
    // The byte count keeps the embedded zero in the literal; only the line before the zero is
    // counted.
    QTest::newRow("tail after a zero byte")
        << sjis(u"あ\r\n") + QByteArray("\0\x82\r\nrest", 8) << sj << 1;
    QTest::newRow("zero byte mid-line") << QByteArray("ab\0cd\r\n", 7) << sj << 1;
    QTest::newRow("UTF-8 tail") << Bom + utf8(u"ね") + QByteArray("\0\xFF", 2) << u8 << 1;
}

// Read, written back, and passed unchanged through the operations' and the
// editor's way back in: the same bytes every time.
void TestTextDocument::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(int, lineCount);

    // Each later step feeds the document its own output and must leave toBytes unchanged. An
    // unchanged line must keep its original bytes even when its text, such as a replacement
    // character from a stray byte, could not be encoded back to them.
    TextDocument document = TextDocument::fromBytes(bytes, encoding);
    QCOMPARE(document.encoding(), encoding);
    QCOMPARE(document.lines().count(), lineCount);
    QCOMPARE(document.toBytes(), bytes);
    document.setLines(document.lines());
    QCOMPARE(document.toBytes(), bytes);
    document.setTextLines(document.textLines());
    QCOMPARE(document.toBytes(), bytes);
    // Holds even for invalid input, since every line kept its own bytes.
    QVERIFY(document.fitsEncoding());
}

void TestTextDocument::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QStringList>("texts");

    // "\x82 " is a stray lead byte that reads as one replacement character, with the space kept;
    // "\n\r" gives an empty middle line.
    QTest::newRow("Shift_JIS as it is")
        << QByteArray("\xED\x40\x82 a\n\rb") << TextEncoding::ShiftJis
        << QStringList{u"纊\uFFFD a"_s, QString(), u"b"_s};
    // A UTF-8 file still yields lines() for the operations, one per text line, as the last check
    // of read confirms.
    QTest::newRow("UTF-8 as CP932") << utf8(u"ねこ\r\nカフェ ｶﾌｪ") << TextEncoding::Utf8
                                    << QStringList{u"ねこ"_s, u"カフェ ｶﾌｪ"_s};
    // Characters outside CP932 must still draw as themselves on the pages.
    QTest::newRow("stand-ins on pages")
        << utf8(u"😀〜𠮷あ") << TextEncoding::Utf8 << QStringList{u"😀〜𠮷あ"_s};
    // As the expected text shows, each of the three bytes that do not form UTF-8 reads as its own
    // replacement character.
    QTest::newRow("invalid UTF-8") << QByteArray("a\xFF\xE3\x81") << TextEncoding::Utf8
                                   << QStringList{u"a\uFFFD\uFFFD\uFFFD"_s};
}

void TestTextDocument::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QStringList, texts);

    const TextDocument document = TextDocument::fromBytes(bytes, encoding);
    QStringList shown;
    for (const TextLine &line : document.textLines()) {
        // Lines read from a file are never marked blank, even when they are empty.
        QVERIFY(!line.blank);
        shown << line.text;
    }
    QCOMPARE(shown, texts);
    // The pages draw the characters the editor shows, one a cell.
    const LineList pages = document.pageLines();
    QStringList drawn;
    for (qsizetype i = 0; i < pages.count(); ++i) {
        // A CellLine built from a page line with AsText marks and the page's standIns() gives back
        // text, so the drawn characters can be compared with the editor's.
        drawn << CellLine(pages.line(i), CellLine::Marks::AsText, pages.standIns()).text();
    }
    QCOMPARE(drawn, texts);
    QCOMPARE(document.lines().count(), texts.size());
}

// Short half-width katakana in Shift_JIS must detect as Shift_JIS, even where the row names show
// the bytes also read as valid UTF-8; long Japanese text must too. Plain ASCII and empty input
// fall to Shift_JIS, while a BOM, alone or followed by text, means UTF-8.
void TestTextDocument::detect_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");

    const auto sj = TextEncoding::ShiftJis;
    const auto u8 = TextEncoding::Utf8;
    const QString longText =
        u"春はあけぼの。やうやう白くなりゆく山ぎは、すこしあかりて、紫だちたる雲のほそくたなびきた"
        u"る。"
        u"夏は夜。月のころはさらなり、やみもなほ、ほたるの多く飛びちがひたる。"_s;
    QTest::newRow("Shift_JIS ﾈｺ (reads Ⱥ)") << sjis(u"ﾈｺ") << sj;
    QTest::newRow("Shift_JIS ﾎｼ (reads μ)") << sjis(u"ﾎｼ") << sj;
    QTest::newRow("Shift_JIS ﾐｿﾈｺ") << sjis(u"ﾐｿﾈｺ") << sj;
    QTest::newRow("Shift_JIS ﾃｽﾄです") << sjis(u"ﾃｽﾄです") << sj;
    QTest::newRow("Shift_JIS あいう漢字") << sjis(u"あいう漢字") << sj;
    QTest::newRow("Shift_JIS long text") << sjis(longText.repeated(20)) << sj;
    QTest::newRow("Shift_JIS long half-width text")
        << sjis(u"ﾈｺ ﾎｼ ﾐｿ ﾈｺ\r\n"_s.repeated(200)) << sj;
    QTest::newRow("UTF-8 あいう漢字") << utf8(u"あいう漢字") << u8;
    QTest::newRow("UTF-8 ねこ") << utf8(u"ねこ") << u8;
    QTest::newRow("UTF-8 カフェ café") << utf8(u"カフェ café") << u8;
    QTest::newRow("UTF-8 emoji line") << utf8(u"😀👍\r\n") << u8;
    QTest::newRow("UTF-8 long text") << utf8(longText.repeated(20)) << u8;
    QTest::newRow("UTF-8 with BOM") << Bom + utf8(u"ﾈｺ") << u8;
    QTest::newRow("BOM alone") << Bom << u8;
    QTest::newRow("ASCII") << QByteArray("cat\r\n") << sj;
    QTest::newRow("empty") << QByteArray() << sj;
    // Shift_JIS text, a zero byte, then UTF-8 text: what follows the zero does not sway detection.
    QTest::newRow("only the text before a zero")
        << sjis(u"ﾈｺ") + QByteArray("\0", 1) + utf8(u"ねこ") << sj;
}

void TestTextDocument::detect()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    // The static detect and fromBytes without an encoding must agree.
    QCOMPARE(TextDocument::detect(bytes), encoding);
    QCOMPARE(TextDocument::fromBytes(bytes).encoding(), encoding);
}

void TestTextDocument::setLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QByteArray>("result");

    // Converting to katakana leaves the two lines without kana with their exact bytes and their
    // own LF and CR LF breaks; only the last line is rewritten.
    QTest::newRow("unchanged lines keep their bytes and breaks")
        << QByteArray("\xED\x40\n\xFA\x5C\r\n\x82\xA9") << TextEncoding::ShiftJis
        << Edit{Operation::ToKatakana} << QByteArray("\xED\x40\n\xFA\x5C\r\n\x83\x4A");
    // Repeat 1 doubles each line. Every line now ends in the file's main break, LF in this file,
    // except the copy at the end, which keeps the missing final break.
    QTest::newRow("moved lines keep their bytes, take the main break")
        << QByteArray("\xED\x40\n\xFA\x5C\r\n\x82\xA9") << TextEncoding::ShiftJis
        << Edit{Operation::Repeat, 1}
        << QByteArray("\xED\x40\n\xED\x40\n\xFA\x5C\n\xFA\x5C\n\x82\xA9\n\x82\xA9");
    // Inserted blank lines are written as nothing but the file's CR break, and the final break
    // stays.
    QTest::newRow("blank lines written empty, final break kept")
        << sjis(u"あ\rい\r") << TextEncoding::ShiftJis << Edit{Operation::InsertBlankLines, 1}
        << sjis(u"あ\r\rい\r\r");
    QTest::newRow("katakana with stand-ins") << utf8(u"😀ねこ〜\n𠮷") << TextEncoding::Utf8
                                             << Edit{Operation::ToKatakana} << utf8(u"😀ネコ〜\n𠮷");
    // Width 2 counts the emoji and 𠮷 as one cell each: 😀ね, こ〜, 𠮷.
    QTest::newRow("re-wrap with stand-ins")
        << Bom + utf8(u"😀ねこ〜𠮷\r\n") << TextEncoding::Utf8 << Edit{Operation::Rewrap, 2}
        << Bom + utf8(u"😀ね\r\nこ〜\r\n𠮷\r\n");
    // The invalid leading byte comes back as it was while the kana after it changes.
    QTest::newRow("invalid UTF-8 survives a change")
        << QByteArray("\xFF\xE3\x81\xAD") << TextEncoding::Utf8 << Edit{Operation::ToKatakana}
        << QByteArray("\xFF\xE3\x83\x8D");
    QTest::newRow("stray Shift_JIS byte survives a change")
        << QByteArray("\x82\xCB\x82 ") << TextEncoding::ShiftJis << Edit{Operation::ToKatakana}
        << QByteArray("\x83\x6C\x82 ");
}

void TestTextDocument::setLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(Edit, edit);
    QFETCH(QByteArray, result);

    TextDocument document = TextDocument::fromBytes(bytes, encoding);
    // Operations work on lines(); their result goes back through setLines.
    document.setLines(LineOperations::apply(document.lines(), edit));
    QCOMPARE(document.toBytes(), result);
    const auto texts = [](const TextDocument &d) {
        QStringList texts;
        for (const TextLine &line : d.textLines()) {
            texts << line.text;
        }
        return texts;
    };
    // The document's text after the change must match what reading the written bytes again gives,
    // so the document in memory and the file agree.
    QCOMPARE(texts(document), texts(TextDocument::fromBytes(result, encoding)));
}

void TestTextDocument::setTextLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("fits");

    const auto sj = TextEncoding::ShiftJis;
    // An edited line with the same text as the old line at its index takes that line's bytes. The
    // two 纊 lines keep their two different codes, and the new line is encoded fresh. The last line
    // lacks a break, as the file's last line did.
    QTest::newRow("same index first")
        << QByteArray("\xED\x40\r\n\xFA\x5C") << sj << QStringList{u"纊"_s, u"纊"_s, u"新"_s}
        << QByteArray("\xED\x40\r\n\xFA\x5C\r\n") + sjis(u"新") << true;
    QTest::newRow("else any line with the text")
        << QByteArray("\xED\x40\nか") << sj << QStringList{u"き"_s, u"か"_s, u"纊"_s}
        << sjis(u"き\nか\n") + QByteArray("\xED\x40") << true;
    // The replacement character is how the stray byte shows, so the unchanged text keeps the byte.
    QTest::newRow("stray bytes survive the editor")
        << QByteArray("a\x82 b\r\n") << sj << QStringList{u"a\uFFFD b"_s, u"c"_s}
        << QByteArray("a\x82 b\r\nc\r\n") << true;
    QTest::newRow("blank line written empty")
        << sjis(u"あ\r\n") << sj << QStringList{u"あ"_s, u"\r"_s, u"い"_s}
        << sjis(u"あ\r\n\r\nい\r\n") << true;
    // An emoji has no Shift_JIS code. It is written as a full-width question mark and fitsEncoding
    // turns false, but textLines still returns the emoji.
    QTest::newRow("emoji in Shift_JIS")
        << sjis(u"あ\r\n") << sj << QStringList{u"あ😀"_s} << sjis(u"あ？\r\n") << false;
    // The file's user-defined character matches its typed text and keeps its code, while the emoji
    // gets a fallback code and the document no longer fits.
    QTest::newRow("the file's user-defined characters stay themselves")
        << QByteArray("\xF0\x40\r\n") << sj << QStringList{u"\uE000"_s, u"😀"_s}
        << QByteArray("\xF0\x40\r\n\x81\x48\r\n") << false;
    QTest::newRow("wave dash in Shift_JIS")
        << sjis(u"あ\r\n") << sj << QStringList{u"〜"_s} << QByteArray("\x81\x60\r\n") << true;
    QTest::newRow("UTF-8 new text")
        << Bom + utf8(u"あ\n") << TextEncoding::Utf8 << QStringList{u"あ"_s, u"😀〜𠮷"_s}
        << Bom + utf8(u"あ\n😀〜𠮷\n") << true;
    // With no break in the file, CR LF is used for added lines; the last line still gets none.
    QTest::newRow("a file without breaks gets CR LF")
        << sjis(u"あ") << sj << QStringList{u"あ"_s, u"い"_s} << sjis(u"あ\r\nい") << true;
}

void TestTextDocument::setTextLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, result);
    QFETCH(bool, fits);

    TextDocument document = TextDocument::fromBytes(bytes, encoding);
    document.setTextLines(textLines(texts));
    QCOMPARE(document.toBytes(), result);
    QCOMPARE(document.fitsEncoding(), fits);
    // The typed lines, blank flags included, come back exactly as given, even where the bytes
    // could not hold them.
    QCOMPARE(document.textLines(), textLines(texts));
}

void TestTextDocument::setEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("fits");

    // Each row gives the target encoding, whether to write a BOM, the expected bytes and
    // fitsEncoding. Line breaks stay per line, and the stray lead byte at the end becomes the
    // UTF-8 replacement character.
    QTest::newRow("Shift_JIS to UTF-8 with BOM, breaks kept")
        << QByteArray("\xED\x40\n\x82\xA0\r\n\x82") << TextEncoding::Utf8 << true
        << Bom + utf8(u"纊\nあ\r\n\uFFFD") << true;
    // The emoji gets a fallback code, so the document no longer fits Shift_JIS.
    QTest::newRow("UTF-8 to Shift_JIS") << utf8(u"😀〜あ\r\n") << TextEncoding::ShiftJis << false
                                        << QByteArray("\x81\x48\x81\x60\x82\xA0\r\n") << false;
    // Invalid UTF-8 behind a BOM keeps its bytes when only the BOM is dropped.
    QTest::newRow("dropping the BOM keeps the lines") << Bom + QByteArray("\xFF"
                                                                          "a\xED\xA0\x80")
                                                      << TextEncoding::Utf8 << false
                                                      << QByteArray("\xFF"
                                                                    "a\xED\xA0\x80")
                                                      << true;
    // Auto keeps the detected UTF-8; only the BOM goes.
    QTest::newRow("Auto keeps the encoding")
        << Bom + utf8(u"ね") << TextEncoding::Auto << false << utf8(u"ね") << true;
}

void TestTextDocument::setEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, bom);
    QFETCH(QByteArray, result);
    QFETCH(bool, fits);

    // No encoding is given, so it is detected; the original encoding and BOM are kept below for
    // the way back.
    TextDocument document = TextDocument::fromBytes(bytes);
    const TextEncoding original = document.encoding();
    const bool originalBom = document.hasBom();
    document.setEncoding(encoding, bom);
    QCOMPARE(document.toBytes(), result);
    QCOMPARE(document.fitsEncoding(), fits);
    QCOMPARE(document.hasBom(), bom);
    // The lines themselves are untouched: going back gives the file again.
    document.setEncoding(original, originalBom);
    // This must hold even where the first change could not carry every character, as in the emoji
    // row.
    QCOMPARE(document.toBytes(), bytes);
}

void TestTextDocument::newDocument()
{
    // A new document writes nothing. Typed lines get CR LF with a final break included, unlike a
    // file that was read without breaks.
    TextDocument document;
    QCOMPARE(document.encoding(), TextEncoding::ShiftJis);
    QVERIFY(!document.hasBom());
    QVERIFY(document.fitsEncoding());
    QCOMPARE(document.toBytes(), QByteArray());
    document.setTextLines(textLines({u"あ"_s, u"b"_s}));
    QCOMPARE(document.toBytes(), sjis(u"あ\r\nb\r\n"));
}

void TestTextDocument::standInsAvoidUserDefinedCharacters()
{
    TextDocument document = TextDocument::fromBytes(utf8(u"\uE000😀\uE002"), TextEncoding::Utf8);
    const QByteArray emoji = document.lines().wholeLine(0).sliced(2, 2);
    QVERIFY(emoji != QByteArray("\xF0\x40") && emoji != QByteArray("\xF0\x42"));
    const LineList pages = document.pageLines();
    QCOMPARE(CellLine(pages.line(0), CellLine::Marks::AsText, pages.standIns()).text(),
             u"\uE000😀\uE002"_s);

    // Typed, the user-defined character that stands in for the emoji is one of its own.
    const QString standIn = Cp932::decode(emoji);
    // Decoding that code gives the private character it maps to. Typing that character beside the
    // emoji must keep the two apart, both in textLines and in the UTF-8 written.
    const QList<TextLine> typed = textLines({u"\uE000😀\uE002"_s, standIn + u"😀"_s});
    document.setTextLines(typed);
    QCOMPARE(document.textLines(), typed);
    QCOMPARE(document.toBytes(), utf8(u"\uE000😀\uE002\r\n"_s + standIn + u"😀"_s));

    // So do user-defined characters that come with lines.
    TextDocument operated;
    operated.setLines(LineList({QByteArray("\xF0\x40")}));
    operated.setTextLines(textLines({u"\uE000"_s, u"😀"_s}));
    QCOMPARE(operated.textLines(), textLines({u"\uE000"_s, u"😀"_s}));
}

void TestTextDocument::standInsRunOut()
{
    QString text;
    // 1881 code points from U+1F000 on, each outside UTF-16's basic plane and so two QChars
    // apiece.
    for (char32_t codePoint = 0x1F000; codePoint < 0x1F000 + 1881; ++codePoint) {
        text += QString::fromUcs4(&codePoint, 1);
    }
    const QByteArray bytes = utf8(text);
    const TextDocument document = TextDocument::fromBytes(bytes, TextEncoding::Utf8);
    QCOMPARE(document.toBytes(), bytes);
    const QString shown = document.textLines().at(0).text;
    // All but the last character come through. The shown text is the original less its last
    // character (two QChars) and ends in one full-width question mark instead, while toBytes above
    // still returns every byte.
    QCOMPARE(shown.chopped(1), text.chopped(2));
    QCOMPARE(shown.back(), QChar(u'？'));
}

void TestTextDocument::randomBytesComeBack_data()
{
    QTest::addColumn<TextEncoding>("encoding");

    // Auto lets the document detect each random input.
    QTest::newRow("detected") << TextEncoding::Auto;
    QTest::newRow("Shift_JIS") << TextEncoding::ShiftJis;
    QTest::newRow("UTF-8") << TextEncoding::Utf8;
}

// Whatever a file holds comes back: read and written, through the editor and the
// operations unchanged, and through another encoding and back. The editor's text
// of it, written as new lines, shows again as it was.
void TestTextDocument::randomBytesComeBack()
{
    QFETCH(TextEncoding, encoding);

    // The seed differs per row, so each encoding sees its own fixed sequence and any failure
    // repeats run after run.
    QRandomGenerator random(20261210 + quint32(encoding));
    for (int round = 0; round < 1500; ++round) {
        const QByteArray bytes = randomBytes(random);
        TextDocument document = TextDocument::fromBytes(bytes, encoding);
        QCOMPARE(document.toBytes(), bytes);
        const QList<TextLine> shown = document.textLines();
        // The editor's own text handed back must not disturb a single byte.
        document.setTextLines(shown);
        QCOMPARE(document.toBytes(), bytes);
        document.setLines(document.lines());
        QCOMPARE(document.toBytes(), bytes);

        const TextEncoding read = document.encoding();
        const bool bom = document.hasBom();
        // A trip to the other encoding with a BOM, then back to the read encoding and BOM state,
        // must restore the file.
        document.setEncoding(
            read == TextEncoding::Utf8 ? TextEncoding::ShiftJis : TextEncoding::Utf8, true);
        document.setEncoding(read, bom);
        QCOMPARE(document.toBytes(), bytes);

        // A fresh UTF-8 document given that text as new lines must show it back exactly,
        // replacement and private-use characters included.
        TextDocument typed;
        typed.setEncoding(TextEncoding::Utf8, false);
        typed.setTextLines(shown);
        QCOMPARE(typed.textLines(), shown);
    }
}

// QTEST_GUILESS_MAIN needs only a core application, since nothing here creates widgets.
QTEST_GUILESS_MAIN(TestTextDocument)
#include "tst_textdocument.moc"
