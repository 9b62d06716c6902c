#include "programs/planeframe/model/analysis_arrays.h"

#include "programs/planeframe/model/material_classes.h"

#include <algorithm>
#include <cmath>

namespace planeframe {

void AllocateLoadArrays(Model& m, int perCase)
{
    const Bounds cases{1, LoadCaseSlots};
    const Bounds loads{1, std::clamp(perCase, 0, LoadsPerCase)};
    m.LoadCaseFactor.redim(cases);
    m.LoadCaseCategory.redim(cases);
    m.LoadCaseFactor.fill(1.0f);
    m.BarLoadCount.redim(cases);
    m.NodeLoadCount.redim(cases);
    m.BarLoadBar.redim(cases, loads);
    m.BarLoadType.redim(cases, loads);
    m.BarLoadDirection.redim(cases, loads);
    m.BarLoadQxStart.redim(cases, loads);
    m.BarLoadQxEnd.redim(cases, loads);
    m.BarLoadQzStart.redim(cases, loads);
    m.BarLoadQzEnd.redim(cases, loads);
    m.BarLoadQnStart.redim(cases, loads);
    m.BarLoadQnEnd.redim(cases, loads);
    m.BarLoadPx.redim(cases, loads);
    m.BarLoadPz.redim(cases, loads);
    m.BarLoadPEntered.redim(cases, loads);
    m.BarLoadMoment.redim(cases, loads);
    m.BarLoadX.redim(cases, loads);
    m.NodeLoadNode.redim(cases, loads);
    m.NodeLoadFx.redim(cases, loads);
    m.NodeLoadFz.redim(cases, loads);
    m.NodeLoadM.redim(cases, loads);
    m.LfkTerms.redim(Bounds{1, LfkTermValues}, Bounds{1, LfkTermSlots}, Bounds{1, LfkSlots});
    m.LfkTermCount.redim(Bounds{1, LfkSlots});
}

void ReserveLoadPlaces(Model& m, int barLoads, int nodeLoads)
{
    auto reserve = [](auto& a, int loads) {
        if (a.lbound(1) != 1 || a.ubound(1) < LoadCaseSlots || a.lbound(2) != 1 || a.ubound(2) < loads)
            a.redimPreserve(Bounds{1, std::max(LoadCaseSlots, a.ubound(1))}, Bounds{1, std::max(loads, a.ubound(2))});
    };
    forEachBarLoadArray(m, [&](auto& a) { reserve(a, barLoads); });
    forEachNodeLoadArray(m, [&](auto& a) { reserve(a, nodeLoads); });
}

void AllocateResultArrays(Model& m, int lineBars)
{
    // Every slot, and 50 bars beyond those present: a set listed but never
    // computed reads 0. A slot never written costs no memory.
    const Bounds bars{1, std::max(m.barCount(), 0) + ResultReserveBars};
    const Bounds lineRange{1, (lineBars >= 0 ? lineBars : std::max(m.barCount(), 0)) + ResultReserveBars};
    const Bounds nodes{1, m.nodeCount()};
    const Bounds slotRange{1, ResultSlots};
    const Bounds points{0, ResultPoints};
    const Bounds comps{1, NodeComponents};

    m.BarPointX.redim(points, bars);
    m.BarEndForces.redim(slotRange, Bounds{1, EndForceComponents}, bars);
    // Written whole, slot after slot, for every bar (sub-bars too).
    m.BarEndForces.preferHugePages();
    // The lines are written whole, slot after slot: huge pages for them.
    for (auto* a : {&m.MomentLeft, &m.MomentRight, &m.ShearLeft, &m.ShearRight, &m.NormalLeft}) {
        a->redim(slotRange, points, lineRange);
        a->preferHugePages();
    }
    m.NormalRight.redim(slotRange, points, lineRange);
    m.NormalRight.preferHugePages();
    for (auto* a : {&m.MaxMomentX, &m.MinMomentX, &m.MaxShearX, &m.MinShearX, &m.MaxNormalSignedX, &m.MinNormalX,
                    &m.MaxMoment, &m.MinMoment, &m.MaxAbsShear, &m.MaxNormal, &m.MinNormal, &m.MinShear,
                    &m.MaxDeflectionX, &m.MaxSoilPressure})
        a->redim(slotRange, bars);
    for (auto* a : {&m.MaxNormalSigned, &m.MaxShear, &m.MaxDeflection, &m.MaxSoilPressureX})
        a->redim(slotRange, bars);
    for (auto* a : {&m.DisplacementXLine, &m.DisplacementZLine, &m.ResultantDisplacementLine, &m.AxialDisplacementLine,
                    &m.DeflectionLine, &m.SoilPressureLine}) {
        a->redim(slotRange, points, lineRange);
        a->preferHugePages();
    }
    m.NodeDeformations.redim(slotRange, comps, nodes);
    m.SupportReactions.redim(slotRange, comps, nodes);
    m.BarExtremeTable.redim(Bounds{1, ExtremeKinds}, Bounds{1, ExtremeValues}, bars);
    m.ResultSlotMaxima.redim(Bounds{1, SlotMaximaRows}, slotRange);
    m.BarShortFormValues.redim(Bounds{1, ShortFormValues}, bars, slotRange);
    // The extremization allocates its bookkeeping itself, for the bars as entered.
    AllocateExtremizationBookkeeping(m, 0);
    m.ExtremeKindNames.redim(Bounds{1, ExtremeKinds});
    static const char* const names[ExtremeKinds] = {"max.M", "min.M", "max.Q", "min.Q", "max.N", "min.N"};
    for (int k = 1; k <= ExtremeKinds; ++k)
        m.ExtremeKindNames(k) = QString::fromLatin1(names[k - 1]);
}

void AllocateExtremizationBookkeeping(Model& m, int bars)
{
    m.ExtremizationBookkeeping.redim(Bounds{1, 2}, Bounds{1, 3}, Bounds{1, ExtremeKinds}, Bounds{0, ResultPoints},
                                     Bounds{1, std::max(bars, 0)});
}

void GrowBarLoadArrays(Model& m)
{
    int most = 0;
    for (int lc = 1; lc <= m.LoadCaseCount; ++lc)
        if (m.BarLoadCount.inRange(lc))
            most = std::max(most, int(m.BarLoadCount(lc)));
    const Bounds cases{1, LoadCaseSlots};
    const Bounds loads{1, most + LoadsPerCase};
    auto grow = [&](auto& a) {
        try {
            a.redimPreserve(cases, loads);
        } catch (...) {
            // this array keeps its range; the others still grow
        }
    };
    grow(m.BarLoadBar);
    grow(m.BarLoadType);
    grow(m.BarLoadDirection);
    grow(m.BarLoadQxStart);
    grow(m.BarLoadQxEnd);
    grow(m.BarLoadQzStart);
    grow(m.BarLoadQzEnd);
    grow(m.BarLoadQnStart);
    grow(m.BarLoadQnEnd);
    grow(m.BarLoadPx);
    grow(m.BarLoadPz);
    grow(m.BarLoadPEntered);
    grow(m.BarLoadMoment);
    grow(m.BarLoadX);
}

namespace {

// A node number of the bar table that names an existing node, else 0.
int nodeOf(const Model& m, int column, int bar)
{
    if (!m.BarTable.inRange(column, bar))
        return 0;
    const Cell& c = m.BarTable(column, bar);
    double v = 0.0;
    if (!c.toNumber(v))
        return 0;
    const double r = std::nearbyint(v);
    if (!(r >= 1 && r <= m.nodeCount()))
        return 0;
    const int n = int(r);
    if (!m.NodeX.inRange(n) || !m.NodeZ.inRange(n))
        return 0;
    return n;
}

double barColumn(const Model& m, int column, int bar)
{
    return m.BarTable.inRange(column, bar) ? m.BarTable(column, bar).num() : 0.0;
}

} // namespace

void ComputeBarGeometry(Model& m)
{
    if (m.CrossSectionTable.inRange(ScratchCrossSection, CsInertia)) {
        m.CrossSectionTable(ScratchCrossSection, CsName) = Cell(QString());
        m.CrossSectionTable(ScratchCrossSection, CsE) = Cell(1);
        m.CrossSectionTable(ScratchCrossSection, CsArea) = Cell(0.5);
        m.CrossSectionTable(ScratchCrossSection, CsInertia) = Cell(0.5);
    }
    const int bars = m.barCount();
    const Bounds range{1, bars > 0 ? bars : GeometryEmptyBars};
    m.BarDx.redim(range);
    m.BarDz.redim(range);
    m.BarLength.redim(range);
    m.BarSin.redim(range);
    m.BarCos.redim(range);
    m.BarAngle.redim(range);
    m.BarAbsDx.redim(range);
    m.BarAbsDz.redim(range);
    if (bars <= 0)
        return;

    for (int i = 1; i <= bars; ++i) {
        const int a = nodeOf(m, BarStartNode, i);
        const int e = nodeOf(m, BarEndNode, i);
        double dx = 0.0;
        float dz = 0.0f;
        if (a > 0 && e > 0) {
            dx = m.NodeX(e).num() - m.NodeX(a).num();
            dz = float(m.NodeZ(e).num() - m.NodeZ(a).num());
        }
        m.BarDx(i) = Cell(dx);
        m.BarDz(i) = dz;
        const double len = std::sqrt(double(dz) * double(dz) + dx * dx);
        m.BarLength(i) = Cell(len);
        if (len != 0.0) {
            m.BarSin(i) = Cell(double(dz) / len);
            m.BarCos(i) = Cell(dx / len);
        }
        double angle = 90.0;
        if (dx != 0.0)
            angle = std::atan(double(dz) / dx) * 180.0 / 3.141592654;
        if (dx == 0.0 && dz < 0.0f)
            angle = 270.0;
        m.BarAngle(i) = angle;
        m.BarAbsDx(i) = Cell(std::fabs(dx));
        m.BarAbsDz(i) = Cell(std::fabs(dz));
    }

    int hinges = 0;
    int failing = 0;
    int bedded = 0;
    int haunched = 0;
    for (int i = 1; i <= bars; ++i) {
        for (int c = BarHingeStartN; c <= BarHingeEndM; ++c)
            if (m.BarTable.inRange(c, i) && m.BarTable(c, i).isNumber() && m.BarTable(c, i).num() == 1.0)
                ++hinges;
        if (m.BarCompressionFailure.inRange(i) && m.BarCompressionFailure(i))
            ++failing;
        if (m.BarBeddingModulus.inRange(i) && m.BarBeddingModulus(i) != 0.0f)
            ++bedded;
        if (barColumn(m, BarEndSection, i) != barColumn(m, BarStartSection, i))
            ++haunched;
    }
    m.HingeCount = Cell(hinges);
    m.CompressionFailureBarCount = Int16(std::min(failing, 32767));
    m.BeddedBarCount = Int16(std::min(bedded, 32767));
    m.HaunchedBarCount = Cell(haunched);
}

void CountBarsByMaterial(Model& m)
{
    int steel = 0;
    int timber = 0;
    int concrete = 0;
    int free = 0;
    for (int i = 1; i <= m.barCount(); ++i) {
        const int section = startSectionOf(m, i);
        if (section == 0)
            continue;
        const double code = materialCodeOf(m, section);
        // The code as stored: a code 0, or a fraction between 4 and 5, counts
        // nowhere, though the design takes it as steel.
        if (isSteelCode(code) || (code == FreeSectionCode && hasSteelMarker(m, section)))
            ++steel;
        else if (isTimberCode(code))
            ++timber;
        else if (isConcreteCode(code))
            ++concrete;
        else if (code == FreeSectionCode)
            ++free;
    }
    m.SteelBarCount = Int16(steel);
    m.TimberBarCount = Int16(timber);
    m.ConcreteBarCount = Int16(concrete);
    m.FreeSectionBarCount = Int16(free);
}

} // namespace planeframe
