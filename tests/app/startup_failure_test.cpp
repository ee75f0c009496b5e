// startup_failure_test.cpp: WinMain when the main window cannot be made: this program holds
// no resources, so the class name loads empty, the class is not registered and no window comes.
#include <windows.h>

#include <gtest/gtest.h>

#include "front_end.h"
#include "startup.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

TEST(StartupFailure, NoWindowMeansExitCodeZeroAtOnceWithNoLoop) {
    PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 5, 0); // a loop would return 5
    char command_line[] = "";
    const DWORD start = GetTickCount();
    EXPECT_EQ(WinMain(GetModuleHandleA(nullptr), nullptr, command_line, SW_SHOWNORMAL), 0);
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_EQ(main_window, nullptr);
    EXPECT_EQ(app_instance, GetModuleHandleA(nullptr));
    MSG message;
    EXPECT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        << "the quit message was taken: a loop ran";
}

} // namespace
