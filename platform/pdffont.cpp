/*
 * Turns a font sized to 1000 pixels an em into the objects of an embedded PDF CID font. While
 * pages are drawn, use records each glyph index with its first text, and width and overlapping
 * compute each index's advance and contour-crossing test once and cache it. write, called after
 * the last use, reserves four object numbers and writes the Type 0 dictionary, its CIDFontType2
 * descendant with a W array built from the cached widths, the descriptor, a HarfBuzz subset and a
 * ToUnicode CMap. An index that was used but never passed to width gets 1000 in the W array.
 */
#include "pdffont.h"

#include "pdfwriter.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QtEndian>
#include <array>
#include <cmath>
#include <hb-subset.h>
#include <hb.h>
#include <vector>

namespace {

// The tables a PDF viewer reads of an embedded TrueType CID font; hinting is
// dropped, the sheet is printed at a printer's resolution.
constexpr std::array<const char *, 6> EmbeddedTables{"head", "hhea", "hmtx",
                                                     "maxp", "loca", "glyf"};

// Also the units per em assumed when the head table is too short, in which case the bounding box
// is written as zeros anyway.
constexpr qreal Em = 1000;

// A font table's big-endian 16-bit number.
quint16 readUnsigned(const QByteArray &table, qsizetype offset)
{
    // Has no bounds check, so the caller must know that offset + 2 lies within the table; each
    // caller here checks the sizes first.
    return qFromBigEndian<quint16>(table.constData() + offset);
}

// Whether segments a-b and c-d cross at a point inside both.
bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    // The sign of the cross product tells which side of p→q the point r lies on. Collinear points
    // give 0, so segments that only touch or overlap along a line never count as crossing.
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        const qreal cross = (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
        return cross > 0 ? 1 : cross < 0 ? -1 : 0;
    };
    // Example: a(0,0) b(2,2) c(0,2) d(2,0) gives sides +1 and −1 for c and d, and −1 and +1 for a
    // and b, so both products are negative and the segments cross.
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Tests every edge of one polygon against every edge of the other, using only consecutive points.
// Pairs whose bounding boxes are apart are skipped before the exact test.
bool contoursCross(const QPolygonF &one, const QPolygonF &other)
{
    for (qsizetype i = 0; i + 1 < one.size(); ++i) {
        const QRectF edge = QRectF(one[i], one[i + 1]).normalized();
        for (qsizetype j = 0; j + 1 < other.size(); ++j) {
            const QRectF otherEdge = QRectF(other[j], other[j + 1]).normalized();
            // The comparisons are strict, so boxes that merely touch still reach segmentsCross.
            if (edge.right() < otherEdge.left() || otherEdge.right() < edge.left() ||
                edge.bottom() < otherEdge.top() || otherEdge.bottom() < edge.top()) {
                continue;
            }
            if (segmentsCross(one[i], one[i + 1], other[j], other[j + 1])) {
                return true;
            }
        }
    }
    return false;
}

// The subset of the tables kept, glyph indexes unchanged, as a font file.
QByteArray subsetFont(const QRawFont &font, const std::map<quint32, QString> &used)
{
    hb_face_t *whole = hb_face_builder_create();
    std::vector<QByteArray> tables; // read in place, kept until the subset is made
    for (const char *name : EmbeddedTables) {
        const QByteArray &table = tables.emplace_back(font.fontTable(name));
        hb_blob_t *blob = hb_blob_create(table.constData(), unsigned(table.size()),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_builder_add_table(whole, hb_tag_from_string(name, 4), blob);
        // The builder keeps its own reference to the blob, so the local one is released at once.
        hb_blob_destroy(blob);
    }
    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    hb_set_t *glyphs = hb_subset_input_glyph_set(input);
    hb_set_add(glyphs, 0); // .notdef, which a font must keep
    for (const auto &[index, text] : used) {
        hb_set_add(glyphs, index);
    }
    // RETAIN_GIDS keeps each glyph at its own index, so the CIDs in the content streams and the W
    // array still name the same glyphs under /CIDToGIDMap/Identity.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    hb_face_t *subset = hb_subset_or_fail(whole, input);
    QByteArray bytes;
    // If subsetting fails, an empty array is returned, and write then embeds an empty FontFile2
    // with /Length1 0.
    if (subset) {
        hb_blob_t *blob = hb_face_reference_blob(subset);
        unsigned int length = 0;
        const char *data = hb_blob_get_data(blob, &length);
        // The bytes are copied before the blob and the face that own them are destroyed.
        bytes = QByteArray(data, qsizetype(length));
        hb_blob_destroy(blob);
        hb_face_destroy(subset);
    }
    hb_subset_input_destroy(input);
    hb_face_destroy(whole);
    return bytes;
}

// The font's PostScript name (name table, name 6), as PDF names the font; the
// family and style when it has none. Letters, digits and hyphens only.
std::string postScriptName(const QRawFont &font)
{
    // This is the fallback when no usable record is found: for example, "My Font" with style
    // "Bold" becomes "MyFontBold" after the filter below.
    QString name = font.familyName() + font.styleName();
    const QByteArray table = font.fontTable("name");
    // The name table header holds the record count at offset 2 and the start of string storage at
    // 4. Records of 12 bytes follow from offset 6: platform, encoding, language, name ID, length
    // and string offset.
    if (table.size() >= 6) {
        const int count = readUnsigned(table, 2);
        const qsizetype strings = readUnsigned(table, 4);
        for (int i = 0; i < count && 6 + i * 12 + 12 <= table.size(); ++i) {
            const qsizetype record = 6 + i * 12;
            const int platform = readUnsigned(table, record);
            const qsizetype length = readUnsigned(table, record + 8);
            const qsizetype offset = strings + readUnsigned(table, record + 10);
            // Keeps only name ID 6 records whose string lies wholly inside the table.
            if (readUnsigned(table, record + 6) != 6 || offset + length > table.size()) {
                continue;
            }
            // A Windows-platform record wins and ends the search. A Mac record is taken but the
            // loop goes on, so a later Windows record still replaces it.
            if (platform == 3) { // UTF-16, big-endian
                name.clear();
                // A trailing odd byte is dropped.
                for (qsizetype k = 0; k + 1 < length; k += 2) {
                    name += QChar(readUnsigned(table, offset + k));
                }
                break;
            }
            if (platform == 1) { // Mac Roman: ASCII, for a PostScript name
                name = QString::fromLatin1(table.mid(offset, length));
            }
        }
    }
    std::string ascii;
    for (const QChar c : name) {
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-')) {
            ascii += char(c.unicode());
        }
    }
    // "Font" is used when nothing survives the filter, for example when every character of the
    // name is outside ASCII.
    return ascii.empty() ? "Font" : ascii;
}

} // namespace

PdfFont::PdfFont(const QRawFont &font, int number, int serial)
    : m_font(font), m_number(number), m_serial(serial)
{
    // At this size, advances and outlines come out directly in PDF glyph units, thousandths of an
    // em.
    m_font.setPixelSize(Em);
}

void PdfFont::use(quint32 index, const QString &text)
{
    // try_emplace leaves an existing entry alone, so a glyph drawn again for different text keeps
    // its first text in the ToUnicode map.
    m_used.try_emplace(index, text);
}

int PdfFont::width(quint32 index)
{
    auto found = m_widths.find(index);
    if (found == m_widths.end()) {
        const QList<QPointF> advances =
            m_font.advancesForGlyphIndexes({index}, QRawFont::UseDesignMetrics);
        // Design metrics avoid hinted advances. For example, an advance of 500.4 is stored as 500,
        // and an empty result gives 0.
        found = m_widths.emplace(index, qRound(advances.value(0).x())).first;
    }
    return found->second;
}

bool PdfFont::overlapping(quint32 index)
{
    auto found = m_overlapping.find(index);
    if (found == m_overlapping.end()) {
        const QList<QPolygonF> contours = m_font.pathForGlyph(index).toSubpathPolygons();
        bool crossing = false;
        // Only pairs of different contours are tested, not a contour against itself. Disjoint
        // bounding boxes skip the edge-by-edge test.
        for (qsizetype i = 0; i < contours.size() && !crossing; ++i) {
            const QRectF bounds = contours[i].boundingRect();
            for (qsizetype j = i + 1; j < contours.size() && !crossing; ++j) {
                crossing = bounds.intersects(contours[j].boundingRect()) &&
                           contoursCross(contours[i], contours[j]);
            }
        }
        found = m_overlapping.emplace(index, crossing).first;
    }
    return found->second;
}

void PdfFont::write(PdfWriter &writer) const
{
    // All four numbers are reserved first so that each dictionary can refer to objects written
    // after it.
    const int descendant = writer.reserve();
    const int descriptor = writer.reserve();
    const int file = writer.reserve();
    const int map = writer.reserve();
    // A subset's name starts with six capitals of its own.
    std::string tag;
    // The serial is written in base 26 as letters, least significant first: serial 0 gives
    // "AAAAAA" and 27 gives "BBAAAA".
    for (int i = 0, serial = m_serial; i < 6; ++i, serial /= 26) {
        tag += char('A' + serial % 26);
    }
    const std::string name = "/" + tag + "+" + postScriptName(m_font);
    const std::string ref = " 0 R";
    // With Identity-H, each two-byte code in a string is the CID. CIDToGIDMap Identity then makes
    // that CID the glyph index.
    writer.writeObject(m_number, "<</Type/Font/Subtype/Type0/BaseFont" + name +
                                     "/Encoding/Identity-H/DescendantFonts[" +
                                     std::to_string(descendant) + ref + "]/ToUnicode " +
                                     std::to_string(map) + ref + ">>");
    writer.writeObject(descendant,
                       "<</Type/Font/Subtype/CIDFontType2/BaseFont" + name +
                           "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                           "/FontDescriptor " +
                           std::to_string(descriptor) + ref + "/CIDToGIDMap/Identity/DW 1000/W" +
                           widths() + ">>");
    const QByteArray head = m_font.fontTable("head");
    // unitsPerEm sits at offset 18 of head, and xMin, yMin, xMax and yMax are signed values at 36
    // to 42, all within head's 54 bytes. For example, with 2048 units, an xMin of −100 becomes
    // qRound(−48.83), which is −49.
    const qreal unitsPerEm = head.size() >= 54 ? readUnsigned(head, 18) : Em;
    const auto scaled = [&](int offset) {
        return std::to_string(
            head.size() >= 54 ? qRound(qint16(readUnsigned(head, offset)) * Em / unitsPerEm) : 0);
    };
    writer.writeObject(descriptor, "<</Type/FontDescriptor/FontName" + name + "/Flags 4/FontBBox[" +
                                       scaled(36) + " " + scaled(38) + " " + scaled(40) + " " +
                                       scaled(42) + "]/ItalicAngle 0/Ascent " +
                                       std::to_string(qRound(m_font.ascent())) + "/Descent " +
                                       std::to_string(-qRound(m_font.descent())) + "/CapHeight " +
                                       std::to_string(qRound(m_font.capHeight())) +
                                       "/StemV 80/FontFile2 " + std::to_string(file) + ref + ">>");
    // The subset is made here, after all the use calls, so it holds the recorded glyphs plus
    // .notdef.
    const QByteArray subset = subsetFont(m_font, m_used);
    writer.writeStream(file, "/Length1 " + std::to_string(subset.size()), subset);
    const std::string cmap = toUnicode();
    writer.writeStream(map, {}, QByteArrayView(cmap.data(), qsizetype(cmap.size())));
}

// Example: used indexes 3, 4 and 7 with widths 500, 600 and 1000 give "[3[500 600]7[1000]]". No
// used glyphs give "[]".
std::string PdfFont::widths() const
{
    // Runs of consecutive indexes share one array.
    std::string array = "[";
    quint32 next = 0;
    bool open = false;
    for (const auto &[index, text] : m_used) {
        if (!open || index != next) {
            if (open) {
                array += "]";
            }
            array += std::to_string(index) + "[";
            open = true;
        } else {
            array += " ";
        }
        const auto width = m_widths.find(index);
        // The fallback 1000 matches the /DW the descendant dictionary declares.
        array += std::to_string(width == m_widths.end() ? 1000 : width->second);
        next = index + 1;
    }
    return array + (open ? "]]" : "]");
}

std::string PdfFont::toUnicode() const
{
    std::string cmap = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                       "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    // At most a hundred mappings a block.
    auto next = m_used.begin();
    while (next != m_used.end()) {
        // Each bfchar block holds at most 100 entries: for example, 250 glyphs give blocks of 100,
        // 100 and 50.
        const size_t count = std::min<size_t>(100, size_t(std::distance(next, m_used.end())));
        cmap += std::to_string(count) + " beginbfchar\n";
        for (size_t i = 0; i < count; ++i, ++next) {
            cmap += "<";
            PdfWriter::appendHex(cmap, next->first);
            cmap += "><";
            // Each UTF-16 unit of the recorded text is written, so a glyph maps back to the whole
            // character, surrogate pair included.
            for (const QChar unit : next->second) {
                PdfWriter::appendHex(cmap, unit.unicode());
            }
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    return cmap;
}
