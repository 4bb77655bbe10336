#pragma once

class QCoreApplication;

/// Qt's own dialogs and message boxes speak Japanese like the window, whatever the
/// locale (Debian's qt6-translations-l10n; without it they stay in English).
namespace QtTranslations {
/// Installs Qt's Japanese texts in `application`; main does it once.
void install(QCoreApplication &application);
} // namespace QtTranslations
