#pragma once

#include <QRawFont>
#include <QString>
#include <map>
#include <string>

class PdfWriter;

/// One face's font embedded in a PDF: a Type 0 font over a CIDFontType2 with
/// Identity-H, whose CIDs are the font's own glyph indexes. The glyphs drawn are
/// recorded as they are used; at the end the font is subset to them with
/// HarfBuzz (indexes kept) and written with their widths and a ToUnicode map, so
/// that the text can be searched and copied, vertical forms included.
class PdfFont {
public:
    /// `font` is the face's real font at any size; the font dictionary gets
    /// object `number`, and the subset a tag made from `serial`.
    PdfFont(const QRawFont &font, int number, int serial);

    /// Which of the document's fonts it is, from 0: its resource name is /F<serial>.
    int serial() const { return m_serial; }
    /// Records that `index` is drawn for `text` (its first text is kept).
    void use(quint32 index, const QString &text);
    /// The advance the PDF gives `index`, in thousandths of an em.
    int width(quint32 index);
    /// Whether the glyph's contours cross each other, so that stroking them draws
    /// lines inside the character.
    bool overlapping(quint32 index);
    /// Writes the font dictionary, its descendant, descriptor, subset and map.
    void write(PdfWriter &writer) const;

private:
    std::string toUnicode() const;
    std::string widths() const;

    QRawFont m_font; // at 1000 pixels an em: widths and outlines in PDF glyph units
    int m_number;
    int m_serial;
    std::map<quint32, QString> m_used;     // glyph index: its text
    std::map<quint32, int> m_widths;       // glyph index: advance
    std::map<quint32, bool> m_overlapping; // glyph index: contours cross
};
