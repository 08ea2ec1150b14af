#pragma once

#include <QString>

namespace ResourceLocator {
// The folder holding Cards/ and Sounds/: $VENDRALO_DATA_DIR when it holds Cards/,
// else the data folder of the install layout the program was built for, found
// relative to the program's own folder (the build tree mirrors that layout).
// Empty when neither holds Cards/.
QString resourceDirectory();
// The same for a program in programDirectory, with overrideDirectory standing in
// for $VENDRALO_DATA_DIR (empty: not set).
QString resourceDirectory(const QString &programDirectory, const QString &overrideDirectory);
// The data folder relative to the program's folder, from the install rules ("../share/vendralo").
QString dataDirectoryFromProgram();
// The per-user application-support folder (the parent of "Vendralo").
QString applicationSupportDirectory();
}
