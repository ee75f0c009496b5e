// wine_smoke_test.cpp: the test harness itself: a shown window under Wine reads back its pixels.
#include <windows.h>

#include <gtest/gtest.h>

TEST(WineHarness, ShownWindowReadsBackWhatWasDrawn) {
    HWND window = CreateWindowExA(0, "STATIC", "probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE); // keep the keyboard focus for tests that type
    HDC dc = GetDC(window);
    SetPixel(dc, 10, 10, RGB(0, 0, 100));
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(0, 0, 100));
    ReleaseDC(window, dc);
    DestroyWindow(window);
}
