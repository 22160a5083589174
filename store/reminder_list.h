#pragma once
// The whole data model: 375 reminder slots of three byte texts each.

#include "afx_string.h"
#include "save_result.h"

inline constexpr int kSlotCount = 375;
// Slots 0..367 are on the 46 pages and in the file.
inline constexpr int kStoredSlotCount = 368;
// Ordering and blank removal also take in slot 368.
inline constexpr int kArrangedSlotCount = 369;

class CReminderList {
public:
    CReminderList() = default;
    virtual ~CReminderList() = default;
    CReminderList(const CReminderList&) = default;
    CReminderList& operator=(const CReminderList&) = default;

    // Writes slots 0..367 to the reminder file, month first, replacing the
    // file whole or not at all.
    CSaveResult Save() const;

    // Calendar order by month and day, then the undated slots in their old
    // order; slots 0..368 take part. Saves, and returns the save's result.
    CSaveResult SortByDate();
    // Drops every slot whose month or day is empty, closing the gaps within
    // slots 0..368. Saves, and returns the save's result.
    CSaveResult RemoveBlanks();

    CString m_day[kSlotCount];
    CString m_month[kSlotCount];
    CString m_message[kSlotCount];
};

// The program's list; defined with the application object, which is built
// before it and destroyed after it.
extern CReminderList g_reminders;
