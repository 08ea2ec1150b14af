#pragma once

#include <QString>

namespace ResourceLocator {
// The folder holding Cards/ and Sounds/: share/vendralo beside the installed
// binary's bin/, else the build tree's copy. Empty when neither exists.
QString resourceDirectory();
// The per-user application-support folder (the parent of "Vendralo").
QString applicationSupportDirectory();
}
