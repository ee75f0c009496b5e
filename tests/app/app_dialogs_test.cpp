// app_dialogs_test.cpp: the Type, Size, Level and About dialogs opened from their commands and
// driven like a user, with what their OK and Cancel do to the window, the game and the worker.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app_window.h"
#include "counting_worker.h"

#include "board.h"
#include "dialogs.h"
#include "main_window.h"
#include "resource.h"
#include "settings.h"
#include "startup.h"
#include "turns.h"

namespace {

class Dialogs : public AppWindowTest {
  protected:
    // Chooses id in the dialog of command and presses OK (or Cancel), then lets the window
    // answer the repaint that the closed dialog leaves.
    void choose(int command, const char *caption, int id, int button = IDOK) {
        ASSERT_TRUE(run_dialog(command, caption, [id, button](HWND dialog) {
            click(dialog, id);
            click(dialog, button);
        }));
        HWND window = hwnd;
        pump_until([window] { return !GetUpdateRect(window, nullptr, FALSE); }, 2000);
    }

    // Waits, pumping, until the worker has left with a full board.
    bool wait_for_game_end(int timeout_ms = 60000) {
        const int n = grid_size;
        return pump_until([n] { return autoplay_running == 0 && dots_placed == n * n; },
                          timeout_ms);
    }

    // The band of the level line, y = H - 75, between the tally counts below it.
    RECT level_band() const {
        const int top = view_height - 75;
        return RECT{60, top, view_width - 60, top + font_metrics().tmHeight};
    }
    int centred_x(int len) const {
        return view_width / 2 - (len * font_metrics().tmAveCharWidth) / 2 - 10;
    }
};

TEST_F(Dialogs, SizeOkWithFourByFourResizesTheWindowAndDrawsAFourByFourGrid) {
    left_click(100, 150);
    choose(IDM_SIZE, "Dialog", IDC_SIZE_4);
    EXPECT_TRUE(rect_is(window_rect(), 0, 0, 180, 280));
    EXPECT_EQ(grid_size, 4);
    EXPECT_EQ(size_choice, size_4);
    EXPECT_EQ(view_width, 180);
    EXPECT_EQ(view_height, 280);
    EXPECT_EQ(game_open, 1);
    EXPECT_EQ(dots_placed, 0);
    // Five lines each way from (45, 90) towards (125, 170), and nothing beyond them.
    for (int i = 0; i <= 4; i = i + 1) {
        EXPECT_EQ(pixel(45 + 20 * i, 130), test_white) << "vertical line " << i;
        EXPECT_EQ(pixel(85, 90 + 20 * i), test_white) << "horizontal line " << i;
    }
    EXPECT_EQ(pixel(145, 130), test_background);
    EXPECT_EQ(pixel(85, 190), test_background);
    EXPECT_EQ(pixel(125, 170), test_background);
    EXPECT_EQ(cells_in(test_background), 16);
    left_click(120, 165); // column 3, row 3: the far cell takes a dot
    EXPECT_EQ(dot_colour(3, 3), test_first);
}

TEST_F(Dialogs, SizeCancelChangesNothingAndTheNextOpeningShowsTheCommittedChoice) {
    choose(IDM_SIZE, "Dialog", IDC_SIZE_20, IDCANCEL);
    const RECT r = window_rect();
    EXPECT_EQ(r.right - r.left, 260);
    EXPECT_EQ(r.bottom - r.top, 360);
    EXPECT_EQ(grid_size, 8);
    EXPECT_EQ(size_choice, size_8);
    EXPECT_EQ(view_width, 260);

    bool eight = false;
    bool twenty = true;
    ASSERT_TRUE(run_dialog(IDM_SIZE, "Dialog", [&eight, &twenty](HWND dialog) {
        eight = is_checked(dialog, IDC_SIZE_8);
        twenty = is_checked(dialog, IDC_SIZE_20);
        click(dialog, IDCANCEL);
    }));
    EXPECT_TRUE(eight);
    EXPECT_FALSE(twenty);
}

TEST_F(Dialogs, TheSameSizeAgainStartsAnOpenGameAtTheCorner) {
    left_click(100, 150);
    MoveWindow(hwnd, 30, 20, 260, 360, TRUE);
    game_open = 0;
    choose(IDM_SIZE, "Dialog", IDC_SIZE_8);
    EXPECT_EQ(window_rect().left, 0);
    EXPECT_EQ(window_rect().top, 0);
    EXPECT_EQ(grid_size, 8);
    EXPECT_EQ(dots_placed, 0);
    EXPECT_EQ(game_open, 1);
}

TEST_F(Dialogs, LevelOkDrawsTheNewLevelLine) {
    const std::vector<COLORREF> before = capture(level_band());
    choose(IDM_LEVEL, "Dialog", IDC_LEVEL_3);
    EXPECT_EQ(computer_level, 3);
    EXPECT_EQ(level_choice, level_3);
    const RECT band = level_band();
    const std::vector<COLORREF> after = capture(band);
    EXPECT_FALSE(after == before);
    EXPECT_TRUE(after == reference_text(band, centred_x(7), band.top, "LEVEL 3"));
}

TEST_F(Dialogs, LevelCancelKeepsTheLevel) {
    choose(IDM_LEVEL, "Dialog", IDC_LEVEL_2, IDCANCEL);
    EXPECT_EQ(computer_level, 1);
    EXPECT_EQ(level_choice, level_1);
}

struct opening {
    int command;
    const char *caption;
    int checked;
};
const opening openings[] = {{IDM_TYPE, "Size", IDC_TYPE_HUMAN_COMPUTER},
                            {IDM_SIZE, "Dialog", IDC_SIZE_8},
                            {IDM_LEVEL, "Dialog", IDC_LEVEL_1}};
const int all_radio_ids[] = {1020, 1002, 1001, 1031, 1032, 1033, 1035, 1036};

TEST_F(Dialogs, EachSettingsDialogOpensWithOnlyItsCommittedChoiceChecked) {
    for (const opening &o : openings) {
        SCOPED_TRACE(o.command);
        int checked = 0;
        int others = 0;
        ASSERT_TRUE(run_dialog(o.command, o.caption, [&](HWND dialog) {
            for (int id : all_radio_ids) {
                if (GetDlgItem(dialog, id) != nullptr && is_checked(dialog, id)) {
                    (id == o.checked ? checked : others) += 1;
                }
            }
            click(dialog, IDCANCEL);
        }));
        EXPECT_EQ(checked, 1);
        EXPECT_EQ(others, 0);
    }
}

// The focus follows activation, which another program's window may take at any moment: an
// opening whose dialog is not the active window proves nothing and is tried again.
TEST_F(Dialogs, EachSettingsDialogOpensWithTheFocusOnItsCommittedChoice) {
    for (const opening &o : openings) {
        SCOPED_TRACE(o.command);
        int conclusive = 0;
        for (int attempt = 0; attempt < 5 && conclusive == 0; attempt = attempt + 1) {
            SetForegroundWindow(hwnd);
            pump_idle(20);
            ASSERT_TRUE(run_dialog(o.command, o.caption, [&](HWND dialog) {
                GUITHREADINFO info{};
                info.cbSize = sizeof info;
                GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
                if (info.hwndActive == dialog) {
                    conclusive = conclusive + 1;
                    EXPECT_EQ(info.hwndFocus, GetDlgItem(dialog, o.checked));
                }
                click(dialog, IDCANCEL);
            }));
        }
        EXPECT_EQ(conclusive, 1) << "the dialog never was the active window";
    }
}

TEST_F(Dialogs, TypeOkToComputerComputerPlaysOneGameToItsEnd) {
    // A board that keeps the worker busy well past the repaint that follows the dialog: a
    // repaint after the end would rightly start another game.
    choose(IDM_SIZE, "Dialog", IDC_SIZE_20);
    const int won_before = games_won[0] + games_won[1];
    const int started_before = workers_started;
    const int overlapping_before = workers_overlapping;
    choose(IDM_TYPE, "Size", IDC_TYPE_COMPUTER_COMPUTER);
    EXPECT_EQ(play_type, play_computer_computer);
    ASSERT_LT(dots_placed, 400) << "the game ended before the dialog's repaint was done";
    ASSERT_TRUE(wait_for_game_end());
    EXPECT_EQ(workers_started - started_before, 1);
    EXPECT_EQ(workers_overlapping, overlapping_before);
    EXPECT_EQ(game_open, 0);
    const int won = games_won[0] + games_won[1];
    EXPECT_TRUE(won == won_before + 1 || won == won_before + 2) << won - won_before;
    EXPECT_EQ(cells_in(test_background), 0);

    // The result line (y 60) shows text; the tally shows the new counts.
    const RECT result{0, 60, client_rect().right, 60 + font_metrics().tmHeight};
    const std::vector<COLORREF> result_pixels = capture(result);
    EXPECT_GT(std::count(result_pixels.begin(), result_pixels.end(), test_white), 0);
    const int y = view_height - 63;
    const RECT left{25, y, 65, y + font_metrics().tmHeight};
    const RECT right{view_width - 35, y, client_rect().right, y + font_metrics().tmHeight};
    const std::vector<COLORREF> left_pixels = capture(left);
    const std::vector<COLORREF> right_pixels = capture(right);
    char count[16];
    std::snprintf(count, sizeof count, "%d", games_won[0]);
    EXPECT_TRUE(left_pixels == reference_text(left, 25, y, count)) << count;
    std::snprintf(count, sizeof count, "%d", games_won[1]);
    EXPECT_TRUE(right_pixels == reference_text(right, view_width - 35, y, count)) << count;
}

TEST_F(Dialogs, TypeOkDuringComputerPlayStopsTheWorkerBeforeTheChange) {
    choose(IDM_SIZE, "Dialog", IDC_SIZE_20); // a long game
    choose(IDM_TYPE, "Size", IDC_TYPE_COMPUTER_COMPUTER);
    ASSERT_TRUE(pump_until([] { return dots_placed > 10; }, 10000));
    bool running_at_ok = false;
    ASSERT_TRUE(run_dialog(IDM_TYPE, "Size", [&running_at_ok](HWND dialog) {
        click(dialog, IDC_TYPE_HUMAN_HUMAN);
        running_at_ok = autoplay_running == 1 && dots_placed < 400;
        click(dialog, IDOK);
    }));
    ASSERT_TRUE(running_at_ok);
    EXPECT_EQ(play_type, play_human_human);
    EXPECT_EQ(autoplay_running, 0);
    // No computer move lands on the new game: the stopped worker's thread has returned and the
    // window has answered all it was sent.
    ASSERT_TRUE(pump_until([] { return workers_playing == 0; }, 10000));
    pump_idle();
    EXPECT_EQ(dots_placed, 0);
    EXPECT_EQ(cells_in(test_background), 400);
    EXPECT_EQ(game_open, 1);
}

// What the worker's run flag was at each WM_SIZE that reached the window procedure.
std::vector<int> running_at_size;
LRESULT CALLBACK size_recorder(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_SIZE) {
        running_at_size.push_back(autoplay_running);
    }
    return main_window_proc(window, message, wparam, lparam);
}

TEST_F(Dialogs, SizeOkDuringComputerPlayLeavesOneWorkerOnTheNewBoard) {
    choose(IDM_SIZE, "Dialog", IDC_SIZE_20);
    const int overlapping_before = workers_overlapping;
    choose(IDM_TYPE, "Size", IDC_TYPE_COMPUTER_COMPUTER);
    ASSERT_TRUE(pump_until([] { return dots_placed > 10; }, 10000));
    bool running_at_ok = false;
    int started_at_ok = 0;
    int started_after_ok = 0;
    running_at_size.clear();
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(size_recorder));
    ASSERT_TRUE(run_dialog(IDM_SIZE, "Dialog", [&](HWND dialog) {
        click(dialog, IDC_SIZE_10);
        running_at_ok = autoplay_running == 1 && dots_placed < 400;
        started_at_ok = workers_started;
        click(dialog, IDOK);
        started_after_ok = workers_started;
    }));
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(main_window_proc));
    pump_idle();
    ASSERT_TRUE(running_at_ok);
    // The move's WM_SIZE came once the old worker had been stopped, and started the one new
    // worker; the OK's own new game started none.
    ASSERT_FALSE(running_at_size.empty());
    EXPECT_EQ(running_at_size[0], 0);
    EXPECT_EQ(started_after_ok - started_at_ok, 1);
    EXPECT_EQ(grid_size, 10);
    EXPECT_EQ(window_rect().right, 300);
    EXPECT_EQ(window_rect().bottom, 400);
    ASSERT_TRUE(wait_for_game_end());
    EXPECT_EQ(workers_overlapping, overlapping_before);
    EXPECT_EQ(dots_placed, 100);
    EXPECT_EQ(cells_in(test_background), 0);
    EXPECT_EQ(pixel(265, 150), test_background); // nothing beyond the 10 x 10 board
}

TEST_F(Dialogs, CancelDuringComputerPlayLeavesTheWorkerPlaying) {
    choose(IDM_SIZE, "Dialog", IDC_SIZE_20);
    choose(IDM_TYPE, "Size", IDC_TYPE_COMPUTER_COMPUTER);
    int dots_at_cancel = 0;
    ASSERT_TRUE(run_dialog(IDM_TYPE, "Size", [&dots_at_cancel](HWND dialog) {
        click(dialog, IDC_TYPE_HUMAN_COMPUTER);
        dots_at_cancel = dots_placed;
        click(dialog, IDCANCEL);
    }));
    EXPECT_EQ(play_type, play_computer_computer);
    EXPECT_TRUE(pump_until([dots_at_cancel] { return dots_placed > dots_at_cancel + 5; }, 10000));
    EXPECT_EQ(autoplay_running, 1);
}

TEST_F(Dialogs, AboutClosesByOkAndByEscapeAndTouchesNothing) {
    ASSERT_TRUE(run_dialog(IDM_ABOUT, "About", [](HWND dialog) { click(dialog, IDOK); }));
    ASSERT_TRUE(run_dialog(IDM_ABOUT, "About", [](HWND dialog) {
        PostMessageA(GetDlgItem(dialog, IDOK), WM_KEYDOWN, VK_ESCAPE, 0);
    }));
    pump_idle();
    EXPECT_EQ(find_thread_dialog(window_thread, "About", 0), nullptr);
    EXPECT_EQ(play_type, play_human_computer);
    EXPECT_EQ(grid_size, 8);
    EXPECT_EQ(computer_level, 1);
    EXPECT_EQ(level_choice, level_1);
    EXPECT_EQ(game_open, 1);
    EXPECT_EQ(autoplay_running, 0);
}

// The results that the About dialog ends with, seen by calling it as the window does.
TEST_F(Dialogs, AboutEndsWithTheIdOfItsWayOut) {
    struct way_out {
        bool escape;
        INT_PTR result;
    };
    for (const way_out &w : {way_out{false, IDOK}, way_out{true, IDCANCEL}}) {
        SCOPED_TRACE(w.escape ? "Escape" : "OK");
        std::thread helper([this, w] {
            // Pressed again should the window system drop it: the result stays the same.
            for (int attempt = 0; attempt < 5; attempt = attempt + 1) {
                HWND about = find_thread_dialog(window_thread, "About", 5000);
                if (about == nullptr) {
                    return;
                }
                if (w.escape) {
                    PostMessageA(GetDlgItem(about, IDOK), WM_KEYDOWN, VK_ESCAPE, 0);
                } else {
                    click(about, IDOK);
                }
                if (poll_until([about] { return !IsWindow(about); }, 2000)) {
                    return;
                }
            }
        });
        const INT_PTR result = DialogBoxParamA(
            GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUT), hwnd, about_dialog_proc, 0);
        helper.join();
        EXPECT_EQ(result, w.result);
    }
}

} // namespace
