// IDD_ABOUTBOX: the About box.

#include "dialog_templates.h"
#include "resource.h"

namespace {

// The icon item has no text and names its picture by IDR_MAINFRAME in a last field that the other
// items leave out. The four numbers are x, y, width and height: OK ends at 178 + 32 = 210, inside
// the width of 217.
constexpr DLGITEMTEMPLATE kItems[] = {
    {EControlClass::Static, IDC_STATIC, nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, 11, 17, 18, 20, IDR_MAINFRAME},
    {EControlClass::Static, IDC_STATIC, "Tovalen Version 1.0", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX, 40, 10, 119, 8},
    {EControlClass::Static, IDC_STATIC, "Dated reminders, one page at a time.", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT, 40, 25, 119, 8},
    {EControlClass::Button, IDOK, "OK", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 178, 7, 32, 14},
};

}  // namespace

const DLGTEMPLATE g_dlgAbout = {
    IDD_ABOUTBOX,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0, 0, 217, 55,
    "About Tovalen",
    "MS Sans Serif", 8,
    kItems, static_cast<int>(std::size(kItems)),
};
