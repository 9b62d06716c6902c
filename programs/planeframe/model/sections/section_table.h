#pragma once

#include "programs/planeframe/model/model.h"
#include "programs/planeframe/model/sections/shape_sections.h"

namespace planeframe {

// Gives section `sectionNumber` of the cross-section table the dimensions and
// values of a standard shape 1 to 6 (rows 13 to 18, 3, 4, 6, 7, 8, 19, 20 and,
// for a rectangle, 9). Checks nothing and shows nothing; a value whose formula
// fails leaves its row, and a section number outside the table writes nothing.
// `designStrength` is taken for the callers' sake and not used. Iy and Iz are
// left in `scratch` when one is given.
void ComputeHaunchedSectionValues(Model& model, Int16 shape, Int16 sectionNumber, float designStrength, double dim1,
                                  double dim2, double dim3, double dim4, double dim5, double dim6,
                                  ProfileSectionValues* scratch = nullptr);

} // namespace planeframe
