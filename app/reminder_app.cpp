#include "reminder_app.h"

#include "reminder_dlg.h"
#include "reminder_list.h"

BEGIN_MESSAGE_MAP(CReminderApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

// Defined together so that the list is built after the application object
// and destroyed before it.
CReminderApp theApp;
CReminderList g_reminders;

BOOL CReminderApp::InitInstance()
{
    Enable3dControls();
    CReminderDlg dlg;
    m_pMainWnd = &dlg;
    const INT_PTR nResponse = dlg.DoModal();
    if (nResponse == IDOK) {
        // Leaving with OK has saved already.
    } else if (nResponse == IDCANCEL) {
        // Close has saved already; Escape saves nothing.
    }
    m_pMainWnd = nullptr;
    return FALSE;
}
