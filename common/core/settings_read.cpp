#include "common/core/settings_read.h"

#include "common/core/text_form.h"
#include "platform/core/file_read.h"
#include "platform/core/number_format.h"
#include "platform/core/message_box.h"

#include <QDir>

#include <limits>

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

bool numberWithin(TextReader& r, const Cell& c, double min, double max)
{
    if (c.isEmpty())
        return true;
    if (!c.isNumber())
        return r.refuseLastField(QStringLiteral("Der Wert ist keine Zahl."));
    const double v = c.num();
    if (v >= min && v <= max)
        return true;
    if (min == std::numeric_limits<double>::lowest())
        return r.refuseLastField(
            QStringLiteral("Der Wert liegt über dem zulässigen Höchstwert %1.").arg(platform::plainNumber(max)));
    return r.refuseLastField(QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs von %1 bis %2.")
                                 .arg(platform::plainNumber(min), platform::plainNumber(max)));
}

void reportRefusedSettingsFile(const QString& path, const QString& goesOnWith, const QString& problem)
{
    platform::MsgBox(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(path)
                         + QStringLiteral(" wurde nicht gelesen; ") + goesOnWith
                         + QStringLiteral(" Die Datei bleibt unverändert.\n") + problem,
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
}

} // namespace common
