#pragma once

#include <QString>

// The board view's rebuild after a deal, in a window (needs a display):
// photos false deals from the built-in deck in resources, true from the
// Pictures folder picturesFolder. Prints its lines; 0 on success.
int runRebuild(int &argc, char **argv, bool photos, const QString &resources, const QString &picturesFolder);
