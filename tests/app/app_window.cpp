// app_window.cpp: the main window opened in the test process, its dialogs driven from a helper.
#include "app_window.h"

#include <thread>

#include "board.h"
#include "front_end.h"
#include "game_state.h"
#include "resource.h"
#include "settings.h"
#include "startup.h"
#include "turns.h"

namespace {

// The class outlives every window of the run, as in the program.
void register_once() {
    static bool registered = false;
    if (registered) {
        return;
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    LoadStringA(instance, IDS_KAVELO_TITLE, window_title, 100);
    LoadStringA(instance, IDS_KAVELO_CLASS, window_class_name, 100);
    register_main_class(instance);
    registered = true;
}

struct thread_dialog_search {
    const char *caption;
    HWND found;
};

BOOL CALLBACK match_dialog(HWND window, LPARAM data) {
    auto *search = reinterpret_cast<thread_dialog_search *>(data);
    if (shows_as(window, "#32770", search->caption)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Dispatches the messages waiting for this thread, a quit message dropped; true when there were
// any.
bool dispatch_waiting_messages() {
    bool any = false;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
        if (message.message != WM_QUIT) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return any;
}

} // namespace

HWND find_thread_dialog(DWORD thread, const char *caption, int timeout_ms) {
    thread_dialog_search search{caption, nullptr};
    poll_until(
        [thread, &search] {
            EnumThreadWindows(thread, match_dialog, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeout_ms);
    return search.found;
}

void AppWindowTest::SetUp() {
    reset_to_program_start();

    register_once();
    window_thread = GetCurrentThreadId();
    // Not activated: another test's keys and focus on the same display are left alone.
    ASSERT_TRUE(create_main_window(GetModuleHandleA(nullptr), SW_SHOWNOACTIVATE));
    hwnd = reinterpret_cast<HWND>(main_window);
    pump_idle();
}

void AppWindowTest::TearDown() {
    stop_autoplay();
    if (hwnd != nullptr && IsWindow(hwnd)) {
        DestroyWindow(hwnd);
    }
    pump_idle(20);
}

bool AppWindowTest::pump_until(const std::function<bool()> &done, int timeout_ms) {
    return poll_until(
        [&done] {
            dispatch_waiting_messages();
            return done();
        },
        timeout_ms, 5);
}

void AppWindowTest::pump_idle(int quiet_ms) {
    DWORD quiet_since = GetTickCount();
    poll_until(
        [&quiet_since, quiet_ms] {
            if (dispatch_waiting_messages()) {
                quiet_since = GetTickCount();
            }
            return static_cast<int>(GetTickCount() - quiet_since) >= quiet_ms;
        },
        5000, 5);
}

bool AppWindowTest::run_dialog(int command, const char *caption, const dialog_steps &steps) {
    bool shown = false;
    const DWORD thread = window_thread;
    std::thread helper([&shown, thread, caption, &steps] {
        HWND dialog = find_thread_dialog(thread, caption, 5000);
        if (dialog == nullptr) {
            return;
        }
        shown = true;
        steps(dialog);
        // Left open by the steps (or by a fault): cancel it after a while.
        poll_until([dialog] { return !IsWindow(dialog); }, 3000);
        if (IsWindow(dialog)) {
            ADD_FAILURE() << "the dialog \"" << caption << "\" stayed open";
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        }
    });
    SendMessageA(hwnd, WM_COMMAND, command, 0);
    helper.join();
    return shown;
}

void AppWindowTest::click(HWND dialog, int id) {
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

bool AppWindowTest::is_checked(HWND dialog, int id) {
    return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void AppWindowTest::left_click(int x, int y) {
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

COLORREF AppWindowTest::dot_colour(int column, int row) const {
    // The dot box runs from 6 to 16 pixels right of and below the cell's corner at (45, 90).
    return pixel(45 + 20 * column + 11, 90 + 20 * row + 11);
}

int AppWindowTest::cells_in(COLORREF colour) const {
    int count = 0;
    for (int row = 0; row < grid_size; row = row + 1) {
        for (int column = 0; column < grid_size; column = column + 1) {
            if (dot_colour(column, row) == colour) {
                count = count + 1;
            }
        }
    }
    return count;
}

RECT AppWindowTest::window_rect() const {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

RECT AppWindowTest::client_rect() const {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}
