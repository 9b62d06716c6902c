/*
 * Declares the call that supplies this program's splash window texts.
 */
#pragma once

#include "common/ui/splash_window.h"

namespace steelcolumn {

common::SplashTexts splashTexts();

} // namespace steelcolumn
