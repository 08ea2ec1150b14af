#pragma once

#include <QString>
#include <QUuid>
#include <optional>

// One stored result, solo or versus.
struct HighscoreEntry
{
    QUuid id = QUuid::createUuid();
    QString gameMode;
    QString playerName;
    std::optional<QString> secondPlayerName;
    std::optional<QString> winnerName;
    qint64 elapsedSeconds = 0;
    qint64 failedAttempts = 0;
    std::optional<qint64> firstPlayerScore;
    std::optional<qint64> secondPlayerScore;
    qint64 amountCards = 1;
    qint64 amountRounds = 1;

    friend bool operator==(const HighscoreEntry &, const HighscoreEntry &) = default;
};
