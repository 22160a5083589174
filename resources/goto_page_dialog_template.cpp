// IDD_GOTO_PAGE: asks for a page number.

#include "dialog_templates.h"
#include "resource.h"

namespace {

// Item order is the tab order by the dialog template convention: number field, Go, Cancel. The
// label has no WS_TABSTOP, so it can stand last although it is drawn first.
constexpr DLGITEMTEMPLATE kItems[] = {
    {EControlClass::Edit, IDC_PAGE_NUMBER, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 81, 15, 40, 14},
    {EControlClass::Button, IDOK, "Go", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 40, 50, 14},
    {EControlClass::Button, IDCANCEL, "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 95, 40, 50, 14},
    {EControlClass::Static, IDC_STATIC, "Go To Page:", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT, 35, 17, 41, 8},
};

}  // namespace

// With neither a minimise nor a maximise box in this style, AppendStandardSystemItems adds just
// Move and Close.
const DLGTEMPLATE g_dlgGoToPage = {
    IDD_GOTO_PAGE,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_SYSMODAL,
    0,
    0, 0, 157, 61,
    "Go To Page",
    "MS Sans Serif", 8,
    kItems, static_cast<int>(std::size(kItems)),
};
