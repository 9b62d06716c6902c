/*
 * Copies the roof data of a position into the input records of the cpe and load procedures and
 * stores their results in the model. The cpe values picked first are an input of the load step, so
 * the two run in that order. Both read m.FlatRoof and m.TotalLength, which must already be derived
 * from the current input.
 */
#include "programs/rafterpurlin/analysis/roof_loads.h"

namespace rafterpurlin {

void pickRoofCpe(Model& m)
{
    const Position& p = m.in;
    CpeInputs ci;
    ci.RoofPitch = p.RoofPitch;
    ci.InfluenceWidth = p.InfluenceWidth;
    ci.TotalLength = m.TotalLength;
    ci.PositiveCpeOn = p.PositiveCpeOn;
    ci.UnderwindCpe10 = p.UnderwindCpe10;
    ci.UnderwindCpe1 = p.UnderwindCpe1;
    ci.ParapetHeight = p.ParapetHeight;
    ci.BuildingHeight = p.BuildingHeight;
    // The tables have to be filled before the calls below, which take them as input.
    FillCpeTable(m.cpeTables);
    if (m.FlatRoof)
        PickFlatRoofCpe(ci, m.cpeTables, m.cpe);
    // This is not an alternative to the flat-roof branch: a flat roof of form 1 to 3 passes
    // through both, with the same m.cpe.
    if (p.RoofForm == 1 || p.RoofForm == 2)
        InterpolateCpeDuopitch(ci, m.cpeTables, m.cpe);
    else if (p.RoofForm == 3)
        InterpolateCpeMonopitch(ci, m.cpeTables, m.cpe);
}

void computeRoofLoads(Model& m)
{
    const Position& p = m.in;
    RoofLoadInputs li;
    li.RoofPitch = p.RoofPitch;
    li.FlatRoof = m.FlatRoof;
    li.RoofForm = p.RoofForm;
    // Only an edge purlin flag of -1 drops the overhang at the high eaves.
    li.EdgePurlin = p.EdgePurlin == -1;
    li.HighEaves = p.HighEaves;
    li.SectionWidth = p.SectionWidth;
    li.SectionHeight = p.SectionHeight;
    li.InfluenceWidth = p.InfluenceWidth;
    li.TotalLength = m.TotalLength;
    li.BuildingDepth = p.BuildingDepth;
    li.RoofingLoad = p.RoofingLoad;
    li.RoofFinishLoad = p.RoofFinishLoad;
    li.TimberUnitWeight = p.TimberUnitWeight;
    li.SnowLoadSk = p.SnowLoadSk;
    li.SnowIncreaseFactor = p.SnowIncreaseFactor;
    li.SnowGuardOn = p.SnowGuardOn;
    li.VelocityPressure = p.VelocityPressure;
    li.ConstantWindOn = p.ConstantWindOn != 0;
    li.ConstantWindPressure = p.ConstantWindPressure;
    li.UnderwindCpe10 = p.UnderwindCpe10;
    li.FlatRoofPositiveCpe = p.FlatRoofPositiveCpe != 0;
    li.BuildingHeight = p.BuildingHeight;
    ComputeDeadAndSnowLoads(li, m.cpe, m.roofLoads);
}

void buildRoofLoads(Model& m)
{
    pickRoofCpe(m);
    computeRoofLoads(m);
}

} // namespace rafterpurlin
