// The reminder list and the text equality.

#include "list_test_util.h"
#include "reminder_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using std::string_literals::operator""s;

// Each slot is checked in all three columns, and the slot number is printed on failure because the
// loop carries on after a mismatch.
TEST(ReminderListTest, NewListHoldsOnlyEmptyTexts)
{
    auto list = NewList();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_TRUE(list->m_month[slot].IsEmpty()) << slot;
        EXPECT_TRUE(list->m_day[slot].IsEmpty()) << slot;
        EXPECT_TRUE(list->m_message[slot].IsEmpty()) << slot;
    }
}

// The program's list is a static object like this one.
CReminderList s_staticList;

// Compares against a fresh list, so it proves emptiness only together with the test above.
TEST(ReminderListTest, StaticListStartsEmpty)
{
    EXPECT_TRUE(SameSlots(s_staticList, *NewList()));
}

TEST(ReminderListTest, CopiesAreIndependentValues)
{
    auto list = NewList();
    // Slot 374 lies past the last slot a page can show, (46 - 1) * 8 + 7 = 367, so the copy has to
    // take in more than the visible slots.
    SetSlot(*list, 374, "12", "31", "last");
    CReminderList copy = *list;
    copy.m_message[374] = "changed";
    EXPECT_EQ(list->m_message[374], "last");
    EXPECT_EQ(copy.m_month[374], "12");
}

TEST(ReminderListTest, TextsKeepEveryByte)
{
    // The s suffix keeps the embedded NUL: all 18 bytes reach the string, where a plain literal
    // would stop after the first 8.
    const std::string bytes = "Caf\xe9 \x80\x93 \0 \x1a \r end "s;
    auto list = NewList();
    list->m_message[0] = CString(bytes);
    EXPECT_EQ(list->m_message[0].bytes(), bytes);
    EXPECT_EQ(list->m_message[0].GetLength(), static_cast<int>(bytes.size()));
}

struct SEqualityCase {
    std::string a, b;
    bool equal;
};

TEST(ReminderListTest, TextEqualityIsByteForByte)
{
    // "1\0"s is two bytes long; without the suffix it would equal "1" and the case would test
    // nothing.
    const SEqualityCase cases[] = {
        {"May", "May", true},   {"May", "may", false}, {"May", "May ", false}, {"05", "5", false},
        {"", "", true},         {"", " ", false},      {"1", "1\0"s, false},   {"\xe9", "\xc9", false},
        {"\x81\x40", "\x81\x40", true},
    };
    for (const SEqualityCase& c : cases)
        EXPECT_EQ(CString(c.a) == CString(c.b), c.equal) << '"' << c.a << "\" vs \"" << c.b << '"';
}

}  // namespace
