#include "afx_handoff_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads until `maxBytes` bytes, a line feed or the end of the file.
std::string ReadLine(int fd, std::size_t maxBytes)
{
    std::string line(maxBytes, '\0');
    std::size_t length = 0;
    while (length < maxBytes) {
        const ssize_t got = ::read(fd, line.data() + length, maxBytes - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += static_cast<std::size_t>(got);
        if (line.find('\n') < length)
            break;
    }
    line.resize(std::min(length, line.find('\n')));
    return line;
}

}  // namespace

BOOL AfxWriteHandoffFile(LPCTSTR name, std::string_view bytes)
{
    // mkostemp creates with O_EXCL, so nothing that already stands under the
    // private name can be opened through it.
    std::string temporary = std::string(name) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return FALSE;
    const bool written = WriteAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), name) != 0) {
        ::unlink(temporary.c_str());
        return FALSE;
    }
    return TRUE;
}

std::string AfxReadHandoffLine(LPCTSTR name, std::size_t maxBytes)
{
    // Non-blocking, so that a pipe put there in the meantime cannot stall
    // the program before it is turned away as not a regular file.
    const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat status {};
    std::string line;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        line = ReadLine(fd, maxBytes);
    ::close(fd);
    return line;
}

BOOL AfxRemoveHandoffFile(LPCTSTR name)
{
    return ::unlink(name) == 0 ? TRUE : FALSE;
}
