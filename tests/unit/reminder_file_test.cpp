// The reminder file, its reader and its two writers, with the
// mended faults: one tag an iteration, whole lines, a bounded slot index,
// atomic replacement and the case of the file name.

#include "list_test_util.h"
#include "reminder_file.h"
#include "reminder_list.h"
#include "temp_dir_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using std::string_literals::operator""s;
namespace fs = std::filesystem;

// The byte form of the file, spelled out here rather than taken from the
// formatter: "\n" of the literals is CR LF.
std::string Record(ERecordOrder order, const std::string& month, const std::string& day, const std::string& message)
{
    // Line ends come before the lines, not after them, so a record opens with an empty line and
    // its message has no line end of its own. With empty texts the three pairs take 10, 8 and 12
    // bytes, 30 in all.
    const std::string monthPair = "\r\nMonth:\r\n" + month;
    const std::string dayPair = "\r\nDay:\r\n" + day;
    return (order == ERecordOrder::MonthFirst ? monthPair + dayPair : dayPair + monthPair) + "\r\nMessage:\r\n" +
           message;
}

// The file of a list whose slots 0..367 hold the texts that texts(slot) gives.
template <class Texts>
std::string FileOf(ERecordOrder order, Texts texts)
{
    std::string bytes;
    for (int slot = 0; slot < kStoredSlotCount; ++slot) {
        // The tuple is always month, day, message. Only Record turns the first two round for the
        // day-first order.
        const auto [month, day, message] = texts(slot);
        bytes += Record(order, month, day, message);
    }
    return bytes;
}

std::string EmptyFile(ERecordOrder order)
{
    return FileOf(order, [](int) { return std::tuple<std::string, std::string, std::string>{}; });
}

std::unique_ptr<CReminderList> Parsed(std::string_view bytes)
{
    // The parser leaves alone the fields its input does not reach, so starting from a new list
    // makes those fields empty.
    auto list = NewList();
    ParseReminderBytes(bytes, *list);
    return list;
}

// ------------------------------------------------------------------ writing

TEST(ReminderFormatTest, NewListGivesThe11040ByteFile)
{
    auto list = NewList();
    for (ERecordOrder order : {ERecordOrder::MonthFirst, ERecordOrder::DayFirst}) {
        const std::string bytes = FormatReminderFile(*list, order);
        // 368 stored slots of 30 bytes each give 11040. The order of the pairs does not change the
        // size.
        EXPECT_EQ(bytes.size(), 11040u);
        EXPECT_EQ(bytes, EmptyFile(order));
        // The last message is empty and nothing follows it, so the file stops right after the line
        // end of its tag.
        EXPECT_TRUE(bytes.ends_with("\r\nMessage:\r\n"));
    }
    EXPECT_TRUE(FormatReminderFile(*list, ERecordOrder::MonthFirst)
                    .starts_with("\r\nMonth:\r\n\r\nDay:\r\n\r\nMessage:\r\n\r\nMonth:\r\n"));
    EXPECT_TRUE(FormatReminderFile(*list, ERecordOrder::DayFirst).starts_with("\r\nDay:\r\n\r\nMonth:\r\n"));
}

TEST(ReminderFormatTest, PartyRecord)
{
    auto list = NewList();
    SetSlot(*list, 0, "12", "25", "Party");
    const std::string bytes = FormatReminderFile(*list, ERecordOrder::MonthFirst);
    EXPECT_TRUE(bytes.starts_with("\r\nMonth:\r\n12\r\nDay:\r\n25\r\nMessage:\r\nParty\r\nMonth:\r\n"));
    // An empty record is 30 bytes, so substr(30) drops the one for slot 0 and leaves the 367 empty
    // records that follow the party.
    EXPECT_EQ(bytes, Record(ERecordOrder::MonthFirst, "12", "25", "Party") +
                         EmptyFile(ERecordOrder::MonthFirst).substr(30));
    EXPECT_EQ(FormatReminderFile(*list, ERecordOrder::DayFirst),
              Record(ERecordOrder::DayFirst, "12", "25", "Party") + EmptyFile(ERecordOrder::DayFirst).substr(30));
}

TEST(ReminderFormatTest, WritesEveryByteAndOnlySlotsUpTo367)
{
    auto list = NewList();
    // The s suffix keeps the length of the literal. As a plain C string the text would end at the
    // NUL and the bytes after it would go untested.
    const std::string odd = "Caf\xe9 \x80\x93\x94 \0\x1a\r tab\t "s;
    SetSlot(*list, 0, CString(odd), "", "Message:");
    SetSlot(*list, 367, "last", "Month:", CString(odd));
    // Slots 368 to 374 exist in memory but not in the file. Filling them makes a writer that runs
    // past slot 367 show up as extra bytes.
    for (int slot = kStoredSlotCount; slot < kSlotCount; ++slot)
        SetSlot(*list, slot, "hidden", "hidden", "hidden");
    const std::string bytes = FormatReminderFile(*list, ERecordOrder::MonthFirst);
    EXPECT_EQ(bytes, FileOf(ERecordOrder::MonthFirst, [&](int slot) {
                  // Texts equal to a tag, and bytes such as NUL, CR and tab, are expected as they
                  // are, with no escaping. The reader has to tell a value from a tag by its
                  // position alone.
                  return slot == 0     ? std::tuple{odd, ""s, "Message:"s}
                         : slot == 367 ? std::tuple{"last"s, "Month:"s, odd}
                                       : std::tuple{""s, ""s, ""s};
              }));
    EXPECT_TRUE(bytes.ends_with(odd)) << "the last line has no line end";
}

// ------------------------------------------------------------------ reading

struct SParseCase {
    const char* name;
    std::string bytes;
    std::vector<SSlotTexts> slots;  // every other field stays empty
};

// These two strings must stay above kParseCases. Objects at namespace scope in one file are
// initialised in the order of their definitions, and the table is built from both.
const std::string kParty = Record(ERecordOrder::MonthFirst, "12", "25", "Party");
const std::string kNewYear = Record(ERecordOrder::DayFirst, "1", "1", "New year");

// The rules behind the table: a line that is exactly a tag makes the next line its value, whatever
// that line says, and any other line outside a pair is skipped. A message pair ends the record and
// moves on to the next slot; month and day pairs may come in either order or be absent. So "Day:",
// "1", "Day:", "2", "Message:", "A" stays in slot 0 until the message, and the second day replaces
// the first. One CR before the LF belongs to the line end, and further CRs belong to the text.
const SParseCase kParseCases[] = {
    {"written form, month first", kParty + Record(ERecordOrder::MonthFirst, "1", "1", "New year"),
     {{0, "12", "25", "Party"}, {1, "1", "1", "New year"}}},
    {"written form, day first", Record(ERecordOrder::DayFirst, "12", "25", "Party") + kNewYear,
     {{0, "12", "25", "Party"}, {1, "1", "1", "New year"}}},
    {"bare LF line ends", "\nMonth:\n12\nDay:\n25\nMessage:\nParty\nDay:\n1\nMonth:\n1\nMessage:\nNew year",
     {{0, "12", "25", "Party"}, {1, "1", "1", "New year"}}},
    {"no empty first line", "Month:\r\n12\r\nDay:\r\n25\r\nMessage:\r\nParty" + kNewYear,
     {{0, "12", "25", "Party"}, {1, "1", "1", "New year"}}},
    {"line end after the last message", kParty + "\r\n", {{0, "12", "25", "Party"}}},
    {"mixed record orders", kParty + kNewYear + Record(ERecordOrder::MonthFirst, "3", "4", "x"),
     {{0, "12", "25", "Party"}, {1, "1", "1", "New year"}, {2, "3", "4", "x"}}},
    {"message pair alone", "\r\nMessage:\r\nonly\r\nMessage:\r\nnext", {{0, "", "", "only"}, {1, "", "", "next"}}},
    {"record without its month pair", "\r\nDay:\r\n25\r\nMessage:\r\nA" + kNewYear,
     {{0, "", "25", "A"}, {1, "1", "1", "New year"}}},
    {"pairs after the last message", kParty + "\r\nDay:\r\n3\r\nMonth:\r\n4",
     {{0, "12", "25", "Party"}, {1, "4", "3", ""}}},
    {"pair given twice keeps the later text", "Day:\n1\nDay:\n2\nMessage:\nA", {{0, "", "2", "A"}}},
    {"tags in another case or with spaces are skipped",
     "day:\n5\nMONTH:\n6\n Message:\nx\nMessage: \ny\nMessage:\t\nz\nMessage:\nkept", {{0, "", "", "kept"}}},
    {"file ending right after a tag line", "Month:\r\n1\r\nDay:", {{0, "1", "", ""}}},
    {"file ending right after a tag line end", "Month:\r\n1\r\nDay:\r\n", {{0, "1", "", ""}}},
    {"empty file", "", {}},
    {"no tag lines", "hello\r\nworld\r\n\r\n", {}},
    {"empty value lines", "Month:\r\n\r\nDay:\r\n\r\nMessage:\r\n\r\nMessage:\r\nB",
     {{0, "", "", ""}, {1, "", "", "B"}}},
    // Mend 1: a value line is never taken for a tag. These are the three
    // shifts that texts equal to tags once caused, now loading exactly.
    {"day text equal to Month:, month first", Record(ERecordOrder::MonthFirst, "5", "Month:", "A") + kNewYear,
     {{0, "5", "Month:", "A"}, {1, "1", "1", "New year"}}},
    {"month text equal to Message:, month first", Record(ERecordOrder::MonthFirst, "Message:", "3", "A") + kNewYear,
     {{0, "Message:", "3", "A"}, {1, "1", "1", "New year"}}},
    {"day text equal to Message:, day first", Record(ERecordOrder::DayFirst, "5", "Message:", "A") + kNewYear,
     {{0, "5", "Message:", "A"}, {1, "1", "1", "New year"}}},
    {"every value equal to a tag", Record(ERecordOrder::MonthFirst, "Day:", "Message:", "Month:"),
     {{0, "Day:", "Message:", "Month:"}}},
    {"texts keep every byte", "Month:\r\nCaf\xe9\x80\r\nDay:\r\n \0\x1a \r\nMessage:\r\nA\rB\r\r\n"s,
     {{0, "Caf\xe9\x80", " \0\x1a "s, "A\rB\r"}}},
};

TEST(ReminderParseTest, TableOfInputs)
{
    for (const SParseCase& c : kParseCases)
        EXPECT_TRUE(SameSlots(*Parsed(c.bytes), *ListOf(c.slots))) << c.name;
}

TEST(ReminderParseTest, FieldsTheInputDoesNotReachKeepTheirTexts)
{
    auto list = NewList();
    // Texts that are not empty tell a field left alone from one set to an empty text.
    for (int slot = 0; slot < kSlotCount; ++slot)
        SetSlot(*list, slot, "m", "d", "x");
    // The day goes to slot 0, and the message completes that record and moves on to slot 1. The
    // closing "Month:" therefore concerns slot 1, whose day and message keep their old texts.
    ParseReminderBytes("Day:\n5\nMessage:\nA\nMonth:", *list);
    auto expected = NewList();
    for (int slot = 0; slot < kSlotCount; ++slot)
        SetSlot(*expected, slot, "m", "d", "x");
    // The input has no month pair for slot 0, so its "m" stays.
    SetSlot(*expected, 0, "m", "5", "A");
    expected->m_month[1] = "";  // a tag on the last line gives an empty text
    EXPECT_TRUE(SameSlots(*list, *expected));
}

// Mend 2: whole lines.
TEST(ReminderParseTest, LongLinesAreReadWhole)
{
    for (std::size_t length : {249u, 250u, 300u, 100'000u}) {
        const std::string message(length, 'x');
        auto list = NewList();
        SetSlot(*list, 0, "1", "2", CString(message));
        // The short texts after the long ones show that the reader is still in step: a long line
        // read in pieces would cut the text and leave the rest to be taken for further lines.
        SetSlot(*list, 1, CString(std::string(length, 'm')), "3", "next");
        for (ERecordOrder order : {ERecordOrder::MonthFirst, ERecordOrder::DayFirst})
            EXPECT_TRUE(SameSlots(*Parsed(FormatReminderFile(*list, order)), *list)) << length;
    }
}

// Mend 3: the slot index stays within 0..374.
TEST(ReminderParseTest, RecordsBeyondSlot374AreSkipped)
{
    std::string bytes;
    auto expected = NewList();
    for (int record = 0; record < 1000; ++record) {
        const std::string n = std::to_string(record);
        // The orders alternate from record to record, since the reader must go by the tags and not
        // by a fixed sequence. The number in each text shows which record a slot came from.
        bytes += Record(record % 2 ? ERecordOrder::DayFirst : ERecordOrder::MonthFirst, "m" + n, "d" + n, "x" + n);
        // Records 0 to 374 fill the list; 375 to 999 must change nothing, not even the last slot.
        if (record < kSlotCount)
            SetSlot(*expected, record, CString("m" + n), CString("d" + n), CString("x" + n));
    }
    // A lone pair after the skipped records must not land in a slot either.
    bytes += "\r\nMonth:\r\nafter the end";
    EXPECT_TRUE(SameSlots(*Parsed(bytes), *expected));
}

// A random text: any bytes but LF, with a bias towards the texts that broke
// the described reader (tags, empty texts, long lines, a trailing CR).
std::string RandomText(std::mt19937& random)
{
    // The empty text is listed twice, so it makes up about a quarter of these picks.
    static const std::string kSpecial[] = {"", "", "Month:", "Day:", "Message:", "\r", "12", "Month:\r"};
    std::uniform_int_distribution<int> pick(0, 99);
    const int kind = pick(random);
    if (kind < 15)
        return kSpecial[static_cast<std::size_t>(pick(random)) % std::size(kSpecial)];
    // Kinds 15 to 69 give 0 to 11 bytes, 70 to 96 give 0 to 396 in steps of four, and 97 to 99
    // give 5000 to 5099.
    const std::size_t length = kind < 70 ? pick(random) % 12 : kind < 97 ? pick(random) * 4 : 5000 + pick(random);
    std::uniform_int_distribution<int> byte(0, 254);
    std::string text(length, '\0');
    for (char& c : text) {
        const int b = byte(random);
        // The 255 drawn values map onto the 255 bytes that are not LF: 9 stays 9, 10 becomes 11
        // and 254 becomes 255. An LF would end the line, so a text holding one could not come back
        // whole.
        c = static_cast<char>(b >= '\n' ? b + 1 : b);  // every byte value but LF
    }
    // Kinds 0 and 10 have already returned, so this applies to 20, 30 and so on up to 90. Such a
    // text is followed by CR LF in the file, and the reader must remove just one of the two CRs.
    if (kind % 10 == 0 && !text.empty())
        text.back() = '\r';
    return text;
}

TEST(ReminderParseTest, RandomListsRoundTripThroughEitherWriter)
{
    for (unsigned seed = 1; seed <= 120; ++seed) {
        // A generator made anew for each seed lets a failing seed be run again without the ones
        // before it.
        std::mt19937 random(seed);
        // All 375 slots get texts, including the seven that are not stored, so the expected list
        // is built separately with those seven empty.
        auto list = RandomList([&] { return RandomText(random); }, kSlotCount);
        auto stored = NewList();  // what the file can hold: slots 0..367
        for (int slot = 0; slot < kStoredSlotCount; ++slot)
            SetSlot(*stored, slot, list->m_month[slot], list->m_day[slot], list->m_message[slot]);
        const ERecordOrder order = seed % 2 ? ERecordOrder::MonthFirst : ERecordOrder::DayFirst;
        ASSERT_TRUE(SameSlots(*Parsed(FormatReminderFile(*list, order)), *stored)) << "seed " << seed;
    }
}

// ------------------------------------------------------------------- files

class ReminderFileTest : public TempDirTest {
protected:
    static std::unique_ptr<CReminderList> Loaded()
    {
        // Loading into a new list means that whatever the file does not supply compares as empty.
        auto list = NewList();
        ReadReminderFile(*list);
        return list;
    }
    static std::unique_ptr<CReminderList> Sample()
    {
        // Covers texts equal to tags, a byte above 127, a lone blank, a long line and the last
        // stored slot. No slot above 367 is used, so the whole list can come back from a file.
        auto list = NewList();
        SetSlot(*list, 0, "12", "25", "Party");
        SetSlot(*list, 1, "Message:", "Month:", "Day:");
        SetSlot(*list, 200, "Caf\xe9", " ", CString(std::string(300, 'z')));
        SetSlot(*list, 367, "1", "1", "last");
        return list;
    }
};

TEST_F(ReminderFileTest, SaveOfNewListWritesThe11040ByteFile)
{
    ASSERT_TRUE(NewList()->Save());
    EXPECT_EQ(ReadAll("REMIND.TVL"), EmptyFile(ERecordOrder::MonthFirst));
    // This save replaces the file of the one before, and Save itself is expected to write month
    // first.
    ASSERT_TRUE(WriteReminderFile(*NewList(), ERecordOrder::DayFirst));
    EXPECT_EQ(ReadAll("REMIND.TVL"), EmptyFile(ERecordOrder::DayFirst));
    EXPECT_EQ(fs::file_size("REMIND.TVL"), 11040u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"REMIND.TVL"}) << "no temporary file is left";
}

TEST_F(ReminderFileTest, SaveWritesThePartyRecord)
{
    auto list = NewList();
    SetSlot(*list, 0, "12", "25", "Party");
    ASSERT_TRUE(list->Save());
    EXPECT_EQ(ReadAll("REMIND.TVL"), FormatReminderFile(*list, ERecordOrder::MonthFirst));
    EXPECT_TRUE(ReadAll("REMIND.TVL").starts_with("\r\nMonth:\r\n12\r\nDay:\r\n25\r\nMessage:\r\nParty\r\nMonth:"));
}

TEST_F(ReminderFileTest, WrittenFilesLoadBackExactly)
{
    auto list = Sample();
    for (ERecordOrder order : {ERecordOrder::MonthFirst, ERecordOrder::DayFirst}) {
        // The second round replaces a month-first file with a day-first one, and the same list
        // must come back from both.
        ASSERT_TRUE(WriteReminderFile(*list, order));
        EXPECT_TRUE(SameSlots(*Loaded(), *list));
    }
}

TEST_F(ReminderFileTest, MissingFileLeavesTheListAsItIs)
{
    // The list starts with texts in it, because a reader that cleared an empty list would go
    // unnoticed.
    auto list = Sample();
    ReadReminderFile(*list);
    EXPECT_TRUE(SameSlots(*list, *Sample()));
    EXPECT_TRUE(Entries().empty()) << "reading creates nothing";
}

TEST_F(ReminderFileTest, EmptyFileLoadsAsEmptyList)
{
    WriteAll("REMIND.TVL", "");
    EXPECT_TRUE(SameSlots(*Loaded(), *NewList()));
}

TEST_F(ReminderFileTest, ReadsHandMadeFiles)
{
    for (const SParseCase& c : kParseCases) {
        WriteAll("REMIND.TVL", c.bytes);
        // TableOfInputs checks the parser against the table. Here it is enough that reading
        // through a file gives the same as parsing the bytes from memory.
        EXPECT_TRUE(SameSlots(*Loaded(), *Parsed(c.bytes))) << c.name;
    }
}

TEST_F(ReminderFileTest, LongTextsSurviveSaveAndLoad)
{
    auto list = NewList();
    SetSlot(*list, 0, "1", "2", CString(std::string(300, 'a')));
    SetSlot(*list, 1, "3", "4", CString(std::string(100'000, 'b')));
    // A short record after the two long ones shows that the reader finds its place again.
    SetSlot(*list, 2, "5", "6", "after");
    ASSERT_TRUE(list->Save());
    EXPECT_TRUE(SameSlots(*Loaded(), *list));
}

TEST_F(ReminderFileTest, FileOfAThousandRecordsFillsSlots0To374)
{
    std::string bytes;
    for (int record = 0; record < 1000; ++record)
        bytes += Record(ERecordOrder::MonthFirst, "m", "d", std::to_string(record));
    WriteAll("REMIND.TVL", bytes);
    auto list = Loaded();
    // Messages carry their record number, so a reader that kept overwriting the last slot would
    // leave "999" here.
    EXPECT_EQ(list->m_message[374], "374");
    EXPECT_TRUE(SameSlots(*list, *Parsed(bytes)));
}

// Mend 5: the case of the file name.
TEST_F(ReminderFileTest, FileNamedInAnotherCaseIsReadAndReplaced)
{
    WriteAll("remind.tvl", kParty);
    auto list = Loaded();
    EXPECT_EQ(list->m_message[0], "Party");
    list->m_message[0] = "Changed";
    ASSERT_TRUE(list->Save());
    // The save goes to the name that was found. A second file called REMIND.TVL beside it would
    // hide the old one from later loads, since the exact name wins.
    EXPECT_EQ(Entries(), std::vector<std::string>{"remind.tvl"});
    EXPECT_EQ(ReadAll("remind.tvl"), FormatReminderFile(*list, ERecordOrder::MonthFirst));
}

TEST_F(ReminderFileTest, TwoNamesInOtherCasesAreBothLeftAlone)
{
    WriteAll("remind.tvl", kParty);
    WriteAll("Remind.Tvl", kParty);
    // Neither name is exact and nothing decides between them, so the load takes neither and the
    // list stays empty. The save then creates the exact name. The test needs a file system that
    // tells upper from lower case.
    EXPECT_TRUE(SameSlots(*Loaded(), *NewList()));
    ASSERT_TRUE(Sample()->Save());
    // Expected in byte order, where capitals sort before small letters.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"REMIND.TVL", "Remind.Tvl", "remind.tvl"}));
    EXPECT_EQ(ReadAll("remind.tvl"), kParty);
    EXPECT_EQ(ReadAll("Remind.Tvl"), kParty);
}

TEST_F(ReminderFileTest, ExactNameIsPreferred)
{
    WriteAll("REMIND.TVL", kNewYear);
    WriteAll("remind.tvl", kParty);
    EXPECT_EQ(Loaded()->m_message[0], "New year");
    // The other file must keep its bytes, so saving has to choose by the same rule as loading.
    ASSERT_TRUE(Sample()->Save());
    EXPECT_EQ(ReadAll("remind.tvl"), kParty);
}

// Mend 4: atomic replacement.
TEST_F(ReminderFileTest, SymlinkStaysASymlinkAndItsTargetIsReplaced)
{
    fs::create_directories("data/deeper");
    WriteAll("data/deeper/real.tvl", kParty);
    // A relative link counts from the directory it lies in: this one leads to
    // data/deeper/real.tvl. Resolved from the working directory it would lead to deeper/real.tvl,
    // which does not exist.
    fs::create_symlink("deeper/real.tvl", "data/link.tvl");
    fs::create_symlink("data/link.tvl", "REMIND.TVL");  // a chain of two links
    EXPECT_EQ(Loaded()->m_message[0], "Party");
    auto list = Sample();
    ASSERT_TRUE(list->Save());
    // Renaming a new file onto REMIND.TVL itself would have turned the link into a plain file, so
    // the save must first follow the chain to its end.
    EXPECT_TRUE(fs::is_symlink("REMIND.TVL"));
    EXPECT_EQ(fs::read_symlink("REMIND.TVL"), "data/link.tvl");
    EXPECT_TRUE(fs::is_symlink("data/link.tvl"));
    EXPECT_EQ(ReadAll("data/deeper/real.tvl"), FormatReminderFile(*list, ERecordOrder::MonthFirst));
    // Looks for leftover temporary files beside the target, the directory in which the replacement
    // takes place.
    EXPECT_EQ(Entries("data/deeper"), std::vector<std::string>{"real.tvl"});
    EXPECT_TRUE(SameSlots(*Loaded(), *list));
}

TEST_F(ReminderFileTest, DanglingSymlinkGetsItsTargetCreated)
{
    fs::create_directory("data");
    fs::create_symlink("data/new.tvl", "REMIND.TVL");
    // A link to nothing loads like a missing file. The save can create the target because its
    // directory exists, unlike the one in the failure test below.
    EXPECT_TRUE(SameSlots(*Loaded(), *NewList()));
    ASSERT_TRUE(Sample()->Save());
    EXPECT_TRUE(fs::is_symlink("REMIND.TVL"));
    EXPECT_EQ(ReadAll("data/new.tvl"), FormatReminderFile(*Sample(), ERecordOrder::MonthFirst));
}

TEST_F(ReminderFileTest, PermissionBitsOfTheOldFileAreKept)
{
    for (unsigned mode : {0600u, 0640u, 0604u, 0666u, 0400u}) {
        WriteAll("REMIND.TVL", kParty);
        // chmod sets the bits exactly, while the mode of a newly created file passes through the
        // umask. Without this call 0666 might never be tested.
        ASSERT_EQ(::chmod("REMIND.TVL", mode), 0);
        const CSaveResult result = Sample()->Save();
        // The superuser is not bound by permission bits, so under root even the 0400 file is
        // replaced and takes the other branch.
        if (mode == 0400u && ::geteuid() != 0) {
            // QSaveFile refuses to replace a file that its owner may not write.
            EXPECT_FALSE(result);
            EXPECT_FALSE(result.m_strReason.empty());
            EXPECT_EQ(ReadAll("REMIND.TVL"), kParty);
        } else {
            ASSERT_TRUE(result) << result.m_strReason;
        }
        // Checked after a refused save as well as a successful one: neither may change the mode.
        EXPECT_EQ(Mode("REMIND.TVL"), mode);
        ::chmod("REMIND.TVL", 0600);
    }
}

TEST_F(ReminderFileTest, NewFileGetsTheUsualMode)
{
    // A fixed umask makes the result independent of the environment: 0666 without the bits of 022
    // is 0644.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(Sample()->Save());
    ::umask(mask);
    EXPECT_EQ(Mode("REMIND.TVL"), 0644u);
}

TEST_F(ReminderFileTest, FailureKeepsTheOldFileAndGivesTheReason)
{
    // The target's directory does not exist: nothing can be created there.
    fs::create_symlink("missing/real.tvl", "REMIND.TVL");
    CSaveResult result = Sample()->Save();
    EXPECT_FALSE(result);
    // This is the system's text for ENOENT, so the reason comes from the failed file operation.
    // The save does not create missing directories.
    EXPECT_EQ(result.m_strReason, "No such file or directory");
    EXPECT_TRUE(fs::is_symlink("REMIND.TVL"));
    // The link has to go before a directory can take its name.
    fs::remove("REMIND.TVL");

    // A directory in the way.
    fs::create_directory("REMIND.TVL");
    result = Sample()->Save();
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.m_strReason.empty());
    EXPECT_TRUE(fs::is_directory("REMIND.TVL"));
    // The directory is still the only entry, so the failed save left no temporary file behind.
    EXPECT_EQ(Entries(), std::vector<std::string>{"REMIND.TVL"});
}

TEST_F(ReminderFileTest, RandomListsRoundTripThroughTheFile)
{
    for (unsigned seed = 1; seed <= 16; ++seed) {
        std::mt19937 random(seed);
        // Only the stored slots get texts, so the loaded list can be compared with the original
        // itself and no trimmed copy is needed.
        auto list = RandomList([&] { return RandomText(random); }, kStoredSlotCount);
        const ERecordOrder order = seed % 2 ? ERecordOrder::MonthFirst : ERecordOrder::DayFirst;
        ASSERT_TRUE(WriteReminderFile(*list, order));
        // Each round replaces the file of the previous seed, so text left over from an earlier,
        // longer file would show up here too.
        ASSERT_TRUE(SameSlots(*Loaded(), *list)) << "seed " << seed;
    }
}

}  // namespace
