#pragma once
// Helpers for tests of the reminder list: building lists, comparing them
// field by field, and lists filled by a text generator.

#include "reminder_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <random>
#include <memory>
#include <string>
#include <vector>

// A list is large (1,125 strings); tests keep theirs on the heap.
inline std::unique_ptr<CReminderList> NewList() { return std::make_unique<CReminderList>(); }

inline void SetSlot(CReminderList& list, int slot, const CString& month, const CString& day, const CString& message)
{
    list.m_month[slot] = month;
    list.m_day[slot] = day;
    list.m_message[slot] = message;
}

// The three texts of one slot, for tables of cases.
struct SSlotTexts {
    int slot;
    std::string month, day, message;
};

// A list whose listed slots hold the listed texts; every other field is empty.
inline std::unique_ptr<CReminderList> ListOf(const std::vector<SSlotTexts>& slots)
{
    auto list = NewList();
    for (const SSlotTexts& s : slots)
        SetSlot(*list, s.slot, CString(s.month), CString(s.day), CString(s.message));
    return list;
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

// A month or day text for the list operations: mostly the keys "1".."highest"
// that date ordering matches, often the near misses it must not match ("01", " 1",
// "1 ", "0", highest + 1, a name), and now and then empty or a blank, which
// blank removal tells apart.
inline std::string RandomDateText(std::mt19937& random, int highest)
{
    static const std::string kNearMisses[] = {"01", " 1", "1 ", "0", "00", "May", "1.", "+1", "\xb9", {"1\0", 2}};
    std::uniform_int_distribution<int> pick(0, 99);
    const int kind = pick(random);
    if (kind < 55)
        return std::to_string(1 + pick(random) % highest);
    if (kind < 75)
        return kNearMisses[static_cast<std::size_t>(pick(random)) % std::size(kNearMisses)];
    if (kind < 80)
        return std::to_string(highest + 1);
    if (kind < 95)
        return "";
    return " ";
}

// A random list of date texts with messages that name their first slot, so
// that every move shows; slots 369..374 get texts too, which the list
// operations must leave alone.
inline std::unique_ptr<CReminderList> RandomDatedList(std::mt19937& random)
{
    auto list = NewList();
    for (int slot = 0; slot < kSlotCount; ++slot)
        SetSlot(*list, slot, CString(RandomDateText(random, 12)), CString(RandomDateText(random, 31)),
                CString("entry " + std::to_string(slot)));
    return list;
}

