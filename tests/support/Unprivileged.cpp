/*
 * Runs a callback with the rights of an ordinary user when the process is root, then restores
 * root. The order matters: paths are handed over while still root, the group list is saved, the
 * ids are switched, reachability is tested under the new ids, and only then does the callback run.
 */
#include "Unprivileged.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool giveTree(const QString &path, uid_t uid, gid_t gid)
{
    // lchown changes a link itself and leaves its target's owner alone.
    if (::lchown(QFile::encodeName(path).constData(), uid, gid) != 0)
        return false;
    // isDir() follows links, so the second test keeps a link to a folder from being walked.
    if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
        return true;
    // Hidden and System include dot files, pipes and broken links; without FollowSymlinks the walk
    // stays inside the tree.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (::lchown(QFile::encodeName(it.next()).constData(), uid, gid) != 0)
            return false;
    }
    return true;
}

// Root again, with the supplementary groups it had; without them the rest of
// the test would run with the wrong rights, so failing here ends the test run.
void takeRootBack(const QList<gid_t> &groups)
{
    // The user id comes first because setgroups needs root's privilege.
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0
        || ::setgroups(size_t(groups.size()), groups.constData()) != 0)
        qFatal("cannot take back root's user and group ids");
}

} // namespace

bool runAsUnprivilegedUser(const QStringList &handOver, const std::function<void()> &body)
{
    if (::geteuid() != 0) {
        body();
        return true;
    }
    const passwd *user = ::getpwnam("nobody");
    if (!user) {
        qWarning("runAsUnprivilegedUser: there is no user \"nobody\"");
        return false;
    }
    // The ids are copied out because later user lookups may overwrite the returned record.
    const uid_t uid = user->pw_uid;
    gid_t gid = user->pw_gid;
    if (const group *nogroup = ::getgrnam("nogroup"))
        gid = nogroup->gr_gid;
    for (const QString &path : handOver) {
        if (!giveTree(path, uid, gid)) {
            qWarning("runAsUnprivilegedUser: cannot give %s to nobody", qPrintable(path));
            return false;
        }
    }

    // With a size of 0, getgroups only returns the count; the second call fills the list.
    QList<gid_t> groups(::getgroups(0, nullptr));
    if (::getgroups(int(groups.size()), groups.data()) != int(groups.size())) {
        qWarning("runAsUnprivilegedUser: cannot read the supplementary groups");
        return false;
    }
    // Real ids too, since access() and so QFileInfo's permission checks go by
    // them; the saved ids stay 0, which lets root come back.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, 0) != 0 || ::setresuid(uid, uid, 0) != 0) {
        // Earlier calls may already have taken effect, so all ids are restored. The user id is
        // switched last above, since giving it up first would make the group calls fail.
        takeRootBack(groups);
        qWarning("runAsUnprivilegedUser: cannot take the ids of nobody");
        return false;
    }
    // Tested under the new ids, because root would pass through a closed parent folder without
    // noticing.
    QString unreachable;
    for (const QString &path : handOver) {
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            unreachable = path;
    }
    if (unreachable.isEmpty())
        body();
    takeRootBack(groups);
    if (!unreachable.isEmpty()) {
        qWarning("runAsUnprivilegedUser: nobody cannot reach %s: a folder above it is closed to others",
                 qPrintable(unreachable));
        return false;
    }
    return true;
}
