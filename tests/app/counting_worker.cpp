// counting_worker.cpp: starts the worker on the run-time library's threads as the program does,
// and counts the workers started and any that play at the same time as another.
#include "counting_worker.h"

#include <windows.h>

#include <process.h>

#include <cstdint>

#include "front_end.h"
#include "turns.h"

std::atomic<int> workers_started{0};
std::atomic<int> workers_overlapping{0};

namespace {

std::atomic<int> workers_running{0};

void __cdecl worker_entry(void *) {
    if (workers_running.fetch_add(1) + 1 > 1) {
        // A worker that has just left its loop may not have returned yet; one that is still
        // playing would not be done within this wait.
        const DWORD start = GetTickCount();
        while (workers_running > 1 && GetTickCount() - start < 200) {
            Sleep(1);
        }
        if (workers_running > 1) {
            workers_overlapping += 1;
        }
    }
    autoplay_thread();
    workers_running -= 1;
    _endthread();
}

} // namespace

bool start_worker_thread() {
    workers_started += 1;
    return _beginthread(worker_entry, 0, nullptr) != static_cast<std::uintptr_t>(-1);
}
