#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <string>
#include <string_view>
#include <vector>

class OutputFile;

/// The file structure of a PDF: numbered objects written one after another
/// into an open file, then the cross-reference table and the trailer. Streams
/// are compressed with zlib as they are written, so a long document never
/// sits in memory whole.
class PdfWriter {
public:
    /// zlib level 1: on our content streams five times as fast as level 6, for
    /// about a seventh more bytes (measured with bench_makeprint).
    static constexpr int CompressionLevel = 1;

    /// Writes the header into a file already open.
    explicit PdfWriter(OutputFile &file);

    /// A number for an object to be written later.
    int reserve();
    /// Writes object `number` with the body given (a dictionary, an array...).
    void writeObject(int number, std::string_view body);
    /// Writes object `number` as a stream: the dictionary's entries (without
    /// << >> and /Length) and the data, compressed.
    void writeStream(int number, std::string_view entries, QByteArrayView data);
    /// Writes the cross-reference table and the trailer naming the catalogue and
    /// the document information.
    void finish(int catalog, int info);

    /// A text string as a PDF literal: UTF-16 with a byte order mark.
    static std::string textString(const QString &text);
    /// Appends the low 16 bits of `value` as four hexadecimal digits, as a hex
    /// string holds a glyph index or a UTF-16 unit.
    static void appendHex(std::string &out, quint32 value)
    {
        for (const int shift : {12, 8, 4, 0}) {
            out += "0123456789ABCDEF"[(value >> shift) & 0xF];
        }
    }

private:
    void write(std::string_view bytes);

    OutputFile &m_file;
    qint64 m_written = 0;
    std::vector<qint64> m_offsets; // by object number less one; -1 while reserved
    QByteArray m_compressed;       // reused between streams
};
