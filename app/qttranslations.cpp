/*
 * Picks Japanese or English from the user's ordered UI languages and installs the matching
 * translator into an application.
 */
#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

QtTranslations::Language QtTranslations::language(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // The first English or Japanese entry decides, so {"de-DE", "en-US", "ja-JP"} gives
        // English.
        switch (QLocale(name).language()) {
        case QLocale::English:
            return Language::English;
        case QLocale::Japanese:
            return Language::Japanese;
        default:
            break;
        }
    }
    // An empty list, or one with neither language in it, gives Japanese.
    return Language::Japanese;
}

void QtTranslations::install(QCoreApplication &application)
{
    // English is the program's translation over Qt's own English texts; Japanese is
    // the program's own source over Qt's Japanese catalogue.
    auto *translator = new QTranslator(&application);
    const bool loaded =
        language(QLocale::system().uiLanguages()) == Language::English
            ? translator->load(u":/i18n/hekira_en.qm"_s)
            : translator->load(u"qt_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A translator that fails to load is deleted, which leaves the source texts in place.
    if (loaded) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
