// worker_stand_in.cpp: the native worker start: autoplay_thread on a detached std::thread.
#include "worker_stand_in.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "front_end.h"
#include "turns.h"

namespace {

std::atomic<bool> fail_next{false};
std::mutex &count_lock = *new std::mutex;
std::condition_variable &count_changed = *new std::condition_variable;
int started = 0;
int finished = 0;
int running = 0;
int most_running = 0;
thread_local int this_run = 0;

void run_worker(int run) {
    this_run = run;
    {
        std::unique_lock<std::mutex> hold(count_lock);
        // A worker that has just left its loop may not have returned yet when the next one
        // starts; give it a moment, so that only a worker still playing counts as a second.
        count_changed.wait_for(hold, std::chrono::milliseconds(20), [] { return running == 0; });
        ++running;
        most_running = std::max(most_running, running);
    }
    autoplay_thread();
    {
        std::lock_guard<std::mutex> hold(count_lock);
        --running;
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

int most_workers_at_once() {
    std::lock_guard<std::mutex> hold(count_lock);
    return most_running;
}

bool wait_for_worker_threads(int timeout_ms) {
    std::unique_lock<std::mutex> hold(count_lock);
    return count_changed.wait_for(hold, std::chrono::milliseconds(timeout_ms),
                                  [] { return finished == started; });
}

void reset_worker_counts() {
    std::lock_guard<std::mutex> hold(count_lock);
    started = 0;
    finished = 0;
    most_running = 0;
    fail_next = false;
}
