#pragma once
// CGoToPageDlg: asks for a page number. The typed text goes back through the
// hand-off file, written when the dialog closes; "Cancel" leaves it empty.

#include "afxwin.h"
#include "resource.h"

class CGoToPageDlg : public CDialog {
public:
    explicit CGoToPageDlg(CWnd* pParent = nullptr);
    ~CGoToPageDlg() override;

    enum { IDD = IDD_GOTO_PAGE };

    CEdit m_editPage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()
};
