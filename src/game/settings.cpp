// settings.cpp: the settings at start and the dialogs' id tables.
#include "settings.h"

// Holds the settings that the window thread and the worker share, with their start values, and
// turns a dialog's radio id into a board side or a computer level.
std::atomic<int> play_type{play_human_computer};
std::atomic<int> size_choice{size_8};
std::atomic<int> level_choice{level_1};
std::atomic<int> grid_size{8};
std::atomic<int> cell_size{20};
std::atomic<int> computer_level{1};
// Must agree with the start values of grid_size and cell_size: 8 cells of 20 pixels give 260 by
// 360.
std::atomic<int> view_width{8 * 20 + 100};
std::atomic<int> view_height{8 * 20 + 200};

const size_entry size_table[8] = {{size_4, 4}, {size_5, 5}, {size_6, 6},   {size_7, 7},
                                  {size_8, 8}, {size_9, 9}, {size_10, 10}, {size_20, 20}};

int grid_size_for_choice(int size_id) {
    for (const size_entry &entry : size_table) {
        if (entry.size_id == size_id) {
            return entry.n;
        }
    }
    return 0;
}

int level_for_choice(int level_id) {
    switch (level_id) {
    case level_1:
        return 1;
    case level_2:
        return 2;
    case level_3:
        return 3;
    default:
        return 0;
    }
}
