/*
 * Fills a string from the program's string table; the return value tells an absent entry from an
 * empty one.
 */
#include "afx_resource.h"
#include "afx_string.h"

BOOL CString::LoadString(UINT id)
{
    const char* text = AfxFindString(id);
    m_bytes = text ? text : "";
    return text != nullptr;
}
