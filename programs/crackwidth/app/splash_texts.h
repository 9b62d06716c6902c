#pragma once

#include "common/ui/splash_window.h"

namespace crackwidth {

// The program's splash window: the plain look, its lines placed so that the
// description breaks at its hyphens.
common::SplashLook splashLook();

} // namespace crackwidth
