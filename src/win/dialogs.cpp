// dialogs.cpp: the Type, Size and Level settings dialogs and the About dialog.
#include "dialogs.h"

#include <atomic>

#include "board.h"
#include "main_window.h"
#include "resource.h"
#include "settings.h"
#include "startup.h"
#include "turns.h"
#include "win_view.h"

// The game holds each choice as its radio button's id.
static_assert(play_human_computer == IDC_TYPE_HUMAN_COMPUTER &&
                  play_human_human == IDC_TYPE_HUMAN_HUMAN &&
                  play_computer_computer == IDC_TYPE_COMPUTER_COMPUTER,
              "PlayType values are the Type dialog's radio ids");
static_assert(size_4 == IDC_SIZE_4 && size_5 == IDC_SIZE_5 && size_6 == IDC_SIZE_6 &&
                  size_7 == IDC_SIZE_7 && size_8 == IDC_SIZE_8 && size_9 == IDC_SIZE_9 &&
                  size_10 == IDC_SIZE_10 && size_20 == IDC_SIZE_20,
              "SizeType values are the Size dialog's radio ids");
static_assert(level_1 == IDC_LEVEL_1 && level_2 == IDC_LEVEL_2 && level_3 == IDC_LEVEL_3,
              "Level values are the Level dialog's radio ids");

int type_pending = 0;
int size_pending = 0;
int level_pending = 0;

namespace {

// The radio buttons of each settings dialog.
const int type_ids[] = {IDC_TYPE_HUMAN_COMPUTER, IDC_TYPE_HUMAN_HUMAN, IDC_TYPE_COMPUTER_COMPUTER};
const int size_ids[] = {IDC_SIZE_4, IDC_SIZE_5, IDC_SIZE_6,  IDC_SIZE_7,
                        IDC_SIZE_8, IDC_SIZE_9, IDC_SIZE_10, IDC_SIZE_20};
const int level_ids[] = {IDC_LEVEL_1, IDC_LEVEL_2, IDC_LEVEL_3};

// What tells the three settings dialogs apart.
struct settings_form {
    // A reference, so a dialog can change the pending choice through a const form.
    int &pending;
    const std::atomic<int> &committed;
    const int *radio_ids;
    int radio_count;
    void (*commit)();
};

void commit_type() {
    play_type = type_pending;
}

void commit_size() {
    const int size = grid_size_for_choice(size_pending);
    if (size != 0) {
        // Set before MoveWindow, because fixed_width and fixed_height compute from both values: 20
        // cells give 500 by 600.
        grid_size = size;
        cell_size = 20;
    }
    // Changing the size sends WM_SIZE, with its new game, before MoveWindow returns.
    MoveWindow(to_hwnd(main_window), 0, 0, fixed_width(), fixed_height(), TRUE);
    // The nested WM_SIZE has already stored these values if the window changed size; this covers
    // the case where it did not and no such message came.
    view_width = fixed_width();
    view_height = fixed_height();
    size_choice = size_pending;
}

void commit_level() {
    // The ids do not rise with the level: 1020 gives 1 and 1001 gives 3. An unknown id gives 0 and
    // leaves the playing level as it was.
    const int level = level_for_choice(level_pending);
    if (level != 0) {
        computer_level = level;
    }
    level_choice = level_pending;
}

const settings_form type_form = {type_pending, play_type, type_ids,
                                 sizeof type_ids / sizeof type_ids[0], commit_type};
const settings_form size_form = {size_pending, size_choice, size_ids,
                                 sizeof size_ids / sizeof size_ids[0], commit_size};
const settings_form level_form = {level_pending, level_choice, level_ids,
                                  sizeof level_ids / sizeof level_ids[0], commit_level};

// Passed to new_game_with as its prepare step, so it runs under the game lock and must not call
// anything that sends the window a message. new_game does not touch game_open, so without this
// step a finished game would stay closed to clicks.
void open_game() {
    game_open = 1;
}

// Compares with each listed id instead of a range, since other controls can lie between them:
// IDC_SIZE_GROUP is 1011, between 1001 and 1036.
bool is_radio(const settings_form &form, int id) {
    for (int i = 0; i < form.radio_count; i = i + 1) {
        if (form.radio_ids[i] == id) {
            return true;
        }
    }
    return false;
}

// Shows the committed choice; FALSE keeps the focus on its button.
BOOL open_settings(HWND dialog, const settings_form &form) {
    // Overwrites whatever a cancelled dialog left behind. The value is also the control id, so it
    // finds its button directly.
    form.pending = form.committed;
    HWND button = GetDlgItem(dialog, form.pending);
    SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(button);
    return FALSE;
}

// OK: the worker ends before anything it reads changes, then the choice and a new game.
void accept_settings(HWND dialog, const settings_form &form) {
    // Takes the game lock and waits on it, so the caller must not hold that lock.
    stop_autoplay();
    form.commit();
    // EndDialog only marks the dialog for closing, so the new game below still starts before
    // DialogBoxParamA returns.
    EndDialog(dialog, 1);
    new_game_with(open_game);
}

// Serves all three settings dialogs; the form supplies what differs. TRUE marks a message as
// handled, and FALSE leaves it to the dialog manager.
INT_PTR settings_dialog(HWND dialog, UINT message, WPARAM wparam, const settings_form &form) {
    switch (message) {
    case WM_INITDIALOG:
        return open_settings(dialog, form);
    case WM_COMMAND: {
        const int id = LOWORD(wparam);
        if (is_radio(form, id)) {
            // Only the pending id changes here, so a running worker plays on under the old
            // settings until OK.
            form.pending = id;
            return TRUE;
        }
        if (id == IDOK) {
            accept_settings(dialog, form);
            return TRUE;
        }
        // Esc arrives as IDCANCEL too. The pending id keeps its last value, which the next opening
        // replaces.
        if (id == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

} // namespace

// Each procedure must be paired with its own template, because the radio ids overlap: 1001 is
// Computer <> Computer here, 6 cells in the Size dialog and level 3 in the Level dialog.
INT_PTR CALLBACK type_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return settings_dialog(dialog, message, wparam, type_form);
}

INT_PTR CALLBACK size_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return settings_dialog(dialog, message, wparam, size_form);
}

INT_PTR CALLBACK level_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return settings_dialog(dialog, message, wparam, level_form);
}

INT_PTR CALLBACK about_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return TRUE; // the focus goes to OK
    case WM_COMMAND:
        // IDC_ABOUT_ICON has the same value as IDCANCEL, 2, so a command from the icon would close
        // the dialog as well.
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wparam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
