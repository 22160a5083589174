#pragma once
// File services for the layers above: line reading in bounded memory, the
// atomic replacement of a file, the case-insensitive resolution of a file
// name, and the removal of a file. The header speaks only standard C++; the
// implementation may use Qt and the system.
//
// All names are relative to the current working directory unless they are
// absolute.
//
// Errors come back as values: a function that can fail returns false and puts
// the system's reason, in its own words ("No space left on device"), into the
// string it is given. Nothing here throws.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Reads lines from a file, chunk by chunk, or from bytes already in memory.
//
// A line ends at LF; the LF is consumed and not stored, and so is one CR
// directly before it, so CR LF and a bare LF both end a line. Every other byte
// is kept as it is, CR, NUL and 8-bit bytes included. A last line without a
// line end is a line like any other. Memory use is one chunk plus what the
// caller keeps: ReadLine keeps at most maxKept bytes of a line, and the rest
// of the line is consumed without being held.
//
// An error while reading ends the input as the end of the file would; Failed()
// tells the two apart.
class CLineReader {
public:
    static constexpr std::size_t kChunkSize = 64 * 1024;
    static constexpr std::size_t kKeepAll = static_cast<std::size_t>(-1);

    // A reader that yields nothing until Open succeeds.
    CLineReader();
    // A reader over bytes in memory; the bytes must outlive the reader.
    explicit CLineReader(std::string_view bytes);
    ~CLineReader();
    CLineReader(const CLineReader&) = delete;
    CLineReader& operator=(const CLineReader&) = delete;

    // Opens a file for reading; false, with the reason, when it cannot.
    // NoFile() then tells whether there is no file there at all: nothing, or
    // a directory.
    bool Open(const std::string& path, std::string& reason);
    bool NoFile() const { return m_bNoFile; }

    // Reads the next line into line: its first min(length, maxKept) bytes.
    // Returns false, with line empty, when no line is left.
    bool ReadLine(std::string& line, std::size_t maxKept = kKeepAll);

    bool Failed() const { return m_bFailed; }
    // The system's reason for the error that ended the input.
    const std::string& FailureReason() const { return m_strFailureReason; }

private:
    bool ReadLineAcrossChunks(std::string& line, std::size_t maxKept);
    bool Refill();

    int m_fd = -1;
    std::unique_ptr<char[]> m_buffer;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    bool m_bFailed = false;
    bool m_bNoFile = false;
    std::string m_strFailureReason;
};

// The name under which the file `name` in the current directory is found.
// When `name` exists (as any kind of entry, a dangling symlink included) it is
// `name` itself. Otherwise, when exactly one entry of the current directory
// that is not a directory matches it with ASCII letters compared without
// regard to case, it is that entry's name ("remind.tvl" for "REMIND.TVL").
// Otherwise it is `name`, under which a new file would be created.
std::string ResolveFileNameCase(const std::string& name);

// Replaces the file at path with bytes, whole or not at all.
//
// Writes a new file in the target's directory (through QSaveFile), checks
// every write, fsyncs it, gives it the permission bits of the file it
// replaces, opens the directory, renames the file over the target and then
// fsyncs the directory. A symlink at path stays a symlink, and the file it
// leads to is replaced.
//
// On a failure before the rename the old file is untouched and no temporary
// file is left. Only the directory's fsync comes after the rename: when it
// fails, the new file is complete in place, but its durability is not
// assured, and that is reported as a failure too.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& reason);

// Removes a file; false, with the reason, when it cannot.
bool RemoveFile(const std::string& path, std::string& reason);
