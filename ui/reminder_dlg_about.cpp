// The main dialog's system menu: the About item and the system commands.

#include "about_dlg.h"
#include "reminder_dlg.h"

// System commands keep their low four bits for the system's own use.
static_assert((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX);
static_assert(IDM_ABOUTBOX < SC_SIZE);

void CReminderDlg::AddAboutToSystemMenu()
{
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (!pSysMenu)
        return;
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUTBOX);
    // Without its text there is no item, and no way to the About box.
    if (strAboutMenu.IsEmpty())
        return;
    pSysMenu->AppendMenu(MF_SEPARATOR);
    pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
}

void CReminderDlg::OnSysCommand(UINT nID, LPARAM)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
        return;
    }
    // Restore, Move, Size, Minimize, Maximize, Close and the keyboard menu.
    Default();
}
