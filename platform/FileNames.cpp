#include "FileNames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileNames {

namespace {

constexpr char16_t keptByteBase = 0xdc00; // bytes 0x80..0xff become U+DC80..U+DCFF

// The length of the valid UTF-8 sequence at bytes[i], or 0 when there is none
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
int validSequenceAt(const QByteArray &bytes, qsizetype i, char32_t &codePoint)
{
    const auto byte = [&](qsizetype k) { return quint8(bytes.at(k)); };
    const quint8 lead = byte(i);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xe0) == 0xc0) {
        length = 2, codePoint = lead & 0x1f, minimum = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, codePoint = lead & 0x0f, minimum = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3f);
    }
    if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;
    return length;
}

bool isKeptByte(char16_t c)
{
    return c >= keptByteBase + 0x80 && c <= keptByteBase + 0xff;
}

} // namespace

QString fromBytes(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const int length = validSequenceAt(bytes, i, codePoint);
        if (length == 0) {
            text.append(QChar(char16_t(keptByteBase + quint8(bytes.at(i)))));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(codePoint)) {
            text.append(QChar(QChar::highSurrogate(codePoint)));
            text.append(QChar(QChar::lowSurrogate(codePoint)));
        } else {
            text.append(QChar(char16_t(codePoint)));
        }
        i += length;
    }
    return text;
}

QByteArray toBytes(const QString &path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype run = 0; // start of the text not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        // A kept byte is a lone low surrogate: never one that follows a high surrogate.
        if (isKeptByte(c) && !(i > 0 && path.at(i - 1).isHighSurrogate())) {
            bytes += QStringView(path).sliced(run, i - run).toUtf8();
            bytes += char(c - keptByteBase);
            run = i + 1;
        }
    }
    bytes += QStringView(path).sliced(run).toUtf8();
    return bytes;
}

QString withoutSuffix(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 ? fileName.left(dot) : fileName;
}

QString forDisplay(const QString &path)
{
    return QString::fromUtf8(toBytes(path));
}

std::optional<QList<Entry>> list(const QString &folder)
{
    const QByteArray folderBytes = toBytes(folder);
    DIR *dir = opendir(folderBytes.constData());
    if (!dir)
        return std::nullopt;
    QList<Entry> entries;
    while (const dirent *found = readdir(dir)) {
        const QByteArray name(found->d_name);
        if (name == "." || name == "..")
            continue;
        Entry entry;
        entry.name = fromBytes(name);
        unsigned char type = found->d_type;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat own;
            if (fstatat(dirfd(dir), found->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(own.st_mode) ? DT_DIR : S_ISREG(own.st_mode) ? DT_REG : S_ISLNK(own.st_mode) ? DT_LNK : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            entry.isFolder = entry.isFolderOrLinkToOne = true;
        } else if (type == DT_REG) {
            entry.isRegularFile = true;
        } else if (type == DT_LNK) {
            struct stat target;
            if (fstatat(dirfd(dir), found->d_name, &target, 0) == 0) {
                entry.isRegularFile = S_ISREG(target.st_mode);
                entry.isFolderOrLinkToOne = S_ISDIR(target.st_mode);
            }
        }
        entries.append(entry);
    }
    closedir(dir);
    return entries;
}

bool exists(const QString &path)
{
    struct stat info;
    return ::lstat(toBytes(path).constData(), &info) == 0;
}

bool move(const QString &from, const QString &to, QString *error)
{
    // Not QFile::rename: it follows a link, and where a rename fails it falls
    // back to copying, which would open a pipe or read a device.
    const QByteArray source = toBytes(from);
    const QByteArray target = toBytes(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without RENAME_NOREPLACE.
    if ((errno == EINVAL || errno == ENOSYS) && !exists(to) && ::rename(source.constData(), target.constData()) == 0)
        return true;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

QString setAsideUnreadable(const QString &path, const QDateTime &now, QString *error)
{
    const QString base = path + QStringLiteral(".unreadable-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    return move(path, target, error) ? target : QString();
}

} // namespace FileNames
