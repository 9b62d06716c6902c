#pragma once

#include <QString>
#include <QStringList>

namespace suite::test {

// A program's executable, from "program=path|program=path…" that this
// folder's CMakeLists gives; empty when that program is not built.
inline QString executableOf(const char* program)
{
    const QStringList entries = QStringLiteral(BRAMIL_WAYS_OUT_PROGRAMS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (entry.left(eq) == QLatin1String(program))
            return entry.mid(eq + 1);
    }
    return {};
}

} // namespace suite::test
