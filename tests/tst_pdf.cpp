// Our PDF pages against today's: the same sheet drawn through PdfOutput and
// through a QPdfWriter under the painting surface, both rendered by poppler,
// and the files checked with qpdf, pdftotext, pdffonts and pdfinfo.
#include "cp932.h"
#include "pagesurface.h"
#include "pdfoutput.h"
#include "randomgenerator.h"
#include "sheetsettings.h"
#include "worksheet.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Letter is a whole number of pixels at 300 dpi, so that a page turned by its
// viewer lands on the same pixels as one that is not.
constexpr QPageSize::PageSizeId Paper = QPageSize::Letter;
constexpr int Dpi = 600;
constexpr int RenderDpi = 300;

using Options = std::function<void(SheetSettings &)>;

LineList lines(const QStringList &texts)
{
    LineList list;
    for (const QString &text : texts) {
        list.add(Cp932::encode(text));
    }
    return list;
}

const QStringList &sampleLines()
{
    // 販's contours cross in IPAMincho: drawn hollow, it is one merged outline.
    static const QStringList texts{u"販売の学校へいきました。"_s,
                                   u"今日は「天気」です、ちょっと"_s};
    return texts;
}

// Runs a tool and returns its standard output; fails the test when it fails.
QString run(const QString &program, const QStringList &arguments, QString *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return u"failed"_s;
    }
    if (errors) {
        *errors = QString::fromUtf8(process.readAllStandardError());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void writeOurs(const QString &path, const SheetSettings &settings, const LineList &text)
{
    RandomGenerator random(1);
    Worksheet sheet(settings, text, random);
    PdfOutput pdf(path, u"test"_s, Paper, Dpi);
    sheet.write(pdf, 0, sheet.pageCount());
}

// The first page as it is drawn today for printers: through QPdfWriter.
void writeTodays(const QString &path, const SheetSettings &settings, const LineList &text)
{
    RandomGenerator random(1);
    Worksheet sheet(settings, text, random);
    QPdfWriter writer(path);
    writer.setResolution(Dpi);
    writer.setPageSize(QPageSize(Paper));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    PageSurface surface(painter);
    sheet.drawPage(surface, QPageSize(Paper).sizePixels(Dpi), 0);
}

QImage render(const QString &pdf)
{
    const QString prefix = pdf + u"-page"_s;
    run(u"pdftoppm"_s, {u"-r"_s, QString::number(RenderDpi), u"-gray"_s, u"-singlefile"_s, u"-f"_s,
                        u"1"_s, u"-l"_s, u"1"_s, pdf, prefix});
    return QImage(prefix + u".pgm"_s).convertToFormat(QImage::Format_Grayscale8);
}

// Pixels of `a` that no pixel of `b` at most one pixel away matches within a
// quarter of the grey range: what a reader would see differ, not antialiasing.
int unmatched(const QImage &a, const QImage &b)
{
    constexpr int Tolerance = 64;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *row = a.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                if (y + dy < 0 || y + dy >= b.height()) {
                    continue;
                }
                const uchar *other = b.constScanLine(y + dy);
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    matched = x + dx >= 0 && x + dx < b.width() &&
                              std::abs(int(row[x]) - int(other[x + dx])) <= Tolerance;
                }
            }
            count += matched ? 0 : 1;
        }
    }
    return count;
}

// Pixels anything is drawn on, however light.
int drawnPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            count += row[x] < 224 ? 1 : 0;
        }
    }
    return count;
}

// Form XObjects in a file, counted in its uncompressed form.
int forms(const QString &path)
{
    const QString plain = path + u".qdf"_s;
    run(u"qpdf"_s, {u"--qdf"_s, u"--object-streams=disable"_s, path, plain});
    QFile file(plain);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return int(file.readAll().count("/Subtype /Form"));
}

// Our page and today's show the same: every pixel of one has a pixel of the
// other within a pixel of it and a quarter of the grey range, but for at most
// 0.5% of the pixels drawn (glyph edges antialiased apart; the most seen is
// 0.22%, the textbook face's ruby kana on a vertical sheet).
void comparePages(const QImage &ours, const QImage &todays)
{
    QCOMPARE(ours.size(), todays.size());
    const int drawn = drawnPixels(todays);
    QVERIFY(drawn > 10000);
    const int missing = unmatched(todays, ours);
    const int extra = unmatched(ours, todays);
    qInfo("%d pixels drawn, %d missing, %d extra", drawn, missing, extra);
    QVERIFY2(missing <= drawn / 200 && extra <= drawn / 200,
             qPrintable(u"%1 pixels missing, %2 extra of %3"_s.arg(missing).arg(extra).arg(drawn)));
}

SheetSettings horizontal()
{
    SheetSettings settings;
    settings.DocDirection = 1;
    settings.UseFont = Cp932::encode(u"ＭＳ 明朝");
    return settings;
}

} // namespace

class TestPdf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesMatchTodays_data();
    void pagesMatchTodays();
    void filesAreSoundSubsetAndSearchable_data();
    void filesAreSoundSubsetAndSearchable();
    void verticalPagesShowUpright_data();
    void verticalPagesShowUpright();
    void repeatedDrawingsWrittenOnce_data();
    void repeatedDrawingsWrittenOnce();
    void curvesMatchTodays();

private:
    QTemporaryDir m_dir;
};

void TestPdf::pagesMatchTodays_data()
{
    QTest::addColumn<Options>("options");
    const auto row = [](const char *name, Options options) { QTest::newRow(name) << options; };
    row("vertical, cross guides", [](SheetSettings &) {});
    row("horizontal, cross guides", [](SheetSettings &s) { s = horizontal(); });
    row("vertical, diagonal guides, date and number", [](SheetSettings &s) {
        s.GuideStyle = 1;
        s.DatePrint = 1;
        s.PrnNumPrint = 1;
    });
    row("horizontal, thirds, furigana boxes", [](SheetSettings &s) {
        s = horizontal();
        s.GuideStyle = 2;
        s.FuriganaFrame = 1;
    });
    row("vertical, no guides, 20 cells", [](SheetSettings &s) {
        s.CrossLine = 0;
        s.FrameNum = 9;
    });
    row("horizontal, hollow traces", [](SheetSettings &s) {
        s = horizontal();
        s.MakingPattern = 1;
        s.TraceStyle = 1;
    });
    row("vertical, hollow traces", [](SheetSettings &s) {
        s.MakingPattern = 1;
        s.TraceStyle = 1;
    });
    row("horizontal, faded coloured traces", [](SheetSettings &s) {
        s = horizontal();
        s.MakingPattern = 1;
        s.TraceFade = 1;
        s.TraceColor = 0x0080FF;
        s.CopybookColor = 0x800000;
    });
    row("horizontal, stroke order", [](SheetSettings &s) {
        s = horizontal();
        s.StrokeOrder = 1;
    });
    row("vertical, stroke order, hollow", [](SheetSettings &s) {
        s.StrokeOrder = 1;
        s.MakingPattern = 1;
        s.TraceStyle = 1;
    });
    row("horizontal, textbook face, readings, hollow", [](SheetSettings &s) {
        s = horizontal();
        s.UseFont = Cp932::encode(u"教科書体");
        s.Readings = 1;
        s.MakingPattern = 1;
        s.TraceStyle = 1;
    });
    row("vertical, textbook face, readings", [](SheetSettings &s) {
        s.UseFont = Cp932::encode(u"@教科書体");
        s.Readings = 1;
    });
}

// Rendered at 300 dpi, our page and today's show the same. A vertical page,
// which a viewer shows turned, is turned back first.
void TestPdf::pagesMatchTodays()
{
    QFETCH(Options, options);
    SheetSettings settings;
    options(settings);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    const QString ours = m_dir.filePath(name + u"-ours.pdf"_s);
    const QString todays = m_dir.filePath(name + u"-todays.pdf"_s);
    writeOurs(ours, settings, lines(sampleLines()));
    writeTodays(todays, settings, lines(sampleLines()));
    QImage ourPage = render(ours);
    if (settings.DocDirection == 0) {
        ourPage = ourPage.transformed(QTransform().rotate(-90));
    }
    comparePages(ourPage, render(todays));
}

void TestPdf::filesAreSoundSubsetAndSearchable_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("fonts");
    const auto copyWhole = [](SheetSettings &s) {
        s.MakingPattern = 4; // 視写１: every character of a line in its cells
        s.FrameNum = 9;      // 20 cells
    };
    QTest::newRow("horizontal") << Options([=](SheetSettings &s) {
        s = horizontal();
        copyWhole(s);
    }) << 1;
    QTest::newRow("vertical, its forms mapped back") << Options(copyWhole) << 1;
    QTest::newRow("textbook face, its fallback, readings, hollow")
        << Options([=](SheetSettings &s) {
               s = horizontal();
               copyWhole(s);
               s.UseFont = Cp932::encode(u"教科書体");
               s.Readings = 1;
               s.MakingPattern = 5; // 視写２: the traces after the model
               s.TraceStyle = 1;
           })
        << 2;
}

// qpdf finds nothing wrong; each font is an embedded subset with a Unicode map;
// the text comes back with every character of every line, vertical forms too.
void TestPdf::filesAreSoundSubsetAndSearchable()
{
    QFETCH(Options, options);
    QFETCH(int, fonts);
    SheetSettings settings;
    options(settings);
    const QStringList texts{u"牙のある学校へいきました。"_s, u"「がっこう」、ちょっとー"_s};
    const QString path = m_dir.filePath(u"sound.pdf"_s);
    writeOurs(path, settings, lines(texts));

    QString warnings;
    const QString check = run(u"qpdf"_s, {u"--check"_s, path}, &warnings);
    QVERIFY2(check.contains(u"No syntax or stream encoding errors"_s), qPrintable(check));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));

    const QStringList table = run(u"pdffonts"_s, {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QCOMPARE(table.size(), fonts);
    static const QRegularExpression subset(
        u"^[A-Z]{6}\\+\\S+\\s+CID TrueType\\s+Identity-H\\s+yes yes yes"_s);
    for (const QString &font : table) {
        QVERIFY2(subset.match(font).hasMatch(), qPrintable(font));
    }

    QString text = run(u"pdftotext"_s, {path, u"-"_s});
    text.remove(QRegularExpression(u"\\s"_s));
    for (const QString &line : texts) {
        if (settings.DocDirection == 1) {
            QVERIFY2(text.contains(line), qPrintable(text));
        }
        for (const QChar character : line) {
            QVERIFY2(text.contains(character), qPrintable(QString(character) + u" in "_s + text));
        }
    }
}

void TestPdf::verticalPagesShowUpright_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("rotation");
    QTest::newRow("vertical") << Options([](SheetSettings &) {}) << 90;
    QTest::newRow("vertical, stroke order")
        << Options([](SheetSettings &s) { s.StrokeOrder = 1; }) << 90;
    QTest::newRow("horizontal") << Options([](SheetSettings &s) { s = horizontal(); }) << 0;
}

// A vertical sheet is drawn on its side; its page is shown turned a quarter turn
// clockwise, on the same paper, so that a viewer shows it upright: its title
// row across the top, at the page's left edge as drawn.
void TestPdf::verticalPagesShowUpright()
{
    QFETCH(Options, options);
    QFETCH(int, rotation);
    SheetSettings settings;
    options(settings);
    const QString path = m_dir.filePath(u"upright.pdf"_s);
    writeOurs(path, settings, lines(sampleLines()));
    const QString info = run(u"pdfinfo"_s, {path});
    QVERIFY2(info.contains(QRegularExpression(u"Page rot:\\s+%1\\n"_s.arg(rotation))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(u"Page size:\\s+612 x 792 pts"_s)), qPrintable(info));
    const QImage shown = render(path);
    QCOMPARE(shown.width() > shown.height(), rotation == 90);
}

void TestPdf::repeatedDrawingsWrittenOnce_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("onePage");
    QTest::newRow("dense grid") << Options([](SheetSettings &s) {
        s = horizontal();
        s.MakingPattern = 4;
        s.FrameNum = 9;
    }) << 1;
    // The grid, and 販 at the size of its traces.
    QTest::newRow("hollow glyph whose contours cross") << Options([](SheetSettings &s) {
        s = horizontal();
        s.MakingPattern = 5; // 視写２
        s.TraceStyle = 1;
    }) << 2;
}

// The grid and its guides are one form however many pages draw it; a hollow
// glyph whose strokes overlap is one form however many cells show it.
void TestPdf::repeatedDrawingsWrittenOnce()
{
    QFETCH(Options, options);
    QFETCH(int, onePage);
    SheetSettings settings;
    options(settings);
    const int perPage = Worksheet::linesPerPageFor(settings);
    QStringList texts;
    for (int i = 0; i < perPage; ++i) {
        texts << sampleLines()[i % sampleLines().size()];
    }
    const QString one = m_dir.filePath(u"one.pdf"_s);
    const QString five = m_dir.filePath(u"five.pdf"_s);
    writeOurs(one, settings, lines(texts));
    writeOurs(five, settings, lines(texts + texts + texts + texts + texts));
    QCOMPARE(forms(one), onePage);
    QCOMPARE(forms(five), onePage);
}

// Brush-like strokes among figures of other colours, as today's pages draw them.
void TestPdf::curvesMatchTodays()
{
    const auto draw = [](DrawingSurface &surface) {
        surface.setPenColor(0x000000);
        surface.setBrushColor(0xC0C0C0);
        surface.Rectangle(400, 400, 2000, 2000);
        surface.setPenColor(0x0000FF);
        surface.Curve({{500, 500}, {900, 300}, {1300, 1700}, {1900, 1500}}, 40);
        surface.setPenColor(0x202020);
        surface.Curve({{500, 1900},
                       {800, 1000},
                       {1200, 1000},
                       {1500, 1900},
                       {1600, 1950},
                       {1800, 1200},
                       {1900, 600}},
                      12.5);
        surface.setPenStyle(PenStyle::Dot);
        surface.MoveTo(400, 1200);
        surface.LineTo(2000, 1200);
    };
    const QString ours = m_dir.filePath(u"curves-ours.pdf"_s);
    const QString todays = m_dir.filePath(u"curves-todays.pdf"_s);
    {
        PdfOutput pdf(ours, u"test"_s, Paper, Dpi);
        pdf.begin();
        draw(pdf.nextPage());
        pdf.finish();
    }
    {
        QPdfWriter writer(todays);
        writer.setResolution(Dpi);
        writer.setPageSize(QPageSize(Paper));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        PageSurface surface(painter);
        draw(surface);
    }
    comparePages(render(ours), render(todays));
}

QTEST_MAIN(TestPdf)
#include "tst_pdf.moc"
