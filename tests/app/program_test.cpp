// program_test.cpp: kavelo.exe run as a program: its window, and its exit code however it is
// closed, also while the Computer <> Computer worker plays.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "resource.h"
#include "window_waits.h"

namespace {

struct window_search {
    DWORD process;
    const char *class_name;
    const char *caption;
    HWND found;
};

BOOL CALLBACK match_window(HWND window, LPARAM data) {
    auto *search = reinterpret_cast<window_search *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && shows_as(window, search->class_name, search->caption)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of the process; null after timeout_ms.
HWND wait_for_window(DWORD process, const char *class_name, const char *caption,
                     int timeout_ms = 10000) {
    window_search search{process, class_name, caption, nullptr};
    poll_until(
        [&search] {
            EnumWindows(match_window, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeout_ms);
    return search.found;
}

int thread_count(DWORD process) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == process) {
            count = count + 1;
        }
    }
    CloseHandle(snapshot);
    return count;
}

// The ways a user ends the program: File > Exit, the close box (WM_CLOSE), and the system
// menu's Close or Alt+F4 (SC_CLOSE).
struct way_to_close {
    const char *name;
    UINT message;
    WPARAM wparam;
};
const way_to_close ways_to_close[] = {
    {"Exit", WM_COMMAND, IDM_EXIT},
    {"close box", WM_CLOSE, 0},
    {"Alt+F4", WM_SYSCOMMAND, SC_CLOSE},
};

class Program : public ::testing::Test {
  protected:
    void start() {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        char command[MAX_PATH + 2];
        std::snprintf(command, sizeof command, "\"%s\"", KAVELO_EXE_PATH);
        ASSERT_TRUE(CreateProcessA(KAVELO_EXE_PATH, command, nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process));
        window = wait_for_window(process.dwProcessId, "KAVELO", "Kavelo");
        ASSERT_NE(window, nullptr);
        // Shown is not yet placed: the start-up is done once the loop waits for messages.
        ASSERT_EQ(WaitForInputIdle(process.hProcess, 10000), 0u);
    }

    void TearDown() override {
        if (process.hProcess != nullptr) {
            if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) {
                TerminateProcess(process.hProcess, 99);
            }
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }

    // Opens the dialog of command in the program, clicks id and OK there.
    void choose(int command, const char *caption, int id) {
        PostMessageA(window, WM_COMMAND, command, 0);
        HWND dialog = wait_for_window(process.dwProcessId, "#32770", caption);
        ASSERT_NE(dialog, nullptr) << caption;
        DWORD_PTR result = 0;
        SendMessageTimeoutA(GetDlgItem(dialog, id), BM_CLICK, 0, 0, SMTO_NORMAL, 5000, &result);
        SendMessageTimeoutA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0, SMTO_NORMAL, 10000, &result);
        poll_until([dialog] { return !IsWindow(dialog); }, 5000);
        ASSERT_FALSE(IsWindow(dialog)) << caption << " stayed open";
    }

    // Closes the program the given way, expects exit code 0 and ends the run, so that start()
    // can begin the next one.
    void close_expecting_zero(const way_to_close &way) {
        PostMessageA(window, way.message, way.wparam, 0);
        EXPECT_EQ(exit_code(), 0);
        TearDown();
        process = PROCESS_INFORMATION{};
    }

    // The exit code once the program has ended, or -1 when it still runs after 15 s.
    long exit_code() {
        if (WaitForSingleObject(process.hProcess, 15000) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        return static_cast<long>(code);
    }

    PROCESS_INFORMATION process{};
    HWND window = nullptr;
};

TEST_F(Program, ComesUpAtTheCornerAtTheBoardsSizeAndExitsWithZeroAfterFileExit) {
    start();
    RECT r{};
    GetWindowRect(window, &r);
    EXPECT_TRUE(rect_is(r, 0, 0, 260, 360));
    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(exit_code(), 0);
}

TEST_F(Program, ASecondCopyRunsOnItsOwn) {
    start();
    PROCESS_INFORMATION first = process;
    HWND first_window = window;
    process = PROCESS_INFORMATION{};
    start();
    EXPECT_NE(window, first_window);
    EXPECT_EQ(WaitForSingleObject(first.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(exit_code(), 0);
    PostMessageA(first_window, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(WaitForSingleObject(first.hProcess, 15000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD code = 99;
    GetExitCodeProcess(first.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(first.hThread);
    CloseHandle(first.hProcess);
}

TEST_F(Program, ClosingWhileNothingRunsExitsWithZero) {
    for (const way_to_close &way : ways_to_close) {
        SCOPED_TRACE(way.name);
        start();
        close_expecting_zero(way);
    }
}

// Closed at a different moment of the worker's moves and pauses each time, many times over.
TEST_F(Program, ClosingDuringComputerPlayAlwaysExitsWithZero) {
    const int runs = 21;
    for (int run = 0; run < runs; run = run + 1) {
        const way_to_close &way = ways_to_close[run % 3];
        SCOPED_TRACE(testing::Message() << "run " << run << ", " << way.name);
        start();
        choose(IDM_SIZE, "Dialog", IDC_SIZE_20); // a long game: the worker is still playing
        const int threads = thread_count(process.dwProcessId);
        choose(IDM_TYPE, "Size", IDC_TYPE_COMPUTER_COMPUTER);
        Sleep((run * 37) % 200);
        EXPECT_EQ(thread_count(process.dwProcessId), threads + 1) << "no worker playing";
        close_expecting_zero(way);
        if (HasFailure()) {
            break;
        }
    }
}

} // namespace
