#include "common/core/system_info.h"

#include "platform/core/number_format.h"
#include "platform/core/context.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <unistd.h>

namespace common {

namespace {

std::uint64_t meminfoBytes(const QByteArray& meminfo, const char* key)
{
    const QByteArray k = QByteArray(key) + ':';
    for (const QByteArray& line : meminfo.split('\n')) {
        if (!line.startsWith(k))
            continue;
        const QList<QByteArray> parts = line.mid(k.size()).simplified().split(' ');
        bool ok = false;
        const std::uint64_t v = parts.value(0).toULongLong(&ok);
        if (!ok)
            return 0;
        return parts.value(1) == "kB" ? v * 1024u : v;
    }
    return 0;
}

} // namespace

SystemFacts readLinuxSystemFacts()
{
    SystemFacts f;
    QFile mem(QStringLiteral("/proc/meminfo"));
    if (mem.open(QIODevice::ReadOnly)) {
        const QByteArray m = mem.readAll();
        f.totalPhysical = meminfoBytes(m, "MemTotal");
        f.availablePhysical = meminfoBytes(m, "MemAvailable");
        f.totalPageFile = meminfoBytes(m, "SwapTotal");
        f.availablePageFile = meminfoBytes(m, "SwapFree");
    }
    f.windowsFolder = QStringLiteral("/usr");
    f.systemFolder = QStringLiteral("/usr/lib");
    f.processorCount = std::max(1, QThread::idealThreadCount());
    f.processorType = processorTypeCode(QSysInfo::currentCpuArchitecture());
    f.userName = qEnvironmentVariable("USER");
    f.computerName = QSysInfo::machineHostName();
    f.operatingSystem = Cell(QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
    return f;
}

std::uint32_t processorTypeCode(const QString& machine)
{
    if (machine == QLatin1String("x86_64"))
        return 8664;
    if (machine == QLatin1String("i386") || machine == QLatin1String("i686") || machine == QLatin1String("x86"))
        return 586;
    return 0;
}

QStringList processorNames(std::uint32_t type)
{
    const auto has = [type](std::uint32_t code) { return (type & code) == code; };
    QStringList out;
    if (has(486))
        out << QStringLiteral("486");
    else if (has(386))
        out << QStringLiteral("386");
    static const struct {
        std::uint32_t code;
        const char* name;
    } rows[] = {
        {586, "Pentium (586)"},
        {860, "Intel 860"},
        {2000, "MIPS R2000"},
        {3000, "MIPS R3000"},
        {4000, "MIPS R4000"},
        {21064, "ALPHA 21064"},
        {601, "PPC 601"},
        {603, "PPC 603"},
        {604, "PPC 604"},
        {620, "PPC 620"},
    };
    for (const auto& r : rows)
        if (has(r.code))
            out << QString::fromLatin1(r.name);
    return out;
}

QString groupedMemory(std::uint64_t value)
{
    if (value == 0)
        return QString();
    const QString digits = QString::number(value);
    const QChar sep = platform::Context::instance().thousandsSeparator();
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += sep;
        out += digits[i];
    }
    return out;
}

QStringList systemConfigurationItems(const SystemFacts& f)
{
    const QString tab = QStringLiteral("\t");
    const QString byte = QStringLiteral(" Byte");
    QStringList items;
    items << QStringLiteral("phys. Speicher ") + tab + tab + groupedMemory(f.totalPhysical) + byte;
    items << QStringLiteral("phys. Speicher frei") + tab + tab + groupedMemory(f.availablePhysical) + byte;
    items << QStringLiteral("Auslagerungsspeicher") + tab + groupedMemory(f.totalPageFile) + byte;
    items << QStringLiteral("Auslagerungsspeicher frei") + tab + groupedMemory(f.availablePageFile) + byte;
    items << QStringLiteral("Windowsverzeichnis") + tab + f.windowsFolder;
    items << QStringLiteral("Systemverzeichnis") + tab + tab + f.systemFolder;
    items << QStringLiteral("Prozessoren") + tab + tab + QString::number(f.processorCount);
    for (const QString& name : processorNames(f.processorType))
        items << QStringLiteral("Prozessortyp") + tab + tab + name;
    items << QStringLiteral("Bildschirmauflösung") + tab + tab + platform::plainNumber(f.screenWidthPixels) + QLatin1Char('x')
            + platform::plainNumber(f.screenHeightPixels);
    items << QStringLiteral("Farben") + tab + tab + tab + QString::number(f.paletteSize);
    items << QStringLiteral("Datum") + tab + tab + tab + f.dateText;
    items << QStringLiteral("Uhrzeit") + tab + tab + tab + f.timeText;
    return items;
}

QStringList systemInformationControlItems(const SystemFacts& f)
{
    // Only the three codes have a name; any other value, a text too, shows
    // nothing after the label.
    QString os;
    if (!f.operatingSystem.isText()) {
        static const char* names[] = {"Win32s", "Win95", "WinNT"};
        const double code = f.operatingSystem.num();
        if (code == 1 || code == 2 || code == 3)
            os = QString::fromLatin1(names[int(code) - 1]);
    }
    return {
        QStringLiteral("Systemverzeichnis: ") + f.systemFolder,
        QStringLiteral("Windowsverzeichnis: ") + f.windowsFolder,
        QStringLiteral("Auslagerungsspeicher: ") + QString::number(f.totalPageFile),
        QStringLiteral("Auslagerungsspeicher (frei): ") + QString::number(f.availablePageFile),
        QStringLiteral("PhysischerSpeicher: ") + QString::number(f.totalPhysical),
        QStringLiteral("PhysischerSpeicher (Frei): ") + QString::number(f.availablePhysical),
        QStringLiteral("Farben: ") + QString::number(f.colors),
        QStringLiteral("Username: ") + f.userName,
        QStringLiteral("Computername: ") + f.computerName,
        QStringLiteral("Betriebssystem: ") + os,
    };
}

QString userShortDateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString userTimeText(const QTime& time, const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b\\s*")));
    return locale.toString(time, format.trimmed());
}

} // namespace common
