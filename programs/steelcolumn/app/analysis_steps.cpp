/*
 * Carries the column's data from the model into plain input structures, runs the calculation
 * functions on them and copies what the user sees back into the model. Two snapshots are kept
 * between the steps: input_ for loads and load combinations, design_ for the checks and
 * deflections. Some steps refresh their snapshot and others reuse what an earlier step left, so
 * the order of calls matters. Intermediate results stay in m.analysis and m.design, which the
 * later steps read.
 */
#include "programs/steelcolumn/app/analysis_steps.h"

#include "programs/steelcolumn/design/column_design.h"

#include "families/column/model/load_code.h"
#include "platform/core/number_format.h"

#include <algorithm>

namespace steelcolumn {

// Builds a fresh input from the model on every call, so load rows are appended to empty lists and
// never pile up.
ColumnInput columnInput(const Model& m)
{
    ColumnInput in;
    copySystemAndFrameForces(in, m);
    // A negative area (an own profile as its file holds it) weighs nothing
    // rather than lifting the column; its design is refused.
    in.SectionArea = std::max(m.section.SectionArea, 0.0);
    in.IncludeSelfWeight = m.IncludeSelfWeight;
    // Rows count from 1. The entered count is capped at kMaxLoadRows, and the first row outside
    // the array ends the copying: a count of 5 over an array of 3 rows gives 3 loads.
    for (int i = 1; i <= std::min(m.NodeLoadCount, kMaxLoadRows); ++i) {
        if (!m.NodeLoads.inRange(i, kNodeLoadValues))
            break;
        in.nodeLoads.push_back({columns::loadCode(m.NodeLoads(i, 1)), columns::loadCode(m.NodeLoads(i, 2)),
                                columns::loadCode(m.NodeLoads(i, 3)), double(m.NodeLoads(i, 4)),
                                double(m.NodeLoads(i, 5)), double(m.NodeLoads(i, 6))});
    }
    for (int i = 1; i <= std::min(m.BarLoadCount, kMaxLoadRows); ++i) {
        if (!m.BarLoads.inRange(i, kBarLoadValues))
            break;
        in.barLoads.push_back({columns::loadCode(m.BarLoads(i, 1)), columns::loadCode(m.BarLoads(i, 2)),
                               columns::loadCode(m.BarLoads(i, 3)), double(m.BarLoads(i, 4)), double(m.BarLoads(i, 5)),
                               double(m.BarLoads(i, 6)), double(m.BarLoads(i, 7))});
    }
    in.AccidentalSnow = m.AccidentalSnow;
    return in;
}

// Calls columnInput for the bar loads, so the design sees the same rows, under the same limits, as
// the analysis.
DesignInput designInput(const Model& m)
{
    const ColumnInput c = columnInput(m);
    const SectionValues& s = m.section;
    DesignInput in;
    in.SystemKind = m.SystemKind;
    in.HeadRestraint = m.HeadRestraint;
    in.HeldAtHeadOnly = m.HeldAtHeadOnly;
    in.ColumnHeight = m.ColumnHeight;
    in.BucklingFactorY = m.BucklingFactorY;
    in.BucklingFactorZ = m.BucklingFactorZ;
    in.ElasticModulus = m.ElasticModulus;
    in.YieldStrength = m.YieldStrength;
    in.PartialFactorSteel = m.PartialFactorSteel;
    in.IncreaseMplBy10Percent = m.IncreaseMplBy10Percent;
    in.AccidentalSnow = m.AccidentalSnow;
    in.ImpactLoadY = m.ImpactLoadY;
    in.ImpactLoadZ = m.ImpactLoadZ;
    in.ImpactHeightY = m.ImpactHeightY;
    in.ImpactHeightZ = m.ImpactHeightZ;
    in.UnusableLoadRow = unusableLoadRow(m).toStdString();
    in.FrameDesignMydHead = m.FrameDesignMydHead;
    in.FrameDesignMydFoot = m.FrameDesignMydFoot;
    in.FrameDesignMzdHead = m.FrameDesignMzdHead;
    in.FrameDesignMzdFoot = m.FrameDesignMzdFoot;
    in.barLoads = c.barLoads;
    in.ProfileFamily = m.ProfileFamily;
    in.ProfileKind = s.ProfileKind;
    // Taken as it stands, unlike in columnInput: an area of -5 is 0 for the self weight but still
    // -5 here, so the design can tell that it is unusable.
    in.SectionArea = s.SectionArea;
    in.SectionIy = s.SectionIy;
    in.SectionIz = s.SectionIz;
    in.RadiusOfGyrationY = s.RadiusOfGyrationY;
    in.RadiusOfGyrationZ = s.RadiusOfGyrationZ;
    in.TorsionConstant = s.TorsionConstant;
    in.WarpingConstant = s.WarpingConstant;
    in.BucklingCurveY = s.BucklingCurveY.toStdString();
    in.BucklingCurveZ = s.BucklingCurveZ.toStdString();
    in.PlasticNormalForce = s.PlasticNormalForce;
    in.PlasticShearY = s.PlasticShearY;
    in.PlasticShearZ = s.PlasticShearZ;
    in.PlasticMomentY = s.PlasticMomentY;
    in.PlasticMomentZ = s.PlasticMomentZ;
    in.PlasticShapeFactorY = s.PlasticShapeFactorY;
    in.PlasticShapeFactorZ = s.PlasticShapeFactorZ;
    in.ProfileDepth = s.ProfileDepth;
    in.ProfileWidth = s.ProfileWidth;
    in.FlangeThickness = s.FlangeThickness;
    return in;
}

// Joins each label as text, value with two decimals, then tail; a label without a value is just
// text and tail. Runs after every check, since each one rewrites m.design.
void takeResultLines(Model& m)
{
    for (std::size_t i = 0; i < 3; ++i) {
        const ResultLabel& l = m.design.Labels[i];
        QString text = QString::fromStdString(l.text);
        if (l.hasValue)
            text += platform::formatNumber(l.value, "0.00");
        m.ResultLines[i] = text + QString::fromStdString(l.tail);
        m.ResultLineRed[i] = l.red;
    }
    m.NoLoadsEntered = m.design.NoLoadsEntered;
}

void takeFootValues(Model& m)
{
    const common::Array<double, 4>& r = m.analysis.SupportReactions;
    using LT = common::LoadTransfer;
    for (int a = 1; a <= 4; ++a) {
        LT::Forces& f = m.FootValues[std::size_t(a)];
        // Cleared first, so an action without reactions shows zeros and not the values of an
        // earlier run.
        f.fill(0);
        // Row 3 and column 2 are the highest indices read below, so this one test covers all five
        // reads.
        if (!r.inRange(1, 3, 2, a))
            continue;
        f[LT::N] = r(1, 1, 1, a);
        f[LT::Hy] = r(1, 2, 1, a);
        f[LT::Hz] = r(1, 2, 2, a);
        f[LT::My] = r(1, 3, 1, a);
        f[LT::Mz] = r(1, 3, 2, a);
    }
}

void AnalysisSteps::InitAnalysisArrays(Model& m)
{
    input_ = columnInput(m);
    // Cleared for the new run; takeResultLines sets it again from the design's own flag.
    m.NoLoadsEntered = false;
    // The namespace is needed: the bare name would find this member function, which takes other
    // arguments.
    steelcolumn::InitAnalysisArrays(m.analysis, 10);
}

void AnalysisSteps::BuildLoadSets(Model& m)
{
    input_ = columnInput(m);
    steelcolumn::BuildLoadSets(m.analysis, input_);
}

// Uses input_ as an earlier step left it, so BuildLoadSets has to come first; changes made to the
// model since then are not seen.
void AnalysisSteps::CollectSupportReactions(Model& m)
{
    steelcolumn::CollectSupportReactions(m.analysis, input_);
    takeFootValues(m);
}

void AnalysisSteps::BuildLoadCombinations(Model& m)
{
    steelcolumn::BuildLoadCombinations(m.analysis, input_);
}

void AnalysisSteps::SetFrameColumnDesignForces(Model& m)
{
    // Refreshed here, so this step does not depend on an earlier one for its input.
    input_ = columnInput(m);
    steelcolumn::SetFrameColumnDesignForces(m.analysis, input_);
}

// Fills design_ for all the checks and deflection steps below. After a change of profile, material
// or bar loads it must run again, or they go on with the old values.
void AnalysisSteps::PrepareDesignParameters(Model& m)
{
    design_ = designInput(m);
    steelcolumn::PrepareDesignParameters(m.design, design_, m.analysis);
}

void AnalysisSteps::CheckColumnDesign(Model& m)
{
    steelcolumn::CheckColumnDesign(m.design, design_, m.analysis);
    takeResultLines(m);
}

void AnalysisSteps::CheckColumnDesignHeldInY(Model& m)
{
    steelcolumn::CheckColumnDesignHeldInY(m.design, design_, m.analysis);
    takeResultLines(m);
}

void AnalysisSteps::CheckColumnDesignHeldInZ(Model& m)
{
    steelcolumn::CheckColumnDesignHeldInZ(m.design, design_, m.analysis);
    takeResultLines(m);
}

void AnalysisSteps::ComputeDeflections(Model& m)
{
    steelcolumn::ComputeDeflections(m.design, design_, m.analysis);
    // Copied out because the deflections are also kept in the model itself, apart from m.design.
    m.MaxDeflectionY = m.design.MaxDeflectionY;
    m.MaxDeflectionZ = m.design.MaxDeflectionZ;
}

void AnalysisSteps::ComputeProppedCantileverDeflections(Model& m)
{
    steelcolumn::ComputeProppedCantileverDeflections(m.design, design_, m.analysis);
    m.MaxDeflectionY = m.design.MaxDeflectionY;
    m.MaxDeflectionZ = m.design.MaxDeflectionZ;
}

} // namespace steelcolumn
