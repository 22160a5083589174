#pragma once
// CMenu: a menu as a list of items, each a separator or a string with a
// command identifier. A dialog's system menu is such a list; the platform
// layer shows it and sends the chosen item's identifier as WM_SYSCOMMAND.

#include "afx_string.h"

#include <vector>

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;

inline constexpr UINT kMenuItemNotFound = 0xFFFFFFFF;

class CMenu {
public:
    struct Item {
        UINT flags;  // MF_SEPARATOR, or MF_STRING with MF_GRAYED / MF_DISABLED
        UINT id;     // 0 for a separator
        CString text;  // "&" marks the access key, "&&" is a plain "&"
    };

    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Adds a separator or a string item at the end; FALSE for any other kind.
    BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // Greys or enables an item; its previous MF_GRAYED/MF_DISABLED bits, or
    // kMenuItemNotFound.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);

    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    // 0 for a separator, kMenuItemNotFound past the end.
    UINT GetMenuItemID(int nPos) const;
    // The item's text and its length; 0 when there is no such item.
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // The item's MF_* flags, or kMenuItemNotFound.
    UINT GetMenuState(UINT nID, UINT nFlags) const;

    const std::vector<Item>& Items() const { return m_items; }
    void RemoveAll() { m_items.clear(); }

private:
    const Item* Find(UINT nID, UINT nFlags) const;
    int IndexOf(UINT nID, UINT nFlags) const;  // -1 when there is no such item

    std::vector<Item> m_items;
};
