// recording_view.cpp: the view operations, recording their calls instead of drawing.
#include "recording_view.h"

#include <condition_variable>
#include <mutex>

#include "board.h"
#include "settings.h"
#include "turns.h"
#include "worker_stand_in.h"

namespace {

// Stands in for the drawing side of the game: each view operation packs its arguments into a
// view_call, and record stamps it with the worker run and appends it under the lock. Tests read
// copies of that list, or sleep on the condition until enough calls of a name have arrived. The
// lock, the condition and the list are never freed, so a detached worker that draws during program
// exit still finds them.
std::mutex &record_lock = *new std::mutex;
std::condition_variable &recorded = *new std::condition_variable;
std::vector<view_call> &calls = *new std::vector<view_call>;

void record(view_call call) {
    // The run number is local to the thread, so it has to be read here, on the thread that draws.
    call.worker = worker_run();
    {
        std::lock_guard<std::mutex> hold(record_lock);
        calls.push_back(std::move(call));
    }
    // Notified after the lock is released, so a woken waiter can take it at once.
    recorded.notify_all();
}

view_call make_call(const char *name, window_handle window, std::vector<int> args) {
    view_call call;
    call.name = name;
    call.window = window;
    call.args = std::move(args);
    return call;
}

} // namespace

window_handle main_window = nullptr;

void clear_view() {
    record(make_call("clear_view", nullptr, {}));
}

void draw_grid(window_handle window) {
    record(make_call("draw_grid", window, {}));
}

void draw_dot(window_handle window, int column, int row) {
    view_call call = make_call("draw_dot", window, {column, row});
    call.colour = current_player;
    call.running = autoplay_running;
    // Counted before it is recorded, so a test that sees the dot in the record also finds it in
    // the worker counts. The record lock isn't held here, so the two locks never nest.
    note_dot_drawn();
    record(call);
}

void fill_triangle(window_handle window, int column1, int row1, int column2, int row2, int column3,
                   int row3) {
    view_call call =
        make_call("fill_triangle", window, {column1, row1, column2, row2, column3, row3});
    call.colour = current_player;
    record(call);
}

void draw_marker(window_handle window, int x1, int y1, int x2, int y2, int x3, int y3, int player) {
    record(make_call("draw_marker", window, {x1, y1, x2, y2, x3, y3, player}));
}

void draw_panel_text(window_handle window, int x, int y, const char *text) {
    view_call call = make_call("draw_panel_text", window, {x, y});
    call.text = text;
    record(call);
}

void draw_centred_text(const char *text, int y) {
    view_call call = make_call("draw_centred_text", nullptr, {y});
    call.text = text;
    record(call);
}

// The game calls these while it holds the game state still (a move or a new game), so the
// counts read here are the ones the panels would show.
void draw_game_scores() {
    record(make_call("draw_game_scores", nullptr, {game_score[0], game_score[1]}));
}

void draw_level_label() {
    record(make_call("draw_level_label", nullptr, {computer_level}));
}

void draw_win_tally() {
    record(make_call("draw_win_tally", nullptr, {games_won[0], games_won[1]}));
}

void clear_view_calls() {
    std::lock_guard<std::mutex> hold(record_lock);
    calls.clear();
}

std::vector<view_call> view_calls() {
    std::lock_guard<std::mutex> hold(record_lock);
    // A copy made under the lock, so the caller can walk through it while a worker goes on
    // recording.
    return calls;
}

std::vector<view_call> view_calls_named(const std::string &name) {
    std::vector<view_call> found;
    std::lock_guard<std::mutex> hold(record_lock);
    for (const view_call &call : calls) {
        if (call.name == name) {
            found.push_back(call);
        }
    }
    return found;
}

std::vector<view_call> calls_of_current_game() {
    std::lock_guard<std::mutex> hold(record_lock);
    // Searches backwards for the newest clear_view. If it is at index 5, the loop stops with start
    // at 6 and the step below brings it back to 5, so the result begins with the clear_view
    // itself. With none in the record, start reaches 0 and the whole record is returned.
    std::size_t start = calls.size();
    while (start > 0 && calls[start - 1].name != "clear_view") {
        --start;
    }
    if (start > 0) {
        --start;
    }
    return std::vector<view_call>(calls.begin() + static_cast<long>(start), calls.end());
}

bool wait_for_view_calls(const std::string &name, std::size_t count,
                         std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> hold(record_lock);
    // The count runs over the whole record since it was last cleared, so calls made before the
    // wait count too and may end it at once.
    return recorded.wait_for(hold, timeout, [&] {
        std::size_t seen = 0;
        for (const view_call &call : calls) {
            seen += call.name == name ? 1 : 0;
        }
        return seen >= count;
    });
}
