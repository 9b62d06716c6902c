#pragma once

#include "common/ui/splash_window.h"

namespace padfooting {

// The look of padfooting's splash window: "Padora" over a footing.
common::SplashLook splashLook();

} // namespace padfooting
