/*
 * Checks the drawing surfaces against one another: a RasterSurface that fills an image pixel by
 * pixel, a PageSurface painting through a QPainter into a QPicture that is then played back, a
 * RecordingSurface that writes each call as a line of text, and the PNG and PDF outputs. Figures
 * are compared as small pictures spelt in letters, text by the bounds and centre of its ink, and
 * fonts by the family and glyph FontFaces resolves for a face name, its fallback, and its vertical
 * and ruby forms. Color keeps red in its low byte, so the helpers convert to and from QRgb before
 * comparing pixels.
 */
#include "cp932.h"
#include "featureglyphs.h"
#include "fontface.h"
#include "fontfaces.h"
#include "pagesurface.h"
#include "pdfoutput.h"
#include "pngoutput.h"
#include "rastersurface.h"
#include "recordingsurface.h"

#include <QDir>
#include <QFontInfo>
#include <QPicture>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <limits>

namespace {

// Colours a figure test paints with, and how its expected picture spells them.
constexpr Color Background = 0x00C000; // 'g': what the test painted first
// As a Color 0x0000FF is pure red, which an image holds as QRgb 0xFF0000, the pixel picture()
// spells '#'.
constexpr Color Pen = 0x0000FF;        // '#'
// Likewise 0xFF0000 is blue, QRgb 0x0000FF, spelt 'o'.
constexpr Color Brush = 0xFF0000;      // 'o'

QByteArray sjis(const QString &text)
{
    // Face names go to the surfaces and FontFaces as CP932 bytes.
    return Cp932::encode(text);
}

Color pixel(const QImage &image, QPoint at)
{
    // Turns the image's QRgb back into Color order so it compares with Pen, Brush and the rest.
    return fromRgb(image.pixel(at));
}

QStringList picture(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off; the letters are chosen in the image's own RGB order, so '#' is
            // Pen and 'o' is Brush.
            const QRgb rgb = image.pixel(x, y) & 0xFFFFFF;
            // Any other colour, such as an antialiased edge, becomes '?' and fails the comparison.
            row += rgb == 0x00C000 ? u'g' : rgb == 0xFF0000 ? u'#' : rgb == 0x0000FF ? u'o' : u'?';
        }
        rows << row;
    }
    return rows;
}

// The ink (darker than mid grey) of a text drawn black on white.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A grey level below 128 counts as ink.
            if (qGray(image.pixel(x, y)) < 128) {
                // Starting from a null rectangle, each ink pixel widens the bounds; an image with
                // no ink gives an empty rectangle.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

QImage drawText(const QByteArray &face, int height, const QString &text, QSize size, QPoint at,
                bool rubyForms = false)
{
    // A new surface is white all over, which the outside checks of textBackground rely on.
    RasterSurface surface(size.width(), size.height());
    surface.setFontFace(face);
    surface.setFontHeight(height);
    // The callers leave this off except rubyFormsDrawn, which draws the same text both ways.
    surface.setRubyForms(rubyForms);
    surface.TextOut(at.x(), at.y(), text);
    return surface.image();
}

// Which call figures() makes: Rectangle with both corners, or MoveTo then LineTo.
enum class Figure { Rectangle, Line };

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data fills the table its namesake reads
// with QFETCH.
class TestSurfaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figures_data();
    void figures();
    void textBackground_data();
    void textBackground();
    void faceFamily_data();
    void faceFamily();
    void verticalShaping_data();
    void verticalShaping();
    void fallbackFace_data();
    void fallbackFace();
    void rubyForms_data();
    void rubyForms();
    void rubyFormsDrawn_data();
    void rubyFormsDrawn();
    void turnedGlyphReadsUpright_data();
    void turnedGlyphReadsUpright();
    void glyphFillsItsCell_data();
    void glyphFillsItsCell();
    void outlineDrawsTheEdges_data();
    void outlineDrawsTheEdges();
    void leanOutlineFollowsTheFullOne_data();
    void leanOutlineFollowsTheFullOne();
    void imageStaysAsTaken();
    void pngGreyWithoutColour_data();
    void pngGreyWithoutColour();
    void vectorFiguresKeepTheirOrder();
    void pdfPagesKeepTheirFigures();
    void blanksDrawNothing();
    void traceTextStaysOnItsLine_data();
    void traceTextStaysOnItsLine();
};

void TestSurfaces::figures_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<PenStyle>("penStyle");
    QTest::addColumn<BrushStyle>("brushStyle");
    QTest::addColumn<QStringList>("expected");

    const auto rect = [](const char *name, QPoint from, QPoint to, int width, PenStyle pen,
                         BrushStyle brush, const QStringList &expected) {
        QTest::newRow(name) << Figure::Rectangle << from << to << width << pen << brush << expected;
    };
    const auto line = [](const char *name, QPoint from, QPoint to, int width, PenStyle pen,
                         BrushStyle brush, const QStringList &expected) {
        QTest::newRow(name) << Figure::Line << from << to << width << pen << brush << expected;
    };
    const QStringList rectPen1Solid{
        u"gggggggg"_qs, u"g#####gg"_qs, u"g#ooo#gg"_qs,
        u"g#ooo#gg"_qs, u"g#####gg"_qs, u"gggggggg"_qs,
    };
    // The right and bottom coordinates are exclusive: from (1,1) to (6,5) covers x 1 to 5 and y 1
    // to 4, the pen on the border and the brush inside.
    rect("rect pen 1, solid brush: right and bottom exclusive", {1, 1}, {6, 5}, 1, PenStyle::Solid,
         BrushStyle::Solid, rectPen1Solid);
    // Swapped corners give the same rectangle.
    rect("rect corners given the other way round", {6, 5}, {1, 1}, 1, PenStyle::Solid,
         BrushStyle::Solid, rectPen1Solid);
    // A clear brush leaves the inside as the background.
    rect("rect pen 1, clear brush", {1, 1}, {6, 5}, 1, PenStyle::Solid, BrushStyle::Clear,
         {u"gggggggg"_qs, u"g#####gg"_qs, u"g#ggg#gg"_qs, u"g#ggg#gg"_qs, u"g#####gg"_qs,
          u"gggggggg"_qs});
    // A pen of 2 straddles the edge: the border of (2,2)-(7,6) takes columns 1-2 and 5-6 and rows
    // 1-2 and 4-5, leaving brush only at x 3 and 4 on row 3.
    rect("rect pen 2 centred: a pixel before each edge", {2, 2}, {7, 6}, 2, PenStyle::Solid,
         BrushStyle::Solid,
         {u"ggggggggg"_qs, u"g######gg"_qs, u"g######gg"_qs, u"g##oo##gg"_qs, u"g######gg"_qs,
          u"g######gg"_qs, u"ggggggggg"_qs});
    rect("rect pen 2, clear brush", {2, 2}, {7, 6}, 2, PenStyle::Solid, BrushStyle::Clear,
         {u"ggggggggg"_qs, u"g######gg"_qs, u"g######gg"_qs, u"g##gg##gg"_qs, u"g######gg"_qs,
          u"g######gg"_qs, u"ggggggggg"_qs});
    // The dots run on round the outline from the top left corner: x 1, 3 and 5 along the top,
    // (5,3) down the right, x 4 and 2 along the bottom going left, then (1,3) on the way up.
    rect("rect dotted: dots alternate round the outline", {1, 1}, {6, 5}, 1, PenStyle::Dot,
         BrushStyle::Clear,
         {u"gggggggg"_qs, u"g#g#g#gg"_qs, u"gggggggg"_qs, u"g#ggg#gg"_qs, u"gg#g#ggg"_qs,
          u"gggggggg"_qs});

    // The end point is not drawn: (1,1) to (6,1) inks x 1 to 5.
    line("line right, end excluded", {1, 1}, {6, 1}, 1, PenStyle::Solid, BrushStyle::Clear,
         {u"gggggggggg"_qs, u"g#####gggg"_qs, u"gggggggggg"_qs});
    // Drawn leftwards from x 8, the line stops before x 3.
    line("line left, end excluded", {8, 1}, {3, 1}, 1, PenStyle::Solid, BrushStyle::Clear,
         {u"gggggggggg"_qs, u"gggg#####g"_qs, u"gggggggggg"_qs});
    line("line down, end excluded", {1, 1}, {1, 4}, 1, PenStyle::Solid, BrushStyle::Clear,
         {u"ggg"_qs, u"g#g"_qs, u"g#g"_qs, u"g#g"_qs, u"ggg"_qs, u"ggg"_qs});
    line("line up, end excluded", {1, 4}, {1, 1}, 1, PenStyle::Solid, BrushStyle::Clear,
         {u"ggg"_qs, u"ggg"_qs, u"g#g"_qs, u"g#g"_qs, u"g#g"_qs, u"ggg"_qs});
    // A pen of 2 on row 2 takes rows 1 and 2.
    line("line pen 2 centred: a row above", {1, 2}, {7, 2}, 2, PenStyle::Solid, BrushStyle::Clear,
         {u"ggggggggg"_qs, u"g######gg"_qs, u"g######gg"_qs, u"ggggggggg"_qs});
    // A pen of 2 on column 2 takes columns 1 and 2.
    line("line pen 2 centred: a column to the left", {2, 1}, {2, 4}, 2, PenStyle::Solid,
         BrushStyle::Clear, {u"ggggg"_qs, u"g##gg"_qs, u"g##gg"_qs, u"g##gg"_qs, u"ggggg"_qs});
    // Dots fall on the first pixel and every second one after it, so from x 1 they are 1, 3, 5 and
    // 7, the end 8 left out.
    line("dotted right from an odd column", {1, 1}, {8, 1}, 1, PenStyle::Dot, BrushStyle::Clear,
         {u"gggggggggg"_qs, u"g#g#g#g#gg"_qs, u"gggggggggg"_qs});
    line("dotted left from an odd column", {7, 1}, {0, 1}, 1, PenStyle::Dot, BrushStyle::Clear,
         {u"gggggggggg"_qs, u"g#g#g#g#gg"_qs, u"gggggggggg"_qs});
    // Started on x 8 the dots are 8, 6, 4 and 2: they follow the start point, not the column's
    // parity.
    line("dotted left from an even column", {8, 1}, {1, 1}, 1, PenStyle::Dot, BrushStyle::Clear,
         {u"gggggggggg"_qs, u"gg#g#g#g#g"_qs, u"gggggggggg"_qs});
    line("dotted down", {1, 1}, {1, 6}, 1, PenStyle::Dot, BrushStyle::Clear,
         {u"ggg"_qs, u"g#g"_qs, u"ggg"_qs, u"g#g"_qs, u"ggg"_qs, u"g#g"_qs, u"ggg"_qs});
    // With a solid brush the gaps between dots take the brush colour.
    line("dotted with a solid brush fills the gaps", {1, 1}, {8, 1}, 1, PenStyle::Dot,
         BrushStyle::Solid, {u"gggggggggg"_qs, u"g#o#o#o#gg"_qs, u"gggggggggg"_qs});
    // A dotted pen wider than 1 draws as solid.
    line("dotted pen 2 draws solid", {1, 2}, {7, 2}, 2, PenStyle::Dot, BrushStyle::Clear,
         {u"ggggggggg"_qs, u"g######gg"_qs, u"g######gg"_qs, u"ggggggggg"_qs});
    line("diagonal down right, end excluded", {1, 1}, {5, 5}, 1, PenStyle::Solid, BrushStyle::Clear,
         {u"gggggg"_qs, u"g#gggg"_qs, u"gg#ggg"_qs, u"ggg#gg"_qs, u"gggg#g"_qs, u"gggggg"_qs});
    // Along a diagonal the dots fall on every second pixel: (1,1), (3,3) and (5,5).
    line("dotted diagonal down right", {1, 1}, {6, 6}, 1, PenStyle::Dot, BrushStyle::Clear,
         {u"ggggggg"_qs, u"g#ggggg"_qs, u"ggggggg"_qs, u"ggg#ggg"_qs, u"ggggggg"_qs, u"ggggg#g"_qs,
          u"ggggggg"_qs});
    line("dotted diagonal down left", {5, 1}, {0, 6}, 1, PenStyle::Dot, BrushStyle::Clear,
         {u"ggggggg"_qs, u"ggggg#g"_qs, u"ggggggg"_qs, u"ggg#ggg"_qs, u"ggggggg"_qs, u"g#ggggg"_qs,
          u"ggggggg"_qs});
    line("dotted diagonal up right", {1, 5}, {5, 1}, 1, PenStyle::Dot, BrushStyle::Clear,
         {u"gggggg"_qs, u"gggggg"_qs, u"gggggg"_qs, u"ggg#gg"_qs, u"gggggg"_qs, u"g#gggg"_qs,
          u"gggggg"_qs});
    // The line steps one column at a time from (9,1) and drops a row every other column, so the
    // dots at x 9, 7, 5 and 3 land on rows 1 to 4.
    line("dotted shallow slant: a dot every other step", {9, 1}, {1, 5}, 1, PenStyle::Dot,
         BrushStyle::Clear,
         {u"gggggggggg"_qs, u"ggggggggg#"_qs, u"ggggggg#gg"_qs, u"ggggg#gggg"_qs, u"ggg#gggggg"_qs,
          u"gggggggggg"_qs});
    // The gaps of a diagonal take the brush colour too, at (2,2) and (4,4).
    line("dotted diagonal with a solid brush fills the gaps", {1, 1}, {5, 5}, 1, PenStyle::Dot,
         BrushStyle::Solid,
         {u"gggggg"_qs, u"g#gggg"_qs, u"ggoggg"_qs, u"ggg#gg"_qs, u"ggggog"_qs, u"gggggg"_qs});
}

// Each figure on an image, filled pixel by pixel, and on a vector device (a
// QPicture, played back onto an image), stroked: both must give the same pixels,
// except that a slanted line is only kept near its pixels on the vector device.
void TestSurfaces::figures()
{
    QFETCH(Figure, figure);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, penWidth);
    QFETCH(PenStyle, penStyle);
    QFETCH(BrushStyle, brushStyle);
    QFETCH(QStringList, expected);
    // The expected picture's width and height give the surface's size.
    const QSize size(int(expected.first().size()), int(expected.size()));

    const auto draw = [&](DrawingSurface &surface) {
        surface.setPenColor(Background);
        surface.setBrushColor(Background);
        // The whole surface is painted background first, so every pixel the figure misses reads
        // 'g'.
        surface.Rectangle(0, 0, size.width(), size.height());
        surface.setPenColor(Pen);
        surface.setBrushColor(Brush);
        surface.setPenWidth(penWidth);
        surface.setPenStyle(penStyle);
        surface.setBrushStyle(brushStyle);
        if (figure == Figure::Rectangle) {
            surface.Rectangle(from.x(), from.y(), to.x(), to.y());
        } else {
            surface.MoveTo(from.x(), from.y());
            surface.LineTo(to.x(), to.y());
        }
    };

    RasterSurface raster(size.width(), size.height());
    draw(raster);
    QCOMPARE(picture(raster.image()), expected);

    QPicture recorded;
    {
        // The painter must end before the picture is played, which closing this scope does.
        QPainter painter(&recorded);
        PageSurface vector(painter);
        draw(vector);
    }
    QImage played(size, QImage::Format_RGB32);
    // Anything the picture leaves unpainted stays white and reads '?'.
    played.fill(Qt::white);
    QPainter(&played).drawPicture(0, 0, recorded);
    // Only a line whose x and y both change is slanted; straight lines and rectangles must match
    // exactly.
    if (figure == Figure::Line && from.x() != to.x() && from.y() != to.y()) {
        // A slanted stroke is rounded to pixels by Qt's stroker, its own way: it has
        // ink, all of it within a pixel of the line's pixels' bounds.
        QRect bounds;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // The bounds of every pixel the expected picture inks.
                bounds |= expected[y][x] == u'g' ? QRect() : QRect(x, y, 1, 1);
            }
        }
        const QStringList strokes = picture(played);
        // The stroke must have left some pen colour.
        QVERIFY(strokes.join(QString()).contains(u'#'));
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Any pixel that is not background must lie inside those bounds widened by one
                // pixel each way.
                QVERIFY2(strokes[y][x] == u'g' || bounds.adjusted(-1, -1, 1, 1).contains(x, y),
                         qPrintable(strokes.join(u'\n')));
            }
        }
        return;
    }
    QCOMPARE(picture(played), expected);
}

void TestSurfaces::textBackground_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("text");
    QTest::addColumn<BrushStyle>("brushStyle");
    QTest::addColumn<int>("boxWidth");

    // A full-width character is as wide as the height: two of them at 20 give a box 40 wide.
    QTest::newRow("full width, solid brush")
        << u"ＭＳ 明朝"_qs << u"あい"_qs << BrushStyle::Solid << 40;
    // Half-width characters are half as wide: 20 for two.
    QTest::newRow("half width, solid brush")
        << u"ＭＳ 明朝"_qs << u"AB"_qs << BrushStyle::Solid << 20;
    // In a vertical face the box still runs along x: 10 for A and 20 each for あ and い make 50.
    QTest::newRow("vertical, mixed widths")
        << u"@ＭＳ 明朝"_qs << u"Aあい"_qs << BrushStyle::Solid << 50;
    // A clear brush draws no box at all.
    QTest::newRow("clear brush: no box") << u"ＭＳ 明朝"_qs << u"あい"_qs << BrushStyle::Clear << 0;
    // Nor does an empty text.
    QTest::newRow("empty text: no box") << u"ＭＳ 明朝"_qs << QString() << BrushStyle::Solid << 0;
}

void TestSurfaces::textBackground()
{
    QFETCH(QString, face);
    QFETCH(QString, text);
    QFETCH(BrushStyle, brushStyle);
    QFETCH(int, boxWidth);
    const QPoint at(5, 6);
    const int height = 20;

    RasterSurface surface(70, 32);
    surface.setFontFace(sjis(face));
    surface.setFontHeight(height);
    surface.setBrushStyle(brushStyle);
    surface.setBrushColor(Brush);
    surface.TextOut(at.x(), at.y(), text);
    const QImage image = surface.image();

    int brushPixels = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 70; ++x) {
            // Counts pixels of the brush colour anywhere on the image.
            brushPixels += pixel(image, QPoint(x, y)) == Brush;
        }
    }
    if (boxWidth == 0) {
        QCOMPARE(brushPixels, 0);
        return;
    }
    // The box starts at the text's origin and is as tall as the font height.
    const QRect box(at, QSize(boxWidth, height));
    for (const QPoint corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        // All four corners are brush.
        QCOMPARE(pixel(image, corner), Brush);
    }
    for (const QPoint outside : {box.topLeft() - QPoint(1, 0), box.topLeft() - QPoint(0, 1),
                                 box.topRight() + QPoint(1, 0), box.bottomLeft() + QPoint(0, 1)}) {
        // The pixels just beyond its left, top, right and bottom are still white.
        QCOMPARE(pixel(image, outside), Color(0xFFFFFF));
    }
}

void TestSurfaces::faceFamily_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("standIn");

    // Each Windows face name resolves to a family the system has; the last column marks the names
    // for which Qt's own font matching gives that family too.
    QTest::newRow("ＭＳ 明朝") << u"ＭＳ 明朝"_qs << u"IPAMincho"_qs << false << true;
    QTest::newRow("ＭＳ ゴシック") << u"ＭＳ ゴシック"_qs << u"IPAGothic"_qs << false << true;
    QTest::newRow("ＭＳ Ｐ明朝") << u"ＭＳ Ｐ明朝"_qs << u"IPAPMincho"_qs << false << true;
    QTest::newRow("ＭＳ Ｐゴシック") << u"ＭＳ Ｐゴシック"_qs << u"IPAPGothic"_qs << false << true;
    // An '@' in front asks for the same family turned for vertical text.
    QTest::newRow("@ＭＳ Ｐゴシック") << u"@ＭＳ Ｐゴシック"_qs << u"IPAPGothic"_qs << true << true;
    QTest::newRow("教科書体") << u"教科書体"_qs << u"Klee One"_qs << false << true;
    QTest::newRow("@教科書体") << u"@教科書体"_qs << u"Klee One"_qs << true << true;
    QTest::newRow("筆順") << u"筆順"_qs << u"KanjiStrokeOrders"_qs << false << true;
    // A name FontFaces does not know falls back to IPAMincho.
    QTest::newRow("unknown face") << u"ＭＳ 教科書体"_qs << u"IPAMincho"_qs << false << false;
    // So does no name at all.
    QTest::newRow("no face") << QString() << u"IPAMincho"_qs << false << false;
    // A family the system has is used as named.
    QTest::newRow("a face the system has") << u"IPAGothic"_qs << u"IPAGothic"_qs << false << false;
}

void TestSurfaces::faceFamily()
{
    QFETCH(QString, face);
    QFETCH(QString, family);
    QFETCH(bool, vertical);
    QFETCH(bool, standIn);

    FontFaces faces;
    FontFace &resolved = faces.face(sjis(face));
    QCOMPARE(resolved.sizedFont(20).familyName(), family);
    // A vertical face turns every full-width character.
    QCOMPARE(resolved.glyph(u"漢").turned, vertical);
    // The static family() gives the same family from the name alone.
    QCOMPARE(FontFaces::family(sjis(face)), family);
    // Widgets naming a Windows face get its stand-in too.
    if (standIn) {
        // The '@' is dropped because QFont takes a family name; QFontInfo reports the family
        // actually matched.
        QCOMPARE(QFontInfo(QFont(face.mid(vertical ? 1 : 0))).family(), family);
    }
}

void TestSurfaces::verticalShaping_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("hasVerticalForm");

    QTest::newRow("。") << u"。"_qs << true;
    QTest::newRow("ー") << u"ー"_qs << true;
    QTest::newRow("「") << u"「"_qs << true;
    QTest::newRow("っ") << u"っ"_qs << true;
    QTest::newRow("あ") << u"あ"_qs << false;
}

void TestSurfaces::verticalShaping()
{
    QFETCH(QString, character);
    QFETCH(bool, hasVerticalForm);

    FontFaces faces;
    const QRawFont &font = faces.face(sjis(u"ＭＳ 明朝"_qs)).sizedFont(20);
    // value(0) gives 0 when no glyph is found, which the check below rejects.
    const quint32 horizontal = font.glyphIndexesForString(character).value(0);
    const quint32 vertical =
        FeatureGlyphs(font).glyphIndex(character, FeatureGlyphs::VerticalForms);
    QVERIFY(horizontal != 0);
    QVERIFY(vertical != 0);
    // The two differ exactly when the character has a vertical form: 。, ー, 「 and っ do, あ does not.
    QCOMPARE(vertical != horizontal, hasVerticalForm);
}

void TestSurfaces::fallbackFace_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("fallback"); // given by the surface; empty: the face's own
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("verticalForm");

    const QString own;
    QTest::newRow("令 in Klee One") << u"教科書体"_qs << own << u"令"_qs << u"Klee One"_qs << false;
    // Klee One has no 牙, so the textbook face takes it from IPAMincho.
    QTest::newRow("牙 lacking: IPAMincho")
        << u"教科書体"_qs << own << u"牙"_qs << u"IPAMincho"_qs << false;
    // Taken from IPAMincho, the vertical 牙 is still turned but has no vertical form.
    QTest::newRow("vertical 牙 lacking: IPAMincho")
        << u"@教科書体"_qs << own << u"牙"_qs << u"IPAMincho"_qs << false;
    // Klee One's own vertical forms are used where it has them.
    QTest::newRow("vertical 。 in Klee One's form")
        << u"@教科書体"_qs << own << u"。"_qs << u"Klee One"_qs << true;
    QTest::newRow("vertical っ in Klee One's form")
        << u"@教科書体"_qs << own << u"っ"_qs << u"Klee One"_qs << true;
    // A face that has 牙 itself draws it from its own family.
    QTest::newRow("a face without a fallback")
        << u"ＭＳ 明朝"_qs << own << u"牙"_qs << u"IPAMincho"_qs << false;

    const QString mincho = u"@ＭＳ 明朝"_qs;
    // The stroke order face is given the sheet's face as its fallback.
    QTest::newRow("stroke order 永")
        << u"@筆順"_qs << mincho << u"永"_qs << u"KanjiStrokeOrders"_qs << false;
    QTest::newRow("stroke order あ")
        << u"@筆順"_qs << mincho << u"あ"_qs << u"KanjiStrokeOrders"_qs << false;
    // A character the stroke order face lacks comes from the sheet's face.
    QTest::newRow("stroke order lacking 仡: the sheet's face")
        << u"@筆順"_qs << mincho << u"仡"_qs << u"IPAMincho"_qs << false;
    // In vertical text 。, っ and ー come from the sheet's face in its vertical form.
    QTest::newRow("stroke order vertical 。: the sheet's vertical form")
        << u"@筆順"_qs << mincho << u"。"_qs << u"IPAMincho"_qs << true;
    QTest::newRow("stroke order vertical っ: the sheet's vertical form")
        << u"@筆順"_qs << mincho << u"っ"_qs << u"IPAMincho"_qs << true;
    QTest::newRow("stroke order vertical ー: the sheet's vertical form")
        << u"@筆順"_qs << mincho << u"ー"_qs << u"IPAMincho"_qs << true;
    // Drawn horizontally, 。 comes from the stroke order face itself.
    QTest::newRow("stroke order horizontal 。: its own")
        << u"筆順"_qs << u"ＭＳ 明朝"_qs << u"。"_qs << u"KanjiStrokeOrders"_qs << false;
    // With the textbook face as fallback, the vertical form of っ comes from Klee One.
    QTest::newRow("stroke order on the textbook face: っ in Klee One's form")
        << u"@筆順"_qs << u"@教科書体"_qs << u"っ"_qs << u"Klee One"_qs << true;
    // 昞, which Klee One lacks as well, comes from the textbook face's own fallback.
    QTest::newRow("stroke order on the textbook face: 昞 from its fallback")
        << u"@筆順"_qs << u"@教科書体"_qs << u"昞"_qs << u"IPAMincho"_qs << false;
}

void TestSurfaces::fallbackFace()
{
    QFETCH(QString, face);
    QFETCH(QString, fallback);
    QFETCH(QString, character);
    QFETCH(QString, family);
    QFETCH(bool, verticalForm);
    FontFaces faces;
    FontFace &resolved = faces.face(sjis(face), sjis(fallback));
    const FontFace::Glyph &glyph = resolved.glyph(character);
    // None of these ends in a glyph flagged as fallback, and each has a nonzero index.
    QVERIFY(!glyph.fallback);
    QVERIFY(glyph.index != 0);
    // glyph.face is the face that draws the glyph, which may be a fallback's.
    QCOMPARE(glyph.face->sizedFont(20).familyName(), family);
    QCOMPARE(glyph.verticalForm, verticalForm);
    // Turned for '@' faces, whichever family draws it.
    QCOMPARE(glyph.turned, face.startsWith(u'@'));
}

void TestSurfaces::rubyForms_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("fallback"); // given by the surface; empty: the face's own
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("ownForm"); // a ruby form of its own, not the usual glyph

    const QString own;
    // Klee One has ruby forms of its own for kana, upright and vertical.
    QTest::newRow("Klee One か") << u"教科書体"_qs << own << u"か"_qs << true;
    QTest::newRow("Klee One っ") << u"教科書体"_qs << own << u"っ"_qs << true;
    QTest::newRow("Klee One vertical か") << u"@教科書体"_qs << own << u"か"_qs << true;
    QTest::newRow("Klee One vertical っ") << u"@教科書体"_qs << own << u"っ"_qs << true;
    // A character Klee One lacks comes from IPAMincho without a ruby form.
    QTest::newRow("Klee One lacking 牙: IPAMincho's usual")
        << u"教科書体"_qs << own << u"牙"_qs << false;
    // IPAMincho and IPAGothic have no ruby forms of their own, so the usual glyph is used.
    QTest::newRow("IPAMincho か") << u"ＭＳ 明朝"_qs << own << u"か"_qs << false;
    QTest::newRow("IPAMincho vertical っ") << u"@ＭＳ 明朝"_qs << own << u"っ"_qs << false;
    QTest::newRow("IPAGothic ゃ") << u"ＭＳ ゴシック"_qs << own << u"ゃ"_qs << false;
    QTest::newRow("stroke order on the textbook face: っ in Klee One's form")
        << u"@筆順"_qs << u"@教科書体"_qs << u"っ"_qs << true;
}

void TestSurfaces::rubyForms()
{
    QFETCH(QString, face);
    QFETCH(QString, fallback);
    QFETCH(QString, character);
    QFETCH(bool, ownForm);
    FontFaces faces;
    // resolve(1) drops the '@' from both names to reach the upright faces; an empty fallback stays
    // empty.
    const auto resolve = [&](qsizetype from) -> FontFace & {
        return faces.face(sjis(face.mid(from)), sjis(fallback.mid(from)));
    };
    FontFace &resolved = resolve(0);
    // The usual glyph, for the ruby one to be compared against.
    const FontFace::Glyph usual = resolved.glyph(character);
    const FontFace::Glyph &ruby = resolved.rubyGlyph(character);
    QVERIFY(ruby.index != 0);
    // The index differs just where the face has its own ruby form.
    QCOMPARE(ruby.index != usual.index, ownForm);
    // Drawn by the same face, in the same place, turned as the usual glyph is.
    QCOMPARE(ruby.face, usual.face);
    QCOMPARE(ruby.turned, usual.turned);
    QCOMPARE(ruby.verticalForm, usual.verticalForm);
    // A vertical form stays one in ruby: not the upright ruby form.
    const quint32 upright = resolve(ruby.turned ? 1 : 0).rubyGlyph(character).index;
    // For a vertical form such as っ the ruby glyph differs from the upright one; for か, with no
    // vertical form, they are the same.
    QCOMPARE(ruby.index != upright, usual.verticalForm);
}

void TestSurfaces::rubyFormsDrawn_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changes");

    QTest::newRow("ＭＳ 明朝: as before") << u"ＭＳ 明朝"_qs << u"がっこう"_qs << false;
    QTest::newRow("@ＭＳ 明朝: as before") << u"@ＭＳ 明朝"_qs << u"きょう。"_qs << false;
    QTest::newRow("ＭＳ ゴシック: as before") << u"ＭＳ ゴシック"_qs << u"しゃしん"_qs << false;
    QTest::newRow("教科書体 in Klee One's") << u"教科書体"_qs << u"がっこう"_qs << true;
    QTest::newRow("@教科書体 in Klee One's") << u"@教科書体"_qs << u"きょう"_qs << true;
    QTest::newRow("教科書体 lacking 牙: IPAMincho's, as before")
        << u"教科書体"_qs << u"牙"_qs << false;
}

// A reading's kana as the engine draws them, with ruby forms off and on.
void TestSurfaces::rubyFormsDrawn()
{
    QFETCH(QString, face);
    QFETCH(QString, text);
    QFETCH(bool, changes);
    // Room for each character at height 16.
    const QSize size(16 * int(text.size()), 16);
    const QImage usual = drawText(sjis(face), 16, text, size, QPoint());
    const QImage ruby = drawText(sjis(face), 16, text, size, QPoint(), true);
    // Ruby forms must still draw ink.
    QVERIFY(!inkBounds(ruby).isEmpty());
    // The images differ only for the textbook face's kana, which have ruby forms; the other faces
    // draw exactly as before.
    QCOMPARE(ruby != usual, changes);
}

void TestSurfaces::turnedGlyphReadsUpright_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("inkAtRight");
    QTest::addColumn<bool>("inkAtTop");

    // As read: vertical faces with the sheet turned a quarter turn clockwise.
    QTest::newRow("vertical 。 upper right") << u"@ＭＳ 明朝"_qs << u"。"_qs << true << true;
    QTest::newRow("vertical 、 upper right") << u"@ＭＳ 明朝"_qs << u"、"_qs << true << true;
    QTest::newRow("vertical ゃ upper right") << u"@ＭＳ ゴシック"_qs << u"ゃ"_qs << true << true;
    // A horizontal 。 sits at the lower left, with no turning.
    QTest::newRow("horizontal 。 lower left") << u"ＭＳ 明朝"_qs << u"。"_qs << false << false;
}

void TestSurfaces::turnedGlyphReadsUpright()
{
    QFETCH(QString, face);
    QFETCH(QString, character);
    QFETCH(bool, inkAtRight);
    QFETCH(bool, inkAtTop);

    // One 28 by 28 cell holding the character at height 28.
    QImage cell = drawText(sjis(face), 28, character, QSize(28, 28), QPoint());
    if (face.startsWith(u'@')) {
        // A vertical face's cell is turned a quarter turn clockwise, so the glyph is seen as it is
        // read.
        cell = cell.transformed(QTransform().rotate(90));
    }
    const QPointF inkCentre = QRectF(inkBounds(cell)).center();
    QVERIFY2(!inkBounds(cell).isEmpty(), "no ink");
    // The cell's middle is 14: ink centred right of it is at the right, and above it at the top.
    QCOMPARE(inkCentre.x() > 14, inkAtRight);
    QCOMPARE(inkCentre.y() < 14, inkAtTop);
}

void TestSurfaces::glyphFillsItsCell_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("character");

    // An empty face name uses the default face.
    QTest::newRow("default face 漢") << QString() << u"漢"_qs;
    QTest::newRow("ＭＳ 明朝 漢") << u"ＭＳ 明朝"_qs << u"漢"_qs;
    QTest::newRow("ＭＳ ゴシック 漢") << u"ＭＳ ゴシック"_qs << u"漢"_qs;
    QTest::newRow("@ＭＳ 明朝 漢") << u"@ＭＳ 明朝"_qs << u"漢"_qs;
    QTest::newRow("@ＭＳ 明朝 ー") << u"@ＭＳ 明朝"_qs << u"ー"_qs;
    QTest::newRow("教科書体 漢") << u"教科書体"_qs << u"漢"_qs;
    QTest::newRow("@教科書体 漢") << u"@教科書体"_qs << u"漢"_qs;
    // Glyphs taken from the fallback must fill the cell the same way.
    QTest::newRow("教科書体 牙, from its fallback") << u"教科書体"_qs << u"牙"_qs;
    QTest::newRow("@教科書体 牙, from its fallback") << u"@教科書体"_qs << u"牙"_qs;
}

// A glyph at height 28 lies inside its 28 x 28 cell, neither clipped nor shrunk,
// about centred. The image is larger than the cell so that clipping would show.
void TestSurfaces::glyphFillsItsCell()
{
    QFETCH(QString, face);
    QFETCH(QString, character);
    // A 28-pixel cell at (10,10), with the text drawn at the cell's height.
    const QRect cell(10, 10, 28, 28);

    const QRect ink =
        inkBounds(drawText(sjis(face), cell.height(), character, QSize(48, 48), cell.topLeft()));
    // All ink lies inside the cell, none spilled past it.
    QVERIFY2(cell.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                                .arg(ink.x())
                                                .arg(ink.y())
                                                .arg(ink.width())
                                                .arg(ink.height())));
    // At least 21 of the 28 pixels on the longer side, so the glyph was not shrunk.
    QVERIFY(std::max(ink.width(), ink.height()) >= 21);
    // The ink's centre must lie within 2.5 pixels of the cell's centre both ways.
    const QPointF offCentre = QRectF(ink).center() - QRectF(cell).center();
    QVERIFY2(
        std::abs(offCentre.x()) <= 2.5 && std::abs(offCentre.y()) <= 2.5,
        qPrintable(QStringLiteral("off centre by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestSurfaces::outlineDrawsTheEdges_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("character");

    QTest::newRow("一") << u"ＭＳ ゴシック"_qs << u"一"_qs;
    QTest::newRow("vertical ー, its vertical form") << u"@ＭＳ ゴシック"_qs << u"ー"_qs;
    QTest::newRow("vertical 田") << u"@ＭＳ ゴシック"_qs << u"田"_qs;
    QTest::newRow("牙 from the textbook face's fallback") << u"教科書体"_qs << u"牙"_qs;
}

// An outlined character has ink along the filled one's edges, inside its bounds
// widened by the stroke, and none deep inside its strokes.
void TestSurfaces::outlineDrawsTheEdges()
{
    QFETCH(QString, face);
    QFETCH(QString, character);
    const int width = 2;
    // The filled glyph at height 120, for reference.
    const QImage filled = drawText(sjis(face), 120, character, QSize(140, 140), QPoint(10, 10));
    RasterSurface surface(140, 140);
    surface.setFontFace(sjis(face));
    surface.setFontHeight(120);
    // An outline 2 pixels wide instead of a fill.
    surface.setTextOutline(width);
    surface.TextOut(10, 10, character);
    const QImage outlined = surface.image();

    const QRect filledInk = inkBounds(filled);
    const QRect outlineInk = inkBounds(outlined);
    QVERIFY(!outlineInk.isEmpty());
    // The outline's ink stays inside the filled ink widened by the stroke width each way.
    QVERIFY2(filledInk.adjusted(-width, -width, width, width).contains(outlineInk),
             qPrintable(u"%1,%2 %3x%4"_qs.arg(outlineInk.x())
                            .arg(outlineInk.y())
                            .arg(outlineInk.width())
                            .arg(outlineInk.height())));
    // Its size differs from the filled one by at most a stroke on each side, so it follows the
    // edges and is neither shrunk nor grown.
    QVERIFY(std::abs(outlineInk.width() - filledInk.width()) <= 2 * width);
    QVERIFY(std::abs(outlineInk.height() - filledInk.height()) <= 2 * width);
    const auto ink = [](const QImage &image, int x, int y) {
        return qGray(image.pixel(x, y)) < 128;
    };
    int deep = 0;
    // From 4 to 135, so the 7 by 7 neighbourhood below stays inside the 140-pixel image.
    for (int y = 4; y < 136; ++y) {
        for (int x = 4; x < 136; ++x) {
            bool inside = true;
            for (int dy = -3; dy <= 3 && inside; ++dy) {
                for (int dx = -3; dx <= 3 && inside; ++dx) {
                    // A pixel counts as deep only if all 49 pixels around it are ink in the filled
                    // glyph.
                    inside = ink(filled, x + dx, y + dy);
                }
            }
            if (inside) {
                ++deep;
                // There the outline must leave the paper nearly white.
                QVERIFY2(qGray(outlined.pixel(x, y)) > 200,
                         qPrintable(u"ink at %1,%2"_qs.arg(x).arg(y)));
            }
        }
    }
    // With strokes thinner than 7 pixels nothing would be checked, so at least one deep pixel is
    // required.
    QVERIFY2(deep > 0, "no stroke wide enough to look inside");
}

void TestSurfaces::leanOutlineFollowsTheFullOne_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("character");

    QTest::newRow("kanji, strokes merged") << u"ＭＳ 明朝"_qs << u"漢"_qs;
    QTest::newRow("kana, round") << u"ＭＳ ゴシック"_qs << u"の"_qs;
}

// The outline a PDF strokes has far fewer points than the one an image strokes,
// and no point of the full one lies farther from it than a two-thousandth of the cell.
void TestSurfaces::leanOutlineFollowsTheFullOne()
{
    QFETCH(QString, face);
    QFETCH(QString, character);
    constexpr int Cell = 217; // a cell of 20 a line on A4 at 600 dpi
    FontFaces faces;
    FontFace &font = faces.face(sjis(face));
    // The same glyph index is outlined both ways.
    const quint32 index = font.glyph(character).index;
    // The outline a raster surface strokes, as one polygon for each subpath.
    const QList<QPolygonF> full = font.glyphOutline(Cell, index).toSubpathPolygons();
    const QList<QPolygonF> lean =
        font.glyphOutline(Cell, index, FontFace::Detail::Lean).toSubpathPolygons();
    // Subpaths are compared pairwise, so both must have as many.
    QCOMPARE(lean.size(), full.size());
    qsizetype fullPoints = 0;
    qsizetype leanPoints = 0;
    for (qsizetype i = 0; i < full.size(); ++i) {
        fullPoints += full[i].size();
        leanPoints += lean[i].size();
        for (const QPointF point : full[i]) {
            qreal nearest = std::numeric_limits<qreal>::max();
            for (qsizetype j = 0; j + 1 < lean[i].size(); ++j) {
                const QLineF side(lean[i][j], lean[i][j + 1]);
                // The point's projection on the side, clamped to the side's ends, so the distance
                // is to the nearest point of the segment; the 1e-12 keeps a side of zero length
                // from dividing by zero.
                const qreal along =
                    std::clamp(QPointF::dotProduct(point - side.p1(), side.p2() - side.p1()) /
                                   std::max(side.length() * side.length(), 1e-12),
                               0.0, 1.0);
                nearest = std::min(nearest, QLineF(point, side.pointAt(along)).length());
            }
            // Cell / 2000 is about 0.11 for a cell of 217.
            QVERIFY2(nearest <= Cell / 2000.0 + 1e-9, qPrintable(QString::number(nearest)));
        }
    }
    // The lean outline must have fewer than half the points of the full one.
    QVERIFY2(leanPoints * 2 < fullPoints,
             qPrintable(u"%1 of %2 points"_qs.arg(leanPoints).arg(fullPoints)));
}

// A picture taken stays as it was while drawing goes on.
void TestSurfaces::imageStaysAsTaken()
{
    RasterSurface raster(4, 3);
    const auto dot = [&](QPoint at, Color color) {
        raster.setPenColor(color);
        raster.setBrushColor(color);
        // With right and bottom exclusive, this fills the single pixel at `at`.
        raster.Rectangle(at.x(), at.y(), at.x() + 1, at.y() + 1);
    };
    dot({1, 2}, 0x3366CC); // red CC, green 66, blue 33
    const QImage before = raster.image();
    // Color 0x3366CC becomes QRgb 0xCC6633, its red moved from the low byte to the high one.
    QCOMPARE(before.pixel(1, 2) & 0xFFFFFF, 0xCC6633u);
    QCOMPARE(before.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    dot({0, 0}, 0x000000);
    // The image taken earlier stays white at (0,0) after the black dot, while a fresh image shows
    // it.
    QCOMPARE(before.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(raster.image().pixel(0, 0) & 0xFFFFFF, 0x000000u);
}

void TestSurfaces::pngGreyWithoutColour_data()
{
    QTest::addColumn<Color>("penColor");
    QTest::addColumn<Color>("brushColor");
    QTest::addColumn<BrushStyle>("brushStyle");
    QTest::addColumn<Color>("fontColor");
    QTest::addColumn<bool>("grey");
    // Black, silver and grey hold no colour, so the page is grey.
    QTest::newRow("greys") << Color(0x000000) << Color(0xC0C0C0) << BrushStyle::Solid
                           << Color(0x808080) << true;
    // A blue brush that is never drawn, its style clear, leaves the page grey.
    QTest::newRow("colour in a brush unused")
        << Color(0x000000) << Color(0x0000FF) << BrushStyle::Clear << Color(0x000000) << true;
    // Any colour that is drawn keeps the page in colour.
    QTest::newRow("coloured pen") << Color(0x0000FF) << Color(0xFFFFFF) << BrushStyle::Solid
                                  << Color(0x000000) << false;
    QTest::newRow("coloured brush")
        << Color(0x000000) << Color(0x00FF00) << BrushStyle::Solid << Color(0x000000) << false;
    QTest::newRow("coloured text")
        << Color(0x000000) << Color(0xFFFFFF) << BrushStyle::Solid << Color(0x800000) << false;
}

// A PNG page without colour is written as 8-bit grey, with the greys of the
// colour image; a page with colour keeps it.
void TestSurfaces::pngGreyWithoutColour()
{
    QFETCH(Color, penColor);
    QFETCH(Color, brushColor);
    QFETCH(BrushStyle, brushStyle);
    QFETCH(Color, fontColor);
    QFETCH(bool, grey);
    const QSize size(120, 60);
    const auto draw = [&](DrawingSurface &surface) {
        surface.setPenColor(penColor);
        surface.setBrushColor(brushColor);
        surface.setBrushStyle(brushStyle);
        surface.Rectangle(2, 2, 50, 40);
        surface.setPenStyle(PenStyle::Dot);
        surface.MoveTo(0, 45);
        surface.LineTo(119, 50);
        surface.setFontFace(sjis(u"ＭＳ 明朝"_qs));
        surface.setFontHeight(40);
        surface.setFontColor(fontColor);
        surface.TextOut(60, 10, u"永"_qs);
        surface.Curve({{5, 55}, {30, 20}, {60, 70}, {110, 50}}, 3);
    };
    RasterSurface raster(size.width(), size.height());
    draw(raster);
    // The raster surface's image is what the PNG must hold.
    const QImage expected = raster.image();

    const QTemporaryDir dir;
    const QString path = dir.filePath(u"page.png"_qs);
    FontFaces faces;
    // The PNG output is driven as begin, one nextPage drawn on, then finish.
    PngOutput png(path, size, faces);
    png.begin();
    draw(png.nextPage());
    png.finish();
    const QImage written(path);
    // Written as 8-bit greyscale exactly when no colour was drawn.
    QCOMPARE(written.format() == QImage::Format_Grayscale8, grey);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = written.pixel(x, y);
            if (grey) {
                // Antialiased edges may round a level apart.
                QVERIFY(std::abs(qGray(got) - qGray(want)) <= 2);
            } else {
                // In colour the RGB must match exactly.
                QCOMPARE(got & 0xFFFFFF, want & 0xFFFFFF);
            }
        }
    }
}

// A vector device holds figures back while their colour lasts: each colour still
// comes out over what came before it, as on an image.
void TestSurfaces::vectorFiguresKeepTheirOrder()
{
    const auto draw = [](DrawingSurface &surface) {
        surface.setPenColor(Background);
        surface.setBrushColor(Background);
        // Background over the whole 9 by 7.
        surface.Rectangle(0, 0, 9, 7);
        surface.setBrushStyle(BrushStyle::Clear);
        surface.setPenColor(Pen);
        // An outline of Pen colour only, the brush clear.
        surface.Rectangle(1, 1, 6, 6);
        surface.setPenColor(Brush);
        surface.setPenStyle(PenStyle::Dot);
        surface.MoveTo(1, 3); // dots over the outline
        // Dots of Brush colour on row 3 at x 1, 3, 5 and 7, two of them over the outline.
        surface.LineTo(9, 3);
        surface.setPenColor(Pen);
        surface.setPenStyle(PenStyle::Solid);
        surface.MoveTo(3, 0); // a line of the outline's colour over a dot
        // Back to the first pen colour: had this line been drawn together with the outline, before
        // the dots, (3,3) would read 'o' instead of '#'.
        surface.LineTo(3, 7);
    };
    const QStringList expected{u"ggg#ggggg"_qs, u"g#####ggg"_qs, u"g#g#g#ggg"_qs, u"gog#gogog"_qs,
                               u"g#g#g#ggg"_qs, u"g#####ggg"_qs, u"ggg#ggggg"_qs};
    RasterSurface raster(9, 7);
    draw(raster);
    // The image surface draws in call order.
    QCOMPARE(picture(raster.image()), expected);
    QPicture recorded;
    {
        QPainter painter(&recorded);
        PageSurface vector(painter);
        draw(vector);
    }
    QImage played(9, 7, QImage::Format_RGB32);
    played.fill(Qt::white);
    QPainter(&played).drawPicture(0, 0, recorded);
    // Played back, the vector device gives the same picture.
    QCOMPARE(picture(played), expected);
}

// What a PDF page holds back is drawn on that page, not on the next.
void TestSurfaces::pdfPagesKeepTheirFigures()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"pages.pdf"_qs);
    // The page is rendered below at the same resolution, so its coordinates read directly as
    // pixels of the rendering.
    constexpr int Dpi = 36;
    PdfOutput pdf(path, u"pages"_qs, QPageSize::A6, Dpi);
    pdf.begin();
    DrawingSurface &first = pdf.nextPage();
    first.setPenColor(0x000000);
    first.setBrushColor(0x000000);
    // A black 20 by 20 square at the top left.
    first.Rectangle(0, 0, 20, 20);
    first.setPenStyle(PenStyle::Dot);
    first.MoveTo(0, 30);
    // A dotted line along y 30 from x 0; its dots fall on even columns, so x 10 is one of them.
    first.LineTo(40, 30);
    // The second page is left blank; whatever the first page still held must be drawn there before
    // the page changes.
    pdf.nextPage();
    pdf.finish();

    QProcess render;
    render.start(u"pdftoppm"_qs,
                 {u"-r"_qs, QString::number(Dpi), u"-gray"_qs, path, dir.filePath(u"page"_qs)});
    // The renderer gets up to 30 seconds.
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    const QStringList pages = QDir(dir.path()).entryList({u"page*.pgm"_qs}, QDir::Files);
    // Two pages give two files.
    QCOMPARE(pages.size(), 2);
    const QImage one(dir.filePath(pages[0]));
    const QImage two(dir.filePath(pages[1]));
    // The square's middle is black.
    QCOMPARE(qGray(one.pixel(10, 10)), 0);
    // (10,30) is one of the line's dots.
    QCOMPARE(qGray(one.pixel(10, 30)), 0);
    // The second page has no ink at all.
    QCOMPARE(inkBounds(two), QRect());
}

void TestSurfaces::blanksDrawNothing()
{
    // U+FFFD for bytes that formed no character, and a control character, keep half
    // a cell each but draw no ink.
    const QString blanks = u"\uFFFD\uFFFD\u0001"_qs;
    // Both the upright and the vertical face.
    for (const QByteArray &face : {sjis(u"ＭＳ 明朝"_qs), sjis(u"@ＭＳ 明朝"_qs)}) {
        RasterSurface surface(60, 30);
        surface.setFontFace(face);
        surface.setFontHeight(20);
        surface.TextOut(0, 0, blanks);
        // Without a brush nothing is drawn at all.
        QVERIFY(inkBounds(surface.image()).isEmpty());
        surface.setBrushStyle(BrushStyle::Solid);
        surface.setBrushColor(Brush);
        surface.TextOut(0, 0, blanks);
        const QImage image = surface.image();
        // With a solid brush the box shows the width: three half cells of 10 at height 20 end at x
        // 29, and row 19 is its last.
        QCOMPARE(pixel(image, {29, 19}), Brush);
        QCOMPARE(pixel(image, {30, 19}), Color(0xFFFFFF));
    }
}

void TestSurfaces::traceTextStaysOnItsLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");

    // Line breaks and tabs are escaped so that each call stays on one line.
    QTest::newRow("line breaks") << u"a\nb\r\nc"_qs << QByteArray(R"("a\nb\r\nc")");
    QTest::newRow("tab") << u"a\tb"_qs << QByteArray(R"("a\tb")");
    // Quote and backslash are escaped so that the quoted text ends where it should.
    QTest::newRow("quote and backslash") << u"a\"b\\c"_qs << QByteArray(R"("a\"b\\c")");
    // Other control characters are written as \x with two upper-case hex digits.
    QTest::newRow("other controls") << u"\x01\x1B\x7F"_qs << QByteArray(R"("\x01\x1B\x7F")");
    // A zero character inside the string is kept; QStringView with length 3 builds it.
    QTest::newRow("zero character")
        << QStringView(u"a\0b", 3).toString() << QByteArray(R"("a\x00b")");
    // Other characters go in as plain UTF-8, one outside the BMP included.
    QTest::newRow("characters as UTF-8") << u"月　日ｱ𠮷"_qs << u"\"月　日ｱ𠮷\""_qs.toUtf8();
}

void TestSurfaces::traceTextStaysOnItsLine()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    RecordingSurface surface;
    surface.setFontFace("F");
    surface.TextOut(1, 2, text);
    // With nothing else set, the call records height 12, black text and a white background after
    // the font.
    QCOMPARE(surface.takeLines(),
             QByteArrayList{"text 1 2 font=\"F\"/12 color=#000000 bg=#ffffff " + written});
}

// QTEST_MAIN starts a GUI application, which the fonts, QFontInfo and painters here need.
QTEST_MAIN(TestSurfaces)
#include "tst_surfaces.moc"
