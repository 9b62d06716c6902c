#pragma once

#include "common/ui/splash_window.h"

namespace weldseam {

common::SplashTexts splashTexts();

} // namespace weldseam
