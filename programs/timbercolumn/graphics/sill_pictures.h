#pragma once

#include <QImage>

namespace timbercolumn {

// The small plan of the sill under the column with its overhangs ü1 and ü2:
// 0 the sill running in y, 1 the sill running in z. Empty for another value.
QImage sillOverhangPicture(int which);

} // namespace timbercolumn
