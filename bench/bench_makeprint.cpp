// Page drawing speed: the default page and the densest page (視写１, 20 cells,
// 24 full lines: 480 glyphs), at preview size, as a 600-dpi A4 raster, and as
// PDFs of 100 and 1,000 pages, beside a bare QPdfWriter drawing the same grid
// and glyphs; the trace-heavy sheet (視写２) solid and hollow; a 600-dpi PNG;
// a 100-page PDF of school sentences without readings and with them, read
// cold and warm; and the grade-6 kanji drill as a PDF.
#include "characters.h"
#include "cp932.h"
#include "fontface.h"
#include "fontfaces.h"
#include "gradekanji.h"
#include "kanjidrillsource.h"
#include "pageengine.h"
#include "pdfoutput.h"
#include "pngoutput.h"
#include "rastersurface.h"
#include "rubyannotator.h"
#include "worksheet.h"

#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int A4Width = 4960;
constexpr int A4Height = 7016;

SheetSettings denseSettings()
{
    SheetSettings settings;
    settings.MakingPattern = 4; // 視写１
    settings.FrameNum = 9;      // 20 cells
    return settings;
}

LineList denseLines(int lines)
{
    const QString row = QStringLiteral("きょうはいい天気です。「がっこう」へいきました、");
    LineList list;
    for (int i = 0; i < lines; ++i) {
        list.add(Cp932::encode(row.mid(i % 4) + row.left(i % 4)));
    }
    return list;
}

QList<CellLine> cellsOf(const LineList &lines)
{
    QList<CellLine> cells;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        cells.append(CellLine(lines.line(i), CellLine::Marks::AsText));
    }
    return cells;
}

void drawRaster(benchmark::State &state, SheetSettings settings, const LineList &lines, int width,
                int height)
{
    RandomGenerator random(1);
    PageEngine engine(random);
    RasterSurface surface(width, height);
    const QList<CellLine> cells = cellsOf(lines);
    for (auto _ : state) {
        engine.MakePrint(surface, width, height, settings, cells, PageState());
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void DefaultPagePreview(benchmark::State &state)
{
    drawRaster(state, SheetSettings(), denseLines(5), 320, 441);
}

void DefaultPageA4(benchmark::State &state)
{
    drawRaster(state, SheetSettings(), denseLines(5), A4Width, A4Height);
}

void DensePagePreview(benchmark::State &state)
{
    drawRaster(state, denseSettings(), denseLines(24), 320, 441);
}

void DensePageA4(benchmark::State &state)
{
    drawRaster(state, denseSettings(), denseLines(24), A4Width, A4Height);
}

// The process's peak resident memory so far, in bytes: run a benchmark alone
// (--benchmark_filter) for a figure of its own.
double peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

// A worksheet streamed page by page into a PDF file, as the command line does.
void writePdf(benchmark::State &state, const SheetSettings &settings, int pages)
{
    RandomGenerator random(1);
    Worksheet sheet(settings, denseLines(24 * pages), random);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheets.pdf"));
    for (auto _ : state) {
        PdfOutput pdf(path, QStringLiteral("Hekira"));
        sheet.write(pdf, 0, sheet.pageCount());
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(path).size());
    state.counters["peak_rss"] = peakMemory();
    state.counters["ms_per_page"] =
        benchmark::Counter(pages / 1000.0, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

void DensePdf(benchmark::State &state)
{
    writePdf(state, denseSettings(), static_cast<int>(state.range(0)));
}

// The trace-heavy sheet (視写２: the model then its traces), solid or hollow
// (state.range(0)): hollow characters should cost about what solid ones do.
void TracePdf(benchmark::State &state)
{
    SheetSettings settings = denseSettings();
    settings.MakingPattern = 5; // 視写２
    settings.TraceStyle = static_cast<int>(state.range(0));
    writePdf(state, settings, 100);
}

// What the densest page draws, gathered for a program that draws it bare.
class GatheringSurface : public DrawingSurface {
public:
    explicit GatheringSurface(FontFaces &faces) : m_faces(faces) {}

    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        (state().penWidth > 1 ? wideRects : rects).append(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }
    void TextOut(int x, int y, QStringView text) override
    {
        FontFace &face = m_faces.face(state().fontFace);
        const int height = state().fontHeight;
        qreal penX = x;
        for (qsizetype i = 0; i < text.size();) {
            const QStringView character = text.sliced(i, Characters::characterLength(text, i));
            const FontFace::Glyph &glyph = face.glyph(character);
            QGlyphRun &run = runs[height];
            if (run.rawFont().pixelSize() == 0) {
                run.setRawFont(face.sizedFont(height));
            }
            run.setGlyphIndexes(run.glyphIndexes() << glyph.index);
            run.setPositions(run.positions() << QPointF(penX, y + face.baseline(height)));
            penX += glyph.advance * face.emSize(height);
            i += character.size();
        }
    }
    void Curve(const QList<QPointF> &, qreal) override {}

    QList<QRect> rects;
    QList<QRect> wideRects;
    QList<QLine> dotted;
    std::map<int, QGlyphRun> runs; // one a size

protected:
    void drawLine(int x1, int y1, int x2, int y2) override { dotted.append(QLine(x1, y1, x2, y2)); }

private:
    FontFaces &m_faces;
};

// The same grid and glyphs drawn on 100 pages by a bare QPdfWriter program: the
// cells as rectangles, the guides as dotted lines, a glyph run a size a page.
void BareQPdfWriter(benchmark::State &state)
{
    constexpr int Pages = 100;
    FontFaces faces;
    GatheringSurface page(faces);
    RandomGenerator random(1);
    PageEngine engine(random);
    SheetSettings settings = denseSettings();
    engine.MakePrint(page, A4Width, A4Height, settings, cellsOf(denseLines(24)), PageState());
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bare.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        for (int i = 0; i < Pages; ++i) {
            if (i > 0) {
                writer.newPage();
            }
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRects(page.rects);
            painter.setPen(QPen(Qt::black, 2));
            painter.drawRects(page.wideRects);
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawLines(page.dotted);
            for (const auto &[height, run] : page.runs) {
                painter.drawGlyphRun(QPointF(), run);
            }
        }
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(path).size());
}

// A 600-dpi A4 page as a PNG file, drawn and written.
void DensePng(benchmark::State &state)
{
    FontFaces faces;
    RandomGenerator random(1);
    Worksheet sheet(denseSettings(), denseLines(24), random);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.png"));
    for (auto _ : state) {
        PngOutput png(path, QSize(A4Width, A4Height), faces);
        sheet.write(png, 0, 1);
    }
    state.counters["png_bytes"] = static_cast<double>(QFileInfo(path).size());
    state.counters["peak_rss"] = peakMemory();
}

// School text for a sheet of `lines` lines with kanji: four sentences over and
// over, or (distinct) two pieces of a longer text a line, each line unlike any other.
LineList sentenceLines(int lines, bool distinct)
{
    const QStringList sentences{
        QStringLiteral("今日は学校で先生と算数の勉強をしました。"),
        QStringLiteral("友だちと一緒に公園で遊んで、夕方に家へ帰った。"),
        QStringLiteral("春になると、川の近くに美しい花が咲きます。"),
        QStringLiteral("日本の首都は東京で、人口がとても多い都市です。"),
    };
    const QString text = QStringLiteral(
        "明日は学校で花火を見ます。休み時間に友達とサッカーをした。駅の前で待ち合わせをする。"
        "学級会で意見を発表した。北海道へ出発した。七夕に願い事を書く。人々がたくさん集まった。"
        "私たちは国語の授業で作文を書いた。天気予報によると、明日は雨が降るそうだ。");
    constexpr qsizetype Piece = 10;
    const QString twice = text + text;
    LineList list;
    for (int i = 0; i < lines; ++i) {
        const QString line = distinct ? twice.mid(i % text.size(), Piece) +
                                            twice.mid((i / text.size()) % text.size(), Piece)
                                      : sentences[i % sentences.size()];
        list.add(Cp932::encode(line));
    }
    return list;
}

// How a sentence sheet gets its readings: none, from an annotator that has read
// nothing yet (its dictionary loaded), or from one that has read the same sheet.
enum class Readings { Off, Cold, Warm };

// A 100-page sheet of sentences with kanji, worksheet made and PDF written each
// time, as the command line does; state.range(0) chooses the text (1: distinct
// lines), state.range(1) the readings. Cold makes a new annotator each time, its
// dictionary loaded untimed, so it parses each distinct line of the sheet once;
// warm keeps one that read the sheet before, as the window does at a page turn.
void SentencePdf(benchmark::State &state)
{
    constexpr int Pages = 100;
    SheetSettings settings;
    settings.MakingPattern = 4; // 視写１
    settings.FrameNum = 9;      // 20 cells
    settings.FuriganaFrame = 1; // the same boxes either way
    const auto readings = static_cast<Readings>(state.range(1));
    settings.Readings = readings == Readings::Off ? 0 : 1;
    const LineList text =
        sentenceLines(Pages * Worksheet::linesPerPageFor(settings), state.range(0) == 1);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheets.pdf"));
    auto annotator = std::make_unique<RubyAnnotator>();
    const auto makeSheet = [&] {
        RandomGenerator random(1);
        Worksheet sheet(settings, text, random, {annotator.get(), nullptr});
        PdfOutput pdf(path, QStringLiteral("Hekira"));
        sheet.write(pdf, 0, sheet.pageCount());
    };
    if (readings == Readings::Warm) {
        makeSheet();
    }
    for (auto _ : state) {
        if (readings == Readings::Cold) {
            state.PauseTiming();
            annotator = std::make_unique<RubyAnnotator>();
            annotator->readings(u"辞書"); // loads the dictionary
            state.ResumeTiming();
        }
        makeSheet();
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(path).size());
}

// The grade-6 drill (191 kanji, 48 pages) as the command line writes it.
void GradeSixDrillPdf(benchmark::State &state)
{
    SheetSettings settings;
    settings.SheetKind = 1;
    const LineList lines = GradeKanji::document(6).pageLines();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drill.pdf"));
    KanjiDrillSource drill;
    for (auto _ : state) {
        RandomGenerator random(1);
        Worksheet sheet(settings, lines, random, {nullptr, nullptr, &drill});
        PdfOutput pdf(path, QStringLiteral("Hekira"));
        sheet.write(pdf, 0, sheet.pageCount());
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(path).size());
}

} // namespace

BENCHMARK(DefaultPagePreview)->Unit(benchmark::kMillisecond);
BENCHMARK(DefaultPageA4)->Unit(benchmark::kMillisecond);
BENCHMARK(DensePagePreview)->Unit(benchmark::kMillisecond);
BENCHMARK(DensePageA4)->Unit(benchmark::kMillisecond);
BENCHMARK(DensePdf)->Unit(benchmark::kMillisecond)->Arg(100)->Iterations(3);
BENCHMARK(BareQPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TracePdf)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("hollow")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3);
BENCHMARK(DensePng)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DensePdf)->Unit(benchmark::kMillisecond)->Arg(1000)->Iterations(1);
BENCHMARK(GradeSixDrillPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SentencePdf)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"distinct", "readings"})
    ->ArgsProduct({{0, 1}, {int(Readings::Off), int(Readings::Cold), int(Readings::Warm)}})
    ->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
