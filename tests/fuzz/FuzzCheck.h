#pragma once

#include <cstdio>
#include <cstdlib>

// A broken rule aborts, so that libFuzzer keeps the input as a crasher and the
// corpus replay in CI fails on it.
inline void fuzzCheck(bool holds, const char *rule)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz rule broken: %s\n", rule);
    std::fflush(stderr);
    std::abort();
}
