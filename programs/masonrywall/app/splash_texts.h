#pragma once

#include "common/ui/splash_window.h"

namespace masonrywall {

common::SplashTexts splashTexts();

} // namespace masonrywall
