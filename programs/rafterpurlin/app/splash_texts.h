#pragma once

#include "common/ui/splash_window.h"

namespace rafterpurlin {

// The texts of the program's splash window.
common::SplashTexts splashTexts();

} // namespace rafterpurlin
