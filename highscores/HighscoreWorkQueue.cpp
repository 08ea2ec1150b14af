#include "HighscoreWorkQueue.h"

#include "HeapTrim.h"

#include <utility>

void HighscoreWorkQueue::enqueue(std::function<void()> work, std::function<void()> done)
{
    m_serial.run(
        [work = std::move(work)] {
            work();
            // A job reads the whole file and keeps only what the lists show: the
            // heap it grew to is given back, or the process keeps it for good.
            giveHeapBack();
        },
        std::move(done));
}
