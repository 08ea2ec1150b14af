/*
 * Makes the module's player factory, first pointing this module's console lines at the caller's
 * function if one is given.
 */
#include "AudioModule.h"

#include "ConsoleLine.h"
#include "QtAudioPlayer.h"

extern "C" Q_DECL_EXPORT AudioPlayerFactory *vendralo_makeAudioPlayerFactory(void (*console)(const QString &line))
{
    if (console)
        setConsoleSink([console](const QString &line) { console(line); });
    return new QtAudioPlayerFactory;
}
