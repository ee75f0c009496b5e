// exit_hold_test.cpp: WinMain holds the game once its message loop has ended, so that a
// Computer <> Computer worker that still plays places no dot after WinMain has returned. A
// program of its own, since the game stays held until the process ends. Its view only counts
// the dots, so the worker makes no system call but its wait for the held game.
#include <windows.h>

#include <psapi.h>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "counting_worker.h"
#include "front_end.h"
#include "game_state.h"
#include "resource.h"
#include "settings.h"
#include "win_view.h"
#include "window_waits.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

std::atomic<int> dots_drawn{0};

bool in_module(HMODULE module, DWORD64 address) {
    MODULEINFO info{};
    if (module == nullptr ||
        !GetModuleInformation(GetCurrentProcess(), module, &info, sizeof info)) {
        return false;
    }
    const DWORD64 base = reinterpret_cast<DWORD64>(info.lpBaseOfDll);
    return address >= base && address < base + info.SizeOfImage;
}

// Whether the thread waits in a system call: suspended there, a thread stands in ntdll's system
// call stubs; one that runs the program's own code stands in the program.
bool thread_waits(DWORD thread_id) {
    HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, thread_id);
    if (thread == nullptr) {
        return false;
    }
    bool waits = false;
    if (SuspendThread(thread) != static_cast<DWORD>(-1)) {
        CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        if (GetThreadContext(thread, &context)) {
            waits = in_module(GetModuleHandleA("ntdll.dll"), context.Rip);
        }
        ResumeThread(thread);
    }
    CloseHandle(thread);
    return waits;
}

} // namespace

// The view: counts the dots and draws nothing.
void clear_view() {}
void draw_grid(window_handle) {}
void draw_dot(window_handle, int, int) {
    dots_drawn += 1;
}
void fill_triangle(window_handle, int, int, int, int, int, int) {}
void draw_marker(window_handle, int, int, int, int, int, int, int) {}
void draw_panel_text(window_handle, int, int, const char *) {}
void draw_centred_text(const char *, int) {}
void draw_game_scores() {}
void draw_level_label() {}
void draw_win_tally() {}

namespace {

TEST(ExitHold, AWorkerStillPlayingPlacesNoDotOnceWinMainHasReturned) {
    reset_to_program_start();
    set_board_size(20); // a long game: the worker still plays at the exit
    play_type = play_computer_computer;
    const DWORD window_thread = GetCurrentThreadId();
    // File > Exit once the worker plays; without a worker, a quit ends the loop all the same.
    std::thread closer([window_thread] {
        if (poll_until([] { return dots_drawn >= 3; }, 10000)) {
            PostMessageA(to_hwnd(main_window), WM_COMMAND, IDM_EXIT, 0);
        } else {
            PostThreadMessageA(window_thread, WM_QUIT, 0, 0);
        }
    });
    char command_line[] = "";
    const int exit_code =
        WinMain(GetModuleHandleA(nullptr), nullptr, command_line, SW_SHOWNOACTIVATE);
    const int at_return = dots_drawn;
    closer.join();

    EXPECT_EQ(exit_code, 0);
    ASSERT_EQ(workers_started, 1);
    ASSERT_GE(at_return, 3);
    ASSERT_LT(at_return, 400) << "the game ended before the exit";
    // The worker ends the pause after its last move and comes for its next move: it waits for
    // the held game, and no dot has come meanwhile.
    EXPECT_TRUE(poll_until([] { return thread_waits(newest_worker_thread); }, 10000))
        << "the worker never waited for the game";
    EXPECT_EQ(dots_drawn, at_return) << "the worker moved after WinMain had returned";
}

} // namespace
