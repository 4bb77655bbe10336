#include "worksheet.h"

#include "characters.h"
#include "drillpage.h"
#include "drillsource.h"
#include "gridgeometry.h"
#include "hekiraerror.h"
#include "kana.h"
#include "optionrules.h"
#include "pageoutput.h"
#include "practicepattern.h"
#include "readingsource.h"
#include "rubymarks.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace {

using namespace Qt::StringLiterals;

// The words of each character a drill's test asks for.
constexpr qsizetype DrillTestWords = 2;

// Each line as its cells; with readings on, the marks as readings.
QList<CellLine> cellLines(const SheetSettings &settings, const LineList &lines)
{
    const CellLine::Marks marks =
        settings.Readings == 1 ? CellLine::Marks::AsReadings : CellLine::Marks::AsText;
    QList<CellLine> cells;
    cells.reserve(lines.count());
    for (qsizetype i = 0; i < lines.count(); ++i) {
        cells.append(CellLine(lines.line(i), marks, lines.standIns()));
    }
    return cells;
}

// Kanji and kana: what a drill has bands for.
bool drilled(QStringView character)
{
    if (character.size() != Characters::codePointLength(character, 0)) {
        return false;
    }
    const char32_t c = Characters::codePoint(character, 0);
    return (Characters::isKanji(c) && c != U'々') ||
           (character.size() == 1 &&
            (Kana::isHiragana(character[0]) || Kana::hiragana(character[0]) != character[0]));
}

// The kanji and kana of the lines, each once, in the order they first appear.
QList<DrillEntry> drillEntries(const SheetSettings &settings, const QList<CellLine> &lines,
                               DrillSource *source)
{
    if (settings.SheetKind != 1) {
        return {};
    }
    if (!source) {
        throw HekiraError(QCoreApplication::translate(
            "Worksheet", "漢字ドリルを作れません: 筆順のデータがありません。"));
    }
    QList<DrillEntry> entries;
    QSet<QStringView> seen;
    for (const CellLine &line : lines) {
        for (qint32 i = 0; i < line.cellCount(); ++i) {
            const QStringView character = line.drawn(i);
            if (!drilled(character) || seen.contains(character)) {
                continue;
            }
            seen.insert(character);
            if (std::optional<DrillEntry> entry =
                    source->entry(Characters::codePoint(character, 0))) {
                entries.append(std::move(*entry));
            }
        }
    }
    return entries;
}

// Whether the worksheet draws drill bands: a drill, but not its test, which is a row
// sheet of its words.
bool drillBands(const SheetSettings &settings)
{
    return settings.SheetKind == 1 && settings.ReadingTest != 1 && settings.ReadingTest != 2;
}

// Whether a word has kanji with readings, to be written or read on a test.
bool testable(const QList<DrillEntry::WordPiece> &word)
{
    return std::ranges::any_of(word, [](const auto &piece) { return !piece.reading.isEmpty(); });
}

// A drill's test: one or two example words with kanji of each character a line,
// numbered, each word's kanji marked with their readings, for a writing or a reading
// test. A kana's words hide nothing and ask nothing, so they stay out; a drill of
// kana alone has no test (throws HekiraError).
QList<CellLine> drillTestLines(const QList<DrillEntry> &entries)
{
    QList<CellLine> lines;
    qint32 number = 0;
    for (const DrillEntry &entry : entries) {
        QList<QList<DrillEntry::WordPiece>> words;
        std::ranges::copy_if(entry.words, std::back_inserter(words), testable);
        for (const QList<DrillEntry::WordPiece> &word :
             words.first(qMin<qsizetype>(words.size(), DrillTestWords))) {
            QString text = Characters::fullWidthText(QString::number(++number)) + u'　';
            for (const DrillEntry::WordPiece &piece : word) {
                if (piece.reading.isEmpty()) {
                    text += piece.text;
                } else {
                    RubyMarks::append(text, piece.text, piece.reading);
                }
            }
            lines.append(CellLine(Cp932::encode(text), CellLine::Marks::AsReadings));
        }
    }
    if (lines.isEmpty()) {
        throw HekiraError(QCoreApplication::translate(
            "Worksheet", "テストにする漢字の語がありません。かなのドリルはテストにできません。"));
    }
    return lines;
}

} // namespace

Worksheet::Worksheet(const SheetSettings &settings, const LineList &lines, qint32 linesPerPage,
                     RandomGenerator &random, SheetServices services)
    : m_settings(settleOptions(settings).settings), m_lines(cellLines(m_settings, lines)),
      // A drill takes the characters of the text, never the readings of its words.
      m_readings(m_settings.Readings == 1 && m_settings.SheetKind != 1 ? services.readings
                                                                       : nullptr),
      m_linesRead(m_readings ? size_t(m_lines.size()) : 0, false),
      m_drill(drillEntries(m_settings, m_lines, services.drill)), m_faces(services.faces),
      m_linesPerPage(linesPerPage), m_random(random), m_engine(random, services.faces)
{
    if (m_settings.SheetKind == 1 && !drillBands(m_settings)) {
        m_lines = drillTestLines(m_drill);
    }
}

Worksheet::Worksheet(const SheetSettings &settings, const LineList &lines, RandomGenerator &random,
                     SheetServices services)
    : Worksheet(settings, lines, linesPerPageFor(settings), random, services)
{
}

qint32 Worksheet::linesPerPageFor(const SheetSettings &settings)
{
    const SheetSettings sheet = settleOptions(settings).settings;
    return LinesPerPageFor(sheet.FuriganaFrame, sheet.FrameNum);
}

qint32 Worksheet::lineCount() const
{
    return static_cast<qint32>(qMin<qsizetype>(m_lines.count(), INT32_MAX));
}

qint32 Worksheet::linesCut() const
{
    const qint32 cells = CellCountAt(m_settings.FrameNum);
    if ((m_settings.SheetKind == 1 && drillBands(m_settings)) || cells == 0) {
        return 0;
    }
    const qint32 shown = PatternRowCapacity(m_settings, cells);
    return static_cast<qint32>(std::ranges::count_if(
        m_lines, [shown](const CellLine &line) { return line.cellCount() > shown; }));
}

qint32 Worksheet::questionPages() const
{
    if (m_linesPerPage <= 0) {
        return 1;
    }
    const qint64 lines = lineCount();
    return static_cast<qint32>(qMax<qint64>(1, (lines + m_linesPerPage - 1) / m_linesPerPage));
}

qint32 Worksheet::pageCount() const
{
    if (drillBands(m_settings)) {
        return DrillPage::pageCount(m_settings, m_drill.size());
    }
    const bool test = m_settings.ReadingTest == 1 || m_settings.ReadingTest == 2;
    const bool answers = test && m_settings.Answers == 1;
    return static_cast<qint32>(
        qMin<qint64>(qint64(questionPages()) * (answers ? 2 : 1), INT32_MAX));
}

bool Worksheet::answerPage(qint32 page) const
{
    const qint32 questions = questionPages();
    return page >= questions && pageCount() > questions;
}

qint32 Worksheet::pageTop(qint32 page) const
{
    const qint32 question = answerPage(page) ? page - questionPages() : page;
    return static_cast<qint32>(qMin<qint64>(qint64(question) * qMax(m_linesPerPage, 0), INT32_MAX));
}

void Worksheet::readLines(qint64 first, qint64 end)
{
    if (!m_readings) {
        return;
    }
    for (qint64 i = qMax<qint64>(first, 0); i < qMin<qint64>(end, m_lines.size()); ++i) {
        CellLine &line = m_lines[i];
        if (m_linesRead[size_t(i)]) {
            continue;
        }
        if (Characters::hasKanji(line.text())) {
            const QList<ReadingSource::Reading> read = m_readings->readings(line.text());
            QList<CellLine::Reading> found;
            found.reserve(read.size());
            for (const ReadingSource::Reading &r : read) {
                const qint32 cell = line.cellAt(r.start);
                found.append({cell, line.cellAt(r.start + r.length - 1) - cell + 1, r.reading});
            }
            line.addReadings(found);
        }
        m_linesRead[size_t(i)] = true;
    }
}

void Worksheet::drawPage(DrawingSurface &surface, QSize size, qint32 page)
{
    if (drillBands(m_settings)) {
        DrillPage::draw(surface, DrawScale::ForPage(size.width(), size.height()), m_settings,
                        m_drill, page);
        return;
    }
    PageState state;
    state.LinesPerPage = m_linesPerPage;
    state.PageTop = pageTop(page);
    // The lines the page draws; those of the first page in any order.
    const qint32 lines = linesPerPageFor(m_settings);
    readLines(state.PageTop < lines ? 0 : state.PageTop, qint64(state.PageTop) + lines);
    if (!answerPage(page)) {
        if (state.PageTop == 0) {
            m_firstPageRandom = m_random;
        }
        m_engine.MakePrint(surface, size.width(), size.height(), m_settings, m_lines, state);
        return;
    }
    // An answer page is its question page with the answers drawn, the lines in the
    // same random order; it leaves the generator for the next question as it was.
    state.AnswerPage = true;
    RandomGenerator random = m_firstPageRandom.value_or(m_random);
    PageEngine(random, m_faces)
        .MakePrint(surface, size.width(), size.height(), m_settings, m_lines, state);
}

bool Worksheet::write(PageOutput &output, qint32 first, qint32 count, Progress *progress)
{
    const QSize size = output.pageSize();
    output.begin();
    try {
        for (qint32 done = 0; done < count; ++done) {
            if (progress && !progress->carryOn(done, count)) {
                output.abort();
                return false;
            }
            drawPage(output.nextPage(), size, first + done);
        }
        output.finish();
    } catch (...) {
        output.abort();
        throw;
    }
    return true;
}
