// Go To Page: a jump to the page whose number the user types.

#include "goto_page_dlg.h"
#include "goto_page_file.h"
#include "page_cycle.h"
#include "reminder_dlg.h"

#include <string>

namespace {

// Only "1" to "46" exactly, byte for byte, name a page: no blanks, signs or
// leading zeros. 0 for any other text.
int PageOfText(const CString& text)
{
    for (int nPage = 1; nPage <= kPageCount; ++nPage) {
        if (text == CString(std::to_string(nPage)))
            return nPage;
    }
    return 0;
}

}  // namespace

void CReminderDlg::OnGoToPage()
{
    CGoToPageDlg dlg(nullptr);
    // What was typed on this page reaches the list whether or not the page
    // changes: the fields are captured before the dialog opens.
    CapturePage();
    // Go and Cancel are told apart by what the file holds, not by the result.
    dlg.DoModal();
    const CString strPage = ReadGoToPageFile();
    if (const int nPage = PageOfText(strPage); nPage != 0)
        g_nCurrentPage = nPage;
    g_bPageChanged = 1;
    DeleteGoToPageFile();
    OnPaint();
}
