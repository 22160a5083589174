// Crash safety of a save: a child process that saves is killed with SIGKILL,
// first just before each file call of the save in turn and after the last,
// for every way a save can go; then after pseudo-random delays while it saves
// over and over. Afterwards REMIND.TVL is always the whole old file or the
// whole new file (or, when there was none, none or the whole new file), and
// it loads without loss.

#include "fault_injection.h"
#include "list_test_util.h"
#include "reminder_file.h"
#include "reminder_list.h"
#include "temp_dir_test.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

enum class EFileState { Absent, Old, New, Torn };

// The ways a save can go: a named temporary file where O_TMPFILE is missing,
// the data in many short writes, and a first save with no file to replace.
struct SWay {
    const char* m_szName;
    bool m_bNamedTemporary;
    bool m_bPieces;
    bool m_bOldFile;
};

const SWay kWays[] = {
    {"unnamed temporary file, replacing", false, false, true},
    {"unnamed temporary file, first save", false, false, false},
    {"unnamed temporary file, 4 KiB writes", false, true, true},
    {"named temporary file, replacing", true, false, true},
    {"named temporary file, first save", true, false, false},
    {"named temporary file, 4 KiB writes", true, true, true},
};

std::unique_ptr<CReminderList> Numbered(const std::string& prefix, std::size_t length)
{
    auto list = NewList();
    for (int slot = 0; slot < kStoredSlotCount; ++slot)
        SetSlot(*list, slot, CString(std::to_string(slot % 12 + 1)), CString(std::to_string(slot % 28 + 1)),
                CString(prefix + std::to_string(slot) + std::string(length, 'x')));
    return list;
}

// What a run of a killed child came to, over all runs.
struct SCrashTally {
    int m_nRuns = 0;
    int m_nKilled = 0;
    int m_nOld = 0;
    int m_nNew = 0;
    int m_nAbsent = 0;
    int m_nTorn = 0;
    int m_nLeftovers = 0;  // temporary files that a killed named save left behind
};

class CrashSaveTest : public TempDirTest {
protected:
    void TearDown() override
    {
        std::cout << m_strTallyName << ": " << m_tally.m_nRuns << " runs, " << m_tally.m_nKilled
                  << " of them killed with SIGKILL; REMIND.TVL then held " << m_strOldName << " "
                  << m_tally.m_nOld << " times, " << m_strNewName << " " << m_tally.m_nNew
                  << ", nothing before a first save " << m_tally.m_nAbsent << ", anything else "
                  << m_tally.m_nTorn << "; temporary files left " << m_tally.m_nLeftovers << "\n";
        TempDirTest::TearDown();
    }

    void Prepare(bool bOldFile)
    {
        for (const auto& entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove(entry.path());
        if (bOldFile)
            WriteAll("REMIND.TVL", m_oldBytes);
    }

    static void SetWay(const SWay& way)
    {
        SetTmpfileUnsupported(way.m_bNamedTemporary);
        if (way.m_bPieces)
            ArmFaults({{ESysCall::Write, 1, 0, true, 4096}});
    }

    // The file calls of a clean save made the given way.
    std::vector<SSysCallRecord> RecordSave(const SWay& way)
    {
        Prepare(way.m_bOldFile);
        SetWay(way);
        StartRecording();
        const CSaveResult result = m_new->Save();
        std::vector<SSysCallRecord> steps = StopRecording();
        DisarmFaults();
        SetTmpfileUnsupported(false);
        EXPECT_TRUE(result) << result.m_strReason;
        return steps;
    }

    // Forks a child that runs save(); returns its pid.
    template <class Save>
    static pid_t StartChild(Save save)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const bool bOk = save();
            ::_exit(bOk ? 0 : 1);
        }
        return pid;
    }

    int Wait(pid_t pid)
    {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_tally.m_nKilled += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        return status;
    }

    // REMIND.TVL as it is, checked byte for byte and loaded. A save killed
    // while its temporary file has a name leaves that file behind
    // ("REMIND.TVL.XXXXXX"); such files are counted and removed.
    EFileState Inspect()
    {
        for (const std::string& name : Entries()) {
            if (name == "REMIND.TVL")
                continue;
            EXPECT_TRUE(name.starts_with("REMIND.TVL.") && name.size() == 17) << "unexpected entry " << name;
            ++m_tally.m_nLeftovers;
            std::filesystem::remove(name);
        }
        ++m_tally.m_nRuns;
        if (!std::filesystem::exists("REMIND.TVL"))
            return ++m_tally.m_nAbsent, EFileState::Absent;
        const std::string bytes = ReadAll("REMIND.TVL");
        auto loaded = NewList();
        ReadReminderFile(*loaded);
        if (bytes == m_oldBytes && SameSlots(*loaded, *m_old))
            return ++m_tally.m_nOld, EFileState::Old;
        if (bytes == m_newBytes && SameSlots(*loaded, *m_new))
            return ++m_tally.m_nNew, EFileState::New;
        return ++m_tally.m_nTorn, EFileState::Torn;
    }

    std::unique_ptr<CReminderList> m_old = Numbered("old ", 100);
    std::unique_ptr<CReminderList> m_new = Numbered("new ", 300);  // more than 100 KiB: many 4 KiB writes
    std::string m_oldBytes = FormatReminderFile(*m_old, ERecordOrder::MonthFirst);
    std::string m_newBytes = FormatReminderFile(*m_new, ERecordOrder::MonthFirst);
    SCrashTally m_tally;
    std::string m_strTallyName;
    std::string m_strOldName = "the whole old file";
    std::string m_strNewName = "the whole new file";
};

// The call that puts the new file in place: the last rename or link to
// REMIND.TVL. (Replacing, QSaveFile first tries a link to the name, which
// fails because the name is taken; then it links to a temporary name and
// renames that.)
std::size_t CommitIndex(const std::vector<SSysCallRecord>& steps)
{
    std::size_t commit = steps.size();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if ((steps[i].m_call == ESysCall::Rename || steps[i].m_call == ESysCall::Linkat) &&
            steps[i].m_strWhat.ends_with("/REMIND.TVL"))
            commit = i;
    return commit;
}

TEST_F(CrashSaveTest, KilledBeforeEachFileCall)
{
    m_strTallyName = "crash at each file call";
    for (const SWay& way : kWays) {
        SCOPED_TRACE(way.m_szName);
        const std::vector<SSysCallRecord> steps = RecordSave(way);
        const std::size_t commit = CommitIndex(steps);
        ASSERT_LT(commit, steps.size()) << "no call puts the file in place";
        const EFileState before = way.m_bOldFile ? EFileState::Old : EFileState::Absent;
        // Killed before call n, for every call and once after the last.
        for (std::size_t n = 1; n <= steps.size() + 1; ++n) {
            Prepare(way.m_bOldFile);
            const pid_t child = StartChild([&] {
                SetWay(way);
                KillAtCall(static_cast<int>(n));
                return bool(m_new->Save());
            });
            const int status = Wait(child);
            const bool bKilled = n <= steps.size();
            SCOPED_TRACE("killed before call " + std::to_string(n) + " of " + std::to_string(steps.size()));
            if (bKilled) {
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            } else {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            }
            // The new file is in place exactly when the call that puts it
            // there has been made: call n is the (n-1)th index.
            EXPECT_EQ(Inspect(), n - 1 > commit ? EFileState::New : before);
        }
    }
}

// A fixed pseudo-random schedule of delays, the same on every run.
class CDelays {
public:
    long NextMicroseconds(long below)
    {
        m_state = m_state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<long>((m_state >> 33) % static_cast<std::uint64_t>(below));
    }

private:
    std::uint64_t m_state = 2024;
};

void SleepMicroseconds(long microseconds)
{
    timespec delay{microseconds / 1'000'000, (microseconds % 1'000'000) * 1000};
    while (::nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
}

TEST_F(CrashSaveTest, KilledAfterVariedDelaysWhileSavingOverAndOver)
{
    // Whatever the moment of the kill, the file is one of the two lists whole;
    // the delays only spread the moments over the saves.
    m_strTallyName = "crash after varied delays";
    m_strOldName = "the one list whole";
    m_strNewName = "the other list whole";
    CDelays delays;
    for (int run = 0; run < 300; ++run) {
        const bool bNamed = run % 2 == 1;
        Prepare(true);
        const pid_t child = StartChild([&] {
            SetTmpfileUnsupported(bNamed);
            for (bool bNew = true;; bNew = !bNew)
                if (!(bNew ? m_new : m_old)->Save())
                    return false;
        });
        SleepMicroseconds(delays.NextMicroseconds(20'000));
        ::kill(child, SIGKILL);
        const int status = Wait(child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << run << ": a save failed";
        const EFileState state = Inspect();
        EXPECT_TRUE(state == EFileState::Old || state == EFileState::New) << "run " << run;
    }
}

}  // namespace
