#pragma once

#include "programs/planeframe/design/tests/design_fixture.h"

#include "platform/core/context.h"

namespace planeframe::test {

// Three beams of 4, 4 and 6 m under one permanent load case and the
// combination 1.0 G, with constant moments injected: timber C24 10/20 under
// 10 kNm, steel S235 10/20 (elastic-elastic) under 10 kNm, C20/25 30/60
// (d1 5 cm) under 150 kNm; the shipped design tables.
struct DesignedFrame : DesignFixture {
    DesignedFrame()
    {
        platform::Context::instance().setDecimalSeparator(QChar(','));
        m.LoadCaseCount = 1;
        m.LoadCaseCategory(1) = 1;
        m.CalculationMode = 3;
        setTerm(1, 1, 1, 1.0, 1.0);
        beam(4, rectangle(11, 10, 20));
        beam(4, rectangle(1, 10, 20, 21000));
        const int c = rectangle(35, 30, 60, 3000);
        m.CrossSectionTable(c, 21) = Cell(5.0);
        m.CrossSectionTable(c, 22) = Cell(5.0);
        beam(6, c);
        m.SteelDesignMethod(2) = 1;
        prepare();
        const int slot = m.LoadCaseCount + 1;
        forces(slot, 1, 10, 0, 0);
        forces(slot, 2, 10, 0, 0);
        forces(slot, 3, 150, 0, 0);
        m.ResultsPresent = true;
        loadDesignTables(m);
    }
};

} // namespace planeframe::test
