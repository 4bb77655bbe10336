#include "textfile.h"

#include "hekiraerror.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// How the files a teacher might pick by mistake begin: most have a zero byte soon
// after, but a PDF may hold none.
constexpr std::array<std::string_view, 8> BinarySignatures{
    "\x89PNG",
    "%PDF-",
    "GIF8",
    "\xFF\xD8\xFF",
    "PK\x03\x04",
    "\x7F"
    "ELF",
    "\xFF\xFE",
    "\xFE\xFF",
};

// A text has line breaks, tabs, form feeds and the end-of-file mark of old editors
// among the control codes; any other, a zero byte above all, means it is no text.
bool isStrayControl(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 && code != '\t' && code != '\n' && code != '\v' && code != '\f' &&
           code != '\r' && code != 0x1A;
}

} // namespace

bool TextFile::isText(QByteArrayView bytes)
{
    const std::string_view start(bytes.data(), size_t(bytes.size()));
    const bool binary = std::ranges::any_of(
        BinarySignatures, [&](std::string_view signature) { return start.starts_with(signature); });
    return !binary && std::ranges::none_of(bytes, isStrayControl);
}

QByteArray TextFile::read(const QString &path)
{
    QFile file(path);
    const bool opened = path == QStringLiteral("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                    : file.open(QIODevice::ReadOnly);
    QByteArray bytes;
    if (opened) {
        bytes = file.readAll();
    }
    if (!opened || file.error() != QFileDevice::NoError) {
        throw HekiraError(
            QCoreApplication::translate("TextFile", "ファイル \"%1\" は開けません。%2")
                .arg(path, file.errorString()));
    }
    if (!isText(bytes)) {
        throw HekiraError(
            QCoreApplication::translate(
                "TextFile",
                "ファイル \"%1\" はテキスト (Shift_JIS か UTF-8) ではないため、開きませんでした。")
                .arg(path));
    }
    return bytes;
}
