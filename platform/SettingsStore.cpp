#include "SettingsStore.h"

#include "ConsoleLine.h"
#include "RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The lock QSettings itself takes on the file, so that a QSettings elsewhere
// and this store do not write at the same moment.
const QString lockSuffix = QStringLiteral(".lock");
constexpr int lockWaitMilliseconds = 5000;

const QString sessionOnly = QStringLiteral(" Die Einstellungen gelten nur bis zum Beenden.");

using Changes = std::map<QString, std::optional<QVariant>>; // a value, or removal

// A QSettings on a file of its own in dir, with bytes in it. A new name each
// time: QSettings keeps parsed files by name and takes an equal size and
// modification time for an unchanged file.
std::unique_ptr<QSettings> settingsOn(const QTemporaryDir &dir, int &generation, const QByteArray &bytes)
{
    const QString name = dir.filePath(QStringLiteral("Vendralo-%1.ini").arg(++generation));
    QFile file(name);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.close();
    return std::make_unique<QSettings>(name, QSettings::IniFormat);
}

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


// Writes the user's file back, off the GUI thread. Each write reads the file
// under its lock, puts every change queued since the last write on top and
// replaces the file atomically, so changes of another process in between are
// kept and a burst of changes becomes one write. The writes run on threads
// shared by every store of the process, which live as long as it does: a
// thread started and ended with each store costs more than the write, and a
// thread that is still ending when the process exits trips LeakSanitizer.
struct SettingsStore::Writer
{
    explicit Writer(const QString &path) : path(path) {}
    ~Writer()
    {
        // The drain still running refers to this writer; it writes what is queued first.
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return !scheduled; });
    }

    void queue(const QString &key, const std::optional<QVariant> &value, quint64 sequence)
    {
        std::lock_guard lock(mutex);
        queued[key] = value;
        queuedSequence = sequence;
        if (!scheduled) {
            scheduled = true;
            writerThreads().start([this] { drain(); });
        }
    }

    void waitIdle()
    {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return !scheduled; });
    }

    static QThreadPool &writerThreads()
    {
        // Never destroyed: its threads wait for work until the process ends.
        static QThreadPool *const pool = [] {
            auto *threads = new QThreadPool;
            threads->setMaxThreadCount(2);
            threads->setExpiryTimeout(-1);
            return threads;
        }();
        return *pool;
    }

    void drain()
    {
        std::unique_lock lock(mutex);
        while (!queued.empty()) {
            Changes changes = std::exchange(queued, {});
            // Changes whose write failed go with the next one, as they live on in the session.
            changes.merge(failed);
            failed.clear();
            const quint64 sequence = queuedSequence;
            const Stamp known = knownStamp;
            lock.unlock();
            Stamp before;
            const std::optional<Stamp> after = write(changes, before);
            lock.lock();
            if (after) {
                writtenSequence = sequence;
                written = *after;
                // The file held something nobody here had read: the store reads it again.
                foreign = foreign || !(before == known);
                knownStamp = *after;
                ++writes;
            } else {
                for (auto &[key, value] : changes)
                    failed.try_emplace(key, value); // newer queued ones win
            }
        }
        // Last: once this is seen, the writer may go.
        scheduled = false;
        done.notify_all();
    }

    // The file's stamp after the write, or nothing when it was not written.
    std::optional<Stamp> write(const Changes &changes, Stamp &before)
    {
        if (!workDir.isValid())
            return std::nullopt;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QLockFile lock(path + lockSuffix);
        if (!lock.tryLock(lockWaitMilliseconds) && lock.error() == QLockFile::LockFailedError)
            consoleLine(QStringLiteral("Einstellungsdatei %1 ist gesperrt; die Änderung wird ohne Sperre geschrieben")
                            .arg(QDir::toNativeSeparators(path)));
        before = Stamp::of(path);
        const RegularFile::Result file = RegularFile::read(path, maxFileBytes);
        if (file.status != RegularFile::Status::Read && file.status != RegularFile::Status::Missing)
            return std::nullopt; // an odd item appeared meanwhile: the store reports it at its next read
        std::unique_ptr<QSettings> settings = settingsOn(workDir, generation, file.bytes);
        // A file QSettings cannot parse whole would lose what it does not
        // understand: it is kept under another name first, as the highscores
        // are. If it cannot be moved, it stays and the change lives on in the
        // session only.
        settings->allKeys();
        if (file.status == RegularFile::Status::Read && settings->status() == QSettings::FormatError
            && !setAsideUnreadable())
            return std::nullopt;
        for (const auto &[key, value] : changes) {
            if (value)
                settings->setValue(key, *value);
            else
                settings->remove(key);
        }
        settings->sync();
        const QString workFile = settings->fileName();
        // A working copy that could not be written leaves the change in memory only.
        const bool synced = settings->status() != QSettings::AccessError;
        settings.reset();
        const RegularFile::Result copy = RegularFile::read(workFile, maxFileBytes);
        QFile::remove(workFile);
        if (!synced || copy.status != RegularFile::Status::Read)
            return std::nullopt;
        // Unbuffered, as for the highscores: a write error must not go unseen
        // until commit() and leave an empty file in place of the old one.
        // A failure leaves the old file; the change lives on for the session.
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && out.write(copy.bytes) == copy.bytes.size()
            && out.commit()) {
            writeFailing = false;
            return Stamp::of(path);
        }
        // Once until a write works again, not at every change that follows.
        if (!writeFailing)
            consoleLine(QStringLiteral("Fehler beim Speichern der Einstellungen %1: %2")
                            .arg(QDir::toNativeSeparators(path), out.errorString())
                        + sessionOnly);
        writeFailing = true;
        return std::nullopt;
    }

    // Moves the file (or the link in its place, never what it points to) to
    // "Vendralo.ini.unreadable-<yyyyMMdd-HHmmss>", never over another item.
    bool setAsideUnreadable() const
    {
        const QString base = path + QStringLiteral(".unreadable-")
                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString target = base;
        for (int n = 2; QFileInfo(target).exists() || QFileInfo(target).isSymLink(); ++n)
            target = base + QLatin1Char('-') + QString::number(n);
        const QByteArray from = QFile::encodeName(path);
        const QByteArray to = QFile::encodeName(target);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0
            && ((errno != EINVAL && errno != ENOSYS) || ::rename(from.constData(), to.constData()) != 0)) {
            consoleLine(QStringLiteral("Fehler beim Verschieben der unlesbaren Einstellungsdatei %1: %2")
                            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno))));
            return false;
        }
        consoleLine(QStringLiteral("Unlesbare Einstellungsdatei verschoben nach: ") + QDir::toNativeSeparators(target));
        return true;
    }

    const QString path;
    QTemporaryDir workDir; // the writer's own working copies
    int generation = 0;

    std::mutex mutex;
    std::condition_variable done; // the queue has been written
    Changes queued;
    Changes failed;
    quint64 queuedSequence = 0;
    quint64 writtenSequence = 0;
    std::optional<Stamp> written; // the file as the last write left it
    bool foreign = false;
    Stamp knownStamp; // the file as the store or the writer last saw it
    bool scheduled = false; // a drain is queued or running on the writer threads
    int writes = 0;
    bool writeFailing = false; // said on the console; quiet until a write works
};

namespace {

// The stores of this process by file, so that one reads what another on the
// same file has not yet written.
struct Registry
{
    std::mutex mutex;
    std::multimap<QString, std::weak_ptr<SettingsStore::Writer>> writers;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

QString registryKey(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(userSettingsPath()) {}

SettingsStore::SettingsStore(const QString &iniFile)
    : m_path(iniFile), m_registryKey(registryKey(iniFile)), m_writer(std::make_shared<Writer>(iniFile))
{
    if (!m_workDir.isValid())
        report(QStringLiteral("Kein Ordner für die Arbeitskopie der Einstellungen (%1).")
                   .arg(m_workDir.errorString()) + sessionOnly);
    refresh();
    std::lock_guard lock(registry().mutex);
    registry().writers.emplace(m_registryKey, m_writer);
}

SettingsStore::~SettingsStore()
{
    {
        std::lock_guard lock(registry().mutex);
        auto [from, to] = registry().writers.equal_range(m_registryKey);
        for (auto it = from; it != to; ++it) {
            if (it->second.lock() == m_writer) {
                registry().writers.erase(it);
                break;
            }
        }
    }
    // The writer writes what is queued before it goes.
    m_writer.reset();
}

void SettingsStore::waitForWrites() const
{
    m_writer->waitIdle();
}

int SettingsStore::fileWrites() const
{
    std::lock_guard lock(m_writer->mutex);
    return m_writer->writes;
}

void SettingsStore::report(const QString &line) const
{
    // Once per state of the file, not at every change of a setting.
    if (line == m_lastReport)
        return;
    m_lastReport = line;
    if (!line.isEmpty())
        consoleLine(line);
}

void SettingsStore::loadValues(const QByteArray &bytes) const
{
    m_values.clear();
    if (!m_workDir.isValid())
        return;
    std::unique_ptr<QSettings> settings = settingsOn(m_workDir, m_generation, bytes);
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys)
        m_values.insert(key, settings->value(key));
    const QString workFile = settings->fileName();
    settings.reset();
    QFile::remove(workFile);
}

void SettingsStore::refresh() const
{
    // Another store of this process on the file: its changes first.
    std::vector<std::shared_ptr<Writer>> others;
    {
        std::lock_guard lock(registry().mutex);
        auto [from, to] = registry().writers.equal_range(m_registryKey);
        for (auto it = from; it != to; ++it) {
            if (std::shared_ptr<Writer> writer = it->second.lock(); writer && writer != m_writer)
                others.push_back(std::move(writer));
        }
    }
    for (const std::shared_ptr<Writer> &writer : others)
        writer->waitIdle();

    const Stamp now = Stamp::of(m_path);
    if (m_seen && *m_seen == now)
        return;
    {
        std::lock_guard lock(m_writer->mutex);
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (it->first <= m_writer->writtenSequence)
                it = m_pending.erase(it);
            else
                ++it;
        }
        // The file as this store's own write left it: nothing new to read.
        if (m_fileUsable && m_writer->written && *m_writer->written == now && !m_writer->foreign) {
            m_seen = std::make_unique<Stamp>(now);
            return;
        }
        m_writer->knownStamp = now;
        m_writer->foreign = false; // read now
    }
    m_seen = std::make_unique<Stamp>(now);
    const QString path = QDir::toNativeSeparators(m_path);
    const RegularFile::Result file = RegularFile::read(m_path, maxFileBytes);
    switch (file.status) {
    case RegularFile::Status::Read:
    case RegularFile::Status::Missing: {
        const bool wasUsable = m_fileUsable;
        // When an odd item that was refused goes away, what this session set
        // becomes the new file at the next change.
        const bool keepSession = file.status == RegularFile::Status::Missing && !m_fileUsable && m_generation > 0;
        m_fileUsable = true;
        if (keepSession) {
            m_snapshotDue = true;
        } else {
            if (!wasUsable)
                m_pending.clear(); // a real file in place of the odd item: its content counts
            loadValues(file.bytes);
            // Changes still on their way to the file stay in effect.
            for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
                if (it->second)
                    m_values.insert(it.key(), *it->second);
                else
                    m_values.remove(it.key());
            }
        }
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
    if (m_generation == 0)
        loadValues({});
}

void SettingsStore::change(const QString &key, const std::optional<QVariant> &value)
{
    refresh(); // another process's changes first, then this one on top
    if (value)
        m_values.insert(key, *value);
    else
        m_values.remove(key);
    if (!m_fileUsable || !m_workDir.isValid())
        return; // for the session only
    if (m_snapshotDue) {
        m_snapshotDue = false;
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            m_pending.insert(it.key(), {++m_sequence, it.value()});
            m_writer->queue(it.key(), it.value(), m_sequence);
        }
    }
    m_pending.insert(key, {++m_sequence, value});
    m_writer->queue(key, value, m_sequence);
}

bool SettingsStore::contains(const QString &key) const
{
    refresh();
    return m_values.contains(key);
}

QVariant SettingsStore::value(const QString &key) const
{
    refresh();
    return m_values.value(key);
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
    change(key, QVariant(value));
}

void SettingsStore::setString(const QString &key, const QString &value)
{
    change(key, QVariant(value));
}

void SettingsStore::remove(const QString &key)
{
    change(key, std::nullopt);
}

void SettingsStore::sync()
{
    refresh();
}

QString SettingsStore::fileName() const
{
    return m_path;
}
