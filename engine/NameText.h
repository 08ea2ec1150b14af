#pragma once

#include <QString>

// How a name typed by a player or read from a file goes into a line of text.
// The stored name is never changed; only what a line shows is.
namespace NameText {
// The name with every line break and tab as a space, and every other control
// or format character (bidi embeddings, overrides and isolates among them) and
// every lone surrogate as U+FFFD, so that none of them acts on the line. What
// only shapes letters and emoji stays: the joiners U+200C and U+200D and the
// tag characters of subdivision flags.
QString visible(const QString &name);
// visible(name) between U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL
// ISOLATE: the name takes its own direction and leaves the line's order alone.
QString isolated(const QString &name);
}
