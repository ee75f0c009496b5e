// game_fixture.h: puts the global game state back to its start before each test, and small
// helpers to set up boards and settings.
#ifndef KAVELO_TESTS_GAME_GAME_FIXTURE_H
#define KAVELO_TESTS_GAME_GAME_FIXTURE_H

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "computer.h"
#include "front_end.h"
#include "game_state.h"

// No worker, the settings and the game state at program start (game_state.h), then a new open
// game on the 8 x 8 board and an empty record of view calls. TearDown stops any worker and
// waits until its thread has returned, so that no worker outlives its test.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// The handle that the tests set as main_window; the game passes it to every view call.
window_handle test_window();

// The settings for the level (1, 2 or 3); starts no game. set_board_size is in game_state.h.
void set_level(int level);
// set_board_size, then a new game, then an empty record: the start of most tests.
void start_game_on(int n);

// Marks the cells as dots and counts them in dots_placed, as moves would have.
void put_dots(const std::vector<cell> &cells);
// The dots among the n x n cells of the current board.
int dots_on_board();
// A pixel inside the cell, for clicks.
int cell_x(int column);
int cell_y(int row);

// Runs body on a thread of its own and waits for it: a fresh thread draws the random
// sequence from its start.
void on_fresh_thread(const std::function<void()> &body);

#endif
