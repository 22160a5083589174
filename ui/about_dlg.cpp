#include "about_dlg.h"

// Everything it does is the base dialog's: OK, Enter, Escape and its close
// box end it, and none of them touches the list or a file.
BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

// No parent: the main window becomes its owner and is blocked while it runs.
CAboutDlg::CAboutDlg() : CDialog(IDD) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}
