#pragma once

#include "common/core/value_cell.h"
#include "platform/core/number_format.h"

#include <QString>

namespace timberdiaphragm {

// A value held as a text that is no number cannot take the number pattern:
// the line stays empty, in its place.
inline QString valueLine(const QString& before, const common::Cell& c, const char* pattern, const QString& after)
{
    double v = 0.0;
    if (!c.toNumber(v))
        return {};
    return before + platform::formatNumber(v, pattern) + after;
}

} // namespace timberdiaphragm
