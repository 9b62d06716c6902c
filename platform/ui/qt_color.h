#pragma once

#include "common/core/colors.h"

#include <QColor>

namespace platform {

// The Qt colour of a colour value; a system colour is resolved first.
QColor toQColor(common::ColorValue c);

} // namespace platform
