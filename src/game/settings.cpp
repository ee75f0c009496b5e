// settings.cpp: the settings at start and the dialogs' id tables.
#include "settings.h"

std::atomic<int> play_type{play_human_computer};
std::atomic<int> size_choice{size_8};
std::atomic<int> level_choice{level_1};
std::atomic<int> grid_size{8};
std::atomic<int> cell_size{20};
std::atomic<int> computer_level{1};
std::atomic<int> view_width{8 * 20 + 100};
std::atomic<int> view_height{8 * 20 + 200};

int grid_size_for_choice(int size_id) {
    switch (size_id) {
    case size_4:
        return 4;
    case size_5:
        return 5;
    case size_6:
        return 6;
    case size_7:
        return 7;
    case size_8:
        return 8;
    case size_9:
        return 9;
    case size_10:
        return 10;
    case size_20:
        return 20;
    default:
        return 0;
    }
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
