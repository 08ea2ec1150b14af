// What a settings change costs the GUI thread: the store writes the user's
// file before the setter returns. Measured on the filesystem of the user's
// configuration folder, in a folder of its own there.

#include "Settings.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
double at(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(p * (values.size() - 1) + 0.5)));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(config);
    QTemporaryDir dir(config + QStringLiteral("/vendralo-bench-XXXXXX"));

    // A first start: every default goes into a file that is not there yet.
    QList<double> firstStarts;
    QElapsedTimer clock;
    for (int i = 0; i < 20; ++i) {
        SettingsStore fresh(dir.filePath(QStringLiteral("First/%1.ini").arg(i)));
        clock.start();
        createDefaultSettings(fresh);
        firstStarts.append(clock.nsecsElapsed() / 1e6);
    }

    SettingsStore store(dir.filePath(QStringLiteral("Vendralo/Vendralo.ini")));
    createDefaultSettings(store);

    // As the game changes them: a setting in the preferences, the running-game flag at a start.
    QList<double> times;
    for (int i = 0; i < 200; ++i) {
        clock.start();
        if (i % 2)
            store.setInteger(SettingsKeys::amountRounds, 1 + i % 9);
        else
            store.setInteger(SettingsKeys::gameIsActive, (i / 2) % 2);
        times.append(clock.nsecsElapsed() / 1e6);
    }
    // Reads follow the file (a look at the item, QSettings' own check for a change).
    constexpr int reads = 10000;
    clock.start();
    qint64 sum = 0;
    for (int i = 0; i < reads; ++i)
        sum += store.integer(SettingsKeys::amountRounds);
    const double readMicroseconds = clock.nsecsElapsed() / 1e3 / reads;
    std::printf("RESULT settings_defaults_first_start_median %.2f ms\n", at(firstStarts, 0.5));
    std::printf("RESULT settings_write_median %.2f ms\n", at(times, 0.5));
    std::printf("RESULT settings_write_p95 %.2f ms\n", at(times, 0.95));
    std::printf("RESULT settings_write_max %.2f ms\n", at(times, 1.0));
    std::printf("RESULT settings_read_us %.1f us\n", sum > 0 ? readMicroseconds : -1.0);
    return 0;
}
