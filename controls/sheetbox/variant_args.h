#pragma once

// How the table controls take their Variant arguments: numbers converted as
// the callers' Variant conversion does it, nothing where it would fail.

#include "common/core/value_cell.h"
#include "platform/core/number_format.h"

#include <cmath>
#include <optional>

namespace sheetbox {

// A number from a Variant argument; nothing when it is no number.
inline std::optional<double> numberOf(const common::Cell& c)
{
    double d = 0;
    if (!c.toNumber(d) || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// A whole number from a Variant argument, rounded half to even as a Variant conversion does.
inline std::optional<int> intOf(const common::Cell& c)
{
    const auto d = numberOf(c);
    if (!d)
        return std::nullopt;
    const double r = platform::roundHalfEven(*d);
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return int(r);
}

inline std::optional<int> int16Of(const common::Cell& c)
{
    const auto v = intOf(c);
    if (!v || *v < -32768 || *v > 32767)
        return std::nullopt;
    return v;
}

// A flag from a Variant: a flag, a number, or a text that holds a number or
// the word "True" or "False"; nothing for any other text.
inline std::optional<bool> boolOf(const common::Cell& c)
{
    if (c.isBoolean())
        return c.isOn();
    if (c.isText()) {
        const QString word = c.textValue().trimmed();
        if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const auto v = numberOf(c);
    if (!v)
        return std::nullopt;
    return *v != 0;
}

} // namespace sheetbox
