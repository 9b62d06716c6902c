#include "common/core/locale_setting.h"

#include "common/core/settings_read.h"
#include "common/core/text_form.h"
#include "platform/core/context.h"
#include "platform/core/file_save.h"

#include <QDir>

namespace common {

QString localeSettingPath()
{
    return platform::Context::instance().suiteConfigFolder() + QStringLiteral("Dezimal.dat");
}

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
    const QString path = localeSettingPath();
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

bool saveLocaleSetting(QChar decimal, QString* error)
{
    platform::Context& c = platform::Context::instance();
    if (!QDir().mkpath(c.suiteConfigFolder())) {
        if (error)
            *error = QStringLiteral("Der Ordner %1 konnte nicht angelegt werden.").arg(c.suiteConfigFolder());
        return false;
    }
    const QByteArray line = (decimal == QLatin1Char('.')) ? QByteArray(".\r\n") : QByteArray(",\r\n");
    if (!platform::saveFileAtomically(localeSettingPath(), line, error))
        return false;
    c.setDecimalSeparator(decimal);
    return true;
}

} // namespace common
