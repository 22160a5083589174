/*
 * Binds the edit box, then on either way of closing writes its text to the hand-off file before
 * the base class ends the dialog.
 */
#include "goto_page_dlg.h"

#include "goto_page_file.h"

BEGIN_MESSAGE_MAP(CGoToPageDlg, CDialog)
END_MESSAGE_MAP()

CGoToPageDlg::CGoToPageDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CGoToPageDlg::~CGoToPageDlg() = default;

void CGoToPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PAGE_NUMBER, m_editPage);
}

void CGoToPageDlg::OnOK()
{
    CString strPage;
    m_editPage.GetWindowText(strPage);
    WriteGoToPageFile(strPage);
    CDialog::OnOK();
}

// Escape, "Cancel" and the close box: an empty file selects no page.
void CGoToPageDlg::OnCancel()
{
    // Emptying the control first makes the text read back below empty, so the file is written with
    // no bytes.
    m_editPage.SetWindowText("");
    CString strPage;
    m_editPage.GetWindowText(strPage);
    WriteGoToPageFile(strPage);
    CDialog::OnCancel();
}
