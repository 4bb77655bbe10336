#pragma once

#include <QByteArray>
#include <QString>

/// Text files of worksheet lines, read whole; TextDocument makes lines of them.
namespace TextFile {

/// Reads a whole file, or standard input for "-". Throws HekiraError
/// "ファイル "%s" は開けません。%s" when it cannot be read, and
/// "ファイル "%s" はテキスト (Shift_JIS か UTF-8) ではないため、開きませんでした。"
/// when it holds what no text does: a picture, a PDF, a program, UTF-16, a zero byte
/// or control codes.
QByteArray read(const QString &path);

/// Whether the bytes may be a text of lines in Shift_JIS or UTF-8.
bool isText(QByteArrayView bytes);

} // namespace TextFile
