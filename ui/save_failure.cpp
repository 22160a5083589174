/*
 * Joins the reminder file's name and the failed result's reason into one modal error box; keeping
 * the dialog open is left to the caller.
 */
#include "save_failure.h"

#include "afxwin.h"
#include "reminder_file.h"

#include <string>

void ReportSaveFailure(const CSaveResult& result)
{
    const std::string text = std::string("Cannot save \"") + kReminderFileName + "\": " + result.m_strReason +
                             ".\n\nYour reminders are still open. Free some space or fix the permissions and "
                             "press OK again, or press Escape to leave without saving.";
    AfxMessageBox(CString(text), MB_ICONSTOP | MB_OK);
}
