// counting_worker.h: the worker start of the program tests, which counts the workers.
#ifndef KAVELO_TESTS_COUNTING_WORKER_H
#define KAVELO_TESTS_COUNTING_WORKER_H

#include <atomic>

// Workers started since the program began.
extern std::atomic<int> workers_started;
// Times that a worker began to play while another still played.
extern std::atomic<int> workers_overlapping;

#endif
