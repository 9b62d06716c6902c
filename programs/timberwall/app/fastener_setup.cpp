#include "programs/timberwall/app/fastener_setup.h"

namespace timberwall {

using timber::FastenerEntry;

FastenerEntry fastenersFromWall(const Model& m)
{
    return timber::fastenerEntryOf(m);
}

void storeFasteners(Model& m, const FastenerEntry& e)
{
    timber::storeFastenerEntry(m, e);
}

timber::FastenerDialogSetup fastenerSetupFromWall(Model& m, std::function<void()> zuweisen)
{
    timber::FastenerDialogSetup s;
    s.entry = fastenersFromWall(m);
    s.context.single = m.SingleSheathing;
    s.context.material1 = materialCodeOf(m.Sheathing1Material);
    s.context.material2 = m.Sheathing2Material;
    s.context.ribHeight = m.EdgeRibHeight;
    s.context.thickness1 = m.Sheathing1Thickness;
    s.context.thickness2 = m.Sheathing2Thickness;
    // The wall's edge ribs are as deep as the wall.
    s.context.lengthCheckText1 =
        QStringLiteral("Beplankung 1: Die Länge l des VM ist größer als die Wanddicke + Beplankung 1! Bitte ändern!");
    s.context.lengthCheckText2 =
        QStringLiteral("Beplankung 2: Die Länge l des VM ist größer als die Wanddicke + Beplankung 2! Bitte ändern!");
    // A code outside the 20 names keeps the frame's plain caption.
    const int entry1 = listEntryOf(materialCodeOf(m.Sheathing1Material)), entry2 = m.Sheathing2Material;
    if (entry1 >= 1 && entry1 <= SheathingMaterialNames().size())
        s.materialName1 = tableEntry(SheathingMaterialNames(), entry1);
    if (entry2 >= 1 && entry2 <= SheathingMaterialNames().size())
        s.materialName2 = tableEntry(SheathingMaterialNames(), entry2);
    s.store = [&m](const FastenerEntry& e) { storeFasteners(m, e); };
    s.zuweisen = std::move(zuweisen);
    s.markChanged = [&m] { m.DataSaved = 0; };
    return s;
}

} // namespace timberwall
