// front_end.h: what a front end supplies to the game. The game declares these and defines none of
// them: it draws only through the view operations, draws into main_window and starts its
// Computer <> Computer worker through start_worker_thread. The Windows program supplies them in
// src/win; the native tests supply a second front end, a recording view and a worker stand-in.
#ifndef KAVELO_GAME_FRONT_END_H
#define KAVELO_GAME_FRONT_END_H

// The game never sees the window system: a window is an opaque handle, which only the front end
// turns back into its own window type.
struct view_window;
using window_handle = view_window *;

// The main window, written once by the front end's start-up before the window is shown.
extern window_handle main_window;

// The view operations. Each draws at once into the window and keeps nothing; the worker calls
// them as well as the window thread.
void clear_view();
void draw_grid(window_handle window);
// Cells are (column, row). Dots and triangles take the colour of current_player.
void draw_dot(window_handle window, int column, int row);
void fill_triangle(window_handle window, int column1, int row1, int column2, int row2, int column3,
                   int row3);
// A triangle with three pixel corners in the colour of player (0 or 1).
void draw_marker(window_handle window, int x1, int y1, int x2, int y2, int x3, int y3, int player);
void draw_panel_text(window_handle window, int x, int y, const char *text);
// The text centred on the view's width, the top of its box at y.
void draw_centred_text(const char *text, int y);
void draw_game_scores();
void draw_level_label();
void draw_win_tally();

// Starts autoplay_thread (turns.h) on a thread of its own; false when no thread could be started.
bool start_worker_thread();

#endif
