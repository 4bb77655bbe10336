// Reading marks: a 100-page sheet is 2,400 lines of 20 characters, every one
// annotated before the first page is drawn, by an annotator that has read none of
// them (cold) or one that read them all before (warm); and the dictionary's first load.
#include "rubyannotator.h"
#include "wordreader.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int SheetLines = 2400;
constexpr qsizetype LineLength = 20;

// School text, two pieces of 10 characters a line from every offset, so that
// MeCab sees a different line each time.
QStringList sheetLines()
{
    const QString text = QStringLiteral(
        "明日は学校で花火を見ます。休み時間に友達とサッカーをした。駅の前で待ち合わせをする。"
        "学級会で意見を発表した。北海道へ出発した。七夕に願い事を書く。人々がたくさん集まった。"
        "私たちは国語の授業で作文を書いた。天気予報によると、明日は雨が降るそうだ。");
    const QString twice = text + text;
    QStringList lines;
    for (int i = 0; i < SheetLines; ++i) {
        lines << twice.mid(i % text.size(), LineLength / 2) +
                     twice.mid((i / text.size()) % text.size(), LineLength / 2);
    }
    return lines;
}

// state.range(0): 1 for warm.
void AnnotateSheet(benchmark::State &state)
{
    const QStringList lines = sheetLines();
    const bool warm = state.range(0) == 1;
    auto annotator = std::make_unique<RubyAnnotator>();
    for (const QString &line : lines) {
        annotator->readings(line);
    }
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            annotator = std::make_unique<RubyAnnotator>();
            annotator->readings(u"辞書"); // loads the dictionary
            state.ResumeTiming();
        }
        for (const QString &line : lines) {
            benchmark::DoNotOptimize(annotator->readings(line));
        }
    }
    state.counters["us_per_line"] =
        benchmark::Counter(SheetLines / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

void LoadDictionary(benchmark::State &state)
{
    for (auto _ : state) {
        WordReader reader;
        benchmark::DoNotOptimize(&reader);
    }
}

} // namespace

BENCHMARK(AnnotateSheet)->Unit(benchmark::kMillisecond)->ArgName("warm")->Arg(0)->Arg(1);
BENCHMARK(LoadDictionary)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
