#pragma once

#include "dialogs.h"
#include "textdocument.h"

#include <QString>

class MemoLines;

/// The text lines read from and written to files, as ﾌｧｲﾙを開く and ﾃﾞｰﾀを保存
/// do; each returns the message the status line shows. Errors throw HekiraError.
namespace TextFileCommands {
/// Replaces the lines with a file's.
QString open(MemoLines &memo, const QString &path, TextEncoding encoding);
/// Writes the lines in the form they were read in, or as UTF-8 when the target
/// asks for it or when Shift_JIS cannot hold them.
QString save(MemoLines &memo, const Dialogs::TextSaveTarget &target);
} // namespace TextFileCommands
