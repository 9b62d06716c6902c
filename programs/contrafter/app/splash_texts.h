#pragma once

#include "common/ui/splash_window.h"

namespace contrafter {

// The texts of the program's splash window.
common::SplashTexts splashTexts();

} // namespace contrafter
