#pragma once

#include "common/ui/splash_window.h"

namespace planeframe {

// The program's title on its picture, as the splash window shows them.
common::SplashLook splashLook();

} // namespace planeframe
