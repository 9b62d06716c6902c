#pragma once

#include "common/core/array.h"
#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace beams {

// The value at an index the array may not reach: the empty value then.
template <class T, std::size_t N, class... I>
T at(const common::Array<T, N>& a, I... idx)
{
    return a.inRange(idx...) ? a(idx...) : T{};
}

inline common::Field i16(std::int16_t v) { return common::Field::int16(v); }
inline common::Field dbl(double v) { return common::Field::dbl(v); }
inline common::Field txt(const QString& v) { return common::Field::text(v); }

// Whether a path ends in the program's three-letter extension.
inline bool hasExtension(const QString& path, QLatin1String ext)
{
    return path.size() >= 3 && path.right(3) == ext;
}

} // namespace beams
