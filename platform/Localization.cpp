/*
 * Looks up translated texts by key through Qt's installed translators and fills in the arguments
 * afterwards. install decides which tables Qt searches; both format overloads pass the result of
 * text to fill, so the plural form is settled before the numbered placeholders are touched.
 */
#include "Localization.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Localization {

void install(const QLocale &locale)
{
    static QTranslator english;
    static QTranslator local;
    // The static translators outlive the call, so a repeated install takes them out before adding
    // them again. Qt asks the translator installed last first, which is why english goes in before
    // local.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::removeTranslator(&local);
    if (english.load(QStringLiteral(":/i18n/vendralo_en.qm")))
        QCoreApplication::installTranslator(&english);
    if (locale.language() != QLocale::English
        && local.load(locale, QStringLiteral("vendralo"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&local);
    // Qt's own texts (the standard dialog buttons, the text fields' menus) in the
    // same language; without Debian's translations they stay English.
    static QTranslator qt;
    QCoreApplication::removeTranslator(&qt);
    if (locale.language() != QLocale::English
        && qt.load(locale, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

QString text(const char *key)
{
    return qtTrId(key);
}

QString text(const char *key, int count)
{
    return qtTrId(key, count);
}

QString format(const char *key, const QStringList &args)
{
    return fill(text(key), args);
}

QString format(const char *key, int count, const QStringList &args)
{
    return fill(text(key, count), args);
}

QString fill(const QString &format, const QStringList &args)
{
    QString out;
    out.reserve(format.size() + 16);
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // Just one digit is read: "%12" with the single argument "a" gives "a2". A number without
        // an argument, such as %0 or "%3" with two arguments, is copied unchanged.
        if (c == u'%' && i + 1 < format.size() && format.at(i + 1).isDigit()) {
            const int n = format.at(i + 1).digitValue();
            if (n >= 1 && n <= args.size()) {
                out += args.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace Localization
