// resource.h: resource, command and control ids, shared by kavelo.rc and the front end.
// Plain defines only, so that the resource compiler and C++ can both include it.
#ifndef KAVELO_RES_RESOURCE_H
#define KAVELO_RES_RESOURCE_H

// Strings
#define IDS_KAVELO_TITLE 103
#define IDS_KAVELO_CLASS 109

// Menu and accelerator table (one id names both)
#define IDR_KAVELO 109

// Icon
#define IDI_KAVELO 107

// Commands
#define IDM_ABOUT 104
#define IDM_EXIT 105
#define IDM_NEW 32771
#define IDM_LEVEL 32772
#define IDM_TYPE 32774
#define IDM_SIZE 32775

// Dialogs
#define IDD_ABOUT 103
#define IDD_PLAYTYPE 131
#define IDD_LEVEL 133
#define IDD_SIZETYPE 135

// A control that sends no commands
#define IDC_STATIC -1

// Type dialog: the radio ids are the PlayType values
#define IDC_TYPE_COMPUTER_COMPUTER 1001
#define IDC_TYPE_HUMAN_HUMAN 1002
#define IDC_TYPE_GROUP 1003
#define IDC_TYPE_HUMAN_COMPUTER 1020

// Level dialog: the radio ids are the Level values
#define IDC_LEVEL_3 1001
#define IDC_LEVEL_2 1002
#define IDC_LEVEL_1 1020

// Size dialog: the radio ids are the SizeType values
#define IDC_SIZE_6 1001
#define IDC_SIZE_5 1002
#define IDC_SIZE_GROUP 1011
#define IDC_SIZE_4 1020
#define IDC_SIZE_7 1031
#define IDC_SIZE_8 1032
#define IDC_SIZE_9 1033
#define IDC_SIZE_10 1035
#define IDC_SIZE_20 1036

// About dialog: the icon carries the value of IDCANCEL
#define IDC_ABOUT_ICON 2

#endif
