/*
 * Defines open, write, close and other file calls under their C library names, so that the
 * program's calls land here and tests can record them, make them fail or kill the process at one
 * of them. Each wrapper hands its call to Intercept, which returns a verdict; the wrapper then
 * fails with errno set, shortens the write, or forwards to the real function found with dlsym. The
 * control functions and the wrappers meet in one SState. Match counts start when faults are armed,
 * so a test arms them just before the step it examines.
 */
#include "fault_injection.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds only while Unlink is the last enumerator. A kind added after it would index past the end
// of m_recordedCounts.
constexpr std::size_t kCallKinds = static_cast<std::size_t>(ESysCall::Unlink) + 1;

// An armed fault with its own count of matching calls, so that two faults on the same kind of call
// count separately.
struct SArmedFault {
    SFault m_fault;
    int m_nMatched = 0;
};

// Everything the tests set and the wrappers read. An empty gate path means the faults are always
// live, and a kill number of 0 means no kill.
struct SState {
    std::mutex m_mutex;  // window tests may make file calls from more than one thread
    bool m_bRecording = false;
    std::vector<SSysCallRecord> m_records;
    std::array<int, kCallKinds> m_recordedCounts{};
    std::vector<SArmedFault> m_faults;
    std::string m_strGate;
    int m_nKillAt = 0;
    int m_nCallsSinceKillSet = 0;
    bool m_bTmpfileUnsupported = false;
};

// Built on first use, so a file call made while other globals are still being constructed already
// finds a complete state.
SState& State()
{
    static SState state;
    return state;
}

// Keeps the bookkeeping's own calls out.
thread_local bool t_bInside = false;

// RTLD_NEXT looks past this object for the next definition of the name. An ordinary lookup could
// find the wrapper itself and recurse without end. Callers keep the result in a static, so each
// name is looked up once.
template <class Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// readlink adds no terminating null, so the string is built from the returned length. A failure
// gives an empty string, and a target over 4096 bytes is cut off.
std::string ReadLink(const std::string& link)
{
    char target[4096];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

// What a descriptor refers to; an unnamed temporary file reads as
// "DIR/#inode (deleted)".
std::string DescriptorPath(int fd)
{
    // The link under /proc/self/fd gives the path behind an open descriptor. If it cannot be read,
    // as for a closed descriptor 7, the text is "fd 7".
    const std::string target = ReadLink("/proc/self/fd/" + std::to_string(fd));
    return target.empty() ? "fd " + std::to_string(fd) : target;
}

// path made absolute against the directory descriptor, or the current
// directory for AT_FDCWD.
std::string AbsolutePath(int directory, const char* path)
{
    if (!path)
        return {};
    // An absolute path ignores the directory, as the system calls do. A relative "a.txt" in
    // "/tmp/x" becomes "/tmp/x/a.txt"; parts such as ".." are left as they are.
    if (path[0] == '/')
        return path;
    std::string base;
    if (directory == AT_FDCWD) {
        char cwd[4096];
        base = ::getcwd(cwd, sizeof cwd) ? cwd : "";
    } else {
        base = DescriptorPath(directory);
    }
    return base + "/" + path;
}

bool IsDirectory(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

// O_TMPFILE contains the O_DIRECTORY bit, so the whole mask is compared. Testing for any common
// bit would take a plain directory open for a temporary file.
bool IsTmpfileOpen(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

bool IsWritingOpen(int flags)
{
    // The access mode is a field, not a set of flags, and is masked out before comparing. A
    // read-only open with O_CREAT or O_TRUNC still changes the disk and so counts as writing.
    return (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) || (flags & O_TRUNC) || IsTmpfileOpen(flags);
}

bool IsUnder(std::string_view path, std::string_view directory)
{
    // Compares whole path parts: "/tmp/a" and "/tmp/a/b" are under "/tmp/a", but "/tmp/ab" is not.
    // The test for equal sizes comes first, which keeps the index inside path.
    return path.starts_with(directory) &&
           (path.size() == directory.size() || path[directory.size()] == '/' || directory.ends_with('/'));
}

// One intercepted call, as far as the faults and the records need it.
struct SCall {
    int m_nFlags = 0;
    bool m_bDirectory = false;
    std::string m_strPath;
};

// An empty m_strUnder matches every path. The limit to writing opens applies to Open alone and is
// ignored for other kinds.
bool Matches(const SFault& fault, ESysCall call, const SCall& info)
{
    if (fault.m_call != call)
        return false;
    if (fault.m_bWritingOpensOnly && call == ESysCall::Open && !IsWritingOpen(info.m_nFlags))
        return false;
    return fault.m_strUnder.empty() || IsUnder(info.m_strPath, fault.m_strUnder);
}

// What one intercepted call is to do.
struct SVerdict {
    // The default lets the call go ahead unchanged.
    bool m_bFail = false;
    long m_nShortWrite = 0;
};

// Records the call when recording, kills the process at the chosen call, and
// says whether an armed fault hits it. describe fills in what the call
// touches; it runs only when something needs it.
template <class Describe>
SVerdict Intercept(ESysCall call, Describe describe)
{
    // Lets calls made by the bookkeeping on this thread straight through. They would otherwise be
    // recorded, and would lock the mutex a second time on the same thread.
    if (t_bInside)
        return {};
    t_bInside = true;
    SState& state = State();
    std::lock_guard lock(state.m_mutex);
    // Counts calls of every kind. With 3, two calls go through and the process dies at the third
    // before it reaches the real function, so that call leaves no trace on disk.
    if (state.m_nKillAt > 0 && ++state.m_nCallsSinceKillSet == state.m_nKillAt)
        ::raise(SIGKILL);
    SCall info;
    bool bDescribed = false;
    // Describing a descriptor costs system calls of its own, so it is put off until needed and
    // done at most once, however many faults are armed.
    auto described = [&]() -> const SCall& {
        if (!bDescribed)
            describe(info);
        bDescribed = true;
        return info;
    };
    if (state.m_bRecording) {
        const SCall& what = described();
        // Numbered from 1 within its kind, whatever the path. An armed fault counts only the calls
        // that match it, so the two numbers agree only when its filters let the same calls
        // through.
        state.m_records.push_back({call, ++state.m_recordedCounts[static_cast<std::size_t>(call)], what.m_nFlags,
                                   what.m_bDirectory, what.m_strPath});
    }
    SVerdict verdict;
    const bool bGateOpen = state.m_strGate.empty() || ::access(state.m_strGate.c_str(), F_OK) == 0;
    for (SArmedFault& armed : state.m_faults) {
        const SFault& fault = armed.m_fault;
        // While the gate file does not exist, matching calls do not advance the count either, so
        // occurrences are numbered from the moment it appears.
        if (!bGateOpen || !Matches(fault, call, described()))
            continue;
        const int occurrence = ++armed.m_nMatched;
        // With occurrence 2 the first match passes and the second is hit; the third and later ones
        // are hit only with m_bFromThenOn.
        if (occurrence == fault.m_nOccurrence || (fault.m_bFromThenOn && occurrence > fault.m_nOccurrence)) {
            // A short write length of 0 means outright failure. When several faults hit the same
            // call, the last one in the list decides these two fields.
            verdict.m_bFail = fault.m_nShortWrite == 0;
            verdict.m_nShortWrite = fault.m_nShortWrite;
            // The call has already been described by now, so matching the remaining faults makes
            // no system call that could overwrite errno.
            if (verdict.m_bFail)
                errno = fault.m_nError;
        }
    }
    t_bInside = false;
    return verdict;
}

// Callers pass a mode only with O_CREAT or O_TMPFILE, and reading an argument that was not passed
// is undefined. In the other cases 0 is handed on and has no effect.
mode_t ModeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) || IsTmpfileOpen(flags) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

// The common part of the four open functions: -1 with errno set when the
// open is to fail, 0 when it is to go ahead.
int InterceptOpen(int directory, const char* path, int flags)
{
    // Answers as a file system without unnamed temporary files would. It returns ahead of
    // Intercept, so such an open is not recorded and counts towards neither a fault nor a kill.
    if (IsTmpfileOpen(flags) && State().m_bTmpfileUnsupported) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const SVerdict verdict = Intercept(ESysCall::Open, [&](SCall& info) {
        info.m_nFlags = flags;
        info.m_strPath = AbsolutePath(directory, path);
    });
    return verdict.m_bFail ? -1 : 0;
}

// Looks the descriptor up before the real call runs. For close this is the only chance, since the
// link to its path is gone afterwards.
SVerdict InterceptDescriptor(ESysCall call, int fd)
{
    return Intercept(call, [&](SCall& info) {
        info.m_bDirectory = IsDirectory(fd);
        info.m_strPath = DescriptorPath(fd);
    });
}

// Runs function only when the call is to go ahead; on a failure Intercept has already set errno.
template <class Function>
int FailOr(ESysCall call, int fd, Function function)
{
    return InterceptDescriptor(call, fd).m_bFail ? -1 : function();
}

// The same for calls that name a path. Those with two paths pass the destination, so faults and
// records go by where a file ends up.
template <class Function>
int FailOrPath(ESysCall call, int directory, const char* path, Function function)
{
    const SVerdict verdict = Intercept(call, [&](SCall& info) { info.m_strPath = AbsolutePath(directory, path); });
    return verdict.m_bFail ? -1 : function();
}

}  // namespace

const char* SysCallName(ESysCall call)
{
    // Must list the names in the order of ESysCall, because the value is used as the index without
    // a range check.
    static const char* const kNames[] = {"open", "write", "fsync", "fdatasync", "fchmod",
                                         "linkat", "rename", "close", "unlink"};
    return kNames[static_cast<std::size_t>(call)];
}

void StartRecording()
{
    SState& state = State();
    std::lock_guard lock(state.m_mutex);
    state.m_records.clear();
    // Restarts the numbering, so that the first call of each kind in a new recording is 1 again.
    state.m_recordedCounts = {};
    state.m_bRecording = true;
}

std::vector<SSysCallRecord> StopRecording()
{
    SState& state = State();
    std::lock_guard lock(state.m_mutex);
    state.m_bRecording = false;
    // Hands the records over and leaves the list empty, so a second stop without a start returns
    // nothing.
    return std::exchange(state.m_records, {});
}

// Replaces the earlier set rather than adding to it, and every count starts from 0.
void ArmFaults(std::vector<SFault> faults)
{
    SState& state = State();
    std::lock_guard lock(state.m_mutex);
    state.m_faults.clear();
    for (SFault& fault : faults)
        state.m_faults.push_back({std::move(fault)});
}

// Clears the faults alone; the gate, the kill number and the refusal of temporary files stay as
// they were set.
void DisarmFaults()
{
    SState& state = State();
    std::lock_guard lock(state.m_mutex);
    state.m_faults.clear();
}

void SetFaultGate(std::string path)
{
    SState& state = State();
    std::lock_guard lock(state.m_mutex);
    state.m_strGate = std::move(path);
}

// Counting starts afresh from this call, and 0 turns the kill off.
void KillAtCall(int nth)
{
    SState& state = State();
    std::lock_guard lock(state.m_mutex);
    state.m_nKillAt = nth;
    state.m_nCallsSinceKillSet = 0;
}

void SetTmpfileUnsupported(bool bUnsupported) { State().m_bTmpfileUnsupported = bUnsupported; }

// ------------------------------------------------------- the interposed calls

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(const char*, int, ...)>("open");
    return InterceptOpen(AT_FDCWD, path, flags) < 0 ? -1 : real(path, flags, mode);
}

// A program may be linked to either name, so both are defined, and each forwards to the real
// function of its own name.
int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(const char*, int, ...)>("open64");
    return InterceptOpen(AT_FDCWD, path, flags) < 0 ? -1 : real(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat");
    // Passing the mode every time is harmless, since the real function reads it only when the
    // flags call for it.
    return InterceptOpen(directory, path, flags) < 0 ? -1 : real(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat64");
    return InterceptOpen(directory, path, flags) < 0 ? -1 : real(directory, path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t count)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    const SVerdict verdict = InterceptDescriptor(ESysCall::Write, fd);
    if (verdict.m_bFail)
        return -1;
    // The shortened count goes to the real write, so those bytes do reach the file and the caller
    // gets a true partial result: with a limit of 3, a write of 10 returns 3. A write of 3 bytes
    // or fewer goes through whole.
    if (verdict.m_nShortWrite > 0 && count > static_cast<size_t>(verdict.m_nShortWrite))
        count = static_cast<size_t>(verdict.m_nShortWrite);
    return real(fd, data, count);
}

int fsync(int fd)
{
    static const auto real = Real<int (*)(int)>("fsync");
    return FailOr(ESysCall::Fsync, fd, [&] { return real(fd); });
}

// A kind of its own, so a fault armed for Fsync does not touch it.
int fdatasync(int fd)
{
    static const auto real = Real<int (*)(int)>("fdatasync");
    return FailOr(ESysCall::Fdatasync, fd, [&] { return real(fd); });
}

int fchmod(int fd, mode_t mode)
{
    static const auto real = Real<int (*)(int, mode_t)>("fchmod");
    return FailOr(ESysCall::Fchmod, fd, [&] { return real(fd, mode); });
}

int close(int fd)
{
    static const auto real = Real<int (*)(int)>("close");
    // The descriptor is closed even when the call reports a failure, as
    // Linux does.
    if (!InterceptDescriptor(ESysCall::Close, fd).m_bFail)
        return real(fd);
    // The real close may set errno itself, so the injected error is kept aside and put back for
    // the caller.
    const int error = errno;
    real(fd);
    errno = error;
    return -1;
}

int linkat(int fromDirectory, const char* from, int toDirectory, const char* to, int flags)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return FailOrPath(ESysCall::Linkat, toDirectory, to,
                      [&] { return real(fromDirectory, from, toDirectory, to, flags); });
}

// The three rename functions share one kind, so their calls are numbered together whichever one
// the program uses.
int rename(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return FailOrPath(ESysCall::Rename, AT_FDCWD, to, [&] { return real(from, to); });
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    return FailOrPath(ESysCall::Rename, toDirectory, to, [&] { return real(fromDirectory, from, toDirectory, to); });
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return FailOrPath(ESysCall::Rename, toDirectory, to,
                      [&] { return real(fromDirectory, from, toDirectory, to, flags); });
}

int unlink(const char* path)
{
    static const auto real = Real<int (*)(const char*)>("unlink");
    return FailOrPath(ESysCall::Unlink, AT_FDCWD, path, [&] { return real(path); });
}

// Removing a directory with AT_REMOVEDIR comes through here too and counts as an Unlink.
int unlinkat(int directory, const char* path, int flags)
{
    static const auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    return FailOrPath(ESysCall::Unlink, directory, path, [&] { return real(directory, path, flags); });
}

}  // extern "C"
