#include "programs/timberdiaphragm/app/panel/panel_model.h"

#include "programs/timberdiaphragm/model/model.h"

namespace timberdiaphragm {

SheathingEntry sheathingFromModel(const Model& m)
{
    SheathingEntry e;
    e.single = m.SingleSheathing;
    e.freeEdges = m.FreePanelEdges.num() != 0;
    e.layer[0] = {boardCodeOf(m.Sheathing1Material), boardIndexOf(m.Sheathing1BoardIndex), m.Sheathing1Thickness.num(),
                  m.Sheathing1PanelWidth, m.Sheathing1PanelLength, codeOf(m.Sheathing1ServiceClass)};
    e.layer[1] = {m.Sheathing2Material, m.Sheathing2BoardIndex, double(m.Sheathing2Thickness),
                  m.Sheathing2PanelWidth, m.Sheathing2PanelLength, m.Sheathing2ServiceClass};
    return e;
}

void storeSheathing(Model& m, const SheathingEntry& e)
{
    m.SingleSheathing = e.single;
    m.FreePanelEdges = common::Cell(e.freeEdges);
    m.Sheathing1ServiceClass = common::Cell(e.layer[0].serviceClass);
    m.Sheathing2ServiceClass = std::int16_t(e.layer[1].serviceClass);
    m.Sheathing1Material = common::Cell(e.layer[0].material);
    m.Sheathing2Material = std::int16_t(e.layer[1].material);
    m.Sheathing1BoardIndex = common::Cell(e.layer[0].boardIndex);
    m.Sheathing2BoardIndex = std::int16_t(e.layer[1].boardIndex);
    m.Sheathing1Thickness = common::Cell(e.layer[0].thickness);
    m.Sheathing2Thickness = float(e.layer[1].thickness);
    m.Sheathing1PanelWidth = e.layer[0].panelWidth;
    m.Sheathing2PanelWidth = e.layer[1].panelWidth;
    m.Sheathing1PanelLength = e.layer[0].panelLength;
    m.Sheathing2PanelLength = e.layer[1].panelLength;
}

void storeRefusedSheathing(Model& m, const SheathingEntry& e)
{
    // t1 is stored too: beside a gypsum fibre board the rule check before
    // every calculation reads it again.
    m.FreePanelEdges = common::Cell(e.freeEdges);
    m.Sheathing1Thickness = common::Cell(e.layer[0].thickness);
    m.Sheathing2Thickness = float(e.layer[1].thickness);
    m.Sheathing1PanelWidth = e.layer[0].panelWidth;
    m.Sheathing2PanelWidth = e.layer[1].panelWidth;
    m.Sheathing1PanelLength = e.layer[0].panelLength;
    m.Sheathing2PanelLength = e.layer[1].panelLength;
    // No rule looks at a board number.
    m.Sheathing1BoardIndex = common::Cell(e.layer[0].boardIndex);
    m.Sheathing2BoardIndex = std::int16_t(e.layer[1].boardIndex);

    // Nothing after this dialog checks a board against its service class or
    // against the other layer's board: a layer of the calculation keeps its
    // material and service class where the entered ones are refused together;
    // a hidden second layer takes no part in it.
    const bool two = !e.single;
    const SheathingEntry kept = sheathingFromModel(m);
    bool material[2], serviceClass[2];
    for (int i = 0; i < 2; ++i) {
        const SheathingLayerEntry& l = e.layer[std::size_t(i)];
        const bool taken = i == 0 || two;
        material[i] = serviceClass[i] = !taken || !sheathingRefusedInServiceClass(l.material, l.serviceClass);
    }
    auto materialOf = [&](int i) {
        return material[i] ? e.layer[std::size_t(i)].material : kept.layer[std::size_t(i)].material;
    };
    // Two boards refused together are both withheld; an entered service
    // class stays where the board kept in its layer allows it.
    if (two && sheathingPairRefused(materialOf(0), materialOf(1))) {
        for (int i = 0; i < 2; ++i) {
            if (!material[i])
                continue;
            material[i] = false;
            serviceClass[i] = !sheathingRefusedInServiceClass(kept.layer[std::size_t(i)].material,
                                                              e.layer[std::size_t(i)].serviceClass);
        }
    }
    if (material[0])
        m.Sheathing1Material = common::Cell(e.layer[0].material);
    if (material[1])
        m.Sheathing2Material = std::int16_t(e.layer[1].material);
    if (serviceClass[0])
        m.Sheathing1ServiceClass = common::Cell(e.layer[0].serviceClass);
    if (serviceClass[1])
        m.Sheathing2ServiceClass = std::int16_t(e.layer[1].serviceClass);

    // A second layer joins the calculation unless the one left in the
    // position is refused there: a hidden one may hold a refused board.
    if (two) {
        const SheathingEntry now = sheathingFromModel(m);
        const SheathingLayerEntry& b = now.layer[1];
        if (!sheathingRefusedInServiceClass(b.material, b.serviceClass)
            && !sheathingPairRefused(now.layer[0].material, b.material))
            m.SingleSheathing = false;
    } else {
        m.SingleSheathing = true;
    }
}

FastenerEntry fastenersFromModel(const Model& m)
{
    return fastenerEntryOf(m);
}

void storeFasteners(Model& m, const FastenerEntry& e)
{
    storeFastenerEntry(m, e);
}

FastenerContext fastenerContextFromModel(const Model& m)
{
    FastenerContext c;
    c.single = m.SingleSheathing;
    c.material1 = m.Sheathing1Material.num();
    c.material2 = m.Sheathing2Material;
    c.ribHeight = m.EdgeRibHeight;
    // The calculation input's copies, as the main window's preparation made
    // them last: a thickness committed since then counts from the next one.
    c.thickness1 = m.Sheathing1ThicknessValue;
    c.thickness2 = m.Sheathing2ThicknessValue;
    return c;
}

FastenerDialogSetup fastenerSetupFromModel(Model& m, std::function<void()> zuweisen)
{
    FastenerDialogSetup s;
    s.entry = fastenersFromModel(m);
    s.context = fastenerContextFromModel(m);
    const QStringList& names = SheathingMaterialNames();
    // A code with a fraction is named by the entry it rounds to; the list
    // has 20 entries, those after the built-in names empty.
    const int m1 = listEntryOf(m.Sheathing1Material), m2 = m.Sheathing2Material;
    const auto nameAt = [&names](int entry) { return entry <= names.size() ? names.at(entry - 1) : QString(); };
    if (m1 >= 1 && m1 <= timber::SheathingMaterialListSize)
        s.materialName1 = nameAt(m1);
    if (m2 >= 1 && m2 <= timber::SheathingMaterialListSize)
        s.materialName2 = nameAt(m2);
    s.store = [&m](const FastenerEntry& e) { storeFasteners(m, e); };
    s.zuweisen = std::move(zuweisen);
    s.markChanged = [&m] { m.DataSaved = 0; };
    return s;
}

} // namespace timberdiaphragm
