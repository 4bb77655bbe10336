// Writes the stroke table the program is built with: every character of a KanjiVG
// folder (dist/main of @madcat/kanjivg) as absolute cubic curves in fixed point, with
// each stroke's number position, as C++ data. Without a folder the table is empty and
// says so, and the program reports that it has no stroke data.
//   makestroketable [KANJIVG_FOLDER] stroketable.inc
#include "hekiraerror.h"
#include "kanjivgreader.h"
#include "outputfile.h"
#include "strokeunits.h"

#include <QTextStream>
#include <cmath>
#include <limits>

namespace {

using namespace Qt::StringLiterals;

constexpr int NumbersPerLine = 24;

class Table {
public:
    void add(const KanjiVgReader::Character &character)
    {
        m_characters += u"    {0x%1, %2, %3},\n"_s.arg(uint(character.code), 0, 16)
                            .arg(m_strokeCount)
                            .arg(character.strokes.size());
        for (const KanjiVgReader::Stroke &stroke : character.strokes) {
            const qsizetype first = m_pointCount;
            add(character.code, stroke.path.start);
            for (const SvgPath::Cubic &cubic : stroke.path.cubics) {
                add(character.code, cubic.control1);
                add(character.code, cubic.control2);
                add(character.code, cubic.end);
            }
            m_strokes += u"    {%1, %2, %3, %4},\n"_s.arg(first)
                             .arg(stroke.path.cubics.size())
                             .arg(fixed(character.code, stroke.numberAt.x()))
                             .arg(fixed(character.code, stroke.numberAt.y()));
            ++m_strokeCount;
        }
    }

    QByteArray text(bool available) const
    {
        return (u"// Written by makestroketable from KanjiVG (Ulrich Apel and contributors,\n"
                u"// CC BY-SA 3.0): do not edit.\n"
                u"constexpr bool HasStrokeData = %1;\n"
                u"constexpr std::array<CharacterRecord, %2> StrokeCharacters{{\n%3}};\n"
                u"constexpr std::array<StrokeRecord, %4> Strokes{{\n%5}};\n"
                u"constexpr std::array<std::int16_t, %6> StrokePoints{{\n%7\n}};\n"_s)
            .arg(available ? u"true"_s : u"false"_s)
            .arg(m_characters.count(u'\n'))
            .arg(m_characters)
            .arg(m_strokeCount)
            .arg(m_strokes)
            .arg(m_pointCount * 2)
            .arg(m_points)
            .toUtf8();
    }

private:
    static int fixed(char32_t code, double value)
    {
        const double units = std::round(value * StrokeUnits::PerBoxUnit);
        if (units < std::numeric_limits<std::int16_t>::min() ||
            units > std::numeric_limits<std::int16_t>::max()) {
            throw HekiraError(u"KanjiVG の U+%1: 座標 %2 が表の範囲の外です。"_s
                                  .arg(uint(code), 4, 16, QChar(u'0'))
                                  .arg(value));
        }
        return int(units);
    }

    void add(char32_t code, QPointF point)
    {
        for (const double value : {point.x(), point.y()}) {
            m_points += (m_numbers % NumbersPerLine == 0 ? u"\n    "_s : u" "_s) +
                        QString::number(fixed(code, value)) + u',';
            ++m_numbers;
        }
        ++m_pointCount;
    }

    QString m_characters;
    QString m_strokes;
    QString m_points;
    qsizetype m_strokeCount = 0;
    qsizetype m_pointCount = 0;
    qsizetype m_numbers = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 2 && argc != 3) {
        err << "usage: makestroketable [KANJIVG_FOLDER] stroketable.inc" << Qt::endl;
        return 2;
    }
    try {
        Table table;
        const bool available = argc == 3;
        if (available) {
            const QString folder = QString::fromLocal8Bit(argv[1]);
            const QList<char32_t> characters = KanjiVgReader::characters(folder);
            if (characters.isEmpty()) {
                throw HekiraError(u"KanjiVG のフォルダ \"%1\" に字がありません。"_s.arg(folder));
            }
            for (const char32_t code : characters) {
                table.add(KanjiVgReader::readFiles(folder, code));
            }
        }
        OutputFile output(QString::fromLocal8Bit(argv[argc - 1]));
        output.open();
        output.write(table.text(available));
        output.commit();
    } catch (const HekiraError &error) {
        err << "makestroketable: " << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}
