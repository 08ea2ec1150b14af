/*
 * Splits a count of seconds by 60, so 3725 gives "62:05".
 */
#include "MinutesAndSeconds.h"

QString minutesAndSeconds(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(seconds / 60),
                             static_cast<long long>(seconds % 60));
}
