// Loading and saving REMIND.TVL against floors measured in the same run.
//
// - Load: a full file (368 records of 249-character texts) read into a fresh
//   list, against reading the same bytes in the same chunks and splitting
//   them into lines with memchr.
// - Save: a full list saved, against writing the same bytes by hand: write,
//   fsync, rename and fsync the directory, the same durable steps.
// - Large files of 25, 50 and 100 MB in three shapes, with the peak resident
//   memory of each load: many records (all but 375 skipped), one long line
//   that is not a tag (skipped), and one long message (kept).
//
// Runs in a fresh temporary directory. The counter "ratio" of each pair is
// ours against its floor; the aims are at most 3 for loading and 1.2 for
// saving.

#include "afx_file.h"
#include "reminder_file.h"
#include "reminder_list.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

constexpr int kTextLength = 249;

std::unique_ptr<CReminderList> FullList()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter(' ', '~');
    auto text = [&] {
        std::string bytes(kTextLength, ' ');
        for (char& c : bytes)
            c = static_cast<char>(letter(random));
        return CString(bytes);
    };
    auto list = std::make_unique<CReminderList>();
    for (int slot = 0; slot < kStoredSlotCount; ++slot) {
        list->m_month[slot] = text();
        list->m_day[slot] = text();
        list->m_message[slot] = text();
    }
    return list;
}

void WriteFile(const char* path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Each pair is timed in alternation, iteration by iteration, so that both
// sides meet the same state of the caches and the disk. The iteration time is
// ours; the counters give the floor's time and the ratio.

using CClock = std::chrono::steady_clock;

double Seconds(CClock::time_point from, CClock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

void ReportRatio(benchmark::State& state, double ours, double floor)
{
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / iterations * 1e6;
    state.counters["floor_us"] = floor / iterations * 1e6;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
}

// ---------------------------------------------------------------- loading

std::size_t ReadAndSplit(const char* path, char* buffer)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    std::size_t lines = 0;
    ssize_t count;
    while ((count = ::read(fd, buffer, CLineReader::kChunkSize)) > 0) {
        const char* at = buffer;
        const char* end = at + count;
        while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
            at = static_cast<const char*>(found) + 1;
            ++lines;
        }
    }
    ::close(fd);
    return lines;
}

// Loading a full file into a fresh list (its construction and destruction
// are not timed) against reading and splitting the same bytes.
void BM_LoadFullFile(benchmark::State& state)
{
    const std::string bytes = FormatReminderFile(*FullList(), ERecordOrder::MonthFirst);
    WriteFile(kReminderFileName, bytes);
    auto buffer = std::make_unique<char[]>(CLineReader::kChunkSize);
    double ours = 0, floor = 0;
    for (auto _ : state) {
        auto list = std::make_unique<CReminderList>();
        const auto start = CClock::now();
        ReadReminderFile(*list);
        const auto loaded = CClock::now();
        benchmark::DoNotOptimize(ReadAndSplit(kReminderFileName, buffer.get()));
        const auto split = CClock::now();
        ours += Seconds(start, loaded);
        floor += Seconds(loaded, split);
        state.SetIterationTime(Seconds(start, loaded));
        if (list->m_message[367].GetLength() != kTextLength)
            state.SkipWithError("the file did not load");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    ReportRatio(state, ours, floor);
}

// ----------------------------------------------------------------- saving

bool SaveByHand(const std::string& bytes)
{
    const int fd = ::open("REMIND.TVL.new", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool bWritten = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                          ::fsync(fd) == 0;
    if (::close(fd) != 0 || !bWritten || ::rename("REMIND.TVL.new", kReminderFileName) != 0)
        return false;
    const int directory = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool bSynced = directory >= 0 && ::fsync(directory) == 0;
    ::close(directory);
    return bSynced;
}

// Saving a full list (formatting included) against writing the same bytes to
// a new file, fsyncing it, renaming it over the old one and fsyncing the
// directory, by hand.
void BM_SaveFullList(benchmark::State& state)
{
    auto list = FullList();
    const std::string bytes = FormatReminderFile(*list, ERecordOrder::MonthFirst);
    double ours = 0, floor = 0;
    for (auto _ : state) {
        const auto start = CClock::now();
        const CSaveResult result = list->Save();
        const auto saved = CClock::now();
        const bool bSavedByHand = SaveByHand(bytes);
        const auto done = CClock::now();
        if (!result || !bSavedByHand)
            state.SkipWithError(result ? "save by hand failed" : result.m_strReason.c_str());
        ours += Seconds(start, saved);
        floor += Seconds(saved, done);
        state.SetIterationTime(Seconds(start, saved));
    }
    ReportRatio(state, ours, floor);
}

// ------------------------------------------------------------ large files

long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0)
            return std::atol(line.c_str() + length + 1);
    return -1;
}

// Lets VmHWM start again from the present resident size.
bool ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

enum ELargeShape { kManyRecords, kLongSkippedLine, kLongMessage };

std::string LargeFile(ELargeShape shape, std::size_t size)
{
    std::string bytes;
    bytes.reserve(size + 1024);
    switch (shape) {
    case kManyRecords: {
        const std::string record = FormatReminderFile(*FullList(), ERecordOrder::MonthFirst).substr(0, 30 + 3 * 249);
        while (bytes.size() < size)
            bytes += record;
        break;
    }
    case kLongSkippedLine:
        bytes.assign(size, 'j');
        bytes += "\r\nMessage:\r\nend";
        break;
    case kLongMessage:
        bytes = "\r\nMonth:\r\n1\r\nDay:\r\n1\r\nMessage:\r\n";
        bytes.append(size, 'k');
        break;
    }
    return bytes;
}

void BM_LoadLargeFile(benchmark::State& state)
{
    const auto shape = static_cast<ELargeShape>(state.range(0));
    const auto size = static_cast<std::size_t>(state.range(1)) << 20;
    {
        const std::string bytes = LargeFile(shape, size);
        WriteFile(kReminderFileName, bytes);
    }
    const long before = StatusKilobytes("VmRSS:");
    const bool bPeakKnown = ResetPeakMemory();
    std::size_t kept = 0;
    for (auto _ : state) {
        auto list = std::make_unique<CReminderList>();
        ReadReminderFile(*list);
        kept = 0;
        for (int slot = 0; slot < kSlotCount; ++slot)
            kept += list->m_month[slot].view().size() + list->m_day[slot].view().size() +
                    list->m_message[slot].view().size();
    }
    const long peak = StatusKilobytes("VmHWM:");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_MB"] = static_cast<double>(size >> 20);
    state.counters["kept_MB"] = static_cast<double>(kept) / (1 << 20);
    state.counters["peak_growth_MB"] = bPeakKnown ? static_cast<double>(peak - before) / 1024 : -1;
    std::filesystem::remove(kReminderFileName);
}

void LargeFileArguments(benchmark::internal::Benchmark* benchmark)
{
    for (int shape : {kManyRecords, kLongSkippedLine, kLongMessage})
        for (int megabytes : {25, 50, 100})
            benchmark->Args({shape, megabytes});
}

BENCHMARK(BM_LoadFullFile)->UseManualTime();
BENCHMARK(BM_SaveFullList)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_LoadLargeFile)->Apply(LargeFileArguments)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    std::string directory = (std::filesystem::temp_directory_path() / "tovalen-bench-XXXXXX").string();
    if (!::mkdtemp(directory.data()))
        return 1;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);
    return 0;
}
