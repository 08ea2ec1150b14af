#include "SidebarText.h"

#include "Localization.h"

namespace SidebarText {

namespace {
const QString dash = QStringLiteral(" \u2013 ");

QString number(qint64 n)
{
    return QString::number(n);
}
} // namespace

QString minutesAndSeconds(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(seconds / 60),
                             static_cast<long long>(seconds % 60));
}

QString timeStatus(const QString &formattedTime)
{
    return Localization::format("time_label", {formattedTime});
}

QString failedAttemptsStatus(qint64 failedAttempts)
{
    return Localization::format("failed_attempts_label", {number(failedAttempts)});
}

QString versusNames(const QStringList &playerNames)
{
    return Localization::fill(QStringLiteral("%1 vs %2"), {playerNames.value(0), playerNames.value(1)});
}

QString versusScore(const QString &name, qint64 score)
{
    return Localization::fill(QStringLiteral("%1: %2"), {name, number(score)});
}

QString bestTimeLine(qint64 rank, const QString &name, qint64 elapsedSeconds)
{
    return Localization::fill(QStringLiteral("%1. %2") + dash + QStringLiteral("%3"),
                              {number(rank), name, minutesAndSeconds(elapsedSeconds)});
}

QString fewestFailuresLine(qint64 rank, const QString &name, qint64 failedAttempts)
{
    return Localization::fill(QStringLiteral("%1. %2") + dash + QStringLiteral("%3"),
                              {number(rank), name, number(failedAttempts)});
}

QString versusLine(qint64 rank, const QString &name, const std::optional<QString> &secondName,
                   std::optional<qint64> firstScore, std::optional<qint64> secondScore)
{
    return Localization::fill(QStringLiteral("%1. %2 vs %3") + dash + QStringLiteral("%4:%5"),
                              {number(rank), name, secondName.value_or(Localization::text("player_two")),
                               number(firstScore.value_or(0)), number(secondScore.value_or(0))});
}

QString cardAccessibleName(int position, int count, bool faceUp, bool matched, bool removeMatch)
{
    const char *key = "card_accessible_face_down";
    if (matched)
        key = removeMatch ? "card_accessible_removed" : "card_accessible_matched";
    else if (faceUp)
        key = "card_accessible_face_up";
    return Localization::format(key, {QString::number(position), QString::number(count)});
}

} // namespace SidebarText
