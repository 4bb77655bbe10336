// The settings file: any bytes give sane settings or the defaults, or the one
// error for a value that is not text.
#include "fuzzinput.h"
#include "hekiraerror.h"
#include "settingsstore.h"
#include "sheetoption.h"
#include "storedsettings.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::abort();
    }
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    StoredSettings stored;
    try {
        stored = StoredSettings::restore(SettingsStore(path));
    } catch (const HekiraError &error) {
        FUZZ_CHECK(error.message().endsWith(QStringLiteral("のデータ型が不正です")));
        return 0;
    }
    const SheetSettings sheet = stored.sheetSettings();
    // Every option is one of its values, or none (-1) for a radio group.
    for (const SheetOption &option : SheetOption::all()) {
        FUZZ_CHECK(sheet.*option.field >= -1 && sheet.*option.field < option.items);
    }
    return 0;
}
