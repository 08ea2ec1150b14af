#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QHash>
#include <QVariantMap>
#include <cstdint>
#include <utility>
#include <memory>
#include <optional>

// The per-user key-value store. Reads are typed the way the game needs them:
// an absent key or a value that is not a number reads as 0, and a string read
// of an absent key yields no string.
//
// QSettings keeps the INI format but never opens the user's file: it would
// wait for ever on a pipe there and read any file whole. It works on private
// working copies; the store reads the user's file itself (a regular file of at
// most maxFileBytes) and writes it back atomically after every change, on a
// writer thread of its own: a change is in memory at once and reaches the file
// a moment later, changes made meanwhile going into the same write. A file
// that is no regular file, is too large or cannot be read is left as it is,
// with a console line: the game runs on defaults and keeps its changes for
// the session only.
class SettingsStore
{
public:
    static constexpr qint64 maxFileBytes = qint64(4) << 20;

    // The user's store ($XDG_CONFIG_HOME/Vendralo/Vendralo.ini).
    SettingsStore();
    // A store in a file of its own, for tests and tools.
    explicit SettingsStore(const QString &iniFile);
    ~SettingsStore();

    bool contains(const QString &key) const;
    qint64 integer(const QString &key) const;
    float floatValue(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    QVariant value(const QString &key) const;

    void setInteger(const QString &key, qint64 value);
    void setString(const QString &key, const QString &value);
    void remove(const QString &key);

    // Takes up changes another process made to the file; every read does
    // this too (a stat, and a read only when the file changed), and every
    // setter hands its change to the writer thread at once.
    void sync();
    // Returns once every change made so far is in the file (or its write has
    // failed). The destructor waits too; a quitting application calls it.
    void waitForWrites() const;
    QString fileName() const;

    // How often the writer has replaced the file: for tests.
    int fileWrites() const;

    struct Writer; // the writer thread, known to the other stores on the file

private:
    struct Stamp;
    void refresh() const;
    void loadValues(const QByteArray &bytes) const;
    void change(const QString &key, const std::optional<QVariant> &value);
    void report(const QString &line) const;

    // The values follow the user's file also on reads, hence mutable.
    QString m_path;
    QString m_registryKey; // the file's absolute path, as the other stores on it know it
    QTemporaryDir m_workDir;
    mutable int m_generation = 0;
    mutable QVariantMap m_values;
    // Changes handed to the writer and not yet known to be in the file, by
    // key with their sequence number: laid over the file when it is read again.
    mutable QHash<QString, std::pair<quint64, std::optional<QVariant>>> m_pending;
    quint64 m_sequence = 0;
    mutable bool m_snapshotDue = false;    // the next change writes every value
    mutable std::unique_ptr<Stamp> m_seen; // the user's file as last read or written
    mutable bool m_fileUsable = false;     // the user's file may be written back
    mutable QString m_lastReport;
    std::shared_ptr<Writer> m_writer;
};
