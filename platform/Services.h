#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>

class SettingsStore;
class NotificationCenter;
class Scheduler;
class AlertQueue;
class UrlOpener;
class AudioPlayerFactory;
class PhotoLibrary;
class Worker;

// What the game model needs of the platform. The application builds the
// desktop bundle; tests build one of doubles.
struct Services
{
    SettingsStore *settings = nullptr;
    NotificationCenter *notifications = nullptr;
    Scheduler *scheduler = nullptr;
    AlertQueue *alerts = nullptr;
    UrlOpener *urlOpener = nullptr;
    AudioPlayerFactory *audio = nullptr;
    PhotoLibrary *photoLibrary = nullptr;
    // Slow work off the GUI thread; without one it runs on the calling thread.
    Worker *worker = nullptr;
    // Folder holding Cards/ and Sounds/; empty when the application has none.
    QString resourceDirectory;
    // The per-user application-support folder; the highscores live in its "Vendralo" folder.
    QString applicationSupportDirectory;
    // Wall clock and locale of the highscore export.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    QLocale locale = QLocale::system();
    // The seed of each deal's shuffles; unset, the system's random source.
    // A test gives a fixed sequence so that its boards repeat.
    std::function<quint64()> shuffleSeed;
};
