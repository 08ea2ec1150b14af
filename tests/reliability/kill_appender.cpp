// The child of tst_kill_highscores: appends solo results to the highscore file
// through the game model, one after the other, until it is killed.
//   kill_appender <application-support folder> <tag>
// Prints "ready" once the model stands and "appended <name> <id>" after each
// append has returned; the names are <tag>-0, <tag>-1, ...
#include "HighscoreEntry.h"
#include "MemoryGame.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <unistd.h>

struct MemoryGameInternals
{
    static void append(MemoryGame &game, const HighscoreEntry &entry) { game.appendHighscoreEntry(entry); }
};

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
    if (argc != 3)
        return 2;
    const QString support = QString::fromLocal8Bit(argv[1]);
    const QString tag = QString::fromLocal8Bit(argv[2]);
    SettingsStore settings(QDir(support).filePath(QStringLiteral("settings.ini")));
    Services services;
    services.settings = &settings;
    services.applicationSupportDirectory = support;
    MemoryGame game(services);
    say("ready");
    for (qint64 i = 0;; ++i) {
        HighscoreEntry entry;
        entry.gameMode = QStringLiteral("solo");
        entry.playerName = tag + u'-' + QString::number(i);
        entry.elapsedSeconds = i;
        MemoryGameInternals::append(game, entry);
        say("appended " + entry.playerName.toUtf8() + ' ' + entry.id.toByteArray(QUuid::WithoutBraces));
    }
}
