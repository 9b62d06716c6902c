#pragma once

#include "common/ui/splash_window.h"

namespace timberwall {

common::SplashTexts splashTexts();

} // namespace timberwall
