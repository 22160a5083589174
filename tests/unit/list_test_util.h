#pragma once
// Helpers for tests of the reminder list: building lists, comparing them
// field by field, and lists filled by a text generator.

#include "reminder_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// A list is large (1,125 strings); tests keep theirs on the heap.
inline std::unique_ptr<CReminderList> NewList() { return std::make_unique<CReminderList>(); }

inline void SetSlot(CReminderList& list, int slot, const CString& month, const CString& day, const CString& message)
{
    list.m_month[slot] = month;
    list.m_day[slot] = day;
    list.m_message[slot] = message;
}

// Compares slots 0..slots-1 and reports the first difference only, so that a
// shifted list gives one line, not hundreds.
inline ::testing::AssertionResult SameSlots(const CReminderList& actual, const CReminderList& expected,
                                            int slots = kSlotCount)
{
    for (int slot = 0; slot < slots; ++slot) {
        const char* field = !(actual.m_month[slot] == expected.m_month[slot])     ? "month"
                            : !(actual.m_day[slot] == expected.m_day[slot])         ? "day"
                            : !(actual.m_message[slot] == expected.m_message[slot]) ? "message"
                                                                                    : nullptr;
        if (field) {
            auto shown = [](const CString& text) {
                return text.GetLength() > 40 ? text.bytes().substr(0, 40) + "..." : text.bytes();
            };
            return ::testing::AssertionFailure()
                   << "slot " << slot << " differs first, in its " << field << ": got ("
                   << shown(actual.m_month[slot]) << " | " << shown(actual.m_day[slot]) << " | "
                   << shown(actual.m_message[slot]) << "), want (" << shown(expected.m_month[slot]) << " | "
                   << shown(expected.m_day[slot]) << " | " << shown(expected.m_message[slot]) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// A list whose slots 0..slots-1 get texts from makeText; the rest stay empty.
inline std::unique_ptr<CReminderList> RandomList(const std::function<std::string()>& makeText, int slots)
{
    auto list = NewList();
    for (int slot = 0; slot < slots; ++slot)
        SetSlot(*list, slot, makeText(), makeText(), makeText());
    return list;
}
