#pragma once
// CDialog: a modal dialog built from a template, with the dialog manager's
// keyboard rules (Tab order, Enter, Escape, close requests) for every dialog.

#include "afx_wnd.h"

#include <memory>
#include <vector>

using INT_PTR = std::intptr_t;

namespace afx { class DialogWidget; }

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
};

// Binds a member wrapper to the dialog's control with that id.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog until EndDialog; IDOK, IDCANCEL, or -1 without a template.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The control with this id, or null.
    QWidget* ControlWidget(int nID) const;
    void BindControl(int nID, CWnd& control);
    afx::DialogWidget* DialogWindow() const { return m_pDialog.get(); }

protected:
    friend class afx::DialogWidget;

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    std::unique_ptr<afx::DialogWidget> m_pDialog;
    std::vector<CWnd*> m_boundControls;
};
