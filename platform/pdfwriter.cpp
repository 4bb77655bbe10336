/*
 * Writes a PDF file front to back: the constructor puts the header, reserve hands out object
 * numbers in order, writeObject and writeStream record each object's byte offset as they write it,
 * and finish turns those offsets into the cross-reference table and the trailer. Every byte passes
 * through write, so m_written is the length written so far and the offset of the next object.
 * Objects may be written in any order, but each reserved number must be written before finish.
 */
#include "pdfwriter.h"

#include "hekiraerror.h"
#include "outputfile.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <zlib.h>

using namespace Qt::StringLiterals;

PdfWriter::PdfWriter(OutputFile &file) : m_file(file)
{
    // The comment's high bytes tell transfer programs that the file is binary.
    write("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
}

int PdfWriter::reserve()
{
    // Numbers start at 1: the first reserve returns 1, kept at index 0, and -1 marks the object as
    // not yet written.
    m_offsets.push_back(-1);
    return int(m_offsets.size());
}

void PdfWriter::writeObject(int number, std::string_view body)
{
    // The offset is taken before the first byte of the object, so the table points at "N 0 obj";
    // number must be one that reserve returned.
    m_offsets[size_t(number - 1)] = m_written;
    write(std::to_string(number));
    write(" 0 obj\n");
    write(body);
    write("\nendobj\n");
}

void PdfWriter::writeStream(int number, std::string_view entries, QByteArrayView data)
{
    // compressBound is the largest size deflate can produce, so the buffer always suffices;
    // compress2 then sets size to the real length, used for /Length and for the bytes written.
    uLongf size = compressBound(uLong(data.size()));
    m_compressed.resize(qsizetype(size));
    if (compress2(reinterpret_cast<Bytef *>(m_compressed.data()), &size,
                  reinterpret_cast<const Bytef *>(data.data()), uLong(data.size()),
                  CompressionLevel) != Z_OK) {
        m_file.fail(QCoreApplication::translate("PdfWriter", "PDF のデータを圧縮できません。"));
    }
    m_offsets[size_t(number - 1)] = m_written;
    std::string head = std::to_string(number) + " 0 obj\n<<";
    head += entries;
    head += "/Filter/FlateDecode/Length " + std::to_string(size) + ">>\nstream\n";
    write(head);
    write(std::string_view(m_compressed.constData(), size));
    write("\nendstream\nendobj\n");
}

void PdfWriter::finish(int catalog, int info)
{
    const qint64 table = m_written;
    // Entry 0 is the head of the free list that a PDF table begins with, which is why the count
    // and /Size are one more than the objects.
    std::string xref =
        "xref\n0 " + std::to_string(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qint64 offset : m_offsets) {
        if (offset < 0) {
            m_file.fail(
                QCoreApplication::translate("PdfWriter", "PDF のオブジェクトが書かれていません。"));
        }
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offset));
        // Each entry is exactly 20 bytes, ending in a space and a newline: offset 15 gives
        // "0000000015 00000 n ". The snprintf terminator is left out.
        xref.append(entry, 20);
    }
    write(xref);
    write("trailer\n<</Size " + std::to_string(m_offsets.size() + 1) + "/Root " +
          std::to_string(catalog) + " 0 R/Info " + std::to_string(info) + " 0 R>>\nstartxref\n" +
          std::to_string(table) + "\n%%EOF\n");
}

std::string PdfWriter::textString(const QString &text)
{
    // Each UTF-16 unit becomes four hex digits after the byte order mark, so "A" gives <FEFF0041>.
    std::string literal = "<FEFF";
    for (const QChar unit : text) {
        appendHex(literal, unit.unicode());
    }
    return literal + ">";
}

void PdfWriter::write(std::string_view bytes)
{
    m_file.write(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    m_written += qint64(bytes.size());
}
