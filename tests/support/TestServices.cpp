/*
 * Builds the temporary folders and settings file, and hands the doubles out as one Services
 * bundle. The bundle points into the TestServices object, so that object must outlive whatever
 * uses it. makeDeck() and makeSounds() add resource files on request.
 */
#include "TestServices.h"

#include "Localization.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPainter>

TestServices::TestServices()
{
    // A static local, so the translation is installed once per process however many bundles are
    // built.
    static const bool translated = [] {
        Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }();
    Q_UNUSED(translated);
    resourceDirectory = dir.path() + QStringLiteral("/resources");
    QDir().mkpath(resourceDirectory + QStringLiteral("/Cards"));
    QDir().mkpath(supportDir());
    settings = std::make_unique<SettingsStore>(dir.path() + QStringLiteral("/settings.ini"));
    QObject::connect(&notifications, &NotificationCenter::posted, [this](const QString &name) { posted.append(name); });
}

Services TestServices::services() const
{
    Services s;
    s.settings = settings.get();
    // The casts are needed because this method is const while the bundle takes pointers to mutable
    // objects.
    s.notifications = const_cast<NotificationCenter *>(&notifications);
    s.scheduler = const_cast<ManualScheduler *>(&scheduler);
    s.alerts = const_cast<AlertQueue *>(&alerts);
    s.urlOpener = const_cast<RecordingUrlOpener *>(&opener);
    s.audio = const_cast<FakeAudioPlayerFactory *>(&audio);
    s.photoLibrary = const_cast<FakePhotoLibrary *>(&photos);
    s.worker = const_cast<ManualWorker *>(&worker);
    s.resourceDirectory = resourceDirectory;
    s.applicationSupportDirectory = supportDir();
    // A fixed moment, so results that depend on the current time repeat from run to run.
    s.now = [] { return QDateTime(QDate(2026, 12, 18), QTime(10, 30)); };
    s.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return s;
}

QString TestServices::makeDeck(const QString &deck, int count, const QString &suffix)
{
    const QString folder = resourceDirectory + QStringLiteral("/Cards/") + deck;
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 37) % 360, 200, 100 + (i * 13) % 155));
        // Picture 300 gets red 44 and green 1, as 300 = 256 + 44. This needs a lossless suffix
        // such as png to survive saving.
        image.setPixel(0, 0, qRgb(i & 0xff, (i >> 8) & 0xff, 7)); // distinct even when hues repeat
        // Padding to three digits keeps name order equal to index order up to 999: picture007
        // sorts before picture010.
        image.save(QStringLiteral("%1/picture%2.%3").arg(folder).arg(i, 3, 10, QLatin1Char('0')).arg(suffix));
    }
    return folder;
}

void TestServices::makeSounds()
{
    QDir().mkpath(resourceDirectory + QStringLiteral("/Sounds"));
    for (const char *name : {"card_flip", "card_done", "card_reset", "done"}) {
        QFile f(resourceDirectory + QStringLiteral("/Sounds/") + QLatin1String(name) + QStringLiteral(".mp3"));
        f.open(QIODevice::WriteOnly);
        f.write("ID3");
    }
}
