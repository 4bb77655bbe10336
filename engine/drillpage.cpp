#include "drillpage.h"

#include "characters.h"
#include "facenames.h"
#include "facetoggle.h"
#include "gridframe.h"
#include "pageheader.h"
#include "placementpass.h"

#include <QPoint>
#include <QRectF>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color RuleGrey = 0x909090; // panel boxes and the rule between bands
constexpr Color WordGrey = 0x606060; // the other characters of an example word

// A part of a band, in reference units from the band's top-left corner.
struct Box {
    qint32 left;
    qint32 top;
    qint32 width;
    qint32 height;
};

// The band as drawn four to a page on A4; on larger paper more bands share the
// page, each drawn smaller by as much, and the width they gain holds more cells.
constexpr qint32 BandsOnA4 = 4;
constexpr qint32 BandLeft = 14;
constexpr qint32 BandWidth = 292;
constexpr qint32 FirstBandTop = 52;
constexpr qint32 BandPitch = 92;
constexpr qint32 RuleBelow = 89; // the rule under a band, from its top

constexpr Box ModelBox{0, 0, 40, 40};
constexpr Box InfoBox{44, 0, 56, 40};
constexpr Box PanelBox{104, 0, 188, 40};
constexpr Box WordBox{0, 46, 148, 40};
constexpr Box PracticeBox{152, 46, 140, 35};
constexpr qint32 TraceCells = 2;

// Panels as large as the strokes allow: the largest even size, from twice the
// standard 18 down to 10, at which a panel for every stroke fits the box, in as many
// rows as the box holds. A character of up to 8 strokes gets larger panels (a kana
// 36, filling the box's height); from 9 strokes on a panel keeps the standard 18, as
// 19 would fit to no use, and gets smaller only past 18 strokes.
constexpr qint32 LargestPanel = 36;
constexpr qint32 SmallestPanel = 10;
constexpr qint32 PanelStep = 2;
constexpr qint32 PanelGap = 2;
// The numbers a fifth of a panel high (7 units, 4.6 mm on A4, in a kana's panel), never
// under 4 units (2.6 mm on A4).
constexpr qint32 NumberFraction = 5;
constexpr qint32 SmallestNumber = 4;
// The strokes twice KanjiVG's pen, bold enough to read in a small panel.
constexpr qreal StrokeWidth = 6;
// Where a stroke's number may stand by the stroke's start, as the character is
// seen, in order of preference: before it (above and to the left), then around it.
constexpr std::array<QPoint, 8> NumberSides{
    {{-1, -1}, {-1, 0}, {0, -1}, {-1, 1}, {1, -1}, {1, 0}, {0, 1}, {1, 1}}};
// The points of each curve of a stroke weighed when a number is placed.
constexpr qint32 CurveSamples = 8;

// The readings as large as fits the box.
constexpr std::array<qint32, 4> InfoHeights{7, 6, 5, 4};
constexpr qint32 WordHeight = 12;
constexpr qint32 RubyHeight = 6;
constexpr qint32 WordGap = 4;
constexpr qint32 MeaningsTop = 24; // under the words, in the words' box
constexpr qint32 MeaningsHeight = 6;

constexpr qint32 PageNumberTop = 428;
constexpr qint32 PageNumberHeight = 8;

constexpr QStringView OnLabel = u"音";
constexpr QStringView KunLabel = u"訓";
constexpr QStringView Separator = u"、";
constexpr QStringView StrokesUnit = u"画";

QString fullWidthNumber(qint64 number)
{
    return Characters::fullWidthText(QString::number(number));
}

// A kun-reading as a school prints it: the okurigana after a hyphen (い‐きる).
QString kunAsPrinted(QString reading)
{
    return reading.replace(u'-', u'‐');
}

// Draws one band's parts; positions in reference units, turned into pixels here.
class Band {
public:
    // `unit`: the reference units a unit of the band takes, 1 on A4.
    Band(DrawingSurface &surface, const DrawScale &scale, const SheetSettings &settings, qreal top,
         qreal unit)
        : m_surface(surface), m_scale(scale), m_settings(settings), m_top(top), m_unit(unit),
          m_vertical(settings.DocDirection == 0),
          m_face(
              faceForDirection(Cp932::encode(QStringView(FaceNames::Textbook)), m_vertical ? 0 : 1))
    {
    }

    void draw(const DrillEntry &entry)
    {
        m_surface.setFontFace(m_face);
        drawModel(entry);
        drawInfo(entry);
        drawPanels(entry);
        drawWords(entry);
        if (m_settings.Meanings == 1 && !entry.meanings.isEmpty()) {
            // English, as a learner abroad reads it: in the sheet's face, turned with
            // the page in vertical writing as Latin in vertical text is.
            m_surface.setFontFace(m_settings.UseFont);
            text(WordBox.left, WordBox.top + MeaningsTop, MeaningsHeight,
                 entry.meanings.join(u"; "), WordGrey);
            m_surface.setFontFace(m_face);
        }
        drawPractice(entry);
        m_surface.setPenColor(RuleGrey);
        m_surface.MoveTo(px(0), py(RuleBelow));
        m_surface.LineTo(m_scale.Scaled(BandLeft + BandWidth), py(RuleBelow));
        m_surface.setPenColor(Black);
    }

private:
    // Band units to device pixels: a position in the band, a length.
    qint32 px(qreal x) const { return m_scale.Scaled(BandLeft + m_unit * x); }
    qint32 py(qreal y) const { return m_scale.Scaled(m_top + m_unit * y); }
    qint32 length(qreal l) const { return m_scale.Scaled(m_unit * l); }

    void text(qreal x, qreal y, qreal height, QStringView characters, Color color)
    {
        m_surface.setFontHeight(length(height));
        m_surface.setFontColor(color);
        m_surface.TextOut(px(x), py(y), characters);
    }

    // A square cell with its outline and the sheet's guides.
    void cell(const Box &box, qint32 left)
    {
        const qint32 x = px(left);
        const qint32 y = py(box.top);
        const qint32 size = length(box.height);
        m_surface.setPenStyle(PenStyle::Solid);
        m_surface.setPenWidth(2);
        m_surface.Rectangle(x, y, x + size, y + size);
        DrawGuides(m_surface, x, y, size, m_settings);
    }

    void drawModel(const DrillEntry &entry)
    {
        cell(ModelBox, ModelBox.left);
        text(ModelBox.left, ModelBox.top, ModelBox.height, entry.character,
             m_settings.CopybookColor);
    }

    // A line of the readings box: its label, then words that wrap whole where they
    // can, under the label's end.
    struct InfoLine {
        QString label;
        QStringList words;
        Color color;
    };
    struct Placed {
        qint32 column;
        qint32 row;
        QString character;
        Color color;
    };

    // The lines' characters a step apart, `perLine` steps to a row.
    static QList<Placed> flow(const QList<InfoLine> &lines, qint32 perLine, qint32 &rows)
    {
        QList<Placed> placed;
        rows = 0;
        for (const InfoLine &line : lines) {
            qint32 column = 0;
            const auto put = [&](QStringView character) {
                placed.append({column++, rows, character.toString(), line.color});
            };
            for (const QStringView character : Characters::split(line.label)) {
                put(character);
            }
            const qint32 indent = qMin(column, perLine - 1);
            for (const QString &word : line.words) {
                const QList<QStringView> characters = Characters::split(word);
                if (column > indent && column + characters.size() > perLine) {
                    ++rows;
                    column = indent;
                }
                for (const QStringView character : characters) {
                    if (column == perLine) {
                        ++rows;
                        column = indent;
                    }
                    put(character);
                }
            }
            ++rows;
        }
        return placed;
    }

    // The readings and the stroke count at the largest height at which all fit.
    void drawInfo(const DrillEntry &entry)
    {
        const auto words = [](const QStringList &readings, QStringView open, QStringView close) {
            QStringList printed;
            for (qsizetype i = 0; i < readings.size(); ++i) {
                printed << (i == 0 ? open.toString() : QString()) + kunAsPrinted(readings[i]) +
                               (i + 1 < readings.size() ? Separator : close).toString();
            }
            return printed;
        };
        const QString labelGap(u'　');
        QList<InfoLine> lines;
        if (!entry.onReadings.isEmpty()) {
            lines.append({OnLabel.toString() + labelGap, words(entry.onReadings, {}, {}),
                          m_settings.CopybookColor});
        }
        if (!entry.kunReadings.isEmpty()) {
            lines.append({KunLabel.toString() + labelGap, words(entry.kunReadings, {}, {}),
                          m_settings.CopybookColor});
        }
        if (m_settings.DrillReadings == 1 && !entry.laterReadings.isEmpty()) {
            lines.append({{}, words(entry.laterReadings, u"（", u"）"), m_settings.TraceColor});
        }
        lines.append({fullWidthNumber(entry.strokeCount) + StrokesUnit.toString(),
                      {},
                      m_settings.CopybookColor});

        qint32 height = 0;
        QList<Placed> placed;
        for (const qint32 h : InfoHeights) {
            qint32 rows = 0;
            placed = flow(lines, InfoBox.width / h, rows);
            height = h;
            if (rows * h <= InfoBox.height) {
                break;
            }
        }
        for (const Placed &p : std::as_const(placed)) {
            if ((p.row + 1) * height > InfoBox.height) {
                break; // what no size fits is left out rather than drawn over the words
            }
            text(InfoBox.left + p.column * height, InfoBox.top + p.row * height, height,
                 p.character, p.color);
        }
    }

    // A point of the strokes' box in a panel of `size` at (left, top), in reference
    // units, turned a quarter counter-clockwise in vertical writing as the glyphs are.
    QPointF panelPoint(QPointF box, qreal left, qreal top, qreal size) const
    {
        const QPointF upright = m_vertical ? QPointF(box.y(), DrillEntry::BoxSize - box.x()) : box;
        const qreal unit = size / DrillEntry::BoxSize;
        return QPointF(BandLeft + m_unit * (left + upright.x() * unit),
                       m_top + m_unit * (top + upright.y() * unit));
    }

    void drawPanels(const DrillEntry &entry)
    {
        const qint32 strokes = qint32(entry.strokes.size());
        const auto perRowOf = [](qint32 s) { return (PanelBox.width + PanelGap) / (s + PanelGap); };
        const auto rowsOf = [](qint32 s) { return (PanelBox.height + PanelGap) / (s + PanelGap); };
        qint32 size = LargestPanel;
        while (size > SmallestPanel && perRowOf(size) * rowsOf(size) < strokes) {
            size -= PanelStep;
        }
        const qint32 perRow = perRowOf(size);
        const qint32 numberHeight = qMax(SmallestNumber, size / NumberFraction);
        const qreal width = StrokeWidth * m_unit * size / DrillEntry::BoxSize * m_scale.value();
        QList<QList<QPointF>> along;
        along.reserve(strokes);
        for (const DrillEntry::Stroke &stroke : entry.strokes) {
            along.append(samples(stroke));
        }
        m_surface.setPenWidth(1);
        for (qint32 k = 0; k < qMin(strokes, perRow * rowsOf(size)); ++k) {
            const qint32 left = PanelBox.left + (k % perRow) * (size + PanelGap);
            const qint32 top = PanelBox.top + (k / perRow) * (size + PanelGap);
            m_surface.setPenColor(RuleGrey);
            m_surface.Rectangle(px(left), py(top), px(left + size), py(top + size));
            for (qint32 s = 0; s <= k; ++s) {
                QList<QPointF> points;
                for (const QPointF &point : entry.strokes[s].points) {
                    points.append(panelPoint(point, left, top, size) * m_scale.value());
                }
                m_surface.setPenColor(s == k ? m_settings.CopybookColor : m_settings.TraceColor);
                m_surface.Curve(points, width);
            }
            drawNumber(entry, along, k, left, top, size, numberHeight);
        }
        m_surface.setPenColor(Black);
    }

    // Points along a stroke's curves, in the strokes' box.
    static QList<QPointF> samples(const DrillEntry::Stroke &stroke)
    {
        QList<QPointF> along;
        if (!stroke.points.isEmpty()) {
            along.append(stroke.points.first());
        }
        for (qsizetype i = 1; i + 2 < stroke.points.size(); i += 3) {
            const QPointF p0 = stroke.points[i - 1];
            const QPointF p1 = stroke.points[i];
            const QPointF p2 = stroke.points[i + 1];
            const QPointF p3 = stroke.points[i + 2];
            for (qint32 n = 1; n <= CurveSamples; ++n) {
                const qreal t = qreal(n) / CurveSamples;
                const qreal u = 1 - t;
                along.append(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 +
                             t * t * t * p3);
            }
        }
        return along;
    }

    // Stroke k's number beside its start, inside the panel, on white so that it reads
    // over the strokes (`along`: samples() of each): of the places around the start, the
    // one that covers least of the start, then of the stroke, then of the strokes before
    // it, with half a pen's width of paper around each; the more preferred place among equals.
    void drawNumber(const DrillEntry &entry, const QList<QList<QPointF>> &along, qint32 k,
                    qint32 left, qint32 top, qint32 size, qint32 height)
    {
        const QString digits = fullWidthNumber(k + 1);
        // In reference units from here.
        const QPointF start = panelPoint(entry.strokes[k].numberAt, left, top, size);
        const qreal clearance = StrokeWidth / 2 * m_unit * size / DrillEntry::BoxSize;
        const qreal width = m_unit * height * digits.size();
        const qreal high = m_unit * height;
        // Off the panel's outline, which the number's white would break.
        const QRectF panel =
            QRectF(BandLeft + m_unit * left, m_top + m_unit * top, m_unit * size, m_unit * size)
                .adjusted(clearance, clearance, -clearance, -clearance);
        QList<QList<QPointF>> strokes;
        for (qint32 s = 0; s <= k; ++s) {
            QList<QPointF> &points = strokes.emplace_back();
            for (const QPointF &point : along[s]) {
                points.append(panelPoint(point, left, top, size));
            }
        }
        // A pen's width from the start's middle: half a pen's width of paper from its edge.
        const auto offset = [&](qint32 side, qreal extent) {
            return side < 0 ? -extent - 2 * clearance : side > 0 ? 2 * clearance : -extent / 2;
        };
        const auto place = [&](QPoint seen) {
            const QPoint side = m_vertical ? QPoint(seen.y(), -seen.x()) : seen;
            return QPointF(
                qBound(panel.left(), start.x() + offset(side.x(), width), panel.right() - width),
                qBound(panel.top(), start.y() + offset(side.y(), high), panel.bottom() - high));
        };
        const auto cover = [&](QPoint seen) {
            const QRectF box = QRectF(place(seen), QSizeF(width, high))
                                   .adjusted(-clearance, -clearance, clearance, clearance);
            const auto covered = [&](qint32 first, qint32 last) {
                qsizetype count = 0;
                for (qint32 s = first; s <= last; ++s) {
                    count += std::ranges::count_if(
                        strokes[s], [&](const QPointF &point) { return box.contains(point); });
                }
                return count;
            };
            return std::tuple(box.contains(start), covered(k, k), covered(0, k - 1));
        };
        const QPointF best = place(*std::ranges::min_element(NumberSides, {}, cover));
        m_surface.setBrushStyle(BrushStyle::Solid);
        m_surface.setBrushColor(White);
        m_surface.setFontHeight(length(height));
        m_surface.setFontColor(m_settings.CopybookColor);
        m_surface.TextOut(m_scale.Scaled(best.x()), m_scale.Scaled(best.y()), digits);
        m_surface.setBrushStyle(BrushStyle::Clear);
    }

    // The words side by side, each part under its reading; the drilled character in
    // the model colour, the others darker grey; smaller where they would not fit.
    void drawWords(const DrillEntry &entry)
    {
        qsizetype characters = 0;
        for (const QList<DrillEntry::WordPiece> &word : entry.words) {
            for (const DrillEntry::WordPiece &piece : word) {
                characters += Characters::split(piece.text).size();
            }
        }
        if (characters == 0) {
            return;
        }
        const qreal gaps = WordGap * (entry.words.size() - 1);
        const qreal height = qMin<qreal>(WordHeight, (WordBox.width - gaps) / characters);
        const qreal baseTop = WordBox.top + RubyHeight + 1;
        qreal x = WordBox.left;
        for (const QList<DrillEntry::WordPiece> &word : entry.words) {
            for (const DrillEntry::WordPiece &piece : word) {
                const QList<QStringView> shown = Characters::split(piece.text);
                for (qsizetype i = 0; i < shown.size(); ++i) {
                    text(x + i * height, baseTop, height, shown[i],
                         shown[i] == entry.character ? m_settings.CopybookColor : WordGrey);
                }
                drawRuby(piece.reading, x, height * shown.size());
                x += height * shown.size();
            }
            x += WordGap;
        }
    }

    void drawRuby(const QString &reading, qreal left, qreal width)
    {
        const QList<QStringView> kana = Characters::split(reading);
        if (kana.isEmpty()) {
            return;
        }
        const qreal pitch = qMin<qreal>(RubyHeight, width / kana.size());
        const qreal start = left + (width - pitch * kana.size()) / 2;
        m_surface.setRubyForms(true);
        for (qsizetype i = 0; i < kana.size(); ++i) {
            text(start + i * pitch, WordBox.top + (RubyHeight - pitch), pitch, kana[i], WordGrey);
        }
        m_surface.setRubyForms(false);
    }

    // Cells to trace the character in, then cells to write it alone, as many as the
    // band's width holds: four on A4.
    void drawPractice(const DrillEntry &entry)
    {
        const qreal width = PracticeBox.width + BandWidth / m_unit - BandWidth;
        const qint32 cells = qint32(width / PracticeBox.height);
        for (qint32 i = 0; i < cells; ++i) {
            cell(PracticeBox, PracticeBox.left + i * PracticeBox.height);
        }
        const qint32 cellPixels = length(PracticeBox.height);
        if (m_settings.TraceStyle == 1) {
            m_surface.setTextOutline(qMax(1, qRound(double(cellPixels) / CellsPerOutlineWidth)));
        }
        for (qint32 i = 0; i < TraceCells; ++i) {
            const Color color = m_settings.TraceFade == 1
                                    ? FadedColor(m_settings.TraceColor, i, TraceCells)
                                    : m_settings.TraceColor;
            text(PracticeBox.left + i * PracticeBox.height, PracticeBox.top, PracticeBox.height,
                 entry.character, color);
        }
        m_surface.setTextOutline(0);
    }

    DrawingSurface &m_surface;
    const DrawScale &m_scale;
    const SheetSettings &m_settings;
    qreal m_top;
    qreal m_unit;
    bool m_vertical;
    QByteArray m_face;
};

} // namespace

qint32 DrillPage::bandsPerPage(const SheetSettings &settings)
{
    return qMax(BandsOnA4,
                qRound(qreal(BandsOnA4) * settings.PaperWidth / SheetSettings::A4PaperWidth));
}

qint32 DrillPage::pageCount(const SheetSettings &settings, qsizetype entries)
{
    const qint32 bands = bandsPerPage(settings);
    return qint32(qMax<qsizetype>(1, (entries + bands - 1) / bands));
}

void DrillPage::draw(DrawingSurface &surface, const DrawScale &scale, SheetSettings &settings,
                     const QList<DrillEntry> &entries, qint32 page)
{
    DrawPageHeader(surface, scale, settings);
    surface.setBrushStyle(BrushStyle::Clear);
    const qint32 bands = bandsPerPage(settings);
    const qreal unit = qreal(BandsOnA4) / bands;
    for (qint32 band = 0; band < bands; ++band) {
        const qsizetype index = qsizetype(page) * bands + band;
        if (index < 0 || index >= entries.size()) {
            break;
        }
        Band(surface, scale, settings, FirstBandTop + band * BandPitch * unit, unit)
            .draw(entries[index]);
    }
    const QString number = fullWidthNumber(qint64(page) + 1) + u'／' +
                           fullWidthNumber(pageCount(settings, entries.size()));
    surface.setFontFace(settings.UseFont);
    surface.setFontColor(Black);
    surface.setFontHeight(scale.Scaled(PageNumberHeight));
    surface.TextOut(
        scale.Scaled((DrawScale::ReferenceWidth - PageNumberHeight * number.size()) / 2),
        scale.Scaled(PageNumberTop), number);
}
