#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform {

// Larger than any position, settings or table file gets; a file over it is
// refused before it is read, so a reader never holds more than a few times
// this in memory.
inline constexpr std::int64_t kMaxReadFileSize = 16 * 1024 * 1024;

enum class FileRead {
    Ok,
    Missing,    // no such file (or folder on its path)
    NotAFile,   // a folder, a named pipe, a device: never read, never waited on
    TooLarge,   // over the limit
    Unreadable, // no access, or the read failed
};

// Reads a whole regular file of at most limit bytes. Every reader of the
// suite's files opens through this: it never blocks on a named pipe or a
// device, and never takes more than the limit into memory. On failure out is
// left as it was.
FileRead readRegularFile(const QString& path, QByteArray& out, std::int64_t limit = kMaxReadFileSize);

// Reads the first maxBytes of a regular file of any size (all of a shorter
// one), for a reader that looks at nothing behind its records.
FileRead readRegularFileHead(const QString& path, QByteArray& out, std::int64_t maxBytes);

// Why a file could not be read, in German, for a message; empty when it can
// be read (then the content was what a reader refused).
QString fileReadProblem(FileRead result);
// The same for a path, checked now (after a reader refused it).
QString fileReadProblem(const QString& path);
// Why a reader refused the file at path: what fileReadProblem finds, or else
// that its content is cut short or damaged.
QString whyFileRefused(const QString& path);

} // namespace platform
