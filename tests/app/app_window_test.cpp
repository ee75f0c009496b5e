// app_window_test.cpp: the main window as the start-up makes it, its size and paint messages,
// clicks, the New and Exit commands and the message loop with its accelerators.
#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "app_window.h"

#include "board.h"
#include "main_window.h"
#include "resource.h"
#include "settings.h"
#include "startup.h"
#include "turns.h"

namespace {

using Startup = AppWindowTest;

TEST_F(Startup, WindowStandsAtTheCornerAtTheBoardsSizeWithCaptionAndMenu) {
    const RECT r = window_rect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, 260);
    EXPECT_EQ(r.bottom - r.top, 360);
    char caption[100] = "";
    GetWindowTextA(hwnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "Kavelo");
    char class_name[100] = "";
    GetClassNameA(hwnd, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, "KAVELO");
    EXPECT_TRUE(IsWindowVisible(hwnd));

    HMENU menu = GetMenu(hwnd);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    char title[32] = "";
    GetMenuStringA(menu, 1, title, sizeof title, MF_BYPOSITION);
    EXPECT_STREQ(title, "&Kavelo");
}

TEST_F(Startup, AnOpenNewGameIsDrawn) {
    EXPECT_EQ(game_open, 1);
    EXPECT_EQ(dots_placed, 0);
    EXPECT_EQ(view_width, 260);
    EXPECT_EQ(view_height, 360);
    // Background beside and inside the grid, white on its lines, the far corner left out.
    EXPECT_EQ(pixel(5, 60), test_background);
    EXPECT_EQ(pixel(56, 101), test_background);
    EXPECT_EQ(pixel(45, 150), test_white);
    EXPECT_EQ(pixel(205, 150), test_white);
    EXPECT_EQ(pixel(100, 90), test_white);
    EXPECT_EQ(pixel(100, 250), test_white);
    EXPECT_EQ(pixel(205, 250), test_background);
    EXPECT_EQ(cells_in(test_background), 64);
}

using Clicks = AppWindowTest;

TEST_F(Clicks, ACellGetsThePersonsDotAndTheComputersAnswer) {
    left_click(100, 150); // column 2, row 3
    EXPECT_EQ(dot_colour(2, 3), test_first);
    EXPECT_EQ(cells_in(test_first), 1);
    EXPECT_EQ(cells_in(test_second), 1);
    EXPECT_EQ(cells_in(test_background), 62);
    EXPECT_EQ(dots_placed, 2);
    EXPECT_EQ(current_player, 1); // the computer moved last
}

TEST_F(Clicks, OutsideTheGridOrOnADotNothingChanges) {
    left_click(56, 101); // column 0, row 0
    ASSERT_EQ(dots_placed, 2);
    const RECT area = client_rect();
    const std::vector<COLORREF> before = capture(area);
    const POINT misses[] = {{44, 150}, {205, 150}, {100, 89}, {100, 250},
                            {5, 5},    {45, 90},   {64, 109}};
    for (const POINT &at : misses) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        left_click(at.x, at.y);
        EXPECT_EQ(dots_placed, 2);
        EXPECT_TRUE(capture(area) == before);
    }
}

TEST_F(Clicks, AClosedGameTakesNoClicks) {
    game_open = 0; // as a finished game leaves it
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd); // the repaint's new game keeps the game closed
    EXPECT_EQ(game_open, 0);
    left_click(100, 150);
    EXPECT_EQ(dots_placed, 0);
    EXPECT_EQ(cells_in(test_background), 64);
}

// Every click shows the system cross, on an open and on a closed game, on a cell or beside the
// board.
TEST_F(Clicks, EveryClickShowsTheCross) {
    struct click_case {
        const char *name;
        int open;
        POINT at;
    };
    const click_case cases[] = {{"a cell of an open game", 1, {100, 150}},
                                {"beside the board", 1, {5, 5}},
                                {"a cell of a closed game", 0, {120, 170}}};
    HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_NE(cross, arrow);
    for (const click_case &c : cases) {
        SCOPED_TRACE(c.name);
        game_open = c.open;
        SetCursor(arrow);
        ASSERT_EQ(GetCursor(), arrow);
        left_click(c.at.x, c.at.y);
        EXPECT_EQ(GetCursor(), cross);
    }
}

using SizeAndPaint = AppWindowTest;

TEST_F(SizeAndPaint, AResizeOrAMoveIsUndoneByWmSizeOrNew) {
    left_click(100, 150);
    MoveWindow(hwnd, 40, 30, 400, 420, TRUE); // a resize by the frame
    pump_idle();
    EXPECT_TRUE(rect_is(window_rect(), 0, 0, 260, 360));
    EXPECT_EQ(dots_placed, 0);
    EXPECT_EQ(game_open, 1);

    MoveWindow(hwnd, 40, 30, 260, 360, TRUE); // dragged by the caption: no WM_SIZE
    pump_idle();
    EXPECT_EQ(window_rect().left, 40);
    left_click(100, 150);
    ASSERT_EQ(dots_placed, 2);
    game_open = 0;
    SendMessageA(hwnd, WM_COMMAND, IDM_NEW, 0);
    const RECT r = window_rect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(dots_placed, 0);
    EXPECT_EQ(game_open, 1);
    EXPECT_EQ(cells_in(test_background), 64);
}

TEST_F(SizeAndPaint, ARepaintStartsANewGameAndKeepsItOpen) {
    left_click(100, 150);
    ASSERT_EQ(dots_placed, 2);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    EXPECT_EQ(dots_placed, 0);
    EXPECT_EQ(game_open, 1);
    EXPECT_EQ(cells_in(test_background), 64);
}

using Commands = AppWindowTest;

TEST_F(Commands, ExitDestroysTheWindowAndPostsQuitZero) {
    SendMessageA(hwnd, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 0u);
}

TEST_F(Commands, AnUnknownCommandGetsTheDefault) {
    left_click(100, 150);
    for (int id : {0, 103, 106, 32770, 32773, 32776}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SendMessageA(hwnd, WM_COMMAND, id, 0), 0);
    }
    EXPECT_EQ(dots_placed, 2); // nothing started a new game
    EXPECT_TRUE(IsWindow(hwnd));
}

// The loop, as WinMain runs it, with a recorder in front of the window procedure. The
// accelerator table reads the Alt key from the thread's key state, so the test sets it there
// for each character that it posts.
class Loop : public AppWindowTest {
  protected:
    struct seen_message {
        UINT message;
        WPARAM wparam;
    };
    static std::vector<seen_message> seen;
    static const UINT post_plain = WM_APP;
    static const UINT post_slash = WM_APP + 1;

    static void set_alt(bool down) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_MENU] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    static LRESULT CALLBACK recorder(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        const LPARAM alt_context = 0x20000000;
        switch (message) {
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_COMMAND:
            seen.push_back({message, wparam});
            break;
        case post_plain: // a ? typed without Alt: no accelerator
            set_alt(false);
            PostMessageA(window, WM_CHAR, '?', 0);
            PostMessageA(window, post_slash, 0, 0);
            return 0;
        case post_slash:
            set_alt(true);
            PostMessageA(window, WM_SYSCHAR, '/', alt_context);
            return 0;
        default:
            break;
        }
        return main_window_proc(window, message, wparam, lparam);
    }
};
std::vector<Loop::seen_message> Loop::seen;

TEST_F(Loop, AnAcceleratorBecomesTheCommandOnlyAndAQuitEndsTheLoop) {
    seen.clear();
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recorder));
    HACCEL accelerators =
        LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_KAVELO));
    ASSERT_NE(accelerators, nullptr);
    // Alt+? is About; then a plain ?, which goes on to the window; then Alt+/. Each comes
    // once the dialog before has closed: a dialog's own loop uses no accelerators.
    set_alt(true);
    PostMessageA(hwnd, WM_SYSCHAR, '?', 0x20000000);
    int abouts = 0;
    const DWORD thread = window_thread;
    HWND window = hwnd;
    std::thread helper([&abouts, thread, window] {
        for (int i = 0; i < 2; i = i + 1) {
            HWND about = find_thread_dialog(thread, "About", 5000);
            if (about == nullptr) {
                break;
            }
            abouts = abouts + 1;
            SendMessageA(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
            if (!poll_until([about] { return !IsWindow(about); }, 5000)) {
                break;
            }
            if (i == 0) {
                PostMessageA(window, post_plain, 0, 0);
            }
        }
        PostThreadMessageA(thread, WM_QUIT, 7, 0);
    });
    const int exit_code = run_message_loop(accelerators);
    helper.join();
    set_alt(false);
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(main_window_proc));
    EXPECT_EQ(exit_code, 7);
    EXPECT_EQ(abouts, 2);
    EXPECT_TRUE(IsWindow(hwnd)); // a quit from elsewhere ends the loop with the window up
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(seen[0].wparam, MAKEWPARAM(IDM_ABOUT, 1));
    EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(seen[1].wparam, static_cast<WPARAM>('?'));
    EXPECT_EQ(seen[2].message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(seen[2].wparam, MAKEWPARAM(IDM_ABOUT, 1));
}

} // namespace
