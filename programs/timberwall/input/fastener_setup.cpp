#include "programs/timberwall/input/fastener_setup.h"

namespace timberwall {

using timberdiaphragm::FastenerEntry;
using timberdiaphragm::FastenerLayerEntry;

FastenerEntry fastenersFromWall(const Model& m)
{
    FastenerEntry e;
    FastenerLayerEntry& a = e.layer[0];
    a.type = m.FastenerType1;
    a.variant = m.FastenerVariant1;
    a.nailSize = m.NailSize1;
    a.d = m.FastenerDiameter1;
    a.l = m.FastenerLength1;
    a.spacing = m.FastenerSpacing1;
    a.fuk = m.FastenerTensileStrength1;
    a.dk = m.HeadDiameter1;
    a.lg = m.ThreadLength1;
    a.predrilled = m.Predrilled1;
    a.countersunk = m.Countersunk1;
    a.staggered = m.StaggeredRows1;
    FastenerLayerEntry& b = e.layer[1];
    b.type = m.FastenerType2;
    b.variant = m.FastenerVariant2;
    b.nailSize = m.NailSize2;
    b.d = m.FastenerDiameter2;
    b.l = m.FastenerLength2;
    b.spacing = m.FastenerSpacing2;
    b.fuk = m.FastenerTensileStrength2;
    b.dk = m.HeadDiameter2;
    b.lg = m.ThreadLength2;
    b.predrilled = m.Predrilled2;
    b.countersunk = m.Countersunk2;
    b.staggered = m.StaggeredRows2;
    return e;
}

void storeFasteners(Model& m, const FastenerEntry& e)
{
    const FastenerLayerEntry& a = e.layer[0];
    m.FastenerType1 = std::int16_t(a.type);
    m.FastenerVariant1 = std::int16_t(a.variant);
    m.NailSize1 = std::int16_t(a.nailSize);
    m.FastenerDiameter1 = a.d;
    m.FastenerLength1 = a.l;
    m.FastenerSpacing1 = a.spacing;
    m.FastenerTensileStrength1 = a.fuk;
    m.HeadDiameter1 = a.dk;
    m.ThreadLength1 = a.lg;
    m.Predrilled1 = a.predrilled;
    m.Countersunk1 = a.countersunk;
    m.StaggeredRows1 = a.staggered;
    const FastenerLayerEntry& b = e.layer[1];
    m.FastenerType2 = std::int16_t(b.type);
    m.FastenerVariant2 = std::int16_t(b.variant);
    m.NailSize2 = std::int16_t(b.nailSize);
    m.FastenerDiameter2 = b.d;
    m.FastenerLength2 = b.l;
    m.FastenerSpacing2 = b.spacing;
    m.FastenerTensileStrength2 = b.fuk;
    m.HeadDiameter2 = b.dk;
    m.ThreadLength2 = b.lg;
    m.Predrilled2 = b.predrilled;
    m.Countersunk2 = b.countersunk;
    m.StaggeredRows2 = b.staggered;
}

timberdiaphragm::FastenerDialogSetup fastenerSetupFromWall(Model& m, std::function<void()> zuweisen)
{
    timberdiaphragm::FastenerDialogSetup s;
    s.entry = fastenersFromWall(m);
    s.context.single = m.SingleSheathing;
    s.context.material1 = m.Sheathing1Material;
    s.context.material2 = m.Sheathing2Material;
    s.context.ribHeight = m.EdgeRibHeight;
    s.context.thickness1 = m.Sheathing1Thickness;
    s.context.thickness2 = m.Sheathing2Thickness;
    s.materialName1 = tableEntry(SheathingMaterialNames(), m.Sheathing1Material);
    s.materialName2 = tableEntry(SheathingMaterialNames(), m.Sheathing2Material);
    s.store = [&m](const FastenerEntry& e) { storeFasteners(m, e); };
    s.zuweisen = std::move(zuweisen);
    s.markChanged = [&m] { m.DataSaved = 0; };
    return s;
}

} // namespace timberwall
