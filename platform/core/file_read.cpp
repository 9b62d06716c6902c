#include "platform/core/file_read.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FileRead openRegular(const QString& path, int& fd, std::int64_t limit)
{
    fd = -1;
    if (path.isEmpty())
        return FileRead::Missing;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a named pipe returns at once; the file
    // kind is checked on the open descriptor, not on the name.
    int f;
    do {
        f = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (f < 0 && errno == EINTR);
    if (f < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return FileRead::Missing;
        if (errno == ENXIO || errno == EISDIR)
            return FileRead::NotAFile;
        return FileRead::Unreadable;
    }
    struct stat st {};
    if (::fstat(f, &st) != 0) {
        ::close(f);
        return FileRead::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(f);
        return FileRead::NotAFile;
    }
    if (st.st_size > limit) {
        ::close(f);
        return FileRead::TooLarge;
    }
    fd = f;
    return FileRead::Ok;
}

} // namespace

namespace {

// Reads an opened file to its end or to `limit` bytes: beyond the limit the
// read either stops there (a head is all that is wanted) or fails as too
// large; a file that grows while it is read is held to the limit too.
FileRead readOpened(int fd, QByteArray& out, std::int64_t limit, bool headOnly)
{
    QByteArray bytes;
    FileRead result = FileRead::Ok;
    char buf[65536];
    while (!headOnly || bytes.size() < limit) {
        const std::int64_t want = headOnly ? std::min<std::int64_t>(sizeof buf, limit - bytes.size()) : sizeof buf;
        const ssize_t n = ::read(fd, buf, size_t(want));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result = FileRead::Unreadable;
            break;
        }
        if (n == 0)
            break;
        if (bytes.size() + n > limit) {
            result = FileRead::TooLarge;
            break;
        }
        bytes.append(buf, qsizetype(n));
    }
    ::close(fd);
    if (result == FileRead::Ok)
        out = std::move(bytes);
    return result;
}

} // namespace

FileRead readRegularFile(const QString& path, QByteArray& out, std::int64_t limit)
{
    int fd = -1;
    const FileRead opened = openRegular(path, fd, limit);
    return opened == FileRead::Ok ? readOpened(fd, out, limit, false) : opened;
}

FileRead readRegularFileHead(const QString& path, QByteArray& out, std::int64_t maxBytes)
{
    int fd = -1;
    const FileRead opened = openRegular(path, fd, std::numeric_limits<std::int64_t>::max());
    return opened == FileRead::Ok ? readOpened(fd, out, maxBytes, true) : opened;
}

QString fileReadProblem(FileRead result)
{
    switch (result) {
    case FileRead::Ok: return QString();
    case FileRead::Missing: return QStringLiteral("Die Datei existiert nicht.");
    case FileRead::NotAFile: return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei.");
    case FileRead::TooLarge:
        return QStringLiteral("Die Datei ist größer als %1 MB und kann keine Position dieses Programms sein.")
            .arg(kMaxReadFileSize / (1024 * 1024));
    case FileRead::Unreadable: return QStringLiteral("Der Zugriff auf die Datei wurde verweigert oder das Lesen schlug fehl.");
    }
    return QString();
}

QString fileReadProblem(const QString& path)
{
    int fd = -1;
    const FileRead r = openRegular(path, fd, kMaxReadFileSize);
    if (fd >= 0)
        ::close(fd);
    return fileReadProblem(r);
}

QString whyFileRefused(const QString& path)
{
    const QString problem = fileReadProblem(path);
    return problem.isEmpty() ? QStringLiteral("Die Datei ist unvollständig oder beschädigt!") : problem;
}

} // namespace platform
