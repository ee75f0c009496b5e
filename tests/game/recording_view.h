// recording_view.h: a view that records every drawing call, so the game runs without a window.
#ifndef KAVELO_TESTS_GAME_RECORDING_VIEW_H
#define KAVELO_TESTS_GAME_RECORDING_VIEW_H

#include <chrono>
#include <string>
#include <vector>

#include "front_end.h"

// One call of a view operation. args holds the int arguments in their order (the window
// apart); draw_game_scores holds the two game scores it would show, draw_win_tally the two
// tallies and draw_level_label the level.
struct view_call {
    std::string name;
    window_handle window = nullptr; // for the operations that take one
    std::vector<int> args;
    std::string text;
    int colour = -1;  // current_player at the time, for draw_dot and fill_triangle
    int worker = 0;   // the worker run that drew it (worker_run()), 0 for any other thread
    int running = -1; // autoplay_running at the time, for draw_dot: 0 after a stop
};

// Safe from any thread: the worker draws while the test's window thread reads.
void clear_view_calls();
std::vector<view_call> view_calls();
std::vector<view_call> view_calls_named(const std::string &name);
// The calls since the last clear_view, which starts every new game.
std::vector<view_call> calls_of_current_game();
// Waits until at least count calls named name have been recorded; false on timeout.
bool wait_for_view_calls(const std::string &name, std::size_t count,
                         std::chrono::milliseconds timeout);

#endif
