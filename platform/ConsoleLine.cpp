/*
 * Sends each line to the installed sink or, without one, to standard output, with one mutex
 * guarding both the sink and the writing.
 */
#include "ConsoleLine.h"

#include <QByteArray>
#include <QMutex>
#include <cstdio>

namespace {
QMutex &consoleMutex()
{
    static QMutex mutex;
    return mutex;
}

ConsoleSink &currentSink()
{
    static ConsoleSink sink;
    return sink;
}
} // namespace

void consoleLine(const QString &line)
{
    QMutexLocker lock(&consoleMutex());
    if (const ConsoleSink &sink = currentSink()) {
        // The mutex is still held and not recursive: a sink that calls consoleLine() would
        // deadlock.
        sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

ConsoleSink setConsoleSink(ConsoleSink sink)
{
    QMutexLocker lock(&consoleMutex());
    ConsoleSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}
