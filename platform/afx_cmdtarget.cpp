/*
 * Looks up handlers in static tables chained from derived class to base, so a derived entry wins,
 * and runs commands.
 */
#include "afx_msg.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The null pfnInvoke ends the search loop; this root table holds nothing else.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfnInvoke; ++e) {
            if (e->nMessage != nMessage)
                continue;
            // Other messages match by number alone; a command needs its code and ID too.
            if (nMessage == WM_COMMAND && (e->nCode != nCode || e->nID != nID))
                continue;
            return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (!entry)
        return FALSE;
    entry->pfnInvoke(this, MAKEWPARAM(nID, nCode), 0);
    return TRUE;
}
