// Put Dates In Order and Remove Blank Spaces: rearrange the whole list, save
// it, and show page 1.

#include "page_cycle.h"
#include "reminder_dlg.h"
#include "reminder_list.h"
#include "save_failure.h"

void CReminderDlg::OnSortDates()
{
    CapturePage();
    const CSaveResult result = g_reminders.SortByDate();
    ShowFirstPageAfter(result);
}

void CReminderDlg::OnRemoveBlanks()
{
    CapturePage();
    const CSaveResult result = g_reminders.RemoveBlanks();
    ShowFirstPageAfter(result);
}

// The list stays rearranged whether or not the save went through; a failed
// save is reported, and the next save tries again.
void CReminderDlg::ShowFirstPageAfter(const CSaveResult& result)
{
    g_nCurrentPage = 1;
    g_bPageChanged = 1;
    OnPaint();
    if (!result)
        ReportSaveFailure(result);
}
