// IDD_REMINDER_DIALOG: the main dialog, one page of 8 rows.

#include "dialog_templates.h"
#include "resource.h"

namespace {

// ES_AUTOHSCROLL is left out here and added for the message field alone, whose text may be wider
// than its box.
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
// OK uses this style too, so no button in this dialog is marked as the default one.
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

// Row 3 gets identifier 1001 + 3 * 2 = 1007 and y = 10 + 20 * 2 = 50. The cast is needed because
// braces refuse to narrow a computed int to short.
constexpr DLGITEMTEMPLATE RowMonth(int row) { return {EControlClass::Edit, IdcMonth(row), "", kEdit, 5, static_cast<short>(10 + 20 * (row - 1)), 40, 14}; }
constexpr DLGITEMTEMPLATE RowDay(int row) { return {EControlClass::Edit, IdcDay(row), "", kEdit, 50, static_cast<short>(10 + 20 * (row - 1)), 40, 14}; }
constexpr DLGITEMTEMPLATE RowMessage(int row)
{
    // The right edge, 95 + 230 = 325, lines up with those of OK and Remove Blank Spaces.
    return {EControlClass::Edit, IdcMessage(row), "", kEdit | ES_AUTOHSCROLL, 95, static_cast<short>(10 + 20 * (row - 1)), 230, 14};
}

// Month precedes Day in each row to follow the screen from left to right, although Day has the
// lower identifier. IDC_PAGE is the only label with an identifier of its own; the others share
// IDC_STATIC.
constexpr DLGITEMTEMPLATE kItems[] = {
    RowMonth(1), RowDay(1), RowMessage(1),
    RowMonth(2), RowDay(2), RowMessage(2),
    RowMonth(3), RowDay(3), RowMessage(3),
    RowMonth(4), RowDay(4), RowMessage(4),
    RowMonth(5), RowDay(5), RowMessage(5),
    RowMonth(6), RowDay(6), RowMessage(6),
    RowMonth(7), RowDay(7), RowMessage(7),
    RowMonth(8), RowDay(8), RowMessage(8),
    {EControlClass::Button, IDOK, "OK", kButton, 275, 200, 50, 14},
    {EControlClass::Static, IDC_STATIC, "Day:", kLabel, 50, 0, 30, 8},
    {EControlClass::Static, IDC_STATIC, "Month:", kLabel, 5, 0, 40, 8},
    {EControlClass::Static, IDC_STATIC, "Message:", kLabel, 95, 0, 45, 8},
    {EControlClass::Button, IDC_NEXT, "Next", kButton, 70, 200, 50, 14},
    {EControlClass::Button, IDC_PREVIOUS, "Previous", kButton, 10, 200, 50, 14},
    {EControlClass::Static, IDC_STATIC, "Page:", kLabel, 148, 176, 22, 8},
    {EControlClass::Static, IDC_PAGE, "#", kLabel, 168, 176, 8, 8},
    {EControlClass::Button, IDC_SORT_DATES, "Put Dates In Order", kButton, 5, 170, 75, 14},
    {EControlClass::Button, IDC_REMOVE_BLANKS, "Remove Blank Spaces", kButton, 247, 170, 78, 14},
    {EControlClass::Button, IDC_GOTO_PAGE, "Go To Page...", kButton, 141, 200, 50, 14},
};

}  // namespace

// WS_EX_APPWINDOW asks for a taskbar button.
const DLGTEMPLATE g_dlgReminder = {
    IDD_REMINDER_DIALOG,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME | DS_SETFONT,
    WS_EX_APPWINDOW,
    0, 0, 332, 221,
    "Tovalen 1.1",
    "MS Sans Serif", 8,
    kItems, static_cast<int>(std::size(kItems)),
};
