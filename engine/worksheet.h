#pragma once

#include "cellline.h"
#include "drillentry.h"
#include "linelist.h"
#include "pageengine.h"
#include "sheetsettings.h"

#include <QSize>
#include <optional>
#include <vector>

class CharacterFaces;
class DrillSource;
class PageOutput;
class RandomGenerator;
class ReadingSource;

/// The services a worksheet draws with; each may be absent.
struct SheetServices {
    /// The readings of the kanji, for a sheet with readings; without it only the
    /// marks the teacher wrote give readings.
    ReadingSource *readings = nullptr;
    /// The faces of characters CP932 cannot hold; without it the sheet's face draws them.
    CharacterFaces *faces = nullptr;
    /// What a kanji drill shows of each character; a drill without it cannot be made.
    DrillSource *drill = nullptr;
};

/// A worksheet: the lines, a snapshot of the sheet options and the page step,
/// and the one place that knows how the lines fall into pages. Every target
/// (preview, printer, PDF, image, trace) gets its pages from here.
class Worksheet {
public:
    /// Told of each page before it is drawn, and asked whether to go on: a long
    /// document shows how far it has come and stops between pages when cancelled.
    class Progress {
    public:
        virtual ~Progress() = default;
        /// `done` of `total` pages are drawn; false stops before the next one.
        virtual bool carryOn(qint32 done, qint32 total) = 0;
    };

    /// Paged by `linesPerPage` lines: the step of the window's last preview; 0
    /// before any is known, when the text is one page. Each line is cut into its
    /// cells once, here; with readings on, the reading marks are readings, and the
    /// reading source gives the kanji without one theirs when a page first draws
    /// the line. A drill takes the kanji and kana of the lines, each once, that the
    /// drill source has (throws HekiraError when it has none at all).
    Worksheet(const SheetSettings &settings, const LineList &lines, qint32 linesPerPage,
              RandomGenerator &random, SheetServices services = {});
    /// Paged as its own options say.
    Worksheet(const SheetSettings &settings, const LineList &lines, RandomGenerator &random,
              SheetServices services = {});

    /// Lines a page holds for these options; 0 when the cell count or the
    /// furigana option is outside the table.
    static qint32 linesPerPageFor(const SheetSettings &settings);

    qint32 linesPerPage() const { return m_linesPerPage; }
    qint32 lineCount() const;
    /// Lines longer than a row of the pattern shows: their last characters are not
    /// drawn. None on a drill's bands.
    qint32 linesCut() const;
    /// Pages the lines fill; an empty text is still one sheet. A reading test
    /// with answers has twice as many: the answer pages follow the questions. A
    /// drill has a band for each of its characters.
    qint32 pageCount() const;
    /// The first line of a page (0-based); an answer page has its question's.
    qint32 pageTop(qint32 page) const;

    /// Draws page `page` onto a surface of `size` device pixels. Throws HekiraError
    /// when the print number is on and its text is no integer, or when the reading
    /// source cannot read a line.
    void drawPage(DrawingSurface &surface, QSize size, qint32 page);
    /// Writes `count` pages from `first` as one document of the output; a failure
    /// abandons the document and throws. With `progress`, each page is announced
    /// first; when it says stop, the document is abandoned and false returned.
    bool write(PageOutput &output, qint32 first, qint32 count, Progress *progress = nullptr);

    /// The options as the last page drawn left them (it reads the print number).
    /// They are settled by settleOptions().
    const SheetSettings &settings() const { return m_settings; }

private:
    qint32 questionPages() const;
    bool answerPage(qint32 page) const;
    /// Puts the reading source's readings on the lines from `first` to `end` not read yet.
    void readLines(qint64 first, qint64 end);

    SheetSettings m_settings;
    QList<CellLine> m_lines;
    ReadingSource *m_readings;     ///< none without readings, and for a drill
    std::vector<bool> m_linesRead; ///< the lines given readings; empty without readings
    QList<DrillEntry> m_drill;     ///< a drill's characters, in the order they first appear
    CharacterFaces *m_faces;
    qint32 m_linesPerPage;
    RandomGenerator &m_random;
    PageEngine m_engine;
    /// The generator as the first question page's last drawing found it, so that
    /// its answer page shows the lines in the same random order.
    std::optional<RandomGenerator> m_firstPageRandom;
};
