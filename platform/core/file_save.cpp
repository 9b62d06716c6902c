#include "platform/core/file_save.h"

#include "platform/core/context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString describe(int err)
{
    switch (err) {
    case ENOSPC: return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case EDQUOT: return QStringLiteral("Das Speicherkontingent auf dem Datenträger ist erschöpft.");
    case EFBIG: return QStringLiteral("Die Datei ist für den Datenträger zu groß.");
    case EACCES:
    case EPERM: return QStringLiteral("Der Zugriff wurde verweigert.");
    case EROFS: return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("Der Ordner existiert nicht.");
    case EISDIR: return QStringLiteral("Unter diesem Namen besteht bereits ein Ordner.");
    case EIO: return QStringLiteral("Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.");
    default: return QStringLiteral("Fehler %1 (%2).").arg(err).arg(QString::fromLocal8Bit(std::strerror(err)));
    }
}

bool fail(QString* error, int err)
{
    if (error)
        *error = describe(err);
    return false;
}

// Writes everything or reports why not; the seam may end the disk's space.
bool writeAll(int fd, const QByteArray& bytes, const DiskFault& fault)
{
    const char* p = bytes.constData();
    std::int64_t left = bytes.size();
    std::int64_t written = 0;
    while (left > 0) {
        std::int64_t chunk = left;
        if (fault.bytesTaken >= 0) {
            chunk = std::min(chunk, fault.bytesTaken - written);
            if (chunk <= 0) {
                errno = ENOSPC;
                return false;
            }
        }
        const ssize_t n = ::write(fd, p, size_t(chunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
        written += n;
    }
    return true;
}

const QString tempChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

QString leftoverPattern(const QString& targetName)
{
    return QLatin1Char('^') + QRegularExpression::escape(targetName) + QStringLiteral("\\.[A-Za-z0-9]{6}\\.tmp$");
}

void removeLeftovers(const QFileInfo& target)
{
    QDir dir = target.absoluteDir();
    const QRegularExpression re(leftoverPattern(target.fileName()));
    const QStringList names =
        dir.entryList({target.fileName() + QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (re.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
}

// Where the temporary names come from. The fuzz build draws them from a fixed
// seed: the draw loops in instrumented code as often as chance has it, and a
// fuzz run must take the same course every time. Saves at once still never
// share a file, as O_EXCL takes the next name.
QRandomGenerator& nameSource()
{
#ifdef BRAMIL_FUZZ
    thread_local QRandomGenerator fixed(1);
    return fixed;
#else
    return *QRandomGenerator::global();
#endif
}

int openTemporary(const QString& targetPath, QString& tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += tempChars[int(nameSource().bounded(tempChars.size()))];
        tempPath = targetPath + QLatin1Char('.') + suffix + QStringLiteral(".tmp");
        const int fd = ::open(QFile::encodeName(tempPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool isSaveLeftover(const QString& target, const QString& fileName)
{
    return QRegularExpression(leftoverPattern(QFileInfo(target).fileName())).match(fileName).hasMatch();
}

namespace {

std::atomic<std::uint64_t> syncs{0};

// A file written to its temporary file, flushed and closed, not yet renamed.
struct PreparedSave {
    QByteArray tempName;
    QByteArray targetName;
    QString folder;
};

bool prepare(const QString& path, const QByteArray& bytes, std::int64_t& taken, PreparedSave& out, QString* error,
             SaveSync sync)
{
    if (path.isEmpty())
        return fail(error, ENOENT);
    QFileInfo info(path);
    // A link is followed, so the file it names is replaced and the link stays.
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    if (info.isDir())
        return fail(error, EISDIR);
    const QString target = info.absoluteFilePath();
    const QByteArray targetName = QFile::encodeName(target);

    struct stat old {};
    const bool existed = ::stat(targetName.constData(), &old) == 0;

    removeLeftovers(info);

    QString tempPath;
    const int fd = openTemporary(target, tempPath);
    if (fd < 0)
        return fail(error, errno);
    const QByteArray tempName = QFile::encodeName(tempPath);
    // The disk of the seam holds its bytes for all files of one save.
    DiskFault fault = Context::instance().diskFault();
    if (fault.bytesTaken >= 0)
        fault.bytesTaken = std::max<std::int64_t>(0, fault.bytesTaken - taken);

    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(tempName.constData());
        return fail(error, err);
    };
    if (existed && ::fchmod(fd, old.st_mode & 07777) != 0 && errno != EPERM)
        return abandon(errno);
    if (!writeAll(fd, bytes, fault))
        return abandon(errno);
    // Some file systems report a full disk only when the data is flushed.
    if (fault.flushFails)
        return abandon(ENOSPC);
    if (sync != SaveSync::Unsynced) {
        ++syncs;
        if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
            return abandon(errno);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempName.constData());
        return fail(error, err);
    }
    taken += bytes.size();
    out = PreparedSave{tempName, targetName, info.absolutePath()};
    return true;
}

void discard(const PreparedSave& p)
{
    ::unlink(p.tempName.constData());
}

bool commit(const PreparedSave& p, QString* error)
{
    if (::rename(p.tempName.constData(), p.targetName.constData()) != 0) {
        const int err = errno;
        discard(p);
        return fail(error, err);
    }
    return true;
}

void syncFolder(const QString& folder)
{
    // The rename itself reaches the disk with its folder.
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ++syncs;
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

} // namespace

std::uint64_t saveSyncCount()
{
    return syncs.load();
}

bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error, SaveSync sync)
{
    return saveFilesAtomically({{path, bytes}}, error, nullptr, sync);
}

bool saveFilesAtomically(const std::vector<FileToSave>& files, QString* error, QString* failedPath, SaveSync sync)
{
    std::vector<PreparedSave> prepared;
    std::int64_t taken = 0;
    auto failAt = [&](std::size_t i) {
        for (const PreparedSave& p : prepared)
            discard(p);
        if (failedPath)
            *failedPath = files[i].path;
        return false;
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        PreparedSave p;
        if (!prepare(files[i].path, files[i].bytes, taken, p, error, sync))
            return failAt(i);
        prepared.push_back(p);
    }
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (!commit(prepared[i], error)) {
            // What was renamed already stays; the rest keeps its old file.
            for (std::size_t k = i + 1; k < prepared.size(); ++k)
                discard(prepared[k]);
            if (failedPath)
                *failedPath = files[i].path;
            return false;
        }
    }
    if (sync == SaveSync::Durable)
        for (const PreparedSave& p : prepared)
            syncFolder(p.folder);
    return true;
}

} // namespace platform
