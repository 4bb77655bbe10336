#pragma once

#include <QStringList>

class QCoreApplication;

/// The language the program speaks: Japanese, its source language and the default,
/// or its English translation for a user whose languages put English before
/// Japanese; Qt's own dialogs and message boxes speak the same one (Japanese from
/// Debian's qt6-translations-l10n, English as Qt has them). Any other language
/// (de_DE, C) gets Japanese: the program is made for Japanese schools.
namespace QtTranslations {
enum class Language { Japanese, English };
/// The language for the user's languages in their order of preference, as
/// QLocale::uiLanguages() names them.
Language language(const QStringList &uiLanguages);
/// Installs the texts of QLocale::system()'s language in `application`; main does
/// it for each application it makes, before any text is made.
void install(QCoreApplication &application);
} // namespace QtTranslations
