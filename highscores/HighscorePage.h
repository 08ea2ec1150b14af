#pragma once

#include "HighscoreEntry.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

// The translated texts of the exported page, passed in so that the page
// builder stays a pure function.
struct HighscorePageTexts
{
    QString title;
    QString subtitleFormat;  // %1 layout index + 2, %2 layout index, %3 rounds (or already in it)
    QString generatedFormat; // %1 date and time of the export
    QString playerHeading;
    QString timeHeading;
    QString failuresHeading;
    QString cardsHeading;
    QString roundsHeading;
    QString modeHeading;
    QString empty;
    QString modeSolo;
    QString modeVersus;
    QString playerTwo; // second name of a versus record that has none
};

// & < > and " replaced by their entities, the ampersand first; nothing else.
QString escapeHtml(const QString &text);
// "4x3" ... "8x5" for the layout indexes 1 to 6, any other value in decimal.
QString layoutLabel(qint64 amountCards);
// The page's lang: the locale's ISO 639 language code ("de"; three letters
// only for a language that has no two-letter code), "en" for C and POSIX.
QString pageLanguage(const QLocale &locale);
// The date in a medium style (the locale's long date without the weekday and
// with abbreviated month names, "Dec 18, 2026" or "18. Dez. 2026") and the
// locale's short time, separated by a space; the C and POSIX locales as US English.
QString formatGenerationTime(const QDateTime &moment, const QLocale &locale);
// One table row of the page, without a line feed at the end.
QString highscoreRow(const HighscoreEntry &entry, const HighscorePageTexts &texts);

// The complete self-contained page: styles and the filter and sort scripts
// inline, one row per record in the given order.
QString buildHighscoresPage(const QList<HighscoreEntry> &entries, qint64 layoutIndex, qint64 rounds,
                            const QDateTime &now, const QLocale &locale, const HighscorePageTexts &texts);
