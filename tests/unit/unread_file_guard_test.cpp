// A reminder file that exists but cannot be read is never replaced by the
// list that is in memory instead of it.

#include "fault_injection.h"
#include "list_test_util.h"
#include "reminder_file.h"
#include "temp_dir_test.h"

#include <cerrno>
#include <system_error>

class UnreadFileGuardTest : public TempDirTest {
protected:
    void TearDown() override
    {
        DisarmFaults();
        TempDirTest::TearDown();
    }

    // Reads REMIND.TVL with its open failing as given.
    bool ReadFailingOpen(int error, std::string& reason)
    {
        CReminderList list;
        ArmFaults({{ESysCall::Open, 1, error}});
        const bool complete = ReadReminderFile(list, &reason);
        DisarmFaults();
        return complete;
    }
};

TEST_F(UnreadFileGuardTest, AFileThatCouldNotBeReadIsNotReplaced)
{
    CReminderList old;
    SetSlot(old, 0, "12", "25", "Party");
    const std::string oldBytes = FormatReminderFile(old, ERecordOrder::MonthFirst);
    for (const int error : {EACCES, EIO}) {
        WriteAll("REMIND.TVL", oldBytes);
        std::string reason;
        EXPECT_FALSE(ReadFailingOpen(error, reason));
        EXPECT_EQ(reason, std::generic_category().message(error));

        CReminderList empty;
        for (const ERecordOrder order : {ERecordOrder::MonthFirst, ERecordOrder::DayFirst}) {
            const CSaveResult result = WriteReminderFile(empty, order);
            EXPECT_FALSE(result);
            EXPECT_NE(result.m_strReason.find(reason), std::string::npos) << result.m_strReason;
        }
        EXPECT_EQ(ReadAll("REMIND.TVL"), oldBytes);

        // Once it can be read, saving works again.
        CReminderList loaded;
        EXPECT_TRUE(ReadReminderFile(loaded));
        EXPECT_TRUE(SameSlots(loaded, old));
        EXPECT_TRUE(loaded.Save());
    }
}

TEST_F(UnreadFileGuardTest, NothingToLoseMeansNothingToGuard)
{
    CReminderList list;
    SetSlot(list, 3, "1", "2", "new");
    // No file at all, and a dangling symlink, read as an empty list and save.
    EXPECT_TRUE(ReadReminderFile(list));
    EXPECT_TRUE(list.Save());
    ASSERT_EQ(::unlink("REMIND.TVL"), 0);
    ASSERT_EQ(::symlink("elsewhere.tvl", "REMIND.TVL"), 0);
    EXPECT_TRUE(ReadReminderFile(list));
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(ReadAll("elsewhere.tvl"), FormatReminderFile(list, ERecordOrder::MonthFirst));
}
