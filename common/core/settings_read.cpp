#include "common/core/settings_read.h"

#include "platform/core/file_read.h"
#include "platform/core/message_box.h"

#include <QDir>

namespace common {

SettingsRead readSettingsBytes(const QString& path, QByteArray& bytes, QString* problem, std::int64_t limit)
{
    if (problem)
        problem->clear();
    const platform::FileRead r = platform::readRegularFile(path, bytes, limit);
    if (r == platform::FileRead::Ok)
        return SettingsRead::Read;
    if (r == platform::FileRead::Missing)
        return SettingsRead::Missing;
    if (problem) {
        // The platform's wording for a large file speaks of positions.
        const std::int64_t mb = 1024 * 1024;
        *problem = r != platform::FileRead::TooLarge ? platform::fileReadProblem(r)
                   : limit >= mb ? QStringLiteral("Die Datei ist größer als %1 MB.").arg(limit / mb)
                                 : QStringLiteral("Die Datei ist größer als %1 KB.").arg(limit / 1024);
    }
    return SettingsRead::Refused;
}

namespace {

void reportSettingsFile(const QString& path, const QString& howRead, const QString& goesOnWith, const QString& problem)
{
    platform::MsgBox(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(path) + howRead + goesOnWith
                         + QStringLiteral(" Die Datei bleibt unverändert.\n") + problem,
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
}

} // namespace

void reportRefusedSettingsFile(const QString& path, const QString& goesOnWith, const QString& problem)
{
    reportSettingsFile(path, QStringLiteral(" wurde nicht gelesen; "), goesOnWith, problem);
}

void reportPartlyReadSettingsFile(const QString& path, const QString& goesOnWith, const QString& problem)
{
    reportSettingsFile(path, QStringLiteral(" wurde nur zum Teil gelesen; "), goesOnWith, problem);
}

} // namespace common
