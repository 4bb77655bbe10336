// The page engine: random options (out of range ones too), lines, page sizes and
// pages, drawn onto the recording surface.
#include "fuzzinput.h"
#include "hekiraerror.h"
#include "randomgenerator.h"
#include "readingsource.h"
#include "recordingsurface.h"
#include "textdocument.h"
#include "worksheet.h"

namespace {

// Readings wherever the input says, in range or not, as a source gone wrong might give.
class Spans : public ReadingSource {
public:
    // The span bytes are held as a QByteArray of their own, so the source keeps them after this
    // call's input view.
    explicit Spans(QByteArrayView spans) : m_spans(spans.toByteArray()) {}

    QList<Reading> readings(QStringView) override
    {
        QList<Reading> found;
        // Each pair of bytes becomes the first two fields of a reading, read as signed bytes: 0x05
        // and 0xFE give 5 and -2. Out-of-range values thus reach the sheet, and an odd last byte
        // is dropped.
        for (qsizetype i = 0; i + 1 < m_spans.size(); i += 2) {
            found.append({qint8(m_spans[i]), qint8(m_spans[i + 1]), QStringLiteral("よみ")});
        }
        return found;
    }

private:
    QByteArray m_spans;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    SheetSettings settings;
    // The ranges reach past the options' own values, so the engine also meets settings it does not
    // know.
    settings.MakingPattern = input.in(-2, 8);
    settings.FrameNum = input.in(-2, 11);
    settings.FuriganaFrame = input.in(-1, 2);
    settings.DocDirection = input.in(-1, 2);
    settings.CrossLine = input.in(-1, 2);
    settings.RndLine = input.in(-1, 2);
    settings.DatePrint = input.in(-1, 2);
    settings.NamePrint = input.in(-1, 2);
    settings.PrnNumPrint = input.in(-1, 2);
    settings.PrnNumText = QString::fromLatin1(input.take(input.in(0, 12)));
    settings.QuestionMes = input.take(input.in(0, 40)).toByteArray();
    settings.UseFont = input.in(0, 1) ? QByteArray("@") : QByteArray();
    settings.CopybookColor = Color(input.in(0, 0xFFFF) << 8);
    settings.TraceColor = Color(input.in(0, 0xFFFF));
    settings.Readings = input.in(-1, 2);
    settings.ReadingTest = input.in(-1, 2);
    settings.Answers = input.in(-1, 2);
    // Sizes start at 1, so a page never has a zero width or height.
    const QSize page(input.in(1, 4000), input.in(1, 4000));
    // 0 asks for the whole text on one page, and -1 tries a negative step as well.
    const int linesPerPage = input.in(-1, 30);
    const int pageIndex = input.in(0, 8);
    RandomGenerator random(quint32(input.in(0, 0xFFFF)));
    Spans readings(input.take(input.in(0, 12)));
    // The faces are left out, so the sheet's own face draws the characters CP932 cannot hold.
    Worksheet sheet(settings,
                    TextDocument::fromBytes(input.rest(), TextEncoding::ShiftJis).pageLines(),
                    linesPerPage, random, {&readings, nullptr});
    FUZZ_CHECK(sheet.pageCount() >= 1);
    RecordingSurface surface;
    try {
        // qMin lets the index equal pageCount, one past the last page, so a page beyond the end is
        // drawn too.
        sheet.drawPage(surface, page, qMin(pageIndex, sheet.pageCount()));
    } catch (const HekiraError &error) {
        // Spans never fails to read, so the only error allowed is a print number whose text is not
        // an integer.
        FUZZ_CHECK(error.message().endsWith(QStringLiteral("は整数ではありません")));
    }
    for (const QByteArray &call : surface.takeLines()) {
        // Every recorded call must stay on one line of the recording.
        FUZZ_CHECK(!call.contains('\n'));
    }
    return 0;
}
