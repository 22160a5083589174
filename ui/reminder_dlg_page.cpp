// The display cycle: paint, then keep the fields and the list in step.

#include "page_cycle.h"
#include "reminder_dlg.h"
#include "reminder_list.h"

// The page commands also call this directly, after setting g_nCurrentPage and g_bPageChanged, so
// the cycle runs without waiting for WM_PAINT.
void CReminderDlg::OnPaint()
{
    if (IsIconic())
        PaintIcon();
    else
        Default();
    RunPageCycle(m_pageView, g_reminders);
}

void CReminderDlg::PaintIcon()
{
    // CPaintDC validates the update region; without it WM_PAINT would keep coming.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Adding 1 rounds an odd gap up: width 37 with a 32-pixel icon gives 3.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    DrawIcon(dc.m_hDC, x, y, m_hIcon);
}

void CReminderDlg::CapturePage()
{
    ::CapturePage(m_pageView, g_reminders);
}

void CReminderDlg::ShowPage()
{
    ::ShowPage(m_pageView, g_reminders);
}
