// The program's string table.

#include "afx_resource.h"
#include "resource.h"

const char* AfxFindString(UINT id)
{
    switch (id) {
    case IDS_ABOUTBOX: return "&About Tovalen...";
    case AFX_IDS_DESKTOP_ID: return TOVALEN_APP_ID;
    // A null result means that the table has no string for id.
    default: return nullptr;
    }
}
