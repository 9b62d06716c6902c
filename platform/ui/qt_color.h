#pragma once

#include "platform/core/colors.h"

#include <QColor>

namespace platform {

// The Qt colour of a colour value; a system colour is resolved first.
QColor toQColor(platform::ColorValue c);

} // namespace platform
