#include "HighscoreStore.h"

#include "ConsoleLine.h"
#include "HighscoreJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString folderName = QStringLiteral("Vendralo");
const QString fileName = QStringLiteral("highscores.json");
const QString exportName = QStringLiteral("highscores.html");

bool itemExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("No application-support folder");
        return false;
    }
    // Unbuffered: QSaveFile misses a write error that only shows when its
    // buffer is flushed in commit() (a full disk), and would then put an empty
    // file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

HighscoreStore::HighscoreStore(QString applicationSupportDirectory)
    : m_supportDirectory(std::move(applicationSupportDirectory))
{
}

QString HighscoreStore::folderPath() const
{
    if (m_supportDirectory.isEmpty())
        return {};
    const QString folder = QDir(m_supportDirectory).filePath(folderName);
    if (!itemExists(folder))
        QDir().mkpath(folder);
    return folder;
}

QString HighscoreStore::filePath() const
{
    const QString folder = folderPath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

QString HighscoreStore::exportPath() const
{
    const QString folder = folderPath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(exportName);
}

std::optional<QList<HighscoreEntry>> HighscoreStore::read() const
{
    const QString path = filePath();
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return HighscoreJson::decode(bytes);
}

bool HighscoreStore::write(const QList<HighscoreEntry> &entries) const
{
    const QString path = filePath();
    QString error;
    if (writeFileAtomically(path, HighscoreJson::encode(entries), &error))
        return true;
    consoleLine(QStringLiteral("Fehler beim Speichern der Highscores %1: %2")
                      .arg(QDir::toNativeSeparators(path), error));
    return false;
}

void HighscoreStore::remove() const
{
    const QString path = filePath();
    if (path.isEmpty() || !itemExists(path))
        return;
    QFile file(path);
    if (!file.remove())
        consoleLine(QStringLiteral("Fehler beim Zurücksetzen der Highscores: ") + file.errorString());
}

bool HighscoreStore::setAsideUnreadable(const QDateTime &now) const
{
    const QString path = filePath();
    if (path.isEmpty() || !itemExists(path))
        return true;
    const QString base = path + QStringLiteral(".unreadable-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; itemExists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    QFile file(path);
    if (!file.rename(target)) {
        consoleLine(QStringLiteral("Fehler beim Verschieben der unlesbaren Highscore-Datei %1: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    consoleLine(QStringLiteral("Unlesbare Highscore-Datei verschoben nach: ") + QDir::toNativeSeparators(target));
    return true;
}
