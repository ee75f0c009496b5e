// startup.cpp: the main window class, the creation of the main window and the message loop.
#include "startup.h"

#include "main_window.h"
#include "resource.h"
#include "win_view.h"

char window_title[100];
char window_class_name[100];
HINSTANCE app_instance = nullptr;
window_handle main_window = nullptr;

ATOM register_main_class(HINSTANCE instance) {
    WNDCLASSEXA window_class;
    window_class.cbSize = sizeof(WNDCLASSEXA);
    // Every change of size repaints the whole client area, and every repaint is a new game.
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = main_window_proc;
    window_class.cbClsExtra = 0;
    window_class.cbWndExtra = 0;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_KAVELO));
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszMenuName = MAKEINTRESOURCEA(IDR_KAVELO);
    window_class.lpszClassName = window_class_name;
    // The same icon resource again: the window system shrinks it where it shows a small icon.
    window_class.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(IDI_KAVELO));
    return RegisterClassExA(&window_class);
}

BOOL create_main_window(HINSTANCE instance, int show_command) {
    app_instance = instance;
    // Created hidden: until it is shown, the window gets only the messages of its creation,
    // so main_window is set before anything moves or draws it.
    HWND window =
        CreateWindowExA(0, window_class_name, window_title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                        CW_USEDEFAULT, 0, nullptr, nullptr, instance, nullptr);
    main_window = to_window_handle(window);
    if (window == nullptr) {
        return FALSE;
    }
    ShowWindow(window, show_command);
    UpdateWindow(window);
    return TRUE;
}

int run_message_loop(HACCEL accelerators) {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0)) {
        if (TranslateAcceleratorA(message.hwnd, accelerators, &message)) {
            continue; // already sent to the window as a command
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
