#pragma once

#include "common/ui/splash_window.h"

namespace rcbeam {

common::SplashTexts splashTexts();

} // namespace rcbeam
