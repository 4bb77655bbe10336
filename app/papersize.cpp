/*
 * A fixed table of papers pairs each name with its Qt page-size id, and the static functions list
 * it in order, look a name up in it or measure a paper's width.
 */
#include "papersize.h"

#include <QSizeF>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<PaperSize, 5> Papers{{{"A4"_L1, QPageSize::A4},
                                           {"B5"_L1, QPageSize::JisB5},
                                           {"B4"_L1, QPageSize::JisB4},
                                           {"A3"_L1, QPageSize::A3},
                                           {"Letter"_L1, QPageSize::Letter}}};

} // namespace

int PaperSize::widthMillimetres(QPageSize::PageSizeId id)
{
    // QPageSize gives the width in millimetres as a real number, and qRound takes the nearest
    // whole millimetre.
    return qRound(QPageSize(id).size(QPageSize::Millimeter).width());
}

std::span<const PaperSize> PaperSize::all()
{
    return Papers;
}

QStringList PaperSize::names()
{
    QStringList names;
    for (const PaperSize &paper : Papers) {
        names << paper.name;
    }
    return names;
}

std::optional<PaperSize> PaperSize::named(QStringView name)
{
    for (const PaperSize &paper : Papers) {
        // Case is ignored, so "letter" finds Letter.
        if (name.compare(paper.name, Qt::CaseInsensitive) == 0) {
            return paper;
        }
    }
    return std::nullopt;
}
