// turns.h: game state, new games, a person's move, and the Computer <> Computer worker.
#ifndef KAVELO_GAME_TURNS_H
#define KAVELO_GAME_TURNS_H

#include <atomic>

extern std::atomic<int> current_player;   // 0 or 1: the mover
extern std::atomic<int> dots_placed;      // dots on the board in the current game
extern std::atomic<int> autoplay_running; // 1 while the worker is to go on

// Drops the current game and draws a new one; in Computer <> Computer play starts the worker
// when none runs. Leaves game_open alone. Callers on the window thread use new_game_with.
void new_game();
// A left click at client pixel (x, y): the person's move, the turn, the computer's answer.
void human_click(int x, int y);
// The worker's body: plays both sides until the board is full or it is told to stop.
void autoplay_thread();

// The cell that a click at (x, y) maps to; false when it maps to no cell of the board.
bool click_to_cell(int x, int y, int &column, int &row);

// The window thread's entry points. Each is one step that never overlaps a worker's move.
// Runs prepare (null for nothing), which sets what the new game needs (view size, game_open,
// dots_placed), and then new_game.
void new_game_with(void (*prepare)());
// A click on the main window: a person's move while the game is open.
void click_open_game(int x, int y);
// Tells a running worker to stop and waits until none runs; returns at once when none does.
void stop_autoplay();
// Waits until no worker runs, without telling one to stop.
void wait_for_worker_end();
// At program exit: keeps a still-running worker from starting another move, so that nothing
// it touches changes while the process ends.
void hold_game_at_exit();

#endif
