#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Localization {
// Loads the English table and, on top of it, the table of the locale's
// language, so that a text missing in one language falls back to English.
void install(const QLocale &locale = QLocale::system());
// The text under key; the key itself when no table has it.
QString text(const char *key);
// The form of a counted text that fits count in the current language
// ("1 round", "2 rounds"), with %n replaced by count.
QString text(const char *key, int count);
// The text under key with %1, %2 ... replaced by args in one pass, so that an
// argument that itself holds "%2" stays as typed.
QString format(const char *key, const QStringList &args);
// The same for a counted text: the form that fits count, %n replaced by count
// before %1, %2 ... are filled, so an argument that holds "%n" stays as typed.
QString format(const char *key, int count, const QStringList &args);
// The same for a format string that is already translated.
QString fill(const QString &format, const QStringList &args);
}
