#pragma once

// The data-file tests of both column programs: their test files, a file
// with one line replaced or cut after some lines, and the check that a
// refused file leaves the open position as it was.

#include "common/core/filled_values.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace columns::testing {

// A file of the program's test data.
inline QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces line n (from 1) of a file.
inline QByteArray withLine(QByteArray bytes, int n, const QByteArray& line)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[n - 1] = line + '\r';
    return lines.join('\n');
}

// The first n lines of a file.
inline QByteArray firstLines(const QByteArray& bytes, int n)
{
    qsizetype at = 0;
    for (int i = 0; i < n; ++i)
        at = bytes.indexOf('\n', at) + 1;
    return bytes.left(at);
}

struct RefusedFile {
    const char* what;
    QByteArray bytes;
};

// Line `line` of a good file replaced by text.
struct DamagedLine {
    const char* what;
    int line;
    QByteArray text;
};

// Each file is refused, and the position open before (as open makes it)
// saves to the same bytes afterwards.
template <class Model, class Read, class Open>
void expectRefusedAndUnchanged(std::span<const RefusedFile> files, Open open,
                               Read (*read)(const QByteArray&, Model&, common::FilledValues*),
                               QByteArray (*save)(const Model&))
{
    for (const RefusedFile& f : files) {
        Model m;
        open(m);
        const QByteArray before = save(m);
        EXPECT_EQ(read(f.bytes, m, nullptr), Read::Refused) << f.what;
        EXPECT_EQ(save(m), before) << f.what;
    }
}

template <class Model, class Read, class Open>
void expectDamagedLinesRefused(const QByteArray& good, std::span<const DamagedLine> lines, Open open,
                               Read (*read)(const QByteArray&, Model&, common::FilledValues*),
                               QByteArray (*save)(const Model&))
{
    std::vector<RefusedFile> files;
    for (const DamagedLine& l : lines)
        files.push_back({l.what, withLine(good, l.line, l.text)});
    expectRefusedAndUnchanged(std::span<const RefusedFile>(files), open, read, save);
}

} // namespace columns::testing
