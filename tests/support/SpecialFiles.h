#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Items that are not regular files, put where a store expects its file.
namespace SpecialFiles {

enum class Kind {
    Pipe,         // a named pipe: opening it for reading waits for a writer
    LinkToPipe,   // a symbolic link to a pipe elsewhere
    LinkToDevice, // a symbolic link to a zero device node of the test's own, which never ends
    Socket,       // a UNIX socket, bound and left behind
    Folder,       // a folder with a file inside
    Oversized,    // a sparse regular file of `size` bytes
};

// The kinds and their row names, for a data table.
QList<std::pair<const char *, Kind>> all();

// Makes the item at `path`; a pipe or device that a link points to goes into
// `scratch`. `path` must lie inside `scratch`, and so does everything made:
// no test can reach a file of the machine through one. Returns an empty text
// on success, otherwise what failed.
QString make(Kind kind, const QString &path, const QString &scratch, qint64 size = 0);

// Whether an error of make() only says that this machine cannot make the item
// (a device node needs root): the row is skipped with that text, not failed.
bool unavailable(const QString &error);

// The zero device node of its own that a LinkToDevice item in `scratch` points to.
QString deviceIn(const QString &scratch);

// Makes a zero device node (character device 1, 5) at `path`, inside `scratch`.
QString makeZeroDevice(const QString &path, const QString &scratch);

// Whether path, with every link followed, stays inside folder.
bool resolvesInside(const QString &path, const QString &folder);

// What is at `path`, without following a link or opening anything:
// "pipe", "socket", "folder", "link to <target>", "file of <n> bytes",
// "character device", "nothing".
QString describe(const QString &path);

// Opens every pipe among `paths` for writing and closes it again, so that a
// reader waiting in open() or read() gets its end of file.
void releasePipes(const QStringList &paths);

} // namespace SpecialFiles

// Guards a step that must not hang, without a timed assertion: if the step is
// still running after `limit` (far beyond what it needs), the watchdog marks
// itself fired and calls `release` every 100 ms until it is destroyed, so
// that a step stuck on a pipe comes back and the test can fail on fired().
class HangWatchdog
{
public:
    HangWatchdog(std::chrono::milliseconds limit, std::function<void()> release);
    ~HangWatchdog();
    HangWatchdog(const HangWatchdog &) = delete;
    HangWatchdog &operator=(const HangWatchdog &) = delete;
    bool fired() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stopped = false;
    bool m_fired = false;
    std::thread m_thread;
};
