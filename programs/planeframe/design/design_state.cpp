#include "programs/planeframe/design/design_state.h"

namespace planeframe {

namespace {

template <typename T, std::size_t N>
std::size_t bytesOf(const Array<T, N>& a)
{
    return a.size() * sizeof(T);
}

} // namespace

void AllocateDesignArrays(const Model& m, DesignState& d)
{
    const Bounds bars{1, m.barCount()};
    const Bounds points{0, ResultPoints};
    const Bounds ends{1, 2};
    const Bounds summary{1, 4};

    for (auto* a : {&d.StressTop, &d.UtilizationNpl, &d.UtilizationMpl, &d.UtilizationVpl, &d.UtilizationWebSlenderness,
                    &d.MaxUtilizationPerPoint, &d.ReinforcementBottom, &d.ReinforcementTop, &d.ReinforcementRatio})
        a->redim(bars, points);
    for (auto* a : {&d.StressBottom, &d.ShearStress, &d.EquivalentStress, &d.UtilizationStress, &d.UtilizationShear,
                    &d.UtilizationEquivalent, &d.UtilizationInteraction, &d.UtilizationFlangeSlenderness,
                    &d.ShearReinforcement, &d.ShearResistanceVRdct, &d.ShearResistanceVRdmax, &d.ShearStrutAngle,
                    &d.ShearStrutAngleCot})
        a->redim(bars, points);
    d.GoverningLfkPerPoint.redim(bars, points);
    d.GoverningLfkPerPoint.fill(1);
    d.ShearCapacityExceeded.redim(bars, points);
    for (auto* a : {&d.ShearReinforcementEnds, &d.ShearResistanceVRdctEnds, &d.ShearResistanceVRdmaxEnds,
                    &d.ShearStrutAngleEnds, &d.ShearStrutAngleCotEnds})
        a->redim(bars, ends);
    d.ShearCapacityExceededEnds.redim(bars, ends);
    d.ConcreteNotCheckableEnds.redim(bars, ends);
    d.ConcreteShearNotCheckableEnds.redim(bars, ends);
    d.ReinforcementBottomSummary.redim(bars, summary);
    d.ReinforcementTopSummary.redim(bars, summary);

    for (auto* a : {&d.MaxStressTop, &d.MaxStressTopX, &d.MaxStressBottom, &d.MaxStressBottomX, &d.MaxTau, &d.MaxTauX,
                    &d.MaxUtilizationStress, &d.MaxUtilizationStressX, &d.MaxUtilizationShear, &d.MaxUtilizationShearX,
                    &d.MaxUtilizationNpl, &d.MaxUtilizationNplX, &d.MaxUtilizationMpl, &d.MaxUtilizationMplX,
                    &d.MaxUtilizationVpl, &d.MaxUtilizationVplX, &d.WebSlenderness, &d.FlangeSlenderness,
                    &d.MaxUtilizationWebSlenderness, &d.MaxUtilizationFlangeSlenderness, &d.UtilizationBucklingY,
                    &d.TimberBucklingFactorY, &d.MaxUtilizationBar, &d.MaxReinforcementBottom,
                    &d.MaxReinforcementBottomX, &d.MaxReinforcementTop, &d.MaxReinforcementTopX,
                    &d.MaxShearReinforcement, &d.BucklingMomentFactor, &d.BucklingDeltaN})
        a->redim(bars);
    for (auto* a : {&d.MaxEquivalentStress, &d.MaxEquivalentStressX, &d.MaxUtilizationEquivalent,
                    &d.MaxUtilizationEquivalentX, &d.KmodStress, &d.KmodShear, &d.MaxUtilizationInteraction,
                    &d.MaxUtilizationInteractionX, &d.WebSlendernessLimit, &d.FlangeSlendernessLimit,
                    &d.MaxUtilizationWebSlendernessX, &d.MaxUtilizationFlangeSlendernessX, &d.UtilizationBucklingZ,
                    &d.TimberBucklingFactorZ, &d.MaxUtilizationBuckling, &d.MaxUtilizationBarX,
                    &d.MaxReinforcementRatio, &d.MaxShearReinforcementX})
        a->redim(bars);
    for (auto* a : {&d.GoverningLfkStress, &d.GoverningLfkShear, &d.GoverningLfkEquivalent, &d.GoverningLfkNpl,
                    &d.GoverningLfkMpl, &d.GoverningLfkVpl, &d.GoverningLfkInteraction,
                    &d.GoverningLfkWebSlenderness, &d.GoverningLfkFlangeSlenderness}) {
        a->redim(bars);
        a->fill(1.0);
    }
    for (auto* a :
         {&d.ReinforcementRatioExceeded, &d.ConcreteBendingDesigned, &d.ConcreteNotCheckable, &d.ConcreteShearNotCheckable,
          &d.StressNotCheckable,
          &d.ShearNotCheckable, &d.EquivalentNotCheckable, &d.BucklingNotCheckable, &d.BucklingNotCheckableY,
          &d.BucklingNotCheckableZ, &d.PlasticNotCheckable, &d.NplNotCheckable, &d.MplNotCheckable, &d.VplNotCheckable,
          &d.BtCheckDone, &d.BtWebNotCheckable, &d.BtFlangeNotCheckable})
        a->redim(bars);

    d.MaxStressTopAll = d.MaxStressBottomAll = d.MaxTauAll = 0;
    d.MaxEquivalentStressAll = 0;
    d.MaxUtilizationStressAll = d.MaxUtilizationShearAll = 0;
    d.MaxUtilizationEquivalentAll = 0;
    d.MaxUtilizationNplAll = d.MaxUtilizationMplAll = d.MaxUtilizationVplAll = d.MaxUtilizationInteractionAll = 0;
    d.MaxUtilizationWebSlendernessAll = 0;
    d.MaxUtilizationFlangeSlendernessAll = 0;
    d.MaxUtilizationBucklingAll = 0;
    d.MaxUtilizationAll = 0;
    d.MaxReinforcementAll = 0;
    d.MaxShearReinforcementAll = 0;
}

std::size_t DesignState::byteSize() const
{
    std::size_t n = 0;
    for (const auto* a : {&StressTop, &UtilizationNpl, &UtilizationMpl, &UtilizationVpl, &UtilizationWebSlenderness,
                          &MaxUtilizationPerPoint, &ReinforcementBottom, &ReinforcementTop, &ReinforcementRatio,
                          &ReinforcementBottomSummary, &ReinforcementTopSummary})
        n += bytesOf(*a);
    for (const auto* a : {&StressBottom, &ShearStress, &EquivalentStress, &UtilizationStress, &UtilizationShear,
                          &UtilizationEquivalent, &UtilizationInteraction, &UtilizationFlangeSlenderness,
                          &ShearReinforcement, &ShearResistanceVRdct, &ShearResistanceVRdmax, &ShearStrutAngle,
                          &ShearStrutAngleCot, &ShearReinforcementEnds, &ShearResistanceVRdctEnds,
                          &ShearResistanceVRdmaxEnds, &ShearStrutAngleEnds, &ShearStrutAngleCotEnds})
        n += bytesOf(*a);
    n += bytesOf(GoverningLfkPerPoint) + bytesOf(ShearCapacityExceeded) + bytesOf(ShearCapacityExceededEnds);
    n += bytesOf(ConcreteNotCheckableEnds) + bytesOf(ConcreteShearNotCheckableEnds);
    // Per-bar tables: about 70 of at most 8 bytes each.
    n += std::size_t(StressNotCheckable.size()) * 70 * sizeof(double);
    n += bytesOf(DesignSectionValues) + bytesOf(LfkKmod);
    n += SectionCharacteristicValues.size() * sizeof(Cell);
    return n;
}

void MarkBucklingNotCheckable(DesignState& d, int bar, bool aboutY, bool aboutZ)
{
    if (!aboutY && !aboutZ)
        return;
    d.BucklingNotCheckable(bar) = true;
    if (aboutY)
        d.BucklingNotCheckableY(bar) = true;
    if (aboutZ)
        d.BucklingNotCheckableZ(bar) = true;
}

} // namespace planeframe
