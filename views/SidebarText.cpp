/*
 * Builds the sidebar's lines and the cards' spoken names from plain values. Wording that depends
 * on the language comes from Localization by key, while fixed patterns such as "%1 vs %2" are
 * filled here. Player names pass through NameText::isolated before they are joined to other text.
 * The highscore lines share ranked for their lead and dash for the start of their tail.
 */
#include "SidebarText.h"

#include "Localization.h"
#include "MinutesAndSeconds.h"
#include "NameText.h"

namespace SidebarText {

namespace {
const QString dash = QStringLiteral(" \u2013 ");

QString ranked(qint64 rank, const QString &names)
{
    return Localization::fill(QStringLiteral("%1. %2"), {QString::number(rank), names});
}
} // namespace

QString timeStatus(const QString &formattedTime)
{
    return Localization::format("time_label", {formattedTime});
}

QString failedAttemptsStatus(qint64 failedAttempts)
{
    return Localization::format("failed_attempts_label", {QString::number(failedAttempts)});
}

QString versusNames(const QStringList &playerNames)
{
    // value() gives an empty string for a missing entry, so a list with fewer than two names is
    // allowed.
    return Localization::fill(QStringLiteral("%1 vs %2"),
                              {NameText::isolated(playerNames.value(0)), NameText::isolated(playerNames.value(1))});
}

SidebarLine versusScore(const QString &name, qint64 score)
{
    return {NameText::isolated(name), QStringLiteral(": ") + QString::number(score)};
}

QString nameLine(const QString &name)
{
    return NameText::isolated(name);
}

SidebarLine bestTimeLine(qint64 rank, const HighscoreEntry &entry)
{
    return {ranked(rank, NameText::isolated(entry.playerName)), dash + minutesAndSeconds(entry.elapsedSeconds)};
}

SidebarLine fewestFailuresLine(qint64 rank, const HighscoreEntry &entry)
{
    // Rank 2, Ann and 5 failed attempts give the lead "2. Ann" and the tail " – 5", apart from any
    // direction marks around the name.
    return {ranked(rank, NameText::isolated(entry.playerName)), dash + QString::number(entry.failedAttempts)};
}

SidebarLine versusLine(qint64 rank, const HighscoreEntry &entry)
{
    // An entry without a second name falls back to the localized "player_two" text, and missing
    // scores count as 0. Scores 4 and 2 give the tail " – 4:2".
    const QString second = entry.secondPlayerName.value_or(Localization::text("player_two"));
    const QString names = Localization::fill(QStringLiteral("%1 vs %2"), {NameText::isolated(entry.playerName),
                                                                            NameText::isolated(second)});
    return {ranked(rank, names), dash + QString::number(entry.firstPlayerScore.value_or(0)) + QLatin1Char(':')
                                     + QString::number(entry.secondPlayerScore.value_or(0))};
}

QString cardAccessibleName(int position, int count, bool faceUp, bool matched, bool removeMatch,
                           const QString &pictureName)
{
    const QStringList args{QString::number(position), QString::number(count)};
    // The name comes from a file: shown plain, with no control character acting on the line.
    const QString picture = NameText::visible(pictureName).trimmed();
    // Tested before the picture is used, so a hidden card's name never gives its picture away. A
    // matched card passes even when faceUp is false.
    if (!matched && !faceUp)
        return Localization::format("card_accessible_face_down", args);
    // A name that is empty after trimming takes the texts without a picture; otherwise it is
    // appended as the third argument, after position and count. removeMatch matters only for
    // matched cards.
    if (picture.isEmpty()) {
        if (matched)
            return Localization::format(removeMatch ? "card_accessible_removed" : "card_accessible_matched", args);
        return Localization::format("card_accessible_face_up", args);
    }
    if (matched)
        return Localization::format(removeMatch ? "card_accessible_removed_picture" : "card_accessible_matched_picture",
                                    args + QStringList{picture});
    return Localization::format("card_accessible_face_up_picture", args + QStringList{picture});
}

} // namespace SidebarText
