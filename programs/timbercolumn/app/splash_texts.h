/*
 * Declares the function that supplies this program's splash window texts.
 */
#pragma once

#include "common/ui/splash_window.h"

namespace timbercolumn {

common::SplashTexts splashTexts();

} // namespace timbercolumn
