// Time from exec to the first paint, and peak memory, of the program with a
// full reminder file, against a bare dialog with the same widgets started
// the same way in the same run: startup_bench PROGRAM_PROBE FLOOR_PROBE [RUNS]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A full file: 368 records whose three texts are 249 characters each.
void WriteFullFile(const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::binary);
    const std::string text(249, 'r');
    for (int i = 0; i < 368; ++i)
        out << "\r\nMonth:\r\n" << text << "\r\nDay:\r\n" << text << "\r\nMessage:\r\n" << text;
}

bool RunOnce(const char* program, const std::filesystem::path& dir, Sample& sample)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const long long start = MonotonicNanoseconds();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char buffer[64] = {};
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    sample.milliseconds = static_cast<double>(std::atoll(buffer) - start) / 1e6;
    sample.peakKilobytes = usage.ru_maxrss;
    return true;
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_PROBE FLOOR_PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    // The probes run in a scratch directory, so name them absolutely.
    const std::string programProbe = std::filesystem::absolute(argv[1]).string();
    const std::string floorProbe = std::filesystem::absolute(argv[2]).string();
    const auto dir = std::filesystem::temp_directory_path() / ("startup-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    WriteFullFile(dir / "REMIND.TVL");
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
    if (!getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);

    std::vector<double> programMs, floorMs;
    std::vector<long> programKb, floorKb;
    for (int i = 0; i < runs + 1; ++i) {
        Sample program{}, floor{};
        // Alternate, so that drift of the machine touches both alike.
        if (!RunOnce(programProbe.c_str(), dir, program) || !RunOnce(floorProbe.c_str(), dir, floor)) {
            std::fprintf(stderr, "a probe failed to start or to paint\n");
            return 1;
        }
        if (i == 0)
            continue;  // warms the file cache
        programMs.push_back(program.milliseconds), floorMs.push_back(floor.milliseconds);
        programKb.push_back(program.peakKilobytes), floorKb.push_back(floor.peakKilobytes);
    }
    std::filesystem::remove_all(dir);

    const double pm = Median(programMs), fm = Median(floorMs);
    const long pk = Median(programKb), fk = Median(floorKb);
    std::printf("platform: %s, runs: %d (medians)\n", getenv("DISPLAY") ? "X11" : "offscreen", runs);
    std::printf("exec to first paint: program %.1f ms, floor %.1f ms, ratio %.2f\n", pm, fm, pm / fm);
    std::printf("peak RSS:            program %ld KiB, floor %ld KiB, ratio %.2f\n", pk, fk,
                static_cast<double>(pk) / static_cast<double>(fk));
    return 0;
}
