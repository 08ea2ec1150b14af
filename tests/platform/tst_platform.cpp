/*
 * Exercises the platform layer without a display: alert queueing, notifications, a hand-driven
 * clock, content lookup, a parallel map and a background worker. Each slot builds its own objects,
 * so the tests share no state through the class. Timed behaviour is driven by calling the
 * scheduler, so those checks never wait on real time. The threaded tests use semaphores or the
 * event loop instead, and there the order of release, wait and check matters.
 */
#include "AlertQueue.h"
#include "ManualScheduler.h"
#include "NotificationCenter.h"
#include "ResourceLocator.h"
#include "Worker.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test calls each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void alertsAppearAfterTheCurrentEventInOrder();
    void notificationsReachOnlyTheirObservers();
    void manualSchedulerRunsDueActionsInTimeOrder();
    void stoppedTasksNeverRun();
    void contentIsFoundBesideTheProgram_data();
    void contentIsFoundBesideTheProgram();
    void sideBySideMapKeepsOrder_data();
    void sideBySideMapKeepsOrder();
    void sideBySideMapNeedsNoGlobalPool();
    void heldWorkerStartsItsJobsInOrderOnRelease();
};

void PlatformTest::alertsAppearAfterTheCurrentEventInOrder()
{
    ManualScheduler scheduler;
    AlertQueue alerts(&scheduler);
    // A spy counts only from its construction, so it has to exist before the first enqueue for the
    // total at the end to cover everything.
    QSignalSpy changed(&alerts, &AlertQueue::changed);
    alerts.enqueue({QStringLiteral("first"), QStringLiteral("info"), QStringLiteral("OK")});
    alerts.enqueue({QStringLiteral("second"), QString(), QStringLiteral("OK")});
    QVERIFY(!alerts.hasAlert()); // not inside the event that queued them
    scheduler.runPosted();
    QVERIFY(alerts.hasAlert());
    QCOMPARE(alerts.message(), QStringLiteral("first"));
    QCOMPARE(alerts.informativeText(), QStringLiteral("info"));
    alerts.dismiss();
    // No second runPosted is needed: dismissing one alert brings up the next at once.
    QCOMPARE(alerts.message(), QStringLiteral("second"));
    QVERIFY(alerts.informativeText().isEmpty());
    alerts.dismiss();
    QVERIFY(!alerts.hasAlert());
    alerts.dismiss(); // nothing left: no effect
    QCOMPARE(alerts.history().size(), 2);
    QCOMPARE(changed.count(), 4);
}

void PlatformTest::notificationsReachOnlyTheirObservers()
{
    NotificationCenter center;
    int status = 0;
    int layout = 0;
    QObject context;
    center.observe(Notifications::gameStatusChanged, &context, [&] { ++status; });
    center.observe(Notifications::gameLayoutChanged, &context, [&] { ++layout; });
    center.post(Notifications::gameStatusChanged);
    QCOMPARE(status, 1); // delivered synchronously
    QCOMPARE(layout, 0);
    center.post(Notifications::gameLayoutChanged);
    QCOMPARE(layout, 1);
    // The exact spellings are pinned, including their differing capitals and suffix, so making the
    // two names uniform fails here.
    QCOMPARE(Notifications::gameStatusChanged, QStringLiteral("GameStatusChangedNotification"));
    QCOMPARE(Notifications::gameLayoutChanged, QStringLiteral("gameLayoutChanged"));
}

void PlatformTest::manualSchedulerRunsDueActionsInTimeOrder()
{
    ManualScheduler s;
    QStringList log;
    s.after(1000, [&] { log << QStringLiteral("once@%1").arg(s.nowMs()); });
    auto tick = s.repeating(400, [&] { log << QStringLiteral("tick@%1").arg(s.nowMs()); });
    s.post([&] { log << QStringLiteral("posted@%1").arg(s.nowMs()); });
    s.advance(999);
    // The posted action was registered last yet runs first, at 0. Inside an action nowMs() is its
    // due time, not the 999 being advanced to; the next tick would be at 1200.
    QCOMPARE(log, (QStringList{"posted@0", "tick@400", "tick@800"}));
    s.advance(1);
    QCOMPARE(log.last(), QStringLiteral("once@1000"));
    tick->stop();
    s.advance(5000);
    QCOMPARE(log.size(), 4);
    QCOMPARE(s.nowMs(), 6000);
}

void PlatformTest::stoppedTasksNeverRun()
{
    ManualScheduler s;
    int runs = 0;
    auto a = s.after(10, [&] { ++runs; });
    auto b = s.repeating(10, [&] { ++runs; });
    b->stop();
    a->stop();
    s.advance(100);
    QCOMPARE(runs, 0);
    QCOMPARE(s.pendingCount(), 0);
    // A repeating action may stop itself from inside.
    TaskHandle self;
    // The lambda captures self by reference because the handle is assigned only after repeating()
    // returns; the first run comes later, in advance(). Without the stop, 100 ms at 5 ms steps
    // would give 20 runs.
    self = s.repeating(5, [&] {
        ++runs;
        self->stop();
    });
    s.advance(100);
    QCOMPARE(runs, 1);
}

void PlatformTest::contentIsFoundBesideTheProgram_data()
{
    QTest::addColumn<bool>("installed");     // the layout's data folder holds Cards/
    QTest::addColumn<QString>("override");   // VENDRALO_DATA_DIR: "" unset, "content", "empty" (no Cards/)
    QTest::addColumn<QString>("expected");   // "installed", "content" or "" (nothing found)
    QTest::newRow("installed") << true << "" << "installed";
    QTest::newRow("override wins") << true << "content" << "content";
    QTest::newRow("override without cards") << true << "empty" << "installed";
    QTest::newRow("override alone") << false << "content" << "content";
    QTest::newRow("nothing") << false << "empty" << "";
}

void PlatformTest::contentIsFoundBesideTheProgram()
{
    QFETCH(bool, installed);
    QFETCH(QString, override);
    QFETCH(QString, expected);
    // Only a relative path may be compiled in: an absolute one is a build tree's.
    const QString fromProgram = ResourceLocator::dataDirectoryFromProgram();
    QVERIFY2(QDir::isRelativePath(fromProgram) && fromProgram.endsWith(QLatin1String("/vendralo")),
             qPrintable(fromProgram));

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // A prefix deep enough for any ../ of the layout, the program in its own folder.
    const QString program = root.filePath(QStringLiteral("a/b/c/prefix/games"));
    QVERIFY(QDir().mkpath(program));
    // cleanPath folds any ../ textually: ../share/vendralo, say, would give
    // a/b/c/prefix/share/vendralo, still inside the temporary folder.
    const QString data = QDir::cleanPath(QDir(program).absoluteFilePath(fromProgram));
    // Created in every row, so "not installed" means a data folder lacking Cards/, not a missing
    // folder.
    QVERIFY(QDir().mkpath(data));
    if (installed)
        QVERIFY(QDir().mkpath(data + QStringLiteral("/Cards")));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("content/Cards"))));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("empty/Sounds"))));

    // An empty override is passed as a null string, since filePath("") would name the temporary
    // root itself.
    const QString found = ResourceLocator::resourceDirectory(program, override.isEmpty() ? QString() : root.filePath(override));
    const QString want = expected == QLatin1String("installed") ? data
                         : expected.isEmpty()                   ? QString()
                                                                : root.filePath(expected);
    // Canonical paths are compared because the temporary folder may lie behind a symlink. The
    // empty case is kept apart, as QDir("") means the current directory.
    QCOMPARE(found, want.isEmpty() ? QString() : QDir(want).canonicalPath());
}

void PlatformTest::sideBySideMapKeepsOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    // With 8 threads this is 35 inputs: several per thread, and 3 beyond an even split.
    QTest::newRow("more than threads") << 4 * QThread::idealThreadCount() + 3;
}

void PlatformTest::sideBySideMapKeepsOrder()
{
    QFETCH(int, count);
    QList<int> inputs;
    for (int i = 0; i < count; ++i)
        inputs.append(i);
    const QList<QString> results = mapSideBySide<QString>(inputs, [](int i) { return QString::number(i * i); });
    QCOMPARE(results.size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(results.at(i), QString::number(i * i));
}

void PlatformTest::sideBySideMapNeedsNoGlobalPool()
{
    if (QThread::idealThreadCount() < 2)
        QSKIP("one core: the map runs on the calling thread alone");
    // Every thread of the global pool busy, as under the raster engine's fills:
    // a map that relied on that pool would run on the calling thread alone.
    QThreadPool *global = QThreadPool::globalInstance();
    QSemaphore release;
    QSemaphore busy;
    for (int i = 0; i < global->maxThreadCount(); ++i) {
        global->start([&] {
            busy.release();
            release.acquire();
        });
    }
    // Waits until every pool thread is really occupied, not merely until the jobs are queued.
    busy.acquire(global->maxThreadCount());

    // Each piece waits until two pieces run at once, so the map finishes
    // only if a second thread takes part.
    QSemaphore running;
    QMutex mutex;
    QSet<QThread *> threads;
    const QList<int> inputs{0, 1, 2, 3};
    const QList<bool> met = mapSideBySide<bool>(inputs, [&](int) {
        {
            // The lock ends before the wait below; held longer, it would keep the second piece
            // from ever arriving.
            QMutexLocker lock(&mutex);
            threads.insert(QThread::currentThread());
        }
        running.release();
        // The first piece adds one permit and waits; the second makes two. Whichever takes both
        // puts both back, so the other passes too. On a lone thread the first piece times out
        // after 10 s and yields false.
        const bool together = running.tryAcquire(2, 10000);
        if (together)
            running.release(2);
        return together;
    });
    // Must come before the QVERIFYs: a failing one returns at once, leaving pool threads blocked
    // on semaphores that are being destroyed.
    release.release(global->maxThreadCount());
    global->waitForDone();
    QVERIFY(!met.contains(false));
    QVERIFY(threads.size() >= 2);
}

void PlatformTest::heldWorkerStartsItsJobsInOrderOnRelease()
{
    ThreadPoolWorker worker(1);
    worker.hold();
    std::atomic<int> started{0};
    QStringList done;
    for (const QString &name : {QStringLiteral("first"), QStringLiteral("second")}) {
        // name is copied because the job runs after the loop variable is gone; started is atomic
        // because the job counts on another thread.
        worker.run([&started, name] {
            ++started;
            return name;
        }, [&done](const QString &result) { done.append(result); });
    }
    // Has to return although two jobs are still held. Processing events afterwards would deliver a
    // result already queued, so the empty list is meaningful.
    worker.waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(started.load(), 0);
    QVERIFY(done.isEmpty());

    worker.release();
    // QTRY_COMPARE keeps the event loop turning while it retries, which lets the results arrive.
    QTRY_COMPARE(done, (QStringList{"first", "second"}));
    // Released, it runs what comes at once.
    worker.run([] { return 3; }, [&done](int) { done.append(QStringLiteral("third")); });
    QTRY_COMPARE(done.size(), 3);
}

// Supplies a QCoreApplication, which the event processing above needs, without requiring a GUI.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
