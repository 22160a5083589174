/*
 * Compacts the list in memory and, for RemoveBlanks, saves the result.
 */
#include "blank_removal.h"

#include "reminder_list.h"

#include <utility>

void DropBlankSlots(CReminderList& list)
{
    // Survivors only ever move down, so one pass can compact in place.
    int kept = 0;
    for (int slot = 0; slot < kArrangedSlotCount; ++slot) {
        if (list.m_month[slot].IsEmpty() || list.m_day[slot].IsEmpty())
            continue;
        // Skips moving a text onto itself, which could lose it.
        if (kept != slot) {
            list.m_month[kept] = std::move(list.m_month[slot]);
            list.m_day[kept] = std::move(list.m_day[slot]);
            list.m_message[kept] = std::move(list.m_message[slot]);
        }
        ++kept;
    }
    // Moved-from texts have no guaranteed content, so they are emptied explicitly. With three
    // slots dropped, this clears 366..368.
    for (int slot = kept; slot < kArrangedSlotCount; ++slot) {
        list.m_month[slot].Empty();
        list.m_day[slot].Empty();
        list.m_message[slot].Empty();
    }
}

CSaveResult CReminderList::RemoveBlanks()
{
    DropBlankSlots(*this);
    return Save();
}
