#pragma once
// The page state and the copies between the 24 fields and the current page's
// slots. The paint itself (step 1 of a cycle) belongs to the window.

#include "page_view.h"

class CReminderList;

extern int g_nCurrentPage;   // 1..46
extern int g_bFirstPaint;    // 1 until the first cycle has run
extern int g_bPageChanged;   // 1 after a command captured and changed page or list

// Slot shown by row 1..8 of page 1..46.
constexpr int SlotOfRow(int page, int row) { return (page - 1) * kRowsPerPage + (row - 1); }

// The text of one kind in one slot of a list, const or not.
template <class List>
auto& SlotText(List& list, int slot, EFieldKind kind)
{
    switch (kind) {
    case EFieldKind::Month: return list.m_month[slot];
    case EFieldKind::Day: return list.m_day[slot];
    case EFieldKind::Message: break;
    }
    return list.m_message[slot];
}

void CapturePage(CPageView& view, CReminderList& list);
void ShowPage(CPageView& view, const CReminderList& list);

// Label, capture test, flag reset and fill: the cycle after its paint step.
void RunPageCycle(CPageView& view, CReminderList& list);

// Back to the start-up state, for tests that run several dialogs in one process.
void ResetPageState();
