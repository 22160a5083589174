#pragma once
// What the tests of the two list operations share: a table of cases, the
// comparison with a transcription of the described passes on random lists,
// and the save that ends each operation.

#include "list_test_util.h"
#include "reminder_file.h"
#include "reminder_list.h"
#include "temp_dir_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <span>
#include <vector>

// An operation's pass over the list, without the save.
using FListPass = void (*)(CReminderList&);
// The member that runs the pass and saves.
using FListCommand = CSaveResult (CReminderList::*)();

struct SListCase {
    const char* name;
    std::vector<SSlotTexts> before;
    std::vector<SSlotTexts> after;  // every other field empty
};

// Each case through the pass and, to check the table, through the reference.
inline void ExpectCases(FListPass pass, FListPass reference, std::span<const SListCase> cases)
{
    for (const SListCase& c : cases) {
        auto list = ListOf(c.before);
        pass(*list);
        EXPECT_TRUE(SameSlots(*list, *ListOf(c.after))) << c.name;
        auto referenced = ListOf(c.before);
        reference(*referenced);
        EXPECT_TRUE(SameSlots(*referenced, *ListOf(c.after))) << c.name << " (reference)";
    }
}

// Random lists from the seeds 1..seeds: the pass gives what the reference
// gives, and a second pass changes nothing.
inline void ExpectSameAsReferenceOnRandomLists(FListPass pass, FListPass reference, unsigned seeds)
{
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        std::mt19937 random(seed);
        auto list = RandomDatedList(random);
        auto expected = NewList();
        *expected = *list;
        reference(*expected);
        pass(*list);
        ASSERT_TRUE(SameSlots(*list, *expected)) << "seed " << seed;
        pass(*list);
        ASSERT_TRUE(SameSlots(*list, *expected)) << "seed " << seed << ": a second pass changed the list";
    }
}

// The command in a fresh directory: it rearranges, saves what it made, and
// keeps it in memory when the save fails.
class ListCommandTest : public TempDirTest {
protected:
    void ExpectRearrangesAndSaves(FListCommand command, const SListCase& c)
    {
        auto list = ListOf(c.before);
        const CSaveResult result = ((*list).*command)();
        ASSERT_TRUE(result) << result.m_strReason;
        EXPECT_TRUE(SameSlots(*list, *ListOf(c.after)));
        EXPECT_EQ(ReadAll(kReminderFileName), FormatReminderFile(*list, ERecordOrder::MonthFirst));
    }
    void ExpectEmptyListSaved(FListCommand command)
    {
        ASSERT_TRUE(((*NewList()).*command)());
        EXPECT_EQ(std::filesystem::file_size(kReminderFileName), 11040u);
    }
    void ExpectFailedSaveKeepsTheResult(FListCommand command, const SListCase& c)
    {
        std::filesystem::create_directory(kReminderFileName);  // in the way of the save
        auto list = ListOf(c.before);
        const CSaveResult result = ((*list).*command)();
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.m_strReason.empty());
        EXPECT_TRUE(SameSlots(*list, *ListOf(c.after)));
    }
};
