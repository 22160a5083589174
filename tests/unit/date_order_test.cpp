// Date ordering, against a literal transcription of the described
// passes.

#include "date_order.h"
#include "list_operation_test.h"
#include "list_test_util.h"
#include "reminder_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// SortByDate as it was first described, step by step, without the save.
void ReferenceSortByDate(CReminderList& list)
{
    // 1. Clear the taken flags of slots 0 to 368 and empty the order list.
    bool taken[369] = {};
    // In the end this holds the old slot number for each new position: order[0] is the slot whose
    // entry comes first.
    std::vector<int> order;
    // 2. The date passes: month, then day, then slot; the month is compared
    // first, the day only when the month is equal.
    for (int m = 1; m <= 12; ++m) {
        // The keys are plain decimal texts, and the comparison is of whole texts. "1" is a month,
        // but "01", " 1" and "1 " match no key and remain undated.
        const CString monthKey(std::to_string(m));
        // The days run to 31 in every month, so 2/31 counts as a date and lands behind 2/30 and
        // before 3/1.
        for (int d = 1; d <= 31; ++d) {
            const CString dayKey(std::to_string(d));
            // Going through the slots in ascending order keeps entries of the same date in their
            // old order. With 5/5 in slots 0, 2 and 3, these are appended as 0, 2, 3.
            for (int i = 0; i <= 368; ++i) {
                if (!taken[i] && list.m_month[i] == monthKey && list.m_day[i] == dayKey) {
                    taken[i] = true;
                    order.push_back(i);
                }
            }
        }
    }
    // 3. Every slot not yet taken, in ascending order.
    for (int i = 0; i <= 368; ++i) {
        // After this loop the order list holds each slot from 0 to 368 exactly once, which the
        // indexing by p below depends on. Empty slots are treated like any other undated ones, so
        // they are not pushed to the end.
        if (!taken[i]) {
            taken[i] = true;
            order.push_back(i);
        }
    }
    // 4. Copy into a fresh scratch list in the new order.
    auto scratch = std::make_unique<CReminderList>();
    // The scratch list is needed because a position may be written before its old entry has been
    // moved. Copying within the list would lose that entry.
    for (int p = 0; p <= 368; ++p) {
        scratch->m_month[p] = list.m_month[order[p]];
        scratch->m_day[p] = list.m_day[order[p]];
        scratch->m_message[p] = list.m_message[order[p]];
    }
    // 5. Copy back.
    for (int p = 0; p <= 368; ++p) {
        // Only positions 0 to 368 are written back, so slots 369 to 374 keep what they had, even a
        // valid date.
        list.m_day[p] = scratch->m_day[p];
        list.m_month[p] = scratch->m_month[p];
        list.m_message[p] = scratch->m_message[p];
    }
}

// In the first case the order becomes 3, 2, 0, 1, 4 and so on: the dates 1/7 and 3/2 come first,
// then "May" from slot 0, which is undated, and then the empty slot 1. Two further tests use this
// first case with the save, so it must stay first and must change the order.
const SListCase kOrderCases[] = {
    {"the example of four slots",
     {{0, "May", "5", "name"}, {2, "3", "2", "march"}, {3, "1", "7", "january"}},
     {{0, "1", "7", "january"}, {1, "3", "2", "march"}, {2, "May", "5", "name"}}},
    {"an empty list keeps its order", {}, {}},
    {"no dated slot keeps its order",
     {{0, "", "", "only a message"}, {5, "May", "1", "a"}, {7, "1", "", "b"}},
     {{0, "", "", "only a message"}, {5, "May", "1", "a"}, {7, "1", "", "b"}}},
    {"leading zeros, blanks, zero, 13 and names are undated",
     {{0, "01", "1", "a"}, {1, " 1", "1", "b"}, {2, "1 ", "1", "c"}, {3, "0", "1", "d"}, {4, "13", "1", "e"},
      {5, "January", "1", "f"}, {6, "2", "2", "dated"}},
     {{0, "2", "2", "dated"}, {1, "01", "1", "a"}, {2, " 1", "1", "b"}, {3, "1 ", "1", "c"}, {4, "0", "1", "d"},
      {5, "13", "1", "e"}, {6, "January", "1", "f"}}},
    {"days 01, 0 and 32 are undated",
     {{0, "1", "01", "a"}, {1, "1", "0", "b"}, {2, "1", "32", "c"}, {3, "12", "31", "dated"}},
     {{0, "12", "31", "dated"}, {1, "1", "01", "a"}, {2, "1", "0", "b"}, {3, "1", "32", "c"}}},
    {"empty slots stay mixed with the other undated ones",
     {{1, "x", "", "undated"}, {3, "4", "4", "dated"}, {5, "", "", "message only"}},
     {{0, "4", "4", "dated"}, {2, "x", "", "undated"}, {5, "", "", "message only"}}},
    {"days beyond the month's length are dated, after its lower days",
     {{0, "3", "1", "march 1"}, {1, "2", "31", "feb 31"}, {2, "4", "31", "apr 31"}, {3, "2", "30", "feb 30"},
      {4, "2", "1", "feb 1"}},
     {{0, "2", "1", "feb 1"}, {1, "2", "30", "feb 30"}, {2, "2", "31", "feb 31"}, {3, "3", "1", "march 1"},
      {4, "4", "31", "apr 31"}}},
    {"1/1 first and 12/31 last among the dated",
     {{0, "12", "31", "last"}, {1, "6", "15", "middle"}, {2, "1", "1", "first"}, {3, "", "", "undated"}},
     {{0, "1", "1", "first"}, {1, "6", "15", "middle"}, {2, "12", "31", "last"}, {3, "", "", "undated"}}},
    {"months compare as numbers of texts, not as strings",
     {{0, "10", "1", "october"}, {1, "9", "1", "september"}, {2, "1", "10", "jan 10"}, {3, "1", "9", "jan 9"}},
     {{0, "1", "9", "jan 9"}, {1, "1", "10", "jan 10"}, {2, "9", "1", "september"}, {3, "10", "1", "october"}}},
    {"the same date keeps the old order",
     {{0, "5", "5", "first"}, {1, "1", "1", "x"}, {2, "5", "5", "second"}, {3, "5", "5", "third"}},
     {{0, "1", "1", "x"}, {1, "5", "5", "first"}, {2, "5", "5", "second"}, {3, "5", "5", "third"}}},
    {"a dated slot 368 moves onto the pages",
     {{0, "u", "", "undated"}, {368, "1", "1", "behind the last page"}},
     {{0, "1", "1", "behind the last page"}, {1, "u", "", "undated"}}},
    {"an undated slot 368 stays there",
     {{0, "2", "2", "b"}, {1, "1", "1", "a"}, {368, "u", "", "behind the last page"}},
     {{0, "1", "1", "a"}, {1, "2", "2", "b"}, {368, "u", "", "behind the last page"}}},
    {"slots 369..374 take no part",
     {{369, "1", "1", "never moves"}, {374, "2", "2", "nor this"}, {5, "3", "3", "moves"}},
     {{0, "3", "3", "moves"}, {369, "1", "1", "never moves"}, {374, "2", "2", "nor this"}}},
};

TEST(DateOrderTest, TableOfCases)
{
    // Checking the transcription against the same table gives the random test below a reference
    // that has been tried on known results.
    ExpectCases(PutInDateOrder, ReferenceSortByDate, kOrderCases);
}

TEST(DateOrderTest, FullListOfDatesInReverse)
{
    auto list = NewList();
    auto expected = NewList();
    for (int slot = 0; slot < kArrangedSlotCount; ++slot) {
        // Counting down gives every slot a different date, in exactly reversed order. Slot 0 has
        // 368, and 368 / 31 is 11 with 27 left over, so it gets month 12, day 28. Slot 368 has 0
        // and gets 1/1. No slot is undated, so the whole range has to move.
        const int date = kArrangedSlotCount - 1 - slot;  // 368 .. 0
        const int month = 1 + date / 31 % 12, day = 1 + date % 31;
        SetSlot(*list, slot, CString(std::to_string(month)), CString(std::to_string(day)),
                CString(std::to_string(slot)));
    }
    *expected = *list;
    // The reference sorts its own copy, taken while both lists were still in the old order.
    ReferenceSortByDate(*expected);
    PutInDateOrder(*list);
    EXPECT_TRUE(SameSlots(*list, *expected));
    // These two checks do not depend on the reference: the entry of the last arranged slot, 1/1,
    // must have come to the front.
    EXPECT_EQ(list->m_month[0], "1");
    EXPECT_EQ(list->m_day[0], "1");
}

TEST(DateOrderTest, RandomListsMatchTheReference)
{
    // The date passes and the rest pass are compared on mixtures that the table does not list.
    ExpectSameAsReferenceOnRandomLists(PutInDateOrder, ReferenceSortByDate, 120);
}

class SortByDateTest : public ListCommandTest {};

TEST_F(SortByDateTest, OrdersAndSaves)
{
    // The member function adds the save to the ordering, so this test needs the fixture and the
    // tests above do not.
    ExpectRearrangesAndSaves(&CReminderList::SortByDate, kOrderCases[0]);
}

TEST_F(SortByDateTest, EmptyListIsStillSaved)
{
    // An order that does not change is still written to the file.
    ExpectEmptyListSaved(&CReminderList::SortByDate);
}

TEST_F(SortByDateTest, FailedSaveLeavesTheListOrdered)
{
    // The new order stays in memory when the save fails; the old one is not restored.
    ExpectFailedSaveKeepsTheResult(&CReminderList::SortByDate, kOrderCases[0]);
}

}  // namespace
