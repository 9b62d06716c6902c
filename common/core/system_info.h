#pragma once

#include "common/core/value_cell.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>

namespace common {

// What the system-configuration dialogs list about the computer.
struct SystemFacts {
    std::uint64_t totalPhysical = 0;
    std::uint64_t availablePhysical = 0;
    std::uint64_t totalPageFile = 0;
    std::uint64_t availablePageFile = 0;
    QString windowsFolder;
    QString systemFolder;
    int processorCount = 0;
    std::uint32_t processorType = 0;
    double screenWidthPixels = 0;
    double screenHeightPixels = 0;
    int paletteSize = 0;
    std::uint64_t colors = 0;
    QString userName;
    QString computerName;
    // A number 1..3 names the old systems; a text is shown as it stands.
    Cell operatingSystem;
    QString dateText;
    QString timeText;
};

// Memory, folders, processors, user, computer and system from /proc and
// uname; screen, colours, date and time are filled in by the window layer.
SystemFacts readLinuxSystemFacts();

// The processor type code that stands for this machine ("386", "486",
// "586" for x86, 8664 for x86-64, 0 for others).
std::uint32_t processorTypeCode(const QString& machine);
// The processor names whose code bits are all set in the type.
QStringList processorNames(std::uint32_t type);

// Date and time in the user's short date format and time format (the time
// without a zone, which the system's time format does not carry).
QString userShortDateText(const QDate& date, const QLocale& locale = QLocale::system());
QString userTimeText(const QTime& time, const QLocale& locale = QLocale::system());

// Digits grouped by the suite's thousands separator; nothing for 0.
QString groupedMemory(std::uint64_t value);

// The lines of the system-configuration list, labels and values separated
// by tabs.
QStringList systemConfigurationItems(const SystemFacts& f);
// The ten lines of the variant fed by a system-information provider.
QStringList systemInformationControlItems(const SystemFacts& f);

} // namespace common
