#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

/// What the user-defined characters of a text stand for: characters CP932 cannot
/// hold, kept in their place while the text is CP932 bytes.
using StandIns = QHash<char16_t, QString>;

/// A line as the cells of a sheet hold it, made from its CP932 bytes: one cell a
/// character (a code point with its combining marks, a half-width katakana with
/// its voiced mark), the readings over the cells, and where in the bytes each
/// cell came from. Everything that cuts a line into cells asks this.
class CellLine {
public:
    /// Whether reading marks (｜base《reading》, kanji《reading》) are readings
    /// over their base's cells, or text like any other.
    enum class Marks { AsText, AsReadings };

    struct Cell {
        qsizetype byteStart = 0; ///< in bytes()
        qsizetype byteLength = 0;
        qsizetype textStart = 0; ///< in text()
        qsizetype textLength = 0;
    };
    /// A reading beside a run of cells.
    struct Reading {
        qint32 firstCell = 0;
        qint32 cells = 0;
        QString reading;

        bool operator==(const Reading &) const = default;
    };

    CellLine() = default;
    /// A user-defined character found in `standIns` is the character it stands for.
    CellLine(const QByteArray &bytes, Marks marks, const StandIns &standIns = {});

    const QByteArray &bytes() const { return m_bytes; }
    /// The cells' characters as read, one after another: the line's text less its
    /// marks' bars, brackets and readings.
    const QString &text() const { return m_text; }
    qint32 cellCount() const { return qint32(m_cells.size()); }
    const Cell &cell(qint32 index) const { return m_cells[index]; }
    /// A cell's character as read.
    QStringView character(qint32 index) const;
    /// A cell's character as drawn: a half-width form full-width
    /// (Characters::appendFullWidth).
    QStringView drawn(qint32 index) const;
    /// The cells' readings, in order, none overlapping.
    const QList<Reading> &readings() const { return m_readings; }
    /// Adds readings over cells that have none, each dropped where it would
    /// overlap one the line has.
    void addReadings(const QList<Reading> &readings);
    /// The cell that holds text() unit `textIndex`.
    qint32 cellAt(qsizetype textIndex) const;

private:
    QByteArray m_bytes;
    QString m_text;
    QString m_drawn;
    QList<qsizetype> m_drawnStarts; // a cell's start in m_drawn; one more at the end
    QList<Cell> m_cells;
    QList<Reading> m_readings;
};
