#pragma once

// The limits of timbercolumn's input boxes: they bind what is typed; the
// data-file reader takes any value the calculation can work with.

#include "common/core/text_records.h"

namespace timbercolumn {

// The main window: column height H [m], buckling factors, gamma,M, the
// self weight's density [kN/m³], the section's widths by [cm] and bz [cm].
inline constexpr common::BoxRange kHeightBox{0.1, 10};
inline constexpr common::BoxRange kBucklingFactorBox{0.2, 10};
inline constexpr common::BoxRange kPartialFactorBox{0.1, 10};
inline constexpr common::BoxRange kDensityBox{common::kAnySingle.min, 100};
inline constexpr common::BoxRange kWidthYBox{1, 200};
inline constexpr common::BoxRange kWidthZBox{1, 500};
// The strengths fm,k, ft,0,k, fc,0,k and the moduli E0,mean, G,mean [N/mm²].
inline constexpr common::BoxRange kStrengthBox{0.1, 1000};
inline constexpr common::BoxRange kModulusBox{0.1, 100000};
// The sill dialog's kc,90.
inline constexpr common::BoxRange kKc90Box{0.1, 5};

} // namespace timbercolumn
