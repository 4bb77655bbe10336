#pragma once

#include <QLatin1StringView>
#include <QPageSize>
#include <QStringList>
#include <optional>
#include <span>

/// The papers a sheet is printed and saved on, by the names the command line,
/// the window and the settings file use.
struct PaperSize {
    QLatin1StringView name;
    QPageSize::PageSizeId id;

    /// The short side of a paper in whole millimetres, as a drill reads it.
    static int widthMillimetres(QPageSize::PageSizeId id);

    /// A4 first: the paper a sheet is laid out for.
    static std::span<const PaperSize> all();
    /// The names of all(), in its order.
    static QStringList names();
    /// The paper of this name, in any case; none for another name.
    static std::optional<PaperSize> named(QStringView name);
};
