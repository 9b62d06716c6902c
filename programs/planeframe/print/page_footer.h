#pragma once

#include "common/core/settings_files.h"
#include "platform/ui/canvas.h"

namespace planeframe {

// Top of the footer box: a drawing must end above it where the footer is printed.
inline constexpr double FooterTop = 274;

// The footer of the printed pages: when PrintFooter is set, a frame from
// (20, 274) to (195, 280) mm and the project name and position in 8 pt bold.
// Leaves bold off and the pen width at 1; prints nothing otherwise.
void Projektdaten(platform::Canvas& c, const common::SuiteSettings& s);
// Whether the pages carry that footer: only a true switch (-1) prints it.
bool printsFooter(const common::SuiteSettings& s);

// The boxes of the page header of template t (mm): the outer box from left
// to 195 (all but the template without header), the grey shadow from the
// inner box's left (templates 0, 1, 3) and the inner box (3, 4).
void PrintHeaderBoxes(platform::Canvas& c, int t, double left, double innerLeft, double innerRight);

} // namespace planeframe
