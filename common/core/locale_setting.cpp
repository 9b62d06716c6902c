#include "common/core/locale_setting.h"

#include "common/core/settings_read.h"
#include "common/core/text_form.h"
#include "platform/core/context.h"

namespace common {

bool readLocaleSettingBytes(const QByteArray& bytes, QChar& decimal, QString* problem)
{
    if (problem)
        problem->clear();
    // The separator stands bare, so its one line is read whole: a bare
    // comma would read as two empty fields.
    TextReader r(bytes);
    QString line;
    QChar read;
    if (r.readLine(line)) {
        if (line == QStringLiteral(",") || line == QStringLiteral("\",\""))
            read = QLatin1Char(',');
        else if (line == QStringLiteral(".") || line == QStringLiteral("\".\""))
            read = QLatin1Char('.');
        else
            r.refuseLastField(QStringLiteral("die Zeile darf nur ein Komma oder einen Punkt enthalten."));
        QString next;
        if (!r.failed() && !r.onlyBlankLinesLeft() && r.readLine(next))
            r.refuseLastField(QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
        r.refuseLinesAfterTheLast();
    }
    if (r.failed()) {
        if (problem)
            *problem = r.failureText();
        return false;
    }
    decimal = read;
    return true;
}

void loadLocaleSetting()
{
    platform::Context& c = platform::Context::instance();
    c.setDecimalSeparator(QLatin1Char(','));
    const QString path = c.suiteConfigFolder() + kLocaleSettingFileName;
    QByteArray bytes;
    QString problem;
    const SettingsRead opened = readSettingsBytes(path, bytes, &problem, 64 * 1024);
    if (opened == SettingsRead::Missing)
        return;
    QChar decimal = QLatin1Char(',');
    if (opened == SettingsRead::Read && readLocaleSettingBytes(bytes, decimal, &problem)) {
        c.setDecimalSeparator(decimal);
        return;
    }
    reportRefusedSettingsFile(path, QStringLiteral("es gilt das Komma als Dezimaltrennzeichen."), problem);
}

} // namespace common
