// Blank-entry removal, against a literal transcription of the
// described pass.

#include "blank_removal.h"
#include "list_operation_test.h"
#include "list_test_util.h"
#include "reminder_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// RemoveBlanks as it was first described, step by step, without the save.
void ReferenceRemoveBlanks(CReminderList& list)
{
    // 1. Construct the scratch list; set k to 0.
    auto scratch = std::make_unique<CReminderList>();
    int k = 0;
    // 2. Copy every slot whose month and day differ from the empty text; the
    // month is tested first, the day only when the month is filled.
    for (int i = 0; i <= 368; ++i) {
        // Only the text of length zero is empty: " " passes this test and keeps its slot. The
        // message is not looked at, so month "5" with day "" loses its message, while "5" and "3"
        // with an empty message stay.
        if (!(list.m_month[i] == "") && !(list.m_day[i] == "")) {
            scratch->m_month[k] = list.m_month[i];
            scratch->m_day[k] = list.m_day[i];
            scratch->m_message[k] = list.m_message[i];
            ++k;
        }
    }
    // 3. Copy all 369 positions back; those from k on were never written.
    for (int p = 0; p <= 368; ++p) {
        // Writing the untouched scratch positions back is what empties the tail. With three
        // entries kept, positions 3 to 368 become empty, and no old copy of a moved entry is left.
        // Slots from 369 on are not reached.
        list.m_day[p] = scratch->m_day[p];
        list.m_month[p] = scratch->m_month[p];
        list.m_message[p] = scratch->m_message[p];
    }
}

// Each case has a name, the filled slots before and the filled slots after. The first case is also
// used by the command tests at the end, so it must stay first and must be one that really moves
// entries.
const SListCase kRemovalCases[] = {
    {"entries in slots 3, 10 and 200 close up",
     {{3, "1", "2", "three"}, {10, "3", "4", "ten"}, {200, "5", "6", "two hundred"}},
     {{0, "1", "2", "three"}, {1, "3", "4", "ten"}, {2, "5", "6", "two hundred"}}},
    {"an empty list stays empty", {}, {}},
    {"an empty day drops the message with it", {{0, "5", "", "dropped"}, {1, "5", "3", ""}}, {{0, "5", "3", ""}}},
    {"an empty month drops the slot", {{0, "", "3", "dropped"}, {1, "x", "y", "kept"}}, {{0, "x", "y", "kept"}}},
    {"a message alone does not keep a slot", {{0, "", "", "dropped"}, {4, "a", "b", "kept"}}, {{0, "a", "b", "kept"}}},
    {"a blank month or day is filled",
     {{2, " ", "1", "blank month"}, {4, "1", " ", "blank day"}, {6, " ", " ", "both"}},
     {{0, " ", "1", "blank month"}, {1, "1", " ", "blank day"}, {2, " ", " ", "both"}}},
    {"texts are not trimmed or changed",
     {{9, " May ", "01", "\t x "}},
     {{0, " May ", "01", "\t x "}}},
    {"a filled slot 368 moves down when something before it is dropped",
     {{0, "", "", "x"}, {5, "1", "1", "a"}, {368, "2", "2", "behind the last page"}},
     {{0, "1", "1", "a"}, {1, "2", "2", "behind the last page"}}},
    {"an empty slot 368 is dropped like any other", {{368, "", "1", "dropped"}}, {}},
    {"slots 369..374 take no part",
     {{369, "", "", "stays"}, {374, "1", "1", "stays too"}, {7, "1", "1", "moves"}},
     {{0, "1", "1", "moves"}, {369, "", "", "stays"}, {374, "1", "1", "stays too"}}},
};

TEST(BlankRemovalTest, TableOfCases)
{
    // The reference goes in beside the function under test, so the table checks the transcription
    // as well. The random test below relies on that.
    ExpectCases(DropBlankSlots, ReferenceRemoveBlanks, kRemovalCases);
}

TEST(BlankRemovalTest, FullListIsUnchanged)
{
    auto list = NewList();
    // Every slot gets a month and a day, so nothing may be dropped. The texts differ from slot to
    // slot, so a shift by even one position would show.
    for (int slot = 0; slot < kSlotCount; ++slot)
        SetSlot(*list, slot, CString(std::to_string(slot)), "d", CString("entry " + std::to_string(slot)));
    // The copy is taken before the call, because DropBlankSlots works on the list in place.
    auto expected = NewList();
    *expected = *list;
    DropBlankSlots(*list);
    EXPECT_TRUE(SameSlots(*list, *expected));
}

TEST(BlankRemovalTest, RandomListsMatchTheReference)
{
    // Random lists reach mixtures of filled and empty slots that the table does not name. The
    // transcription supplies the expected result.
    ExpectSameAsReferenceOnRandomLists(DropBlankSlots, ReferenceRemoveBlanks, 200);
}

class RemoveBlanksTest : public ListCommandTest {};

TEST_F(RemoveBlanksTest, CompactsAndSaves)
{
    // From here on the member function is tested, which saves after rearranging. DropBlankSlots,
    // tested above, only changes the list in memory.
    ExpectRearrangesAndSaves(&CReminderList::RemoveBlanks, kRemovalCases[0]);
}

TEST_F(RemoveBlanksTest, EmptyListIsStillSaved)
{
    // Having nothing to move is no reason to skip the save.
    ExpectEmptyListSaved(&CReminderList::RemoveBlanks);
}

TEST_F(RemoveBlanksTest, FailedSaveLeavesTheListCompacted)
{
    // A failed save does not roll the list back: the entries stay closed up in memory.
    ExpectFailedSaveKeepsTheResult(&CReminderList::RemoveBlanks, kRemovalCases[0]);
}

}  // namespace
