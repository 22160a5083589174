/*
 * Keeps a menu as a flat vector whose items are found by command identifier or, with
 * MF_BYPOSITION, by zero-based index. EnableMenuItem, GetMenuString and GetMenuState share
 * IndexOf, whose -1 becomes kMenuItemNotFound or an empty string.
 */
#include "afx_menu.h"

namespace {

constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED;

}  // namespace

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem)
{
    if (nFlags & MF_SEPARATOR) {
        m_items.push_back({MF_SEPARATOR, 0, CString()});
        return TRUE;
    }
    // Bitmaps, owner-drawn items and submenus are not needed by any program here.
    if (nFlags & ~kStateBits)
        return FALSE;
    m_items.push_back({nFlags, nIDNewItem, CString(lpszNewItem)});
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    const int index = IndexOf(nIDEnableItem, nEnable & MF_BYPOSITION);
    if (index < 0 || (m_items[static_cast<std::size_t>(index)].flags & MF_SEPARATOR))
        return kMenuItemNotFound;
    UINT& flags = m_items[static_cast<std::size_t>(index)].flags;
    const UINT previous = flags & kStateBits;
    // Only the two state bits change: flags 0x0001 with nEnable 0x0402 (by position, disabled)
    // stores 0x0002 and returns 0x0001.
    flags = (flags & ~kStateBits) | (nEnable & kStateBits);
    return previous;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (nPos < 0 || nPos >= GetMenuItemCount())
        return kMenuItemNotFound;
    return m_items[static_cast<std::size_t>(nPos)].id;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const Item* item = Find(nIDItem, nFlags);
    rString = item ? item->text : CString();
    return rString.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const Item* item = Find(nID, nFlags);
    return item ? item->flags : kMenuItemNotFound;
}

const CMenu::Item* CMenu::Find(UINT nID, UINT nFlags) const
{
    const int index = IndexOf(nID, nFlags);
    return index < 0 ? nullptr : &m_items[static_cast<std::size_t>(index)];
}

int CMenu::IndexOf(UINT nID, UINT nFlags) const
{
    // The comparison is unsigned, so a negative position converted to UINT is out of range as
    // well.
    if (nFlags & MF_BYPOSITION)
        return nID < m_items.size() ? static_cast<int>(nID) : -1;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Separators are stored with id 0, so without the flag test a search for command 0 could
        // return one. Among duplicate identifiers the first item wins.
        if (!(m_items[i].flags & MF_SEPARATOR) && m_items[i].id == nID)
            return static_cast<int>(i);
    }
    return -1;
}
