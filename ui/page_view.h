#pragma once
// What the display cycle needs of the main dialog: 24 fields addressed by row
// and kind, and the page label. A test can stand in for the dialog.

#include "afx_string.h"

inline constexpr int kRowsPerPage = 8;
inline constexpr int kPageCount = 46;

enum class EFieldKind { Month, Day, Message };

class CPageView {
public:
    virtual ~CPageView() = default;
    // row is 1..8, top to bottom.
    virtual CString GetFieldText(int row, EFieldKind kind) = 0;
    virtual void SetFieldText(int row, EFieldKind kind, const CString& text) = 0;
    virtual void SetPageLabel(const CString& text) = 0;
};
