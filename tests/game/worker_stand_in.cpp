// worker_stand_in.cpp: the native worker start: autoplay_thread on a detached std::thread.
#include "worker_stand_in.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#ifdef __linux__
#include <unistd.h>
#endif

#include "front_end.h"
#include "poll.h"
#include "turns.h"

namespace {

std::atomic<bool> fail_next{false};
std::mutex &count_lock = *new std::mutex;
std::condition_variable &count_changed = *new std::condition_variable;
int started = 0;
int finished = 0;
int older_dots = 0;
thread_local int this_run = 0;
// The system's id of the newest worker's thread, 0 before it runs or where there is none.
std::atomic<long> newest_thread_id{0};

long system_thread_id() {
#ifdef __linux__
    return static_cast<long>(gettid());
#else
    return 0;
#endif
}

// Whether the system shows the thread as blocked: state S in /proc (a busy or preempted thread
// shows R).
bool thread_is_blocked(long id) {
    if (id == 0) {
        return false;
    }
    std::ifstream stat("/proc/self/task/" + std::to_string(id) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return false;
    }
    // "id (name) state ...": the name may hold spaces and parentheses of its own.
    const std::size_t name_end = line.rfind(')');
    return name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] == 'S';
}

void run_worker(int run) {
    this_run = run;
    newest_thread_id = system_thread_id();
    autoplay_thread();
    {
        std::lock_guard<std::mutex> hold(count_lock);
        ++finished;
    }
    count_changed.notify_all();
}

} // namespace

bool start_worker_thread() {
    if (fail_next.exchange(false)) {
        return false;
    }
    int run = 0;
    {
        std::lock_guard<std::mutex> hold(count_lock);
        run = ++started;
    }
    newest_thread_id = 0;
    std::thread(run_worker, run).detach();
    return true;
}

void fail_next_worker_start() {
    fail_next = true;
}

int workers_started() {
    std::lock_guard<std::mutex> hold(count_lock);
    return started;
}

int worker_run() {
    return this_run;
}

void note_dot_drawn() {
    if (this_run == 0) {
        return;
    }
    std::lock_guard<std::mutex> hold(count_lock);
    if (this_run < started) {
        ++older_dots;
    }
}

int older_worker_dots() {
    std::lock_guard<std::mutex> hold(count_lock);
    return older_dots;
}

bool wait_for_worker_threads(int timeout_ms) {
    std::unique_lock<std::mutex> hold(count_lock);
    return count_changed.wait_for(hold, std::chrono::milliseconds(timeout_ms),
                                  [] { return finished == started; });
}

bool wait_until_newest_worker_blocks(int timeout_ms) {
    return poll_until([] { return thread_is_blocked(newest_thread_id); }, timeout_ms, 1);
}

void reset_worker_counts() {
    std::lock_guard<std::mutex> hold(count_lock);
    started = 0;
    finished = 0;
    older_dots = 0;
    fail_next = false;
    newest_thread_id = 0;
}
