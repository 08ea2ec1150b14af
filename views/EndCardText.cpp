/*
 * Words a finished time against the earlier best as first, faster, equal or slower; isNewBest
 * holds for the first two, so equalling the best is no new best.
 */
#include "EndCardText.h"

#include "Localization.h"
#include "MinutesAndSeconds.h"

namespace EndCardText {

QString bestComparison(int previousBest, int elapsed)
{
    const QString you = minutesAndSeconds(elapsed);
    if (previousBest < 0)
        return Localization::format("end_best_first", {you});
    const QString best = minutesAndSeconds(previousBest);
    if (elapsed < previousBest)
        return Localization::format("end_best_faster", {best, you});
    if (elapsed == previousBest)
        return Localization::format("end_best_equal", {best});
    // Positive here, as faster and equal times have returned: 100 against 60 gives 40, worded as
    // seconds, while 130 gives 70, shown as minutes and seconds.
    const int behind = elapsed - previousBest;
    // Seconds read best as seconds; beyond a minute, as the clock shows them.
    const QString gap = behind < 60 ? Localization::format("end_seconds", {QString::number(behind)})
                                    : minutesAndSeconds(behind);
    return Localization::format("end_best_slower", {gap, best});
}

bool isNewBest(int previousBest, int elapsed)
{
    return previousBest < 0 || elapsed < previousBest;
}

} // namespace EndCardText
