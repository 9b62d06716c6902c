/*
 * Turns dimensions in mm into cm² and cm³ without checking them: a 60 by 120 mm rib gives 72 cm²
 * and 144 cm³.
 */
#include "families/timber/core/section_values.h"

namespace timber {

EdgeRibSectionValues CalcEdgeRibSectionValues(double b, double h)
{
    return {b * h / 100, h * h * b / 6000};
}

InnerRibSectionValues CalcInnerRibSectionValues(double b, double h)
{
    return {b * h / 100, h * h * b / 6000, (b + 60) * h / 100, b * b * h / 6000};
}

double CalcSheathingSectionModulus(double t)
{
    return (t / 10) * (t / 10) * 100 / 6;
}

} // namespace timber
