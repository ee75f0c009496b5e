// counting_worker.h: the worker start of the program tests, which counts the workers.
#ifndef KAVELO_TESTS_COUNTING_WORKER_H
#define KAVELO_TESTS_COUNTING_WORKER_H

#include <windows.h>

#include <atomic>

// Workers started since the program began.
extern std::atomic<int> workers_started;
// Workers inside autoplay_thread.
extern std::atomic<int> workers_playing;
// Times that a worker was started while an older one still played.
extern std::atomic<int> workers_overlapping;
// The thread id of the newest worker, 0 before the first has begun.
extern std::atomic<DWORD> newest_worker_thread;

#endif
