/*
 * Declares the function that hands this program's texts to the splash window.
 */
#pragma once

#include "common/ui/splash_window.h"

namespace steelbeam {

common::SplashTexts splashTexts();

} // namespace steelbeam
