// winmain.cpp: the program's entry: strings, class, main window, accelerators and the loop.
#include <windows.h>

#include "resource.h"
#include "startup.h"
#include "turns.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
    LoadStringA(instance, IDS_KAVELO_TITLE, window_title, 100);
    LoadStringA(instance, IDS_KAVELO_CLASS, window_class_name, 100);
    register_main_class(instance);
    if (!create_main_window(instance, show_command)) {
        return 0;
    }
    HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_KAVELO));
    const int exit_code = run_message_loop(accelerators);
    // A Computer <> Computer worker may still be playing; it must not start another move
    // while the run-time library tears the process down around it.
    hold_game_at_exit();
    return exit_code;
}
