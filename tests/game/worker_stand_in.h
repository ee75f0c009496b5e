// worker_stand_in.h: the native worker start, with the test's controls and counts.
#ifndef KAVELO_TESTS_GAME_WORKER_STAND_IN_H
#define KAVELO_TESTS_GAME_WORKER_STAND_IN_H

// start_worker_thread (front_end.h) runs autoplay_thread on a new detached std::thread, as the
// Windows build does with the run-time library.

// The next start fails: it returns false and starts nothing.
void fail_next_worker_start();
// Worker runs started since the counts were reset; each gets the next number, from 1.
int workers_started();
// The number of the worker run on the calling thread, 0 on any other thread.
int worker_run();
// Called by the view for every dot drawn. A dot that a worker draws once a newer worker has
// started means that two workers played at once.
void note_dot_drawn();
// The dots drawn by workers after a newer worker had started; 0 unless two ever played at once.
int older_worker_dots();
// Starts the counts and the run numbers afresh; only while no worker thread runs.
void reset_worker_counts();
// Waits until every started worker thread has returned from autoplay_thread; false on timeout.
bool wait_for_worker_threads(int timeout_ms);
// Waits until the newest worker's thread is blocked (a worker blocks only on the game lock, or
// on the view's record while the test reads it); false on timeout, or where the system can't tell.
bool wait_until_newest_worker_blocks(int timeout_ms);

#endif
