#pragma once

#include "common/ui/splash_window.h"

namespace timberbeam {

common::SplashTexts splashTexts();

} // namespace timberbeam
