#pragma once

#include "programs/padfooting/model/model.h"
#include "programs/padfooting/analysis/rules.h"

namespace padfooting {

// The values the main window's input controls hold. The transfer writes the
// corrected values back here; the outcome says which the window shows.
struct FormInputs {
    PlanGeometry plan;
    double depth = 80;
    double d1 = 5, d2 = 5, d3 = 6;
    float d4 = 6;
    double allowableSoilPressure = 250, baseFrictionAngle = 30;
    double passiveEarthPressure = 0, groundwaterLevel = -1000, buoyantSoilUnitWeight = 12;
    float undrainedCohesion = 5;
    float columnMomentFactor = 1;
    // load tab: the active collective
    double n = 500, hx = 0, hy = 0, mx = 0, my = 0;
    float surcharge = 5;
    double soilUnitWeight = 19, soilHeight = 80, stabilityFactor = 0.7;
    float permanentShare = 0.6f;
    double punchingLoadFactor = 1.0;
    float stirrupRowSpacing = 0.75f;
    int concreteListIndex = 2;
    // check boxes by their names in the window
    bool check1 = false, check2 = false, check3 = true, check4 = true, check5 = true, check6 = false;
    bool check8 = true, check9 = true, check10 = false, check11 = true, check12 = false, check13 = false;
    // option groups: true for the first option of the group
    bool heft240Distribution = false;   // Option1(0)
    bool sectionAtFace = true;          // Option1(2)
    bool designCollectives = false;     // Option2(0)
    bool din1054Of1976 = false;         // Option4(0)
    bool nonCohesiveSoil = true;        // Option5(0)
};

struct TransferOutcome {
    // The edge distances had to be fitted to the thickness: the window says
    // so once.
    bool coversAdjusted = false;
    // Check2 was cleared because Check5 is ticked.
    bool check2Cleared = false;
    // The plan boxes a correction wrote.
    PlanCorrections plan;
    // The groundwater level was lowered to the soil surface.
    bool groundwaterCapped = false;
};

// Takes the inputs over into the model in the window's order, with the
// corrections: plan, edge distances, groundwater cap, switch to design
// collectives, Heft 525 options. Flags are the boxes' states.
TransferOutcome transferInputs(FormInputs& in, Model& m);

// The controls of a position as the window shows them after open or new.
FormInputs inputsFor(const Model& m);

} // namespace padfooting
