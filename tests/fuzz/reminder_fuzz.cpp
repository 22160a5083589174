// libFuzzer target for the reminder file's reader. Any input for which a
// property of reader_check.h fails is a finding, and so is a crash, a
// sanitizer report (a slot outside 0..374 is an out-of-bounds index) or an
// input the reader does not finish (libFuzzer's -timeout).

#include "reader_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <stdlib.h>
#include <unistd.h>

namespace {

// The inputs are also read from a file, as the program reads REMIND.TVL.
std::string g_strScratchDirectory;
std::string g_strScratchFile;

void RemoveScratch()
{
    ::unlink(g_strScratchFile.c_str());
    ::rmdir(g_strScratchDirectory.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/reminder-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_strScratchDirectory = pattern;
    g_strScratchFile = pattern + "/REMIND.TVL";
    std::atexit(RemoveScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string failure =
        CheckReader(std::string_view(reinterpret_cast<const char*>(data), size), g_strScratchFile);
    if (!failure.empty()) {
        std::fprintf(stderr, "FINDING: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
