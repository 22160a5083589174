// platform/afx_file.h: CLineReader and ResolveFileNameCase.

#include "afx_file.h"
#include "temp_dir_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drains the reader and checks how it ends: the call that returns false must also empty the line,
// and a further call must return false too. The limit applies only to the calls in the loop. An
// empty string in the result is therefore a real empty line, never the end of the input.
std::vector<std::string> Lines(CLineReader& reader, std::size_t maxKept = CLineReader::kKeepAll)
{
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line, maxKept))
        lines.push_back(line);
    EXPECT_TRUE(line.empty());
    EXPECT_FALSE(reader.ReadLine(line)) << "a reader at its end stays there";
    return lines;
}

std::vector<std::string> LinesOf(std::string_view bytes, std::size_t maxKept = CLineReader::kKeepAll)
{
    CLineReader reader(bytes);
    return Lines(reader, maxKept);
}

using std::string_literals::operator""s;

struct SSplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(LineReaderTest, SplitsLinesAsTheFileFormatNeeds)
{
    // Only the one CR directly before an LF is dropped, so "a\r\r\n" gives "a\r", and a CR at the
    // very end of the input stays in the text.
    const SSplitCase cases[] = {
        {"empty input has no line", "", {}},
        {"one line end is one empty line", "\r\n", {""}},
        {"bare LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"last line without line end", "a\r\nb", {"a", "b"}},
        {"empty lines", "\n\r\n\n", {"", "", ""}},
        {"lone CR is text", "a\rb\r\nc\r", {"a\rb", "c\r"}},
        {"only one CR belongs to the line end", "a\r\r\n", {"a\r"}},
        {"NUL and 8-bit bytes are text", "\0\x80\xe9\xff\n\x1a"s, {"\0\x80\xe9\xff"s, "\x1a"}},
    };
    for (const SSplitCase& c : cases)
        EXPECT_EQ(LinesOf(c.bytes), c.lines) << c.name;
}

TEST(LineReaderTest, KeepsAtMostMaxKeptBytesAndConsumesTheRest)
{
    // "Message:" has 8 bytes, so a limit of 9 is the smallest that still tells it from
    // "Message:X". With 8, both lines would come back as "Message:".
    EXPECT_EQ(LinesOf("Message:\r\nMessage:X\r\nab\r\n", 9), (std::vector<std::string>{"Message:", "Message:X", "ab"}));
    // With nothing kept there are still two results, so the return value, not the text, says
    // whether a line was read.
    EXPECT_EQ(LinesOf("abcdefghij\r\nk", 0), (std::vector<std::string>{"", ""}));

    // A skipped line of 10 MB is not held: the kept string stays small.
    const std::string huge(10'000'000, 'x');
    const std::string bytes = huge + "\nDay:";
    CLineReader reader(bytes);
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line, 9));
    EXPECT_EQ(line, "xxxxxxxxx");
    // A string keeps its capacity when its text is cut, so a reader that collected the whole line
    // first and shortened it afterwards would be caught here.
    EXPECT_LT(line.capacity(), 64u);
    // Getting "Day:" now shows that the cut-off part of the long line was consumed and does not
    // come back as a line of its own.
    ASSERT_TRUE(reader.ReadLine(line, 9));
    EXPECT_EQ(line, "Day:");
}

class AfxFileTest : public TempDirTest {};

TEST_F(AfxFileTest, ReadsAcrossChunkBoundariesLikeFromMemory)
{
    // Put the CR LF, a lone CR, and the LF alone on either side of the edge
    // between two chunks.
    const std::size_t chunk = CLineReader::kChunkSize;
    // The CR stands at offset at and its LF at at + 1. With at = chunk - 1 the edge falls between
    // the two. With at = chunk - 3 the first chunk ends with "b" and the lone CR opens the second.
    // The run of d is a full chunk long and crosses the next edge.
    for (std::size_t at = chunk - 3; at <= chunk + 2; ++at) {
        std::string bytes(at, 'a');
        bytes += "\r\nb\rc\n";
        bytes += std::string(chunk, 'd');
        bytes += "\r\n";
        WriteAll("lines", bytes);
        CLineReader reader;
        std::string reason;
        ASSERT_TRUE(reader.Open("lines", reason)) << reason;
        const std::vector<std::string> expected{std::string(at, 'a'), "b\rc", std::string(chunk, 'd')};
        EXPECT_EQ(Lines(reader), expected) << "at " << at;
        // The lines alone could be right even if the last read had ended in an error, so the error
        // state is asked for separately.
        EXPECT_FALSE(reader.Failed());
    }
}

TEST_F(AfxFileTest, KeepsTheLimitAcrossChunkBoundaries)
{
    // A tag line read with a limit, and a long line skipped with it, on
    // either side of the edge between two chunks: the same as from memory,
    // where the whole input is one chunk.
    const std::size_t chunk = CLineReader::kChunkSize;
    // "Message:" takes offsets at + 2 to at + 9. With at = chunk - 5 it is split into "Mes" and
    // "sage:". With at = chunk - 11 the edge parts the CR and LF behind it. The run of k covers at
    // least two whole chunks, so skipping has to go on through chunks that hold no line end.
    for (std::size_t at = chunk - 11; at <= chunk + 2; ++at) {
        const std::string bytes = std::string(at, 'j') + "\r\nMessage:\r\n" + std::string(3 * chunk, 'k') + "\r\nDay:";
        WriteAll("lines", bytes);
        CLineReader reader;
        std::string reason;
        ASSERT_TRUE(reader.Open("lines", reason)) << reason;
        const std::vector<std::string> expected{"jjjjjjjjj", "Message:", "kkkkkkkkk", "Day:"};
        EXPECT_EQ(Lines(reader, 9), expected) << "at " << at;
        EXPECT_EQ(LinesOf(bytes, 9), expected);
    }
}

TEST_F(AfxFileTest, MissingFileGivesTheSystemsReason)
{
    CLineReader reader;
    std::string reason;
    EXPECT_FALSE(reader.Open("missing", reason));
    EXPECT_EQ(reason, "No such file or directory");
    std::string line;
    // After a failed Open the reader behaves like one at its end, so a read loop simply does not
    // run.
    EXPECT_FALSE(reader.ReadLine(line));
}

TEST_F(AfxFileTest, ResolvesTheNamesCase)
{
    struct SCase {
        const char* name;
        std::vector<const char*> files;
        std::vector<const char*> directories;
        const char* resolved;
    };
    // The wanted name is the same in all cases. It is also the answer when nothing fits or when
    // the choice is not clear. Some cases hold names that differ only in case, so the test needs a
    // file system that keeps these apart.
    const SCase cases[] = {
        {"no file: the name itself", {}, {}, "REMIND.TVL"},
        {"exact name", {"REMIND.TVL"}, {}, "REMIND.TVL"},
        {"exact name wins", {"REMIND.TVL", "remind.tvl"}, {}, "REMIND.TVL"},
        {"one match in another case", {"remind.tvl"}, {}, "remind.tvl"},
        {"mixed case", {"Remind.Tvl"}, {}, "Remind.Tvl"},
        {"two matches: none chosen", {"remind.tvl", "Remind.tvl"}, {}, "REMIND.TVL"},
        {"directories do not count", {"remind.TVL"}, {"remind.tvl"}, "remind.TVL"},
        {"similar names do not match", {"REMIND.TVL~", "REMIND_TVL", "xREMIND.TVL"}, {}, "REMIND.TVL"},
    };
    // Each case gets a directory of its own, because files left from an earlier case would count
    // as matches in the next. The check does not stop the test on a mismatch, so the way back to
    // the parent and the removal still run.
    for (const SCase& c : cases) {
        std::filesystem::create_directory("case");
        std::filesystem::current_path("case");
        for (const char* file : c.files)
            WriteAll(file, "");
        for (const char* directory : c.directories)
            std::filesystem::create_directory(directory);
        EXPECT_EQ(ResolveFileNameCase("REMIND.TVL"), c.resolved) << c.name;
        std::filesystem::current_path("..");
        std::filesystem::remove_all("case");
    }
}

TEST_F(AfxFileTest, DanglingSymlinkCountsAsTheExactName)
{
    // A test for existence that follows links would report this name as free, and the lookup would
    // then settle on remind.tvl. The link itself has to count.
    std::filesystem::create_symlink("nowhere", "REMIND.TVL");
    WriteAll("remind.tvl", "");
    EXPECT_EQ(ResolveFileNameCase("REMIND.TVL"), "REMIND.TVL");
}

TEST_F(AfxFileTest, RemoveFileRemovesOrSaysWhyNot)
{
    WriteAll("TEMP.TVL", "5");
    std::string reason;
    EXPECT_TRUE(RemoveFile("TEMP.TVL", reason));
    EXPECT_FALSE(std::filesystem::exists("TEMP.TVL"));
    // The first call took the file away, so the same call now fails and has to fill in the reason.
    EXPECT_FALSE(RemoveFile("TEMP.TVL", reason));
    EXPECT_EQ(reason, "No such file or directory");
}

}  // namespace
