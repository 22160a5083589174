/*
 * Copies text between the fields on screen and the reminder list, one page at a time. A cycle
 * saves the fields into the current page's slots, unless they don't belong there, and then refills
 * them from the list. The global page number and two flags carry the state from one cycle to the
 * next.
 */
#include "page_cycle.h"

#include "reminder_list.h"

#include <string>

int g_nCurrentPage = 1;
int g_bFirstPaint = 1;
int g_bPageChanged = 0;

namespace {

constexpr EFieldKind kKinds[] = {EFieldKind::Month, EFieldKind::Day, EFieldKind::Message};

bool IsValidPage(int page) { return page >= 1 && page <= kPageCount; }

}  // namespace

// Every writer keeps g_nCurrentPage within 1..46. Should one fail to, the
// copies do nothing rather than address slots outside the list.
void CapturePage(CPageView& view, CReminderList& list)
{
    if (!IsValidPage(g_nCurrentPage))
        return;
    for (int row = 1; row <= kRowsPerPage; ++row) {
        // Page 3, row 2 gives slot (3 - 1) * 8 + 1 = 17.
        const int slot = SlotOfRow(g_nCurrentPage, row);
        for (EFieldKind kind : kKinds)
            SlotText(list, slot, kind) = view.GetFieldText(row, kind);
    }
}

void ShowPage(CPageView& view, const CReminderList& list)
{
    if (!IsValidPage(g_nCurrentPage))
        return;
    for (int row = 1; row <= kRowsPerPage; ++row) {
        const int slot = SlotOfRow(g_nCurrentPage, row);
        for (EFieldKind kind : kKinds)
            view.SetFieldText(row, kind, SlotText(list, slot, kind));
    }
}

void RunPageCycle(CPageView& view, CReminderList& list)
{
    if (IsValidPage(g_nCurrentPage))
        view.SetPageLabel(CString(std::to_string(g_nCurrentPage)));
    // After a page change the fields still hold the previous page's text, and before the first
    // cycle they haven't been filled from the list. Capturing in either case would overwrite the
    // current page's slots with the wrong text.
    if (g_bPageChanged == 0 && g_bFirstPaint != 1)
        CapturePage(view, list);
    g_bPageChanged = 0;
    g_bFirstPaint = 0;
    ShowPage(view, list);
}

void ResetPageState()
{
    g_nCurrentPage = 1;
    g_bFirstPaint = 1;
    g_bPageChanged = 0;
}
