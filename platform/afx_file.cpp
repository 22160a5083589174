#include "afx_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SystemReason(int error)
{
    return std::generic_category().message(error);
}

std::string QtReason(const QFileDevice& file, const char* fallback)
{
    const QString text = file.errorString();
    if (file.error() == QFileDevice::NoError || text.isEmpty())
        return fallback;
    return text.toStdString();
}

// Closes a descriptor on every path out of a scope.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int fd) : m_fd(fd) {}
    ~CFileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

bool IsDirectory(const struct dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat info {};
    return ::lstat(entry.d_name, &info) == 0 && S_ISDIR(info.st_mode);
}

// The file that QSaveFile replaces for a name: the end of its symlink chain,
// found as QSaveFile::open finds it, so that the directory we fsync is the
// directory in which the rename happened.
QFileInfo FinalTarget(const QString& name)
{
    QFileInfo target(name);
    int depth = 128;
    while (--depth && target.isSymLink())
        target.setFile(target.symLinkTarget());
    return depth > 0 ? target : QFileInfo(name);
}

int OpenDirectory(const QString& directory, std::string& reason)
{
    const QByteArray native = QFile::encodeName(directory);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        reason = SystemReason(errno);
    return fd;
}

}  // namespace

// ---------------------------------------------------------------- CLineReader

CLineReader::CLineReader() = default;

CLineReader::CLineReader(std::string_view bytes) : m_pos(bytes.data()), m_end(bytes.data() + bytes.size()) {}

CLineReader::~CLineReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CLineReader::Open(const std::string& path, std::string& reason)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_pos = m_end = nullptr;
    m_bFailed = false;
    m_strFailureReason.clear();
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    m_bNoFile = m_fd < 0 && errno == ENOENT;
    struct stat status {};
    if (m_fd >= 0 && ::fstat(m_fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        errno = EISDIR;
        m_bNoFile = true;
    }
    if (m_fd < 0) {
        reason = SystemReason(errno);
        return false;
    }
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(kChunkSize);
    return true;
}

bool CLineReader::Refill()
{
    if (m_fd < 0)
        return false;
    ssize_t count;
    do
        count = ::read(m_fd, m_buffer.get(), kChunkSize);
    while (count < 0 && errno == EINTR);
    if (count <= 0) {
        m_bFailed = count < 0;
        if (m_bFailed)
            m_strFailureReason = SystemReason(errno);
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_pos = m_buffer.get();
    m_end = m_pos + count;
    return true;
}

bool CLineReader::ReadLine(std::string& line, std::size_t maxKept)
{
    // The usual case: the whole line, with its LF, is in the buffer.
    if (m_pos != m_end) {
        const auto available = static_cast<std::size_t>(m_end - m_pos);
        if (const auto* lineFeed = static_cast<const char*>(std::memchr(m_pos, '\n', available))) {
            // The CR of a CR LF belongs to the line end, not to the text.
            const char* textEnd = lineFeed != m_pos && lineFeed[-1] == '\r' ? lineFeed - 1 : lineFeed;
            line.clear();
            line.append(m_pos, std::min(static_cast<std::size_t>(textEnd - m_pos), maxKept));
            m_pos = lineFeed + 1;
            return true;
        }
    }
    return ReadLineAcrossChunks(line, maxKept);
}

bool CLineReader::ReadLineAcrossChunks(std::string& line, std::size_t maxKept)
{
    line.clear();
    std::size_t length = 0;  // bytes of the line so far, kept or not
    char lastByte = 0;
    bool bTookAny = false;
    for (;;) {
        if (m_pos == m_end && !Refill())
            return bTookAny;
        bTookAny = true;
        const auto available = static_cast<std::size_t>(m_end - m_pos);
        const auto* lineFeed = static_cast<const char*>(std::memchr(m_pos, '\n', available));
        const std::size_t count = lineFeed ? static_cast<std::size_t>(lineFeed - m_pos) : available;
        if (count > 0) {
            if (line.size() < maxKept)
                line.append(m_pos, std::min(count, maxKept - line.size()));
            lastByte = m_pos[count - 1];
            length += count;
        }
        if (lineFeed) {
            m_pos = lineFeed + 1;
            if (length > 0 && lastByte == '\r' && line.size() == length)
                line.pop_back();
            return true;
        }
        m_pos = m_end;
    }
}

// ------------------------------------------------------------ names and files

std::string ResolveFileNameCase(const std::string& name)
{
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0)
        return name;
    DIR* directory = ::opendir(".");
    if (!directory)
        return name;
    std::string match;
    int matches = 0;
    while (const struct dirent* entry = ::readdir(directory)) {
        if (EqualIgnoringAsciiCase(entry->d_name, name) && !IsDirectory(*entry)) {
            match = entry->d_name;
            ++matches;
        }
    }
    ::closedir(directory);
    return matches == 1 ? match : name;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& reason)
{
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const QFileInfo target = FinalTarget(name);
    struct stat old {};
    const bool bReplacing = ::stat(QFile::encodeName(target.filePath()).constData(), &old) == 0;

    // QSaveFile's temporary file is removed by its destructor unless commit()
    // has renamed it, so every early return below leaves the old file alone.
    // QSaveFile refuses to replace a file that may not be written, but in
    // words of its own ("Existing file ... is not writable"); the system's
    // reason says why, a read-only file system for one.
    if (bReplacing && ::access(QFile::encodeName(target.filePath()).constData(), W_OK) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    QSaveFile file(name);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = QtReason(file, "Cannot create the temporary file");
        return false;
    }
    // QSaveFile copies the old permission bits but ignores a failure to do so.
    if (bReplacing && ::fchmod(file.handle(), old.st_mode & 07777) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    // When the system takes part of the bytes and then fails, QFileDevice
    // reports the short count without a reason; writing the rest again brings
    // the failure, and its reason, to light.
    const char* data = bytes.data();
    auto left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0) {
            reason = QtReason(file, "Nothing could be written");
            return false;
        }
        data += written;
        left -= written;
    }
    // QSaveFile syncs before its rename too, but ignores a failure.
    if (::fsync(file.handle()) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    // The directory is opened before the rename, so that a directory that
    // cannot be opened stops the save while the old file is still in place.
    CFileDescriptor directory(OpenDirectory(target.absolutePath(), reason));
    if (directory.Get() < 0)
        return false;
    if (!file.commit()) {
        reason = QtReason(file, "Cannot rename the temporary file");
        return false;
    }
    if (::fsync(directory.Get()) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    return true;
}

bool RemoveFile(const std::string& path, std::string& reason)
{
    if (std::remove(path.c_str()) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    return true;
}
