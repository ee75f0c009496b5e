// startup.h: the program's start-up: the main window class, the main window and the message loop.
#ifndef KAVELO_WIN_STARTUP_H
#define KAVELO_WIN_STARTUP_H

#include <windows.h>

// Loaded from the string table by WinMain before the class is registered.
extern char window_title[100];
extern char window_class_name[100];
// The module that the dialogs are loaded from; written once, before the window is created.
extern HINSTANCE app_instance;

// Registers the main window class under window_class_name; returns the class atom, 0 on failure.
ATOM register_main_class(HINSTANCE instance);
// Creates the main window hidden, stores it in main_window, then shows and updates it.
// FALSE when no window could be created.
BOOL create_main_window(HINSTANCE instance, int show_command);
// Runs the message loop until the quit message and returns its wParam. A message that the
// accelerator table turns into a command goes no further.
int run_message_loop(HACCEL accelerators);

#endif
