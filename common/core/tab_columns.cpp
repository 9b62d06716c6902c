#include "common/core/tab_columns.h"

#include <algorithm>

namespace common {

TabColumns::TabColumns(const QList<QStringList>& rows, int charTwips, int stopTwips)
    : charTwips_(std::max(1, charTwips))
    , stopTwips_(std::max(1, stopTwips))
{
    std::vector<int> widths;
    for (const QStringList& r : rows) {
        if (widths.size() < std::size_t(r.size()))
            widths.resize(std::size_t(r.size()), 0);
        for (qsizetype i = 0; i < r.size(); ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], int(r[i].size()) * charTwips_);
    }
    // A column keeps at least one character of space to the next, so that
    // captions and values never run into each other.
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const int x = c == 0 ? 0 : starts_.back() + widths[c - 1] + charTwips_;
        starts_.push_back((x + stopTwips_ - 1) / stopTwips_ * stopTwips_);
    }
}

int TabColumns::start(int column) const
{
    return column >= 0 && std::size_t(column) < starts_.size() ? starts_[std::size_t(column)] : 0;
}

QString TabColumns::line(const QStringList& cells) const
{
    QString s;
    int x = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        s += cells[i];
        x += int(cells[i].size()) * charTwips_;
        if (i + 1 == cells.size())
            break;
        const int target = start(int(i) + 1);
        do {
            x = nextStop(x);
            s += QLatin1Char('\t');
        } while (x < target);
    }
    return s;
}

} // namespace common
