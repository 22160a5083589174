#pragma once
// Icons and the little painting the program does itself: the icon of a
// minimised dialog.

#include "afx_msg.h"

namespace afx { struct Icon; struct PaintContext; }
using HICON = afx::Icon*;
using HCURSOR = HICON;
using HDC = afx::PaintContext*;

class CWnd;

inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;

int GetSystemMetrics(int index);

// Draws an icon into a paint context at its natural size.
BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon);

// Begins painting a window on construction and ends it on destruction.
class CPaintDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }

    HDC m_hDC;

private:
    CWnd* m_pWnd;
};
