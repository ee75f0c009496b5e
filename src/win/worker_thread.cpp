// worker_thread.cpp: starts the Computer <> Computer worker on the run-time library's threads.
#include <process.h>
#include <cstdint>

#include "front_end.h"
#include "turns.h"

namespace {

void __cdecl worker_entry(void *) {
    autoplay_thread();
    _endthread();
}

} // namespace

bool start_worker_thread() {
    return _beginthread(worker_entry, 0, nullptr) != static_cast<std::uintptr_t>(-1);
}
