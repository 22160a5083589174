#pragma once
// CReminderDlg: the main dialog, one page of the reminder list.

#include "afxwin.h"
#include "edit_page_view.h"
#include "resource.h"
#include "save_result.h"

class CReminderDlg : public CDialog {
public:
    explicit CReminderDlg(CWnd* pParent = nullptr);
    ~CReminderDlg() override;

    enum { IDD = IDD_REMINDER_DIALOG };

    CButton m_btnGoToPage;
    CButton m_btnNext;
    CButton m_btnPrevious;
    CStatic m_staticPage;
    CEdit m_editMonth[kRowsPerPage];
    CEdit m_editDay[kRowsPerPage];
    CEdit m_editMessage[kRowsPerPage];
    HICON m_hIcon;

    // The page editor: the display cycle and the two copies.
    void OnPaint();
    void CapturePage();
    void ShowPage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // A separator and "&About Tovalen..." at the end of the system menu.
    void AddAboutToSystemMenu();
    void LoadReminders();
    // Captures the page and writes the list with day-first records.
    CSaveResult SaveOnClose();

    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnNext();
    void OnPrevious();
    void OnGoToPage();
    void OnClose();
    void OnSortDates();
    void OnRemoveBlanks();

    DECLARE_MESSAGE_MAP()

private:
    void PaintIcon();
    void ShowFirstPageAfter(const CSaveResult& result);

    CEditPageView m_pageView;
};
