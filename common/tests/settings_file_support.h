#pragma once

#include "common/core/settings_files.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace common::test {

// The bytes of a file in the settings folder; "<missing>" when it cannot be
// read, so that a comparison names the fault.
inline QByteArray readSettingsFile(const QString& name)
{
    QFile f(SettingsFiles::path(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

inline void writeSettingsFile(const QString& name, const QByteArray& bytes)
{
    QFile f(SettingsFiles::path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace common::test
