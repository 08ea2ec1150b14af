#pragma once

#include <QString>
#include <functional>

// Diagnostic lines on standard output: one line each, flushed at once, so that
// they interleave correctly with whatever else the process prints.
void consoleLine(const QString &line);

// Tests redirect the lines to see them; an empty sink restores standard output.
// Returns the sink that was in place.
using ConsoleSink = std::function<void(const QString &line)>;
ConsoleSink setConsoleSink(ConsoleSink sink);
