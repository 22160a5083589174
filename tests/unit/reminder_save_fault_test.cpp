// Mend 4 under injected failures: every step of a save is made to fail in
// turn, with each of ENOSPC, EACCES, EROFS and EIO. After each failure the old
// REMIND.TVL is byte-identical, no temporary file is left, and the result
// carries the failure with the system's reason. The one step that comes after
// the rename, the directory's fsync, leaves the whole new file instead.

#include "fault_injection.h"
#include "list_test_util.h"
#include "reminder_file.h"
#include "reminder_list.h"
#include "temp_dir_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// What a failure of one call does to a save.
enum class EOutcome {
    OldFileKept,    // the save fails and the old file is untouched
    NewFileInPlace, // the save fails after the rename: the new file is complete
    Harmless,       // the save succeeds: the call's failure is recovered from or cannot matter
};

const char* OutcomeName(EOutcome outcome)
{
    switch (outcome) {
    case EOutcome::OldFileKept: return "old file kept";
    case EOutcome::NewFileInPlace: return "new file in place";
    case EOutcome::Harmless: break;
    }
    return "harmless";
}

// The steps of a save, as Qt 6.4 and platform/ make them on Linux, and what
// the failure of each must lead to.
EOutcome ExpectedOutcome(const SSysCallRecord& step)
{
    switch (step.m_call) {
    case ESysCall::Open:
        // Creating the temporary file (O_TMPFILE, or a named one with
        // O_CREAT) and opening the directory to fsync it both come before
        // the rename.
        return EOutcome::OldFileKept;
    case ESysCall::Fsync: return step.m_bDirectory ? EOutcome::NewFileInPlace : EOutcome::OldFileKept;
    case ESysCall::Fchmod:
        // QSaveFile's own copy of the permission bits ignores a failure; ours
        // that follows it checks.
        return step.m_nOccurrence == 1 ? EOutcome::Harmless : EOutcome::OldFileKept;
    case ESysCall::Linkat:
        // The first link tries the target's name and fails for good; a
        // failing link to a temporary name is tried again under another.
        return step.m_nOccurrence == 1 ? EOutcome::OldFileKept : EOutcome::Harmless;
    case ESysCall::Write:
    case ESysCall::Rename: return EOutcome::OldFileKept;
    case ESysCall::Fdatasync:  // QSaveFile's second sync, after our checked fsync
    case ESysCall::Close:      // after the checked fsync; nothing is left to write
    case ESysCall::Unlink: break;
    }
    return EOutcome::Harmless;
}

std::string Describe(const std::vector<SSysCallRecord>& steps)
{
    std::ostringstream text;
    for (const SSysCallRecord& step : steps)
        text << "  " << SysCallName(step.m_call) << " #" << step.m_nOccurrence << " " << step.m_strWhat
             << (step.m_bDirectory ? " (directory)" : "") << " -> " << OutcomeName(ExpectedOutcome(step)) << "\n";
    return text.str();
}

// Every injected fault and what came of it, printed once the tests are done.
struct STally {
    int m_nInjected = 0;
    int m_nOldFileKept = 0;
    int m_nNewFileInPlace = 0;
    int m_nHarmless = 0;
};

STally g_tally;

void Count(EOutcome outcome, bool bAsExpected)
{
    ++g_tally.m_nInjected;
    if (bAsExpected)
        ++(outcome == EOutcome::OldFileKept      ? g_tally.m_nOldFileKept
           : outcome == EOutcome::NewFileInPlace ? g_tally.m_nNewFileInPlace
                                                 : g_tally.m_nHarmless);
}

class CTallyPrinter : public ::testing::Environment {
public:
    void TearDown() override
    {
        const int unexpected =
            g_tally.m_nInjected - g_tally.m_nOldFileKept - g_tally.m_nNewFileInPlace - g_tally.m_nHarmless;
        std::cout << "save faults: " << g_tally.m_nInjected << " injected; " << g_tally.m_nOldFileKept
                  << " failed with the old file byte-identical, " << g_tally.m_nNewFileInPlace
                  << " failed after the rename with the whole new file in place, " << g_tally.m_nHarmless
                  << " were recovered from and saved, each with no temporary file left and the reason "
                     "reported; "
                  << unexpected << " did otherwise\n";
    }
};

[[maybe_unused]] ::testing::Environment* const g_pTallyPrinter = ::testing::AddGlobalTestEnvironment(new CTallyPrinter);

class ReminderSaveFaultTest : public TempDirTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        SetTmpfileUnsupported(GetParam());
        SetSlot(*m_old, 0, "12", "25", "Party");
        SetSlot(*m_new, 0, "1", "1", "New year");
        SetSlot(*m_new, 367, "2", "2", CString(std::string(100'000, 'x')));  // more than one write's worth
        m_oldBytes = FormatReminderFile(*m_old, ERecordOrder::MonthFirst);
        m_newBytes = FormatReminderFile(*m_new, ERecordOrder::MonthFirst);
    }
    void TearDown() override
    {
        DisarmFaults();
        SetTmpfileUnsupported(false);
        TempDirTest::TearDown();
    }

    void PutOldFile()
    {
        WriteAll("REMIND.TVL", m_oldBytes);
        ASSERT_EQ(::chmod("REMIND.TVL", kOldMode), 0);
    }

    // A clean save, recorded call by call.
    std::vector<SSysCallRecord> RecordSave()
    {
        StartRecording();
        const CSaveResult result = m_new->Save();
        std::vector<SSysCallRecord> steps = StopRecording();
        EXPECT_TRUE(result) << result.m_strReason;
        return steps;
    }

    CSaveResult SaveWith(std::vector<SFault> faults)
    {
        ArmFaults(std::move(faults));
        const CSaveResult result = m_new->Save();
        DisarmFaults();
        return result;
    }

    void ExpectOutcome(const CSaveResult& result, EOutcome outcome, int error, bool bHadOldFile)
    {
        const bool bFailedBefore = HasFailure();
        ExpectOutcomeChecks(result, outcome, error, bHadOldFile);
        Count(outcome, !bFailedBefore && !HasFailure());
    }

    void ExpectOutcomeChecks(const CSaveResult& result, EOutcome outcome, int error, bool bHadOldFile)
    {
        EXPECT_EQ(Entries(), std::vector<std::string>{"REMIND.TVL"}) << "a temporary file is left";
        if (outcome == EOutcome::OldFileKept) {
            EXPECT_FALSE(result);
            EXPECT_EQ(result.m_strReason, std::generic_category().message(error));
            EXPECT_TRUE(ReadAll("REMIND.TVL") == m_oldBytes) << "the old file changed";
        } else {
            EXPECT_EQ(!result, outcome == EOutcome::NewFileInPlace) << result.m_strReason;
            if (!result) {
                EXPECT_EQ(result.m_strReason, std::generic_category().message(error));
            }
            EXPECT_TRUE(ReadAll("REMIND.TVL") == m_newBytes) << "the new file is not complete";
        }
        if (bHadOldFile) {
            EXPECT_EQ(Mode("REMIND.TVL"), kOldMode);
        }
    }

    static constexpr unsigned kOldMode = 0640;
    std::unique_ptr<CReminderList> m_old = NewList();
    std::unique_ptr<CReminderList> m_new = NewList();
    std::string m_oldBytes, m_newBytes;
};

TEST_P(ReminderSaveFaultTest, SaveMakesEveryStepItNeeds)
{
    PutOldFile();
    const std::vector<SSysCallRecord> steps = RecordSave();
    int creates = 0, writes = 0, fileSyncs = 0, directoryOpens = 0, renames = 0, directorySyncs = 0;
    std::size_t directoryOpen = 0, rename = 0, directorySync = 0;  // where they come
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SSysCallRecord& step = steps[i];
        const bool bTmpfile = (step.m_nFlags & O_TMPFILE) == O_TMPFILE;
        creates += step.m_call == ESysCall::Open && (bTmpfile || (step.m_nFlags & O_CREAT));
        writes += step.m_call == ESysCall::Write;
        fileSyncs += step.m_call == ESysCall::Fsync && !step.m_bDirectory;
        if (step.m_call == ESysCall::Open && !bTmpfile && (step.m_nFlags & O_DIRECTORY))
            ++directoryOpens, directoryOpen = i;
        if (step.m_call == ESysCall::Rename)
            ++renames, rename = i;
        if (step.m_call == ESysCall::Fsync && step.m_bDirectory)
            ++directorySyncs, directorySync = i;
    }
    EXPECT_EQ(creates, 1);
    EXPECT_GE(writes, 1);
    EXPECT_EQ(fileSyncs, 1);
    EXPECT_EQ(directoryOpens, 1);
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(directorySyncs, 1);
    // Only the directory's fsync may come after the rename.
    EXPECT_LT(directoryOpen, rename);
    EXPECT_LT(rename, directorySync);
    EXPECT_TRUE(ReadAll("REMIND.TVL") == m_newBytes);
    std::cout << "steps of a save" << (GetParam() ? " without O_TMPFILE" : "") << ":\n" << Describe(steps);
}

TEST_P(ReminderSaveFaultTest, FailureAtEachStepKeepsTheOldFile)
{
    PutOldFile();
    const std::vector<SSysCallRecord> steps = RecordSave();
    for (const SSysCallRecord& step : steps) {
        for (int error : {ENOSPC, EACCES, EROFS, EIO}) {
            PutOldFile();
            const CSaveResult result = SaveWith({{step.m_call, step.m_nOccurrence, error}});
            SCOPED_TRACE(std::string(SysCallName(step.m_call)) + " #" + std::to_string(step.m_nOccurrence) + " " +
                         step.m_strWhat + " fails with " + std::generic_category().message(error));
            ExpectOutcome(result, ExpectedOutcome(step), error, true);
        }
    }
}

// The steps of a save by name, each failed with each errno. Short writes and
// the last write of many need more than one fault; the others are found in a
// clean save's record.
struct SNamedStep {
    const char* m_szName;
    EOutcome m_outcome;
    bool (*m_isStep)(const SSysCallRecord&);  // the recorded call to fail, or nullptr
    std::vector<SFault> (*m_faults)(int error, std::size_t bytes);
};

constexpr long kPiece = 4096;

const SNamedStep kNamedSteps[] = {
    {"create the temporary file", EOutcome::OldFileKept,
     [](const SSysCallRecord& c) { return c.m_call == ESysCall::Open && c.m_nOccurrence == 1; }, nullptr},
    {"write", EOutcome::OldFileKept, [](const SSysCallRecord& c) { return c.m_call == ESysCall::Write; }, nullptr},
    {"short write, then the rest fails", EOutcome::OldFileKept, nullptr,
     [](int error, std::size_t) {
         return std::vector<SFault>{{ESysCall::Write, 1, 0, false, 1000}, {ESysCall::Write, 2, error, true}};
     }},
    // The writer is unbuffered: its data goes out in write calls and there is
    // no separate flush to fail. Flushing the last bytes is the last of many
    // writes, here each of them short.
    {"flush: the write-out of the last bytes", EOutcome::OldFileKept, nullptr,
     [](int error, std::size_t bytes) {
         const int pieces = static_cast<int>((bytes + kPiece - 1) / kPiece);
         return std::vector<SFault>{{ESysCall::Write, 1, 0, true, kPiece}, {ESysCall::Write, pieces, error, true}};
     }},
    {"fsync the file", EOutcome::OldFileKept,
     [](const SSysCallRecord& c) { return c.m_call == ESysCall::Fsync && !c.m_bDirectory; }, nullptr},
    {"open the directory", EOutcome::OldFileKept,
     [](const SSysCallRecord& c) { return c.m_call == ESysCall::Open && (c.m_nFlags & O_TMPFILE) != O_TMPFILE &&
                                          (c.m_nFlags & O_DIRECTORY); },
     nullptr},
    {"rename", EOutcome::OldFileKept, [](const SSysCallRecord& c) { return c.m_call == ESysCall::Rename; }, nullptr},
    {"fsync the directory", EOutcome::NewFileInPlace,
     [](const SSysCallRecord& c) { return c.m_call == ESysCall::Fsync && c.m_bDirectory; }, nullptr},
};

TEST_P(ReminderSaveFaultTest, EachNamedStepFailsWithEachError)
{
    PutOldFile();
    const std::vector<SSysCallRecord> steps = RecordSave();
    for (const SNamedStep& named : kNamedSteps) {
        std::vector<SFault> faults;
        for (int error : {ENOSPC, EACCES, EROFS, EIO}) {
            SCOPED_TRACE(std::string(named.m_szName) + ", " + std::generic_category().message(error));
            if (named.m_isStep) {
                const auto step = std::find_if(steps.begin(), steps.end(), named.m_isStep);
                ASSERT_NE(step, steps.end()) << "a save has no such step";
                faults = {{step->m_call, step->m_nOccurrence, error}};
            } else {
                faults = named.m_faults(error, m_newBytes.size());
            }
            PutOldFile();
            ExpectOutcome(SaveWith(faults), named.m_outcome, error, true);
        }
    }
}

TEST_P(ReminderSaveFaultTest, FailureAtEachStepOfTheFirstSaveLeavesNoFile)
{
    const std::vector<SSysCallRecord> steps = RecordSave();
    for (const SSysCallRecord& step : steps) {
        std::filesystem::remove("REMIND.TVL");
        const CSaveResult result = SaveWith({{step.m_call, step.m_nOccurrence, ENOSPC}});
        SCOPED_TRACE(std::string(SysCallName(step.m_call)) + " #" + std::to_string(step.m_nOccurrence));
        const bool bFailedBefore = HasFailure();
        if (ExpectedOutcome(step) == EOutcome::OldFileKept) {
            EXPECT_FALSE(result);
            EXPECT_EQ(result.m_strReason, "No space left on device");
            EXPECT_TRUE(Entries().empty());
        } else {
            EXPECT_TRUE(ReadAll("REMIND.TVL") == m_newBytes) << "the new file is not complete";
            EXPECT_EQ(Entries(), std::vector<std::string>{"REMIND.TVL"});
        }
        Count(ExpectedOutcome(step), !bFailedBefore && !HasFailure());
    }
}

TEST_P(ReminderSaveFaultTest, ShortWritesAreCompleted)
{
    PutOldFile();
    const CSaveResult result = SaveWith({{ESysCall::Write, 1, 0, true, 1000}});
    EXPECT_TRUE(result) << result.m_strReason;
    ExpectOutcome(result, EOutcome::Harmless, 0, true);
}

TEST_P(ReminderSaveFaultTest, ShortWriteThenFullDisk)
{
    PutOldFile();
    const CSaveResult result =
        SaveWith({{ESysCall::Write, 1, 0, false, 1000}, {ESysCall::Write, 2, ENOSPC, true}});
    ExpectOutcome(result, EOutcome::OldFileKept, ENOSPC, true);
}

TEST_P(ReminderSaveFaultTest, ShortWriteThenOneFailureIsWrittenAgain)
{
    // Qt reports the short count and drops the failure's reason; the writer
    // writes the rest again, which here succeeds.
    PutOldFile();
    const CSaveResult result = SaveWith({{ESysCall::Write, 1, 0, false, 1000}, {ESysCall::Write, 2, EIO}});
    ExpectOutcome(result, EOutcome::Harmless, EIO, true);
}

TEST_P(ReminderSaveFaultTest, EveryLinkFailing)
{
    PutOldFile();
    const CSaveResult result = SaveWith({{ESysCall::Linkat, 1, EIO, true}});
    if (GetParam()) {
        // A named temporary file is renamed, never linked.
        ExpectOutcome(result, EOutcome::Harmless, EIO, true);
    } else {
        ExpectOutcome(result, EOutcome::OldFileKept, EIO, true);
    }
}

INSTANTIATE_TEST_SUITE_P(TemporaryFile, ReminderSaveFaultTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "NamedTemporaryFile" : "UnnamedTemporaryFile";
                         });

}  // namespace
