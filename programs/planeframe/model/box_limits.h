#pragma once

// The limits of the input boxes whose values the project file holds: the
// dialogs set their boxes with them. They bind only what is typed; the
// project-file reader takes a value beyond them as it stands.

#include "common/core/text_records.h"

namespace planeframe {

// The section tab's value boxes (the lower limits are those of typing; a
// box without one takes any value downwards).
inline constexpr common::BoxRange kSectionEBox{0.0001, 1e9};
inline constexpr common::BoxRange kSectionAreaBox{0.00001, 1e10};
inline constexpr common::BoxRange kSectionInertiaBox{0.0001, 1e10};
inline constexpr common::BoxRange kSectionAlphaTBox{common::kAnySingle.min, 1e6};
inline constexpr common::BoxRange kSectionRadiusYBox{0.00001, 1e10};
inline constexpr common::BoxRange kSectionModulusBox{0.0001, 1e10}; // Wo, Wu
inline constexpr common::BoxRange kSectionShearAreaBox{0.0001, 1e10};
inline constexpr common::BoxRange kSectionRadiusZBox{0.0001, 1e10};
inline constexpr common::BoxRange kSectionPlasticBox{common::kAnySingle.min, 1e6}; // Npl, Mpl, Vpl
inline constexpr common::BoxRange kSectionBucklingCurveBox{1, 4};
// The shape dialog's dimensions and the two distances of a concrete rectangle.
inline constexpr common::BoxRange kShapeDimensionBox{0.01, 10000};
inline constexpr common::BoxRange kShapeEdgeDistanceBox{1, 100};

// The node table: coordinates in m.
inline constexpr common::BoxRange kCoordinateBox{0, 500};
// The support springs and the support's rotation in degrees.
inline constexpr common::BoxRange kSpringBox{0, 1e10};
inline constexpr common::BoxRange kSupportRotationBox{-89.9, 90};

// The bar lists: bedding modulus in kN/m³ and width in m, self weight in
// kN/m³, buckling-length factors. The bedding and self-weight boxes have no
// lower limit.
inline constexpr common::BoxRange kBeddingModulusBox{common::kAnySingle.min, 1e7};
inline constexpr common::BoxRange kBeddingWidthBox{0.05, 100};
inline constexpr common::BoxRange kSelfWeightBox{common::kAnySingle.min, 1000};
inline constexpr common::BoxRange kBucklingFactorBox{0, 100};

// The load input: the load-case factor (no lower limit), line and single
// loads as entered, node loads and the x and z parts of a bar load.
inline constexpr common::BoxRange kLoadCaseFactorBox{common::kAnySingle.min, 999};
inline constexpr common::BoxRange kEnteredLoadBox{-5000, 10000};
inline constexpr common::BoxRange kLoadComponentBox{-10000, 10000};
inline constexpr common::BoxRange kNodeLoadBox{-10000, 10000};

// The design parameters.
inline constexpr common::BoxRange kStrutAngleBox{18.4, 60};
inline constexpr common::BoxRange kConcreteCoverBox{1, 15};
inline constexpr common::BoxRange kGammaMBox{0.1, 10};
inline constexpr common::BoxRange kKmodBox{0.1, 100};

// The columns of a combination's table: the load case, Gamma,F and Psi,0.
inline constexpr common::BoxRange kCombinationLoadCaseColumn{1, 20};
inline constexpr common::BoxRange kCombinationFactorColumn{0, 200};

} // namespace planeframe
