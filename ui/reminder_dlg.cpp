/*
 * Sets up the main dialog: it ties the controls to their members, names the fields for screen
 * readers and loads the reminder file into the shared list. The fields are not filled here. That
 * is left to the page cycle, which reaches them through m_pageView.
 */
#include "reminder_dlg.h"

#include "page_cycle.h"
#include "reminder_file.h"
#include "reminder_list.h"

BEGIN_MESSAGE_MAP(CReminderDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_RBUTTONDOWN()
    ON_BN_CLICKED(IDC_NEXT, OnNext)
    ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
    ON_BN_CLICKED(IDC_GOTO_PAGE, OnGoToPage)
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDC_REMOVE_BLANKS, OnRemoveBlanks)
    ON_BN_CLICKED(IDC_SORT_DATES, OnSortDates)
END_MESSAGE_MAP()

CReminderDlg::CReminderDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_pageView(m_editMonth, m_editDay, m_editMessage, m_staticPage)
{
    // Without an application object the icon stays null.
    m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr;
}

CReminderDlg::~CReminderDlg() = default;

void CReminderDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GOTO_PAGE, m_btnGoToPage);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_PAGE, m_staticPage);
    // Rows count from 1 in the control IDs and from 0 in the arrays, so row 8 attaches to element
    // 7.
    for (int row = 1; row <= kRowsPerPage; ++row) {
        DDX_Control(pDX, IdcMonth(row), m_editMonth[row - 1]);
        DDX_Control(pDX, IdcDay(row), m_editDay[row - 1]);
        DDX_Control(pDX, IdcMessage(row), m_editMessage[row - 1]);
    }
}

BOOL CReminderDlg::OnInitDialog()
{
    // Must come first: the base class runs DoDataExchange, which attaches the edits that
    // NameFields then names.
    CDialog::OnInitDialog();
    AddAboutToSystemMenu();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    m_pageView.NameFields();
    // The list has to be loaded before the first cycle, which shows it without capturing the
    // fields.
    LoadReminders();
    return TRUE;
}

void CReminderDlg::LoadReminders()
{
    ReadReminderFile(g_reminders);
}

HCURSOR CReminderDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

// A right click on the background does nothing, on purpose.
void CReminderDlg::OnRButtonDown(UINT, CPoint) {}
