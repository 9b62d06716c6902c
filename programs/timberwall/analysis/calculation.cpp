/*
 * Runs the wall calculation as a series of steps that read from and write to one shared Model.
 * PrepareCalculationInput fills the geometry and CalcDesignLoads the factored loads;
 * RunCalculation calls neither of them. RunCalculation then derives the material values, the
 * fastener and shear capacities, the panel actions and the checks, each step building on fields
 * already set. The helpers materialInput and fastenerLayerInput copy Model fields into the plain
 * inputs of the timber functions.
 */
#include "programs/timberwall/analysis/calculation.h"

#include "programs/timberwall/analysis/design_checks.h"
#include "programs/timberwall/analysis/fastener_dispatch.h"
#include "programs/timberwall/analysis/panel_actions.h"
#include "programs/timberwall/analysis/section_values.h"
#include "programs/timberwall/analysis/shear_capacities.h"
#include "programs/timberwall/analysis/vertical_load_split.h"

#include <cmath>

namespace timberwall {

void PrepareCalculationInput(Model& m, double length, double height, double ribSpacing)
{
    m.WallLength = length;
    m.WallHeight = height;
    // Only the rib spacing is rescaled: 0.625 is stored as 625, while length and height are stored
    // as passed.
    m.WallRibSpacing = ribSpacing * 1000;
    // materialInput and fastenerLayerInput read these Value copies, not the entered thicknesses,
    // so an edited thickness takes effect only after this function has run again.
    m.Sheathing1ThicknessValue = m.Sheathing1Thickness;
    m.Sheathing2ThicknessValue = m.Sheathing2Thickness;
    CalcEdgeRibSectionValues(m);
    CalcInnerRibSectionValues(m);
    CalcRibCount(m);
    CalcRibSpacingRemainder(m);
    CalcSheathingSectionModulus(m);
}

void CalcDesignLoads(Model& m)
{
    m.DesignRackingLoad = 1.5 * double(m.RackingLoad);
    m.DesignPointLoadG = 1.35 * m.PointLoadG;
    m.DesignPointLoadQ = 1.5 * double(m.PointLoadQ);
    // The wall's own weight counts as permanent load, so it must be in the model before this call:
    // 2.0 plus 1.0 gives 1.35 * 3.0 = 4.05.
    m.DesignLineLoadG = 1.35 * (m.LineLoadG + double(m.WallSelfWeightLoad));
    m.DesignLineLoadQ = 1.5 * double(m.LineLoadQ);
    // These are copies by value, so a later change to the Design fields does not reach them.
    m.FullDesignPointLoadG = m.DesignPointLoadG;
    m.FullDesignPointLoadQ = m.DesignPointLoadQ;
    m.FullDesignLineLoadG = m.DesignLineLoadG;
    m.FullDesignLineLoadQ = m.DesignLineLoadQ;
    m.DesignWindAcrossLoad = 1.5 * double(m.WindAcrossLoad);
}

timber::MaterialInput materialInput(const Model& m, const UserBoards& boards)
{
    timber::MaterialInput in;
    in.LoadDurationClass = m.LoadDurationClass;
    in.RibMaterial = m.RibMaterial;
    // The first layer's material and service class are converted to codes here, while the second
    // layer's fields are passed on as they stand.
    in.layers[0] = {boardCodeOf(materialCodeOf(m.Sheathing1Material)), m.Sheathing1ThicknessValue,
                    serviceClassOf(m.Sheathing1ServiceClass), boards.values[0]};
    in.layers[1] = {m.Sheathing2Material, m.Sheathing2ThicknessValue, m.Sheathing2ServiceClass, boards.values[1]};
    return in;
}

timber::FastenerLayerInput fastenerLayerInput(const Model& m, const UserBoards& boards, int layer)
{
    // Any layer number other than 1 selects the second layer.
    const bool first = layer == 1;
    const std::size_t i = first ? 0 : 1;
    timber::FastenerLayerInput in;
    in.Sheathing = first ? 1 : 2;
    in.Material = first ? boardCodeOf(materialCodeOf(m.Sheathing1Material)) : m.Sheathing2Material;
    in.Board = boards.rows[i];
    in.d = first ? m.FastenerDiameter1 : m.FastenerDiameter2;
    in.fuk = first ? m.FastenerTensileStrength1 : m.FastenerTensileStrength2;
    in.t = first ? m.Sheathing1ThicknessValue : m.Sheathing2ThicknessValue;
    in.EnteredThickness = in.t;
    in.l = first ? m.FastenerLength1 : m.FastenerLength2;
    in.lg = first ? m.ThreadLength1 : m.ThreadLength2;
    in.dk = first ? m.HeadDiameter1 : m.HeadDiameter2;
    // The kmod and the densities come from m.Materials, so SetMaterialValues must run before this
    // input is built.
    in.kmod = m.Materials.KmodConnection[i];
    in.RibDensity = m.Materials.rib.RibDensity;
    in.BoardDensity = m.Materials.sheathing[i].Density;
    in.EdgeRibHeight = m.EdgeRibHeight;
    in.Predrilled = first ? m.Predrilled1 : m.Predrilled2;
    in.Countersunk = first ? m.Countersunk1 : m.Countersunk2;
    in.FastenerVariant = first ? m.FastenerVariant1 : m.FastenerVariant2;
    in.StapleAngleClass = m.StapleAngleClass;
    in.RopeEffect = m.RopeEffect;
    return in;
}

void SetMaterialValues(Model& m, const UserBoards& boards)
{
    const timber::MaterialInput in = materialInput(m, boards);
    const bool two = !m.SingleSheathing;
    timber::CalcKmod1(in, m.Materials);
    // A layer class that is a text cannot be compared: the layer gets no
    // kmod rather than the last wall's.
    if (serviceClassOf(m.Sheathing1ServiceClass) == 0) {
        // The zeros are written after CalcKmod1 so that they have the last word.
        m.Materials.KmodSheathing[0] = 0;
        m.Materials.KmodConnection[0] = 0;
    }
    // With a single sheathing, the second layer's kmod, material values and unit weight are not
    // updated here.
    if (two)
        timber::CalcKmod2(in, m.Materials);
    timber::SetRibMaterialValues(in, m.Materials);
    timber::SetSheathingMaterialValues1(in, m.Materials);
    m.Sheathing1UnitWeight = m.Materials.sheathing[0].UnitWeight;
    // The board names no material values, but the weight table is worded in
    // ranges ("3 to 7", "8 to 11"): a code with a fraction inside one weighs
    // as that range.
    const double code1 = materialCodeOf(m.Sheathing1Material);
    // A code of 4.5 or 9.5 takes its weight from the table, replacing the one just set; 4 and 7.5
    // keep theirs, being a whole number and a value between the two ranges.
    if (code1 != std::trunc(code1) && ((code1 > 3 && code1 < 7) || (code1 > 8 && code1 < 11)))
        m.Sheathing1UnitWeight = sheathingUnitWeight(code1, 0.0);
    if (two) {
        timber::SetSheathingMaterialValues2(in, m.Materials);
        m.Sheathing2UnitWeight = m.Materials.sheathing[1].UnitWeight;
    }
}

void RunCalculation(Model& m, const UserBoards& boards)
{
    // Both pairs of factors start at 1.0 on each run, so a reduction from an earlier run cannot
    // carry over.
    m.Fastener1ThicknessFactor = m.Fastener1PenetrationFactor = 1.0;
    m.Fastener2ThicknessFactor = m.Fastener2PenetrationFactor = 1.0;
    SetMaterialValues(m, boards);
    // Each input is built only now, after SetMaterialValues, because it copies the kmod and
    // density at the moment of the call.
    DispatchFastenerCapacity1(m, fastenerLayerInput(m, boards, 1));
    DispatchFastenerCapacity2(m, fastenerLayerInput(m, boards, 2));
    CalcShearCapacity0(m);
    CalcShearCapacity90(m);
    // The vertical load split is handed over as a function for CalcWallPanelActions to use.
    CalcWallPanelActions(m, CalcVerticalLoadSplit);
    RunDesignChecks(m);
    if (m.AnchoringCheckOn)
        CheckAnchoring(m);
    // The evaluation comes last so that it follows the optional anchoring check too.
    EvaluateCheckResults(m);
}

} // namespace timberwall
