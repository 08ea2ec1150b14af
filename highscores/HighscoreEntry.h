/*
 * Holds one result as a plain value whose fields are reachable both as C++ members and as Qt
 * properties. Plain fields are bound to their members directly; the optional ones go through read
 * functions that share optionalValue, and have no write side as properties.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <optional>

// One stored result, solo or versus. A gadget, so that the views read its
// fields typed, 64-bit figures included; the optional fields read as null
// when they hold no value.
struct HighscoreEntry
{
    // The macro leaves the access level private, hence the public: before the fields.
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString gameMode MEMBER gameMode)
    Q_PROPERTY(QString playerName MEMBER playerName)
    Q_PROPERTY(QVariant secondPlayerName READ secondPlayerNameValue)
    Q_PROPERTY(QVariant winnerName READ winnerNameValue)
    Q_PROPERTY(qint64 elapsedSeconds MEMBER elapsedSeconds)
    Q_PROPERTY(qint64 failedAttempts MEMBER failedAttempts)
    Q_PROPERTY(QVariant firstPlayerScore READ firstPlayerScoreValue)
    Q_PROPERTY(QVariant secondPlayerScore READ secondPlayerScoreValue)
    Q_PROPERTY(qint64 amountCards MEMBER amountCards)
    Q_PROPERTY(qint64 amountRounds MEMBER amountRounds)

public:
    // Each default-made entry gets its own id, so two of them compare unequal even when the other
    // fields agree.
    QUuid id = QUuid::createUuid();
    QString gameMode;
    QString playerName;
    std::optional<QString> secondPlayerName;
    // Empty for a solo result and also for a versus draw: 4 to 4 stores no winner, so gameMode has
    // to tell the two apart.
    std::optional<QString> winnerName;
    qint64 elapsedSeconds = 0;
    qint64 failedAttempts = 0;
    std::optional<qint64> firstPlayerScore;
    std::optional<qint64> secondPlayerScore;
    qint64 amountCards = 1;
    qint64 amountRounds = 1;

    QVariant secondPlayerNameValue() const { return optionalValue(secondPlayerName); }
    QVariant winnerNameValue() const { return optionalValue(winnerName); }
    QVariant firstPlayerScoreValue() const { return optionalValue(firstPlayerScore); }
    QVariant secondPlayerScoreValue() const { return optionalValue(secondPlayerScore); }

    friend bool operator==(const HighscoreEntry &, const HighscoreEntry &) = default;

private:
    template<typename T>
    static QVariant optionalValue(const std::optional<T> &v)
    {
        // A score of 0 arrives as a number and stays distinct from no score, which is an invalid
        // QVariant.
        return v ? QVariant::fromValue(*v) : QVariant();
    }
};
