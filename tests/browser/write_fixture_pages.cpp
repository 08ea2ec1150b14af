// Writes the pages the browser test opens, through the real page builder:
//   write_fixture_pages <folder>   ->  <folder>/highscores.html, <folder>/highscores-empty.html
#include "HighscorePage.h"
#include "HighscoreRanking.h"
#include "HighscoreStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// The empty places are the ones versus() fills with the second player, the winner and the two
// scores; a single player has none of them.
HighscoreEntry solo(const QString &name, qint64 seconds, qint64 failures, qint64 cards, qint64 rounds)
{
    return HighscoreEntry{QUuid::createUuid(), HighscoreModes::solo, name, std::nullopt, std::nullopt,
                          seconds, failures, std::nullopt, std::nullopt, cards, rounds};
}

HighscoreEntry versus(const QString &first, const QString &second, qint64 s1, qint64 s2, qint64 seconds,
                      qint64 cards, qint64 rounds)
{
    // The winner follows from the scores: 3 to 5 gives the second name, 6 to 0 the first, and a
    // draw leaves it empty. The failure count is the same for all these records.
    return HighscoreEntry{QUuid::createUuid(), HighscoreModes::versus, first, second,
                          s1 == s2 ? std::nullopt : std::optional(s1 > s2 ? first : second), seconds, 9, s1, s2,
                          cards, rounds};
}

} // namespace

// Returns 0 when both pages are written, 1 when writing fails and 2 for a wrong number of
// arguments, so a calling script can tell them apart.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: write_fixture_pages <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The test knows these records; keep the two in step.
    const QList<HighscoreEntry> stored{
        solo(QStringLiteral("Anna"), 95, 4, 1, 1),
        solo(QStringLiteral("bob"), 200, 0, 1, 2),
        versus(QStringLiteral("Cem"), QStringLiteral("Dana"), 3, 5, 150, 2, 2),
        solo(QStringLiteral("<img src=x onerror=alert(1)>"), 30, 2, 2, 10),
        solo(QStringLiteral("Zo\u00EB"), 95, 7, 3, 1),
        versus(QStringLiteral("Eve"), QStringLiteral("Finn"), 6, 0, 60, 6, 10),
        solo(QStringLiteral("\u00C4rger"), 10, 1, 1, 1),
    };
    // The placeholders are numbered, so a text may use them in another order than the arguments
    // come in, as the subtitle does with %2 and %3 before %1.
    const HighscorePageTexts texts{
        .title = QStringLiteral("Vendralo highscores"),
        .subtitleFormat = QStringLiteral("Layout %2, %3 rounds (level %1)"),
        .generatedFormat = QStringLiteral("Generated %1"),
        .playerHeading = QStringLiteral("Player"),
        .timeHeading = QStringLiteral("Time"),
        .failuresHeading = QStringLiteral("Failed attempts / difference"),
        .cardsHeading = QStringLiteral("Cards"),
        .roundsHeading = QStringLiteral("Rounds"),
        .modeHeading = QStringLiteral("Mode"),
        .empty = QStringLiteral("No highscores yet"),
        .modeSolo = QStringLiteral("Solo"),
        .modeVersus = QStringLiteral("1 vs 1"),
        .playerTwo = QStringLiteral("Player 2"),
    };
    // Time and locale are fixed, so the pages do not depend on the clock or the language of the
    // machine.
    const QDateTime now(QDate(2026, 12, 18), QTime(10, 30));
    const QLocale locale(QLocale::English, QLocale::UnitedStates);

    // The first page gets the records in export order, not in the order stored above; the second
    // gets none, for the view without highscores.
    const QList<std::pair<QString, QList<HighscoreEntry>>> pages{
        {QStringLiteral("highscores.html"), sortedForExport(stored)},
        {QStringLiteral("highscores-empty.html"), {}},
    };
    for (const auto &[name, entries] : pages) {
        QString error;
        const QString page = buildHighscoresPage(entries, 1, 1, now, locale, texts);
        // The first failure ends the program; a page written before it stays in the folder.
        if (!writeFileAtomically(folder.filePath(name), page.toUtf8(), &error)) {
            QTextStream(stderr) << "cannot write " << folder.filePath(name) << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
