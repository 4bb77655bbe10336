#include "textfilecommands.h"

#include "hekiraerror.h"
#include "memolines.h"
#include "outputfile.h"
#include "textfile.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Beyond this a text is no longer a worksheet's, and the editor would crawl.
constexpr qsizetype MemoLimitBytes = 16 * 1024 * 1024;

// How a text file is written, as the status bar names it.
QString formName(const TextDocument &document)
{
    if (document.encoding() != TextEncoding::Utf8) {
        return u"Shift_JIS"_s;
    }
    return document.hasBom() ? QCoreApplication::translate("TextFileCommands", "UTF-8 (BOM 付き)")
                             : u"UTF-8"_s;
}

} // namespace

QString TextFileCommands::open(MemoLines &memo, const QString &path, TextEncoding encoding)
{
    const QByteArray bytes = TextFile::read(path);
    if (bytes.size() > MemoLimitBytes) {
        throw HekiraError(QCoreApplication::translate("TextFileCommands",
                                                      "文字列の大きさがメモの制限を越えました"));
    }
    memo.setDocument(TextDocument::fromBytes(bytes, encoding));
    return QCoreApplication::translate("TextFileCommands", "\"%1\" を %2 で読みました。")
        .arg(path, formName(memo.document()));
}

QString TextFileCommands::save(MemoLines &memo, const Dialogs::TextSaveTarget &target)
{
    const bool fits = memo.document().fitsEncoding();
    if (!fits || (target.utf8 && memo.document().encoding() != TextEncoding::Utf8)) {
        // A byte-order mark makes a UTF-8 file read back as UTF-8 whatever it holds.
        memo.setEncoding(TextEncoding::Utf8, true);
    }
    OutputFile file(target.path);
    file.open();
    file.write(memo.document().toBytes());
    file.commit();
    return fits ? QCoreApplication::translate("TextFileCommands", "\"%1\" に %2 で保存しました。")
                      .arg(target.path, formName(memo.document()))
                : QCoreApplication::translate(
                      "TextFileCommands",
                      "Shift_JIS で表せない文字があるため、\"%1\" に UTF-8 で保存しました。")
                      .arg(target.path);
}
