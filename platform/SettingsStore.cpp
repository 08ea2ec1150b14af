#include "SettingsStore.h"

#include "ConsoleLine.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <sys/stat.h>

namespace {

// The lock QSettings itself takes on the file, so that a QSettings elsewhere
// and this store do not write at the same moment.
const QString lockSuffix = QStringLiteral(".lock");
constexpr int lockWaitMilliseconds = 5000;

const QString sessionOnly = QStringLiteral(" Die Einstellungen gelten nur bis zum Beenden.");

QString userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vendralo/Vendralo.ini");
}

} // namespace

// What the user's file looked like; a change of any of these means another
// process (or the user) changed it.
struct SettingsStore::Stamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    static Stamp of(const QString &path)
    {
        Stamp stamp;
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return stamp;
        stamp.exists = true;
        stamp.device = info.st_dev;
        stamp.inode = info.st_ino;
        stamp.mode = info.st_mode;
        stamp.size = info.st_size;
        stamp.modifiedSeconds = info.st_mtim.tv_sec;
        stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
        return stamp;
    }
    bool operator==(const Stamp &) const = default;
};

SettingsStore::SettingsStore() : SettingsStore(userSettingsPath()) {}

SettingsStore::SettingsStore(const QString &iniFile) : m_path(iniFile)
{
    if (!m_workDir.isValid())
        report(QStringLiteral("Kein Ordner für die Arbeitskopie der Einstellungen (%1).")
                   .arg(m_workDir.errorString()) + sessionOnly);
    refresh();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::report(const QString &line) const
{
    // Once per state of the file, not at every change of a setting.
    if (line == m_lastReport)
        return;
    m_lastReport = line;
    if (!line.isEmpty())
        consoleLine(line);
}

void SettingsStore::loadWorkingCopy(const QByteArray &bytes) const
{
    if (!m_workDir.isValid())
        return;
    // A new name each time: QSettings keeps parsed files by name and takes an
    // equal size and modification time for an unchanged file.
    m_settings.reset();
    if (!m_workFile.isEmpty())
        QFile::remove(m_workFile);
    m_workFile = m_workDir.filePath(QStringLiteral("Vendralo-%1.ini").arg(++m_generation));
    QFile file(m_workFile);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.close();
    m_settings = std::make_unique<QSettings>(m_workFile, QSettings::IniFormat);
}

void SettingsStore::refresh() const
{
    const Stamp now = Stamp::of(m_path);
    if (m_seen && *m_seen == now)
        return;
    m_seen = std::make_unique<Stamp>(now);
    const QString path = QDir::toNativeSeparators(m_path);
    const RegularFile::Result file = RegularFile::read(m_path, maxFileBytes);
    switch (file.status) {
    case RegularFile::Status::Read:
    case RegularFile::Status::Missing: {
        // When an odd item that was refused goes away, what this session set
        // becomes the new file.
        const bool keepSession = file.status == RegularFile::Status::Missing && !m_fileUsable && m_settings;
        m_fileUsable = true;
        if (!keepSession)
            loadWorkingCopy(file.bytes);
        if (m_workDir.isValid())
            report({});
        return;
    }
    case RegularFile::Status::NotRegular:
        report(QStringLiteral("Einstellungsdatei %1 wird nicht benutzt: keine reguläre Datei.").arg(path) + sessionOnly);
        break;
    case RegularFile::Status::TooLarge:
        report(QStringLiteral("Einstellungsdatei %1 wird nicht benutzt: %2 Bytes, erlaubt sind höchstens %3.")
                   .arg(path)
                   .arg(file.size)
                   .arg(maxFileBytes)
               + sessionOnly);
        break;
    case RegularFile::Status::Failed:
        report(QStringLiteral("Einstellungsdatei %1 kann nicht gelesen werden: %2.").arg(path, file.error) + sessionOnly);
        break;
    }
    // The file stays untouched; what was read before stays in effect.
    m_fileUsable = false;
    if (!m_settings)
        loadWorkingCopy({});
}

void SettingsStore::writeBack()
{
    if (!m_fileUsable || !m_settings)
        return;
    m_settings->sync();
    // A garbled file gives FormatError and is written over as QSettings
    // would; a working copy that could not be written leaves the change in
    // memory only.
    if (m_settings->status() == QSettings::AccessError)
        return;
    const RegularFile::Result copy = RegularFile::read(m_workFile, maxFileBytes);
    if (copy.status != RegularFile::Status::Read)
        return;
    // Unbuffered, as for the highscores: a write error must not go unseen
    // until commit() and leave an empty file in place of the old one.
    // A failure leaves the old file; the change lives on for the session.
    QSaveFile out(m_path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && out.write(copy.bytes) == copy.bytes.size()
        && out.commit())
        m_seen = std::make_unique<Stamp>(Stamp::of(m_path));
}

void SettingsStore::change(const std::function<void()> &edit)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + lockSuffix);
    if (!lock.tryLock(lockWaitMilliseconds) && lock.error() == QLockFile::LockFailedError)
        consoleLine(QStringLiteral("Einstellungsdatei %1 ist gesperrt; die Änderung wird ohne Sperre geschrieben")
                        .arg(QDir::toNativeSeparators(m_path)));
    refresh(); // another process's changes first, then this one on top
    edit();
    writeBack();
}

bool SettingsStore::contains(const QString &key) const
{
    refresh();
    return m_settings ? m_settings->contains(key) : m_memory.contains(key);
}

QVariant SettingsStore::value(const QString &key) const
{
    refresh();
    return m_settings ? m_settings->value(key) : m_memory.value(key);
}

qint64 SettingsStore::integer(const QString &key) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return 0;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    bool ok = false;
    const QString text = v.toString().trimmed();
    qint64 n = text.toLongLong(&ok);
    if (ok)
        return n;
    // "12.7" reads as 12, as an integer read of a stored real number does.
    const double d = text.toDouble(&ok);
    if (ok && d > -9.2e18 && d < 9.2e18)
        return static_cast<qint64>(d);
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return 1;
    return 0;
}

float SettingsStore::floatValue(const QString &key) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return 0.0f;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0f : 0.0f;
    bool ok = false;
    const float f = v.toString().trimmed().toFloat(&ok);
    return ok ? f : 0.0f;
}

std::optional<QString> SettingsStore::string(const QString &key) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return std::nullopt;
    // A list or a binary blob is no string; plain numbers read as their text.
    if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList
        || v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QVariantMap)
        return std::nullopt;
    if (!v.canConvert<QString>())
        return std::nullopt;
    return v.toString();
}

void SettingsStore::setInteger(const QString &key, qint64 value)
{
    change([&] {
        if (m_settings)
            m_settings->setValue(key, value);
        else
            m_memory.insert(key, value);
    });
}

void SettingsStore::setString(const QString &key, const QString &value)
{
    change([&] {
        if (m_settings)
            m_settings->setValue(key, value);
        else
            m_memory.insert(key, value);
    });
}

void SettingsStore::remove(const QString &key)
{
    change([&] {
        if (m_settings)
            m_settings->remove(key);
        else
            m_memory.remove(key);
    });
}

void SettingsStore::sync()
{
    refresh();
}

QString SettingsStore::fileName() const
{
    return m_path;
}
