#include "SettingsStore.h"

#include "ConsoleLine.h"
#include "FileNames.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString sessionOnly = QStringLiteral(" Die Einstellungen gelten nur bis zum Beenden.");

// Into QSettings' memory; an invalid value removes its key.
void put(QSettings &settings, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it->isValid())
            settings.setValue(it.key(), *it);
        else
            settings.remove(it.key());
    }
}

} // namespace

SettingsStore::SettingsStore(const QString &iniFile)
    : m_path(iniFile.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                     + QStringLiteral("/Vendralo/Vendralo.ini")
                               : iniFile)
{
    refresh();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::open() const
{
    // Made before the old one goes, so that QSettings keeps the parsed file.
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    noteUnreadable();
}

// QSettings keeps a parse error in its status for good. The store notes which
// state of the file did not parse and goes on with a fresh status, so that a
// file another process has put right since counts as it is.
void SettingsStore::noteUnreadable() const
{
    m_settings->allKeys(); // QSettings parses a section, and finds it garbled, only when it is asked for it
    if (m_settings->status() != QSettings::FormatError)
        return;
    const QFileInfo info(m_path);
    m_unreadableAs = std::pair(info.size(), info.lastModified());
    // Not open(): the fresh one shares the parsed file, and a parse it does
    // find garbled is noted at the next read, without asking again here.
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
}

QVariantMap SettingsStore::allValues() const
{
    QVariantMap values;
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys)
        values.insert(key, m_settings->value(key));
    return values;
}

// Whether QSettings holds the file now; the session's values stand in otherwise.
bool SettingsStore::refresh() const
{
    const RegularFile::Result item = RegularFile::check(m_path, maxFileBytes);
    QString problem;
    switch (item.status) {
    case RegularFile::Status::Read:
    case RegularFile::Status::Missing:
        m_lastReport.clear();
        if (m_settings) {
            m_settings->sync();
            noteUnreadable();
        } else if (item.status == RegularFile::Status::Read || m_session.isEmpty()) {
            // When a refused item goes away, what this session set becomes the
            // new file at the next change; a real file in its place counts as it is.
            m_session.clear();
            open();
        }
        return m_settings != nullptr;
    case RegularFile::Status::NotRegular:
        problem = QStringLiteral("wird nicht benutzt: keine reguläre Datei");
        break;
    case RegularFile::Status::TooLarge:
        problem = QStringLiteral("wird nicht benutzt: %1 Bytes, erlaubt sind höchstens %2").arg(item.size).arg(maxFileBytes);
        break;
    case RegularFile::Status::Failed:
        problem = QStringLiteral("kann nicht gelesen werden: ") + item.error;
        break;
    }
    // Once per state of the item, not at every read.
    const QString line = QStringLiteral("Einstellungsdatei %1 %2.").arg(m_path, problem) + sessionOnly;
    if (line != m_lastReport)
        consoleLine(line);
    m_lastReport = line;
    // The item stays untouched; what was read before stays in effect.
    if (m_settings) {
        m_session = allValues();
        m_settings.reset();
    }
    return false;
}

void SettingsStore::set(QVariantMap changes)
{
    // Another process's changes first, then these on top.
    if (!refresh()) {
        m_session.insert(changes);
        m_session.removeIf([](const auto &it) { return !it.value().isValid(); });
        if (!m_lastReport.isEmpty())
            return;
        // The refused item has gone: what the session set goes into the new file.
        open();
        changes = std::exchange(m_session, {});
    }
    // QSettings would write back only what it understood: the file (or the
    // link in its place, never what it points to) is moved aside. When it cannot
    // be moved, the write below fails for the same reason and leaves it as it
    // is; the change lives on in the session.
    const QFileInfo info(m_path);
    if (m_unreadableAs == std::pair(info.size(), info.lastModified())) {
        const QVariantMap kept = allValues();
        if (FileNames::setAsideUnreadable(m_path, QStringLiteral("Einstellungsdatei"), QDateTime::currentDateTime())) {
            m_unreadableAs.reset();
            put(*m_settings, kept);
        }
    }
    put(*m_settings, changes);
    m_settings->sync();
    // QSettings would sync once more from the event loop, where it opens the
    // item unchecked; the change is in the file already.
    QCoreApplication::removePostedEvents(m_settings.get(), QEvent::UpdateRequest);
    const bool failed = m_settings->status() == QSettings::AccessError;
    // Once until a write works again, not at every change that follows.
    if (failed && !m_writeFailing)
        consoleLine(QStringLiteral("Fehler beim Speichern der Einstellungen %1: die Datei ließ sich nicht schreiben.")
                        .arg(m_path)
                    + sessionOnly);
    m_writeFailing = failed;
    if (failed)
        open(); // a fresh status for the next write; the change stays in memory
}

bool SettingsStore::contains(const QString &key) const
{
    return refresh() ? m_settings->contains(key) : m_session.contains(key);
}

QVariant SettingsStore::value(const QString &key) const
{
    return refresh() ? m_settings->value(key) : m_session.value(key);
}

qint64 SettingsStore::integer(const QString &key) const
{
    const QString text = value(key).toString().trimmed();
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (ok)
        return n;
    // "12.7" reads as 12, as an integer read of a stored real number does.
    const double d = text.toDouble(&ok);
    if (ok && d > -9.2e18 && d < 9.2e18)
        return static_cast<qint64>(d);
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

float SettingsStore::floatValue(const QString &key) const
{
    bool ok = false;
    const float f = value(key).toString().trimmed().toFloat(&ok);
    return ok ? f : 0.0f;
}

std::optional<QString> SettingsStore::string(const QString &key) const
{
    const QVariant v = value(key);
    // A list or a binary blob is no string (Qt would turn a one-item list and
    // the bytes into one); plain numbers read as their text.
    if (!v.canConvert<QString>() || v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QByteArray)
        return std::nullopt;
    return v.toString();
}
