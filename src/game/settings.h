// settings.h: the in-memory settings (play type, board size, level) and the view size.
#ifndef KAVELO_GAME_SETTINGS_H
#define KAVELO_GAME_SETTINGS_H

#include <atomic>

// Each choice is held as the control id of its radio button in the settings dialogs.
enum PlayType {
    play_human_computer = 1020,
    play_human_human = 1002,
    play_computer_computer = 1001,
};

// SizeType radio ids, in the order of the sizes 4, 5, 6, 7, 8, 9, 10, 20.
enum SizeType {
    size_4 = 1020,
    size_5 = 1002,
    size_6 = 1001,
    size_7 = 1031,
    size_8 = 1032,
    size_9 = 1033,
    size_10 = 1035,
    size_20 = 1036,
};

// Level radio ids.
enum Level {
    level_1 = 1020,
    level_2 = 1002,
    level_3 = 1001,
};

// The worker reads these while the window thread may write them, so every access is whole.
extern std::atomic<int> play_type;      // a PlayType
extern std::atomic<int> size_choice;    // a SizeType
extern std::atomic<int> level_choice;   // a Level id
extern std::atomic<int> grid_size;      // n: cells per board side
extern std::atomic<int> cell_size;      // pixels per cell, 20 at every size
extern std::atomic<int> computer_level; // 1, 2 or 3
// The nominal view: the main window's outer size, from which all layout is computed.
extern std::atomic<int> view_width;
extern std::atomic<int> view_height;

// Each SizeType id with its board side.
struct size_entry {
    int size_id;
    int n;
};
extern const size_entry size_table[8];

// The board side for a SizeType id, or 0 for an id outside the table.
int grid_size_for_choice(int size_id);
// The computer level for a Level id, or 0 for an id outside the table.
int level_for_choice(int level_id);

#endif
