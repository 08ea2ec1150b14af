// The child of tst_kill_highscores: appends solo results to the highscore file
// through the game model, one after the other, until it is killed.
//   kill_appender <application-support folder> <tag> [<count>]
// Prints "ready" once the model stands and "appended <name> <id>" after each
// append has returned; the names are <tag>-0, <tag>-1, ...
// With a count it waits after "ready" for a line on standard input, so that
// several of them can be let go at the same moment, appends that many results
// and ends.
#include "MemoryGameInternals.h"
#include "HighscoreEntry.h"
#include "MemoryGame.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <unistd.h>

namespace {
// Unbuffered, one write per line, so that the parent sees every line that was printed.
void say(const QByteArray &line)
{
    const QByteArray bytes = line + '\n';
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    const qint64 count = argc == 4 ? QByteArray(argv[3]).toLongLong() : -1;
    const QString support = QString::fromLocal8Bit(argv[1]);
    const QString tag = QString::fromLocal8Bit(argv[2]);
    SettingsStore settings(QDir(support).filePath(QStringLiteral("settings.ini")));
    Services services;
    services.settings = &settings;
    services.applicationSupportDirectory = support;
    MemoryGame game(services);
    say("ready");
    if (count >= 0) {
        char go[16];
        if (!std::fgets(go, sizeof go, stdin))
            return 3;
    }
    for (qint64 i = 0; count < 0 || i < count; ++i) {
        HighscoreEntry entry;
        entry.gameMode = QStringLiteral("solo");
        entry.playerName = tag + u'-' + QString::number(i);
        entry.elapsedSeconds = i;
        MemoryGameInternals::append(game, entry);
        say("appended " + entry.playerName.toUtf8() + ' ' + entry.id.toByteArray(QUuid::WithoutBraces));
    }
    return 0;
}
