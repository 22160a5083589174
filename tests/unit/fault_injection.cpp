/*
 * Defines open, write, fsync, close, rename and related calls in place of the C library's, so that
 * tests can record them and make chosen ones fail. Each wrapper first asks Intercept, which logs
 * the call while recording and compares its number with the armed faults. The wrapper then returns
 * -1 with errno set or passes the call on to the real function. Recording and faults share one
 * global state but count separately, each from its own start. Faults stay armed until they are
 * disarmed or replaced. The state has no lock, so the watched calls must come from one thread at a
 * time.
 */
#include "fault_injection.h"

#include <array>
#include <cerrno>
#include <cstdarg>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(sizeof(long) == 8, "open64 and openat64 are aliases of open and openat on 64-bit systems only");

namespace {

// This works only while Unlink is the last value of ESysCall. The count arrays below are indexed
// by the value.
constexpr std::size_t kCallKinds = static_cast<std::size_t>(ESysCall::Unlink) + 1;

struct SState {
    bool m_bRecording = false;
    std::vector<SSysCallRecord> m_records;
    std::array<int, kCallKinds> m_recordedCounts{};
    std::vector<SFault> m_faults;
    // Advances only while at least one fault is armed, and ArmFaults sets it back to zero.
    std::array<int, kCallKinds> m_armedCounts{};
    bool m_bTmpfileUnsupported = false;
    bool m_bInside = false;  // keeps the bookkeeping's own calls out
};

SState& State()
{
    // A static inside the function is built at its first use. Wrapped calls can arrive while other
    // globals are still being set up, before a global here would be ready.
    static SState state;
    return state;
}

template <class Function>
Function Real(const char* name)
{
    // RTLD_NEXT searches only behind this object. Calling the function by its name would reach the
    // wrapper again and never end.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

std::string DescribeDescriptor(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[512];
    // readlink does not end the text with a NUL, so the string is built from the returned length.
    // When the link cannot be read, descriptor 7 is described as "fd 7".
    const ssize_t length = ::readlink(link, target, sizeof target);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : "fd " + std::to_string(fd);
}

bool IsDirectory(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

// What one intercepted call is to do.
struct SVerdict {
    bool m_bFail = false;
    long m_nShortWrite = 0;
};

// Records the call when recording, and says whether an armed fault hits it.
// describe fills in the record; it runs only while recording.
template <class Describe>
SVerdict Intercept(ESysCall call, Describe describe)
{
    SState& state = State();
    // A wrapped call made by the bookkeeping itself goes straight through, neither recorded nor
    // counted. Without this it would come back in here and shift the numbers.
    if (state.m_bInside)
        return {};
    state.m_bInside = true;
    const auto kind = static_cast<std::size_t>(call);
    if (state.m_bRecording) {
        SSysCallRecord record{call, ++state.m_recordedCounts[kind], 0, false, {}};
        // This runs before the real call, so a descriptor about to be closed can still be looked
        // up.
        describe(record);
        state.m_records.push_back(std::move(record));
    }
    SVerdict verdict;
    if (!state.m_faults.empty()) {
        const int occurrence = ++state.m_armedCounts[kind];
        for (const SFault& fault : state.m_faults) {
            if (fault.m_call != call)
                continue;
            // Occurrences count from 1. A fault for the second write lets the first pass and hits
            // the second; with m_bFromThenOn it hits the third and later ones too. When several
            // faults match, the last in the list decides.
            if (occurrence == fault.m_nOccurrence || (fault.m_bFromThenOn && occurrence > fault.m_nOccurrence)) {
                // A fault with a short write length does not fail the call. It only limits how
                // much is written, and errno is left alone.
                verdict.m_bFail = fault.m_nShortWrite == 0;
                verdict.m_nShortWrite = fault.m_nShortWrite;
                if (verdict.m_bFail)
                    errno = fault.m_nError;
            }
        }
    }
    state.m_bInside = false;
    return verdict;
}

// O_TMPFILE contains the bit of O_DIRECTORY, so all its bits must be compared. A test for any
// common bit would also take a plain directory open for a temporary file.
bool IsTmpfileOpen(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

mode_t ModeArgument(int flags, va_list arguments)
{
    // Callers pass a mode only with these flags. Reading an argument that was not passed is
    // undefined, so otherwise the result is 0.
    return (flags & O_CREAT) || IsTmpfileOpen(flags) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

// The common part of the open functions: -1 with errno set when the open is
// to fail, 0 when it is to go ahead.
int InterceptOpen(const char* path, int flags)
{
    // This refusal comes before Intercept, so it is neither recorded nor counted. The open that a
    // caller tries next gets the number this one would have had.
    if (IsTmpfileOpen(flags) && State().m_bTmpfileUnsupported) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const SVerdict verdict = Intercept(ESysCall::Open, [&](SSysCallRecord& record) {
        record.m_nFlags = flags;
        record.m_strWhat = path;
    });
    return verdict.m_bFail ? -1 : 0;
}

template <class Function>
int FailOr(ESysCall call, int fd, Function function)
{
    const SVerdict verdict = Intercept(call, [&](SSysCallRecord& record) {
        record.m_bDirectory = IsDirectory(fd);
        record.m_strWhat = DescribeDescriptor(fd);
    });
    // On a fault the real function is not run, so the failed call has no effect on the file.
    return verdict.m_bFail ? -1 : function();
}

template <class Function>
int FailOrPath(ESysCall call, const char* path, Function function)
{
    const SVerdict verdict = Intercept(call, [&](SSysCallRecord& record) { record.m_strWhat = path; });
    return verdict.m_bFail ? -1 : function();
}

}  // namespace

const char* SysCallName(ESysCall call)
{
    // The names are indexed by the enum value and must stay in the order of ESysCall.
    static const char* const kNames[] = {"open", "write", "fsync", "fdatasync", "fchmod",
                                         "linkat", "rename", "close", "unlink"};
    return kNames[static_cast<std::size_t>(call)];
}

void StartRecording()
{
    SState& state = State();
    state.m_records.clear();
    state.m_recordedCounts = {};
    state.m_bRecording = true;
}

std::vector<SSysCallRecord> StopRecording()
{
    SState& state = State();
    state.m_bRecording = false;
    return std::exchange(state.m_records, {});
}

void ArmFaults(std::vector<SFault> faults)
{
    SState& state = State();
    // Occurrence numbers start at the moment of arming, so calls made earlier in the test do not
    // matter.
    state.m_armedCounts = {};
    state.m_faults = std::move(faults);
}

void DisarmFaults() { State().m_faults.clear(); }

// This switch is separate from the faults: DisarmFaults does not reset it.
void SetTmpfileUnsupported(bool bUnsupported) { State().m_bTmpfileUnsupported = bUnsupported; }

// ------------------------------------------------------- the interposed calls

extern "C" {

int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat");
    return InterceptOpen(path, flags) < 0 ? -1 : real(directory, path, flags, mode);
}

// open is openat in the current directory; the 64 variants are the same
// functions on a 64-bit system.
int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    // This reaches the openat above, not the library's, so one open gives one record and one
    // count.
    return openat(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int directory, const char* path, int flags, ...) __attribute__((alias("openat")));

ssize_t write(int fd, const void* data, size_t count)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    const SVerdict verdict = Intercept(ESysCall::Write, [&](SSysCallRecord& record) {
        // The record shows the size that was asked for, even if a fault shortens the write below.
        record.m_strWhat = DescribeDescriptor(fd) + ", " + std::to_string(count) + " bytes";
    });
    if (verdict.m_bFail)
        return -1;
    // With a limit of 3, a write of 10 bytes writes 3 and returns 3, and the caller has to send
    // the rest. A write of 2 bytes is not changed.
    if (verdict.m_nShortWrite > 0 && count > static_cast<size_t>(verdict.m_nShortWrite))
        count = static_cast<size_t>(verdict.m_nShortWrite);
    return real(fd, data, count);
}

int fsync(int fd)
{
    static const auto real = Real<int (*)(int)>("fsync");
    return FailOr(ESysCall::Fsync, fd, [&] { return real(fd); });
}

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
    const SVerdict verdict = Intercept(ESysCall::Close, [&](SSysCallRecord& record) {
        record.m_bDirectory = IsDirectory(fd);
        record.m_strWhat = DescribeDescriptor(fd);
    });
    if (!verdict.m_bFail)
        return real(fd);
    // The real close may change errno, so the injected error is kept aside and put back.
    const int error = errno;
    real(fd);
    errno = error;
    return -1;
}

int linkat(int fromDirectory, const char* from, int toDirectory, const char* to, int flags)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return FailOrPath(ESysCall::Linkat, to, [&] { return real(fromDirectory, from, toDirectory, to, flags); });
}

int rename(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return FailOrPath(ESysCall::Rename, to, [&] { return real(from, to); });
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    // All the rename variants count as one kind, so a fault for the first rename hits whichever
    // variant is called first. The record names the destination.
    return FailOrPath(ESysCall::Rename, to, [&] { return real(fromDirectory, from, toDirectory, to); });
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return FailOrPath(ESysCall::Rename, to, [&] { return real(fromDirectory, from, toDirectory, to, flags); });
}

int unlink(const char* path)
{
    static const auto real = Real<int (*)(const char*)>("unlink");
    return FailOrPath(ESysCall::Unlink, path, [&] { return real(path); });
}

int unlinkat(int directory, const char* path, int flags)
{
    static const auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    // Removing a directory through unlinkat counts as an Unlink too, since the flags are not
    // looked at.
    return FailOrPath(ESysCall::Unlink, path, [&] { return real(directory, path, flags); });
}

}  // extern "C"
