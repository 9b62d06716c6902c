#pragma once

// The files of a test: reading and writing them whole, the test module's own
// fixtures (tests/data), and the lines of a CR LF text file.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace platform::test {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file of the test module's tests/data folder.
inline QString fixturePath(const char* name) { return QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QLatin1String(name); }

inline QByteArray fixtureBytes(const char* name) { return readAll(fixturePath(name)); }

// The lines of a text file without their CR LF; no empty line after the last.
inline QList<QByteArray> fileLines(const QByteArray& bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (QByteArray& s : l)
        s.chop(s.endsWith('\r') ? 1 : 0);
    return l;
}

// Lines joined into a CR LF text file.
inline QByteArray joinLines(const QList<QByteArray>& l) { return l.join("\r\n") + "\r\n"; }

} // namespace platform::test
