/*
 * Prints a worksheet's pages on one shared printer, setting portrait orientation and the job title
 * before each command.
 */
#include "printcommands.h"

using namespace Qt::StringLiterals;

PrintCommands::PrintCommands(Printer &printer) : m_printer(printer)
{
}

bool PrintCommands::printAll(Worksheet &sheet, bool oneJob, Worksheet::Progress *progress)
{
    prepare();
    if (sheet.lineCount() == 0) {
        return true;
    }
    const qint32 pages = sheet.pageCount();
    if (oneJob) {
        return sheet.write(m_printer, 0, pages, progress);
    }
    for (qint32 page = 0; page < pages; ++page) {
        // Progress is asked before each page, so pages = 3 asks (0, 3), (1, 3) and (2, 3), and it
        // can stop only before a page starts.
        if (progress && !progress->carryOn(page, pages)) {
            return false;
        }
        sheet.write(m_printer, page, 1);
    }
    return true;
}

void PrintCommands::printPage(Worksheet &sheet, qint32 page)
{
    prepare();
    sheet.write(m_printer, page, 1);
}

void PrintCommands::advancePrintNumber(SheetSettings &settings)
{
    // The step is taken unsigned so that 2147483647 wraps to -2147483648 instead of overflowing a
    // signed int.
    settings.PrintNumber = static_cast<qint32>(static_cast<quint32>(settings.PrintNumber) + 1u);
    settings.PrnNumText = QString::number(settings.PrintNumber);
}

void PrintCommands::prepare()
{
    m_printer.setPortrait();
    m_printer.setJobTitle(u"Hekira"_s);
}
