/*
 * Icons are recorded, not rendered: DrawIcon appends to a list in the paint context, and the
 * CPaintDC destructor passes that list to the dialog's window.
 */
#include "afx_gdi.h"

#include "afx_dialog.h"
#include "qt/dialog_widget.h"

#include <vector>

namespace afx {

struct PaintContext {
    CWnd* window;
    std::vector<IconicPaint> icons;
};

}  // namespace afx

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
    }
}

BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon)
{
    if (!hDC || !hIcon)
        return FALSE;
    hDC->icons.push_back({QPoint(x, y), hIcon});
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hDC(new afx::PaintContext{pWnd, {}}), m_pWnd(pWnd) {}

// What was drawn reaches the window when painting ends.
CPaintDC::~CPaintDC()
{
    // Icons drawn for a window that is not a CDialog, or has no DialogWindow(), are dropped.
    if (auto* dialog = dynamic_cast<CDialog*>(m_pWnd); dialog && dialog->DialogWindow()) {
        for (const afx::IconicPaint& paint : m_hDC->icons)
            dialog->DialogWindow()->RecordIconicPaint(paint);
    }
    // Any copy of the HDC dangles from here on.
    delete m_hDC;
}
