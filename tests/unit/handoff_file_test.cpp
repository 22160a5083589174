// The hand-off file service: exact contents, the first-line reader, and what
// happens to whatever already stood under the name.

#include "afx_handoff_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char kName[] = "TEMP.TVL";

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Plant(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Entries()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each test runs in an empty working directory of its own.
class HandoffFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "handoff-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_previous = fs::current_path();
        fs::current_path(m_dir);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_dir);
    }

    fs::path m_dir;
    fs::path m_previous;
};

TEST_F(HandoffFileTest, WritesExactlyTheBytesAndLeavesNothingElse)
{
    for (const std::string& bytes : {std::string("46"), std::string(), std::string("a\0b\r\n", 5)}) {
        ASSERT_TRUE(AfxWriteHandoffFile(kName, bytes));
        EXPECT_EQ(Contents(kName), bytes);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kName)));
        EXPECT_EQ(Entries(), std::vector<std::string>{kName});
    }
}

TEST_F(HandoffFileTest, ReadsAtMostNineteenBytesOfTheFirstLine)
{
    struct Case {
        std::string contents;
        std::string line;
    };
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
        Plant(kName, c.contents);
        EXPECT_EQ(AfxReadHandoffLine(kName, 19), c.line) << "contents: " << c.contents;
    }
}

TEST_F(HandoffFileTest, MissingFileReadsEmptyAndRemovesNothing)
{
    EXPECT_EQ(AfxReadHandoffLine(kName, 19), "");
    EXPECT_FALSE(AfxRemoveHandoffFile(kName));
}

TEST_F(HandoffFileTest, RemovesOnlyTheNameAsSpelt)
{
    Plant(kName, "46");
    Plant("temp.tvl", "other");
    EXPECT_TRUE(AfxRemoveHandoffFile(kName));
    EXPECT_EQ(Entries(), std::vector<std::string>{"temp.tvl"});
    EXPECT_EQ(Contents("temp.tvl"), "other");
}

// Whatever stands under the name beforehand is replaced, never written
// through; the files it leads to keep their contents and are not created.
TEST_F(HandoffFileTest, ReplacesLinksAndOtherEntriesWithoutTouchingWhatTheyLeadTo)
{
    Plant("victim", "keep");
    const auto plantSymlink = [] { fs::create_symlink("victim", kName); };
    const auto plantDanglingSymlink = [] { fs::create_symlink("created-through-link", kName); };
    const auto plantHardLink = [] { fs::create_hard_link("victim", kName); };
    const auto plantFifo = [] { ASSERT_EQ(::mkfifo(kName, 0600), 0); };
    for (const auto& plant : {+plantSymlink, +plantDanglingSymlink, +plantHardLink, +plantFifo}) {
        plant();
        ASSERT_TRUE(AfxWriteHandoffFile(kName, "46"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kName)));
        EXPECT_EQ(AfxReadHandoffLine(kName, 19), "46");
        EXPECT_TRUE(AfxRemoveHandoffFile(kName));
        EXPECT_EQ(Entries(), std::vector<std::string>{"victim"});
        EXPECT_EQ(Contents("victim"), "keep");
    }
}

TEST_F(HandoffFileTest, ReadsNothingThroughALinkOrFromANonRegularFile)
{
    Plant("victim", "46");
    fs::create_symlink("victim", kName);
    EXPECT_EQ(AfxReadHandoffLine(kName, 19), "");
    EXPECT_TRUE(AfxRemoveHandoffFile(kName));
    EXPECT_EQ(Contents("victim"), "46");

    // Blocking on a pipe would hang the program.
    ASSERT_EQ(::mkfifo(kName, 0600), 0);
    EXPECT_EQ(AfxReadHandoffLine(kName, 19), "");
}

TEST_F(HandoffFileTest, RefusesADirectoryAndLeavesItAlone)
{
    fs::create_directory(kName);
    Plant(fs::path(kName) / "inside", "keep");
    EXPECT_FALSE(AfxWriteHandoffFile(kName, "46"));
    EXPECT_EQ(AfxReadHandoffLine(kName, 19), "");
    EXPECT_FALSE(AfxRemoveHandoffFile(kName));
    EXPECT_EQ(Contents(fs::path(kName) / "inside"), "keep");
    EXPECT_EQ(Entries(), std::vector<std::string>{kName});
}

TEST_F(HandoffFileTest, AFailedWriteLeavesNothingBehind)
{
    EXPECT_FALSE(AfxWriteHandoffFile("missing/TEMP.TVL", "46"));
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
