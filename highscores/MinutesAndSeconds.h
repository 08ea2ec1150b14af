#pragma once

#include <QString>

// "mm:ss" with at least two digits each; minutes are not limited. The one
// form of a playing time: the game's clock, the sidebar and the exported page.
QString minutesAndSeconds(qint64 seconds);
