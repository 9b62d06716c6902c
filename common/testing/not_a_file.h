#pragma once

// What may stand at a settings file's path instead of the file: a folder, a
// named pipe or a file larger than any the suite writes. A reader must name
// each, never take it as a missing file and never wait on the pipe.

#include "platform/core/file_read.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

namespace common::testing {

struct NotAFile {
    const char* what;
    // Puts it at path (which holds nothing yet); false when that failed.
    bool (*place)(const QString& path);
    const char* reason;
};

inline std::vector<NotAFile> notAFileCases()
{
    return {
        {"a folder", [](const QString& p) { return QDir().mkdir(p); },
         "Unter diesem Namen steht keine gewöhnliche Datei."},
        {"a named pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "Unter diesem Namen steht keine gewöhnliche Datei."},
        {"a file too large",
         [](const QString& p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.resize(platform::kMaxReadFileSize + 1);
         },
         "Die Datei ist größer als 16 MB."},
    };
}

// Removes what place put there.
inline void removeNotAFile(const QString& path)
{
    if (!QFile::remove(path))
        QDir().rmdir(path);
}

} // namespace common::testing
