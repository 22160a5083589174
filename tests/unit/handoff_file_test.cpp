// The hand-off file service: exact contents, the first-line reader, and what
// happens to whatever already stood under the name.

#include "afx_handoff_file.h"

#include "temp_dir_test.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char kName[] = "TEMP.TVL";

using HandoffFileTest = TempDirTest;

TEST_F(HandoffFileTest, WritesExactlyTheBytesAndLeavesNothingElse)
{
    // The length 5 is given because the text contains a NUL, at which a plain literal would end.
    // From the second round on, the file of the round before is still there, so replacing is
    // tested too.
    for (const std::string& bytes : {std::string("46"), std::string(), std::string("a\0b\r\n", 5)}) {
        ASSERT_TRUE(AfxWriteHandoffFile(kName, bytes));
        EXPECT_EQ(ReadAll(kName), bytes);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kName)));
        // A helper file left over from the writing would show up in this list.
        EXPECT_EQ(Entries(), std::vector<std::string>{kName});
    }
}

TEST_F(HandoffFileTest, ReadsAtMostNineteenBytesOfTheFirstLine)
{
    struct Case {
        std::string contents;
        std::string line;
    };
    // The limit counts bytes, and the line end is not returned. 25 bytes are cut to 19, while 18
    // digits and an LF, also 19 bytes, give just the 18 digits.
    const Case cases[] = {
        {"12", "12"},
        {"12\n34", "12"},
        {"\n12", ""},
        {"", ""},
        {std::string(19, 'x'), std::string(19, 'x')},
        {std::string(25, 'x') + "\n1", std::string(19, 'x')},
        {"123456789012345678\n9", "123456789012345678"},
    };
    for (const Case& c : cases) {
        WriteAll(kName, c.contents);
        EXPECT_EQ(AfxReadHandoffLine(kName, 19), c.line) << "contents: " << c.contents;
    }
}

TEST_F(HandoffFileTest, MissingFileReadsEmptyAndRemovesNothing)
{
    // A missing file and an empty one read the same. Only the result of the removal tells them
    // apart.
    EXPECT_EQ(AfxReadHandoffLine(kName, 19), "");
    EXPECT_FALSE(AfxRemoveHandoffFile(kName));
}

TEST_F(HandoffFileTest, RemovesOnlyTheNameAsSpelt)
{
    WriteAll(kName, "46");
    // Unlike ResolveFileNameCase, the hand-off functions do not look for the name in another case.
    WriteAll("temp.tvl", "other");
    EXPECT_TRUE(AfxRemoveHandoffFile(kName));
    EXPECT_EQ(Entries(), std::vector<std::string>{"temp.tvl"});
    EXPECT_EQ(ReadAll("temp.tvl"), "other");
}

// Whatever stands under the name beforehand is replaced, never written
// through; the files it leads to keep their contents and are not created.
TEST_F(HandoffFileTest, ReplacesLinksAndOtherEntriesWithoutTouchingWhatTheyLeadTo)
{
    WriteAll("victim", "keep");
    const auto plantSymlink = [] { fs::create_symlink("victim", kName); };
    const auto plantDanglingSymlink = [] { fs::create_symlink("created-through-link", kName); };
    const auto plantHardLink = [] { fs::create_hard_link("victim", kName); };
    const auto plantFifo = [] { ASSERT_EQ(::mkfifo(kName, 0600), 0); };
    // The plus turns each lambda into a plain function pointer. Without it the four would have
    // different types and could not share one list.
    for (const auto& plant : {+plantSymlink, +plantDanglingSymlink, +plantHardLink, +plantFifo}) {
        plant();
        ASSERT_TRUE(AfxWriteHandoffFile(kName, "46"));
        // symlink_status looks at the entry itself. A status that follows links would also call a
        // link to a regular file regular.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kName)));
        EXPECT_EQ(AfxReadHandoffLine(kName, 19), "46");
        EXPECT_TRUE(AfxRemoveHandoffFile(kName));
        // For the dangling link this also shows that created-through-link was not made. The name
        // is free again for the next round.
        EXPECT_EQ(Entries(), std::vector<std::string>{"victim"});
        EXPECT_EQ(ReadAll("victim"), "keep");
    }
}

TEST_F(HandoffFileTest, ReadsNothingThroughALinkOrFromANonRegularFile)
{
    WriteAll("victim", "46");
    fs::create_symlink("victim", kName);
    EXPECT_EQ(AfxReadHandoffLine(kName, 19), "");
    // Removing takes away the link itself; the file it points to stays.
    EXPECT_TRUE(AfxRemoveHandoffFile(kName));
    EXPECT_EQ(ReadAll("victim"), "46");

    // Blocking on a pipe would hang the program.
    ASSERT_EQ(::mkfifo(kName, 0600), 0);
    // The pipe has no writer, so an ordinary open for reading would wait here for ever.
    EXPECT_EQ(AfxReadHandoffLine(kName, 19), "");
}

TEST_F(HandoffFileTest, RefusesADirectoryAndLeavesItAlone)
{
    fs::create_directory(kName);
    // The file inside shows that a refused call has not emptied or replaced the directory.
    WriteAll((fs::path(kName) / "inside").string(), "keep");
    EXPECT_FALSE(AfxWriteHandoffFile(kName, "46"));
    EXPECT_EQ(AfxReadHandoffLine(kName, 19), "");
    EXPECT_FALSE(AfxRemoveHandoffFile(kName));
    EXPECT_EQ(ReadAll((fs::path(kName) / "inside").string()), "keep");
    EXPECT_EQ(Entries(), std::vector<std::string>{kName});
}

TEST_F(HandoffFileTest, AFailedWriteLeavesNothingBehind)
{
    // The parent directory does not exist, so the write cannot succeed, and it must not leave a
    // file in the current directory instead.
    EXPECT_FALSE(AfxWriteHandoffFile("missing/TEMP.TVL", "46"));
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
