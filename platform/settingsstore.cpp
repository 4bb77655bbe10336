/*
 * Reads and writes single values of an ini file, opening a new QSettings on the stored path for
 * each call, so nothing is held between calls. Integers are stored as decimal text through
 * readText and writeText.
 */
#include "settingsstore.h"

#include "hekiraerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString key(const QString &section, const QString &name)
{
    // In ini format, QSettings puts the part before the slash into a [section] group.
    return section + u'/' + name;
}

} // namespace

SettingsStore::SettingsStore(const QString &path) : m_path(path)
{
}

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/hekira/settings.ini");
}

int SettingsStore::readInteger(const QString &section, const QString &name, int fallback) const
{
    // Going through readText keeps its type check; an empty or non-numeric text fails toInt and
    // yields fallback.
    const QString text = readText(section, name, QString());
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

QString SettingsStore::readText(const QString &section, const QString &name,
                                const QString &fallback) const
{
    const QSettings settings(m_path, QSettings::IniFormat);
    const QVariant value = settings.value(key(section, name));
    if (!value.isValid()) {
        return fallback;
    }
    // QSettings reads an ini value that holds commas as a string list, which is rejected here.
    if (value.typeId() != QMetaType::QString) {
        throw HekiraError(
            QCoreApplication::translate("SettingsStore", "'%1' のデータ型が不正です").arg(name));
    }
    return value.toString();
}

void SettingsStore::writeInteger(const QString &section, const QString &name, int value) const
{
    writeText(section, name, QString::number(value));
}

void SettingsStore::writeText(const QString &section, const QString &name,
                              const QString &value) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    // The folder is made first, because a missing folder keeps the file from being written.
    const bool folder = QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (folder && settings.isWritable()) {
        settings.setValue(key(section, name), value);
        settings.sync();
    }
    // status is read after sync, so a failed write is caught here as well.
    if (!folder || !settings.isWritable() || settings.status() != QSettings::NoError) {
        throw HekiraError(
            QCoreApplication::translate("SettingsStore", "'%1' の設定に失敗しました").arg(name));
    }
}
