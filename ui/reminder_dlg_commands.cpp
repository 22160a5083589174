// Paging and the ways out: Next, Previous, OK and Close.

#include "page_cycle.h"
#include "reminder_dlg.h"
#include "reminder_file.h"
#include "reminder_list.h"
#include "save_failure.h"

void CReminderDlg::OnNext()
{
    g_bPageChanged = 1;
    CapturePage();
    g_nCurrentPage = g_nCurrentPage == kPageCount ? 1 : g_nCurrentPage + 1;
    OnPaint();
}

void CReminderDlg::OnPrevious()
{
    g_bPageChanged = 1;
    CapturePage();
    g_nCurrentPage = g_nCurrentPage == 1 ? kPageCount : g_nCurrentPage - 1;
    OnPaint();
}

// A failed save keeps the dialog open, so that nothing typed is lost.
void CReminderDlg::OnOK()
{
    CapturePage();
    if (const CSaveResult result = g_reminders.Save(); !result) {
        ReportSaveFailure(result);
        return;
    }
    CDialog::OnOK();
}

void CReminderDlg::OnClose()
{
    if (const CSaveResult result = SaveOnClose(); !result) {
        ReportSaveFailure(result);
        return;
    }
    Default();
}

CSaveResult CReminderDlg::SaveOnClose()
{
    CapturePage();
    return WriteReminderFile(g_reminders, ERecordOrder::DayFirst);
}
