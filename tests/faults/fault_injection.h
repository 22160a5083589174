#pragma once
// Fault injection for the file tests: a program that links fault_injection.cpp
// defines the libc file functions that QSaveFile and platform/ call (open,
// write, fsync, fdatasync, fchmod, linkat, rename, close, unlink and their *at
// and 64 variants). Each one passes the call on to libc (found with
// dlsym(RTLD_NEXT)) unless a fault is armed for it; then the chosen call fails
// with the chosen errno, or writes fewer bytes than asked. The calls can also
// be recorded, so that a test can fail each step of a save in turn, and the
// process can be killed at any one of them.
//
// An executable that links the objects must export these symbols
// (ENABLE_EXPORTS), so that the calls from libQt6Core bind to them; a shared
// library built from them works as an LD_PRELOAD (fault_preload.cpp). Under
// AddressSanitizer the program's definitions still come first, and RTLD_NEXT
// reaches the sanitizer's own interceptors, which reach libc.

#include <string>
#include <vector>

enum class ESysCall { Open, Write, Fsync, Fdatasync, Fchmod, Linkat, Rename, Close, Unlink };

const char* SysCallName(ESysCall call);

struct SSysCallRecord {
    ESysCall m_call;
    int m_nOccurrence;      // 1 for the first call of its kind since recording began
    int m_nFlags;           // Open: the open flags
    bool m_bDirectory;      // Fsync, Close: the descriptor is a directory's
    std::string m_strWhat;  // a path, or what a descriptor refers to
};

struct SFault {
    ESysCall m_call;
    int m_nOccurrence;          // the nth call that this fault matches since Arm, 1-based
    int m_nError = 0;           // errno for a failing call
    bool m_bFromThenOn = false; // every later matching call fails too
    long m_nShortWrite = 0;     // Write: write at most this many bytes instead of failing
    // When set, only calls on entries of this directory (an absolute path,
    // the directory itself included) match.
    std::string m_strUnder{};
    // Open: only opens that create a file or open one for writing match.
    bool m_bWritingOpensOnly = false;
};

void StartRecording();
std::vector<SSysCallRecord> StopRecording();

void ArmFaults(std::vector<SFault> faults);
void DisarmFaults();

// While a gate is set, the armed faults act only while the file at path
// exists, so that a test outside the process can lift them; empty clears it.
void SetFaultGate(std::string path);

// The process kills itself with SIGKILL just before the nth intercepted call
// (of any kind) from now on; 0 turns it off.
void KillAtCall(int nth);

// While set, every open with O_TMPFILE fails with EOPNOTSUPP, as on a file
// system that lacks it; QSaveFile then falls back to a named temporary file.
void SetTmpfileUnsupported(bool bUnsupported);
