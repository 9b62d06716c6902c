#pragma once

#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/analysis/input_transfer.h"
#include "programs/rafterpurlin/analysis/roof_loads.h"

namespace rafterpurlin::test {

// Single span 4 m, e 100 cm, 10°, duopitch, C24 8/16, service class 1.
inline void singleSpanC24Position(Model& m)
{
    setNewPosition(m);
    Position& p = m.in;
    p.SpanCount = 1;
    p.SpanLength(1) = 4;
    p.CantileverLeft = 0;
    p.CantileverRight = 0;
    p.InfluenceWidth = 100;
    p.RoofPitch = 10;
    p.RoofForm = 1;
    p.SectionWidth = 8;
    p.SectionHeight = 16;
    p.MaterialIndex = 6;
    p.Fmk = 24;
    p.Fvk = 2.0;
    p.Fc90k = 2.5;
    p.Fc0k = 21;
    p.E0Mean = 11000;
    p.ServiceClass = 1;
    m.FlatRoof = false;
}

// The material values, the beam model, the roof loads and the load cases
// of the position, as the calculation builds them before its stages.
inline void buildLoadsOfPosition(Model& m)
{
    deriveMaterialValues(m);
    pickRoofCpe(m);
    BuildBeamModel(m);
    computeRoofLoads(m);
    buildLoadCasesFromLoads(m);
    m.TotalLength = totalLength(m.in);
}

} // namespace rafterpurlin::test
