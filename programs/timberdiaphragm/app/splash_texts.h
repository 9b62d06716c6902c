#pragma once

#include "common/ui/splash_window.h"

namespace timberdiaphragm {

common::SplashTexts splashTexts();

} // namespace timberdiaphragm
