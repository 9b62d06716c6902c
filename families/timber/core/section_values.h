#pragma once

// Section values of the ribs and of sheathing 1 from their dimensions [mm].

namespace timber {

struct EdgeRibSectionValues {
    double EdgeRibArea = 0;            // b h / 100 [cm²]
    double EdgeRibSectionModulusY = 0; // h² b / 6000 [cm³]
};

struct InnerRibSectionValues {
    double InnerRibArea = 0;            // b h / 100 [cm²]
    double InnerRibSectionModulusY = 0; // h² b / 6000 [cm³]
    // What timberwall reads besides: the bearing area (b + 60) h / 100 [cm²]
    // and the modulus about the weak axis b² h / 6000 [cm³].
    double InnerRibBearingArea = 0;
    double InnerRibSectionModulusZ = 0;
};

EdgeRibSectionValues CalcEdgeRibSectionValues(double width, double height);
InnerRibSectionValues CalcInnerRibSectionValues(double width, double height);
// (t / 10)² 100 / 6 [cm³ per m of panel width]
double CalcSheathingSectionModulus(double thickness);

} // namespace timber
