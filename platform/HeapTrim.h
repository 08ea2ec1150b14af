#pragma once

#include <malloc.h>

// Gives the free top of this thread's heap back to the system after a large
// read. Under AddressSanitizer glibc's heap is not the one in use, and trimming
// it from two threads at once races in its first set-up: nothing to give back.
inline void giveHeapBack()
{
#if !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}
