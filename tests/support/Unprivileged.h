#pragma once

#include <QStringList>
#include <functional>

// File permissions do not bind root, and CI runs the tests as root. A test that
// needs a permission to be refused runs its step through this: as root, the
// files and folders in handOver (with everything below them) are given to the
// unprivileged user "nobody", the whole process takes that user's real and
// effective user and group ids (no supplementary groups) while body runs, and
// takes root's back afterwards; as any other user, body simply runs. Only what body does runs
// unprivileged, so a test sets up and checks as before.
// False, with a warning, when the ids cannot be changed or a path handed over
// cannot be reached by that user; body has then not run.
[[nodiscard]] bool runAsUnprivilegedUser(const QStringList &handOver, const std::function<void()> &body);
