// window_pixels.cpp: a window's pixels through GetDC and GetPixel, and GDI text to compare with.
#include "window_pixels.h"

#include <cstring>

// Reads, paints and measures a window through a device context taken and released within each
// call, so colours selected for one drawing do not carry over to the next. The reference text is
// built from the paint and capture functions. GetPixel yields CLR_INVALID for a point outside the
// clipping region, and that value is returned like a colour.
COLORREF window_pixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

std::vector<COLORREF> window_capture(HWND window, RECT box) {
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(window);
    for (int y = box.top; y < box.bottom; y = y + 1) {
        for (int x = box.left; x < box.right; x = x + 1) {
            pixels.push_back(GetPixel(dc, x, y));
        }
    }
    ReleaseDC(window, dc);
    return pixels;
}

void window_paint(HWND window, RECT box, COLORREF colour) {
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

TEXTMETRICA window_font_metrics(HWND window) {
    TEXTMETRICA metrics{};
    HDC dc = GetDC(window);
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(window, dc);
    return metrics;
}

std::vector<COLORREF> window_reference_text(HWND window, RECT box, COLORREF under, int x, int y,
                                            const char *text) {
    window_paint(window, box, under);
    HDC dc = GetDC(window);
    // The default opaque background mode makes TextOutA fill the text's cells with the background
    // colour, covering what was painted under them.
    SetTextColor(dc, test_white);
    SetBkColor(dc, test_background);
    TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
    ReleaseDC(window, dc);
    return window_capture(window, box);
}
