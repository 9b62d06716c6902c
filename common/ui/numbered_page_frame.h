#pragma once

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"

#include <QString>

namespace common {

// The frame of a printout whose pages are numbered on from the settings'
// first page number, "Seite n" at x 175, without moving the page counter
// (the numbers of a printout do not run on); a number beyond the 16-bit
// range of the settings is left out. Stepwise, first page + page must fit
// 16 bits already, before the 1 comes off.
inline PageFrameStyle numberedPageFrame(const QString& programLine, const SuiteSettings& s,
                                        SettingsFiles::PageSum sum = SettingsFiles::PageSum::ByValue)
{
    PageFrameStyle style;
    style.programLine = programLine;
    style.pageMarkX = 175;
    const int first = s.print.FirstPageNumber;
    style.pageMark = [first, sum](int page) {
        const int label = first + page - 1;
        if (label < -32768 || label > 32767 || (sum == SettingsFiles::PageSum::Stepwise && label + 1 > 32767))
            return QString();
        return QStringLiteral("Seite ") + QString::number(label);
    };
    style.updateCounter = [](int) {};
    return style;
}

} // namespace common
