// worker_stand_in.h: the native worker start, with the test's controls and counts.
#ifndef KAVELO_TESTS_GAME_WORKER_STAND_IN_H
#define KAVELO_TESTS_GAME_WORKER_STAND_IN_H

// start_worker_thread (front_end.h) runs autoplay_thread on a new detached std::thread, as the
// Windows build does with the run-time library.

// The next start fails: it returns false and starts nothing.
void fail_next_worker_start();
// Worker runs started since the program began; each gets the next number, from 1.
int workers_started();
// The number of the worker run on the calling thread, 0 on any other thread.
int worker_run();
// The most autoplay_thread runs ever seen at once.
int most_workers_at_once();
// Starts the counts and the run numbers afresh; only while no worker thread runs.
void reset_worker_counts();
// Waits until every started worker thread has returned from autoplay_thread; false on timeout.
bool wait_for_worker_threads(int timeout_ms);

#endif
