// counting_worker.cpp: starts the worker on the run-time library's threads as the program does,
// and counts the workers started and any that play at the same time as another.
#include "counting_worker.h"

#include <process.h>

#include <cstdint>

#include "front_end.h"
#include "poll.h"
#include "turns.h"

std::atomic<int> workers_started{0};
std::atomic<int> workers_playing{0};
std::atomic<int> workers_overlapping{0};
std::atomic<DWORD> newest_worker_thread{0};

namespace {

// A new worker begins to play only once every older one has returned. One that has left its
// loop returns at once, and nothing touches the new game meanwhile: clicks are ignored and a
// stop waits for the new worker. One that still plays goes on moving on the new game: then the
// game holds dots when the new worker begins.
void __cdecl worker_entry(void *) {
    newest_worker_thread = GetCurrentThreadId();
    const bool older_returned = poll_until([] { return workers_playing == 0; }, 60000, 1);
    if (!older_returned || dots_placed != 0) {
        workers_overlapping += 1;
    }
    workers_playing += 1;
    autoplay_thread();
    workers_playing -= 1;
    _endthread();
}

} // namespace

bool start_worker_thread() {
    workers_started += 1;
    return _beginthread(worker_entry, 0, nullptr) != static_cast<std::uintptr_t>(-1);
}
