/*
 * Holds the numbers that link templates, icons, strings and controls to the code that looks them
 * up.
 */
#pragma once
// Resource and control identifiers.

inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDS_ABOUTBOX = 101;
inline constexpr unsigned IDD_REMINDER_DIALOG = 102;
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDD_GOTO_PAGE = 130;

// The low four bits are zero, so the value survives the masking of system commands.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Row r (1..8): Day 1000 + 3(r-1), Month 1001 + 3(r-1), Message 1002 + 3(r-1).
inline constexpr int IDC_DAY1 = 1000;
inline constexpr int IDC_MONTH1 = 1001;
inline constexpr int IDC_MESSAGE1 = 1002;
// The rows use 1000..1023; row 8's message is 1002 + 21 = 1023.
inline constexpr int IDC_NEXT = 1024;
inline constexpr int IDC_PREVIOUS = 1025;
inline constexpr int IDC_PAGE = 1029;
inline constexpr int IDC_SORT_DATES = 1037;
inline constexpr int IDC_REMOVE_BLANKS = 1038;
inline constexpr int IDC_GOTO_PAGE = 1039;
inline constexpr int IDC_PAGE_NUMBER = 1043;

// row is not checked and must be 1..8.
constexpr int IdcMonth(int row) { return IDC_MONTH1 + 3 * (row - 1); }
constexpr int IdcDay(int row) { return IDC_DAY1 + 3 * (row - 1); }
constexpr int IdcMessage(int row) { return IDC_MESSAGE1 + 3 * (row - 1); }
