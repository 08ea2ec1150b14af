#include "SettingsStore.h"

#include "ConsoleLine.h"
#include "RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace {

const QString sessionOnly = QStringLiteral(" Die Einstellungen gelten nur bis zum Beenden.");

// QSettings also syncs from the event loop after a change; the store syncs
// itself, after looking at the item, and never lets it open one unchecked.
class CheckedSettings : public QSettings
{
public:
    explicit CheckedSettings(const QString &path) : QSettings(path, QSettings::IniFormat) {}

protected:
    bool event(QEvent *event) override
    {
        return event->type() == QEvent::UpdateRequest || QSettings::event(event);
    }
};

QString userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vendralo/Vendralo.ini");
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(userSettingsPath()) {}

SettingsStore::SettingsStore(const QString &iniFile) : m_path(iniFile)
{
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

void SettingsStore::open() const
{
    // Made before the old one goes, so that QSettings keeps the parsed file
    // and reads it again only when it changed (size or time).
    auto fresh = std::make_unique<CheckedSettings>(m_path);
    fresh->allKeys(); // QSettings parses a section, and finds it garbled, only when it is asked for it
    const QFileInfo info(m_path);
    const std::pair<qint64, qint64> readAs{info.size(), info.lastModified().toMSecsSinceEpoch()};
    if (fresh->status() == QSettings::FormatError)
        m_unreadable = true;
    else if (readAs != m_readAs)
        m_unreadable = false; // read again, and it parsed
    m_readAs = readAs;
    m_settings = std::move(fresh);
}

QVariantMap SettingsStore::allValues() const
{
    if (!m_settings)
        return m_session;
    QVariantMap values;
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys)
        values.insert(key, m_settings->value(key));
    return values;
}

void SettingsStore::refresh() const
{
    const QString path = QDir::toNativeSeparators(m_path);
    const RegularFile::Result item = RegularFile::check(m_path, maxFileBytes);
    switch (item.status) {
    case RegularFile::Status::Read:
    case RegularFile::Status::Missing:
        // When a refused item goes away, what this session set becomes the
        // new file at the next change; a real file in its place counts as it is.
        if (m_settings || m_session.isEmpty() || item.status == RegularFile::Status::Read) {
            m_session.clear();
            open();
        }
        report({});
        return;
    case RegularFile::Status::NotRegular:
        report(QStringLiteral("Einstellungsdatei %1 wird nicht benutzt: keine reguläre Datei.").arg(path) + sessionOnly);
        break;
    case RegularFile::Status::TooLarge:
        report(QStringLiteral("Einstellungsdatei %1 wird nicht benutzt: %2 Bytes, erlaubt sind höchstens %3.")
                   .arg(path)
                   .arg(item.size)
                   .arg(maxFileBytes)
               + sessionOnly);
        break;
    case RegularFile::Status::Failed:
        report(QStringLiteral("Einstellungsdatei %1 kann nicht gelesen werden: %2.").arg(path, item.error) + sessionOnly);
        break;
    }
    // The item stays untouched; what was read before stays in effect.
    if (m_settings) {
        m_session = allValues();
        m_settings.reset();
    }
}

void SettingsStore::change(const QString &key, const std::optional<QVariant> &value)
{
    refresh(); // another process's changes first, then this one on top
    if (!m_settings && m_lastReport.isEmpty()) {
        open();
        const QVariantMap session = std::exchange(m_session, {});
        for (auto it = session.cbegin(); it != session.cend(); ++it)
            m_settings->setValue(it.key(), it.value());
    }
    if (!m_settings) {
        if (value)
            m_session.insert(key, *value);
        else
            m_session.remove(key);
        return;
    }
    // QSettings would write back only what it understood. When the file cannot
    // be moved, the write below fails for the same reason and leaves it as it
    // is; the change lives on in the session.
    if (m_unreadable) {
        const QVariantMap kept = allValues();
        if (setAsideUnreadable()) {
            open();
            m_unreadable = false;
            for (auto it = kept.cbegin(); it != kept.cend(); ++it)
                m_settings->setValue(it.key(), it.value());
        }
    }
    if (value)
        m_settings->setValue(key, *value);
    else
        m_settings->remove(key);
    m_settings->sync();
    const bool failed = m_settings->status() == QSettings::AccessError;
    // Once until a write works again, not at every change that follows.
    if (failed && !m_writeFailing)
        consoleLine(QStringLiteral("Fehler beim Speichern der Einstellungen %1: die Datei ließ sich nicht schreiben.")
                        .arg(QDir::toNativeSeparators(m_path))
                    + sessionOnly);
    m_writeFailing = failed;
    if (failed)
        open(); // a fresh status for the next write; the change stays in memory
}

// Moves the file (or the link in its place, never what it points to) to
// "Vendralo.ini.unreadable-<yyyyMMdd-HHmmss>", never over another item.
bool SettingsStore::setAsideUnreadable() const
{
    const QString base = m_path + QStringLiteral(".unreadable-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; QFileInfo(target).exists() || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    const QByteArray from = QFile::encodeName(m_path);
    const QByteArray to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0
        && ((errno != EINVAL && errno != ENOSYS) || ::rename(from.constData(), to.constData()) != 0)) {
        consoleLine(QStringLiteral("Fehler beim Verschieben der unlesbaren Einstellungsdatei %1: %2")
                        .arg(QDir::toNativeSeparators(m_path), QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    consoleLine(QStringLiteral("Unlesbare Einstellungsdatei verschoben nach: ") + QDir::toNativeSeparators(target));
    return true;
}

bool SettingsStore::contains(const QString &key) const
{
    refresh();
    return m_settings ? m_settings->contains(key) : m_session.contains(key);
}

QVariant SettingsStore::value(const QString &key) const
{
    refresh();
    return m_settings ? m_settings->value(key) : m_session.value(key);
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
