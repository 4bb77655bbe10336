/*
 * Resolves a QFont to its real font and caches what drawing one character needs, each cache kept
 * until the face is destroyed. glyph() runs makeGlyph, which takes ownGlyph's lookup in this font
 * and hands the character to the fallback face when this font lacks it, or when it is turned with
 * no vertical form and the fallback has one. rubyGlyph asks the face that drew the usual glyph for
 * its ruby form. Outlines are glyph paths simplified to merge overlapping strokes; a Lean outline
 * is thinned from the cached Full one. The returned references stay valid because inserting into
 * these maps never moves existing elements.
 */
#include "fontface.h"

#include "characters.h"
#include "featureglyphs.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where the baseline of the Windows Japanese faces sits in their one-em cell.
constexpr qreal EmCellBaseline = 220.0 / 256.0;

std::u16string key(QStringView character)
{
    // The key is every UTF-16 unit of the character, joined marks included, so か and か゚ are cached
    // apart.
    return std::u16string(character.utf16(), size_t(character.size()));
}

// The characters CP932 writes in one byte, ASCII and half-width katakana: upright
// in vertical text, as they always were.
constexpr std::array<std::pair<char32_t, char32_t>, 2> SingleByteRanges{{
    {0x0000, 0x007F},
    {0xFF61, 0xFF9F},
}};

bool singleByte(QStringView character)
{
    // Only the first code point decides, so a base character with marks joined counts as its base.
    const char32_t c = Characters::codePoint(character, 0);
    return std::ranges::any_of(
        SingleByteRanges, [c](const auto &range) { return c >= range.first && c <= range.second; });
}

// Lean outlines stay this close to the full ones, in cell heights.
constexpr qreal LeanTolerance = 1.0 / 2000;

// Keeps, between `first` and `last`, the point farthest from the line joining them
// if it lies beyond `tolerance`, and so on either side of it (Ramer-Douglas-Peucker).
void keepFarthest(const QPolygonF &points, qsizetype first, qsizetype last, qreal tolerance,
                  std::vector<bool> &kept)
{
    const QLineF chord(points[first], points[last]);
    const qreal length = chord.length();
    qreal farthest = tolerance;
    qsizetype found = -1;
    for (qsizetype i = first + 1; i < last; ++i) {
        const QPointF p = points[i] - chord.p1();
        // The cross product over the chord length is the distance from the line through both ends.
        // A closed subpath starts and ends on the same point, so its chord has zero length and the
        // distance from that point is used instead.
        const qreal distance = length > 0
                                   ? std::abs(chord.dx() * p.y() - chord.dy() * p.x()) / length
                                   : std::hypot(p.x(), p.y());
        // Only a point strictly beyond the tolerance is kept; with none, every point between first
        // and last is dropped.
        if (distance > farthest) {
            farthest = distance;
            found = i;
        }
    }
    if (found >= 0) {
        kept[size_t(found)] = true;
        keepFarthest(points, first, found, tolerance, kept);
        keepFarthest(points, found, last, tolerance, kept);
    }
}

// A path of straight subpaths, as a merged outline is, with the points that lie
// within `tolerance` of the line between their neighbours left out.
QPainterPath withFewerPoints(const QPainterPath &path, qreal tolerance)
{
    QPainterPath lean;
    for (const QPolygonF &points : path.toSubpathPolygons()) {
        std::vector<bool> kept(size_t(points.size()), false);
        // The ends of each subpath are always kept, so each subpath keeps its start and end.
        kept.front() = kept.back() = true;
        keepFarthest(points, 0, points.size() - 1, tolerance, kept);
        QPolygonF fewer;
        for (qsizetype i = 0; i < points.size(); ++i) {
            if (kept[size_t(i)]) {
                fewer << points[i];
            }
        }
        lean.addPolygon(fewer);
    }
    return lean;
}

} // namespace

FontFace::FontFace(const QFont &font, bool vertical, CellRule rule,
                   QFontDatabase::WritingSystem writingSystem, FontFace *fallback)
    : m_font(font), m_rawFont(QRawFont::fromFont(font, writingSystem)), m_vertical(vertical),
      m_fallback(fallback)
{
    if (!m_rawFont.isValid()) {
        return; // every character then goes to Qt's fallback
    }
    const qreal unitsPerEm = m_rawFont.unitsPerEm();
    // At a pixel size of unitsPerEm the metrics read in design units; only their ratios are kept.
    // For example, ascent 1100 and descent 300 give a cell of 1400, so a 28-pixel cell has a
    // 20-pixel em and its baseline 22 pixels down.
    m_rawFont.setPixelSize(unitsPerEm);
    if (rule == CellRule::EmCell) {
        // The em stays the whole cell, so a 256-pixel cell has its baseline 220 pixels down.
        m_baselinePerCell = EmCellBaseline;
    } else {
        const qreal cell = m_rawFont.ascent() + m_rawFont.descent();
        m_emPerCell = unitsPerEm / cell;
        m_baselinePerCell = m_rawFont.ascent() / cell;
    }
}

FontFace::~FontFace() = default;

const QRawFont &FontFace::sizedFont(int cellHeight)
{
    auto found = m_sizedFonts.find(cellHeight);
    if (found == m_sizedFonts.end()) {
        QRawFont sized = m_rawFont;
        // An invalid font is still stored, unsized, so later heights find it in the cache.
        if (sized.isValid()) {
            sized.setPixelSize(emSize(cellHeight));
        }
        found = m_sizedFonts.emplace(cellHeight, sized).first;
    }
    return found->second;
}

const FontFace::Glyph &FontFace::glyph(QStringView character)
{
    std::u16string code = key(character);
    auto found = m_glyphs.find(code);
    if (found == m_glyphs.end()) {
        found = m_glyphs.emplace(std::move(code), makeGlyph(character)).first;
    }
    return found->second;
}

const FontFace::Glyph &FontFace::rubyGlyph(QStringView character)
{
    std::u16string code = key(character);
    auto found = m_rubyGlyphs.find(code);
    if (found == m_rubyGlyphs.end()) {
        // The face drawing the usual glyph shapes the ruby form, so that a fallback
        // face draws what it draws otherwise.
        const Glyph &usual = glyph(character);
        // The fallback face builds the ruby form from its own font's features, not this face's.
        found = m_rubyGlyphs.emplace(std::move(code), usual.face->rubyForm(usual, character)).first;
    }
    return found->second;
}

const QPainterPath &FontFace::glyphOutline(int cellHeight, quint32 index, Detail detail)
{
    // The cell height fills the high 32 bits and the glyph index the low ones: height 24 with
    // index 5 gives 24 << 32 | 5.
    const quint64 key = quint64(quint32(cellHeight)) << 32 | index;
    Outlines &outlines = m_glyphOutlines[size_t(detail)];
    auto found = outlines.find(key);
    if (found == outlines.end()) {
        // As one outline, where the design overlaps strokes.
        found = outlines
                    .emplace(key, detail == Detail::Lean
                                      ? withFewerPoints(glyphOutline(cellHeight, index),
                                                        cellHeight * LeanTolerance)
                                      : sizedFont(cellHeight).pathForGlyph(index).simplified())
                    .first;
    }
    return found->second;
}

const QPainterPath &FontFace::fallbackOutline(int cellHeight, QStringView character, Detail detail)
{
    const std::pair code(cellHeight, key(character));
    CharacterOutlines &outlines = m_fallbackOutlines[size_t(detail)];
    auto found = outlines.find(code);
    if (found == outlines.end()) {
        QPainterPath path;
        if (detail == Detail::Lean) {
            path =
                withFewerPoints(fallbackOutline(cellHeight, character), cellHeight * LeanTolerance);
        } else {
            // addText puts the text's baseline at the point, so the outline's origin is on the
            // baseline, as with glyphOutline.
            path.addText(QPointF(), sizedQFont(cellHeight), character.toString());
            path = path.simplified();
        }
        found = outlines.emplace(code, path).first;
    }
    return found->second;
}

FontFace::Glyph FontFace::makeGlyph(QStringView character)
{
    const Glyph own = ownGlyph(character);
    // A blank character never goes to the fallback face.
    if (!m_fallback || own.blank) {
        return own;
    }
    if (own.fallback) {
        // The fallback's own glyph() may pass the character on to its own fallback face.
        return m_fallback->glyph(character);
    }
    // A turned glyph without a vertical form moves to the fallback face only if the fallback has
    // one; otherwise this face keeps it, turned as it is.
    if (own.turned && !own.verticalForm) {
        const Glyph &other = m_fallback->glyph(character);
        if (other.verticalForm) {
            return other;
        }
    }
    return own;
}

FontFace::Glyph FontFace::ownGlyph(QStringView character)
{
    Glyph glyph;
    glyph.face = this;
    if (Characters::isBlank(character)) {
        glyph.advance = 0.5;
        glyph.blank = true;
        return glyph;
    }
    const QString text = character.toString();
    // A character with marks joined keeps index 0: Qt's text layout draws it.
    if (Characters::codePointLength(character, 0) == character.size()) {
        if (m_vertical && !singleByte(character)) {
            glyph.index = m_rawFont.isValid()
                              ? featureGlyphs().glyphIndex(text, FeatureGlyphs::VerticalForms)
                              : 0;
            glyph.advance = 1;
            glyph.turned = true;
            // The glyph is a vertical form only when the vertical feature gave an index other than
            // the plain character's.
            glyph.verticalForm =
                glyph.index != 0 && glyph.index != m_rawFont.glyphIndexesForString(text).value(0);
        } else {
            const QList<quint32> indexes = m_rawFont.glyphIndexesForString(text);
            glyph.index = indexes.isEmpty() ? 0 : indexes.first();
            if (glyph.index != 0) {
                glyph.advance = advance(glyph.index);
            }
        }
    }
    // Both a missing glyph and a character with joined marks end here, drawn upright. The advance
    // is measured at 1000 pixels and divided by 1000: a 500-pixel advance gives half an em.
    if (glyph.index == 0) {
        QFont reference = m_font;
        reference.setPixelSize(1000);
        glyph.fallback = true;
        glyph.turned = false;
        glyph.advance = QFontMetricsF(reference).horizontalAdvance(text) / 1000;
    }
    return glyph;
}

FontFace::Glyph FontFace::rubyForm(const Glyph &usual, QStringView character)
{
    if (usual.blank || usual.fallback || !featureGlyphs().has(FeatureGlyphs::RubyForms)) {
        return usual;
    }
    Glyph ruby = usual;
    const FeatureGlyphs::Features features =
        usual.turned ? FeatureGlyphs::RubyForms | FeatureGlyphs::VerticalForms
                     : FeatureGlyphs::Features(FeatureGlyphs::RubyForms);
    ruby.index = featureGlyphs().glyphIndex(character.toString(), features);
    // A turned ruby glyph keeps the one-em advance of the turned glyph; an upright one takes the
    // ruby glyph's own width.
    if (!usual.turned) {
        ruby.advance = advance(ruby.index);
    }
    return ruby;
}

FeatureGlyphs &FontFace::featureGlyphs()
{
    if (!m_featureGlyphs) {
        // Built from m_rawFont, which the constructor left sized to one em in design units.
        m_featureGlyphs = std::make_unique<FeatureGlyphs>(m_rawFont);
    }
    return *m_featureGlyphs;
}

qreal FontFace::advance(quint32 index) const
{
    // The advance at the font's pixel size, divided by that size, gives a fraction of the em: 500
    // at a size of 1000 is 0.5.
    return m_rawFont.advancesForGlyphIndexes({index}, QRawFont::UseDesignMetrics).value(0).x() /
           m_rawFont.pixelSize();
}
